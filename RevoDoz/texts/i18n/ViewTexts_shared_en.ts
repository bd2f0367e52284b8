<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>%Ln files</source>
        <extracomment>A number of files, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A number of days, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln day</numerusform>
            <numerusform>%Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <extracomment>A number of folders, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln folder</numerusform>
            <numerusform>%Ln folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>A number of minutes, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Files</source>
        <extracomment>Title of the Move button. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Move %Ln File</numerusform>
            <numerusform>Move %Ln Files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will go to the Trash</source>
        <extracomment>Caption under the selection summary. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln will go to the Trash</numerusform>
            <numerusform>%Ln will go to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone. %Ln files are back where they were.</source>
        <extracomment>After Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Undone. %Ln file is back where it was.</numerusform>
            <numerusform>Undone. %Ln files are back where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln files waiting</source>
        <extracomment>Accessible name of the panel item. First placeholder is the app name, second the number of files (plural).</extracomment>
        <translation>
            <numerusform>%1, %Ln file waiting</numerusform>
            <numerusform>%1, %Ln files waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Trash · older than %Ln days</source>
        <extracomment>Destination of a group that goes to the Trash once files are old enough. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>Trash · older than %Ln day</numerusform>
            <numerusform>Trash · older than %Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Trash, when older than %Ln days</source>
        <extracomment>Spoken destination of a group that goes to the Trash once files are old enough. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>Trash, when older than %Ln day</numerusform>
            <numerusform>Trash, when older than %Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files to tidy</source>
        <extracomment>Review headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file to tidy</numerusform>
            <numerusform>%Ln files to tidy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files on your %1</source>
        <extracomment>Review headline for one folder. First placeholder is the number of files (plural), second the folder name.</extracomment>
        <translation>
            <numerusform>%Ln file on your %1</numerusform>
            <numerusform>%Ln files on your %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going into %Ln folders and the Trash.</source>
        <extracomment>Review subhead. Plural by the number of folders.</extracomment>
        <translation>
            <numerusform>Going into %Ln folder and the Trash.</numerusform>
            <numerusform>Going into %Ln folders and the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going into %Ln folders.</source>
        <extracomment>Review subhead. Plural by the number of folders.</extracomment>
        <translation>
            <numerusform>Going into %Ln folder.</numerusform>
            <numerusform>Going into %Ln folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln files.</source>
        <extracomment>Toast after a move. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file.</numerusform>
            <numerusform>Moved %Ln files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be moved and are still where they were.</source>
        <extracomment>Second sentence of the toast. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln couldn’t be moved and is still where it was.</numerusform>
            <numerusform>%Ln couldn’t be moved and are still where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files from %1 to the Trash?</source>
        <extracomment>Question before a group goes to the Trash. First placeholder is the number of files (plural), second the group name, like Screenshots.</extracomment>
        <translation>
            <numerusform>Move %Ln file from %1 to the Trash?</numerusform>
            <numerusform>Move %Ln files from %1 to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files to the Trash?</source>
        <extracomment>Question before files go to the Trash. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Move %Ln file to the Trash?</numerusform>
            <numerusform>Move %Ln files to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t move %Ln files.</source>
        <extracomment>Failure notice. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Couldn’t move %Ln file.</numerusform>
            <numerusform>Couldn’t move %Ln files.</numerusform>
        </translation>
    </message>
</context>
</TS>

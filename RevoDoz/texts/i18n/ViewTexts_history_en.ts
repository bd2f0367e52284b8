<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>Moved %Ln files to the Trash</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file to the Trash</numerusform>
            <numerusform>Moved %Ln files to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tidied %Ln files automatically</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Tidied %Ln file automatically</numerusform>
            <numerusform>Tidied %Ln files automatically</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln files</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file</numerusform>
            <numerusform>Moved %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put these %Ln files back</source>
        <extracomment>Tooltip of Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Put %Ln file back</numerusform>
            <numerusform>Put these %Ln files back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were moved or deleted since. “Undo” puts the other %1 back.</source>
        <extracomment>Tooltip of a partial Undo. Plural by the first number (files that are gone); the second is how many can be put back. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>%Ln file was moved or deleted since. “Undo” puts the other %1 back.</numerusform>
            <numerusform>%Ln files were moved or deleted since. “Undo” puts the other %1 back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show All %Ln</source>
        <extracomment>Button under the first 20 files of a tidy. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Show All %Ln</numerusform>
            <numerusform>Show All %Ln</numerusform>
        </translation>
    </message>
</context>
</TS>

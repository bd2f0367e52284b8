<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <extracomment>A file size. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files couldn’t be put back.</source>
        <extracomment>After an undo: files that stayed where they were. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln file couldn’t be put back.</numerusform>
            <numerusform>%Ln files couldn’t be put back.</numerusform>
        </translation>
    </message>

    <message numerus="yes">
        <source>Give %Ln “%1” %2 their own folder?</source>
        <extracomment>Headline of a suggested rule for files that start with the same word. Plural by the number of files (one: 'its own folder'); then the word, then the kind of file, singular when there is one file, like 'document'.</extracomment>
        <translation>
            <numerusform>Give %Ln “%1” %2 its own folder?</numerusform>
            <numerusform>Give %Ln “%1” %2 their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give %Ln %1 files their own folder?</source>
        <extracomment>Headline of a suggested rule for a file type. Plural by the number of files (one: 'its own folder'); the second value is the file type, like STL.</extracomment>
        <translation>
            <numerusform>Give %Ln %1 file its own folder?</numerusform>
            <numerusform>Give %Ln %1 files their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in Rules</source>
        <extracomment>Link under a suggested rule in Review: how many other suggestions wait on the Rules screen. Plural by the number; 'Rules' is the sidebar item, reuse its translated name.</extracomment>
        <translation>
            <numerusform>%Ln more in Rules</numerusform>
            <numerusform>%Ln more in Rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files named “%2”</source>
        <extracomment>A suggested rule: files of a type whose names start with a word. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln %1 file named “%2”</numerusform>
            <numerusform>%Ln %1 files named “%2”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files</source>
        <extracomment>A suggested rule: files of a type. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln %1 file</numerusform>
            <numerusform>%Ln %1 files</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ReviewScreen</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <extracomment>A file size. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be put back.</source>
        <extracomment>After an undo: files that stayed where they were. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln file couldn’t be put back.</numerusform>
            <numerusform>%Ln files couldn’t be put back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionCard</name>
    <message numerus="yes">
        <source>Give %Ln “%1” %2 their own folder?</source>
        <translation>
            <numerusform>Give %Ln “%1” %2 its own folder?</numerusform>
            <numerusform>Give %Ln “%1” %2 their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give %Ln %1 files their own folder?</source>
        <translation>
            <numerusform>Give %Ln %1 file its own folder?</numerusform>
            <numerusform>Give %Ln %1 files their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in Rules</source>
        <translation>
            <numerusform>%Ln more in Rules</numerusform>
            <numerusform>%Ln more in Rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files named “%2”</source>
        <translation>
            <numerusform>%Ln %1 file named “%2”</numerusform>
            <numerusform>%Ln %1 files named “%2”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files</source>
        <translation>
            <numerusform>%Ln %1 file</numerusform>
            <numerusform>%Ln %1 files</numerusform>
        </translation>
    </message>
</context>
</TS>

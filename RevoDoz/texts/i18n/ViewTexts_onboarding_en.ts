<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>%Ln loose files.</source>
        <extracomment>First line of the first-run plan headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln loose file.</numerusform>
            <numerusform>%Ln loose files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files tidied.</source>
        <extracomment>First line of the first-run success headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file tidied.</numerusform>
            <numerusform>%Ln files tidied.</numerusform>
        </translation>
    </message>
</context>
</TS>

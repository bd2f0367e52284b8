<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>%Ln loose files</source>
        <extracomment>A watched folder&apos;s number of loose files. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln loose file</numerusform>
            <numerusform>%Ln loose files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New files are tidied after %Ln minutes. You can undo from History.</source>
        <extracomment>Detail of the tidy-automatically choice. Plural by the number of minutes.</extracomment>
        <translation>
            <numerusform>New files are tidied after %Ln minute. You can undo from History.</numerusform>
            <numerusform>New files are tidied after %Ln minutes. You can undo from History.</numerusform>
        </translation>
    </message>
</context>
</TS>

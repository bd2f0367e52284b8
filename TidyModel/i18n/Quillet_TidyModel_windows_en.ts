<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TidyMessages</name>
    <message numerus="yes">
        <source>Tidied %n files</source>
        <extracomment>Notification title after an automatic tidy. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Tidied %n file</numerusform>
            <numerusform>Tidied %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n files to the Trash</source>
        <extracomment>Notification title after files were only sent to the Trash. Plural by the number of files. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>Moved %n file to the Trash</numerusform>
            <numerusform>Moved %n files to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t move %n files</source>
        <extracomment>Notification title when some files could not be moved. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Couldn’t move %n file</numerusform>
            <numerusform>Couldn’t move %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files went to the Trash. “Undo” puts them back.</source>
        <extracomment>Notification body when files were only sent to the Trash. Plural by the number of files. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>%n file went to the Trash. “Undo” puts it back.</numerusform>
            <numerusform>%n files went to the Trash. “Undo” puts them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files went to the Trash.</source>
        <extracomment>Notification body: how many files were sent to the Trash. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%n file went to the Trash.</numerusform>
            <numerusform>%n files went to the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other files were tidied.</source>
        <extracomment>Notification body: how many other files were tidied. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%n other file was tidied.</numerusform>
            <numerusform>%n other files were tidied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are back where they were.</source>
        <extracomment>Body of the notification after Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%n file is back where it was.</numerusform>
            <numerusform>%n files are back where they were.</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DataNoticeMessages</name>
    <message numerus="yes">
        <source>%n items of your earlier %1 data couldn’t be imported and were left as they were. Your files aren’t affected.</source>
        <extracomment>Launch notice. Plural by the number of files that were left as they were.</extracomment>
        <translation>
            <numerusform>%n item of your earlier %1 data couldn’t be imported and was left as it was. Your files aren’t affected.</numerusform>
            <numerusform>%n items of your earlier %1 data couldn’t be imported and were left as they were. Your files aren’t affected.</numerusform>
        </translation>
    </message>
</context>
</TS>

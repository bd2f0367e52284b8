<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>RuleRow</name>
    <message numerus="yes">
        <source>Trash · older than %n days</source>
        <extracomment>Where a Trash rule sends files. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>Trash · older than %n day</numerusform>
            <numerusform>Trash · older than %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>older than %n days</source>
        <extracomment>Condition of a rule. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>older than %n day</numerusform>
            <numerusform>older than %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moves %1 files to the Trash when older than %n days</source>
        <extracomment>VoiceOver for a rule. Placeholder 1 lists the file types and name starts; the number is the days (plural).</extracomment>
        <translation>
            <numerusform>moves %1 files to the Trash when older than %n day</numerusform>
            <numerusform>moves %1 files to the Trash when older than %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>when older than %n days</source>
        <extracomment>VoiceOver for a rule&apos;s age condition. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>when older than %n day</numerusform>
            <numerusform>when older than %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesScreen</name>
    <message numerus="yes">
        <source>%n rules. Showing %1 that match “%2”.</source>
        <extracomment>Rules subhead while filtering. Plural by the number of all rules; then how many match, then the filter text.</extracomment>
        <translation>
            <numerusform>%n rule. Showing %1 that match “%2”.</numerusform>
            <numerusform>%n rules. Showing %1 that match “%2”.</numerusform>
        </translation>
    </message>
</context>
</TS>

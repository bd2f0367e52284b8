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
    <message>
        <source>Your rules couldn’t be read. A copy was kept, and the default rules are in use.</source>
        <extracomment>Launch notice: the rules file was damaged and was set aside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules were saved by a newer version of %1. You can view them, but changes won’t be saved. Update %1 to edit them.</source>
        <extracomment>Launch notice: the rules file is from a newer version of the app.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules couldn’t be read, so changes won’t be saved. Restart %1 to try again.</source>
        <extracomment>Launch notice: the rules file could not be read or set aside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 couldn’t read your history, so earlier tidies can’t be undone. A copy was kept and a new history has started.</source>
        <extracomment>Launch notice: the history file was damaged and was set aside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your history was saved by a newer version of %1, so it’s left as it is. Update %1 to see it.</source>
        <extracomment>Launch notice: the history file is from a newer version of the app.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your history couldn’t be read, so it’s left as it is. Earlier tidies can’t be undone.</source>
        <extracomment>Launch notice: the history file could not be read or set aside.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your earlier %1 data wasn’t fully imported. Automatic tidying is paused and rule changes won’t be saved until %1 opens again. Your files aren’t affected.</source>
        <extracomment>Launch notice: the one-time data migration did not finish.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule changes can’t be saved right now, so they will be lost when you quit.</source>
        <extracomment>Notice after a rule change while saving rules is switched off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules couldn’t be saved. Recent changes may be lost when you quit.</source>
        <extracomment>Notice after a rule change that could not be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your history couldn’t be saved. You can still undo until you quit %1.</source>
        <extracomment>Notice after a tidy or an undo when the history file could not be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of %1 is using your data, so this one won’t tidy or undo. Quit the other copy, then open %1 again.</source>
        <extracomment>Launch notice: another running copy of the app owns the data folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleBook</name>
    <message>
        <source>%1 copy</source>
        <extracomment>Name of a duplicated rule; the placeholder is the original name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 copy %2</source>
        <extracomment>Name of a second or later copy of a rule: the original name, then the copy number (2 or more)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleEditing</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the rule “%1”.</source>
        <extracomment>Toast after deleting a rule. The placeholder is the rule&apos;s name (cut in the middle when long). Says &apos;the rule&apos; so it is not read as deleting files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted the rule %1. Press Ctrl+Z to undo.</source>
        <extracomment>Announcement after deleting a rule. The placeholder is the rule&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Rule</source>
        <extracomment>Name of the undoable action, so it reads Undo Duplicate Rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <extracomment>Name of the undoable action, so it reads Undo Delete Rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Rule</source>
        <extracomment>Name of the undoable action, so it reads Undo Move Rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleEditor</name>
    <message>
        <source>New Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is above this rule and already takes all of its files, so this rule won’t match anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the Trash can be put back with “Undo” while they are still there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching files go to this folder, and you can undo the move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the rule a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least one file type or name start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number of days from 1 to 3650.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash rules need an age, so new files are never sent to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a folder name without slashes or colons, or choose a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleMatchSummary</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>A rule&apos;s row: its name starts and its file types, when either one is enough. Placeholders are two lists.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A rule&apos;s row: its name starts and its file types, when both must match. Placeholders are two lists.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name starts with %1, or file type is %2</source>
        <extracomment>Screen reader text for a rule where either the name start or the file type is enough. Placeholders are two lists.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name starts with %1, and file type is %2</source>
        <extracomment>Screen reader text for a rule where the name start and the file type must both match. Placeholders are two lists.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <extracomment>Screen reader text for a rule. Placeholder 1 lists the file types and name starts; the number is the days (plural).</extracomment>
        <translation>
            <numerusform>moves %1 files to the Trash when older than %n day</numerusform>
            <numerusform>moves %1 files to the Trash when older than %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>when older than %n days</source>
        <extracomment>Screen reader text for a rule&apos;s age condition. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>when older than %n day</numerusform>
            <numerusform>when older than %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves %1 files to %2</source>
        <extracomment>Screen reader text for a rule. Placeholder 1 lists the file types and name starts, 2 is the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in month folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Screen reader text for a rule: its name, whether it is on, then what it does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleSuggestion</name>
    <message>
        <source>documents</source>
        <extracomment>Plural kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photos</source>
        <extracomment>Plural kind of file in the rule suggestion, like &apos;dimey photos&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>videos</source>
        <extracomment>Plural kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Plural kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archives</source>
        <extracomment>Plural kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installers</source>
        <extracomment>Plural kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>Plural kind of file in the rule suggestion, when nothing more specific fits.</extracomment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>The first rule that matches a file wins. Drag to reorder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>This folder holds your rules and history.</source>
        <extracomment>Shown for a folder that cannot be watched because the app keeps its own data there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is in the Trash.</source>
        <extracomment>Shown for a folder that cannot be watched because it lies in the Trash.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Undone</source>
        <extracomment>Title of the notification after Undo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All from %1, into %2.</source>
        <extracomment>Notification body: %1 is the source folder, %2 a list of destination folders.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n from %1</source>
        <extracomment>Part of a notification body: a count of files and the folder they came from.</extracomment>
        <translation>
            <numerusform>%n from %1</numerusform>
            <numerusform>%n from %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, into %2.</source>
        <extracomment>Notification body: %1 lists where the files came from, %2 where they went.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n went into %1.</source>
        <extracomment>Notification body: a count of files, then (%1) a list of folder names.</extracomment>
        <translation>
            <numerusform>%n went into %1.</numerusform>
            <numerusform>%n went into %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system didn’t allow “%1” to be moved.</source>
        <extracomment>Notification body; %1 is a file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” may be open in another app, so it was left where it is.</source>
        <extracomment>Notification body; %1 is a file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” couldn’t be moved. It’s still where it was.</source>
        <extracomment>Notification body; %1 is a file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open History for the details. The files are still where they were.</source>
        <extracomment>Notification body when several files failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n more</source>
        <extracomment>List of folders cut short: two folder names, then how many more there are.</extracomment>
        <translation>
            <numerusform>%1, %2 and %n more</numerusform>
            <numerusform>%1, %2 and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>

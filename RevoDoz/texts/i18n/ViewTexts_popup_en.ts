<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>%Ln files are waiting.</source>
        <extracomment>Title of the question when Automatic is switched on with files waiting. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file is waiting.</numerusform>
            <numerusform>%Ln files are waiting.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Automatic will handle new files from now on. “Ziru Them Now” moves these now, and you can undo it. “Only New Files” leaves them in Review until you move them.</source>
        <extracomment>Body of the question when Automatic is switched on with files waiting. The number of files is not shown; it only chooses between the forms. The button names are the translations of Only New Files and Ziru Them Now / Ziru It Now. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>Automatic will handle new files from now on. “Ziru It Now” moves this one now, and you can undo it. “Only New Files” leaves it in Review until you move it.</numerusform>
            <numerusform>Automatic will handle new files from now on. “Ziru Them Now” moves these now, and you can undo it. “Only New Files” leaves them in Review until you move them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziru Them Now</source>
        <extracomment>Answer: turn Automatic on and move the waiting files now. The number of files is not shown; it only chooses between Ziru It Now (one file) and Ziru Them Now.</extracomment>
        <translation>
            <numerusform>Ziru It Now</numerusform>
            <numerusform>Ziru Them Now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns on Automatic and moves the waiting files now. You can undo this.</source>
        <extracomment>VoiceOver hint of Ziru Them Now. The number of files is not shown; it only chooses between the forms.</extracomment>
        <translation>
            <numerusform>Turns on Automatic and moves the waiting file now. You can undo this.</numerusform>
            <numerusform>Turns on Automatic and moves the waiting files now. You can undo this.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Automatic is on. %Ln files stay in Review.</source>
        <extracomment>VoiceOver after Only New Files. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Automatic is on. %Ln file stays in Review.</numerusform>
            <numerusform>Automatic is on. %Ln files stay in Review.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files stay in Review.</source>
        <extracomment>Popover notice for a few seconds after Only New Files. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file stays in Review.</numerusform>
            <numerusform>%Ln files stay in Review.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are waiting now.</source>
        <extracomment>Later prompt, under Ziru automatically. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file is waiting now.</numerusform>
            <numerusform>%Ln files are waiting now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files waiting now, %Ln files</source>
        <extracomment>VoiceOver label of the radio group in the later prompt. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Files waiting now, %Ln file</numerusform>
            <numerusform>Files waiting now, %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Leave them in Review</source>
        <extracomment>Later prompt option (the default). The number of files is not shown; it only chooses between Leave it in Review (one file) and Leave them in Review.</extracomment>
        <translation>
            <numerusform>Leave it in Review</numerusform>
            <numerusform>Leave them in Review</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziru them when I save</source>
        <extracomment>Later prompt option. The number of files is not shown; it only chooses between Ziru it when I save (one file) and Ziru them when I save.</extracomment>
        <translation>
            <numerusform>Ziru it when I save</numerusform>
            <numerusform>Ziru them when I save</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>files waiting on %1</source>
        <extracomment>Under the big number in the popover; the number is not in this text. Plural by the number of files. The placeholder lists folder names.</extracomment>
        <translation>
            <numerusform>file waiting on %1</numerusform>
            <numerusform>files waiting on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>files waiting</source>
        <extracomment>Under the big number in the popover; the number is not in this text. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>file waiting</numerusform>
            <numerusform>files waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>folders are clear: %1</source>
        <extracomment>Popover when nothing is waiting. Plural by the number of folders; the number is not in this text. The placeholder lists folder names.</extracomment>
        <translation>
            <numerusform>folder is clear: %1</numerusform>
            <numerusform>folders are clear: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to the Trash</source>
        <extracomment>Chip in the popover: a number of files that go to the Trash.</extracomment>
        <translation>
            <numerusform>%Ln to the Trash</numerusform>
            <numerusform>%Ln to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tidied %Ln files automatically</source>
        <extracomment>Title of a tidy that ran by itself. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Tidied %Ln file automatically</numerusform>
            <numerusform>Tidied %Ln files automatically</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln files</source>
        <extracomment>Title of a tidy. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file</numerusform>
            <numerusform>Moved %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min. ago</source>
        <extracomment>Fallback when the locale has no relative time data: minutes since the last tidy.</extracomment>
        <translation>
            <numerusform>%Ln min. ago</numerusform>
            <numerusform>%Ln min. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t move %Ln files. They’re still where they were.</source>
        <extracomment>Failure notice in the popover; says nothing was lost. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Couldn’t move %Ln file. It’s still where it was.</numerusform>
            <numerusform>Couldn’t move %Ln files. They’re still where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files couldn’t be put back. They were moved or deleted since.</source>
        <extracomment>Under the Undone notice. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file couldn’t be put back. It was moved or deleted since.</numerusform>
            <numerusform>%Ln files couldn’t be put back. They were moved or deleted since.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo last tidy, %Ln files</source>
        <extracomment>VoiceOver and tooltip of Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Undo last tidy, %Ln file</numerusform>
            <numerusform>Undo last tidy, %Ln files</numerusform>
        </translation>
    </message>
</context>
</TS>

#include "BacklogTexts.h"

#include "ViewTexts.h"

#include <QCoreApplication>

using ViewTexts::Detail::pluralCount;

QString BacklogTexts::backlogQuestionTitle(qint64 n)
{
    //: Title of the question when Automatic is switched on with files waiting. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln files are waiting.", nullptr, pluralCount(n));
}

QString BacklogTexts::backlogQuestionBody(qint64 n)
{
    //: Body of the question when Automatic is switched on with files waiting. The number of files is not shown; it only chooses between the forms. The button names are the translations of Only New Files and Ziru Them Now / Ziru It Now. Reuse the translated button label verbatim.
    return QCoreApplication::translate("ViewTexts",
                                       "Automatic will handle new files from now on. “Ziru Them Now” moves these now, "
                                       "and you can undo it. “Only New Files” leaves them in Review until you move "
                                       "them.",
                                       nullptr, pluralCount(n));
}

QString BacklogTexts::tidyThemNowTitle(qint64 n)
{
    //: Answer: turn Automatic on and move the waiting files now. The number of files is not shown; it only chooses between Ziru It Now (one file) and Ziru Them Now.
    return QCoreApplication::translate("ViewTexts", "Ziru Them Now", nullptr, pluralCount(n));
}

QString BacklogTexts::tidyThemNowHint(qint64 n)
{
    //: Screen reader hint of Ziru Them Now. The number of files is not shown; it only chooses between the forms.
    return QCoreApplication::translate(
        "ViewTexts", "Turns on Automatic and moves the waiting files now. You can undo this.", nullptr, pluralCount(n));
}

QString BacklogTexts::onlyNewFilesTitle()
{
    //: Answer: Automatic handles only files that arrive from now on; the waiting files stay in Review.
    return QCoreApplication::translate("ViewTexts", "Only New Files");
}

QString BacklogTexts::onlyNewFilesHint()
{
    return QCoreApplication::translate("ViewTexts", "Turns on Automatic. Files already waiting stay in Review.");
}

QString BacklogTexts::backlogCancelTitle()
{
    return QCoreApplication::translate("ViewTexts", "Cancel");
}

QString BacklogTexts::automaticOnAnnouncement()
{
    return QCoreApplication::translate("ViewTexts", "Automatic is on.");
}

QString BacklogTexts::onlyNewFilesAnnouncement(qint64 kept)
{
    //: Screen reader announcement after Only New Files. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Automatic is on. %Ln files stay in Review.", nullptr,
                                       pluralCount(kept));
}

QString BacklogTexts::stillAskFirstAnnouncement()
{
    return QCoreApplication::translate("ViewTexts", "Still on Ask first.");
}

QString BacklogTexts::keptInReviewNotice(qint64 kept)
{
    //: Popover notice for a few seconds after Only New Files. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln files stay in Review.", nullptr, pluralCount(kept));
}

QString BacklogTexts::filesWaitingNowTitle()
{
    return QCoreApplication::translate("ViewTexts", "Files waiting now");
}

QString BacklogTexts::laterPromptFootnote()
{
    return QCoreApplication::translate("ViewTexts",
                                       "Left files stay in Review until you move them. A tidy can be undone.");
}

QString BacklogTexts::laterPromptWaitingLine(qint64 n)
{
    //: Later prompt, under Ziru automatically. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "%Ln files are waiting now.", nullptr, pluralCount(n));
}

QString BacklogTexts::laterPromptChoiceLabel(qint64 n)
{
    //: Screen reader name of the radio group in the later prompt. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Files waiting now, %Ln files", nullptr, pluralCount(n));
}

QString BacklogTexts::leaveInReviewOptionTitle(qint64 n)
{
    //: Later prompt option (the default). The number of files is not shown; it only chooses between Leave it in Review (one file) and Leave them in Review.
    return QCoreApplication::translate("ViewTexts", "Leave them in Review", nullptr, pluralCount(n));
}

QString BacklogTexts::tidyWhenSavedOptionTitle(qint64 n)
{
    //: Later prompt option. The number of files is not shown; it only chooses between Ziru it when I save (one file) and Ziru them when I save.
    return QCoreApplication::translate("ViewTexts", "Ziru them when I save", nullptr, pluralCount(n));
}

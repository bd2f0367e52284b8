#include "ReviewTexts.h"

#include "ViewTexts.h"
#include "text/Text.h"

#include <QCoreApplication>

using ViewTexts::Detail::pluralCount;

QString ReviewTexts::headlineText(const ReviewHeadline &headline)
{
    switch (headline.kind) {
    case ReviewHeadline::Kind::files:
        //: Review headline. Plural by the number of files.
        return QCoreApplication::translate("ViewTexts", "%Ln files to tidy", nullptr, pluralCount(headline.count));
    case ReviewHeadline::Kind::filesInFolder:
        //: Review headline for one folder. First placeholder is the number of files (plural), second the folder name.
        return QCoreApplication::translate("ViewTexts", "%Ln files on your %1", nullptr, pluralCount(headline.count))
            .arg(Text::lastPathComponent(headline.folder));
    case ReviewHeadline::Kind::looking:
        return QCoreApplication::translate("ViewTexts", "Looking for loose files…");
    case ReviewHeadline::Kind::allTidy:
        return QCoreApplication::translate("ViewTexts", "All tidy.");
    }
    return {};
}

QString ReviewTexts::goingIntoText(int folders, bool toTrash)
{
    if (folders <= 0)
        return QCoreApplication::translate("ViewTexts", "Going to the Trash. You can undo this.");
    if (toTrash) {
        //: Review subhead. Plural by the number of folders.
        return QCoreApplication::translate("ViewTexts", "Going into %Ln folders and the Trash.", nullptr,
                                           pluralCount(folders));
    }
    //: Review subhead. Plural by the number of folders.
    return QCoreApplication::translate("ViewTexts", "Going into %Ln folders.", nullptr, pluralCount(folders));
}

QString ReviewTexts::subheadText(const ReviewSubhead &subhead)
{
    // Two sentences are translated apart and joined with one space.
    const auto joined = [](const QString &first, const QString &second) {
        return first + QLatin1Char(' ') + second;
    };
    switch (subhead.kind) {
    case ReviewSubhead::Kind::goingInto:
        return joined(goingIntoText(subhead.folders, subhead.toTrash),
                      QCoreApplication::translate("ViewTexts", "Nothing moves until you say so."));
    case ReviewSubhead::Kind::bigBatch:
        return joined(goingIntoText(subhead.folders, subhead.toTrash),
                      QCoreApplication::translate("ViewTexts",
                                                  "That’s a lot of files. Check a group or two before you move them."));
    case ReviewSubhead::Kind::heldBack:
        return QCoreApplication::translate("ViewTexts",
                                           "Automatic tidying is off for these files until you move them.");
    case ReviewSubhead::Kind::autoTidyPaused:
        return QCoreApplication::translate(
            "ViewTexts", "Automatic tidying is paused, so these files stay where they are until you move them.");
    case ReviewSubhead::Kind::none:
        return {};
    }
    return {};
}

QString ReviewTexts::moveToastText(const MoveToast &toast)
{
    //: Toast after a move. Plural by the number of files.
    const QString moved = QCoreApplication::translate("ViewTexts", "Moved %Ln files.", nullptr, pluralCount(toast.moved));
    if (toast.failed < 1)
        return moved;
    //: Second sentence of the toast. Plural by the number of files.
    return moved + QLatin1Char(' ')
        + QCoreApplication::translate("ViewTexts", "%Ln couldn’t be moved and are still where they were.", nullptr,
                                      pluralCount(toast.failed));
}

QString ReviewTexts::confirmationTitle(const MoveConfirmation &confirmation)
{
    const int n = confirmation.trashCount();
    switch (confirmation.kind) {
    case MoveConfirmation::Kind::trashGroup:
        //: Question before a group goes to the Trash. First placeholder is the number of files (plural), second the group name, like Screenshots.
        return QCoreApplication::translate("ViewTexts", "Move %Ln files from %1 to the Trash?", nullptr, pluralCount(n))
            .arg(confirmation.groupName);
    case MoveConfirmation::Kind::trashInSelection:
        break;
    }
    //: Question before files go to the Trash. Plural by the number of files.
    return QCoreApplication::translate("ViewTexts", "Move %Ln files to the Trash?", nullptr, pluralCount(n));
}

/*
 * Turns the application's problem states into translated sentences for the user. Each function
 * maps one value to text and keeps nothing between calls; the failure summary builds on the reason
 * sentence, so a change to a reason's wording shows in both.
 */
#include "NoticeTexts.h"

#include "ViewTexts.h"
#include "text/ListFormat.h"
#include "text/Text.h"

#include <QCoreApplication>

using ViewTexts::appDisplayName;
using ViewTexts::Detail::pluralCount;

// Only the last component of each path is shown, so two folders called Desktop in different places
// read the same. The order given is handed on to the list.
QString NoticeTexts::blockedFoldersText(const QStringList &folders)
{
    QStringList names;
    names.reserve(folders.size());
    for (const QString &folder : folders)
        names.append(Text::lastPathComponent(folder));
    const QString list = Text::formatList(names, Text::ListKind::conjunction, Text::ListWidth::wide);
    // Both values go in through one arg call, which fills the markers in a single pass, so a
    // folder name containing "%1" stays as it is.
    return QCoreApplication::translate("ViewTexts", "%1 can’t see your %2, so files there aren’t listed.")
        .arg(appDisplayName(), list);
}

QString NoticeTexts::autoTidyPauseMessage(const AutoTidyPause &pause)
{
    // Without a default case, compilers that check enum switches can warn when a new kind has no
    // message here. A value matching no case yields an empty string.
    switch (pause.kind) {
    case AutoTidyPause::Kind::historyReadOnly:
        return QCoreApplication::translate(
            "ViewTexts", "Automatic tidying is paused because history can’t be saved, so you couldn’t undo.");
    // One arg call fills both "%1" markers, since it replaces every occurrence of the
    // lowest-numbered one.
    case AutoTidyPause::Kind::migrationIncomplete:
        return QCoreApplication::translate("ViewTexts",
                                           "Automatic tidying is paused because your earlier %1 data wasn’t fully "
                                           "imported. %1 will try again next time it opens. Your files aren’t affected.")
            .arg(appDisplayName());
    case AutoTidyPause::Kind::rulesFallback:
        //: Reuse the translated button label verbatim.
        return QCoreApplication::translate("ViewTexts",
                                           "Automatic tidying is paused because your rules couldn’t be read. Choose "
                                           "“Open Rules” to edit or restore them and turn it back on.");
    }
    return {};
}

QString NoticeTexts::failureReasonSentence(const FailureReason &reason)
{
    switch (reason.kind) {
    case FailureReason::Kind::noPermission:
        return QCoreApplication::translate(
            "ViewTexts", "The system didn’t allow it. Check that you’re allowed to change this folder.");
    case FailureReason::Kind::destinationUnavailable:
        //: Reuse the translated button label verbatim.
        return QCoreApplication::translate(
            "ViewTexts", "That folder isn’t available. Reconnect the drive or choose another folder in “Rules”.");
    case FailureReason::Kind::nameTooLong:
        return QCoreApplication::translate(
            "ViewTexts", "The file name is too long for that folder. Shorten the name and try again.");
    case FailureReason::Kind::sourceGone:
        return QCoreApplication::translate(
            "ViewTexts", "It had already been moved or deleted, so there was nothing to move.");
    case FailureReason::Kind::fileBusy:
        return QCoreApplication::translate("ViewTexts", "It may be open in another app. Close it and try again.");
    case FailureReason::Kind::differentFile:
        return QCoreApplication::translate("ViewTexts", "It changed after %1 found it, so it was left where it is.")
            .arg(appDisplayName());
    // Leaves the switch for the general sentence below, so this function, unlike the pause
    // message, never returns an empty text by design.
    case FailureReason::Kind::other:
        break;
    }
    // The detail is for History, not for the notice.
    return QCoreApplication::translate(
        "ViewTexts", "Something went wrong, and the file wasn’t moved. Try again, or open History for details.");
}

QString NoticeTexts::failureSummaryMessage(const FailureSummary &summary)
{
    // Two sentences are translated apart and joined with one space.
    QString first;
    // A file name takes precedence and the count is then ignored; without one, the count also
    // selects the plural form.
    if (summary.fileName) {
        first = QCoreApplication::translate("ViewTexts", "Couldn’t move “%1”.").arg(*summary.fileName);
    } else {
        //: Failure notice. Plural by the number of files.
        first = QCoreApplication::translate("ViewTexts", "Couldn’t move %Ln files.", nullptr, pluralCount(summary.count));
    }
    // The reason arrives with its own marker already filled, so a "%1" within the file name isn't
    // replaced. Three busy files give "Couldn’t move 3 files. It may be open in another app. Close
    // it and try again."
    return first + QLatin1Char(' ') + failureReasonSentence(summary.reason);
}

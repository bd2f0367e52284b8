/*
 * Builds the sentences of the Settings screen, each translated when it is asked for, so nothing is
 * cached between calls. The work is done by free functions in ViewTexts, which C++ code can call
 * directly; the SettingsTexts members at the end pass their arguments on to them for QML. Some
 * functions return an empty string to mean that there is no help to show. The choices for
 * unmatched files work as a pair: one function gives the stored folder names, the other turns each
 * name into the label the user reads.
 */
#include "SettingsTexts.h"

#include "BacklogTexts.h"

#include "CountTexts.h"
#include "ViewTexts.h"
#include "plan/Planner.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QDateTime>

namespace ViewTexts {

using Detail::pluralCount;

QString settingsSubtitle()
{
    return QCoreApplication::translate("ViewTexts", "Choose which folders %1 watches and how it tidies them.").arg(appDisplayName());
}

QString installLocationTitle(InstallLocation location)
{
    // Only a temporary copy has its own sentence. Every other value falls through to “isn’t
    // installed”, so ask only for a location that has a problem to report.
    if (location == InstallLocation::temporary) {
        //: Open at login from an AppImage or another copy that is gone once it quits. The placeholder is the app's name.
        return QCoreApplication::translate(
                   "ViewTexts", "%1 is running from a temporary copy, such as an AppImage’s, which won’t be there later.")
            .arg(appDisplayName());
    }
    //: Open at login from a program that is not installed. The placeholder is the app's name.
    return QCoreApplication::translate("ViewTexts", "%1 isn’t installed on this computer.").arg(appDisplayName());
}

QString installLocationAdvice()
{
    return QCoreApplication::translate("ViewTexts", "To open at login, it needs to stay in one place. Quit %1, install it or move it to a folder where it "
              "can stay, and open it from there.")
        .arg(appDisplayName());
}

QString moveToUpdateNote()
{
    return QCoreApplication::translate("ViewTexts", "To install updates, install %1 on this computer.").arg(appDisplayName());
}

QString updatesHelpText(const QString &host, bool showsMoveNote)
{
    // The host decides both the sentence and the meaning of its placeholder: with an empty host %1
    // is the application's name, otherwise it is the host.
    QString text = host.isEmpty()
        //: Why there is no automatic check; the placeholder is the application's name.
        ? QCoreApplication::translate("ViewTexts",
                                      "New versions come with your system’s software updates, so %1 doesn’t check for them itself.")
              .arg(appDisplayName())
        //: The placeholder is the host name of the update server.
        : QCoreApplication::translate("ViewTexts",
                                      "A check asks %1 for the newest version. Nothing about your files is sent.")
              .arg(host);
    // The note is added after the placeholder is filled and starts its own line, so it can follow
    // either sentence.
    if (showsMoveNote)
        text += QLatin1Char('\n') + moveToUpdateNote();
    return text;
}

QString notifyHelpText(bool denied)
{
    if (!denied)
        return {};
    return QCoreApplication::translate("ViewTexts", "Notifications are off for %1 in your desktop’s settings.").arg(appDisplayName());
}

QString loginItemHelpText(bool failed, LoginItemStatus status)
{
    // The failure is tested first: a failed change with status requiresApproval reads “Couldn’t
    // change this”, not “Waiting for your approval”.
    if (failed)
        return QCoreApplication::translate("ViewTexts", "Couldn’t change this. Try again, or add %1 to your desktop’s startup programs.")
            .arg(appDisplayName());
    if (status == LoginItemStatus::requiresApproval)
        return QCoreApplication::translate("ViewTexts", "Waiting for your approval in your desktop’s settings.");
    // Neither failed nor waiting: the empty text means the row has no help.
    return {};
}

QString organizeModeLabel(OrganizeMode mode)
{
    // There is no default label, so a compiler that checks enum switches can point out a mode
    // added later; until it has a case, such a mode gets the empty label below.
    switch (mode) {
    case OrganizeMode::byType:
        return QCoreApplication::translate("ViewTexts", "Your rules");
    case OrganizeMode::byDate:
        return QCoreApplication::translate("ViewTexts", "Month folders");
    }
    return {};
}

QString organizeModeHelp(OrganizeMode mode)
{
    // Only byDate is tested, so any other mode reads as using the rules. organizeModeLabel()
    // differs here: it returns an empty text for a mode it does not list.
    if (mode == OrganizeMode::byDate)
        return QCoreApplication::translate("ViewTexts", "Every file goes into a month folder, like 2026-11. Your rules aren’t used.");
    return QCoreApplication::translate("ViewTexts", "Your rules decide where each file goes.");
}

QString groupByMonthHelp(OrganizeMode mode, const QDate &today)
{
    if (mode == OrganizeMode::byDate)
        return QCoreApplication::translate("ViewTexts", "Not used with month folders.");
    // The folder name comes from Planner rather than from a format written here, so the example
    // follows Planner's naming. The day is passed as its first moment in local time.
    return QCoreApplication::translate("ViewTexts", "Example: Screenshots › %1").arg(Planner::monthFolderName(today.startOfDay()));
}

QStringList unmatchedFolderOptions(const QString &current)
{
    // These two are folder names used as values, not labels, so they are not translated. The
    // comparison with `current` below depends on that: a translated “Other” would no longer equal
    // the stored name and would be listed twice.
    const QString other = QStringLiteral("Other");
    const QString unsorted = QStringLiteral("Unsorted");
    QStringList options{other, unsorted};
    // Case-sensitive: "other" is a folder of its own.
    if (!current.isEmpty() && current != other && current != unsorted)
        options.append(current);
    // The empty name comes last and stands for leaving files alone. For “Misc” the list is Other,
    // Unsorted, Misc and the empty name; for “Other” or an empty `current` it is Other, Unsorted
    // and the empty name.
    options.append(QString());
    return options;
}

QString unmatchedFolderLabel(const QString &name, const QStringList &watchedFolders)
{
    // Tested before the watched folders, because this choice has no destination and must not get a
    // “Desktop › ” prefix.
    if (name.isEmpty())
        return QCoreApplication::translate("ViewTexts", "Leave them alone");
    // With nothing watched there is no parent to show, and joining would leave a bare “ › ” in
    // front of the name.
    if (watchedFolders.isEmpty())
        return name;
    QStringList names;
    for (const QString &folder : watchedFolders)
        names.append(Text::lastPathComponent(folder));
    // All watched folders share one label. Watching /home/me/Desktop and /home/me/Downloads with
    // the name “Other” gives “Desktop, Downloads › Other”.
    return names.join(QStringLiteral(", ")) + QStringLiteral(" › ") + name;
}

// translate() takes its count as an int, so the 64-bit number goes through pluralCount() first.
// translate() then picks the plural form and fills %Ln itself, which is why no arg() follows.
QString looseFileCountText(qint64 n)
{
    //: A watched folder's number of loose files. Plural by the number.
    return QCoreApplication::translate("ViewTexts", "%Ln loose files", nullptr, pluralCount(n));
}

// Expects the name to display. Unlike unmatchedFolderLabel(), it does not cut a path down to its
// last component, so a full path would appear whole.
QString stopWatchingTitle(const QString &folderName)
{
    //: Tooltip and accessible name of the button that removes a watched folder. The placeholder is its name.
    return QCoreApplication::translate("ViewTexts", "Stop watching %1").arg(folderName);
}

QString optionalSettingsHeadline()
{
    //: Headline of the optional settings window. The placeholder is the app's name.
    return QCoreApplication::translate("ViewTexts", "Want %1 to keep it this way?").arg(appDisplayName());
}

// The wait is given in whole minutes; a caller holding seconds must convert them first.
QString automaticWaitDetail(qint64 minutes)
{
    //: Detail of the tidy-automatically choice. Plural by the number of minutes.
    return QCoreApplication::translate("ViewTexts",
                                       "New files are tidied after %Ln minutes. You can undo from History.", nullptr,
                                       pluralCount(minutes));
}

} // namespace ViewTexts

SettingsTexts::SettingsTexts(QObject *parent)
    : QObject(parent)
{
}

// The ViewTexts:: prefix is needed in these members: without it the name would resolve to the
// member itself and the call would recurse.
QString SettingsTexts::settingsSubtitle() const { return ViewTexts::settingsSubtitle(); }
QString SettingsTexts::installLocationTitle(InstallLocation location) const
{
    return ViewTexts::installLocationTitle(location);
}
QString SettingsTexts::installLocationAdvice() const { return ViewTexts::installLocationAdvice(); }
QString SettingsTexts::updatesHelpText(const QString &host, bool showsMoveNote) const
{
    return ViewTexts::updatesHelpText(host, showsMoveNote);
}
QString SettingsTexts::notifyHelpText(bool denied) const { return ViewTexts::notifyHelpText(denied); }
QString SettingsTexts::loginItemHelpText(bool failed, LoginItemStatus status) const
{
    return ViewTexts::loginItemHelpText(failed, status);
}
QString SettingsTexts::organizeModeLabel(OrganizeMode mode) const { return ViewTexts::organizeModeLabel(mode); }
QString SettingsTexts::organizeModeHelp(OrganizeMode mode) const { return ViewTexts::organizeModeHelp(mode); }
QString SettingsTexts::groupByMonthHelp(OrganizeMode mode) const
{
    // The day is read on each call, so the example month is the one current when the text was last
    // asked for.
    return ViewTexts::groupByMonthHelp(mode, QDate::currentDate());
}
QStringList SettingsTexts::unmatchedFolderOptions(const QString &current) const
{
    return ViewTexts::unmatchedFolderOptions(current);
}
QString SettingsTexts::unmatchedFolderLabel(const QString &name, const QStringList &watchedFolders) const
{
    return ViewTexts::unmatchedFolderLabel(name, watchedFolders);
}
QString SettingsTexts::looseFileCountText(qint64 n) const { return ViewTexts::looseFileCountText(n); }
QString SettingsTexts::stopWatchingTitle(const QString &folderName) const
{
    return ViewTexts::stopWatchingTitle(folderName);
}
QString SettingsTexts::optionalSettingsHeadline() const { return ViewTexts::optionalSettingsHeadline(); }
QString SettingsTexts::automaticWaitDetail(qint64 minutes) const { return ViewTexts::automaticWaitDetail(minutes); }
QString SettingsTexts::laterPromptWaitingLine(qint64 n) const { return ViewTexts::laterPromptWaitingLine(n); }
QString SettingsTexts::laterPromptChoiceLabel(qint64 n) const { return ViewTexts::laterPromptChoiceLabel(n); }
QString SettingsTexts::leaveInReviewOptionTitle(qint64 n) const { return ViewTexts::leaveInReviewOptionTitle(n); }
QString SettingsTexts::tidyWhenSavedOptionTitle(qint64 n) const { return ViewTexts::tidyWhenSavedOptionTitle(n); }

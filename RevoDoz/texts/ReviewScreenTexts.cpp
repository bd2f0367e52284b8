/*
 * Builds the review screen's sentences, sizes and dates as free functions in ViewTexts::Review,
 * then exposes them to QML through thin ReviewScreenTexts methods that forward their arguments
 * unchanged. The functions build on each other: a row label contains a formatted size, the
 * last-tidy line a relative date, and the folder messages a shared localized list. Nothing is
 * stored between calls; the current time and the selection counts come from the caller, while
 * number and date formats follow the default QLocale.
 */
#include "ReviewScreenTexts.h"

#include "CountTexts.h"
#include "ViewTexts.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QLocale>

namespace ViewTexts::Review {

using Detail::pluralCount;

namespace {


// Reduces each path to its last component, keeping order and duplicates, so two folders with the
// same name in different places appear twice.
QStringList names(const QStringList &paths)
{
    QStringList names;
    names.reserve(paths.size());
    for (const QString &path : paths)
        names.append(Text::lastPathComponent(path));
    return names;
}

} // namespace

// With digits false, zero or less is spelled out; with digits true, it goes through the counted
// form below. Sizes under 1000 are exact, larger ones are rounded: 2,500,000 gives 2500, then 2.5,
// and reads "2.5 MB".
QString byteCountText(qint64 bytes, bool digits)
{
    if (bytes <= 0 && !digits)
        //: A file of no bytes, spelled out.
        return QCoreApplication::translate("ViewTexts", "Zero bytes");
    if (bytes < 1000)
        //: A file size. Plural by the number.
        return QCoreApplication::translate("ViewTexts", "%Ln bytes", nullptr, pluralCount(bytes));
    // Decimal units, as file managers count: one more decimal place per step up.
    static const char *const units[] = {QT_TRANSLATE_NOOP("ViewTexts", "%1 KB"),
                                        QT_TRANSLATE_NOOP("ViewTexts", "%1 MB"),
                                        QT_TRANSLATE_NOOP("ViewTexts", "%1 GB"),
                                        QT_TRANSLATE_NOOP("ViewTexts", "%1 TB")};
    // The value starts in KB, so index 0 of units matches it before the loop runs.
    double value = double(bytes) / 1000.0;
    int unit = 0;
    // The limit is 999.5 rather than 1000 because KB are shown without decimals: 999,500 bytes
    // would round to "1000 KB", but moves up to 0.9995 and reads "1 MB". Stopping at unit 3 keeps
    // the index inside the array, so huge sizes stay in TB.
    while (value >= 999.5 && unit < 3) {
        value /= 1000.0;
        ++unit;
    }
    const int decimals = unit == 0 ? 0 : unit == 1 ? 1 : 2;
    QString number = QLocale().toString(value, 'f', decimals);
    // "3.0 MB" reads better as "3 MB".
    const QString zeros = QLocale().decimalPoint() + QString(decimals, QLatin1Char('0'));
    // Only a fraction made wholly of zeros is cut: "3.00" becomes "3", while "1.50" keeps both
    // places. The separator is the locale's, so "3,0" is matched too where a comma is used.
    if (decimals > 0 && number.endsWith(zeros))
        number.chop(zeros.size());
    // The format is picked at run time, so the strings must stay marked with QT_TRANSLATE_NOOP
    // above for lupdate to find them.
    return QCoreApplication::translate("ViewTexts", units[unit]).arg(number);
}

QString fileRowLabel(const QString &name, const QString &folder, qint64 bytes, bool showsSource)
{
    // Passing true keeps the spelled-out "Zero bytes" from appearing in the middle of the label.
    const QString size = byteCountText(bytes, true);
    if (showsSource)
        return QCoreApplication::translate("ViewTexts", "%1, from %2, %3").arg(name, folder, size);
    return QCoreApplication::translate("ViewTexts", "%1, %2").arg(name, size);
}

QString groupSelectionValue(int selected, int total)
{
    // Tested before the total, so an empty group (0 of 0) reads "none selected" and not "all
    // selected".
    if (selected <= 0)
        return QCoreApplication::translate("ViewTexts", "none selected");
    if (selected >= total)
        return QCoreApplication::translate("ViewTexts", "all selected");
    return QCoreApplication::translate("ViewTexts", "%1 of %2 selected").arg(Detail::number(selected), Detail::number(total));
}

QString groupToggleActionName(int selected, int total)
{
    // Names what the next press does: 3 of 5 still offers to select all, 5 of 5 offers to
    // deselect. The total > 0 test keeps an empty group on "Select all in group".
    return selected >= total && total > 0 ? QCoreApplication::translate("ViewTexts", "Deselect all in group") : QCoreApplication::translate("ViewTexts", "Select all in group");
}

QString ofSelectedText(int visible)
{
    return QCoreApplication::translate("ViewTexts", "of %1 selected").arg(Detail::number(visible));
}

QString relativeDateTime(const QDateTime &date, const QDateTime &now)
{
    // Both moments are converted to local time before their dates are compared, so the day changes
    // at the user's midnight. It goes by calendar day, not by elapsed hours: 23:50 seen at 00:10
    // already reads "Yesterday at".
    const QDateTime local = date.toLocalTime();
    const QDate today = now.toLocalTime().date();
    const QString time = QLocale().toString(local.time(), QLocale::ShortFormat);
    if (local.date() == today)
        //: A time today.
        return QCoreApplication::translate("ViewTexts", "Today at %1").arg(time);
    if (local.date() == today.addDays(-1))
        //: A time yesterday.
        return QCoreApplication::translate("ViewTexts", "Yesterday at %1").arg(time);
    //: A date, then a time.
    return QCoreApplication::translate("ViewTexts", "%1 at %2").arg(QLocale().toString(local.date(), QLocale::ShortFormat), time);
}

QString lastTidyText(const QDateTime &date, int files, const QDateTime &now)
{
    // Both values go into one arg() call, which fills the placeholders in a single pass, so a
    // percent sign inside the first can't be taken for a placeholder.
    return QCoreApplication::translate("ViewTexts", "%1 · %2").arg(relativeDateTime(date, now), fileCountText(files));
}

QString folderList(const QStringList &folders)
{
    // The locale supplies the separators and the final "and", so callers put the result into a
    // sentence as it is. An empty list gives an empty string.
    return QLocale().createSeparatedList(names(folders));
}

QString allTidyExplanation(const QStringList &folders)
{
    // Without folders the list would be empty and leave a gap in "New files in … show up here", so
    // only the second sentence is used.
    if (folders.isEmpty())
        return QCoreApplication::translate("ViewTexts", "You decide what moves.");
    //: The value is the watched folders as a list, like Desktop and Downloads.
    return QCoreApplication::translate("ViewTexts", "New files in %1 show up here. You decide what moves.")
        .arg(folderList(folders));
}

QString blockedTitle(bool denied)
{
    // The sentence is left open on purpose: blockedSubtitle() completes it with "your Desktop and
    // Downloads."
    return (denied ? QCoreApplication::translate("ViewTexts", "%1 can’t see") : QCoreApplication::translate("ViewTexts", "%1 can’t open")).arg(appDisplayName());
}

QString blockedSubtitle(const QStringList &folders)
{
    //: Second line of the title; the value is a list of folder names.
    return QCoreApplication::translate("ViewTexts", "your %1.").arg(folderList(folders));
}

// The folders are named only when access is denied; the other message speaks of "it" and ignores
// the list.
QString blockedMessage(bool denied, const QStringList &folders)
{
    if (denied) {
        //: First value the application's name, second a list of folder names.
        return QCoreApplication::translate("ViewTexts", "%1 isn’t allowed to read %2. Check the folder’s permissions in your file manager. Your files "
                  "are untouched.")
            .arg(appDisplayName(), folderList(folders));
    }
    return QCoreApplication::translate("ViewTexts", "It may have been moved, renamed or ejected. Check that it still exists, or stop watching it.");
}

QString stopWatchingTitle(const QString &folder)
{
    // Takes a full path, but shows only its last component.
    return QCoreApplication::translate("ViewTexts", "Stop Watching %1").arg(Text::lastPathComponent(folder));
}

QString noMatchesText(const QString &text)
{
    return QCoreApplication::translate("ViewTexts", "No files match “%1”.").arg(text);
}

QString menuBarTipText(const QString &tip, bool trayAvailable)
{
    // "filesWaiting" is the one value recognised; any other tip, an empty one included, gets the
    // wording about checking for new files.
    const bool waiting = tip == QLatin1String("filesWaiting");
    if (trayAvailable) {
        //: First run only, after Review All. Teaches where the app lives.
        return (waiting ? QCoreApplication::translate("ViewTexts", "%1 stays in the panel after you close this window.")
                        //: First run only, after Review All. Teaches where the app lives.
                        : QCoreApplication::translate("ViewTexts", "%1 stays in the panel. Click its icon any time to check for new files."))
            .arg(appDisplayName());
    }
    //: First run only, after Review All, on a desktop without a panel icon.
    return (waiting ? QCoreApplication::translate("ViewTexts", "%1 keeps watching after you close this window.")
                    //: First run only, after Review All, on a desktop without a panel icon.
                    : QCoreApplication::translate("ViewTexts", "%1 keeps watching after you close this window. Open it again any time to check for new "
                         "files."))
        .arg(appDisplayName());
}

// Joins up to two sentences. With 3 restored and 2 not, the undone sentence comes first and the
// files that stayed follow; with 3 and 0 it stands alone. When nothing was restored, only the
// sentence about the files that stayed is returned.
QString undoResultText(int restored, int notRestored)
{
    const QString stayed =
        //: After an undo: files that stayed where they were. Plural by the number.
        QCoreApplication::translate("ViewTexts", "%Ln files couldn’t be put back.", nullptr, pluralCount(notRestored));
    if (restored <= 0)
        return stayed;
    const QString back = undoneSentence(restored);
    return notRestored > 0 ? back + QLatin1Char(' ') + stayed : back;
}

} // namespace ViewTexts::Review

namespace R = ViewTexts::Review;

ReviewScreenTexts::ReviewScreenTexts(QObject *parent)
    : QObject(parent)
{
}

QString ReviewScreenTexts::byteCountText(qint64 bytes, bool digits) const { return R::byteCountText(bytes, digits); }
QString ReviewScreenTexts::fileRowLabel(const QString &name, const QString &folder, qint64 bytes,
                                        bool showsSource) const
{
    return R::fileRowLabel(name, folder, bytes, showsSource);
}
QString ReviewScreenTexts::groupSelectionValue(int selected, int total) const
{
    return R::groupSelectionValue(selected, total);
}
QString ReviewScreenTexts::groupToggleActionName(int selected, int total) const
{
    return R::groupToggleActionName(selected, total);
}
QString ReviewScreenTexts::ofSelectedText(int visible) const { return R::ofSelectedText(visible); }
QString ReviewScreenTexts::lastTidyText(const QDateTime &date, int files, const QDateTime &now) const
{
    return R::lastTidyText(date, files, now);
}
QString ReviewScreenTexts::folderList(const QStringList &folders) const { return R::folderList(folders); }
QString ReviewScreenTexts::allTidyExplanation(const QStringList &folders) const
{
    return R::allTidyExplanation(folders);
}
QString ReviewScreenTexts::blockedTitle(bool denied) const { return R::blockedTitle(denied); }
QString ReviewScreenTexts::blockedSubtitle(const QStringList &folders) const { return R::blockedSubtitle(folders); }
QString ReviewScreenTexts::blockedMessage(bool denied, const QStringList &folders) const
{
    return R::blockedMessage(denied, folders);
}
QString ReviewScreenTexts::stopWatchingTitle(const QString &folder) const { return R::stopWatchingTitle(folder); }
QString ReviewScreenTexts::noMatchesText(const QString &text) const { return R::noMatchesText(text); }
QString ReviewScreenTexts::menuBarTipText(const QString &tip, bool trayAvailable) const
{
    return R::menuBarTipText(tip, trayAvailable);
}
QString ReviewScreenTexts::undoResultText(int restored, int notRestored) const
{
    return R::undoResultText(restored, notRestored);
}
// Goes straight to the Text helper that names() and stopWatchingTitle() use, so a name shown by a
// view matches the one inside these sentences.
QString ReviewScreenTexts::lastPathComponent(const QString &path) const { return Text::lastPathComponent(path); }

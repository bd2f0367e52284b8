#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The Review screen's own sentences: rows, selection, states, the menu-bar tip and
// the toast after an undo. Names are inserted in one pass, never read as markup.
namespace ViewTexts::Review {

// A file size as the file manager writes it: decimal units, "Zero bytes" spelled
// out unless `digits` asks for "0 bytes" (what a screen reader says).
[[nodiscard]] QString byteCountText(qint64 bytes, bool digits = false);
// A file row's accessible name; the folder only when the row names it.
[[nodiscard]] QString fileRowLabel(const QString &name, const QString &folder, qint64 bytes, bool showsSource);
// A group header's accessible value: "none selected", "all selected", "2 of 7 selected".
[[nodiscard]] QString groupSelectionValue(int selected, int total);
// The header's first named action.
[[nodiscard]] QString groupToggleActionName(int selected, int total);
// The action bar's summary after the bold count: "of 12 selected".
[[nodiscard]] QString ofSelectedText(int visible);

// The "Last tidy" fact: "Today at 3:04 PM · 12 files"; relative to `now`.
[[nodiscard]] QString lastTidyText(const QDateTime &date, int files, const QDateTime &now);
// The day and time of `date`, relative to `now` for today and yesterday.
[[nodiscard]] QString relativeDateTime(const QDateTime &date, const QDateTime &now);
// The last path components of `folders` as an "and" list: "Desktop and Downloads".
[[nodiscard]] QString folderList(const QStringList &folders);
// The all-tidy explanation, naming the watched folders.
[[nodiscard]] QString allTidyExplanation(const QStringList &folders);

// The blocked state: title, second title line, message, and the Stop Watching button.
[[nodiscard]] QString blockedTitle(bool denied);
[[nodiscard]] QString blockedSubtitle(const QStringList &folders);
[[nodiscard]] QString blockedMessage(bool denied, const QStringList &folders);
[[nodiscard]] QString stopWatchingTitle(const QString &folder);
// The filter that matches nothing; `text` as typed.
[[nodiscard]] QString noMatchesText(const QString &text);

// The first-run line about where the application lives once the window is closed:
// `tip` is "filesWaiting" or "allClear"; without a tray the program has no icon to click.
[[nodiscard]] QString menuBarTipText(const QString &tip, bool trayAvailable);

// The toast after its Undo: what came back and what did not. With nothing restored
// it leads with what stayed, never "Undone. 0 files…".
[[nodiscard]] QString undoResultText(int restored, int notRestored);

} // namespace ViewTexts::Review

// The same texts for QML.
class ReviewScreenTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReviewScreenTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString byteCountText(qint64 bytes, bool digits) const;
    Q_INVOKABLE QString fileRowLabel(const QString &name, const QString &folder, qint64 bytes, bool showsSource) const;
    Q_INVOKABLE QString groupSelectionValue(int selected, int total) const;
    Q_INVOKABLE QString groupToggleActionName(int selected, int total) const;
    Q_INVOKABLE QString ofSelectedText(int visible) const;
    // Measured from `now`, so that a binding that reads a ticking clock moves on with it.
    Q_INVOKABLE QString lastTidyText(const QDateTime &date, int files, const QDateTime &now) const;
    Q_INVOKABLE QString folderList(const QStringList &folders) const;
    Q_INVOKABLE QString allTidyExplanation(const QStringList &folders) const;
    Q_INVOKABLE QString blockedTitle(bool denied) const;
    Q_INVOKABLE QString blockedSubtitle(const QStringList &folders) const;
    Q_INVOKABLE QString blockedMessage(bool denied, const QStringList &folders) const;
    Q_INVOKABLE QString stopWatchingTitle(const QString &folder) const;
    Q_INVOKABLE QString noMatchesText(const QString &text) const;
    Q_INVOKABLE QString menuBarTipText(const QString &tip, bool trayAvailable) const;
    Q_INVOKABLE QString undoResultText(int restored, int notRestored) const;
    Q_INVOKABLE QString lastPathComponent(const QString &path) const;
};

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The Review screen's own sentences: rows, selection, states, the panel tip and the
// toast after an undo. Names are inserted in one pass, never read as markup.
class ReviewScreenTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // A file size as the file manager writes it: decimal units, "Zero bytes" spelled
    // out unless `digits` asks for "0 bytes" (what a screen reader says).
    [[nodiscard]] Q_INVOKABLE static QString byteCountText(qint64 bytes, bool digits = false);
    // A file row's accessible name; the folder only when the row names it.
    [[nodiscard]] Q_INVOKABLE static QString fileRowLabel(const QString &name, const QString &folder, qint64 bytes,
                                                        bool showsSource);
    // A group header's accessible value: "none selected", "all selected", "2 of 7 selected".
    [[nodiscard]] Q_INVOKABLE static QString groupSelectionValue(int selected, int total);
    // The header's first named action.
    [[nodiscard]] Q_INVOKABLE static QString groupToggleActionName(int selected, int total);
    // The action bar's summary after the bold count: "of 12 selected".
    [[nodiscard]] Q_INVOKABLE static QString ofSelectedText(int visible);

    // The "Last tidy" fact: "Today at 3:04 PM · 12 files"; relative to `now`.
    [[nodiscard]] Q_INVOKABLE static QString lastTidyText(const QDateTime &date, int files, const QDateTime &now);
    // The day and time of `date`, relative to `now` for today and yesterday.
    [[nodiscard]] static QString relativeDateTime(const QDateTime &date, const QDateTime &now);
    // The last path components of `folders` as an "and" list: "Desktop and Downloads".
    [[nodiscard]] Q_INVOKABLE static QString folderList(const QStringList &folders);
    // The all-tidy explanation, naming the watched folders.
    [[nodiscard]] Q_INVOKABLE static QString allTidyExplanation(const QStringList &folders);

    // The blocked state: title, second title line, message, and the Stop Watching button.
    [[nodiscard]] Q_INVOKABLE static QString blockedTitle(bool denied);
    [[nodiscard]] Q_INVOKABLE static QString blockedSubtitle(const QStringList &folders);
    [[nodiscard]] Q_INVOKABLE static QString blockedMessage(bool denied, const QStringList &folders);
    [[nodiscard]] Q_INVOKABLE static QString stopWatchingTitle(const QString &folder);
    // The filter that matches nothing; `text` as typed.
    [[nodiscard]] Q_INVOKABLE static QString noMatchesText(const QString &text);

    // The first-run line about where the application lives once the window is closed:
    // `tip` is "filesWaiting" or "allClear"; without a tray the program has no icon to click.
    [[nodiscard]] Q_INVOKABLE static QString menuBarTipText(const QString &tip, bool trayAvailable);

    // The toast after its Undo: what came back and what did not. With nothing restored
    // it leads with what stayed, never "Undone. 0 files…".
    [[nodiscard]] Q_INVOKABLE static QString undoResultText(int restored, int notRestored);

    // The name of a watched folder, for its menu entry.
    [[nodiscard]] Q_INVOKABLE static QString lastPathComponent(const QString &path);
};

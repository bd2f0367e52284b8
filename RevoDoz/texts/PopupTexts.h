#pragma once

#include "PopoverState.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The popup's own sentences, each a function of a popover value. Its status title is
// the sidebar footer's (ShellTexts), its backlog question BacklogTexts'.
class PopupTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The word shown in place of the number when no file waits: "All tidy.", "Looking…".
    [[nodiscard]] Q_INVOKABLE static QString heroWord(const PopoverHeadline &headline);
    // The sentence under the number or word.
    [[nodiscard]] Q_INVOKABLE static QString heroSentence(const PopoverState &state);
    // The hero read as one element: number or word, sentence, then the chips as a list.
    [[nodiscard]] Q_INVOKABLE static QString heroAccessibilityLabel(const PopoverState &state);
    [[nodiscard]] Q_INVOKABLE static QString chipText(const PopoverChip &chip);
    [[nodiscard]] Q_INVOKABLE static QString moreFilesChipText(qint64 count);
    [[nodiscard]] Q_INVOKABLE static QString primaryTitle(const PopoverPrimary &primary);
    // The folder-access banner: "Ziru can’t see your Desktop and Downloads."
    [[nodiscard]] Q_INVOKABLE static QString unreadableFoldersMessage(const QStringList &folderNames);

    // "Just now" under a minute, else the locale's short relative time ("5 min. ago").
    // Measured from `now`, so that a binding that reads a ticking clock moves on with it.
    [[nodiscard]] Q_INVOKABLE static QString lastTidyTimeText(const QDateTime &date, const QDateTime &now);
    [[nodiscard]] Q_INVOKABLE static QString stripTitle(const PopoverStrip &strip);
    // Empty when the strip has no second line.
    [[nodiscard]] Q_INVOKABLE static QString stripDetail(const PopoverStrip &strip, const QDateTime &now);
    // Tooltip and accessible name of the Undo of the strip's last tidy.
    [[nodiscard]] Q_INVOKABLE static QString undoLastTidyLabel(const PopoverStrip &strip);
};

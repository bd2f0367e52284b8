#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Counts on their own and in short phrases, plural by the number.
class CountTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // "1 file", "3 files".
    [[nodiscard]] Q_INVOKABLE static QString fileCountText(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString dayCountText(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString folderCountText(qint64 n);
    [[nodiscard]] Q_INVOKABLE static QString minuteCountText(qint64 n);
    // A number, then the name of a group of files: "9 Screenshots".
    [[nodiscard]] Q_INVOKABLE static QString groupCountText(qint64 n, const QString &name);

    // Title of the Move button: "Move 3 Files".
    [[nodiscard]] Q_INVOKABLE static QString moveFilesTitle(qint64 n);
    // Caption under the Review selection summary: "2 will go to the Trash".
    [[nodiscard]] Q_INVOKABLE static QString trashCountCaption(qint64 n);
    // After an undo: "Undone. 3 files are back where they were."
    [[nodiscard]] Q_INVOKABLE static QString undoneSentence(qint64 n);
    // The panel item's accessible name: the application's name alone when nothing
    // waits, else with the number of files waiting.
    [[nodiscard]] Q_INVOKABLE static QString menuBarAccessibilityLabel(qint64 count);
};

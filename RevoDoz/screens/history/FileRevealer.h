#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Shows one file selected in the file manager (org.freedesktop.FileManager1.ShowItems);
// where no file manager answers, opens the folder that holds it, if that is still a folder.
class FileRevealer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileRevealer(QObject *parent = nullptr);

    Q_INVOKABLE void reveal(const QString &path);
    // The file's URL as the file manager receives it: every character that means
    // something in a URL ("#", "%", "?") is escaped.
    Q_INVOKABLE static QString itemUri(const QString &path);
    // The folder that holds `path`, to open when no file manager answers; empty when it
    // is no folder now (gone, or replaced by a file that opening would run or show).
    [[nodiscard]] static QUrl fallbackFolder(const QString &path);
};

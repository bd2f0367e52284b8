#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Shows a folder in the desktop's file manager, selected inside its parent; without a
// file manager service, opens the parent folder.
class FileManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where a folder chooser opens. Left alone, Qt's own chooser opens in the process's
    // working folder, which is / when D-Bus or the session started Ziru.
    Q_PROPERTY(QUrl homeFolder READ homeFolder CONSTANT)

public:
    explicit FileManager(QObject *parent = nullptr);

    Q_INVOKABLE void showFolder(const QString &path) const;
    [[nodiscard]] static QUrl homeFolder();
};

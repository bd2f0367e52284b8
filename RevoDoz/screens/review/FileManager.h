#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Shows a folder in the desktop's file manager, selected inside its parent; without a
// file manager service, opens the parent folder.
class FileManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileManager(QObject *parent = nullptr);

    Q_INVOKABLE void showFolder(const QString &path) const;
};

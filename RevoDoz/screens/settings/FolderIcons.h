#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The symbol of a watched folder: the desktop and downloads folders of the XDG user
// folders have their own, any other folder the plain one. Looked up once per path,
// exactly as passed, for the life of the process. Main thread only.
class FolderIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FolderIcons(QObject *parent = nullptr);

    Q_INVOKABLE QString symbolFor(const QString &path);

private:
    QHash<QString, QString> m_cache;
};

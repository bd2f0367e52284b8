#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// File names as one line of text. A name may hold a line break or a tab, which a line of
// text would turn into a second line or a wide gap: each control character shows as its
// visible picture instead (a line break as ␊, a tab as ␉).
class NameTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    [[nodiscard]] Q_INVOKABLE static QString oneLine(const QString &name);
};

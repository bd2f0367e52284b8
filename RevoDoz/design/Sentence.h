#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Values put into a translated sentence in one pass, for QML: Qt 6.4's String.arg()
// takes one value, and a chain of them would read the markers ("%2") a user's name
// holds as its own.
class Sentence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // `pattern` with %1 … %n replaced by `values` at once, as QString::arg(a, b, …) does;
    // one to four values.
    [[nodiscard]] Q_INVOKABLE static QString fill(const QString &pattern, const QStringList &values);
};

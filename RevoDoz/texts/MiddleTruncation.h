#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Long names shortened in the middle, for texts that hold one.
class MiddleTruncation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // A text of fewer than 25 characters as it is; a longer one as its first 11
    // characters, "…" and its last 12 (24 in all). Characters are what the user sees
    // as one: a letter with its marks, a flag or an emoji sequence is never split.
    [[nodiscard]] Q_INVOKABLE static QString middleTruncated(const QString &text);

    // The number of user-perceived characters (grapheme clusters) of `text`.
    [[nodiscard]] static qsizetype characterCount(const QString &text);
};

#pragma once

#include "MoveGroup.h"
#include "ReviewRows.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Where a group of files goes. Each text takes the model's value, or a group row's
// roles: the destination's separate roles, where an absent age or source tag is
// undefined and an age below 1 day means none.
class DestinationTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // To be read: "Pictures › Screenshots › by month", "Trash", "Trash · older than 30 days".
    [[nodiscard]] Q_INVOKABLE static QString displayText(const GroupDestination &destination);
    [[nodiscard]] Q_INVOKABLE static QString displayText(bool isTrash, const QStringList &path, bool byMonth,
                                                         const QVariant &olderThanDays);
    // To be spoken: "Pictures, Screenshots, by month", "Trash, when older than 30 days".
    [[nodiscard]] Q_INVOKABLE static QString spokenText(const GroupDestination &destination);
    [[nodiscard]] Q_INVOKABLE static QString spokenText(bool isTrash, const QStringList &path, bool byMonth,
                                                        const QVariant &olderThanDays);

    // The accessible name of a group header: its name (with the folder its files come
    // from when another group has the same name), its count and where it goes.
    [[nodiscard]] Q_INVOKABLE static QString accessibilityLabel(const GroupHeader &header);
    [[nodiscard]] Q_INVOKABLE static QString accessibilityLabel(const QString &name, const QVariant &sourceTag,
                                                                qint64 fileCount, bool isTrash,
                                                                const QStringList &path, bool byMonth,
                                                                const QVariant &olderThanDays);
};

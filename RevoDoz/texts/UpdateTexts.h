#pragma once

#include "AppServices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The update window's sentences: what a check for updates is doing or found.
class UpdateTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The headline: "Checking for updates…", "You’re up to date.", …; empty for none.
    [[nodiscard]] Q_INVOKABLE static QString updateOutcomeTitle(UpdateOutcome outcome);
    // The sentence under it. `newer` is the version on offer, `current` the running one.
    [[nodiscard]] Q_INVOKABLE static QString updateOutcomeMessage(UpdateOutcome outcome, const QString &newer,
                                                                  const QString &current);
};

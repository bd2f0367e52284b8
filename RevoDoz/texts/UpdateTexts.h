#pragma once

#include "AppServices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The update window's sentences: what a check for updates is doing or found.
namespace ViewTexts {

// The headline: "Checking for updates…", "You’re up to date.", …; empty for none.
[[nodiscard]] QString updateOutcomeTitle(UpdateOutcome outcome);
// The sentence under it. `newer` is the version on offer, `current` the running one.
[[nodiscard]] QString updateOutcomeMessage(UpdateOutcome outcome, const QString &newer, const QString &current);

} // namespace ViewTexts

// The same texts for QML.
class UpdateTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UpdateTexts(QObject *parent = nullptr);

    Q_INVOKABLE QString updateOutcomeTitle(UpdateOutcome outcome) const;
    Q_INVOKABLE QString updateOutcomeMessage(UpdateOutcome outcome, const QString &newer, const QString &current) const;
};

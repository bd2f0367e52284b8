#pragma once

#include "AppServices.h"

// An updater whose state the test sets and whose callbacks the test fires, as the
// update framework would.
class FakeUpdater final : public UpdaterService
{
public:
    [[nodiscard]] bool automaticallyChecks() const override { return checksAutomatically; }
    void setAutomaticallyChecks(bool checks) override;
    [[nodiscard]] bool canCheck() const override { return checkPossible; }
    void checkForUpdates() override;
    void bind(UpdaterCallbacks callbacks) override;
    [[nodiscard]] QString checkHost() const override { return host; }
    [[nodiscard]] UpdateOutcome outcome() const override { return shownOutcome; }
    [[nodiscard]] QString offeredVersion() const override { return version; }
    void openOfferedPage() override;
    void dismissOutcome() override;

    // Sets what a check came to and reports it through the change callback.
    void finishCheck(UpdateOutcome outcome, const QString &newer = {});

    // Changes the state and reports it through the change callback.
    void changeState(bool automatically, bool possible);
    // Fires the alert question, answering true when nothing is bound to ask.
    [[nodiscard]] bool askScheduledAlert() const;

    bool checksAutomatically = true;
    bool checkPossible = true;
    QList<bool> setAutomaticallyChecksCalls;
    int checks = 0;
    int pagesOpened = 0;
    int dismissals = 0;
    QString host;
    UpdateOutcome shownOutcome = UpdateOutcome::none;
    QString version;
    int bindCalls = 0;
    UpdaterCallbacks callbacks;
};

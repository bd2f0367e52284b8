#pragma once

#include "AppServices.h"

#include <QList>
#include <QString>

#include <optional>

// A login item whose status the test sets. A change takes effect unless `failure`
// is set, which the change then returns, leaving the status as it was.
class FakeLoginItemService final : public LoginItemService
{
public:
    [[nodiscard]] LoginItemStatus status() const override;
    [[nodiscard]] std::optional<QString> setEnabled(bool enabled) override;
    void openSystemSettings() override;

    LoginItemStatus currentStatus = LoginItemStatus::disabled;
    // Enabling leaves the item waiting for the user's approval.
    bool needsApproval = false;
    std::optional<QString> failure = {};

    QList<bool> setEnabledCalls;
    mutable int statusReads = 0;
    int settingsOpened = 0;
};

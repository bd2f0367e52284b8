/*
 * Plays a login item from in-memory state, counting reads and recording requests.
 */
#include "FakeLoginItemService.h"

LoginItemStatus FakeLoginItemService::status() const
{
    ++statusReads;
    return currentStatus;
}

std::optional<QString> FakeLoginItemService::setEnabled(bool enabled)
{
    // Recorded before the failure check, so refused attempts are listed as well.
    setEnabledCalls.append(enabled);
    if (failure)
        return failure;
    if (!enabled)
        currentStatus = LoginItemStatus::disabled;
    else
        currentStatus = needsApproval ? LoginItemStatus::requiresApproval : LoginItemStatus::enabled;
    return std::nullopt;
}

void FakeLoginItemService::openSystemSettings()
{
    ++settingsOpened;
}

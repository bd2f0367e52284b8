#pragma once

#include "AppServices.h"

// The permission as the test sets it. Asking while it is not determined gives
// `answer` and keeps it; once determined, asking changes nothing, as on the desktop.
class FakeNotificationPermission final : public NotificationPermission
{
public:
    [[nodiscard]] QCoro::Task<NotificationAuthorization> status() override;
    [[nodiscard]] QCoro::Task<NotificationAuthorization> request() override;

    NotificationAuthorization current = NotificationAuthorization::notDetermined;
    NotificationAuthorization answer = NotificationAuthorization::allowed;

    int statusCalls = 0;
    int requestCalls = 0;
};

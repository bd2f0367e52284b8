#pragma once

#include "AppServices.h"

#include <QDBusConnection>

// There is no permission prompt here: notifications are allowed when a notification
// service owns its name on the session bus or can be started on demand, and not
// determined otherwise. Asking reads the same.
class LiveNotificationPermission final : public NotificationPermission
{
public:
    explicit LiveNotificationPermission(QDBusConnection bus);

    [[nodiscard]] QCoro::Task<NotificationAuthorization> status() override;
    [[nodiscard]] QCoro::Task<NotificationAuthorization> request() override;

private:
    QDBusConnection m_bus;
};

#include "AppServices.h"

#include <array>

namespace {

constexpr std::array loginItemStatuses{LoginItemStatus::disabled, LoginItemStatus::enabled,
                                       LoginItemStatus::requiresApproval};
constexpr std::array notificationAuthorizations{NotificationAuthorization::notDetermined,
                                                NotificationAuthorization::allowed,
                                                NotificationAuthorization::denied};

} // namespace

QString toString(LoginItemStatus status)
{
    switch (status) {
    case LoginItemStatus::disabled:
        return QStringLiteral("disabled");
    case LoginItemStatus::enabled:
        return QStringLiteral("enabled");
    case LoginItemStatus::requiresApproval:
        return QStringLiteral("requiresApproval");
    }
    return {};
}

std::optional<LoginItemStatus> loginItemStatusFromString(const QString &text)
{
    for (LoginItemStatus status : loginItemStatuses) {
        if (toString(status) == text)
            return status;
    }
    return std::nullopt;
}

QString toString(NotificationAuthorization authorization)
{
    switch (authorization) {
    case NotificationAuthorization::notDetermined:
        return QStringLiteral("notDetermined");
    case NotificationAuthorization::allowed:
        return QStringLiteral("allowed");
    case NotificationAuthorization::denied:
        return QStringLiteral("denied");
    }
    return {};
}

std::optional<NotificationAuthorization> notificationAuthorizationFromString(const QString &text)
{
    for (NotificationAuthorization authorization : notificationAuthorizations) {
        if (toString(authorization) == text)
            return authorization;
    }
    return std::nullopt;
}

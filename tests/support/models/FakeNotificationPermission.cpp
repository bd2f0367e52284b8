/*
 * Both operations finish without suspending, and a request changes the stored permission only
 * while it is undetermined.
 */
#include "FakeNotificationPermission.h"

QCoro::Task<NotificationAuthorization> FakeNotificationPermission::status()
{
    ++statusCalls;
    co_return current;
}

QCoro::Task<NotificationAuthorization> FakeNotificationPermission::request()
{
    ++requestCalls;
    if (current == NotificationAuthorization::notDetermined)
        current = answer;
    co_return current;
}

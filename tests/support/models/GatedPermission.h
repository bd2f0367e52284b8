#pragma once

// A notification permission whose request, and optionally whose status, waits until
// the test opens the gate: for what happens while the system's prompt is on screen.

#include "AppServices.h"

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>

class GatedPermission final : public NotificationPermission
{
public:
    GatedPermission() { m_gate.start(); }
    // An unopened gate would leave its waiters suspended for good.
    ~GatedPermission() override { open(); }

    [[nodiscard]] QCoro::Task<NotificationAuthorization> status() override
    {
        ++statusCalls;
        if (holdStatus)
            co_await m_gate.future();
        co_return current;
    }

    // Asking while not determined gives `answer` once the gate opens.
    [[nodiscard]] QCoro::Task<NotificationAuthorization> request() override
    {
        ++requestCalls;
        co_await m_gate.future();
        if (current == NotificationAuthorization::notDetermined)
            current = answer;
        co_return current;
    }

    void open()
    {
        if (!m_gate.future().isFinished())
            m_gate.finish();
    }

    NotificationAuthorization current = NotificationAuthorization::notDetermined;
    NotificationAuthorization answer = NotificationAuthorization::allowed;
    bool holdStatus = false;
    int statusCalls = 0;
    int requestCalls = 0;

private:
    QPromise<void> m_gate;
};

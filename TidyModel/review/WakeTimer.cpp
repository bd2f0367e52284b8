#include "WakeTimer.h"

#include "Logging.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

itimerspec absoluteTime(const QDateTime &date)
{
    // A zero time would disarm the timer instead of firing it: the earliest date
    // that can be armed is one nanosecond after the epoch.
    const qint64 msecs = date.isValid() ? date.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    itimerspec spec{};
    if (msecs <= 0) {
        spec.it_value.tv_nsec = 1;
    } else {
        spec.it_value.tv_sec = static_cast<time_t>(msecs / 1000);
        spec.it_value.tv_nsec = static_cast<long>((msecs % 1000) * 1'000'000);
    }
    return spec;
}

} // namespace

WakeTimer::WakeTimer(QObject *parent) : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        qCCritical(lcModels, "Couldn't create the wake timer: %s", std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WakeTimer::expired);
}

WakeTimer::~WakeTimer()
{
    if (m_fd >= 0) {
        delete m_notifier;
        ::close(m_fd);
    }
}

void WakeTimer::arm(const QDateTime &date)
{
    if (m_fd < 0)
        return;
    const itimerspec spec = absoluteTime(date);
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr) != 0) {
        qCCritical(lcModels, "Couldn't arm the wake timer: %s", std::strerror(errno));
        return;
    }
    m_armed = true;
}

void WakeTimer::disarm()
{
    if (m_fd < 0 || !m_armed)
        return;
    // Setting the time also drops an expiry not yet read, so nothing fires after this.
    const itimerspec none{};
    ::timerfd_settime(m_fd, 0, &none, nullptr);
    m_armed = false;
}

void WakeTimer::expired()
{
    std::uint64_t expirations = 0;
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
        return; // disarmed or re-armed since the notifier saw it
    m_armed = false;
    Q_EMIT fired();
}

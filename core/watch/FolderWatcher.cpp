#include "watch/FolderWatcher.h"

#include "fs/OwnChangeLog.h"
#include "text/Text.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <limits.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t watchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
    | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Events about the watch itself rather than an entry in the folder.
constexpr uint32_t folderEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW;

// The kind of change an event reports, in the terms of the change log.
OwnChangeLog::Change changeOf(uint32_t mask)
{
    using Change = OwnChangeLog::Change;
    const bool folder = mask & IN_ISDIR;
    if (mask & IN_MOVED_FROM)
        return Change::renamedAway;
    if (mask & IN_MOVED_TO)
        return Change::arrived;
    if (mask & IN_DELETE)
        return folder ? Change::folderRemoved : Change::fileRemoved;
    if ((mask & IN_CREATE) && folder)
        return Change::folderMade;
    if (mask & IN_ATTRIB)
        return Change::attributesSet;
    return Change::fileWritten;
}

int windowMilliseconds(double latencySeconds)
{
    if (!std::isfinite(latencySeconds) || latencySeconds <= 0)
        return 0;
    return static_cast<int>(std::lround(std::min(latencySeconds, 86400.0) * 1000));
}

} // namespace

FolderWatcher::FolderWatcher(const QStringList &paths, double latencySeconds,
                             std::shared_ptr<const OwnChangeLog> ownChanges, QObject *parent)
    : QObject(parent), m_ownChanges(std::move(ownChanges))
{
    m_window.setSingleShot(true);
    m_window.setInterval(windowMilliseconds(latencySeconds));
    connect(&m_window, &QTimer::timeout, this, &FolderWatcher::windowEnded);

    if (paths.isEmpty())
        return;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;

    // Running means the descriptor is held, even when none of the paths could be
    // watched (missing, or not a folder): such paths are watched without results.
    for (const QString &path : paths) {
        const QString folder = Text::standardized(path);
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), watchedEvents);
        if (wd >= 0)
            m_folders.insert(wd, folder);
    }

    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
}

FolderWatcher::~FolderWatcher()
{
    stop();
}

void FolderWatcher::stop()
{
    m_window.stop();
    m_changedInWindow = false;
    if (m_fd >= 0) {
        // Disabled before the descriptor closes; deleted later because stop() may be
        // called from a slot of `ticked`, inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
        m_folders.clear();
    }
}

void FolderWatcher::readEvents()
{
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool relevant = false;
    while (m_fd >= 0) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);

            if (event->mask & folderEvents) {
                relevant = true;
                if (event->mask & IN_IGNORED)
                    m_folders.remove(event->wd);
                continue;
            }
            const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
            const auto folder = m_folders.constFind(event->wd);
            // Only the kind of change we made ourselves is ours: another program
            // writing a name we just moved away is news.
            if (m_ownChanges && folder != m_folders.cend() && !name.isEmpty()
                && m_ownChanges->matches(*folder, name, changeOf(event->mask)))
                continue;
            relevant = true;
        }
    }
    if (relevant)
        changed();
}

void FolderWatcher::changed()
{
    if (m_window.isActive()) {
        m_changedInWindow = true;
        return;
    }
    m_window.start();
    tick();
}

void FolderWatcher::windowEnded()
{
    if (!m_changedInWindow)
        return;
    m_changedInWindow = false;
    m_window.start();
    tick();
}

void FolderWatcher::tick()
{
    if (!isRunning())
        return;
    Q_EMIT ticked();
}

#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QString>

// The (folder, name) pairs this process itself just created, moved or removed, so
// the folder watcher can ignore its own changes. Thread-safe; notes expire.
class OwnChangeLog
{
public:
    explicit OwnChangeLog(int lifetimeMs = 5000) : m_lifetimeMs(lifetimeMs) {}

    // Notes the entry `name` of `folder` (both as plain texts; folder standardised).
    void note(const QString &folder, const QString &name) const;
    // Notes the parent folder and name of `path`.
    void notePath(const QString &path) const;
    // True when a live note matches; does not consume it (one change makes several events).
    [[nodiscard]] bool matches(const QString &folder, const QString &name) const;

private:
    int m_lifetimeMs;
    mutable QMutex m_mutex;
    mutable QHash<QString, QDeadlineTimer> m_notes;
    mutable qsizetype m_pruneAt = 64;
};

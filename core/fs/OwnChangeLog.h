#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>

// The entries (folder and name) this process itself just created, moved or removed, so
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
    void insert(QString key) const;

    int m_lifetimeMs;
    mutable QMutex m_mutex;
    // Standard path → when the note expires, in milliseconds of the monotonic clock.
    mutable QHash<QString, std::int64_t> m_notes;
    mutable qsizetype m_pruneAt = 64;
};

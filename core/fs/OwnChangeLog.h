#pragma once

#include <QFlags>
#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>

// The entries (folder and name) this process itself just created, moved or removed,
// and how, so the folder watcher can ignore its own changes and only those: another
// program writing a name we just moved away is still a change. Thread-safe; notes expire.
class OwnChangeLog
{
public:
    // What this process did to an entry, by the kind of event it causes.
    enum class Change : unsigned {
        renamedAway = 1U << 0,   // renamed or moved out under this name
        arrived = 1U << 1,       // renamed or moved in under this name
        folderMade = 1U << 2,
        folderRemoved = 1U << 3,
        fileRemoved = 1U << 4,
        fileWritten = 1U << 5,   // created or written
        // Attributes set; unlinking a file also reports one (its link count changes).
        attributesSet = 1U << 6,
        // A name no other program uses (our own temporary file): whatever happens to it.
        any = (1U << 7) - 1,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit OwnChangeLog(int lifetimeMs = 5000) : m_lifetimeMs(lifetimeMs) {}

    // Makes room for `count` more notes at once, so that a tidy of thousands of
    // files does not grow the table step by step while it notes them (bench_Mover).
    void expect(qsizetype count) const;
    // Notes the entry `name` of `folder` (both as plain texts; folder standardised).
    void note(const QString &folder, const QString &name, Changes changes) const;
    // Notes the parent folder and name of `path`.
    void notePath(const QString &path, Changes changes) const;
    // Notes a rename: `from` renamed away, `to` arrived. One lock and one clock
    // reading for both, as a tidy notes one for every file it moves (bench_Mover).
    void noteRename(const QString &from, const QString &to) const;
    // True when a live note of the entry holds `change`; does not consume it (one
    // change makes several events).
    [[nodiscard]] bool matches(const QString &folder, const QString &name, Change change) const;

private:
    struct Note
    {
        std::int64_t expiresAt = 0; // milliseconds of the monotonic clock
        Changes changes;
    };

    void insert(QString key, Changes changes) const;
    // The same with the lock held and the time read.
    void insertLocked(QString key, Changes changes, std::int64_t now) const;

    int m_lifetimeMs;
    mutable QMutex m_mutex;
    // Standard path → its note. Kinds noted again within a lifetime add up.
    mutable QHash<QString, Note> m_notes;
    mutable qsizetype m_pruneAt = 64;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OwnChangeLog::Changes)

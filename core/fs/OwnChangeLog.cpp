#include "OwnChangeLog.h"

#include "text/Text.h"

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// The entry's standard path. A name is one component: one holding a slash, or
// none at all, would stand for some other entry.
std::optional<QString> keyOf(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    return Text::appendingPathComponent(Text::standardized(folder), name);
}

std::int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void OwnChangeLog::insert(QString key, Changes changes) const
{
    const std::int64_t now = nowMs();
    QMutexLocker locker(&m_mutex);
    insertLocked(std::move(key), changes, now);
}

void OwnChangeLog::insertLocked(QString key, Changes changes, std::int64_t now) const
{
    // Expired notes are dropped whenever the table has doubled, so it stays about
    // as small as the changes of one lifetime at constant cost per note.
    if (m_notes.size() >= m_pruneAt) {
        m_notes.removeIf([now](const auto &entry) { return entry.value().expiresAt <= now; });
        m_pruneAt = std::max<qsizetype>(64, 2 * m_notes.size());
    }
    Note &note = m_notes[std::move(key)];
    // An expired note says nothing about what happens now.
    note.changes = note.expiresAt > now ? note.changes | changes : changes;
    note.expiresAt = now + m_lifetimeMs;
}

void OwnChangeLog::expect(qsizetype count) const
{
    QMutexLocker locker(&m_mutex);
    m_notes.reserve(m_notes.size() + count);
    // Expired notes are looked for once these have come: a look goes through the
    // whole table, now as large as reserved, and finds none among fresh notes.
    m_pruneAt = std::max(m_pruneAt, m_notes.size() + count);
}

void OwnChangeLog::note(const QString &folder, const QString &name, Changes changes) const
{
    if (std::optional<QString> key = keyOf(folder, name))
        insert(std::move(*key), changes);
}

void OwnChangeLog::notePath(const QString &path, Changes changes) const
{
    // A tidy notes two paths per file; a standard path is its own key and is
    // shared, not copied.
    insert(Text::standardized(path), changes);
}

void OwnChangeLog::noteRename(const QString &from, const QString &to) const
{
    QString away = Text::standardized(from);
    QString arrived = Text::standardized(to);
    const std::int64_t now = nowMs();
    QMutexLocker locker(&m_mutex);
    insertLocked(std::move(away), Change::renamedAway, now);
    insertLocked(std::move(arrived), Change::arrived, now);
}

bool OwnChangeLog::matches(const QString &folder, const QString &name, Change change) const
{
    const std::optional<QString> key = keyOf(folder, name);
    if (!key)
        return false;
    const std::int64_t now = nowMs();
    QMutexLocker locker(&m_mutex);
    const auto it = m_notes.constFind(*key);
    return it != m_notes.constEnd() && it->expiresAt > now && it->changes.testFlag(change);
}

#include "OwnChangeLog.h"

#include "text/Text.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

// NUL never occurs in a path, so the key cannot be ambiguous.
QString keyOf(const QString &folder, const QString &name)
{
    return Text::standardized(folder) + QChar(u'\0') + name;
}

} // namespace

void OwnChangeLog::note(const QString &folder, const QString &name) const
{
    const QString key = keyOf(folder, name);
    QMutexLocker locker(&m_mutex);
    // Expired notes are dropped whenever the table has doubled, so it stays about
    // as small as the changes of one lifetime at constant cost per note.
    if (m_notes.size() >= m_pruneAt) {
        m_notes.removeIf([](const auto &entry) { return entry.value().hasExpired(); });
        m_pruneAt = std::max<qsizetype>(64, 2 * m_notes.size());
    }
    m_notes.insert(key, QDeadlineTimer(m_lifetimeMs));
}

void OwnChangeLog::notePath(const QString &path) const
{
    const QString standard = Text::standardized(path);
    note(Text::parentPath(standard), Text::lastPathComponent(standard));
}

bool OwnChangeLog::matches(const QString &folder, const QString &name) const
{
    const QString key = keyOf(folder, name);
    QMutexLocker locker(&m_mutex);
    const auto it = m_notes.constFind(key);
    return it != m_notes.constEnd() && !it.value().hasExpired();
}

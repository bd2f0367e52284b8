/*
 * Keeps scans and tidies out of the folders that ProtectedFolders::kindOf recognises. The folder
 * list for a scan is filtered as a whole, while a tidy is judged move by move, by the parent
 * folder of each source. The moves that pass go to the caller's callback, and its records are then
 * woven together with failed ones for the refused moves. Both paths share m_logged, so a folder
 * reported by one is not reported again by the other.
 */
#include "FolderGuard.h"

#include "fs/ProtectedFolders.h"
#include "text/Text.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcEngine, "app.larkspan.ziru.engine")

void FolderGuard::logSkipped(const QString &folder)
{
    if (m_logged.contains(folder))
        return;
    m_logged.insert(folder);
    qCWarning(lcEngine, "Not tidying %s: it holds the application's own data or is in a trash",
              qUtf8Printable(folder));
}

QStringList FolderGuard::watchable(const QStringList &folders)
{
    QStringList kept;
    kept.reserve(folders.size());
    for (const QString &folder : folders) {
        if (ProtectedFolders::kindOf(folder, m_locations))
            logSkipped(folder);
        else
            kept.append(folder);
    }
    return kept;
}

std::optional<HistoryEntry> FolderGuard::applyOutside(const QList<PlannedMove> &moves, HistoryKind kind,
                                                      const QDateTime &date, const Apply &apply)
{
    // Thousands of files share a handful of folders: each folder is judged once.
    // Files of one folder come in a row: while the text before the name stays the
    // same, so does the folder, and no path is built or hashed.
    QHash<QString, bool> refusedFolders;
    QList<bool> refused;
    refused.reserve(moves.size());
    qsizetype refusedCount = 0;
    QStringView lastFolder;
    bool lastRefused = false;
    for (const PlannedMove &move : moves) {
        const QStringView before = Text::textBeforeName(move.source);
        // Qt treats a null view as equal to an empty one, so null is tested apart and goes through
        // the full lookup. Sources in /a, /a and /b look up a folder twice, not three times.
        if (before.isNull() || lastFolder.isNull() || before != lastFolder) {
            const QString folder = Text::parentPath(move.source);
            auto found = refusedFolders.constFind(folder);
            if (found == refusedFolders.constEnd())
                found = refusedFolders.insert(folder, ProtectedFolders::kindOf(folder, m_locations).has_value());
            lastRefused = *found;
            // The view points into a source string that `moves` keeps alive for the whole loop.
            lastFolder = before;
        }
        refused.append(lastRefused);
        if (lastRefused) {
            logSkipped(Text::parentPath(move.source));
            ++refusedCount;
        }
    }
    if (refusedCount == 0)
        return apply(moves);

    QList<PlannedMove> allowed;
    allowed.reserve(moves.size() - refusedCount);
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!refused.at(i))
            allowed.append(moves.at(i));
    }

    // With every move refused the callback gets an empty list and may return none; a fresh entry
    // then carries the failures.
    std::optional<HistoryEntry> done = apply(allowed);
    HistoryEntry entry = done ? std::move(*done) : HistoryEntry{.id = QUuid::createUuid(), .date = date, .kind = kind};
    QList<HistoryRecord> records;
    records.reserve(moves.size());
    QStringList ruleNames;
    qsizetype next = 0;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const PlannedMove &move = moves.at(i);
        if (!ruleNames.contains(move.reason))
            ruleNames.append(move.reason);
        if (refused.at(i)) {
            // Made in place: copying a record with empty optionals draws a false
            // -Wmaybe-uninitialized from g++ 12 at -O3.
            HistoryRecord &record = records.emplaceBack();
            record.from = move.source;
            record.outcome = RecordOutcome::failed(FailureReason::of(FailureReason::Kind::noPermission));
        } else {
            // `next` counts only the callback's records, so it must return one per allowed move,
            // in order. With the second of three moves refused, the result holds its record 0, a
            // failure, then its record 1.
            records.append(entry.records.at(next++));
        }
    }
    entry.records = std::move(records);
    // Gathered from all the moves, so a rule whose files were all refused is still named.
    entry.ruleNames = std::move(ruleNames);
    return entry;
}

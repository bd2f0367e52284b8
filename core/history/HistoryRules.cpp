/*
 * Picks paths out of a folder scan by three separate tests: put back by an undo at some time,
 * present before a cutoff, or unchanged since an undo put them back. Paths are matched by their
 * exact text, and the results hold only files from the scan, so history about files no longer
 * there adds nothing.
 */
#include "HistoryRules.h"

#include <QHash>

namespace HeldBack {

QSet<QString> paths(const QList<HistoryEntry> &entries, const QList<ScannedFile> &files)
{
    QSet<QString> restored;
    for (const HistoryEntry &entry : entries) {
        for (const HistoryRecord &record : entry.records) {
            if (record.restoredPath)
                restored.insert(*record.restoredPath);
        }
    }
    QSet<QString> held;
    if (restored.isEmpty())
        return held;
    for (const ScannedFile &file : files) {
        if (restored.contains(file.url))
            held.insert(file.url);
    }
    return held;
}

} // namespace HeldBack

namespace KeptBack {

QSet<QString> paths(const QList<ScannedFile> &files, const std::optional<QDateTime> &cutoff)
{
    QSet<QString> kept;
    if (!cutoff)
        return kept;
    for (const ScannedFile &file : files) {
        // `added` decides when it is known, even if `modified` is older: a file last modified in
        // 2010 but added today is not kept back by yesterday's cutoff.
        if (file.added.value_or(file.modified) < *cutoff)
            kept.insert(file.url);
    }
    return kept;
}

} // namespace KeptBack

namespace RestoredFiles {

QSet<QString> paths(const QList<HistoryEntry> &entries, const QList<ScannedFile> &files)
{
    // Several undos can have restored the same path. The pointers refer into `entries`, which must
    // stay unchanged while the map is used.
    QHash<QString, QList<const HistoryRecord *>> byPath;
    for (const HistoryEntry &entry : entries) {
        for (const HistoryRecord &record : entry.records) {
            if (record.restoredPath && record.restoredIdentity)
                byPath[*record.restoredPath].append(&record);
        }
    }
    QSet<QString> unchanged;
    if (byPath.isEmpty())
        return unchanged;
    for (const ScannedFile &file : files) {
        if (!file.identity)
            continue;
        const auto found = byPath.constFind(file.url);
        if (found == byPath.cend())
            continue;
        for (const HistoryRecord *record : *found) {
            // A file modified exactly at restoredAt still counts as unchanged; one match among the
            // records is enough.
            if (record->restoredIdentity == file.identity && record->restoredAt
                && file.modified <= *record->restoredAt) {
                unchanged.insert(file.url);
                break;
            }
        }
    }
    return unchanged;
}

} // namespace RestoredFiles

#pragma once

#include "files/FolderScanner.h"
#include "history/HistoryEntry.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Files an undo once put back: never tidied automatically again, whatever they
// look like now.
namespace HeldBack {
[[nodiscard]] QSet<QString> paths(const QList<HistoryEntry> &entries, const QList<ScannedFile> &files);
} // namespace HeldBack

// Files that were already there before `cutoff` (added, else modified, strictly
// earlier). No cutoff keeps nothing back.
namespace KeptBack {
[[nodiscard]] QSet<QString> paths(const QList<ScannedFile> &files, const std::optional<QDateTime> &cutoff);
} // namespace KeptBack

// Files an undo put back that have not changed since: same identity, not modified
// after the put-back.
namespace RestoredFiles {
[[nodiscard]] QSet<QString> paths(const QList<HistoryEntry> &entries, const QList<ScannedFile> &files);
} // namespace RestoredFiles

#pragma once

#include "fs/FsError.h"
#include "history/HistoryEntry.h"
#include "store/JSONStoreFile.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <variant>

class OwnChangeLog;
struct TidyLocations;

// The layout of "history.json", shared with the import of older data.
namespace HistoryFile {

[[nodiscard]] inline QString fileName() { return QStringLiteral("history.json"); }
inline constexpr qint64 schemaVersion = 2;
inline constexpr qint64 retention = 2592000; // seconds: 30 days
inline constexpr qsizetype maxEntries = 1000;

// The whole file: {"entries": [...oldest first], "schemaVersion": 2}.
struct Envelope
{
    qint64 schemaVersion = HistoryFile::schemaVersion;
    QList<HistoryEntry> entries = {};

    // Both keys required; one entry that does not decode makes the whole file unreadable.
    [[nodiscard]] static std::optional<Envelope> fromJson(const QJsonObject &object);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const Envelope &, const Envelope &) = default;
};

// The file holding `entries`: the bytes of StoreJson::encode() of the envelope,
// written without building its QJsonObject.
void writeJson(StoreJson::IndentedWriter &writer, const QList<HistoryEntry> &entries);
[[nodiscard]] QByteArray encode(const QList<HistoryEntry> &entries);

// The data folder's "history.json" at this schema version.
[[nodiscard]] JSONStoreFile storeFile(const QString &dataFolder);

// The entries of the last 30 days before `now` (one exactly 30 days old stays),
// oldest first with equal dates in their order, at most the newest 1000.
[[nodiscard]] QList<HistoryEntry> prune(QList<HistoryEntry> entries, const QDateTime &now);

} // namespace HistoryFile

// Why the history could not be written: it is read-only, or the file system refused.
struct HistorySaveError
{
    std::variant<StoreError, FsError> cause = StoreError::readOnly;

    // Plain text for the user, naming the system's reason for a file-system failure.
    [[nodiscard]] QString message() const;

    friend bool operator==(const HistorySaveError &, const HistorySaveError &) = default;
};

// What an undo through the store gave: the report whenever the entry was found,
// even when the history could not be saved afterwards (the files were put back).
struct HistoryUndoResult
{
    std::optional<UndoReport> report = {};
    std::optional<HistorySaveError> saveError = {};

    friend bool operator==(const HistoryUndoResult &, const HistoryUndoResult &) = default;
};

// The tidies of the last 30 days, kept in "history.json" of the data folder. One
// owner (the engine) calls it, one call at a time.
class HistoryStore
{
public:
    // Loads and prunes; never fails and writes nothing. A damaged file is set aside;
    // a file of a newer version is kept as it is and makes the store read-only.
    HistoryStore(const TidyLocations &locations, const QDateTime &now, const OwnChangeLog *changes = nullptr);
    // The history of a data folder that another running instance owns: read as it
    // is, nothing set aside or removed, read-only with the issue inUse.
    [[nodiscard]] static std::unique_ptr<HistoryStore> inUseElsewhere(const TidyLocations &locations);
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    [[nodiscard]] const QList<HistoryEntry> &entries() const { return m_entries; }
    [[nodiscard]] const std::optional<StoreLoadIssue> &loadIssue() const { return m_loadIssue; }
    [[nodiscard]] const JSONStoreFile &file() const { return m_file; }
    [[nodiscard]] bool isReadOnly() const { return m_loadIssue && m_loadIssue->blocksWriting(); }

    // Adds, prunes and saves. The entry stays in memory when saving fails.
    [[nodiscard]] std::optional<HistorySaveError> append(const HistoryEntry &entry, const QDateTime &now);
    [[nodiscard]] std::optional<HistorySaveError> save() const;
    // Puts back what the Mover can of the entry with `id`, then saves. No report
    // when no entry has that id; then nothing is changed or written. The put-backs
    // are on record in the data folder before the first one (TidyJournal), so that
    // an undo cut short is finished at the next start (TidyRecovery); when that
    // record cannot be written nothing is put back, and its error is the save error.
    [[nodiscard]] HistoryUndoResult undo(const QUuid &id, const QDateTime &now);
    // Puts `entry` in place of the stored entry with its id, then saves. Nothing
    // changes when no entry has that id.
    [[nodiscard]] std::optional<HistorySaveError> replace(const HistoryEntry &entry);

private:
    HistoryStore(JSONStoreFile file, const OwnChangeLog *changes);

    QList<HistoryEntry> m_entries;
    std::optional<StoreLoadIssue> m_loadIssue;
    JSONStoreFile m_file;
    const OwnChangeLog *m_changes;
};

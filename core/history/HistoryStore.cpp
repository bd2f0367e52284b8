/*
 * Keeps the list of tidies in memory and in one JSON file, adds entries to it and undoes them.
 * Loading decodes the file into m_entries; append(), undo() and replace() change that list first
 * and then write it whole through save(), so after a failed save memory is ahead of the file. An
 * undo with something to put back begins a journal before files are moved and finishes it after
 * the history is saved, so that a crash in between can be recovered from.
 */
#include "HistoryStore.h"

#include "fs/TidyLocations.h"
#include "history/TidyJournal.h"
#include "move/Mover.h"
#include "text/Text.h"

#include <QJsonArray>

#include <algorithm>

namespace HistoryFile {

std::optional<Envelope> Envelope::fromJson(const QJsonObject &object)
{
    const QJsonValue version = object.value(QLatin1String("schemaVersion"));
    const QJsonValue list = object.value(QLatin1String("entries"));
    const std::optional<qint64> number = StoreJson::integer(version);
    if (!number || !list.isArray())
        return std::nullopt;
    Envelope envelope{.schemaVersion = *number};
    const QJsonArray array = list.toArray();
    envelope.entries.reserve(array.size());
    for (const QJsonValue &item : array) {
        std::optional<HistoryEntry> entry = HistoryEntry::fromJson(item);
        // One unreadable entry fails the whole decoding, so the list is either complete or not
        // given at all.
        if (!entry)
            return std::nullopt;
        envelope.entries.append(std::move(*entry));
    }
    return envelope;
}

QJsonObject Envelope::toJson() const
{
    QJsonArray array;
    for (const HistoryEntry &entry : entries)
        array.append(entry.toJson());
    return {{QStringLiteral("entries"), array}, {QStringLiteral("schemaVersion"), schemaVersion}};
}

void writeJson(StoreJson::IndentedWriter &writer, const QList<HistoryEntry> &entries)
{
    writer.beginObject();
    writer.key(QLatin1String("entries"));
    writer.beginArray();
    for (const HistoryEntry &entry : entries)
        entry.writeJson(writer);
    writer.endArray();
    writer.key(QLatin1String("schemaVersion"));
    writer.value(schemaVersion);
    writer.endObject();
}

QByteArray encode(const QList<HistoryEntry> &entries)
{
    StoreJson::IndentedWriter writer;
    writeJson(writer, entries);
    return writer.take();
}

JSONStoreFile storeFile(const QString &dataFolder)
{
    return {.url = Text::appendingPathComponent(dataFolder, fileName()), .schemaVersion = schemaVersion};
}

QList<HistoryEntry> prune(QList<HistoryEntry> entries, const QDateTime &now)
{
    // An entry dated exactly at the cutoff stays. The rest is sorted oldest first, and entries
    // with equal dates keep their order.
    const QDateTime cutoff = now.addSecs(-retention);
    entries.removeIf([&cutoff](const HistoryEntry &entry) { return entry.date < cutoff; });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.date < b.date; });
    // After the sort the surplus at the front is the oldest: with a limit of 3, a list of 5 loses
    // its first 2.
    if (entries.size() > maxEntries)
        entries.remove(0, entries.size() - maxEntries);
    return entries;
}

} // namespace HistoryFile

QString HistorySaveError::message() const
{
    if (const FsError *error = std::get_if<FsError>(&cause))
        return QStringLiteral("The history couldn't be saved: %1").arg(error->message);
    return QStringLiteral("The file couldn't be saved because it is read-only.");
}

HistoryStore::HistoryStore(const TidyLocations &locations, const QDateTime &now, const OwnChangeLog *changes)
    : m_file(HistoryFile::storeFile(locations.dataFolder))
    , m_changes(changes)
{
    JSONStoreFile::Loaded<HistoryFile::Envelope> loaded = m_file.load(now, &HistoryFile::Envelope::fromJson);
    m_loadIssue = loaded.issue;
    if (loaded.content)
        m_entries = std::move(loaded.content->entries);
    // A read-only store shows the file as it is: unpruned, in the file's order.
    if (!isReadOnly())
        m_entries = HistoryFile::prune(std::move(m_entries), now);
}

HistoryStore::HistoryStore(JSONStoreFile file, const OwnChangeLog *changes)
    : m_file(std::move(file))
    , m_changes(changes)
{
}

std::unique_ptr<HistoryStore> HistoryStore::inUseElsewhere(const TidyLocations &locations)
{
    std::unique_ptr<HistoryStore> store(new HistoryStore(HistoryFile::storeFile(locations.dataFolder), nullptr));
    // Read only: the owner may be writing it, and its temporary files are its own.
    JSONStoreFile::Contents<HistoryFile::Envelope> contents = store->m_file.read(&HistoryFile::Envelope::fromJson);
    if (contents.content)
        store->m_entries = std::move(contents.content->entries);
    // Set whatever the read gave, so even a history that could not be decoded is reported as in
    // use.
    store->m_loadIssue = StoreLoadIssue::inUse();
    return store;
}

std::optional<HistorySaveError> HistoryStore::append(const HistoryEntry &entry, const QDateTime &now)
{
    // The entry stays in memory even if save() fails, and the next successful save writes it too.
    // Pruning includes the new entry itself, which is dropped if its date is too old.
    m_entries.append(entry);
    m_entries = HistoryFile::prune(std::move(m_entries), now);
    return save();
}

std::optional<HistorySaveError> HistoryStore::save() const
{
    if (isReadOnly())
        return HistorySaveError{.cause = StoreError::readOnly};
    // Written as it is encoded: a tidy of thousands of files makes a file of megabytes.
    const FsStatus written =
        m_file.write([this](StoreJson::IndentedWriter &writer) { HistoryFile::writeJson(writer, m_entries); });
    if (!written)
        return HistorySaveError{.cause = written.error()};
    return std::nullopt;
}

HistoryUndoResult HistoryStore::undo(const QUuid &id, const QDateTime &now)
{
    // `found` points into m_entries, so nothing may add to or remove from the list while it is in
    // use.
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&id](const HistoryEntry &entry) { return entry.id == id; });
    if (found == m_entries.end())
        return {};
    std::shared_ptr<TidyJournal> journal;
    // With nothing to put back no journal is begun, and the pointer stays null for the steps
    // below.
    if (JournalPlan plan = JournalPlan::undo(*found, now); !plan.moves.isEmpty()) {
        // The journal has to exist before Mover::undo() touches a file. It is begun for the folder
        // that holds the history file.
        FsResult<std::shared_ptr<TidyJournal>> begun =
            TidyJournal::begin(Text::parentPath(m_file.url), std::move(plan), m_changes);
        if (!begun) {
            // A put-back made now could not be found again after a crash: none is made.
            const FailureReason reason = FailureReason::fromError(begun.error());
            UndoReport refused;
            for (const HistoryRecord &record : std::as_const(found->records)) {
                if (record.isUndoable())
                    refused.notRestored.insert(record.from, reason);
            }
            // The list is unchanged and save() is not called; the caller gets the journal's error
            // both for each undoable file and as the save error.
            return {.report = refused, .saveError = HistorySaveError{.cause = begun.error()}};
        }
        journal = *begun;
    }
    // The stored entry itself is handed over, so that the save() that follows writes what was
    // restored. That save runs even if some files could not be put back.
    HistoryUndoResult result{.report = Mover::undo(*found, now, m_changes, journal.get())};
    result.saveError = save();
    // A failed write keeps the journal, so the next start records what was put back;
    // a read-only history would refuse it then too.
    if (journal && !(result.saveError && !isReadOnly()))
        journal->finish();
    return result;
}

std::optional<HistorySaveError> HistoryStore::replace(const HistoryEntry &entry)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&entry](const HistoryEntry &stored) { return stored.id == entry.id; });
    // An unknown id is no error: nothing is changed or written, and the result looks like that of
    // a successful save.
    if (found == m_entries.end())
        return std::nullopt;
    *found = entry;
    return save();
}

/*
 * Turns a JSON array of old tidies into history entries. read() parses the file and passes each
 * element through Batch::fromJson, which decodes its files with Record::fromJson, and then through
 * convert(). A decoding failure travels up as an empty optional and ends the whole read, so a
 * caller gets either the full list or none of it.
 */
#include "LegacyUndoLog.h"

#include "fs/FileMoves.h"
#include "store/JSONStoreFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace LegacyUndoLog {

namespace {

// With a slash on both sides only a whole folder name matches: "/a/.Trash/b" does, "/a/.Trashes/b"
// does not.
const QLatin1String trashSegment("/.Trash/");

} // namespace

std::optional<Record> Record::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue from = object.value(QLatin1String("from"));
    const QJsonValue to = object.value(QLatin1String("to"));
    // A missing key reads as undefined, which is no string either, so this one test covers both
    // absence and a wrong type. Empty strings pass.
    if (!from.isString() || !to.isString())
        return std::nullopt;
    return Record{.from = from.toString(), .to = to.toString()};
}

std::optional<Batch> Batch::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();

    const QJsonValue idValue = object.value(QLatin1String("id"));
    const std::optional<QUuid> id = idValue.isString() ? StoreIds::fromText(idValue.toString()) : std::nullopt;
    const std::optional<QDateTime> date = StoreDates::fromJson(object.value(QLatin1String("date")));
    const QJsonValue label = object.value(QLatin1String("label"));
    const QJsonValue records = object.value(QLatin1String("records"));
    // Has to come before the batch is built, which dereferences `id` and `date`.
    if (!id || !date || !label.isString() || !records.isArray())
        return std::nullopt;

    Batch batch{.id = *id, .date = *date, .label = label.toString()};
    const QJsonArray elements = records.toArray();
    batch.records.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        std::optional<Record> record = Record::fromJson(element);
        if (!record)
            return std::nullopt;
        batch.records.append(std::move(*record));
    }

    const QJsonValue createdDirs = object.value(QLatin1String("createdDirs"));
    // Absence leaves the optional unset, but a value that is present and not a list of texts
    // rejects the batch.
    if (!StoreJson::isAbsent(createdDirs)) {
        batch.createdDirs = StoreJson::textList(createdDirs);
        if (!batch.createdDirs)
            return std::nullopt;
    }
    return batch;
}

Contents read(const QString &path)
{
    // Asked first because open() fails for a missing file too, and the two results must stay
    // distinct.
    if (!FileMoves::exists(path))
        return Contents::missing();

    // A folder at the path fails to open as well.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Contents::unreadable();
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading broke off, so the error state has to be
    // checked before the bytes are parsed.
    if (file.error() != QFileDevice::NoError)
        return Contents::unreadable();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // An empty file is a parse error and so unreadable, while "[]" is valid and gives
    // Kind::entries with an empty list.
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return Contents::unreadable();

    QList<HistoryEntry> entries;
    const QJsonArray batches = document.array();
    entries.reserve(batches.size());
    for (const QJsonValue &element : batches) {
        const std::optional<Batch> batch = Batch::fromJson(element);
        // Entries converted so far are dropped with the local list.
        if (!batch)
            return Contents::unreadable();
        entries.append(convert(*batch));
    }
    return Contents::fromEntries(std::move(entries));
}

HistoryEntry convert(const Batch &batch)
{
    // The id is taken over, so converting the same batch again gives the same id. The label must
    // match exactly, letter case included; any other text counts as reviewed.
    HistoryEntry entry{
        .id = batch.id,
        .date = batch.date,
        .kind = batch.label == automaticLabel ? HistoryKind::automatic : HistoryKind::reviewed,
        .createdDirectories = batch.createdDirs.value_or(QStringList()),
        .state = HistoryState::active(),
    };
    entry.records.reserve(batch.records.size());
    for (const Record &record : batch.records) {
        // The prototype recorded trash moves only by where the file went.
        const bool trashed = record.to.contains(trashSegment);
        // `to` is kept for trashed files as well, since it is the only note of where the file
        // lies. No failed outcome is ever produced here.
        entry.records.append(HistoryRecord{
            .from = record.from,
            .to = record.to,
            .outcome = trashed ? RecordOutcome::trashed() : RecordOutcome::moved(),
        });
    }
    return entry;
}

} // namespace LegacyUndoLog

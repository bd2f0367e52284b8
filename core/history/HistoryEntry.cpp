/*
 * Converts outcomes, records, undo states and whole entries to and from JSON, and counts what an
 * entry still allows. Reading is nested: one undecodable record or state makes the whole entry
 * unreadable, while unknown names of outcomes, states and kinds fall back to a default. There are
 * two ways to write, toJson() into a QJsonObject and writeJson() straight into a writer, so a new
 * field must be added to both and to fromJson(). The direct way puts its keys in alphabetical
 * order, which is the order QJsonObject keeps.
 */
#include "HistoryEntry.h"

#include "history/LaidOutRecords.h"
#include "store/JSONStoreFile.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {

QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

// A stored identity: absent or null is none; anything present must decode.
bool readIdentity(const QJsonObject &object, QLatin1String name, std::optional<FileIdentity> &into)
{
    const QJsonValue value = object.value(name);
    into.reset();
    if (StoreJson::isAbsent(value))
        return true;
    into = FileIdentity::fromJson(value);
    // A present but undecodable identity fails the read, so the record is not mistaken for one
    // stored without an identity.
    return into.has_value();
}

// A stored count; absent gives 0.
bool readCount(const QJsonObject &object, QLatin1String name, int &into)
{
    std::optional<qint64> number;
    if (!StoreJson::readInteger(object, name, number))
        return false;
    // Checked before the cast, which would otherwise change the number: 2147483648 does not fit a
    // 32-bit int and makes the state unreadable.
    if (number && (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()))
        return false;
    into = int(number.value_or(0));
    return true;
}

QJsonArray textArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

void writeTexts(StoreJson::IndentedWriter &writer, const QStringList &texts)
{
    writer.beginArray();
    for (const QString &text : texts)
        writer.value(text);
    writer.endArray();
}

} // namespace

std::optional<RecordOutcome> RecordOutcome::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    std::optional<QString> outcome;
    if (!StoreJson::readText(object, key("outcome"), outcome))
        return std::nullopt;
    // Without a name the outcome counts as failed, so the record is not taken for tidied and
    // offered for undo.
    if (!outcome)
        return failed(FailureReason::other({}));
    const std::optional<Kind> kind = enumFromString<Kind>(*outcome);
    if (kind == Kind::moved)
        return moved();
    if (kind == Kind::trashed)
        return trashed();
    // The unknown name is kept as the detail: `skipped` is read as failed with other("skipped"),
    // and is written back as outcome `failed` with that failure.
    if (!kind)
        return failed(FailureReason::other(*outcome));

    const QJsonValue failure = object.value(key("failure"));
    if (StoreJson::isAbsent(failure))
        return failed(FailureReason::other({}));
    const std::optional<FailureReason> reason = FailureReason::fromJson(failure);
    if (!reason)
        return std::nullopt;
    return failed(*reason);
}

QJsonObject RecordOutcome::toJson() const
{
    QJsonObject object{{QStringLiteral("outcome"), toString(kind)}};
    // The fallback covers a failed outcome built without a reason, so that both writers give a
    // `failure` for it.
    if (kind == Kind::failed)
        object.insert(QStringLiteral("failure"), failure.value_or(FailureReason::other({})).toJson());
    return object;
}

void RecordOutcome::writeJson(StoreJson::IndentedWriter &writer) const
{
    writer.beginObject();
    if (kind == Kind::failed) {
        writer.key("failure");
        failure.value_or(FailureReason::other({})).writeJson(writer);
    }
    writer.key("outcome");
    writer.value(toString(kind));
    writer.endObject();
}

std::optional<HistoryRecord> HistoryRecord::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    HistoryRecord record;

    std::optional<QString> from;
    // readText() also succeeds for an absent or null key, so the required `from` needs its own
    // check.
    if (!StoreJson::readText(object, key("from"), from) || !from)
        return std::nullopt;
    record.from = *from;

    // An absent key gives an undefined value, which is not an object, so a record without an
    // outcome is rejected. Inside the object, a missing name is tolerated.
    const std::optional<RecordOutcome> decoded = RecordOutcome::fromJson(object.value(key("outcome")));
    if (!decoded)
        return std::nullopt;
    record.outcome = *decoded;

    if (!StoreJson::readText(object, key("to"), record.to)
        || !readIdentity(object, key("identity"), record.identity)
        || !StoreJson::readText(object, key("restoredPath"), record.restoredPath)
        || !StoreJson::readDate(object, key("restoredAt"), record.restoredAt)
        || !readIdentity(object, key("restoredIdentity"), record.restoredIdentity))
        return std::nullopt;
    return record;
}

QJsonObject HistoryRecord::toJson() const
{
    QJsonObject object{{QStringLiteral("from"), from}, {QStringLiteral("outcome"), outcome.toJson()}};
    if (to)
        object.insert(QStringLiteral("to"), *to);
    if (identity)
        object.insert(QStringLiteral("identity"), identity->toJson());
    if (restoredPath)
        object.insert(QStringLiteral("restoredPath"), *restoredPath);
    if (restoredAt)
        object.insert(QStringLiteral("restoredAt"), StoreDates::toText(*restoredAt));
    if (restoredIdentity)
        object.insert(QStringLiteral("restoredIdentity"), restoredIdentity->toJson());
    return object;
}

void HistoryRecord::writeJson(StoreJson::IndentedWriter &writer) const
{
    // A tidied record, as a tidy writes thousands of them, in one piece.
    if (LaidOutRecords::writeRecord(writer, *this))
        return;
    // Reached only when the one-piece layout declined the record. It must have written nothing by
    // then, or the object would begin twice.
    writer.beginObject();
    writer.key("from");
    writer.value(from);
    if (identity) {
        writer.key("identity");
        identity->writeJson(writer);
    }
    writer.key("outcome");
    outcome.writeJson(writer);
    if (restoredAt) {
        writer.key("restoredAt");
        writer.value(StoreDates::toText(*restoredAt));
    }
    if (restoredIdentity) {
        writer.key("restoredIdentity");
        restoredIdentity->writeJson(writer);
    }
    if (restoredPath) {
        writer.key("restoredPath");
        writer.value(*restoredPath);
    }
    if (to) {
        writer.key("to");
        writer.value(*to);
    }
    writer.endObject();
}

std::optional<HistoryState> HistoryState::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    std::optional<QString> state;
    if (!StoreJson::readText(object, key("state"), state))
        return std::nullopt;

    // A missing or unknown state ends as active at the bottom. What can be undone is judged from
    // the records, not from this state, so the fallback does not make a put-back file undoable
    // again.
    const std::optional<Kind> kind = state ? enumFromString<Kind>(*state) : std::nullopt;
    if (kind == Kind::undone) {
        std::optional<QDateTime> date;
        if (!StoreJson::readDate(object, key("date"), date))
            return std::nullopt;
        // An undone state without a date stays undone and gets the first day of year 1 in UTC, so
        // that `date` is a valid time rather than a null one.
        return undone(date.value_or(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)));
    }
    if (kind == Kind::partiallyUndone) {
        int restored = 0;
        int of = 0;
        // Absent counts stay 0; a count of the wrong type or out of range makes the state
        // unreadable.
        if (!readCount(object, key("restored"), restored) || !readCount(object, key("of"), of))
            return std::nullopt;
        return partiallyUndone(restored, of);
    }
    return active();
}

QJsonObject HistoryState::toJson() const
{
    QJsonObject object{{QStringLiteral("state"), toString(kind)}};
    switch (kind) {
    case Kind::active:
        break;
    case Kind::undone:
        object.insert(QStringLiteral("date"), StoreDates::toText(date));
        break;
    case Kind::partiallyUndone:
        object.insert(QStringLiteral("restored"), restored);
        object.insert(QStringLiteral("of"), of);
        break;
    }
    return object;
}

void HistoryState::writeJson(StoreJson::IndentedWriter &writer) const
{
    writer.beginObject();
    switch (kind) {
    case Kind::active:
        break;
    case Kind::undone:
        writer.key("date");
        writer.value(StoreDates::toText(date));
        break;
    case Kind::partiallyUndone:
        // Here `of` comes before `restored`, unlike in toJson(), because QJsonObject sorts its
        // keys while this order is that of the calls.
        writer.key("of");
        writer.value(of);
        writer.key("restored");
        writer.value(restored);
        break;
    }
    writer.key("state");
    writer.value(toString(kind));
    writer.endObject();
}

// Moved and trashed both count, since isTidied() rules out only failed. With 5 records of which 1
// failed this gives 4, and failedCount() the remaining 1.
int HistoryEntry::tidiedCount() const
{
    return int(std::count_if(records.cbegin(), records.cend(),
                             [](const HistoryRecord &record) { return record.outcome.isTidied(); }));
}

// restoredAt is what marks a put-back, as in isUndoable(); restoredPath is not looked at.
int HistoryEntry::restoredCount() const
{
    return int(std::count_if(records.cbegin(), records.cend(),
                             [](const HistoryRecord &record) { return record.restoredAt.has_value(); }));
}

// One record that can be put back is enough, and an entry without records is not undoable. A
// partly undone entry therefore stays undoable while such a record is left.
bool HistoryEntry::isUndoable() const
{
    return std::any_of(records.cbegin(), records.cend(),
                       [](const HistoryRecord &record) { return record.isUndoable(); });
}

std::optional<HistoryEntry> HistoryEntry::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    HistoryEntry entry;

    const QJsonValue id = object.value(key("id"));
    if (!id.isString())
        return std::nullopt;
    const std::optional<QUuid> uuid = StoreIds::fromText(id.toString());
    if (!uuid)
        return std::nullopt;
    entry.id = *uuid;

    const std::optional<QDateTime> date = StoreDates::fromJson(object.value(key("date")));
    if (!date)
        return std::nullopt;
    entry.date = *date;

    const QJsonValue kind = object.value(key("kind"));
    // The kind must be a string, but a name this program does not know is read as reviewed.
    if (!kind.isString())
        return std::nullopt;
    entry.kind = historyKindFromString(kind.toString());

    const std::optional<QStringList> ruleNames = StoreJson::textList(object.value(key("ruleNames")));
    const std::optional<QStringList> created = StoreJson::textList(object.value(key("createdDirectories")));
    if (!ruleNames || !created)
        return std::nullopt;
    entry.ruleNames = *ruleNames;
    entry.createdDirectories = *created;

    const QJsonValue records = object.value(key("records"));
    if (!records.isArray())
        return std::nullopt;
    const QJsonArray array = records.toArray();
    entry.records.reserve(array.size());
    for (const QJsonValue &item : array) {
        std::optional<HistoryRecord> record = HistoryRecord::fromJson(item);
        // Skipping the bad record would leave a file out of the counts and out of the next save,
        // so the entry is refused as a whole.
        if (!record)
            return std::nullopt;
        entry.records.append(std::move(*record));
    }

    const std::optional<HistoryState> decoded = HistoryState::fromJson(object.value(key("state")));
    if (!decoded)
        return std::nullopt;
    entry.state = *decoded;
    return entry;
}

QJsonObject HistoryEntry::toJson() const
{
    QJsonArray recordArray;
    for (const HistoryRecord &record : records)
        recordArray.append(record.toJson());
    return QJsonObject{
        {QStringLiteral("id"), StoreIds::toText(id)},
        {QStringLiteral("date"), StoreDates::toText(date)},
        {QStringLiteral("kind"), toString(kind)},
        {QStringLiteral("ruleNames"), textArray(ruleNames)},
        {QStringLiteral("records"), recordArray},
        {QStringLiteral("createdDirectories"), textArray(createdDirectories)},
        {QStringLiteral("state"), state.toJson()},
    };
}

// The keys come out in alphabetical order, `createdDirectories` first and `state` last, to match
// the sorted toJson(). The records keep their list order.
void HistoryEntry::writeJson(StoreJson::IndentedWriter &writer) const
{
    writer.beginObject();
    writer.key("createdDirectories");
    writeTexts(writer, createdDirectories);
    writer.key("date");
    writer.value(StoreDates::toText(date));
    writer.key("id");
    writer.value(StoreIds::toText(id));
    writer.key("kind");
    writer.value(toString(kind));
    writer.key("records");
    writer.beginArray();
    for (const HistoryRecord &record : records)
        record.writeJson(writer);
    writer.endArray();
    writer.key("ruleNames");
    writeTexts(writer, ruleNames);
    writer.key("state");
    state.writeJson(writer);
    writer.endObject();
}

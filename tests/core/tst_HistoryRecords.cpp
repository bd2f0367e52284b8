/*
 * Checks how history entries and their parts (file records, outcomes, failure reasons and undo
 * states) are written to JSON and read back, and how counts and undoability follow from them. Most
 * tests are tables: a slot ending in _data adds rows, and Qt Test runs the slot of the same name
 * once for each row. The readers return optionals, so an empty expected value means that the JSON
 * must be refused, while a filled one fixes what tolerated input turns into. Helpers at the top
 * build the sample values, and the round trips pass through encoded text so that losses in the
 * encoder show too.
 */
#include "TestEnvironment.h"

#include "history/FailureReason.h"
#include "history/HistoryEntry.h"
#include "store/JSONStoreFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>

using Reason = FailureReason::Kind;
using OptionalReason = std::optional<FailureReason>;
using OptionalOutcome = std::optional<RecordOutcome>;
using OptionalState = std::optional<HistoryState>;

namespace {

// Turns a literal from a test row into an object. The parse stands outside the assertion, so it
// also runs where Q_ASSERT is compiled out. Literals must be well-formed objects: there, a
// malformed one would become an empty object, which several of the readers accept.
QJsonObject object(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    Q_ASSERT(error.error == QJsonParseError::NoError && document.isObject());
    return document.object();
}

// The text must be a form that StoreDates::fromText accepts, because the optional is dereferenced
// unchecked. The calls here pass whole seconds in UTC with a trailing Z.
QDateTime at(const char *text)
{
    return *StoreDates::fromText(QString::fromLatin1(text));
}

// Through text and back, as a stored file would take it.
QJsonObject reparsed(const QJsonObject &written)
{
    return QJsonDocument::fromJson(StoreJson::encode(written)).object();
}

// Builds a record that can still be undone: it has a destination and none of the restored fields.
// The destination is the source with a suffix, so "/a" gives "/a.moved". Tests copy the record and
// change one field to reach the other cases.
HistoryRecord movedRecord(const QString &from)
{
    return {.from = from,
            .to = from + QStringLiteral(".moved"),
            .identity = FileIdentity{.fileID = 11, .size = 3},
            .outcome = RecordOutcome::moved()};
}

// One entry with one record of each outcome: a moved file already put back, a trashed file not yet
// back, and a failure. This gives two tidied, one failed and one restored, and the state
// partiallyUndone(1, 2) agrees with that. entryCounts relies on these numbers and on the trashed
// record being at index 1.
HistoryEntry sampleEntry()
{
    HistoryRecord restored = movedRecord(QStringLiteral("/home/ana/Desktop/a.txt"));
    // Differs from the original path, as when a file comes back under a new name, so a round trip
    // that mixed up the two paths would fail.
    restored.restoredPath = QStringLiteral("/home/ana/Desktop/a 2.txt");
    restored.restoredAt = at("2026-11-06T09:00:00Z");
    restored.restoredIdentity = FileIdentity{.fileID = 11, .size = 3};
    // Given in lower case on purpose: entryRoundTrip expects the id to be written in upper case.
    return {.id = QUuid::fromString(QStringLiteral("8e3a4c2b-1f0d-4d6a-9b7e-2c5f8a1d3e90")),
            .date = at("2026-11-05T14:03:22Z"),
            .kind = HistoryKind::onboarding,
            .ruleNames = {QStringLiteral("Texts")},
            .records = {restored,
                        {.from = QStringLiteral("/home/ana/Desktop/b.zip"),
                         .to = QStringLiteral("/home/ana/.local/share/Trash/files/b.zip"),
                         .outcome = RecordOutcome::trashed()},
                        {.from = QStringLiteral("/home/ana/Desktop/c.iso"),
                         .outcome = RecordOutcome::failed(FailureReason::of(Reason::fileBusy))}},
            .createdDirectories = {QStringLiteral("/home/ana/Desktop/Texts")},
            .state = HistoryState::partiallyUndone(1, 2)};
}

} // namespace

// The class has no fields, so the tests share no state and can run alone or in any order.
class HistoryRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Maps errno values to reasons. Several codes may share one reason: EACCES, EPERM and EROFS
    // all become noPermission. A code with no reason of its own must become "other" and carry the
    // system's message, so that the cause is not lost.
    void failureFromError_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<FailureReason>("expected");
        QTest::addRow("EACCES") << EACCES << FailureReason::of(Reason::noPermission);
        QTest::addRow("EPERM") << EPERM << FailureReason::of(Reason::noPermission);
        QTest::addRow("EROFS") << EROFS << FailureReason::of(Reason::noPermission);
        QTest::addRow("ENOENT") << ENOENT << FailureReason::of(Reason::sourceGone);
        QTest::addRow("EBUSY") << EBUSY << FailureReason::of(Reason::fileBusy);
        QTest::addRow("ETXTBSY") << ETXTBSY << FailureReason::of(Reason::fileBusy);
        QTest::addRow("ENAMETOOLONG") << ENAMETOOLONG << FailureReason::of(Reason::nameTooLong);
        // The expected text is asked of strerror at run time, because its wording depends on the
        // platform and the locale.
        QTest::addRow("ENOSPC keeps the system's text")
            << ENOSPC << FailureReason::other(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QTest::addRow("EXDEV keeps the system's text")
            << EXDEV << FailureReason::other(QString::fromLocal8Bit(std::strerror(EXDEV)));
    }

    // The expected values hold only a kind or the system's message, so the path handed to
    // fromErrno must not turn up in the reason.
    void failureFromError()
    {
        QFETCH(int, code);
        QFETCH(FailureReason, expected);
        QCOMPARE(FailureReason::fromError(FsError::fromErrno(code, QStringLiteral("/tmp/x"))), expected);
    }

    // Separates what is tolerated from what is refused. Missing keys, null keys and unknown names
    // still give a reason, but a key that is present with the wrong type makes the whole object
    // unreadable, even when the other key is good.
    void failureReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalReason>("expected");
        QTest::addRow("a known reason ignores its detail")
            << QByteArray(R"({"reason": "sourceGone", "detail": "gone"})")
            << OptionalReason(FailureReason::of(Reason::sourceGone));
        QTest::addRow("an unknown reason becomes the detail")
            << QByteArray(R"({"reason": "quotaExceeded"})")
            << OptionalReason(FailureReason::other(QStringLiteral("quotaExceeded")));
        // With no detail to use, the name itself fills in, by the same rule as for an unknown
        // reason. The detail is therefore "other" and not empty.
        QTest::addRow("other without detail keeps its name")
            << QByteArray(R"({"reason": "other"})") << OptionalReason(FailureReason::other(QStringLiteral("other")));
        QTest::addRow("only a detail") << QByteArray(R"({"detail": "disk on fire"})")
                                       << OptionalReason(FailureReason::other(QStringLiteral("disk on fire")));
        QTest::addRow("an empty object") << QByteArray("{}") << OptionalReason(FailureReason::other({}));
        QTest::addRow("null keys count as missing") << QByteArray(R"({"reason": null, "detail": null})")
                                                    << OptionalReason(FailureReason::other({}));
        QTest::addRow("a number as reason") << QByteArray(R"({"reason": 4})") << OptionalReason();
        QTest::addRow("a number as detail") << QByteArray(R"({"reason": "other", "detail": 4})") << OptionalReason();
    }

    // Comparing optionals keeps a refused object apart from one that was read as a reason with an
    // empty detail.
    void failureReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalReason, expected);
        QCOMPARE(FailureReason::fromJson(object(json.constData())), expected);
    }

    // Writes each reason, passes it through text and reads it again. The empty detail is the
    // delicate case: if toJson left the key out, the reading rule for "other" without a detail
    // would bring it back as the text "other".
    void failureRoundTrip()
    {
        const QList<FailureReason> reasons = {
            FailureReason::of(Reason::noPermission), FailureReason::of(Reason::destinationUnavailable),
            FailureReason::of(Reason::nameTooLong),  FailureReason::of(Reason::sourceGone),
            FailureReason::of(Reason::fileBusy),     FailureReason::of(Reason::differentFile),
            FailureReason::other(QStringLiteral("Input/output error")), FailureReason::other({})};
        for (const FailureReason &reason : reasons) {
            const QJsonObject written = reason.toJson();
            // The detail key must be written for "other", even when empty, and left out for the
            // named reasons.
            QCOMPARE(written.contains(QLatin1String("detail")), reason.kind == Reason::other);
            QCOMPARE(FailureReason::fromJson(reparsed(written)), reason);
        }
        // A bare string in place of the object is refused, even though it spells a known reason.
        QCOMPARE(FailureReason::fromJson(QJsonValue(QStringLiteral("sourceGone"))), OptionalReason());
    }

    // The first loop shows that each kind survives the trip to its name and back. The second shows
    // the fallback: an unknown name, a name in the wrong case and a null string are all read as
    // "reviewed" instead of being refused.
    void kindReading()
    {
        for (HistoryKind kind : allHistoryKinds)
            QCOMPARE(toString(historyKindFromString(toString(kind))), toString(kind));
        for (const QString &text : {QStringLiteral("scheduled"), QStringLiteral("Automatic"), QString()})
            QCOMPARE(toString(historyKindFromString(text)), QStringLiteral("reviewed"));
    }

    // The failure object is nested in the outcome object, and its reading rules carry over. A
    // failed outcome without a failure gets "other" with an empty detail, but a failure of the
    // wrong type refuses the outcome instead of being replaced.
    void outcomeReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalOutcome>("expected");
        QTest::addRow("moved") << QByteArray(R"({"outcome": "moved"})") << OptionalOutcome(RecordOutcome::moved());
        QTest::addRow("trashed") << QByteArray(R"({"outcome": "trashed"})")
                                 << OptionalOutcome(RecordOutcome::trashed());
        QTest::addRow("failed with its reason")
            << QByteArray(R"({"outcome": "failed", "failure": {"reason": "fileBusy"}})")
            << OptionalOutcome(RecordOutcome::failed(FailureReason::of(Reason::fileBusy)));
        QTest::addRow("failed without a reason")
            << QByteArray(R"({"outcome": "failed"})") << OptionalOutcome(RecordOutcome::failed(FailureReason::other({})));
        QTest::addRow("no outcome") << QByteArray("{}") << OptionalOutcome(RecordOutcome::failed(FailureReason::other({})));
        // {"outcome": "copied"} is read as failed with the detail "copied". A failed record is not
        // undoable (see recordUndoable_data), so a record with an unknown outcome stays readable
        // without being offered for undo.
        QTest::addRow("an unknown outcome becomes the detail")
            << QByteArray(R"({"outcome": "copied"})")
            << OptionalOutcome(RecordOutcome::failed(FailureReason::other(QStringLiteral("copied"))));
        QTest::addRow("a failure that is not an object")
            << QByteArray(R"({"outcome": "failed", "failure": "fileBusy"})") << OptionalOutcome();
        QTest::addRow("an outcome that is not text") << QByteArray(R"({"outcome": 1})") << OptionalOutcome();
    }

    void outcomeReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalOutcome, expected);
        QCOMPARE(RecordOutcome::fromJson(object(json.constData())), expected);
    }

    // Missing keys have defaults: no state means active, no date means the start of year 1 in UTC,
    // and no count means 0. A key that is present in the wrong form is refused instead of being
    // given its default.
    void stateReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalState>("expected");
        QTest::addRow("undone with its date") << QByteArray(R"({"state": "undone", "date": "2026-11-05T14:03:22Z"})")
                                              << OptionalState(HistoryState::undone(at("2026-11-05T14:03:22Z")));
        QTest::addRow("undone without a date is in the year 1")
            << QByteArray(R"({"state": "undone"})")
            << OptionalState(HistoryState::undone(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)));
        // The missing "of" becomes 0, which gives partiallyUndone(2, 0). The restored count can
        // therefore exceed the total, and code using the pair must not assume otherwise.
        QTest::addRow("partially undone with only restored")
            << QByteArray(R"({"state": "partiallyUndone", "restored": 2})")
            << OptionalState(HistoryState::partiallyUndone(2, 0));
        QTest::addRow("an empty object is active") << QByteArray("{}") << OptionalState(HistoryState::active());
        QTest::addRow("an unknown state is active")
            << QByteArray(R"({"state": "paused"})") << OptionalState(HistoryState::active());
        // Dates must be whole seconds with a zone. Neither the fraction here nor the missing zone
        // in the next row is repaired; the whole state is refused.
        QTest::addRow("a date with a fraction")
            << QByteArray(R"({"state": "undone", "date": "2026-11-05T14:03:22.500Z"})") << OptionalState();
        QTest::addRow("a date without a zone")
            << QByteArray(R"({"state": "undone", "date": "2026-11-05T14:03:22"})") << OptionalState();
        QTest::addRow("a count as text")
            << QByteArray(R"({"state": "partiallyUndone", "restored": "2", "of": 3})") << OptionalState();
        // Counts are not rounded: 1.5 is refused instead of becoming 1 or 2.
        QTest::addRow("a count with a fraction")
            << QByteArray(R"({"state": "partiallyUndone", "restored": 1.5, "of": 3})") << OptionalState();
        QTest::addRow("a state that is not text") << QByteArray(R"({"state": 0})") << OptionalState();
    }

    void stateReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalState, expected);
        QCOMPARE(HistoryState::fromJson(object(json.constData())), expected);
    }

    // The counts 3 and 7 differ, so swapping them on just the writing or just the reading side
    // would fail the comparison.
    void stateRoundTrip()
    {
        for (const HistoryState &state : {HistoryState::active(), HistoryState::undone(at("2026-11-05T14:03:22Z")),
                                          HistoryState::partiallyUndone(3, 7)})
            QCOMPARE(HistoryState::fromJson(reparsed(state.toJson())), state);
    }

    // Unset optional fields must be left out altogether, not written as null. QJsonObject::keys()
    // returns its keys sorted, so the expected list has to be in alphabetical order.
    void recordWithoutOptionalKeys()
    {
        const HistoryRecord failed{.from = QStringLiteral("/home/ana/Desktop/x.bin"),
                                   .outcome = RecordOutcome::failed(FailureReason::of(Reason::noPermission))};
        const QJsonObject written = failed.toJson();
        QCOMPARE(written.keys(), QStringList({QStringLiteral("from"), QStringLiteral("outcome")}));
        QCOMPARE(HistoryRecord::fromJson(reparsed(written)), failed);
    }

    // Only "from" and "outcome" are required. The other keys may be missing or null, but one with
    // the wrong type refuses the whole record instead of being dropped. The rows test readability
    // alone; the round trips compare the values.
    void recordReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addRow("the two required keys") << QByteArray(R"({"from": "/a", "outcome": {"outcome": "moved"}})") << true;
        QTest::addRow("nulls count as missing")
            << QByteArray(R"({"from": "/a", "outcome": {"outcome": "moved"}, "to": null, "identity": null,
                              "restoredPath": null, "restoredAt": null, "restoredIdentity": null})")
            << true;
        QTest::addRow("no from") << QByteArray(R"({"outcome": {"outcome": "moved"}})") << false;
        QTest::addRow("from is null") << QByteArray(R"({"from": null, "outcome": {"outcome": "moved"}})") << false;
        // The outcome object itself must be there. An empty one would decode, as a failure with an
        // empty detail.
        QTest::addRow("no outcome") << QByteArray(R"({"from": "/a"})") << false;
        QTest::addRow("to is a number") << QByteArray(R"({"from": "/a", "outcome": {"outcome": "moved"}, "to": 5})")
                                        << false;
        // An identity needs both of its numbers. Half of one is not treated as a missing identity,
        // and the record is refused.
        QTest::addRow("an identity without size")
            << QByteArray(R"({"from": "/a", "outcome": {"outcome": "moved"}, "identity": {"fileID": 5}})") << false;
        QTest::addRow("restoredAt with a fraction")
            << QByteArray(R"({"from": "/a", "outcome": {"outcome": "moved"}, "restoredAt": "2026-11-05T14:03:22.1Z"})")
            << false;
        // The bad value lies three levels down: the number refuses the reason, which refuses the
        // outcome, which refuses the record.
        QTest::addRow("an outcome that does not decode")
            << QByteArray(R"({"from": "/a", "outcome": {"outcome": "failed", "failure": {"reason": 3}}})") << false;
    }

    void recordReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QCOMPARE(HistoryRecord::fromJson(object(json.constData())).has_value(), readable);
    }

    // Each case changes one field of the same moved record, so a row shows what that field
    // decides. A record is undoable when its outcome is moved or trashed, it has a "to", and
    // restoredAt is unset.
    void recordUndoable_data()
    {
        QTest::addColumn<HistoryRecord>("record");
        QTest::addColumn<bool>("undoable");
        const HistoryRecord moved = movedRecord(QStringLiteral("/a"));
        HistoryRecord trashed = moved;
        trashed.outcome = RecordOutcome::trashed();
        HistoryRecord putBack = moved;
        // Only the date is set, with no restored path or identity, so the date by itself must end
        // undoability.
        putBack.restoredAt = at("2026-11-06T09:00:00Z");
        HistoryRecord failedWithTo = moved;
        // The "to" stays set, so that the failed outcome alone rules the record out.
        failedWithTo.outcome = RecordOutcome::failed(FailureReason::of(Reason::fileBusy));
        HistoryRecord movedWithoutTo = moved;
        movedWithoutTo.to.reset();
        QTest::addRow("moved") << moved << true;
        QTest::addRow("trashed") << trashed << true;
        QTest::addRow("put back, though its to is still set") << putBack << false;
        QTest::addRow("failed") << failedWithTo << false;
        QTest::addRow("moved without a to") << movedWithoutTo << false;
    }

    void recordUndoable()
    {
        QFETCH(HistoryRecord, record);
        QFETCH(bool, undoable);
        QCOMPARE(record.isUndoable(), undoable);
    }

    // A record that was put back still counts as tidied: the sample's moved file is already
    // restored, yet it and the trashed file make 2.
    void entryCounts()
    {
        HistoryEntry entry = sampleEntry();
        QCOMPARE(entry.tidiedCount(), 2);
        QCOMPARE(entry.failedCount(), 1);
        QCOMPARE(entry.restoredCount(), 1);
        QVERIFY(entry.isUndoable()); // the trashed file is not back yet

        // Only the record changes, while the entry's state stays partiallyUndone(1, 2). The new
        // answers show that the restored count and undoability come from the records and not from
        // the stored state.
        entry.records[1].restoredAt = at("2026-11-06T09:00:00Z");
        QCOMPARE(entry.restoredCount(), 2);
        QVERIFY(!entry.isUndoable());
        QVERIFY(!HistoryEntry{}.isUndoable());
    }

    // Pins the written form as well as the round trip: the full set of keys, in the sorted order
    // that keys() gives, and the exact text of the id and the date.
    void entryRoundTrip()
    {
        const HistoryEntry entry = sampleEntry();
        const QJsonObject written = entry.toJson();
        QCOMPARE(written.keys(), QStringList({QStringLiteral("createdDirectories"), QStringLiteral("date"),
                                              QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("records"),
                                              QStringLiteral("ruleNames"), QStringLiteral("state")}));
        // Upper case without braces. QUuid::toString() by itself gives lower case in braces, so it
        // does not produce this form.
        QCOMPARE(written.value(QLatin1String("id")).toString(), QStringLiteral("8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90"));
        QCOMPARE(written.value(QLatin1String("date")).toString(), QStringLiteral("2026-11-05T14:03:22Z"));
        QCOMPARE(HistoryEntry::fromJson(reparsed(written)), entry);
    }

    // The stored form, as a file written earlier holds it, decodes and is written
    // back unchanged, file ids above 2^53 included.
    void entryFixture()
    {
        QFile file(QStringLiteral(ZIRU_TEST_DATA "/history/entry.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
        const std::optional<HistoryEntry> entry = HistoryEntry::fromJson(stored);
        // A failed check leaves the test function, so the entry is not dereferenced when it did
        // not decode. The size check below guards the record indexes in the same way.
        QVERIFY(entry);
        QCOMPARE(toString(entry->kind), QStringLiteral("automatic"));
        QCOMPARE(entry->records.size(), 3);
        // This is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992. The
        // exact match shows that the id was not read through a double.
        QCOMPARE(entry->records[0].identity->fileID, std::uint64_t{9007199254740993});
        QCOMPARE(entry->records[2].outcome,
                 RecordOutcome::failed(FailureReason::other(QStringLiteral("No space left on device"))));
        QCOMPARE(entry->state, HistoryState::partiallyUndone(1, 2));
        // Compared twice, because the object in memory may still hold digits that are lost once it
        // is encoded as text and parsed again.
        QCOMPARE(entry->toJson(), stored);
        QCOMPARE(reparsed(entry->toJson()), stored);
    }

    // Each row is one edit to a valid entry. All seven keys are required, and null is refused just
    // like a missing key, which gives the loop fourteen rows.
    void entryReading_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined removes the key
        QTest::addColumn<bool>("readable");
        for (const char *name : {"id", "date", "kind", "ruleNames", "records", "createdDirectories", "state"}) {
            QTest::addRow("without %s", name) << QString::fromLatin1(name) << QJsonValue(QJsonValue::Undefined) << false;
            QTest::addRow("%s is null", name) << QString::fromLatin1(name) << QJsonValue(QJsonValue::Null) << false;
        }
        // The case of an id does not matter, but its form does: the braced form in the next row is
        // refused, although QUuid::fromString would take it.
        QTest::addRow("an id in lower case") << QStringLiteral("id")
                                             << QJsonValue(QStringLiteral("8e3a4c2b-1f0d-4d6a-9b7e-2c5f8a1d3e90")) << true;
        QTest::addRow("an id in braces") << QStringLiteral("id")
                                         << QJsonValue(QStringLiteral("{8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90}")) << false;
        QTest::addRow("an id that is not one") << QStringLiteral("id")
                                               << QJsonValue(QStringLiteral("8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3EXX")) << false;
        // The fraction is zero, so the moment is a whole second, and the text is still refused.
        // The form counts, not the value.
        QTest::addRow("a date with a fraction")
            << QStringLiteral("date") << QJsonValue(QStringLiteral("2026-11-05T14:03:22.000Z")) << false;
        QTest::addRow("an unknown kind") << QStringLiteral("kind") << QJsonValue(QStringLiteral("nightly")) << true;
        QTest::addRow("a kind that is not text") << QStringLiteral("kind") << QJsonValue(2) << false;
        QTest::addRow("a rule name that is not text")
            << QStringLiteral("ruleNames") << QJsonValue(QJsonArray({QStringLiteral("Texts"), 4})) << false;
        // The record fails for lack of "from"; its empty outcome would decode. One bad record
        // refuses the whole entry instead of being skipped, so records cannot vanish unnoticed on
        // loading.
        QTest::addRow("one record that does not decode")
            << QStringLiteral("records")
            << QJsonValue(QJsonArray({QJsonObject{{QStringLiteral("outcome"), QJsonObject()}}})) << false;
        // The key must be present, but an empty object is enough and means active.
        QTest::addRow("an empty state object") << QStringLiteral("state") << QJsonValue(QJsonObject()) << true;
    }

    // Starts from an entry that reads correctly, so the one changed key decides the result. The
    // object goes straight to fromJson, without the text step.
    void entryReading()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, readable);
        QJsonObject written = sampleEntry().toJson();
        if (value.isUndefined())
            written.remove(key);
        else
            written.insert(key, value);
        QCOMPARE(HistoryEntry::fromJson(written).has_value(), readable);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as below;
// without it the program would not link.
ZIRU_TEST_MAIN(HistoryRecordsTest)
#include "tst_HistoryRecords.moc"

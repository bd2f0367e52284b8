/*
 * Checks that JSON which LaidOutRecords writes straight into a StoreJson::IndentedWriter has the
 * same bytes as the equivalent QJsonObject sent through Qt's own encoder. Tables cross awkward
 * texts with file identities and feed history records, planned moves and log lines to the writers.
 * For records and moves, a laidOut column also states whether the direct writer takes the value or
 * declines it by returning false. The last test goes through the disk instead: it begins a
 * TidyJournal, records an outcome for each planned move and reads plan and outcomes back.
 */
#include "TestEnvironment.h"

#include "history/HistoryEntry.h"
#include "history/LaidOutRecords.h"
#include "history/TidyJournal.h"
#include "store/JSONStoreFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <charconv>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Layout = StoreJson::Layout;
using Write = std::function<void(StoreJson::IndentedWriter &)>;

// Texts a path can hold: non-ASCII letters, a pair beyond the BMP, the JSON
// specials, control characters, a surrogate without its partner, nothing, and a
// long one that makes the writer grow its buffer.
QList<std::pair<const char *, QString>> awkwardTexts()
{
    // Multiples of 7 add a two-byte letter, other multiples of 11 a quote that needs escaping, and
    // the rest three plain characters. That makes about 51,000 characters, with the special ones
    // spread over many offsets.
    QString huge;
    for (int i = 0; i < 20'000; ++i)
        huge += (i % 7 == 0) ? u"\u00e9"_s : (i % 11 == 0) ? u"\""_s : u"ab/"_s;
    // The non-ASCII literal is split before "chargements" because a hex escape takes in every hex
    // digit after it, and c is one. In the lone surrogates, the x keeps the high and the low half
    // from forming a pair.
    return {
        {"plain", u"/home/ana/Downloads/scan 1.pdf"_s},
        {"non-ASCII", QString::fromUtf8("/home/ana/T\xC3\xA9l\xC3\xA9" "chargements/\xE5\x86\x99\xE7\x9C\x9F \xF0\x9F\x93\x84.png")},
        {"quotes and backslashes", u"/home/ana/say \"hi\" \\ back\\slash.txt"_s},
        {"control characters", u"/home/ana/line\nbreak\ttab\r\b\f"_s + QChar(0x01) + QChar(0x1f) + QChar(0x7f)},
        {"lone surrogates", u"/home/ana/"_s + QChar(0xd800) + u"x"_s + QChar(0xdc00)},
        {"empty", QString()},
        {"huge", huge},
    };
}

QList<std::pair<const char *, std::optional<FileIdentity>>> identities()
{
    // The largest fileID does not fit a qint64 and is not exact as a double, and the lowest size
    // has no positive counterpart. An identity of zeros is still an identity, distinct from
    // nullopt.
    return {
        {"no identity", std::nullopt},
        {"an identity", FileIdentity{.fileID = 1'000'000'000'123ull, .size = 4096}},
        {"extreme identity",
         FileIdentity{.fileID = std::numeric_limits<std::uint64_t>::max(), .size = std::numeric_limits<qint64>::min()}},
        {"zero identity", FileIdentity{.fileID = 0, .size = 0}},
    };
}

// `value` written `depth` arrays deep by `write`, and what QJsonDocument makes of
// `json` in the same place, in both layouts.
void compareAtDepths(const Write &write, const QJsonValue &json)
{
    // Indentation and the line breaks around a value depend on its depth. The outer object is the
    // first level, so depth 1 opens no array and depth 4 opens three.
    for (const Layout layout : {Layout::indented, Layout::compact}) {
        for (const int depth : {1, 2, 4}) {
            StoreJson::IndentedWriter writer(layout);
            QJsonValue expected = json;
            writer.beginObject();
            writer.key("a");
            for (int level = 1; level < depth; ++level)
                writer.beginArray();
            write(writer);
            // Each array closed in the writer wraps the expected value once more: at depth 4 a
            // value v becomes [[[v]]].
            for (int level = 1; level < depth; ++level) {
                writer.endArray();
                expected = QJsonArray{expected};
            }
            writer.endObject();
            const QJsonObject document{{u"a"_s, expected}};
            // QJsonDocument ends its compact form without a line end, while the writer finishes a
            // document with one, so it is added here.
            const QByteArray bytes = layout == Layout::compact
                ? QJsonDocument(document).toJson(QJsonDocument::Compact) + '\n'
                : StoreJson::encode(document);
            const QByteArray written = writer.take();
            if (written != bytes) {
                // Names the layout and depth, which a failed QCOMPARE would not show. The first
                // 400 bytes are compared on their own to keep the report short for the huge text;
                // the full comparison catches a difference further on.
                qWarning() << "layout" << int(layout) << "depth" << depth;
                QCOMPARE(written.left(400), bytes.left(400));
                QCOMPARE(written, bytes);
            }
        }
    }
}

} // namespace

class TestLaidOutRecords : public QObject
{
    Q_OBJECT

private slots:
    // Numbers as std::to_chars writes them, at every length and at both ends.
    void integersAsToChars()
    {
        // The lowest qint64 cannot be negated without overflow, so a writer that takes the digits
        // from the positive value needs another way for it. The value next to it can be negated.
        QList<qint64> values = {0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                                std::numeric_limits<qint64>::min() + 1};
        // The bound keeps 10 * power within qint64, here and in the loop's own step: the last
        // power is 10^17. Each round tries values around a change of length; power 10 gives 9, 10,
        // 11, 99 and 57, and their negatives.
        for (qint64 power = 1; power <= std::numeric_limits<qint64>::max() / 10; power *= 10) {
            for (const qint64 value : {power - 1, power, power + 1, 10 * power - 1, 5 * power + 7})
                values << value << -value;
        }
        for (const qint64 value : std::as_const(values)) {
            // The longest qint64 takes 20 characters, sign included. No terminator is written, so
            // the length comes from the end pointer.
            char expected[24];
            const char *expectedEnd = std::to_chars(std::begin(expected), std::end(expected), value).ptr;
            char written[24];
            const char *writtenEnd = LaidOutRecords::writeInteger(written, value);
            QCOMPARE(QByteArray(written, writtenEnd - written), QByteArray(expected, expectedEnd - expected));
        }
    }

    // A record written in one piece has the bytes QJsonDocument gives its toJson();
    // the forms left to the token-by-token writer too.
    void recordsMatchTheirJson_data()
    {
        QTest::addColumn<HistoryRecord>("record");
        // In these rows, moved and trashed records are laid out in one piece, with or without an
        // identity. Failed records and those put back are declined.
        QTest::addColumn<bool>("laidOut");
        const QList texts = awkwardTexts();
        for (const auto &[name, text] : texts) {
            for (const auto &[identityName, identity] : identities()) {
                QTest::addRow("moved, %s from, %s", name, identityName)
                    << HistoryRecord{.from = text, .to = u"/home/ana/Documents/x.pdf"_s, .identity = identity,
                                     .outcome = RecordOutcome::moved()}
                    << true;
            }
            QTest::addRow("trashed, %s to", name)
                << HistoryRecord{.from = u"/home/ana/x"_s, .to = text, .outcome = RecordOutcome::trashed()} << true;
            QTest::addRow("moved without a place, %s", name)
                << HistoryRecord{.from = text, .identity = FileIdentity{.fileID = 7, .size = 1},
                                 .outcome = RecordOutcome::moved()}
                << true;
            QTest::addRow("failed, %s", name)
                << HistoryRecord{.from = text,
                                 .outcome = RecordOutcome::failed(FailureReason::other(text))}
                << false;
            // The outcome is moved, as in rows that are laid out; it is the restored fields that
            // leave this record to the token-by-token writer.
            QTest::addRow("put back, %s", name)
                << HistoryRecord{.from = u"/home/ana/x"_s, .to = u"/home/ana/y"_s,
                                 .identity = FileIdentity{.fileID = 3, .size = 9}, .outcome = RecordOutcome::moved(),
                                 .restoredPath = text, .restoredAt = QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC),
                                 .restoredIdentity = FileIdentity{.fileID = 4, .size = 9}}
                << false;
        }
    }

    void recordsMatchTheirJson()
    {
        QFETCH(HistoryRecord, record);
        QFETCH(bool, laidOut);
        // writeJson has to give the right bytes whichever way it takes. The probe below then asks
        // writeRecord alone which way that was.
        compareAtDepths([&record](StoreJson::IndentedWriter &writer) { record.writeJson(writer); }, record.toJson());
        StoreJson::IndentedWriter probe;
        probe.beginArray();
        QCOMPARE(LaidOutRecords::writeRecord(probe, record), laidOut);
        // A declined record must leave nothing behind, or the token-by-token writer would continue
        // after half a record. The array closed straight afterwards is therefore still an empty
        // one.
        if (!laidOut) {
            probe.endArray();
            QCOMPARE(probe.take(), QByteArray("[\n]\n"));
        }
    }

    // A planned move as the journal's plan holds it: the object the plan reads back.
    void planMovesMatchTheirJson_data()
    {
        QTest::addColumn<JournalMove>("move");
        QTest::addColumn<bool>("laidOut");
        for (const auto &[name, text] : awkwardTexts()) {
            for (const auto &[identityName, identity] : identities()) {
                QTest::addRow("%s, %s", name, identityName)
                    << JournalMove{.from = text, .to = u"/home/ana/Documents/"_s + text, .identity = identity} << true;
            }
            QTest::addRow("an undo's, %s", name)
                << JournalMove{.from = u"/home/ana/Documents/a"_s, .to = text,
                               .identity = FileIdentity{.fileID = 5, .size = 6}, .record = 12345}
                << true;
            // The trash action alone makes the move be declined, whatever its text or the lack of
            // an identity.
            QTest::addRow("trashed, %s", name)
                << JournalMove{.from = text, .to = text, .action = RuleAction::trash} << false;
        }
    }

    void planMovesMatchTheirJson()
    {
        QFETCH(JournalMove, move);
        QFETCH(bool, laidOut);
        // QJsonObject keeps its keys sorted, so the members come out as from, identity, record,
        // to, whatever the order of insertion, and the direct writer has to follow that order. The
        // identity is left out when there is none, and so is a negative record number; the undo
        // rows end up with "record":12345 before "to".
        QJsonObject json{{u"from"_s, move.from}, {u"to"_s, move.to}};
        if (move.identity)
            json.insert(u"identity"_s, move.identity->toJson());
        if (move.record >= 0)
            json.insert(u"record"_s, qint64(move.record));

        StoreJson::IndentedWriter writer(Layout::compact);
        writer.beginObject();
        writer.key("moves");
        writer.beginArray();
        QCOMPARE(LaidOutRecords::writePlanMove(writer, move), laidOut);
        if (!laidOut)
            return;
        // A second move in the same array checks the comma between neighbours, which the first one
        // does not need.
        QVERIFY(LaidOutRecords::writePlanMove(writer, move));
        writer.endArray();
        writer.endObject();
        const QJsonObject document{{u"moves"_s, QJsonArray{json, json}}};
        QCOMPARE(writer.take(), QJsonDocument(document).toJson(QJsonDocument::Compact) + '\n');

        // Only the compact layout is laid out; the plan is never written otherwise.
        StoreJson::IndentedWriter indented;
        indented.beginArray();
        QVERIFY(!LaidOutRecords::writePlanMove(indented, move));
    }

    // A line of the journal's log: compact, one per line, as QJsonDocument gives it.
    void outcomeLinesMatchTheirJson_data()
    {
        QTest::addColumn<bool>("noteIdentity");
        QTest::addColumn<std::optional<FileIdentity>>("identity");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<std::optional<QString>>("to");
        for (const char *outcome : {"moved", "trashed", "restored"}) {
            QTest::addRow("%s, as planned", outcome)
                << false << std::optional<FileIdentity>() << qint64(0) << QString::fromLatin1(outcome)
                << std::optional<QString>();
            for (const auto &[identityName, identity] : identities()) {
                QTest::addRow("%s, %s noted", outcome, identityName)
                    << true << identity << qint64(987'654) << QString::fromLatin1(outcome)
                    << std::optional<QString>();
            }
        }
        // The largest index has 19 digits and is not exact as a double, so it shows whether the
        // number stays an integer all the way. The texts include an empty one, which is still a
        // name given.
        for (const auto &[name, text] : awkwardTexts()) {
            QTest::addRow("another name, %s", name)
                << false << std::optional<FileIdentity>() << std::numeric_limits<qint64>::max() << u"moved"_s
                << std::optional<QString>(text);
            QTest::addRow("copied to another name, %s", name)
                << true << std::optional<FileIdentity>(FileIdentity{.fileID = 11, .size = 12}) << qint64(3)
                << u"moved"_s << std::optional<QString>(text);
        }
    }

    void outcomeLinesMatchTheirJson()
    {
        QFETCH(bool, noteIdentity);
        QFETCH(std::optional<FileIdentity>, identity);
        QFETCH(qint64, index);
        QFETCH(QString, outcome);
        QFETCH(std::optional<QString>, to);
        QJsonObject json{{u"index"_s, index}, {u"outcome"_s, outcome}};
        // There are three cases: without noteIdentity the member is absent, with it but no
        // identity the member is null, and otherwise it is an object. Null and absent must not be
        // mixed up, since the rows without the member stand for an outcome as planned.
        if (noteIdentity)
            json.insert(u"identity"_s, identity ? QJsonValue(identity->toJson()) : QJsonValue(QJsonValue::Null));
        // An optional that holds an empty string still adds "to":"", while one that holds nothing
        // adds no member. The call below keeps the two apart by passing a pointer, null only in
        // the second case.
        if (to)
            json.insert(u"to"_s, *to);
        // QLatin1String only points at these bytes, so the array has to outlive the calls that use
        // it.
        const QByteArray latin1 = outcome.toLatin1();

        // Two lines in a row, after one the token-by-token writer made.
        StoreJson::IndentedWriter writer(Layout::compact);
        // Closing this outermost object ends its line, and the next line has to start there
        // without a comma or an extra break.
        writer.beginObject();
        writer.key("index");
        writer.value(qint64(1));
        writer.endObject();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(LaidOutRecords::writeOutcomeLine(writer, noteIdentity, identity, index, QLatin1String(latin1),
                                                     to ? &*to : nullptr));
        }
        const QByteArray line = QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
        QCOMPARE(writer.take(), QByteArray("{\"index\":1}\n") + line + line);
    }

    // A journal written with these pieces reads back as the plan and outcomes it
    // was given, awkward names and all.
    void journalReadsBack()
    {
        // Declared first so that the directory is removed only after everything below that uses it
        // is gone.
        const QTemporaryDir root;
        const QString data = root.path() + u"/data"_s;
        JournalPlan plan{.id = QUuid::createUuid(),
                         .date = QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC),
                         .kind = HistoryKind::reviewed,
                         .ruleNames = {u"PDFs"_s}};
        const QList texts = awkwardTexts();
        // One batch of outcomes, which is written as soon as it is full.
        for (qsizetype i = 0; i < TidyJournal::batchSize; ++i) {
            // The texts repeat every seven moves, and the number at the end keeps the names apart:
            // move 5 takes the empty text and is called "5".
            const QString name = texts.at(i % texts.size()).second + QString::number(i);
            // Moves 4, 9, 14 and so on go to the trash without an identity, so the plan mixes
            // moves that are laid out with ones that are declined.
            if (i % 5 == 4) {
                plan.moves.append(JournalMove{.from = u"/home/ana/"_s + name, .to = u"/trash/"_s + name,
                                              .action = RuleAction::trash});
            } else {
                plan.moves.append(JournalMove{.from = u"/home/ana/"_s + name, .to = u"/home/ana/PDF/"_s + name,
                                              .identity = FileIdentity{.fileID = quint64(i), .size = 7}});
            }
        }
        const FsResult<std::shared_ptr<TidyJournal>> begun = TidyJournal::begin(data, plan);
        QVERIFY(begun);
        std::shared_ptr<TidyJournal> journal = *begun;

        QHash<qsizetype, HistoryRecord> records;
        for (qsizetype i = 0; i < plan.moves.size(); ++i) {
            const JournalMove &move = plan.moves.at(i);
            // Starts as the outcome of a trashed move, exactly as planned; the block below changes
            // it for the others.
            HistoryRecord record{.from = move.from, .to = move.to, .identity = move.identity,
                                 .outcome = RecordOutcome::trashed()};
            // The two tests make independent differences from the plan. Move 2 keeps both name and
            // identity, move 1 gets only another name, move 3 another name and identity, and move
            // 7 another name and no identity at all. Together they reach the forms of a log line
            // with and without "to", and with the identity absent, null or given.
            if (move.action == RuleAction::move) {
                record.outcome = RecordOutcome::moved();
                if (i % 2)
                    record.to = move.to + u" 2"_s;
                if (i % 3 == 0)
                    record.identity = FileIdentity{.fileID = 99, .size = 7};
                else if (i % 7 == 0)
                    record.identity.reset();
            }
            // The index ties an outcome to its place in plan.moves. One outcome is recorded per
            // move, so the last call fills the batch and the outcomes can be read below.
            journal->recorded(i, record);
            records.insert(i, record);
        }
        const QStringList plans = TidyJournal::planFiles(data);
        QCOMPARE(plans.size(), 1);
        journal.reset();
        const std::optional<JournalContents> read = TidyJournal::read(plans.first());
        QVERIFY(read);
        QCOMPARE(read->plan, plan);
        // The loop looks up only what was recorded, so the sizes are compared first to catch extra
        // entries. A missing index would give a default record from value(), which does not equal
        // the one recorded.
        QCOMPARE(read->records.size(), records.size());
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            QCOMPARE(read->records.value(it.key()), it.value());
    }
};

ZIRU_TEST_MAIN(TestLaidOutRecords)
#include "tst_LaidOutRecords.moc"

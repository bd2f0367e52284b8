/*
 * Checks how CorrectionSuggestions::suggest() finds files in the history that were put back after
 * a tidy, groups them by a word of the name and the extension, and offers at most one such pattern
 * as a rule. The helpers build records that differ from a normal put-back in one respect, tidies
 * that hold them, and whole patterns. The tests then go through what counts, which pattern wins,
 * and how earlier dismissals and existing rules suppress an offer.
 */
#include "TestEnvironment.h"

#include "history/HistoryEntry.h"
#include "rules/Rule.h"
#include "suggest/CorrectionSuggestions.h"

#include <QtTest>

using Kind = RuleSuggestion::Kind;

namespace {

// Passed to suggest() in place of the clock; put-back and dismissal dates are all set relative to
// it.
const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
constexpr qint64 day = 86400;

// A file of a tidy that went into `Documents` and was put back `daysAgo` days ago.
HistoryRecord putBack(const QString &name, qint64 daysAgo = 1, const QString &folder = QStringLiteral("Documents"))
{
    // The base for the other record helpers, which change only what should stop a record from
    // counting.
    HistoryRecord record;
    record.from = QStringLiteral("/home/u/Downloads/") + name;
    record.to = QStringLiteral("/home/u/Downloads/") + folder + QLatin1Char('/') + name;
    record.outcome = RecordOutcome::moved();
    record.restoredPath = record.from;
    // A larger number means an older put-back, so among several records the smallest daysAgo is
    // the latest.
    record.restoredAt = now.addSecs(-daysAgo * day);
    return record;
}

// The file was moved and stayed where it went, so it corrects nothing.
HistoryRecord notPutBack(const QString &name)
{
    HistoryRecord record = putBack(name);
    record.restoredPath.reset();
    record.restoredAt.reset();
    return record;
}

// Keeps the put-back path and date, so only the outcome and the destination tell it from a record
// that counts.
HistoryRecord trashedAndPutBack(const QString &name)
{
    HistoryRecord record = putBack(name);
    record.to = QStringLiteral("/home/u/.local/share/Trash/files/") + name;
    record.outcome = RecordOutcome::trashed();
    return record;
}

// Still carries the put-back path and date. The missing `to` alone would not rule it out, as
// latestRecordWithoutDestination() shows, so the outcome has to.
HistoryRecord failed(const QString &name)
{
    HistoryRecord record = putBack(name);
    record.to.reset();
    record.outcome = RecordOutcome::failed(FailureReason{.kind = FailureReason::Kind::fileBusy, .detail = {}});
    return record;
}

// Dated 30 days ago, which is before every put-back in these tests; the oldest of those is 13 days
// old.
HistoryEntry tidy(const QList<HistoryRecord> &records, HistoryKind kind = HistoryKind::reviewed)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = now.addSecs(-30 * day);
    entry.kind = kind;
    entry.records = records;
    return entry;
}

Rule prefixRule(const QString &prefix, bool enabled)
{
    Rule rule;
    rule.name = QStringLiteral("Invoices");
    rule.namePrefixes = {prefix};
    rule.folder = QStringLiteral("Invoices");
    rule.enabled = enabled;
    return rule;
}

// "Invoice 1.pdf" … across two tidies, put back on successive days.
QList<HistoryEntry> pattern(const QString &stem, int count, qint64 newestDaysAgo = 1)
{
    // The files alternate between two tidies, because files from a single tidy are not enough for
    // a suggestion, however many there are.
    QList<HistoryRecord> first, second;
    for (int i = 0; i < count; ++i) {
        // The first file is the oldest: with a count of 3 and the newest 1 day ago, the files were
        // put back 3, 2 and 1 days ago. Only newestDaysAgo decides how recent the pattern is.
        const HistoryRecord record =
            putBack(QStringLiteral("%1 %2.pdf").arg(stem).arg(i + 1), newestDaysAgo + count - 1 - i);
        (i % 2 == 0 ? first : second).append(record);
    }
    return {tidy(first), tidy(second)};
}

} // namespace

class tst_CorrectionSuggestions : public QObject
{
    Q_OBJECT

private slots:
    // The key ignores case in both parts. The id carries an extra "name:" in front, so the two are
    // not interchangeable; dismissal() depends on that difference.
    void keys()
    {
        QCOMPARE(CorrectionSuggestions::key(QStringLiteral("Invoice"), QStringLiteral("PDF")),
                 QStringLiteral("invoice|pdf"));
        const RuleSuggestion suggestion{.kind = Kind::nameCluster, .fileExtension = QStringLiteral("pdf"),
                                        .word = QStringLiteral("INVOICE"), .fileCount = 3, .examples = {},
                                        .previousFolder = std::nullopt};
        QCOMPARE(CorrectionSuggestions::key(suggestion), QStringLiteral("invoice|pdf"));
        QCOMPARE(suggestion.id(), QStringLiteral("name:invoice|pdf"));
    }

    // A pattern needs at least three put-back files from at least two tidies. Most rows without a
    // suggestion miss this narrowly or would meet it if the excluded records counted.
    void whatCounts_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<qint64>("count"); // 0: no suggestion
        QTest::addColumn<QStringList>("examples");

        QList<HistoryRecord> ten;
        for (int i = 0; i < 10; ++i)
            ten.append(putBack(QStringLiteral("Invoice %1.pdf").arg(i)));
        QTest::addRow("ten files from one tidy") << QList<HistoryEntry>{tidy(ten)} << qint64(0) << QStringList{};
        // Three files count, but only two are named as examples. They are sorted by plain
        // character order, so "Invoice 1.pdf" comes before "Invoice 3.pdf", and "invoice 2.pdf"
        // with its small letter falls behind both.
        QTest::addRow("three files from two tidies")
            << QList<HistoryEntry>{tidy({putBack("Invoice 3.pdf"), putBack("Invoice 1.pdf")}),
                                   tidy({putBack("invoice 2.pdf")})}
            << qint64(3) << QStringList{"Invoice 1.pdf", "Invoice 3.pdf"};
        QTest::addRow("two files from two tidies")
            << QList<HistoryEntry>{tidy({putBack("Invoice 1.pdf")}), tidy({putBack("Invoice 2.pdf")})} << qint64(0)
            << QStringList{};
        // Records are counted, not distinct names, and the examples may therefore repeat a name.
        QTest::addRow("the same file in three tidies counts three times")
            << QList<HistoryEntry>{tidy({putBack("Invoice.pdf", 3)}), tidy({putBack("Invoice.pdf", 2)}),
                                   tidy({putBack("Invoice.pdf", 1)})}
            << qint64(3) << QStringList{"Invoice.pdf", "Invoice.pdf"};
        // Without the onboarding tidy, two files from a single tidy remain, which misses both
        // limits.
        QTest::addRow("an onboarding tidy never counts")
            << QList<HistoryEntry>{tidy({putBack("Invoice 1.pdf"), putBack("Invoice 2.pdf")}),
                                   tidy({putBack("Invoice 3.pdf")}, HistoryKind::onboarding)}
            << qint64(0) << QStringList{};
        QTest::addRow("automatic tidies count")
            << QList<HistoryEntry>{tidy({putBack("Invoice 1.pdf"), putBack("Invoice 2.pdf")}),
                                   tidy({putBack("Invoice 3.pdf")}, HistoryKind::automatic)}
            << qint64(3) << QStringList{"Invoice 1.pdf", "Invoice 2.pdf"};
        // Only "Invoice 1.pdf" and "Invoice 3.pdf" are left. They come from two tidies, but one
        // file is missing to reach three.
        QTest::addRow("trashed, failed and not put back never count")
            << QList<HistoryEntry>{tidy({putBack("Invoice 1.pdf"), trashedAndPutBack("Invoice 2.pdf")}),
                                   tidy({putBack("Invoice 3.pdf"), failed("Invoice 4.pdf"),
                                         notPutBack("Invoice 5.pdf")})}
            << qint64(0) << QStringList{};
        // Three files from two tidies would be enough with ordinary names, so it is the names that
        // rule them out.
        QTest::addRow("capture names never count")
            << QList<HistoryEntry>{tidy({putBack("Screenshot 2024-05-01 1.pdf"),
                                         putBack("Screenshot 2024-05-02 1.pdf")}),
                                   tidy({putBack("Screenshot 2024-05-03 1.pdf")})}
            << qint64(0) << QStringList{};
        QTest::addRow("a capture word never counts")
            << QList<HistoryEntry>{tidy({putBack("screenshot-notes.txt"), putBack("Screenshot notes.txt")}),
                                   tidy({putBack("screenshot-todo.txt")})}
            << qint64(0) << QStringList{};
        // Both groups reach three files across at least two tidies. "Invoice" lacks an extension
        // and "ab 1.pdf" yields no word, and a pattern needs both.
        QTest::addRow("no extension or no word")
            << QList<HistoryEntry>{tidy({putBack("Invoice"), putBack("ab 1.pdf")}),
                                   tidy({putBack("Invoice"), putBack("ab 2.pdf"), putBack("ab 3.pdf")}),
                                   tidy({putBack("Invoice")})}
            << qint64(0) << QStringList{};
        // The suggestion carries the extension in small letters, while the examples keep the
        // spelling of the files.
        QTest::addRow("extension case does not split a pattern")
            << QList<HistoryEntry>{tidy({putBack("Invoice 1.PDF"), putBack("Invoice 2.pdf")}),
                                   tidy({putBack("Invoice 3.Pdf")})}
            << qint64(3) << QStringList{"Invoice 1.PDF", "Invoice 2.pdf"};
    }

    void whatCounts()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(qint64, count);
        QFETCH(QStringList, examples);

        const auto suggestion = CorrectionSuggestions::suggest(entries, {}, {}, now);
        // A count of 0 stands for no suggestion at all, so there is nothing further to compare.
        if (count == 0) {
            QCOMPARE(suggestion, std::nullopt);
            return;
        }
        // Ends the test on failure, before the empty optional would be dereferenced below.
        QVERIFY(suggestion);
        QVERIFY(suggestion->kind == Kind::nameCluster);
        QCOMPARE(suggestion->fileExtension, QStringLiteral("pdf"));
        QCOMPARE(suggestion->fileCount, count);
        QCOMPARE(suggestion->examples, examples);
    }

    // The word keeps the spelling of the record put back last, and the previous folder comes from
    // that same record. Two of the three files went to "Bills", but the latest one came from
    // "Documents", so the majority does not decide.
    void wordAndFolderFollowTheLatestPutBack()
    {
        const QList<HistoryEntry> entries{
            tidy({putBack("Invoice 1.pdf", 5, "Bills"), putBack("invoice 7.pdf", 1, "Documents")}),
            tidy({putBack("Invoice 2.pdf", 3, "Bills")}),
        };
        const auto suggestion = CorrectionSuggestions::suggest(entries, {}, {}, now);
        QVERIFY(suggestion);
        QCOMPARE(*suggestion, (RuleSuggestion{.kind = Kind::nameCluster,
                                              .fileExtension = QStringLiteral("pdf"),
                                              .word = QStringLiteral("invoice"),
                                              .fileCount = 3,
                                              .examples = {"Invoice 1.pdf", "Invoice 2.pdf"},
                                              .previousFolder = QStringLiteral("Documents")}));

        // Put back at the same moment: the name later in plain order decides ("i" after "I").
        const QList<HistoryEntry> sameMoment{
            tidy({putBack("invoice 1.pdf", 1, "Documents"), putBack("INVOICE 9.pdf", 1, "Bills")}),
            tidy({putBack("Invoice 5.pdf", 1, "Bills")}),
        };
        const auto tie = CorrectionSuggestions::suggest(sameMoment, {}, {}, now);
        QVERIFY(tie);
        QCOMPARE(tie->word, QStringLiteral("invoice"));
        // The folder comes from the same record as the word, even though both other files went to
        // "Bills".
        QCOMPARE(tie->previousFolder, std::optional(QStringLiteral("Documents")));
    }

    void choosingAmongPatterns_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<QString>("word");

        // "Invoice" wins with four files against three, although its latest put-back is 10 days
        // old and that of "Bills" only one. The count comes before the date.
        QTest::addRow("the most files") << pattern("Bills", 3) + pattern("Invoice", 4, 10) << "Invoice";
        // Both have four files, so the put-back 2 days ago beats the one 5 days ago. The key would
        // have favoured "Bills", so it is compared only after the date.
        QTest::addRow("equal counts: the latest put-back")
            << pattern("Bills", 4, 5) + pattern("Invoice", 4, 2) << "Invoice";
        // "bills|pdf" sorts before "invoice|pdf". "Invoice" stands first in the history, which
        // shows that the order of the entries does not decide.
        QTest::addRow("equal counts and dates: the smaller key")
            << pattern("Invoice", 4, 2) + pattern("Bills", 4, 2) << "Bills";
    }

    void choosingAmongPatterns()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(QString, word);
        const auto suggestion = CorrectionSuggestions::suggest(entries, {}, {}, now);
        QVERIFY(suggestion);
        QCOMPARE(suggestion->word, word);
    }

    // While the dismissal of "Invoice" holds, the next best pattern takes its place.
    void dismissal_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("word");

        QTest::addRow("dismissed 89 days ago: the other pattern") << 89 * day << "Bills";
        // The limit is exact: one second less than 90 days still suppresses, and exactly 90 days
        // no longer does.
        QTest::addRow("dismissed one second short of 90 days") << 90 * day - 1 << "Bills";
        QTest::addRow("dismissed 90 days ago: offered again") << 90 * day << "Invoice";
        // The negative number puts the dismissal 10 days into the future. It still holds, so
        // setting the clock back does not bring the pattern up again.
        QTest::addRow("dismissal dated ahead (clock set back)") << -10 * day << "Bills";
    }

    void dismissal()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, word);

        // Four files against three make "Invoice" the first choice, so "Bills" can appear only if
        // the dismissal takes effect.
        const QList<HistoryEntry> entries = pattern("Invoice", 4) + pattern("Bills", 3);
        const auto first = CorrectionSuggestions::suggest(entries, {}, {}, now);
        QVERIFY(first);
        QCOMPARE(first->word, QStringLiteral("Invoice"));

        const SuggestionDismissals dismissals =
            SuggestionDismissals{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime}.dismissing(
                CorrectionSuggestions::key(*first), now.addSecs(-secondsAgo));

        const auto offered = CorrectionSuggestions::suggest(entries, {}, dismissals, now);
        QVERIFY(offered);
        QCOMPARE(offered->word, word);

        // The plan's key for the same pattern is not the dismissal key.
        const SuggestionDismissals byId =
            SuggestionDismissals{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime}.dismissing(
                first->id(), now);
        // Stored under "name:invoice|pdf", the dismissal matches no pattern key, and "Invoice" is
        // offered as before.
        QCOMPARE(CorrectionSuggestions::suggest(entries, {}, byId, now)->word, QStringLiteral("Invoice"));
    }

    // With no other pattern to fall back on, a dismissal leaves no suggestion at all.
    void dismissingTheOnlyPattern()
    {
        const QList<HistoryEntry> entries = pattern("Invoice", 3);
        const auto suggestion = CorrectionSuggestions::suggest(entries, {}, {}, now);
        QVERIFY(suggestion);
        const SuggestionDismissals dismissals =
            SuggestionDismissals{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime}.dismissing(
                CorrectionSuggestions::key(*suggestion), now);
        QCOMPARE(CorrectionSuggestions::suggest(entries, {}, dismissals, now), std::nullopt);
    }

    // A rule suppresses the offer if its prefix already covers the word "Invoice", whatever the
    // case of the letters.
    void rulePrefixSuppresses_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("offered");

        QTest::addRow("enabled prefix") << "inv" << true << false;
        // Switching a rule off does not bring the offer back; a disabled rule suppresses it just
        // as an enabled one does.
        QTest::addRow("disabled prefix") << "INV" << false << false;
        // This prefix is longer than the word and covers only part of the pattern, so the offer
        // stays.
        QTest::addRow("longer prefix") << "Invoice 2024" << true << true;
        QTest::addRow("other prefix") << "bill" << true << true;
    }

    void rulePrefixSuppresses()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, enabled);
        QFETCH(bool, offered);
        const auto suggestion =
            CorrectionSuggestions::suggest(pattern("Invoice", 3), {prefixRule(prefix, enabled)}, {}, now);
        QCOMPARE(suggestion.has_value(), offered);
    }

    void latestRecordWithoutDestination()
    {
        // The history reader accepts a record without `to`; the folder is then unknown.
        HistoryRecord last = putBack("Invoice 3.pdf", 1);
        // The record still counts as the third file, and as the latest one it also supplies the
        // folder. The older records name "Documents", but suggest() does not fall back on them.
        last.to.reset();
        const QList<HistoryEntry> entries{tidy({putBack("Invoice 1.pdf", 3), putBack("Invoice 2.pdf", 2)}),
                                          tidy({last})};
        const auto suggestion = CorrectionSuggestions::suggest(entries, {}, {}, now);
        QVERIFY(suggestion);
        QCOMPARE(suggestion->previousFolder, std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_CorrectionSuggestions)
#include "tst_CorrectionSuggestions.moc"

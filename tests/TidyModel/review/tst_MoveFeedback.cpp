/*
 * Checks what the user is told about moves: the summary of failures in a history entry, and the
 * number of files named in a Trash confirmation. History entries are built from short lists of
 * file names with optional failure reasons, then compared with the whole expected summary. The
 * confirmation checks also cover the text form of its kinds.
 */
#include "ReviewFixtures.h"
#include "MoveFeedback.h"

#include "TestEnvironment.h"

using namespace ReviewFixtures;
using Reason = FailureReason;
using Kind = FailureReason::Kind;

namespace {

// A tidy entry: one record per (name, reason); no reason means the file was moved.
HistoryEntry entry(const QList<std::pair<QString, std::optional<Reason>>> &files)
{
    HistoryEntry entry{.id = QUuid::createUuid()};
    // Records are appended in list order, which matters because a tie between reasons is decided
    // by the first failure.
    for (const auto &[name, reason] : files) {
        const QString from = Text::appendingPathComponent(downloads, name);
        if (reason)
            entry.records.append({.from = from, .outcome = RecordOutcome::failed(*reason)});
        else
            entry.records.append({.from = from, .to = from + QStringLiteral(".moved"), .outcome = RecordOutcome::moved()});
    }
    return entry;
}

using Files = QList<std::pair<QString, std::optional<Reason>>>;

} // namespace

class tst_MoveFeedback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureSummary_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<std::optional<FailureSummary>>("expected");

        const Reason busy = Reason::of(Kind::fileBusy);
        const Reason denied = Reason::of(Kind::noPermission);
        // A history without failures gives no summary at all, not one with a count of 0.
        QTest::addRow("nothing failed") << Files{{u"a.pdf"_qs, std::nullopt}} << std::optional<FailureSummary>();
        QTest::addRow("no records") << Files{} << std::optional<FailureSummary>();
        QTest::addRow("one failure names its file")
            << Files{{u"a.pdf"_qs, std::nullopt}, {u"Report.pdf"_qs, busy}}
            << std::optional(FailureSummary{.count = 1, .reason = busy, .fileName = u"Report.pdf"_qs});
        // One failure for each reason is a tie, so denied wins by coming first. The file name is
        // filled in only when a single file failed.
        QTest::addRow("a tie goes to the first failure, no name")
            << Files{{u"a.pdf"_qs, denied}, {u"b.pdf"_qs, busy}}
            << std::optional(FailureSummary{.count = 2, .reason = denied, .fileName = std::nullopt});
        // The count covers all failures and not just those with the winning reason: busy once and
        // denied twice give 3.
        QTest::addRow("the most frequent wins over the first")
            << Files{{u"a.pdf"_qs, busy}, {u"b.pdf"_qs, denied}, {u"c.pdf"_qs, std::nullopt}, {u"d.pdf"_qs, denied}}
            << std::optional(FailureSummary{.count = 3, .reason = denied, .fileName = std::nullopt});
        // Reasons are grouped by kind and detail together, so "gremlins" wins with two against
        // one.
        QTest::addRow("other with different details are different reasons")
            << Files{{u"a.pdf"_qs, Reason::other(u"disk on fire"_qs)}, {u"b.pdf"_qs, Reason::other(u"gremlins"_qs)},
                     {u"c.pdf"_qs, Reason::other(u"gremlins"_qs)}}
            << std::optional(FailureSummary{.count = 3, .reason = Reason::other(u"gremlins"_qs), .fileName = std::nullopt});
    }

    void failureSummary()
    {
        QFETCH(Files, files);
        QFETCH(std::optional<FailureSummary>, expected);
        QCOMPARE(FailureSummary::of(entry(files)), expected);
    }

    void trashCount()
    {
        // Two Trash moves, a.zip and c.zip, and three folder moves. Leaving out the first gives
        // four moves, of which just one is a Trash move.
        const QList<PlannedMove> mixed{trashMove(downloads, u"a.zip"_qs), folderMove(downloads, u"b.pdf"_qs, u"Docs"_qs),
                                       trashMove(downloads, u"c.zip"_qs), folderMove(downloads, u"d.pdf"_qs, u"Docs"_qs),
                                       folderMove(downloads, u"e.pdf"_qs, u"Docs"_qs)};
        QCOMPARE(MoveConfirmation::trashInSelection(mixed).trashCount(), 2);
        // A group question counts every move: a folder group goes to the Trash as a whole.
        QCOMPARE(MoveConfirmation::trashGroup(u"/g"_qs, u"Docs"_qs, mixed.mid(1, 4)).trashCount(), 4);
    }

    void kindTexts()
    {
        // Each kind must survive the trip to text and back.
        for (const auto kind : {MoveConfirmation::Kind::trashInSelection, MoveConfirmation::Kind::trashGroup})
            QCOMPARE(enumFromString<MoveConfirmation::Kind>(toString(kind)), std::optional(kind));
        // Capitalised differently from the real text, so it must not be accepted.
        QCOMPARE(enumFromString<MoveConfirmation::Kind>(u"TrashGroup"_qs), std::nullopt);
    }
};

ZIRU_TEST_MAIN(tst_MoveFeedback)
#include "tst_MoveFeedback.moc"

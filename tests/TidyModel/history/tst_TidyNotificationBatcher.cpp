/*
 * These tests follow a finished tidy on its way to a desktop notification. A plan and its history
 * entry are summed up as counts by source folder and destination group, two such sums can be
 * merged, and message texts are made from the result. The batcher joins these steps: it keeps a
 * current batch, merges a tidy that follows closely enough, and returns the identifier, entry ids
 * and text to post. Times are passed in, so no test has to wait. The texts are compared word for
 * word, which is why the locale is fixed before the first test.
 */
#include "TestEnvironment.h"

#include "TidyModel.h"
#include "TidyNotificationBatcher.h"

#include "text/Text.h"

#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The moment of the first tidy in the batcher tests; later ones are given as offsets from it.
const QDateTime start(QDate(2024, 5, 6), QTime(10, 0), Qt::UTC);

// Builds the destination from the group and the file's own name: /home/u/Downloads/a.jpg with
// group Images gives /home/u/Images/a.jpg.
PlannedMove moveOf(const QString &source, const QString &group, RuleAction action = RuleAction::move)
{
    return {.source = source,
            .destination = u"/home/u/"_s + group + u"/"_s + Text::lastPathComponent(source),
            .group = group,
            .action = action};
}

HistoryRecord tidied(const QString &from)
{
    // The end path differs on purpose from the one moveOf plans, so a summary cannot pair records
    // with planned moves by destination. The outcome is "moved" for trashed files too; only the
    // plan's action tells them apart.
    return {.from = from, .to = from + u".moved"_s, .outcome = RecordOutcome::moved()};
}

HistoryRecord failed(const QString &from, FailureReason::Kind reason)
{
    // Has no end path, since the file never left its place.
    return {.from = from, .outcome = RecordOutcome::failed(FailureReason::of(reason))};
}

// A tidy of `moved` files into Images from Downloads, under a new entry.
NotifiedTidy tidyOf(int moved)
{
    // A new id on each call, so the tests can tell from the entry ids which tidies a batch
    // contains.
    return {.entryIDs = {QUuid::createUuid()},
            .moved = moved,
            .sources = {{u"Downloads"_s, moved}},
            .destinations = {{u"Images"_s, moved}}};
}

// The name is optional because it is given for a single failed file; sums over several files carry
// none.
FailureSummary failureOf(int count, FailureReason::Kind reason, const std::optional<QString> &name = {})
{
    return {.count = count, .reason = FailureReason::of(reason), .fileName = name};
}

} // namespace

class tst_TidyNotificationBatcher : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other tests. The expected texts are US English, down to the
    // comma before "and", so they must not depend on the machine's settings.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TidyModel::installTranslations(*QCoreApplication::instance());
    }

    // Covers a plan with a trashed file and an entry that also has a failure. The failed file is
    // absent from the plan, so its reason and name can come only from the history record.
    void sumsUpOneTidy()
    {
        const QList<PlannedMove> moves{
            moveOf(u"/home/u/Downloads/a.jpg"_s, u"Images"_s),
            moveOf(u"/home/u/Desktop/b.pdf"_s, u"Documents"_s),
            moveOf(u"/home/u/Downloads/c.tmp"_s, u"Trash"_s, RuleAction::trash),
            moveOf(u"/home/u/Downloads/d.png"_s, u"Images"_s),
        };
        const HistoryEntry entry{.id = QUuid::createUuid(),
                                 .date = start,
                                 .kind = HistoryKind::automatic,
                                 .records = {tidied(u"/home/u/Downloads/a.jpg"_s), tidied(u"/home/u/Desktop/b.pdf"_s),
                                             tidied(u"/home/u/Downloads/c.tmp"_s),
                                             tidied(u"/home/u/Downloads/d.png"_s),
                                             failed(u"/home/u/Downloads/Report.pdf"_s, FailureReason::Kind::fileBusy)}};

        // Downloads counts a.jpg, c.tmp and d.png, so 3, and Desktop counts b.pdf. Images gets
        // a.jpg and d.png, Documents gets b.pdf. The trashed file counts as a source but not as a
        // destination, and the failed one appears in neither map.
        const NotifiedTidy expected{
            .entryIDs = {entry.id},
            .moved = 3,
            .trashed = 1,
            .failure = failureOf(1, FailureReason::Kind::fileBusy, u"Report.pdf"_s),
            .sources = {{u"Downloads"_s, 3}, {u"Desktop"_s, 1}},
            .destinations = {{u"Images"_s, 2}, {u"Documents"_s, 1}},
        };
        QCOMPARE(NotifiedTidy::of(moves, entry), expected);
        // Moved and trashed together, 3 + 1; the failure is left out.
        QCOMPARE(expected.total(), 4);
    }

    void merging_data()
    {
        QTest::addColumn<std::optional<FailureSummary>>("earlier");
        QTest::addColumn<std::optional<FailureSummary>>("later");
        QTest::addColumn<std::optional<FailureSummary>>("merged");

        // One failure with a name and one of several files without, so the rows below cover both
        // forms.
        const auto busy = failureOf(1, FailureReason::Kind::fileBusy, u"a.pdf"_s);
        const auto denied = failureOf(2, FailureReason::Kind::noPermission);
        QTest::addRow("no failures") << std::optional<FailureSummary>() << std::optional<FailureSummary>()
                                     << std::optional<FailureSummary>();
        QTest::addRow("only the earlier failed") << std::optional(busy) << std::optional<FailureSummary>()
                                                 << std::optional(busy);
        QTest::addRow("only the later failed") << std::optional<FailureSummary>() << std::optional(busy)
                                               << std::optional(busy);
        // 1 + 1 = 2 files with the earlier reason, fileBusy. The name goes, since neither file can
        // stand for both.
        QTest::addRow("both failed: counts summed, earlier reason, no name")
            << std::optional(busy) << std::optional(failureOf(1, FailureReason::Kind::sourceGone, u"b.pdf"_s))
            << std::optional(failureOf(2, FailureReason::Kind::fileBusy));
        // 2 + 1 = 3 with noPermission. The name of the later failure must not slip into the sum.
        QTest::addRow("both failed, several files") << std::optional(denied) << std::optional(busy)
                                                    << std::optional(failureOf(3, FailureReason::Kind::noPermission));
    }

    void merging()
    {
        QFETCH(std::optional<FailureSummary>, earlier);
        QFETCH(std::optional<FailureSummary>, later);
        QFETCH(std::optional<FailureSummary>, merged);

        // Separate ids, because the merged list must keep the earlier tidy's entry in front.
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        const NotifiedTidy a{.entryIDs = {first},
                             .moved = 2,
                             .trashed = 1,
                             .failure = earlier,
                             .sources = {{u"Downloads"_s, 3}},
                             .destinations = {{u"Images"_s, 2}}};
        // Shares Downloads and Images with the first tidy and adds Desktop and Documents, so the
        // merge has to add to existing keys as well as take in new ones.
        const NotifiedTidy b{.entryIDs = {second},
                             .moved = 1,
                             .trashed = 0,
                             .failure = later,
                             .sources = {{u"Downloads"_s, 1}, {u"Desktop"_s, 1}},
                             .destinations = {{u"Documents"_s, 1}, {u"Images"_s, 1}}};
        // Downloads becomes 3 + 1 = 4 and Images 2 + 1 = 3, while Desktop and Documents are taken
        // over as they are.
        const NotifiedTidy expected{.entryIDs = {first, second},
                                    .moved = 3,
                                    .trashed = 1,
                                    .failure = merged,
                                    .sources = {{u"Downloads"_s, 4}, {u"Desktop"_s, 1}},
                                    .destinations = {{u"Images"_s, 3}, {u"Documents"_s, 1}}};
        // The receiver is the earlier tidy and the argument the later one. Swapping them would
        // change the order of ids and the failure reason that wins.
        QCOMPARE(a.merging(b), expected);
    }

    void texts_data()
    {
        QTest::addColumn<NotifiedTidy>("tidy");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");

        QTest::addRow("one file")
            << NotifiedTidy{.moved = 1, .sources = {{u"Downloads"_s, 1}}, .destinations = {{u"Images"_s, 1}}}
            << u"Tidied 1 file"_s << u"All from Downloads, into Images."_s;
        // A single source reads "All from"; with several sources each gets its number, as in the
        // next row. Images is named first with 2 files against 1, although Documents is listed
        // first here.
        QTest::addRow("one source folder, two groups, the larger first")
            << NotifiedTidy{.moved = 3,
                            .sources = {{u"Downloads"_s, 3}},
                            .destinations = {{u"Documents"_s, 1}, {u"Images"_s, 2}}}
            << u"Tidied 3 files"_s << u"All from Downloads, into Images and Documents."_s;
        // Downloads leads with 2. Desktop and Projects tie at 1 and follow in text order, joined
        // by a comma without "and".
        QTest::addRow("two source folders in a narrow list, the larger first")
            << NotifiedTidy{.moved = 4,
                            .sources = {{u"Desktop"_s, 1}, {u"Downloads"_s, 2}, {u"Projects"_s, 1}},
                            .destinations = {{u"Images"_s, 4}}}
            << u"Tidied 4 files"_s << u"2 from Downloads, 1 from Desktop, 1 from Projects, into Images."_s;
        QTest::addRow("three groups in the standard list")
            << NotifiedTidy{.moved = 6,
                            .sources = {{u"Downloads"_s, 6}},
                            .destinations = {{u"Screenshots"_s, 1}, {u"Images"_s, 3}, {u"Documents"_s, 2}}}
            << u"Tidied 6 files"_s << u"All from Downloads, into Images, Documents, and Screenshots."_s;
        // Sorted by character code, where "G" comes before "b"; an order that ignores case would
        // put beta first.
        QTest::addRow("equal counts in plain text order, capitals first")
            << NotifiedTidy{.moved = 2,
                            .sources = {{u"Downloads"_s, 2}},
                            .destinations = {{u"beta"_s, 1}, {u"Gamma"_s, 1}}}
            << u"Tidied 2 files"_s << u"All from Downloads, into Gamma and beta."_s;
        // The two largest groups, E with 5 and D with 4, are named. "3 more" counts the groups
        // left over, not the 6 files in them.
        QTest::addRow("five groups cut short after two")
            << NotifiedTidy{.moved = 15,
                            .sources = {{u"Downloads"_s, 15}},
                            .destinations = {{u"A"_s, 1}, {u"B"_s, 2}, {u"C"_s, 3}, {u"D"_s, 4}, {u"E"_s, 5}}}
            << u"Tidied 15 files"_s << u"All from Downloads, into E, D and 3 more."_s;
        // With nothing moved to a folder, the title speaks of the Trash and the body tells how to
        // get the files back; the source folder is not mentioned.
        QTest::addRow("only the Trash")
            << NotifiedTidy{.trashed = 2, .sources = {{u"Downloads"_s, 2}}} << u"Moved 2 files to the Trash"_s
            << u"2 files went to the Trash. “Undo” puts them back."_s;
        QTest::addRow("only the Trash, one file")
            << NotifiedTidy{.trashed = 1, .sources = {{u"Downloads"_s, 1}}} << u"Moved 1 file to the Trash"_s
            << u"1 file went to the Trash. “Undo” puts it back."_s;
        // The title counts 2 + 1 = 3 files. The body splits them again and leaves out the source.
        // Documents and Images tie, so text order decides.
        QTest::addRow("folders and the Trash, the Trash first")
            << NotifiedTidy{.moved = 2,
                            .trashed = 1,
                            .sources = {{u"Downloads"_s, 3}},
                            .destinations = {{u"Images"_s, 1}, {u"Documents"_s, 1}}}
            << u"Tidied 3 files"_s << u"1 file went to the Trash. 2 went into Documents and Images."_s;
        // A failure takes over the title even when more files were tidied. Those become "2 other
        // files" at the end of the body.
        QTest::addRow("one busy file and two tidied")
            << NotifiedTidy{.moved = 2,
                            .failure = failureOf(1, FailureReason::Kind::fileBusy, u"Report.pdf"_s),
                            .sources = {{u"Downloads"_s, 2}},
                            .destinations = {{u"Images"_s, 2}}}
            << u"Couldn’t move 1 file"_s
            << u"“Report.pdf” may be open in another app, so it was left where it is. 2 other files were tidied."_s;
        // Without any tidied file the sentence about other files is left out.
        QTest::addRow("one refused file, nothing else")
            << NotifiedTidy{.failure = failureOf(1, FailureReason::Kind::noPermission, u"Report.pdf"_s)}
            << u"Couldn’t move 1 file"_s << u"The system didn’t allow “Report.pdf” to be moved."_s;
        // Reasons without a wording of their own share this general one. The singular "1 other
        // file was" is checked here too.
        QTest::addRow("one file with any other reason, one tidied")
            << NotifiedTidy{.moved = 1,
                            .failure = failureOf(1, FailureReason::Kind::nameTooLong, u"Report.pdf"_s),
                            .sources = {{u"Downloads"_s, 1}},
                            .destinations = {{u"Images"_s, 1}}}
            << u"Couldn’t move 1 file"_s
            << u"“Report.pdf” couldn’t be moved. It’s still where it was. 1 other file was tidied."_s;
        // For several files neither reason nor names are given; the text points to History
        // instead.
        QTest::addRow("several failed files")
            << NotifiedTidy{.failure = failureOf(3, FailureReason::Kind::sourceGone)} << u"Couldn’t move 3 files"_s
            << u"Open History for the details. The files are still where they were."_s;
        // The name must come through unchanged. Its "%2" would be taken for a placeholder if the
        // name were put in first and further arguments filled in afterwards, and the tags must not
        // be escaped.
        QTest::addRow("a name that reads as markup stays plain text")
            << NotifiedTidy{.failure = failureOf(1, FailureReason::Kind::fileBusy, u"<b>a&b</b> %2.txt"_s)}
            << u"Couldn’t move 1 file"_s
            << u"“<b>a&b</b> %2.txt” may be open in another app, so it was left where it is."_s;
    }

    void texts()
    {
        QFETCH(NotifiedTidy, tidy);
        QFETCH(QString, title);
        QFETCH(QString, body);
        // Despite its name, title() returns both parts, so title and body are compared in one
        // step.
        QCOMPARE(TidyMessages::title(tidy), (TidyMessages::Text{.title = title, .body = body}));
    }

    void undone_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("body");
        // Count 1 needs the singular in both halves of the sentence: "is" with "it was" against
        // "are" with "they were".
        QTest::addRow("one file") << 1 << u"1 file is back where it was."_s;
        QTest::addRow("several files") << 4 << u"4 files are back where they were."_s;
    }

    void undone()
    {
        QFETCH(int, count);
        QFETCH(QString, body);
        QCOMPARE(TidyMessages::undone(count), (TidyMessages::Text{.title = u"Undone"_s, .body = body}));
        // One fixed identifier for this message, unlike those of the batches, which are built from
        // an entry id.
        QCOMPARE(TidyNotificationBatcher::undoneIdentifier, u"tidy.undone"_s);
    }

    // A tidy joins the batch when it comes 0 ms or more but less than 60 000 ms after the last
    // one. The row at 59.9 s would fail if the gap were rounded to whole seconds, and exactly 60 s
    // is already outside.
    void batching_data()
    {
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<bool>("merges");

        QTest::addRow("at the same moment") << qint64(0) << true;
        QTest::addRow("59 s later") << qint64(59'000) << true;
        QTest::addRow("59.9 s later") << qint64(59'900) << true;
        QTest::addRow("exactly 60 s later") << qint64(60'000) << false;
        QTest::addRow("61 s later") << qint64(61'000) << false;
        // A negative gap is less than 60 s too, so the lower limit needs its own check, for
        // instance when the clock was set back.
        QTest::addRow("dated before the batch") << qint64(-1'000) << false;
    }

    void batching()
    {
        QFETCH(qint64, laterMs);
        QFETCH(bool, merges);

        // A fixed id, so that the expected identifier can be written out in full below. QUuid
        // prints lower case, while the identifier uses capitals.
        const QUuid firstID = QUuid::fromString(u"{0f8fad5b-d9cb-469f-a165-70867728950e}"_s);
        NotifiedTidy first = tidyOf(1);
        first.entryIDs = {firstID};
        const NotifiedTidy second = tidyOf(2);
        const QString firstIdentifier = u"tidy.0F8FAD5B-D9CB-469F-A165-70867728950E"_s;
        const QString secondIdentifier =
            u"tidy."_s + second.entryIDs.first().toString(QUuid::WithoutBraces).toUpper();

        TidyNotificationBatcher batcher;
        // A new batcher has no batch, so the first tidy starts one whatever its time.
        QVERIFY(!batcher.current());
        const auto posted = batcher.add(first, start);
        QCOMPARE(posted.identifier, firstIdentifier);
        QCOMPARE(posted.entryIDs, QList<QUuid>{firstID});
        QCOMPARE(posted.text.title, u"Tidied 1 file"_s);

        const QDateTime later = start.addMSecs(laterMs);
        const auto outgoing = batcher.add(second, later);
        if (merges) {
            // The batch keeps the identifier of its first entry although it now holds two, so both
            // posts refer to one notification.
            QCOMPARE(outgoing.identifier, firstIdentifier);
            QCOMPARE(outgoing.entryIDs, (QList<QUuid>{firstID, second.entryIDs.first()}));
            // The text is made anew from the merged sum, 1 + 2 = 3 files, and not from the second
            // tidy alone.
            QCOMPARE(outgoing.text, TidyMessages::title(first.merging(second)));
            QCOMPARE(outgoing.text.title, u"Tidied 3 files"_s);
        } else {
            // A tidy outside the window starts over: its own identifier, its own entry and a count
            // without the first file.
            QCOMPARE(outgoing.identifier, secondIdentifier);
            QCOMPARE(outgoing.entryIDs, second.entryIDs);
            QCOMPARE(outgoing.text.title, u"Tidied 2 files"_s);
        }
        QVERIFY(batcher.current());
        // The time moves to the newest tidy in both cases, even when that lies before the previous
        // one. The next gap is measured from here.
        QCOMPARE(batcher.current()->postedAt, later);
    }

    void aChainOfCloseTidiesKeepsOneBatch()
    {
        // The third comes 100 s after the first, but each 50 s after the one before.
        TidyNotificationBatcher batcher;
        const NotifiedTidy tidies[] = {tidyOf(1), tidyOf(1), tidyOf(1)};
        const auto first = batcher.add(tidies[0], start);
        // This merge moves the batch's time to 50 s. Measured from the first tidy, the third would
        // be 100 s away and would start a batch of its own.
        batcher.add(tidies[1], start.addSecs(50));
        const auto third = batcher.add(tidies[2], start.addSecs(100));
        QCOMPARE(third.identifier, first.identifier);
        QCOMPARE(third.entryIDs,
                 (QList<QUuid>{tidies[0].entryIDs.first(), tidies[1].entryIDs.first(), tidies[2].entryIDs.first()}));
        QCOMPARE(third.text.title, u"Tidied 3 files"_s);
        // The kept sum grows along the chain, 1 + 1 + 1, so the third text covers all three
        // tidies.
        QCOMPARE(batcher.current()->tidy.sources.value(u"Downloads"_s), 3);
    }

    void resetStartsANewBatch()
    {
        TidyNotificationBatcher batcher;
        const NotifiedTidy first = tidyOf(1);
        const NotifiedTidy second = tidyOf(2);
        batcher.add(first, start);
        // Drops the batch at once, without waiting for the window to pass.
        batcher.reset();
        QVERIFY(!batcher.current());
        // Five seconds is well inside the window, so without the reset this tidy would merge and
        // keep the first identifier.
        const auto outgoing = batcher.add(second, start.addSecs(5));
        QCOMPARE(outgoing.entryIDs, second.entryIDs);
        QCOMPARE(outgoing.identifier, u"tidy."_s + second.entryIDs.first().toString(QUuid::WithoutBraces).toUpper());
    }

    // The identifier normally comes from the first entry's id. Without entries it still needs a
    // unique one, or unrelated notifications would share it.
    void aBatchWithoutEntriesGetsAFreshIdentifier()
    {
        TidyNotificationBatcher batcher;
        const auto first = batcher.add(NotifiedTidy{.moved = 1}, start);
        // Both tidies have the same time, so without this reset the second would merge into the
        // first and the identifiers would match.
        batcher.reset();
        const auto second = batcher.add(NotifiedTidy{.moved = 1}, start);
        QVERIFY(first.identifier.startsWith(u"tidy."_s));
        // "tidy." has 5 characters, and a UUID without braces has 36: 32 hex digits and 4 hyphens.
        QCOMPARE(first.identifier.size(), 5 + 36);
        QVERIFY(first.identifier != second.identifier);
        QVERIFY(first.entryIDs.isEmpty());
    }
};

ZIRU_TEST_MAIN(tst_TidyNotificationBatcher)
#include "tst_TidyNotificationBatcher.moc"

/*
 * Checks the functions that turn history entries into what the history view shows: rows with
 * destinations and sources, file items, undo offers, search matches, days and week facts. Nothing
 * here needs an engine or a model. A test builds records from text paths, passes them in together
 * with the locations, calendar or time they depend on, and compares the returned value. Most tests
 * are tables, where the row names state the rule being checked. Dates are fixed and placed around
 * Berlin's clock changes, where counting in hours or UTC days gives wrong groups.
 */
#include "HistoryFixtures.h"
#include "HistoryRows.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <unistd.h>

using namespace HistoryFixtures;

namespace {

const QString home = QStringLiteral("/home/ana");

// The trash gets a name that appears in no path used here, so an expected "Wastebasket" shows that
// the label comes from the locations and not from a folder name.
TidyLocations locations()
{
    return TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru"),
                               QStringLiteral("Wastebasket"));
}

// The desktop trash below the user's data folder, for example
// /home/ana/.local/share/Trash/files/a.zip. It lies beside the application's own data folder
// passed to locations().
QString homeTrash(const QString &name)
{
    return home + QStringLiteral("/.local/share/Trash/files/") + name;
}

// Trash folders on other volumes carry the user's number. It is read at run time, so with user
// 1000 the path is /media/disk/.Trash-1000/files/a.zip; a fixed number would fit one user only.
QString topDirectoryTrash(const QString &name)
{
    return QStringLiteral("/media/disk/.Trash-%1/files/%2").arg(::getuid()).arg(name);
}

QString downloads(const QString &name)
{
    return home + QStringLiteral("/Downloads/") + name;
}

// Returns a plain list, so the tables can join several folders with + and control which one comes
// first in the records.
QList<HistoryRecord> movedInto(const QString &folder, const QStringList &names)
{
    QList<HistoryRecord> records;
    for (const QString &name : names)
        records.append(moved(downloads(name), downloads(folder + QLatin1Char('/') + name)));
    return records;
}

// Flattens name and count into texts such as "Images:3", keeping the order, so one comparison
// covers names, counts and sorting.
QStringList names(const QList<HistoryDestination> &destinations)
{
    QStringList list;
    for (const HistoryDestination &destination : destinations)
        list.append(destination.name + QLatin1Char(':') + QString::number(destination.count));
    return list;
}

// Stands in wherever the date has no bearing on the result, also as the time at which a file was
// put back.
const QDateTime someDate = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

} // namespace

class HistoryRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Destinations are sorted by count, highest first, and then by name. The first two tables list
    // the records in the opposite order, so the order of first appearance would fail.
    void destinationsByCountThenName_data()
    {
        QTest::addColumn<QList<HistoryRecord>>("records");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("equal counts: plain name order")
            << movedInto(QStringLiteral("Images"), {"a.png", "b.png", "c.png"})
                   + movedInto(QStringLiteral("Documents"), {"a.pdf", "b.pdf", "c.pdf"})
            << QStringList{"Documents:3", "Images:3"};
        QTest::addRow("most files first")
            << movedInto(QStringLiteral("Documents"), {"a.pdf"})
                   + movedInto(QStringLiteral("Images"), {"a.png", "b.png", "c.png", "d.png", "e.png"})
            << QStringList{"Images:5", "Documents:1"};
        // Names are compared by character code: Z is 90 and i is 105, so Zips comes before images.
        // A comparison without case would turn them round.
        QTest::addRow("case-sensitive: capitals first")
            << movedInto(QStringLiteral("images"), {"a.png"}) + movedInto(QStringLiteral("Zips"), {"a.zip"})
            << QStringList{"Zips:1", "images:1"};
        // Grouping goes by the name of the last folder, so Downloads/Images and Desktop/Images add
        // up to one destination with two files.
        QTest::addRow("same folder name in two places is one destination")
            << QList<HistoryRecord>{moved(downloads("a.png"), downloads("Images/a.png")),
                                    moved(home + "/Desktop/b.png", home + "/Desktop/Images/b.png")}
            << QStringList{"Images:2"};
    }

    void destinationsByCountThenName()
    {
        QFETCH(QList<HistoryRecord>, records);
        QFETCH(QStringList, expected);
        // No availability and an empty query: neither takes part in the destinations.
        const HistoryRow row = HistoryRows::makeRow(entry(someDate, records), std::nullopt, {}, locations());
        QCOMPARE(names(row.destinations), expected);
    }

    // The four records are counted differently. The failed one goes into failedCount only, and the
    // one without a destination counts as a file but adds to no destination and no source. Hence 3
    // files, yet only 2 in Images and 1 + 1 in the sources.
    void rowCountsSourcesAndCategories()
    {
        const HistoryEntry tidy = entry(someDate, {
            moved(downloads("photo.jpg"), downloads("Images/photo.jpg")),
            moved(home + "/Desktop/notes.pdf", downloads("Images/notes 2.pdf")),
            failed(downloads("busy.mov")),
            {.from = downloads("lost.txt"), .outcome = RecordOutcome::moved()}, // no destination
        });
        const HistoryRow row = HistoryRows::makeRow(tidy, std::nullopt, {}, locations());

        QCOMPARE(row.id, tidy.id);
        QCOMPARE(row.fileCount, 3);
        QCOMPARE(row.failedCount, 1);
        QCOMPARE(row.destinations.size(), 1);
        // The first file decides the category of its destination.
        QCOMPARE(row.destinations.first().category, FileCategory::images);
        QCOMPARE(row.destinations.first().count, 2);
        // Desktop stands first although the Downloads record comes earlier: the counts are equal,
        // so the name decides. Downloads has 1 and not 3, as neither busy.mov nor lost.txt is
        // counted.
        QCOMPARE(row.sources, (QList<HistorySource>{{.name = "Desktop", .count = 1}, {.name = "Downloads", .count = 1}}));
        QVERIFY(!row.isTrashOnly);
        QVERIFY(row.matches.isEmpty());
    }

    // Whether a file went to the trash is judged by its path as well as its outcome, so a plain
    // move into a trash folder counts too.
    void trashOnly_data()
    {
        QTest::addColumn<QList<HistoryRecord>>("records");
        QTest::addColumn<bool>("isTrashOnly");
        QTest::addColumn<QStringList>("destinations");

        QTest::addRow("trashed outcome") << QList<HistoryRecord>{trashed(downloads("a.zip"), homeTrash("a.zip"))}
                                         << true << QStringList{"Wastebasket:1"};
        QTest::addRow("moved into the home trash")
            << QList<HistoryRecord>{moved(downloads("a.zip"), homeTrash("a.zip")),
                                    trashed(downloads("b.zip"), homeTrash("b.zip"))}
            << true << QStringList{"Wastebasket:2"};
        QTest::addRow("moved into a top-directory trash")
            << QList<HistoryRecord>{moved(downloads("a.zip"), topDirectoryTrash("a.zip"))} << true
            << QStringList{"Wastebasket:1"};
        // A single file that went elsewhere is enough to end trash-only.
        QTest::addRow("one file to a folder")
            << QList<HistoryRecord>{trashed(downloads("a.zip"), homeTrash("a.zip")),
                                    moved(downloads("b.zip"), downloads("Archives/b.zip"))}
            << false << QStringList{"Archives:1", "Wastebasket:1"};
        // Downloads/.Trash is an ordinary folder and keeps its own name as the label.
        QTest::addRow("a folder named like a trash is no trash")
            << QList<HistoryRecord>{moved(downloads("a.zip"), downloads(".Trash/a.zip"))} << false
            << QStringList{".Trash:1"};
        // With no file moved at all the row is not trash-only, even though nothing went to another
        // place either.
        QTest::addRow("nothing moved") << QList<HistoryRecord>{failed(downloads("a.zip"))} << false << QStringList{};
    }

    void trashOnly()
    {
        QFETCH(QList<HistoryRecord>, records);
        QFETCH(bool, isTrashOnly);
        QFETCH(QStringList, destinations);
        const HistoryRow row = HistoryRows::makeRow(entry(someDate, records), std::nullopt, {}, locations());
        QCOMPARE(row.isTrashOnly, isTrashOnly);
        QCOMPARE(names(row.destinations), destinations);
        // The flag must agree with the label on each destination, also in the mixed case, where
        // only one of the two is the trash.
        for (const HistoryDestination &destination : row.destinations)
            QCOMPARE(destination.isTrash, destination.name == QStringLiteral("Wastebasket"));
    }

    // There is one item per record, in record order, failed and restored ones included. The six
    // records cover a folder under home, one outside it, home itself, the trash, a file put back
    // and a failure.
    void fileItemsShowWhereFilesAre()
    {
        const QDateTime undoneAt = someDate.addSecs(60);
        const HistoryEntry tidy = entry(someDate, {
            moved(downloads("photo.jpg"), downloads("Images/photo.jpg")),
            moved(downloads("clip.mov"), QStringLiteral("/Volumes/Disk/Stuff/clip.mov")),
            moved(downloads("a.txt"), home + QStringLiteral("/a.txt")),
            trashed(downloads("old.zip"), homeTrash("old.zip")),
            restored(moved(downloads("b.txt"), downloads("Text/b.txt")), undoneAt),
            failed(downloads("busy.pdf")),
        });
        const QList<HistoryItem> items = HistoryRows::fileItems(tidy, locations());

        QCOMPARE(items.size(), 6);
        QCOMPARE(items.at(0), (HistoryItem{.id = downloads("photo.jpg"), .name = "photo.jpg",
                                           .destination = QStringLiteral("Downloads \u203A Images"),
                                           .currentPath = downloads("Images/photo.jpg")}));
        // Outside home the label starts at the top of the path, without the leading slash.
        QCOMPARE(items.at(1).destination, QStringLiteral("Volumes \u203A Disk \u203A Stuff"));
        // A file placed directly in home has no folder left to name, so the home sign stands for
        // it.
        QCOMPARE(items.at(2).destination, QStringLiteral("~"));
        QCOMPARE(items.at(3).destination, QStringLiteral("Wastebasket"));
        // Once put back, the current path is the old source again and not Text/b.txt.
        QCOMPARE(items.at(4).currentPath, downloads("b.txt"));
        QVERIFY(items.at(4).isRestored);
        // A failed file has no destination and no current path; both must keep their default
        // values.
        QCOMPARE(items.at(5), (HistoryItem{.id = downloads("busy.pdf"), .name = "busy.pdf", .failed = true}));
    }

    // The offer depends on two things: the files the records still allow to be undone, and what
    // was reported, if anything.
    void undoOffer_data()
    {
        QTest::addColumn<QList<HistoryRecord>>("records");
        QTest::addColumn<std::optional<UndoAvailability>>("availability");
        QTest::addColumn<UndoOffer>("offer");

        const QList<HistoryRecord> three = movedInto(QStringLiteral("Images"), {"a.png", "b.png", "c.png"});
        QList<HistoryRecord> oneBack = three;
        oneBack[0] = restored(oneBack[0], someDate);

        // Four records: one already put back, one failed and two still moved, so without a report
        // the offer is all(2).
        QTest::addRow("nothing reported: every undoable file")
            << (oneBack + QList<HistoryRecord>{failed(downloads("x"))}) << std::optional<UndoAvailability>()
            << UndoOffer::all(2);
        QTest::addRow("reported some") << three << std::optional(UndoAvailability::some(1, 3)) << UndoOffer::some(1, 3);
        QTest::addRow("reported none") << three << std::optional(UndoAvailability::none()) << UndoOffer::none();
        // The records win over the report. The only file is back already, so a reported all(1)
        // must not lead to an offer.
        QTest::addRow("not undoable, whatever was reported")
            << QList<HistoryRecord>{restored(three[0], someDate)} << std::optional(UndoAvailability::all(1))
            << UndoOffer::none();
    }

    void undoOffer()
    {
        QFETCH(QList<HistoryRecord>, records);
        QFETCH(std::optional<UndoAvailability>, availability);
        QFETCH(UndoOffer, offer);
        QCOMPARE(HistoryRows::undoOffer(entry(someDate, records), availability), offer);
    }

    // The matching ignores case but not accents. Each case runs against the same three files, and
    // the expected names are written as they are stored.
    void searchByFileName_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QStringList>("matches");

        QTest::addRow("lower case finds capitals") << "invoice" << QStringList{"INVOICE-May.pdf"};
        QTest::addRow("surrounding spaces and tabs trimmed") << " \tmay\t " << QStringList{"INVOICE-May.pdf"};
        QTest::addRow("unaccented does not find accented") << "resume" << QStringList{};
        QTest::addRow("accented finds a decomposed name") << QStringLiteral("r\u00E9sum\u00E9")
                                                          << QStringList{QStringLiteral("Re\u0301sume\u0301.docx")};
        // Two of the files went into Documents, so a search over whole paths would find them.
        QTest::addRow("folder names are not searched") << "Documents" << QStringList{};
        QTest::addRow("failed files are searched") << "busy" << QStringList{"busy.key"};
    }

    void searchByFileName()
    {
        QFETCH(QString, searchText);
        QFETCH(QStringList, matches);
        // The second file is called x.docx at its destination, so the accent case passes only if
        // the source name is searched.
        const HistoryEntry tidy = entry(someDate, {
            moved(downloads("INVOICE-May.pdf"), downloads("Documents/INVOICE-May.pdf")),
            moved(downloads(QStringLiteral("Re\u0301sume\u0301.docx")), downloads("Documents/x.docx")),
            failed(downloads("busy.key")),
        });
        // makeRow takes a prepared query, so the typed text has to go through searchQuery first,
        // which does the trimming.
        const HistoryRow row =
            HistoryRows::makeRow(tidy, std::nullopt, HistoryRows::searchQuery(searchText), locations());
        QStringList found;
        for (const HistoryItem &item : row.matches)
            found.append(item.name);
        QCOMPARE(found, matches);
    }

    // Blanks must come out as the empty query, which makeRow treats as no search and not as a
    // search without matches.
    void searchOfBlanksIsNoSearch()
    {
        QCOMPARE(HistoryRows::searchQuery(QStringLiteral("  \t ")), QString());
        // Line breaks are not trimmed: they are part of the query.
        QCOMPARE(HistoryRows::searchQuery(QStringLiteral(" a\n")), QStringLiteral("a\n"));
    }

    // Berlin moves its clocks on 2026-03-29 (forward) and 2026-10-25 (back): a local
    // day is then 23 or 25 hours long, so neither UTC days nor 24-hour steps group right.
    void daysFollowTheLocalCalendar_data()
    {
        QTest::addColumn<QList<QDateTime>>("dates");
        QTest::addColumn<QList<QDateTime>>("dayStarts");
        QTest::addColumn<QList<int>>("rowsPerDay");

        // Given oldest first, expected newest first. The last date is 22:10 UTC on the 29th and
        // would join the day before if UTC days were used. The starts of the 29th and the 30th lie
        // 23 hours apart.
        QTest::addRow("spring forward")
            << QList<QDateTime>{inBerlin(2026, 3, 28, 23, 30), inBerlin(2026, 3, 29, 0, 30),
                                inBerlin(2026, 3, 29, 23, 30), inBerlin(2026, 3, 30, 0, 10)}
            << QList<QDateTime>{QDateTime(QDate(2026, 3, 29), QTime(22, 0), Qt::UTC),
                                QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC),
                                QDateTime(QDate(2026, 3, 27), QTime(23, 0), Qt::UTC)}
            << QList<int>{1, 2, 1};
        // The 25th starts at 22:00 UTC and lasts 25 hours. A 24-hour step would end it at 22:00
        // UTC the next evening and push the 23:55 entry, at 22:55 UTC, into the 26th.
        QTest::addRow("fall back")
            << QList<QDateTime>{inBerlin(2026, 10, 25, 0, 5), inBerlin(2026, 10, 25, 23, 55),
                                inBerlin(2026, 10, 26, 0, 5)}
            << QList<QDateTime>{QDateTime(QDate(2026, 10, 25), QTime(23, 0), Qt::UTC),
                                QDateTime(QDate(2026, 10, 24), QTime(22, 0), Qt::UTC)}
            << QList<int>{1, 2};
    }

    void daysFollowTheLocalCalendar()
    {
        QFETCH(QList<QDateTime>, dates);
        QFETCH(QList<QDateTime>, dayStarts);
        QFETCH(QList<int>, rowsPerDay);

        QList<HistoryRow> rows;
        for (const QDateTime &date : dates)
            rows.append(HistoryRows::makeRow(entry(date, movedInto("Images", {"a.png"})), std::nullopt, {},
                                             locations()));
        const QList<HistoryDay> days = HistoryRows::groupByDay(rows, berlin());

        QList<QDateTime> starts;
        QList<int> counts;
        for (const HistoryDay &day : days) {
            // A day's id is the moment it starts, so the ids are compared with the expected starts
            // directly.
            starts.append(day.id);
            counts.append(int(day.entries.size()));
            // Starts at 1 because each entry is compared with the one before it; a day with one
            // entry has nothing to compare.
            for (qsizetype i = 1; i < day.entries.size(); ++i)
                QVERIFY2(day.entries.at(i - 1).date > day.entries.at(i).date, "newest first within a day");
        }
        QCOMPARE(starts, dayStarts);
        QCOMPARE(counts, rowsPerDay);
    }

    // Equal dates leave nothing to sort by, so the sorting has to be stable. An unstable one could
    // swap such rows from one rebuild to the next.
    void equalDatesKeepStoreOrder()
    {
        const QList<HistoryRow> rows{
            HistoryRows::makeRow(entry(someDate, {}), std::nullopt, {}, locations()),
            HistoryRows::makeRow(entry(someDate, {}), std::nullopt, {}, locations()),
        };
        const QList<HistoryDay> days = HistoryRows::groupByDay(rows, berlin());
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first().entries, rows);
    }

    void weekFacts_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<HistoryFacts>("facts");

        // Now is 2026-04-02 12:00 in Berlin (summer time); a week back is 2026-03-26
        // 12:00 in winter time, 11:00 UTC, an hour later than 7 × 24 hours back.
        const QDateTime inside = inBerlin(2026, 3, 26, 12, 30);
        // At 10:30 UTC this lies after the point 7 × 24 hours back, 10:00 UTC, but before the
        // calendar one, 11:00 UTC. Counting by hours would include it and give 3 files instead of
        // 2.
        const QDateTime outside = inBerlin(2026, 3, 26, 11, 30);

        QTest::addRow("empty history") << QList<HistoryEntry>{} << HistoryFacts{};
        QTest::addRow("a week back by the calendar, not by hours")
            << QList<HistoryEntry>{entry(inside, movedInto("Images", {"a.png", "b.png"})),
                                   entry(outside, movedInto("Images", {"c.png"}))}
            << HistoryFacts{.weekCount = 2, .mostCommon = FileCategory::images};
        // With no file inside the week the facts equal those of an empty history.
        QTest::addRow("eight days ago does not count")
            << QList<HistoryEntry>{entry(inBerlin(2026, 3, 25, 12, 0), movedInto("Images", {"a.png"}))}
            << HistoryFacts{};
        // Three files each. Images comes first in the entries and still loses, so the order of the
        // categories decides and not the order of the records.
        QTest::addRow("a tie goes to the earlier category")
            << QList<HistoryEntry>{entry(inside, movedInto("Images", {"a.png", "b.png", "c.png"})),
                                   entry(inside, movedInto("Documents", {"a.pdf", "b.pdf", "c.pdf"}))}
            << HistoryFacts{.weekCount = 6, .mostCommon = FileCategory::documents};
        // Of the three files only the trashed archive is left to count: going to the trash counts
        // as tidied, while a file put back or failed does not.
        QTest::addRow("files put back and failed files do not count")
            << QList<HistoryEntry>{entry(inside, {restored(moved(downloads("a.png"), downloads("I/a.png")), inside),
                                                  failed(downloads("b.png")),
                                                  trashed(downloads("c.zip"), homeTrash("c.zip"))})}
            << HistoryFacts{.weekCount = 1, .mostCommon = FileCategory::archives};
    }

    void weekFacts()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(HistoryFacts, facts);
        // The time is passed in, so the result does not depend on when the test runs. It has to
        // stay in step with the dates in the table.
        const QDateTime now = inBerlin(2026, 4, 2, 12, 0);
        QCOMPARE(HistoryRows::computeFacts(entries, now, berlin()), facts);
    }
};

ZIRU_TEST_MAIN(HistoryRowsTest)
#include "tst_HistoryRows.moc"

/*
 * Checks how AutoTidyGate::split() sorts planned moves into movable, held back and waiting, and
 * which wakeAt it gives for looking again. AutoTidyGate::wakeDates() is checked for the date of
 * each single file, which is the first-seen date plus the wait. The helpers turn short names into
 * moves and paths, and ages in seconds into dates before a fixed moment, so that the data rows
 * need only names and numbers.
 */
#include "TestEnvironment.h"

#include "engine/AutoTidyGate.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Passed into split() in place of the clock, so the rows give the same result whenever the test
// runs.
const QDateTime now = QDateTime(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC);
constexpr double fiveMinutes = 300;

// The source path identifies a file. pathsOf() and firstSeenOf() build their keys through this
// function as well, so equal names always meet.
PlannedMove moveOf(const QString &name)
{
    return PlannedMove{.source = u"/home/ana/Downloads/"_s + name,
                       .destination = u"/home/ana/Documents/"_s + name,
                       .group = u"Documents"_s,
                       .reason = u"Documents"_s,
                       .groupDirectory = u"/home/ana/Documents"_s,
                       .sourceIdentity = {}};
}

// Keeps order and duplicates; wakeDates() below plans the same file twice on purpose.
QList<PlannedMove> movesOf(const QStringList &names)
{
    QList<PlannedMove> moves;
    for (const QString &name : names)
        moves.append(moveOf(name));
    return moves;
}

// The way back from moveOf(): the last path section of "/home/ana/Downloads/b" is "b". The order
// is kept, so the comparisons also check the order split() returns.
QStringList namesOf(const QList<PlannedMove> &moves)
{
    QStringList names;
    for (const PlannedMove &move : moves)
        names.append(move.source.section(u'/', -1));
    return names;
}

QSet<QString> pathsOf(const QStringList &names)
{
    QSet<QString> paths;
    for (const QString &name : names)
        paths.insert(moveOf(name).source);
    return paths;
}

// First-seen dates as "name" -> seconds before now.
using Seen = QMap<QString, qint64>;

// A positive number lies in the past and a negative one in the future: 3600 is an hour ago, -30 is
// in half a minute. A name left out of the map gets no date and counts as never seen.
QHash<QString, QDateTime> firstSeenOf(const Seen &seen)
{
    QHash<QString, QDateTime> dates;
    for (auto it = seen.begin(); it != seen.end(); ++it)
        dates.insert(moveOf(it.key()).source, now.addSecs(-it.value()));
    return dates;
}

} // namespace

class tst_AutoTidyGate : public QObject
{
    Q_OBJECT

private slots:
    // Each planned name appears in exactly one of the three result columns, in the order of the
    // plan.
    void split_data()
    {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("heldBack");
        QTest::addColumn<bool>("mayTidyNow");
        QTest::addColumn<Seen>("seen");
        QTest::addColumn<double>("wait");
        QTest::addColumn<QStringList>("movable");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<qint64>("wakeInSeconds"); // -1: no wakeAt

        // Without permission the dates do not matter: "a" is long overdue and "c" was never seen,
        // yet both are held. No wake date is given, since nothing is waiting for time to pass.
        QTest::addRow("not allowed: everything held back, in order, whatever the dates")
            << QStringList{u"b"_s, u"a"_s, u"c"_s} << QStringList{} << false << Seen{{u"a"_s, 3600}, {u"b"_s, 0}}
            << fiveMinutes << QStringList{} << QStringList{u"b"_s, u"a"_s, u"c"_s} << QStringList{} << qint64(-1);
        QTest::addRow("held back and overdue is held back")
            << QStringList{u"a"_s} << QStringList{u"a"_s} << true << Seen{{u"a"_s, 3600}} << fiveMinutes
            << QStringList{} << QStringList{u"a"_s} << QStringList{} << qint64(-1);
        // Seen 300 seconds ago with a wait of 300 gives a wake date of exactly now, which is due.
        // Seen 299 seconds ago gives one second from now, which still waits.
        QTest::addRow("wake date equal to now is due; one second later waits")
            << QStringList{u"due"_s, u"later"_s} << QStringList{} << true << Seen{{u"due"_s, 300}, {u"later"_s, 299}}
            << fiveMinutes << QStringList{u"due"_s} << QStringList{} << QStringList{u"later"_s} << qint64(1);
        // The remaining waits are 290, 200 and 250 seconds, so "b" sets the wake date although it
        // is neither first nor last in the list.
        QTest::addRow("earliest wake date among the waiting")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{} << true
            << Seen{{u"a"_s, 10}, {u"b"_s, 100}, {u"c"_s, 50}} << fiveMinutes << QStringList{} << QStringList{}
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << qint64(200);
        QTest::addRow("two waiting with the same wake date")
            << QStringList{u"a"_s, u"b"_s} << QStringList{} << true << Seen{{u"a"_s, 60}, {u"b"_s, 60}} << fiveMinutes
            << QStringList{} << QStringList{} << QStringList{u"a"_s, u"b"_s} << qint64(240);
        // Without a first-seen date there is nothing to count from. The file waits but adds no
        // wake date, and the file that is due needs none.
        QTest::addRow("never seen: waiting, no wake date")
            << QStringList{u"unseen"_s, u"due"_s} << QStringList{} << true << Seen{{u"due"_s, 600}} << fiveMinutes
            << QStringList{u"due"_s} << QStringList{} << QStringList{u"unseen"_s} << qint64(-1);
        QTest::addRow("never seen does not hide another's wake date")
            << QStringList{u"unseen"_s, u"soon"_s} << QStringList{} << true << Seen{{u"soon"_s, 0}} << fiveMinutes
            << QStringList{} << QStringList{} << QStringList{u"unseen"_s, u"soon"_s} << qint64(300);
        // With no wait the wake date equals the first-seen date, here now, so "a" is due. Being
        // held back still wins for "b".
        QTest::addRow("no wait: movable at once") << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s} << true
                                                  << Seen{{u"a"_s, 0}, {u"b"_s, 0}} << 0.0 << QStringList{u"a"_s}
                                                  << QStringList{u"b"_s} << QStringList{} << qint64(-1);
        // Even without a wait, the file is not due before its first-seen date, which lies 30
        // seconds ahead.
        QTest::addRow("no wait, first seen in the future")
            << QStringList{u"a"_s} << QStringList{} << true << Seen{{u"a"_s, -30}} << 0.0 << QStringList{}
            << QStringList{} << QStringList{u"a"_s} << qint64(30);
        // No date can be worked out from such a wait, so a file seen an hour ago keeps waiting and
        // wakeAt stays empty.
        QTest::addRow("a wait that is not a number is never due")
            << QStringList{u"a"_s} << QStringList{} << true << Seen{{u"a"_s, 3600}}
            << std::numeric_limits<double>::quiet_NaN() << QStringList{} << QStringList{} << QStringList{u"a"_s}
            << qint64(-1);
        QTest::addRow("nothing planned") << QStringList{} << QStringList{} << true << Seen{} << fiveMinutes
                                         << QStringList{} << QStringList{} << QStringList{} << qint64(-1);
    }

    void split()
    {
        QFETCH(QStringList, moves);
        QFETCH(QStringList, heldBack);
        QFETCH(bool, mayTidyNow);
        QFETCH(Seen, seen);
        QFETCH(double, wait);
        QFETCH(QStringList, movable);
        QFETCH(QStringList, held);
        QFETCH(QStringList, waiting);
        QFETCH(qint64, wakeInSeconds);

        const AutoTidyGate::Split split =
            AutoTidyGate::split(movesOf(moves), pathsOf(heldBack), mayTidyNow, firstSeenOf(seen), now, wait);

        QCOMPARE(namesOf(split.movable), movable);
        QCOMPARE(namesOf(split.heldBack), held);
        QCOMPARE(namesOf(split.waiting), waiting);
        // A negative number in the row stands for an empty wakeAt. Comparing the optionals as a
        // whole also catches a date where none is expected.
        QCOMPARE(split.wakeAt, wakeInSeconds < 0 ? std::nullopt : std::optional(now.addSecs(wakeInSeconds)));
    }

    // A wait far beyond any setting must not overflow into a date in the past.
    void absurdWaits_data()
    {
        QTest::addColumn<double>("wait");
        QTest::addColumn<bool>("due");

        QTest::addRow("1e300 seconds waits") << 1e300 << false;
        QTest::addRow("the largest double waits") << std::numeric_limits<double>::max() << false;
        // About 3.16e13 seconds, or 3.16e16 milliseconds, still fit into 64 bits, unlike the rows
        // above. This row covers a wait that is absurd but can be represented.
        QTest::addRow("a million years waits") << 1e6 * 366 * 86400 << false;
        QTest::addRow("infinity waits") << std::numeric_limits<double>::infinity() << false;
        // A huge negative wait puts the wake date far before now, so the overflow must not turn it
        // into a date ahead.
        QTest::addRow("-1e300 seconds is due") << -1e300 << true;
    }

    // A wait too large for a date may leave the date out or give a distant one; both are accepted.
    // Which list the file lands in is fixed by the row.
    void absurdWaits()
    {
        QFETCH(double, wait);
        QFETCH(bool, due);

        const AutoTidyGate::Split split =
            AutoTidyGate::split(movesOf({u"a"_s}), {}, true, firstSeenOf({{u"a"_s, 3600}}), now, wait);
        QCOMPARE(namesOf(split.movable), due ? QStringList{u"a"_s} : QStringList{});
        QCOMPARE(namesOf(split.waiting), due ? QStringList{} : QStringList{u"a"_s});
        // Any wake date is far ahead, never one that fires at once.
        if (split.wakeAt)
            QVERIFY(*split.wakeAt > now.addYears(1000));
        // value() returns an invalid date if the file has no entry, so the check below covers both
        // outcomes: no date, or one on the correct side of now.
        const QDateTime wake = AutoTidyGate::wakeDates(movesOf({u"a"_s}), {}, firstSeenOf({{u"a"_s, 3600}}), wait)
                                   .value(moveOf(u"a"_s).source);
        QVERIFY(!wake.isValid() || (due ? wake < now : wake > now.addYears(1000)));
    }

    void wakeDates()
    {
        // "a" is planned twice (the same file): one entry.
        const QList<PlannedMove> moves = movesOf({u"a"_s, u"held"_s, u"unseen"_s, u"a"_s});
        const QHash<QString, QDateTime> dates = AutoTidyGate::wakeDates(
            moves, pathsOf({u"held"_s}), firstSeenOf({{u"a"_s, 100}, {u"held"_s, 100}}), 90.5);

        QCOMPARE(dates.size(), 1);
        // The half second survives: 90.5 seconds become 90,500 milliseconds. The result lies 9.5
        // seconds before now, so dates already passed are returned as well.
        QCOMPARE(dates.value(moveOf(u"a"_s).source), now.addSecs(-100).addMSecs(90'500));
        QVERIFY(!dates.contains(moveOf(u"held"_s).source));
        QVERIFY(!dates.contains(moveOf(u"unseen"_s).source));
        QVERIFY(AutoTidyGate::wakeDates({}, {}, {}, fiveMinutes).isEmpty());
    }
};

ZIRU_TEST_MAIN(tst_AutoTidyGate)
#include "tst_AutoTidyGate.moc"

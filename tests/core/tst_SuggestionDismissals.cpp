/*
 * Checks a memory of dismissed suggestions that maps a key to the date it was dismissed, with one
 * lifetime for the whole map. dismissing returns a new value with the key recorded, from which
 * lapsed entries and any surplus over 100 have been dropped; isDismissed asks whether a key's date
 * is still in force at a given time. The time is passed in with each call, so the results do not
 * depend on the clock of the machine.
 */
#include "TestEnvironment.h"

#include "suggest/SuggestionDismissals.h"

#include <QtTest>

namespace {

const QDateTime base = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Seconds in a day. The type matters: QtTest wants row values of exactly the column's type, and a
// product with this constant stays a qint64.
constexpr qint64 day = 86400;

} // namespace

class tst_SuggestionDismissals : public QObject
{
    Q_OBJECT

private slots:
    void emptyMemory()
    {
        const SuggestionDismissals empty;
        QVERIFY(!empty.isDismissed(QStringLiteral("type:pdf"), base));
        // A null key is an ordinary miss, not an error.
        QVERIFY(!empty.isDismissed(QString(), base));

        const SuggestionDismissals one = empty.dismissing(QStringLiteral("type:pdf"), base);
        QCOMPARE(one.dates.size(), 1);
        QCOMPARE(one.dates.value(QStringLiteral("type:pdf")), base);
        QCOMPARE(one.keyLifetime, SuggestionDismissals::snoozeLifetime);
        QVERIFY(empty.dates.isEmpty()); // the receiver is unchanged
    }

    // An entry is in force while it is less than one lifetime away from the time asked about, in
    // either direction. A snooze lasts 604800 seconds: 604799 is still in force, 604800 is not.
    void inForce_data()
    {
        QTest::addColumn<double>("lifetime");
        QTest::addColumn<qint64>("secondsAfter");
        QTest::addColumn<bool>("dismissed");

        const double snooze = SuggestionDismissals::snoozeLifetime;
        const double dismiss = SuggestionDismissals::dismissLifetime;
        QTest::addRow("snooze at the moment it was made") << snooze << qint64(0) << true;
        QTest::addRow("snooze after 6 days 23 hours") << snooze << 7 * day - 3600 << true;
        QTest::addRow("snooze one second before 7 days") << snooze << 7 * day - 1 << true;
        QTest::addRow("snooze at exactly 7 days") << snooze << 7 * day << false;
        // A negative offset asks about a time before the recorded date. At 6 days (518400 seconds)
        // the entry still holds; at 7 it does not, so a wrong clock cannot silence a suggestion
        // for long.
        QTest::addRow("snooze dated 6 days ahead (clock set back)") << snooze << -6 * day << true;
        QTest::addRow("snooze dated exactly 7 days ahead") << snooze << -7 * day << false;
        QTest::addRow("dismissal after 89 days") << dismiss << 89 * day << true;
        QTest::addRow("dismissal at exactly 90 days") << dismiss << 90 * day << false;
    }

    void inForce()
    {
        QFETCH(double, lifetime);
        QFETCH(qint64, secondsAfter);
        QFETCH(bool, dismissed);

        const SuggestionDismissals memory{.dates = {{QStringLiteral("invoice|pdf"), base}}, .keyLifetime = lifetime};
        QCOMPARE(memory.isDismissed(QStringLiteral("invoice|pdf"), base.addSecs(secondsAfter)), dismissed);
        QVERIFY(!memory.isDismissed(QStringLiteral("INVOICE|pdf"), base)); // keys are exact
    }

    // The date of the new entry serves as the present when old ones are dropped. With a lifetime
    // of 90 days, or 7776000 seconds, an entry 7775999 seconds old stays and one of 7776000 goes.
    void recordingDropsLapsedEntries_data()
    {
        QTest::addColumn<qint64>("secondsLater");
        QTest::addColumn<bool>("olderKept");

        QTest::addRow("one second before the lifetime: kept") << 90 * day - 1 << true;
        QTest::addRow("exactly the lifetime: dropped") << 90 * day << false;
        QTest::addRow("long after: dropped") << 400 * day << false;
        // Here the older entry lies 400 days in the future of the new one. Dropping looks at age
        // alone, so a date ahead is kept although isDismissed would not count it.
        QTest::addRow("recorded before the older one: kept") << -400 * day << true;
    }

    void recordingDropsLapsedEntries()
    {
        QFETCH(qint64, secondsLater);
        QFETCH(bool, olderKept);

        const SuggestionDismissals memory{.dates = {{QStringLiteral("old"), base}},
                                          .keyLifetime = SuggestionDismissals::dismissLifetime};
        const QDateTime later = base.addSecs(secondsLater);
        const SuggestionDismissals result = memory.dismissing(QStringLiteral("new"), later);

        QCOMPARE(result.dates.contains(QStringLiteral("old")), olderKept);
        QCOMPARE(result.dates.value(QStringLiteral("new")), later);
        // The lifetime carries over to the new value instead of falling back to the default
        // snooze.
        QCOMPARE(result.keyLifetime, SuggestionDismissals::dismissLifetime);
    }

    void recordingTheSameKeyKeepsOneEntry()
    {
        const SuggestionDismissals first = SuggestionDismissals().dismissing(QStringLiteral("type:pdf"), base);
        const SuggestionDismissals second = first.dismissing(QStringLiteral("type:pdf"), base.addSecs(3600));
        QCOMPARE(second.dates.size(), 1);
        QCOMPARE(second.dates.value(QStringLiteral("type:pdf")), base.addSecs(3600));

        // Recording it again with an earlier date replaces the date as well.
        const SuggestionDismissals back = second.dismissing(QStringLiteral("type:pdf"), base);
        QCOMPARE(back.dates.value(QStringLiteral("type:pdf")), base);
    }

    void surplusGoesOldestFirst()
    {
        // 100 entries, none lapsed: "k000" … "k099" dated one minute apart, except that
        // three share the oldest date.
        SuggestionDismissals memory{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime};
        // Key k000 gets the base date and k099 one 99 minutes later, so the dates rise with the
        // keys before two of them are changed below.
        for (int i = 0; i < 100; ++i)
            memory.dates.insert(QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')), base.addSecs(60 * i));
        memory.dates[QStringLiteral("k050")] = base;
        memory.dates[QStringLiteral("k070")] = base;

        // Entry 101 pushes one out. A day is far below the 90-day lifetime, so nothing lapses and
        // the limit alone decides; among k000, k050 and k070, which share the oldest date, the
        // first key goes.
        const SuggestionDismissals once = memory.dismissing(QStringLiteral("fresh"), base.addSecs(day));
        QCOMPARE(once.dates.size(), 100);
        QVERIFY(once.dates.contains(QStringLiteral("fresh")));
        QVERIFY(!once.dates.contains(QStringLiteral("k000"))); // sorts first among the oldest
        QVERIFY(once.dates.contains(QStringLiteral("k050")));
        QVERIFY(once.dates.contains(QStringLiteral("k070")));

        // The same step again: k000 is gone, so k050 is now first among the oldest. "fresh" has
        // the same date as the new key and stays.
        const SuggestionDismissals twice = once.dismissing(QStringLiteral("fresher"), base.addSecs(day));
        QCOMPARE(twice.dates.size(), 100);
        QVERIFY(!twice.dates.contains(QStringLiteral("k050")));
        QVERIFY(twice.dates.contains(QStringLiteral("k070")));
        QVERIFY(twice.dates.contains(QStringLiteral("fresh")));
    }

    void surplusTieBreakIsPlainOrder()
    {
        // Plain order is not case-folded: "Z" comes before "a".
        SuggestionDismissals memory{.dates = {}, .keyLifetime = SuggestionDismissals::dismissLifetime};
        // 98 entries dated 60 to 157 seconds after the base, so the two added next are the oldest
        // and the map is exactly full at 100.
        for (int i = 0; i < 98; ++i)
            memory.dates.insert(QStringLiteral("n%1").arg(i), base.addSecs(60 + i));
        memory.dates.insert(QStringLiteral("apple"), base);
        memory.dates.insert(QStringLiteral("Zebra"), base);

        const SuggestionDismissals result = memory.dismissing(QStringLiteral("new"), base.addSecs(day));
        QCOMPARE(result.dates.size(), 100);
        QVERIFY(!result.dates.contains(QStringLiteral("Zebra")));
        QVERIFY(result.dates.contains(QStringLiteral("apple")));
    }

    void futureEntryLeavesOnlyThroughTheLimit()
    {
        // 1000 days ahead is far outside the 7-day snooze, so the entry is not in force, but it
        // has no age to lapse by either.
        const QDateTime farAhead = base.addSecs(1000 * day);
        SuggestionDismissals memory{.dates = {{QStringLiteral("ahead"), farAhead}},
                                    .keyLifetime = SuggestionDismissals::snoozeLifetime};
        memory = memory.dismissing(QStringLiteral("now"), base);
        QVERIFY(memory.dates.contains(QStringLiteral("ahead")));
        QVERIFY(!memory.isDismissed(QStringLiteral("ahead"), base)); // not in force, yet kept
    }

    void equality()
    {
        const QMap<QString, QDateTime> dates{{QStringLiteral("type:pdf"), base}};
        const SuggestionDismissals snoozes{.dates = dates};
        QCOMPARE(snoozes.keyLifetime, SuggestionDismissals::snoozeLifetime);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        QVERIFY(snoozes == (SuggestionDismissals{.dates = dates, .keyLifetime = 604800}));
        QVERIFY(snoozes != (SuggestionDismissals{.dates = dates, .keyLifetime = SuggestionDismissals::dismissLifetime}));
        // The lifetimes are equal here and one date differs by a single second, which is enough to
        // make the values unequal.
        QVERIFY(snoozes != (SuggestionDismissals{.dates = {{QStringLiteral("type:pdf"), base.addSecs(1)}}}));
    }
};

ZIRU_TEST_MAIN(tst_SuggestionDismissals)
#include "tst_SuggestionDismissals.moc"

/*
 * Checks that a wait in minutes always ends up between 1 and 60, whether it comes as whole minutes
 * or as seconds. Seconds are rounded up to full minutes, and a value that is not finite gives 5.
 */
#include "rules/AutoTidyWait.h"

#include "TestEnvironment.h"

#include <limits>

class tst_AutoTidyWait : public QObject
{
    Q_OBJECT

private slots:
    void clamp_data();
    void clamp();
    void minutesFromSeconds_data();
    void minutesFromSeconds();
};

void tst_AutoTidyWait::clamp_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<int>("expected");

    QTest::addRow("0 gives the lower bound") << qint64(0) << 1;
    QTest::addRow("1 stays") << qint64(1) << 1;
    QTest::addRow("30 stays") << qint64(30) << 30;
    QTest::addRow("60 stays") << qint64(60) << 60;
    QTest::addRow("61 gives the upper bound") << qint64(61) << 60;
    QTest::addRow("negative gives the lower bound") << qint64(-7) << 1;
    // The bound has to be applied to the 64-bit value. Cut down to 32 bits first, this number
    // would become -1 and give 1 instead of 60.
    QTest::addRow("beyond 32 bits gives the upper bound") << std::numeric_limits<qint64>::max() << 60;
    QTest::addRow("below 32 bits gives the lower bound") << std::numeric_limits<qint64>::min() << 1;
}

void tst_AutoTidyWait::clamp()
{
    QFETCH(qint64, minutes);
    QFETCH(int, expected);
    QCOMPARE(AutoTidyWait::clamp(minutes), expected);
}

void tst_AutoTidyWait::minutesFromSeconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("expected");

    QTest::addRow("not a number gives the default") << std::numeric_limits<double>::quiet_NaN() << 5;
    // Infinity is treated as unusable, not as very large: it gives 5, while the finite 1e300 below
    // gives 60.
    QTest::addRow("infinity gives the default") << std::numeric_limits<double>::infinity() << 5;
    QTest::addRow("minus infinity gives the default") << -std::numeric_limits<double>::infinity() << 5;
    QTest::addRow("0 gives 1") << 0.0 << 1;
    QTest::addRow("negative gives 1") << -120.0 << 1;
    QTest::addRow("10 rounds up to 1") << 10.0 << 1;
    QTest::addRow("59 rounds up to 1") << 59.0 << 1;
    QTest::addRow("60 is 1") << 60.0 << 1;
    QTest::addRow("61 rounds up to 2") << 61.0 << 2;
    QTest::addRow("60.5 rounds up to 2") << 60.5 << 2;
    QTest::addRow("300 is 5") << 300.0 << 5;
    QTest::addRow("3600 is 60") << 3600.0 << 60;
    // Rounding up gives 61 minutes, which the upper bound then brings back to 60.
    QTest::addRow("3601 gives 60") << 3601.0 << 60;
    // The bound must come before the conversion to int, because converting a double outside the
    // range of int is undefined.
    QTest::addRow("huge gives 60") << 1e300 << 60;
}

void tst_AutoTidyWait::minutesFromSeconds()
{
    QFETCH(double, seconds);
    QFETCH(int, expected);
    QCOMPARE(AutoTidyWait::minutesFromSeconds(seconds), expected);
    // Both functions must agree on every row, the unusable values included.
    QCOMPARE(AutoTidyWait::migratedMinutes(seconds), expected);
}

ZIRU_TEST_MAIN(tst_AutoTidyWait)
#include "tst_AutoTidyWait.moc"

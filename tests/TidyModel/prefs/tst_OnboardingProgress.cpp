/*
 * Checks when the suggestions prompt falls due and which manual tidies count towards it. Most
 * cases work on plain OnboardingProgress values with the time and zone passed in, so the rows need
 * neither a real clock nor a file. Slots ending in _data fill a table, and the slot of the same
 * name runs once per row. The last case goes through Preferences on a temporary directory, where
 * the stage decides whether a tidy is counted at all.
 */
#include "TestEnvironment.h"

#include "OnboardingProgress.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Stage = OnboardingProgress::Stage;

const QTimeZone berlin("Europe/Berlin");

// A wall-clock time in Berlin, as the UTC date the models keep.
QDateTime inBerlin(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), berlin).toUTC();
}

OnboardingProgress completed(qint64 manualTidies, const std::optional<QDateTime> &completedAt)
{
    return {.stage = Stage::completed, .manualTidies = manualTidies, .completedAt = completedAt};
}

} // namespace

class tst_OnboardingProgress : public QObject
{
    Q_OBJECT

private slots:
    // If this check fails, Qt Test runs none of the other slots, so a system without data for the
    // zone gives one clear failure instead of many wrong dates.
    void initTestCase() { QVERIFY(berlin.isValid()); }

    void stages_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("allowsScanning");
        QTest::addColumn<bool>("isCompleted");

        QTest::addRow("not started") << Stage::notStarted << false << false;
        QTest::addRow("folders") << Stage::folders << false << false;
        // Scanning opens at preview, one stage before completion, so the two flags differ in this
        // row only.
        QTest::addRow("preview") << Stage::preview << true << false;
        QTest::addRow("completed") << Stage::completed << true << true;
    }

    void stages()
    {
        QFETCH(Stage, stage);
        QFETCH(bool, allowsScanning);
        QFETCH(bool, isCompleted);
        const OnboardingProgress progress{.stage = stage};
        QCOMPARE(progress.allowsScanning(), allowsScanning);
        QCOMPARE(progress.isCompleted(), isCompleted);
    }

    void promptDue_data()
    {
        QTest::addColumn<OnboardingProgress>("progress");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");

        const QDateTime done = inBerlin(2024, 5, 6, 12);
        // The count is enough by itself: no time at all has passed since completion.
        QTest::addRow("third manual tidy, in the same second") << completed(3, done) << done << true;
        QTest::addRow("third manual tidy, no completion date") << completed(3, std::nullopt) << done << true;
        QTest::addRow("two tidies, 2 days and 23 hours on")
            << completed(2, done) << done.addSecs(71 * 3600) << false;
        QTest::addRow("two tidies, 3 days on") << completed(2, done) << done.addDays(3) << true;
        // Without a completion date the wait has no starting point, so even 30 days leave two
        // tidies short.
        QTest::addRow("no completion date") << completed(2, std::nullopt) << done.addDays(30) << false;
        QTest::addRow("no tidies, no completion date") << completed(0, std::nullopt) << done.addDays(30) << false;
        // Ten tidies and 30 days would each be enough, yet a prompt already shown is not due
        // again.
        QTest::addRow("already shown")
            << OnboardingProgress{.stage = Stage::completed,
                                  .manualTidies = 10,
                                  .completedAt = done,
                                  .suggestionsShown = true}
            << done.addDays(30) << false;
        QTest::addRow("not completed, many tidies")
            << OnboardingProgress{.stage = Stage::preview, .manualTidies = 10, .completedAt = done}
            << done.addDays(30) << false;
        QTest::addRow("a clock before completion") << completed(0, done) << done.addDays(-5) << false;

        // Calendar days: 71 hours across the spring change, 73 across the autumn one.
        const QDateTime spring = inBerlin(2024, 3, 29, 12);
        // Noon on 29 March is 11:00 UTC and noon on 1 April is 10:00 UTC, because the clocks go
        // forward on 31 March. The third day is therefore complete after 71 hours, and one second
        // less must still fail.
        QTest::addRow("spring change, a second short of 71 hours")
            << completed(0, spring) << spring.addSecs(71 * 3600 - 1) << false;
        QTest::addRow("spring change, 71 hours") << completed(0, spring) << spring.addSecs(71 * 3600) << true;
        const QDateTime autumn = inBerlin(2024, 10, 25, 12);
        // Noon on 25 October is 10:00 UTC and noon on 28 October is 11:00 UTC, so a fixed 72 hours
        // falls an hour short.
        QTest::addRow("autumn change, 72 hours") << completed(0, autumn) << autumn.addSecs(72 * 3600) << false;
        QTest::addRow("autumn change, 73 hours") << completed(0, autumn) << autumn.addSecs(73 * 3600) << true;
    }

    void promptDue()
    {
        QFETCH(OnboardingProgress, progress);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        QCOMPARE(progress.isSuggestionsPromptDue(now, berlin), due);
    }

    void manualTidiesCountOnlyAfterCompletion()
    {
        const QTemporaryDir dir;
        const auto store = PreferencesStore::make(std::make_shared<UserDefaults>(dir.filePath(u"prefs.json"_s)),
                                                  TidyLocations::make(dir.filePath(u"home"_s),
                                                                      dir.filePath(u"data"_s)));
        Preferences preferences(store);
        // Loading comes first because changes made to unloaded preferences are not kept as stored
        // settings.
        preferences.load();
        const QDateTime now = inBerlin(2024, 5, 6, 12);

        preferences.setOnboarding({.stage = Stage::preview});
        for (int tidy = 0; tidy < 3; ++tidy)
            preferences.countManualTidy();
        QCOMPARE(preferences.onboarding().manualTidies, 0);

        preferences.setOnboarding({.stage = Stage::completed, .completedAt = now});
        preferences.countManualTidy();
        preferences.countManualTidy();
        // The time passed in equals the completion date, so the wait cannot make the prompt due
        // and only the third tidy can change the answer.
        QVERIFY(!preferences.onboarding().isSuggestionsPromptDue(now, berlin));
        preferences.countManualTidy();
        QCOMPARE(preferences.onboarding().manualTidies, 3);
        QVERIFY(preferences.onboarding().isSuggestionsPromptDue(now, berlin));
    }
};

ZIRU_TEST_MAIN(tst_OnboardingProgress)
#include "tst_OnboardingProgress.moc"

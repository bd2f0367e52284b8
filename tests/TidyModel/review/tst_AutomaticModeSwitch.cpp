/*
 * Checks how automatic tidying is switched on and off, using real preferences stored in a
 * temporary directory and a clock that stands still. Tests call make() first, then fill m_due,
 * which the switch reads back through a callback, and then send it requests, answers, dismissals
 * or news of a scan. The outcome is read from three places: the pending question, the autoTidy
 * setting and the cutoff time. The data tables separate a due count that is unknown from one that
 * is zero, because the switch treats the two differently.
 */
#include "TestEnvironment.h"

#include "AutomaticModeSwitch.h"
#include "Preferences.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using DueMap = std::optional<QHash<QString, QDateTime>>;

// The one clock value shared by waiting() and the switch. Because it never advances, a file can be
// due exactly now, and a cutoff can be compared for equality instead of within a tolerance.
const QDateTime now = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);

// Waiting files: `due` of them already due (one exactly now), the rest later.
DueMap waiting(int due, int later)
{
    // The returned optional always holds a map, so waiting(0, 0) means "known, and nothing is
    // waiting". Only DueMap() stands for an unknown count.
    QHash<QString, QDateTime> map;
    // The first due file gets exactly now, to cover the boundary; the next ones get now minus 120
    // s, minus 180 s and so on.
    for (int i = 0; i < due; ++i)
        map.insert(u"/home/u/Desktop/due%1"_s.arg(i), i == 0 ? now : now.addSecs(-60 * (i + 1)));
    // Later files start 60 s after now, so none of them can touch the boundary.
    for (int i = 0; i < later; ++i)
        map.insert(u"/home/u/Desktop/later%1"_s.arg(i), now.addSecs(60 * (i + 1)));
    return map;
}

// Starting state for make(). The defaults describe a user who has finished onboarding and has
// automatic mode off; a row names only what differs. With loaded false, onboardingCompleted and
// autoTidy are not applied at all.
struct Setup
{
    bool loaded = true;
    bool onboardingCompleted = true;
    bool onboardingWindowVisible = false;
    bool autoTidy = false;
};

} // namespace

// Qt Test runs all functions and rows on one object, so the members outlive a single test and
// make() has to rebuild them. Their declaration order matters at the end: members are destroyed in
// reverse, so the switch goes before the preferences it refers to, and those go before the
// directory holding their file.
class TestAutomaticModeSwitch : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<AutomaticModeSwitch> m_switch;
    // Read by the switch at the moment it needs it, so a test can change it between two calls to
    // imitate a new scan. make() does not reset it; a test sets its own value after calling
    // make().
    DueMap m_due;
    // Stands in for the onboarding window; make() copies it from the setup.
    bool m_windowVisible = false;

    // Builds a fresh directory, preferences and switch, in that order because each one is
    // constructed from the one before.
    void make(const Setup &setup = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const auto store = PreferencesStore::make(std::make_shared<UserDefaults>(m_dir->filePath(u"prefs.json"_s)),
                                                  TidyLocations::make(m_dir->filePath(u"home"_s), m_dir->filePath(u"data"_s)));
        m_preferences = std::make_unique<Preferences>(store);
        // Without load() the preferences stay as constructed, which is the state the "before the
        // preferences are loaded" rows need.
        if (setup.loaded) {
            m_preferences->load();
            OnboardingProgress progress;
            // Stage::folders serves as the example of an onboarding that has not reached
            // completed.
            progress.stage = setup.onboardingCompleted ? OnboardingProgress::Stage::completed
                                                       : OnboardingProgress::Stage::folders;
            m_preferences->setOnboarding(progress);
            // Sets the flag directly instead of going through the switch, so no cutoff is
            // recorded. The "already on" rows rely on this when they expect an empty cutoff.
            m_preferences->setAutoTidy(setup.autoTidy);
        }
        m_windowVisible = setup.onboardingWindowVisible;
        // The first two callbacks capture this and not the values, so later changes to m_due and
        // m_windowVisible reach the switch without building a new one.
        m_switch = std::make_unique<AutomaticModeSwitch>(
            *m_preferences, [this] { return m_due; }, [this] { return m_windowVisible; }, [] { return now; });
    }

private slots:
    // The QML answer is read off the setting: undefined when it switched nothing.
    void answerFromQml_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QVariant>("expected");
        // Three stay because the test has two due files and one later file, and this answer leaves
        // all of them where they are.
        QTest::addRow("Only New Files: how many stay") << true << u"onlyNewFiles"_s << QVariant(3);
        // QVariant(0) is a valid value and differs from the invalid QVariant() below: zero files
        // stay, but the mode was switched on.
        QTest::addRow("tidy them now: none stay") << true << u"tidyNow"_s << QVariant(0);
        QTest::addRow("no question waiting: nothing to report") << false << u"tidyNow"_s << QVariant();
        // A question is pending here, yet the text matches no known answer, so nothing is
        // switched.
        QTest::addRow("not an answer") << true << u"later"_s << QVariant();
    }

    void answerFromQml()
    {
        QFETCH(bool, asked);
        QFETCH(QString, answer);
        QFETCH(QVariant, expected);
        make();
        m_due = waiting(2, 1);
        // Two files are due, so this request raises a question instead of switching at once.
        if (asked)
            m_switch->request(true, u"popover"_s);
        QCOMPARE(m_switch->question().has_value(), asked);
        QCOMPARE(m_switch->answer(answer), expected);
        // A valid result and the setting being on must go together: the rows with 3 and 0 switch
        // it on, the two invalid rows leave it off.
        QCOMPARE(m_preferences->autoTidy(), expected.isValid());
    }

    // The question and due count as QML reads them, and the change signals behind them.
    void qmlForms()
    {
        make();
        // Clears what an earlier test left behind, so the count starts out unknown.
        m_due = DueMap();
        QSignalSpy due(m_switch.get(), &AutomaticModeSwitch::dueCountChanged);
        // An unknown count reaches QML as an invalid variant, not as 0.
        QCOMPARE(m_switch->dueCountValue(), QVariant());
        QCOMPARE(m_switch->questionValue(), QVariant());
        m_due = waiting(2, 1);
        // Changing m_due alone tells the switch nothing; planReceived() is what makes it announce
        // the new count, once.
        m_switch->planReceived();
        QCOMPARE(due.size(), 1);
        QCOMPARE(m_switch->dueCountValue(), QVariant(2));

        m_switch->request(true, u"settings"_s);
        const BacklogQuestion question = m_switch->questionValue().value<BacklogQuestion>();
        QCOMPARE(question.originName(), u"settings"_s);
        // A real origin, but not the one that asked, so the question must survive. The unknown
        // name after it must be ignored in the same way.
        m_switch->dismiss(u"popover"_s);
        QVERIFY(m_switch->question());
        m_switch->dismiss(u"nowhere"_s);
        QVERIFY(m_switch->question());
        m_switch->dismiss(u"settings"_s);
        QCOMPARE(m_switch->questionValue(), QVariant());
        // Two files are still due, so a known origin would raise a question here. Its absence
        // shows that the unknown name was rejected.
        m_switch->request(true, u"nowhere"_s);
        QVERIFY(!m_switch->question());
    }

    void dueCount_data()
    {
        QTest::addColumn<DueMap>("due");
        QTest::addColumn<std::optional<qsizetype>>("expected");
        QTest::addRow("no map before a scan") << DueMap() << std::optional<qsizetype>();
        QTest::addRow("an empty map") << waiting(0, 0) << std::optional<qsizetype>(0);
        // With waiting(2, 3) the times now and now minus 120 s count, while the three later ones
        // do not, which gives 2.
        QTest::addRow("due now or earlier, not later") << waiting(2, 3) << std::optional<qsizetype>(2);
    }

    void dueCount()
    {
        QFETCH(DueMap, due);
        QFETCH(std::optional<qsizetype>, expected);
        make();
        m_due = due;
        QCOMPARE(m_switch->dueCount(), expected);
    }

    // The columns asks and autoTidy are never both true: a request either waits for an answer or
    // takes effect at once.
    void request_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<DueMap>("due");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<std::optional<QDateTime>>("cutoff");

        QTest::addRow("after setup, nothing due: on at once without a cutoff")
            << Setup{} << waiting(0, 2) << false << true << std::optional<QDateTime>();
        // An unknown count must not be taken for zero, or files could be tidied without the user
        // having been asked.
        QTest::addRow("after setup, before any scan: asks")
            << Setup{} << DueMap() << true << false << std::optional<QDateTime>();
        QTest::addRow("after setup, a file due now: asks")
            << Setup{} << waiting(1, 2) << true << false << std::optional<QDateTime>();
        // Two files are due, but no question comes up during onboarding. The cutoff is set to now
        // instead.
        QTest::addRow("during onboarding: on with the cutoff now")
            << Setup{.onboardingCompleted = false} << waiting(2, 0) << false << true << std::optional(now);
        // Onboarding is completed in this row, so the visible window alone is enough to skip the
        // question, even with an unknown count.
        QTest::addRow("onboarding window open: on with the cutoff now")
            << Setup{.onboardingWindowVisible = true} << DueMap() << false << true << std::optional(now);
        QTest::addRow("already on: nothing")
            << Setup{.autoTidy = true} << waiting(2, 0) << false << true << std::optional<QDateTime>();
        // An empty map would normally switch the mode on at once, so staying off can only come
        // from the preferences not being loaded.
        QTest::addRow("before the preferences are loaded: nothing")
            << Setup{.loaded = false} << waiting(0, 0) << false << false << std::optional<QDateTime>();
    }

    void request()
    {
        QFETCH(Setup, setup);
        QFETCH(DueMap, due);
        QFETCH(bool, asks);
        QFETCH(bool, autoTidy);
        QFETCH(std::optional<QDateTime>, cutoff);
        make(setup);
        m_due = due;
        // Attached after make(), so only signals caused by the request are counted.
        QSignalSpy questionChanged(m_switch.get(), &AutomaticModeSwitch::questionChanged);

        m_switch->request(true, AutomaticOrigin::settings);
        QCOMPARE(m_switch->question().has_value(), asks);
        QCOMPARE(questionChanged.count(), asks ? 1 : 0);
        if (asks) {
            QVERIFY(m_switch->question()->origin == AutomaticOrigin::settings);
            QVERIFY(!m_switch->question()->id.isNull());
        }
        QCOMPARE(m_preferences->autoTidy(), autoTidy);
        QCOMPARE(m_preferences->automaticCutoff(), cutoff);
    }

    // The three due files would raise a question when switching on. Switching off goes straight
    // through and keeps the cutoff of one day ago that turnOnAutomatic() stored.
    void switchingOffNeverAsks()
    {
        make({.autoTidy = true});
        m_preferences->turnOnAutomatic(now.addDays(-1));
        m_due = waiting(3, 0);
        m_switch->request(false, AutomaticOrigin::popover);
        QVERIFY(!m_switch->question());
        QVERIFY(!m_preferences->autoTidy());
        QCOMPARE(m_preferences->automaticCutoff(), std::optional(now.addDays(-1)));
    }

    // Asking again from the same place works like a toggle: the question goes away and the mode
    // stays off.
    void secondRequestFromTheSameOriginWithdraws()
    {
        make();
        m_due = waiting(1, 0);
        m_switch->request(true, AutomaticOrigin::popover);
        QVERIFY(m_switch->question());
        m_switch->request(true, AutomaticOrigin::popover);
        QVERIFY(!m_switch->question());
        QVERIFY(!m_preferences->autoTidy());
    }

    void requestFromTheOtherOriginDecidesAfresh()
    {
        make();
        m_due = waiting(1, 0);
        m_switch->request(true, AutomaticOrigin::popover);
        // A copy, because the next request replaces the pending question and the old id is still
        // needed for comparison.
        const BacklogQuestion first = *m_switch->question();
        m_switch->request(true, AutomaticOrigin::settings);
        QVERIFY(m_switch->question()->origin == AutomaticOrigin::settings);
        QVERIFY(m_switch->question()->id != first.id);

        // Nothing due any more: the Settings request switches at once.
        m_switch->request(true, AutomaticOrigin::popover);
        QVERIFY(m_switch->question());
        // The due file is gone, so the request from the other origin is judged on the new state
        // and needs no answer.
        m_due = waiting(0, 1);
        m_switch->request(true, AutomaticOrigin::settings);
        QVERIFY(!m_switch->question());
        QVERIFY(m_preferences->autoTidy());
    }

    void answer_data()
    {
        QTest::addColumn<BacklogAnswer>("answer");
        QTest::addColumn<DueMap>("dueWhenAnswered");
        QTest::addColumn<qsizetype>("staying");
        QTest::addColumn<bool>("stillAsks");
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<std::optional<QDateTime>>("cutoff");

        // One due and two later files make 3 staying, so files that are not yet due count too.
        QTest::addRow("only new files: every waiting file stays, cutoff now")
            << BacklogAnswer::onlyNewFiles << waiting(1, 2) << qsizetype(3) << false << true << std::optional(now);
        QTest::addRow("tidy now: none stays, no cutoff")
            << BacklogAnswer::tidyNow << waiting(1, 2) << qsizetype(0) << false << true << std::optional<QDateTime>();
        // The returned 0 does not mean success here; the question stays pending and the mode stays
        // off.
        QTest::addRow("due count unknown: ignored, the question stays")
            << BacklogAnswer::onlyNewFiles << DueMap() << qsizetype(0) << true << false << std::optional<QDateTime>();
    }

    void answer()
    {
        QFETCH(BacklogAnswer, answer);
        QFETCH(DueMap, dueWhenAnswered);
        QFETCH(qsizetype, staying);
        QFETCH(bool, stillAsks);
        QFETCH(bool, autoTidy);
        QFETCH(std::optional<QDateTime>, cutoff);
        make();
        // One due file, just enough to raise the question that the answer needs.
        m_due = waiting(1, 0);
        m_switch->request(true, AutomaticOrigin::settings);
        QVERIFY(m_switch->question());

        // Replaced between question and answer to show that the count is taken when answering: the
        // first row expects 3, although a single file was waiting when the question came up.
        m_due = dueWhenAnswered;
        QCOMPARE(m_switch->answer(answer), staying);
        QCOMPARE(m_switch->question().has_value(), stillAsks);
        QCOMPARE(m_preferences->autoTidy(), autoTidy);
        QCOMPARE(m_preferences->automaticCutoff(), cutoff);
    }

    // Three files are waiting, so the returned 0 shows that the answer was ignored and not that
    // there was nothing to count.
    void answerWithoutQuestionDoesNothing()
    {
        make();
        m_due = waiting(2, 1);
        QCOMPARE(m_switch->answer(BacklogAnswer::onlyNewFiles), qsizetype(0));
        QVERIFY(!m_preferences->autoTidy());
        QCOMPARE(m_preferences->automaticCutoff(), std::nullopt);
    }

    // Closing the question from its own origin counts as no decision, so the mode stays off.
    void dismissOnlyFromItsOrigin()
    {
        make();
        m_due = waiting(1, 0);
        m_switch->request(true, AutomaticOrigin::popover);
        m_switch->dismiss(AutomaticOrigin::settings);
        QVERIFY(m_switch->question());
        m_switch->dismiss(AutomaticOrigin::popover);
        QVERIFY(!m_switch->question());
        QVERIFY(!m_preferences->autoTidy());
    }

    // applyChoice() takes the switch position and the answer together. The rows show when the
    // answer is used and when the state overrides it.
    void applyChoice_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("on");
        QTest::addColumn<BacklogAnswer>("answer");
        QTest::addColumn<DueMap>("due");
        QTest::addColumn<qsizetype>("staying");
        QTest::addColumn<bool>("autoTidy");
        QTest::addColumn<std::optional<QDateTime>>("cutoff");

        QTest::addRow("off")
            << Setup{.autoTidy = true} << false << BacklogAnswer::tidyNow << waiting(1, 0) << qsizetype(0) << false
            << std::optional<QDateTime>();
        QTest::addRow("files due, only new files")
            << Setup{} << true << BacklogAnswer::onlyNewFiles << waiting(1, 1) << qsizetype(2) << true
            << std::optional(now);
        QTest::addRow("files due, tidy now")
            << Setup{} << true << BacklogAnswer::tidyNow << waiting(1, 1) << qsizetype(0) << true
            << std::optional<QDateTime>();
        // The answer tidyNow is overridden: with an unknown count the mode comes on with the
        // cutoff at now, and 0 is reported.
        QTest::addRow("due count unknown: as only new files, whatever was chosen")
            << Setup{} << true << BacklogAnswer::tidyNow << DueMap() << qsizetype(0) << true << std::optional(now);
        // The two later files are not reported as staying, since without due files the answer has
        // no effect and no cutoff is set.
        QTest::addRow("nothing due: no cutoff")
            << Setup{} << true << BacklogAnswer::onlyNewFiles << waiting(0, 2) << qsizetype(0) << true
            << std::optional<QDateTime>();
        // The answer is overridden here too, as onboarding uses the cutoff now whatever is due.
        QTest::addRow("during setup: cutoff now")
            << Setup{.onboardingCompleted = false} << true << BacklogAnswer::tidyNow << waiting(2, 0) << qsizetype(0)
            << true << std::optional(now);
        QTest::addRow("already on: nothing")
            << Setup{.autoTidy = true} << true << BacklogAnswer::onlyNewFiles << waiting(2, 0) << qsizetype(0) << true
            << std::optional<QDateTime>();
        QTest::addRow("before the preferences are loaded: nothing")
            << Setup{.loaded = false} << true << BacklogAnswer::onlyNewFiles << waiting(2, 0) << qsizetype(0) << false
            << std::optional<QDateTime>();
    }

    void applyChoice()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, on);
        QFETCH(BacklogAnswer, answer);
        QFETCH(DueMap, due);
        QFETCH(qsizetype, staying);
        QFETCH(bool, autoTidy);
        QFETCH(std::optional<QDateTime>, cutoff);
        make(setup);
        m_due = due;
        QCOMPARE(m_switch->applyChoice(on, answer), staying);
        QCOMPARE(m_preferences->autoTidy(), autoTidy);
        QCOMPARE(m_preferences->automaticCutoff(), cutoff);
        // Holds for every row, even with files due or an unknown count: this path never leaves a
        // question open.
        QVERIFY(!m_switch->question());
    }

    // A choice made elsewhere must also remove a question that is already showing, or it could be
    // answered after the matter is settled.
    void applyChoiceClearsPendingQuestion()
    {
        make();
        m_due = waiting(1, 0);
        m_switch->request(true, AutomaticOrigin::popover);
        QVERIFY(m_switch->question());
        QCOMPARE(m_switch->applyChoice(true, BacklogAnswer::tidyNow), qsizetype(0));
        QVERIFY(!m_switch->question());
        QVERIFY(m_preferences->autoTidy());
    }

    // A scan can settle an open question by itself, but only when the new count is known to be
    // zero.
    void planReceived_data()
    {
        QTest::addColumn<DueMap>("dueAfterScan");
        QTest::addColumn<bool>("stillAsks");
        QTest::addRow("nothing due any more: on, question gone") << waiting(0, 2) << false;
        QTest::addRow("still files due: the question stays") << waiting(1, 0) << true;
        QTest::addRow("due count unknown: the question stays") << DueMap() << true;
    }

    void planReceived()
    {
        QFETCH(DueMap, dueAfterScan);
        QFETCH(bool, stillAsks);
        make();
        m_due = waiting(2, 0);
        m_switch->request(true, AutomaticOrigin::settings);
        // The question was raised with two files due. The new map takes effect when planReceived()
        // is called, not before.
        m_due = dueAfterScan;
        m_switch->planReceived();
        QCOMPARE(m_switch->question().has_value(), stillAsks);
        // The mode is on exactly when the question is gone, and in neither case is a cutoff set.
        QCOMPARE(m_preferences->autoTidy(), !stillAsks);
        QCOMPARE(m_preferences->automaticCutoff(), std::nullopt);
    }
};

ZIRU_TEST_MAIN(TestAutomaticModeSwitch)
#include "tst_AutomaticModeSwitch.moc"

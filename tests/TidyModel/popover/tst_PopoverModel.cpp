/*
 * Checks PopoverModel against the real review, history, navigation and preference models, with a
 * fake engine whose answers each test controls. A Fixture wires these together; a test then feeds
 * in a scan or a history entry, acts through the popover, and reads both the resulting state and
 * the calls the engine recorded. Engine answers are either installed as functions, which reply on
 * their own, or set to null, which leaves calls open until the test releases them. That second
 * form is how overlapping presses and late answers are staged. After a change to the history, a
 * test waits for the undo target to settle before it relies on the last tidy.
 */
#include "TestEnvironment.h"

#include "AutomaticModeSwitch.h"
#include "DataHealth.h"
#include "FakeActivationPolicy.h"
#include "FakeEngine.h"
#include "FakeSystemSettings.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"
#include "Navigation.h"
#include "PopoverModel.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "WindowPresence.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

using Primary = PopoverState::Primary;
using Strip = PopoverState::Strip;
using OptionalStrip = std::optional<Strip>;

// The history and the Automatic switch both read this fixed time, and due dates are offsets from
// it, so results do not depend on when the tests run.
const QDateTime now = QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);

enum class Origin { none, settings, popover };
enum class Notice { kept, undone };
// With two notices made in a row, currentId is the second one's id and earlierId the first one's.
enum class Dismissal { withoutId, currentId, earlierId };

// The defaults describe a user who is ready to tidy. A data row names just the fields that differ,
// as in Setup{.watching = false}.
struct Setup
{
    bool loaded = true;
    bool setupDone = true;
    bool watching = true;
};

// Every real model the popover reads, on the fake engine; the window and settings
// services are recording fakes.
struct Fixture
{
    // Members are destroyed in reverse order, so the popover goes before the switch, preferences
    // and models it was built on. Keep that order when adding one.
    QTemporaryDir dir;
    FakeEngine engine;
    ReviewModel review{engine, locations()};
    DataHealth health;
    HistoryModel history{engine, review, health, locations(), QTimeZone::utc(), [] { return now; }};
    Navigation navigation;
    // Held as a shared pointer because the presence model is given it too; the settings fake below
    // is shared in the same way so that a test can read what was opened.
    std::shared_ptr<FakeActivationPolicy> policy = std::make_shared<FakeActivationPolicy>();
    WindowPresence presence{policy};
    std::shared_ptr<FakeSystemSettings> settings = std::make_shared<FakeSystemSettings>();
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<AutomaticModeSwitch> automatic;
    std::unique_ptr<PopoverModel> popover;
    // Preference changes signalled since the constructor cleared this list, in order.
    QList<Preference> reported;
    QStringList openRequests;

    // Brings the preferences to the requested starting point first, then builds the switch and the
    // popover on them, and last connects the recorders and default engine answers.
    explicit Fixture(const Setup &setup = {})
    {
        preferences = std::make_unique<Preferences>(preferencesStore(dir));
        QObject::connect(&*preferences, &Preferences::preferenceChanged, [this](Preference kind) { reported.append(kind); });
        // Without the load, the preferences stay in their not-yet-loaded condition, in which the
        // main button must change nothing.
        if (setup.loaded)
            preferences->load();
        OnboardingProgress progress;
        progress.stage = setup.setupDone ? OnboardingProgress::Stage::completed : OnboardingProgress::Stage::folders;
        preferences->setOnboarding(progress);
        preferences->setWatchedFolders({downloads});
        preferences->setWatching(setup.watching);
        // The setters above may have signalled too. Clearing here leaves just the changes a test
        // causes itself.
        reported.clear();

        // The switch gets functions instead of values, so it can ask for the due files, the
        // onboarding window and the time at the moment of a request.
        automatic = std::make_unique<AutomaticModeSwitch>(
            *preferences, [this] { return review.automaticDue(); },
            [this] { return presence.isVisible(AppWindow::onboarding); }, [] { return now; });
        popover = std::make_unique<PopoverModel>(*preferences, review, history, navigation, presence, settings,
                                                 *automatic);
        QObject::connect(&presence, &WindowPresence::openRequested,
                         [this](const QString &identifier) { openRequests.append(identifier); });

        review.setScanRequest(ScanRequest{});
        // By default a tidy is answered at once with a result built from the requested moves. A
        // test that needs a move still in progress replaces this with null.
        engine.answerTidy = [](const FakeEngine::TidyArguments &arguments) {
            return std::optional(result(arguments.moves));
        };
    }

    // The scan finds `moves` waiting, the first `dueCount` of them due for Automatic.
    void receive(const QList<PlannedMove> &moves, int dueCount = 0)
    {
        ScanOutcome scanned = outcome(moves);
        // Due files lie 60 seconds before now and the others 600 seconds after it. With 9 moves
        // and a dueCount of 7, indexes 0 to 6 are due and 7 and 8 are not.
        for (int i = 0; i < moves.size(); ++i)
            scanned.automaticDue.insert(moves.at(i).source, i < dueCount ? now.addSecs(-60) : now.addSecs(600));
        review.receive(scanned, true);
    }

    // A new scan request leaves Review without due dates until its next scan.
    void forgetDueDates() { review.setScanRequest(ScanRequest{.autoTidyAllowed = true}); }

    // One reviewed tidy of `files` files in the history, which the engine names as its undo target.
    HistoryEntry tidied(int files)
    {
        QList<HistoryRecord> records;
        for (int i = 0; i < files; ++i)
            records.append(HistoryFixtures::moved(u"%1/f%2.pdf"_s.arg(downloads).arg(i),
                                                  u"%1/Documents/f%2.pdf"_s.arg(downloads).arg(i)));
        // Dated five minutes before the fixed now. All records share one source folder and one
        // destination folder.
        const HistoryEntry entry = HistoryFixtures::entry(now.addSecs(-300), records);
        const UndoTarget target{.entryID = entry.id, .availability = UndoAvailability::all(files)};
        // Installed before the entries are replaced, so that a refresh set off by the replacement
        // already finds this target. The lambda holds its own copy because it outlives this
        // function.
        engine.answerLatestUndoTarget = [target] { return std::optional(target); };
        history.replaceEntries({entry});
        return entry;
    }

    // The engine puts back `restored` files and leaves `left` where they are.
    void undoAnswers(int restored, int left)
    {
        engine.answerUndo = [restored, left](const QUuid &) {
            UndoReport report{.restored = restored};
            // Each file left behind needs its own path, since the report is keyed by path: left =
            // 2 gives /left/0 and /left/1.
            for (int i = 0; i < left; ++i)
                report.notRestored.insert(u"/left/%1"_s.arg(i), FailureReason::of(FailureReason::Kind::fileBusy));
            return std::optional(UndoOutcome{.report = report});
        };
    }
};

// The last undo-target refresh has been answered and taken in.
bool targetSettled(const FakeEngine &engine)
{
    // Runs the event loop for up to five seconds and returns false on timeout, which is why
    // callers wrap it in QVERIFY. No calls at all counts as settled, and just the last call is
    // looked at.
    return QTest::qWaitFor([&engine] {
        return engine.undoTargetCalls.isEmpty() || engine.undoTargetCalls.last()->isAnswered();
    }, 5000);
}

} // namespace

// Each test builds a fresh Fixture, so no notice, question or engine call carries over from one to
// the next. Functions ending in _data supply the rows for the test of the same name.
class tst_PopoverModel : public QObject
{
    Q_OBJECT

private slots:
    void stateFollowsTheModels()
    {
        Fixture fixture;
        QSignalSpy changes(fixture.popover.get(), &PopoverModel::stateChanged);
        // Before any scan result has arrived the popover says it is looking, not that everything
        // is tidy.
        QCOMPARE(fixture.popover->state().headline, PopoverState::Headline::looking());

        QList<PlannedMove> moves = documents(5);
        moves += documents(3, u"Photo"_s, u"Images"_s);
        moves += documents(2, u"Song"_s, u"Music"_s);
        fixture.receive(moves);
        // The headline, folders, chips and button all change with one scan, yet listeners hear of
        // it once.
        QCOMPARE(changes.size(), 1);

        const PopoverState state = fixture.popover->state();
        QCOMPARE(state.headline, PopoverState::Headline::waiting(10));
        QCOMPARE(state.folderNames, QStringList{u"Downloads"_s});
        QCOMPARE(state.chips.size(), 2);
        QCOMPARE(state.chips.at(0).name, u"Documents"_s);
        QCOMPARE(state.chips.at(0).count, 5);
        QCOMPARE(state.chips.at(1).name, u"Images"_s);
        // Two chips are shown, for 5 and 3 files. Of the 10 waiting, that leaves the 2 Music files
        // to be counted here.
        QCOMPARE(state.moreFiles, 2);
        QCOMPARE(state.primary, std::optional(Primary::tidy(10, false)));
        QVERIFY(state.reviewIsDefault());

        // The button counts selected files while the headline counts waiting ones, so an empty
        // selection gives tidy(0), not a missing button.
        fixture.review.selectNone();
        QCOMPARE(fixture.popover->state().primary, std::optional(Primary::tidy(0, false)));
        QCOMPARE(changes.size(), 2);

        // An input changes but the state does not: no notification.
        QSignalSpy due(&fixture.review, &ReviewModel::automaticDueChanged);
        // The same moves with 4 of them now due. The change count staying at 2 also shows that the
        // emptied selection survives a new scan, as a button back at 10 would be a third change.
        fixture.receive(moves, 4);
        QCOMPARE(due.size(), 1);
        QCOMPARE(changes.size(), 2);

        // Written straight to the preferences, past the switch, so the 4 due files do not hold the
        // change back with a question.
        fixture.preferences->setAutoTidy(true);
        QCOMPARE(changes.size(), 3);
        QVERIFY(fixture.popover->state().autoTidy);
    }

    void lastTidyFollowsTheHistory()
    {
        Fixture fixture;
        QSignalSpy lastTidy(fixture.popover.get(), &PopoverModel::lastTidyChanged);
        QSignalSpy state(fixture.popover.get(), &PopoverModel::stateChanged);
        const HistoryEntry entry = fixture.tidied(3);
        QVERIFY(targetSettled(fixture.engine));

        // Three files that all went from Downloads to Documents give moved = 3 but folders = 1.
        // The entry's id is kept so that Undo knows what to put back.
        const PopoverState::LastTidy expected{.moved = 3, .kind = HistoryKind::reviewed, .date = entry.date,
                                              .folders = 1, .availability = UndoAvailability::all(3),
                                              .entryIDs = {entry.id}};
        QCOMPARE(fixture.popover->lastTidy(), std::optional(expected));
        QCOMPARE(fixture.popover->state().strip, std::optional(Strip::lastTidy(expected)));
        // The entries and the undo target reach the popover separately, but the last tidy must be
        // announced once, when it is complete.
        QCOMPARE(lastTidy.size(), 1);
        // Just a lower bound, because the number of steps the whole state takes is not part of
        // what is promised here.
        QVERIFY(state.size() >= 1);
    }

    // The expected value is what the popover's card shows. An empty one means no card, which is
    // not the same as no question being pending.
    void backlogQuestion_data()
    {
        QTest::addColumn<Origin>("origin");
        QTest::addColumn<bool>("dueKnown");
        QTest::addColumn<std::optional<int>>("expected");

        QTest::addRow("raised from the popover with 7 due: the card shows 7")
            << Origin::popover << true << std::optional(7);
        QTest::addRow("raised from Settings: no card in the popover")
            << Origin::settings << true << std::optional<int>();
        QTest::addRow("raised from the popover before Review counted due files: buttons")
            << Origin::popover << false << std::optional<int>();
        QTest::addRow("no question") << Origin::none << true << std::optional<int>();
    }

    void backlogQuestion()
    {
        QFETCH(Origin, origin);
        QFETCH(bool, dueKnown);
        QFETCH(std::optional<int>, expected);

        Fixture fixture;
        fixture.receive(documents(9), 7);
        // The question is still raised in this case, but without due dates there is no number for
        // the card to show.
        if (!dueKnown)
            fixture.forgetDueDates();
        // The popover's own switch marks the request as coming from the popover. The Settings case
        // has to call the switch directly to give the other origin.
        if (origin == Origin::popover)
            fixture.popover->setAutomatic(true);
        else if (origin == Origin::settings)
            fixture.automatic->request(true, AutomaticOrigin::settings);

        // A question is pending whichever side raised it, even in the rows where the popover shows
        // no card.
        QCOMPARE(fixture.automatic->question().has_value(), origin != Origin::none);
        QCOMPARE(fixture.popover->state().backlogQuestion, expected);
        // Asking must not switch anything yet: Automatic stays off until the question is answered.
        QVERIFY(!fixture.preferences->autoTidy());
    }

    // With nothing due, the popover's switch turns Automatic on at once; off turns it off.
    void setAutomaticSwitches()
    {
        Fixture fixture;
        // Both files are due ten minutes from now, so there is no backlog to ask about.
        fixture.receive(documents(2), 0);
        fixture.popover->setAutomatic(true);
        QVERIFY(fixture.preferences->autoTidy());
        QCOMPARE(fixture.automatic->question(), std::nullopt);
        fixture.popover->setAutomatic(false);
        QVERIFY(!fixture.preferences->autoTidy());
    }

    // The kept column is the returned count as well as the number in the notice; 0 stands for no
    // notice.
    void answerBacklog_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<BacklogAnswer>("answer");
        QTest::addColumn<int>("kept");

        QTest::addRow("Only New Files with 7 waiting: the kept notice") << true << BacklogAnswer::onlyNewFiles << 7;
        QTest::addRow("tidy them now: no notice") << true << BacklogAnswer::tidyNow << 0;
        QTest::addRow("nothing was asked: nothing changes") << false << BacklogAnswer::onlyNewFiles << 0;
    }

    void answerBacklog()
    {
        QFETCH(bool, asked);
        QFETCH(BacklogAnswer, answer);
        QFETCH(int, kept);

        Fixture fixture;
        fixture.receive(documents(7), 7);
        if (asked)
            fixture.popover->setAutomatic(true);
        QCOMPARE(fixture.popover->state().backlogQuestion.has_value(), asked);

        // Answering returns how many files were kept back: 7 for Only New Files, and 0 both for
        // tidying now and when nothing was asked.
        QCOMPARE(fixture.popover->answerBacklog(answer), kept);
        QCOMPARE(fixture.automatic->question(), std::nullopt);
        // Either answer turns Automatic on, provided the question had been asked. An answer
        // without a question must not switch it.
        QCOMPARE(fixture.preferences->autoTidy(), asked);
        QCOMPARE(fixture.popover->keptNotice().has_value(), kept > 0);
        if (kept > 0) {
            QCOMPARE(fixture.popover->keptNotice()->count, kept);
            QCOMPARE(fixture.popover->state().strip, std::optional(Strip::keptInReview(kept)));
        }
    }

    void dismissBacklogQuestion_data()
    {
        QTest::addColumn<AutomaticOrigin>("origin");
        QTest::addColumn<bool>("stays");
        QTest::addRow("raised from the popover: cleared") << AutomaticOrigin::popover << false;
        QTest::addRow("raised from Settings: stays pending") << AutomaticOrigin::settings << true;
    }

    void dismissBacklogQuestion()
    {
        QFETCH(AutomaticOrigin, origin);
        QFETCH(bool, stays);

        Fixture fixture;
        fixture.receive(documents(3), 3);
        // Raised on the switch itself, so that one test can cover both origins.
        fixture.automatic->request(true, origin);
        QVERIFY(fixture.automatic->question());
        // The popover may withdraw just the question it raised. One from Settings has to survive
        // the popover being closed on it.
        fixture.popover->dismissBacklogQuestion();
        QCOMPARE(fixture.automatic->question().has_value(), stays);
        QVERIFY(!fixture.preferences->autoTidy());
    }

    void performPrimary_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<int>("moved");
        QTest::addColumn<bool>("watchingAfter");
        QTest::addColumn<QList<Preference>>("reported");

        QTest::addRow("Ask first with 3 selected: Review moves them")
            << Setup{} << true << 3 << true << QList<Preference>();
        QTest::addRow("nothing selected: nothing moves") << Setup{} << false << 0 << true << QList<Preference>();
        // Three files are waiting and selected, yet a paused popover's button resumes watching
        // instead of moving them. The press saves one preference, so one change is expected.
        QTest::addRow("paused: watching turns on and is saved, nothing moves")
            << Setup{.watching = false} << true << 0 << true << QList{Preference::watching};
        // Watching is off here too, so the press would normally resume it. It stays off because
        // nothing may be changed before the stored preferences have been read.
        QTest::addRow("preferences not loaded: nothing happens")
            << Setup{.loaded = false, .watching = false} << true << 0 << false << QList<Preference>();
        // The model itself does nothing for this button; opening the onboarding window is a
        // separate call, openOnboarding().
        QTest::addRow("setup not finished: the view opens onboarding instead")
            << Setup{.setupDone = false} << true << 0 << true << QList<Preference>();
    }

    void performPrimary()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, selectAll);
        QFETCH(int, moved);
        QFETCH(bool, watchingAfter);
        QFETCH(QList<Preference>, reported);

        Fixture fixture(setup);
        fixture.receive(documents(3));
        if (!selectAll)
            fixture.review.selectNone();

        QCoro::waitFor(fixture.popover->performPrimaryTask());
        // One press sends at most one tidy to the engine, with all selected files in it.
        QCOMPARE(fixture.engine.tidies.size(), moved > 0 ? 1 : 0);
        if (moved > 0) {
            QCOMPARE(fixture.engine.tidies.first()->arguments().moves.size(), moved);
            QVERIFY(fixture.engine.tidies.first()->arguments().kind == HistoryKind::reviewed);
            QCOMPARE(fixture.review.pending().size(), 0);
            QCOMPARE(fixture.review.toast(), std::nullopt); // the popover does not announce
        }
        QCOMPARE(fixture.preferences->watching(), watchingAfter);
        // Comparing the whole list also catches a preference that was changed without need, which
        // the watching check above would miss.
        QCOMPARE(fixture.reported, reported);
    }

    // A Trash destination not yet confirmed: the popover shows the question and nothing
    // moves until the answer.
    void trashAsksFirst()
    {
        Fixture fixture;
        QList<PlannedMove> moves = documents(2);
        // One Trash move among two ordinary ones is enough to hold back the whole batch: the
        // question below covers all 3 moves.
        moves.append(trashMove(downloads, u"old.zip"_s));
        fixture.receive(moves);

        QCoro::waitFor(fixture.popover->performPrimaryTask());
        QVERIFY(fixture.engine.tidies.isEmpty());
        const std::optional<MoveConfirmation> question = fixture.popover->state().confirmation;
        QVERIFY(question);
        QCOMPARE(question->moves.size(), 3);

        fixture.popover->cancelConfirmation();
        QCOMPARE(fixture.popover->state().confirmation, std::nullopt);
        QVERIFY(fixture.engine.tidies.isEmpty());

        // Cancelling gives no lasting answer, so the next press asks again. The question now shown
        // is then handed back as the one being confirmed.
        QCoro::waitFor(fixture.popover->performPrimaryTask());
        QCoro::waitFor(fixture.popover->confirmTrashTask(*fixture.popover->state().confirmation));
        QCOMPARE(fixture.engine.tidies.size(), 1);
        QCOMPARE(fixture.engine.tidies.first()->arguments().moves.size(), 3);
        QCOMPARE(fixture.popover->state().confirmation, std::nullopt);
    }

    // The main button pressed again while Review moves is turned away by Review.
    void secondPressWhileMoving()
    {
        Fixture fixture;
        // With no automatic answer the first tidy stays open, which keeps Review moving while the
        // second press arrives.
        fixture.engine.answerTidy = nullptr;
        fixture.receive(documents(3));
        auto first = fixture.popover->performPrimaryTask();
        // The task has already run up to the engine call here, before anything waits for it, so
        // the flag can be checked at once.
        QVERIFY(fixture.popover->state().isMoving);
        auto second = fixture.popover->performPrimaryTask();
        // Counted before any answer goes out, so it shows how many presses got through while the
        // first was under way. Every call is then released, so that a failure shows up as a wrong
        // count and not as a hang.
        const qsizetype tidies = fixture.engine.tidies.size();
        for (const auto &call : std::as_const(fixture.engine.tidies))
            call->release(result(call->arguments().moves));
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCOMPARE(tidies, 1);
        QVERIFY(!fixture.popover->state().isMoving);
    }

    void undoLastTidy()
    {
        Fixture fixture;
        const HistoryEntry entry = fixture.tidied(4);
        QVERIFY(targetSettled(fixture.engine));
        // Of the 4 files, 3 come back and 1 is busy. The notice and the strip must report both
        // numbers.
        fixture.undoAnswers(3, 1);
        QSignalSpy undone(fixture.popover.get(), &PopoverModel::undoneChanged);

        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QCOMPARE(fixture.engine.undos.size(), 1);
        QCOMPARE(fixture.engine.undos.first()->arguments(), entry.id);
        QVERIFY(fixture.popover->undone());
        QCOMPARE(fixture.popover->undone()->restored, 3);
        QCOMPARE(fixture.popover->undone()->notRestored, 1);
        QCOMPARE(fixture.popover->state().strip, std::optional(Strip::undone(3, 1)));
        // The notice appears in one step, with both counts already set.
        QCOMPARE(undone.size(), 1);
    }

    // Two automatic tidies a moment apart, merged by their notification: the strip says
    // and undoes both, as the notification's Undo does.
    void undoLastTidyOfMergedAutomaticTidies()
    {
        Fixture fixture;
        const auto automatic = [](qint64 msAgo, const QString &name) {
            return HistoryFixtures::entry(now.addMSecs(-msAgo),
                                          {HistoryFixtures::moved(downloads + u'/' + name,
                                                                  downloads + u"/Documents/"_s + name)},
                                          HistoryKind::automatic);
        };
        // The tidies lie 10,005 and 10,000 milliseconds back, 5 milliseconds apart, which is close
        // enough to count as one.
        const HistoryEntry older = automatic(10'005, u"a.pdf"_s);
        const HistoryEntry newer = automatic(10'000, u"b.pdf"_s);
        // The engine names just the newer entry, with 1 file to undo. The total of 2 expected
        // below has to come from joining it with the older entry.
        const UndoTarget target{.entryID = newer.id, .availability = UndoAvailability::all(1)};
        fixture.engine.answerLatestUndoTarget = [target] { return std::optional(target); };
        fixture.history.replaceEntries({newer, older});
        QVERIFY(targetSettled(fixture.engine));
        const std::optional<PopoverState::Strip> strip = fixture.popover->state().strip;
        QVERIFY(strip);
        QCOMPARE(strip->last.moved, 2);
        QCOMPARE(strip->last.availability, UndoAvailability::all(2));

        // Each engine call answers for its own entry with 1 file, so the 2 restored files in the
        // notice are the sum of two calls.
        fixture.undoAnswers(1, 0);
        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QCOMPARE(fixture.engine.undos.size(), 2);
        // The newer tidy is undone before the older one, the reverse of the order in which they
        // happened.
        QCOMPARE(fixture.engine.undos.at(0)->arguments(), newer.id);
        QCOMPARE(fixture.engine.undos.at(1)->arguments(), older.id);
        QVERIFY(fixture.popover->undone());
        QCOMPARE(fixture.popover->undone()->restored, 2);
        QCOMPARE(fixture.popover->undone()->notRestored, 0);
    }

    // A second Undo before the first is back must not replace "3 put back" with the
    // answer for an entry already undone.
    void undoPressedTwice()
    {
        Fixture fixture;
        fixture.tidied(3);
        QVERIFY(targetSettled(fixture.engine));
        // Leaves the first undo open, so that the second press arrives while it is still running.
        fixture.engine.answerUndo = nullptr;

        auto first = fixture.popover->undoLastTidyTask();
        auto second = fixture.popover->undoLastTidyTask();
        const qsizetype engineUndos = fixture.engine.undos.size();
        // Answer every call, so that nothing waits even when a second undo went through.
        fixture.engine.undos.first()->release(UndoOutcome{.report = UndoReport{.restored = 3}});
        for (const auto &call : std::as_const(fixture.engine.undos))
            call->release(UndoOutcome{.report = UndoReport{}});
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCOMPARE(engineUndos, 1);
        QCOMPARE(fixture.popover->undone()->restored, 3);

        // Once back, Undo works again.
        QVERIFY(targetSettled(fixture.engine));
        fixture.undoAnswers(0, 0);
        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        // One call from the double press and one from the press just made.
        QCOMPARE(fixture.engine.undos.size(), 2);
    }

    // The QML answer says what the answer did, so that nothing is announced that did not happen.
    void answerBacklogFromQml_data()
    {
        // A valid answer of 0 means Automatic was switched on and no files were kept back; an
        // invalid QVariant means nothing was switched. The two must stay distinct for the caller's
        // announcement.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("Only New Files with 7 waiting") << true << u"onlyNewFiles"_s << QVariant(7);
        QTest::addRow("tidy them now") << true << u"tidyNow"_s << QVariant(0);
        QTest::addRow("no question: nothing switched") << false << u"onlyNewFiles"_s << QVariant();
        QTest::addRow("no question, tidy now: nothing switched") << false << u"tidyNow"_s << QVariant();
        // A question is pending in this row, but the unknown word must leave Automatic off.
        QTest::addRow("not an answer") << true << u"later"_s << QVariant();
    }

    void answerBacklogFromQml()
    {
        QFETCH(bool, asked);
        QFETCH(QString, answer);
        QFETCH(QVariant, expected);
        Fixture fixture;
        fixture.receive(documents(7), 7);
        if (asked)
            fixture.popover->setAutomatic(true);
        QCOMPARE(fixture.popover->answerBacklog(answer), expected);
        QCOMPARE(fixture.preferences->autoTidy(), expected.isValid());
        // An invalid QVariant converts to 0, so just the row expecting 7 calls for a notice.
        QCOMPARE(fixture.popover->keptNoticeValue().isValid(), expected.toInt() > 0);
    }

    // With nothing of the last tidy left to put back, Undo asks the engine nothing and
    // reports nothing ("0 files are back" would be wrong).
    void undoWithNothingToPutBack()
    {
        Fixture fixture;
        const HistoryEntry entry = fixture.tidied(3);
        fixture.engine.answerLatestUndoTarget = [&entry] {
            return std::optional(UndoTarget{.entryID = entry.id, .availability = UndoAvailability::none()});
        };
        // Replacing the engine's answer does not tell the history anything. This refresh makes it
        // take in the target with nothing left to undo.
        QCoro::waitFor(fixture.history.refreshUndoTarget());
        QVERIFY(fixture.popover->lastTidy());
        QSignalSpy undoing(fixture.popover.get(), &PopoverModel::isUndoingChanged);
        // Ready in case an undo is wrongly sent: it would then finish and leave a notice of 0
        // restored and 3 left, failing the checks below instead of hanging.
        fixture.undoAnswers(0, 3);
        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QVERIFY(fixture.engine.undos.isEmpty());
        QCOMPARE(fixture.popover->undone(), std::nullopt);
        // Even a brief switch on and off again would count as 2 changes here.
        QCOMPARE(undoing.size(), 0);
    }

    // The undoing flag holds from the press until the report is in, changing once each way.
    void undoingFlag()
    {
        Fixture fixture;
        fixture.tidied(3);
        QVERIFY(targetSettled(fixture.engine));
        fixture.engine.answerUndo = nullptr;
        QSignalSpy undoing(fixture.popover.get(), &PopoverModel::isUndoingChanged);
        QSignalSpy finished(fixture.popover.get(), &PopoverModel::undoFinished);

        // This form returns no task to wait on, so the test watches for the engine call instead.
        fixture.popover->undoLastTidy();
        QVERIFY(QTest::qWaitFor([&fixture] { return !fixture.engine.undos.isEmpty(); }, 5000));
        QVERIFY(fixture.popover->isUndoing());
        // Pressed while the first undo is open. It must not reach the engine, nor switch the flag
        // off early.
        fixture.popover->undoLastTidy();
        QCOMPARE(fixture.engine.undos.size(), 1);

        fixture.engine.undos.first()->release(UndoOutcome{.report = UndoReport{.restored = 3}});
        // wait() notices just signals sent while it is waiting. If the undo already finished
        // during the release above, the total of 2, one for each press, is accepted instead.
        QVERIFY(finished.wait(5000) || finished.size() == 2);
        QVERIFY(!fixture.popover->isUndoing());
        // One change on and one off; the ignored second press adds none.
        QCOMPARE(undoing.size(), 2);
        QCOMPARE(fixture.popover->undoneValue().value<PopoverUndone>().restored, 3);
    }

    // The QML forms ignore what names nothing.
    void qmlFormsIgnoreUnknownValues()
    {
        Fixture fixture;
        fixture.popover->openMainWindow(u"rules"_s);
        QCOMPARE(fixture.navigation.screen(), std::optional(Screen::rules));
        QCOMPARE(fixture.openRequests, QStringList{u"main"_s});
        // An unknown screen name opens no window, so the single request from the line above
        // remains the only one.
        fixture.popover->openMainWindow(u"nowhere"_s);
        QCOMPARE(fixture.openRequests.size(), 1);

        fixture.receive(documents(3), 3);
        fixture.popover->setAutomatic(true);
        fixture.popover->answerBacklog(u"onlyNewFiles"_s);
        const QString id = fixture.popover->keptNoticeValue().value<PopoverKeptNotice>().idText();
        // Text that is not an id must not be taken as no id given, because dismissing without an
        // id clears whichever notice is showing.
        fixture.popover->dismissKeptNotice(u"not an id"_s);
        // A well-formed id that belongs to no current notice is ignored as well.
        fixture.popover->dismissKeptNotice(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(fixture.popover->keptNotice());
        fixture.popover->dismissKeptNotice(id);
        QCOMPARE(fixture.popover->keptNotice(), std::nullopt);

        // A value that holds no confirmation must not start a move.
        fixture.popover->confirmTrash(QVariant(5));
        QVERIFY(fixture.engine.tidies.isEmpty());
    }

    // Another refresh cleared the target: nothing to undo, no notice.
    void undoWithoutTarget()
    {
        Fixture fixture;
        // The history is empty, so this answer should go unused. It is there so that an undo sent
        // by mistake would show up as a notice.
        fixture.undoAnswers(3, 0);
        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QVERIFY(fixture.engine.undos.isEmpty());
        QCOMPARE(fixture.popover->undone(), std::nullopt);
        QCOMPARE(fixture.popover->state().strip, std::nullopt);
    }

    // The undone notice leaves a kept notice alone, and the strip keeps showing the kept one.
    void undoKeepsTheKeptNotice()
    {
        Fixture fixture;
        fixture.receive(documents(5), 5);
        fixture.popover->setAutomatic(true);
        QCOMPARE(fixture.popover->answerBacklog(BacklogAnswer::onlyNewFiles), 5);
        fixture.tidied(2);
        QVERIFY(targetSettled(fixture.engine));
        fixture.undoAnswers(2, 0);

        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QVERIFY(fixture.popover->undone());
        // Both notices exist at once, and the kept one has the strip. The undone one is held back,
        // not lost: it shows as soon as the other is dismissed.
        QCOMPARE(fixture.popover->state().strip, std::optional(Strip::keptInReview(5)));
        fixture.popover->dismissKeptNotice();
        QCOMPARE(fixture.popover->state().strip, std::optional(Strip::undone(2, 0)));
    }

    void dismissNotice_data()
    {
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<Dismissal>("dismissal");
        QTest::addColumn<bool>("stays");

        // Two kinds of notice with three ways to dismiss each give six rows.
        for (const auto &[notice, name] : {std::pair(Notice::kept, "kept"), std::pair(Notice::undone, "undone")}) {
            QTest::addRow("%s notice, no id: cleared", name) << notice << Dismissal::withoutId << false;
            QTest::addRow("%s notice, its own id: cleared", name) << notice << Dismissal::currentId << false;
            QTest::addRow("%s notice, an earlier notice's id: stays", name)
                << notice << Dismissal::earlierId << true;
        }
    }

    void dismissNotice()
    {
        QFETCH(Notice, notice);
        QFETCH(Dismissal, dismissal);
        QFETCH(bool, stays);

        Fixture fixture;
        PopoverModel &popover = *fixture.popover;
        // Two notices of the kind, one after the other, made by the real actions.
        QList<QUuid> ids;
        if (notice == Notice::kept) {
            fixture.receive(documents(4), 4);
            for (int i = 0; i < 2; ++i) {
                // Only New Files leaves Automatic on, so it has to be turned off again before the
                // second round can raise a new question.
                fixture.preferences->setAutoTidy(false);
                popover.setAutomatic(true);
                popover.answerBacklog(BacklogAnswer::onlyNewFiles);
                ids.append(popover.keptNotice()->id);
            }
        } else {
            fixture.tidied(2);
            QVERIFY(targetSettled(fixture.engine));
            fixture.undoAnswers(2, 0);
            for (int i = 0; i < 2; ++i) {
                // The fake engine keeps naming the same entry as its target, which lets one tidy
                // be undone twice and so gives two notices.
                QCoro::waitFor(popover.undoLastTidyTask());
                // The refresh that follows an undo must be in before the next round, or the second
                // press may find no settled target.
                QVERIFY(targetSettled(fixture.engine));
                ids.append(popover.undone()->id);
            }
        }
        // The rows with an earlier id prove something just when the two notices have different
        // ids.
        QVERIFY(ids.at(0) != ids.at(1));

        // The second notice is the one showing, so ids.at(1) matches it and ids.at(0) belongs to
        // the notice it replaced. A late dismissal of the old one must not remove the new one.
        const std::optional<QUuid> id = dismissal == Dismissal::withoutId ? std::optional<QUuid>()
                                        : dismissal == Dismissal::currentId ? std::optional(ids.at(1))
                                                                             : std::optional(ids.at(0));
        if (notice == Notice::kept)
            popover.dismissKeptNotice(id);
        else
            popover.dismissUndone(id);

        const std::optional<QUuid> left = notice == Notice::kept
                                              ? (popover.keptNotice() ? std::optional(popover.keptNotice()->id)
                                                                      : std::nullopt)
                                              : (popover.undone() ? std::optional(popover.undone()->id)
                                                                  : std::nullopt);
        // Compares the id and not just whether a notice is there, so that the surviving one is
        // shown to be the second.
        QCOMPARE(left, stays ? std::optional(ids.at(1)) : std::nullopt);
    }

    void refreshOnOpenClearsNoticesAndRefreshesTheTarget()
    {
        Fixture fixture;
        fixture.receive(documents(4), 4);
        fixture.popover->setAutomatic(true);
        fixture.popover->answerBacklog(BacklogAnswer::onlyNewFiles);
        fixture.tidied(2);
        QVERIFY(targetSettled(fixture.engine));
        fixture.undoAnswers(2, 0);
        QCoro::waitFor(fixture.popover->undoLastTidyTask());
        QVERIFY(targetSettled(fixture.engine));
        // Makes sure there are two notices to clear, so the empty results below come from the
        // refresh.
        QVERIFY(fixture.popover->keptNotice() && fixture.popover->undone());

        // Meanwhile the engine found the entry undone: no target any more.
        fixture.engine.answerLatestUndoTarget = [] { return std::optional<UndoTarget>(); };
        // Earlier steps have already asked for the target, so the check below counts from here:
        // opening must ask exactly once more.
        const qsizetype calls = fixture.engine.undoTargetCalls.size();
        QCoro::waitFor(fixture.popover->refreshOnOpenTask());
        QCOMPARE(fixture.engine.undoTargetCalls.size(), calls + 1);
        QCOMPARE(fixture.popover->keptNotice(), std::nullopt);
        QCOMPARE(fixture.popover->undone(), std::nullopt);
        QCOMPARE(fixture.history.undoTarget(), std::nullopt);
        // With both notices and the target gone, the strip has nothing left to show.
        QCOMPARE(fixture.popover->state().strip, std::nullopt);
    }

    // Opened twice quickly: the answer to the later opening is kept, whichever comes last.
    void refreshOnOpenLatestWins()
    {
        Fixture fixture;
        // Gives the history a target to begin with, so the empty result at the end has to come
        // from the later opening's answer.
        const HistoryEntry older = fixture.tidied(1);
        QVERIFY(targetSettled(fixture.engine));
        // Both refreshes now stay open, and the test chooses the order in which they are answered.
        fixture.engine.answerLatestUndoTarget = nullptr;
        const qsizetype before = fixture.engine.undoTargetCalls.size();

        auto first = fixture.popover->refreshOnOpenTask();
        auto second = fixture.popover->refreshOnOpenTask();
        QCOMPARE(fixture.engine.undoTargetCalls.size(), before + 2);
        const UndoTarget stale{.entryID = older.id, .availability = UndoAvailability::all(1)};
        // The later opening, at index before + 1, is answered first and says there is no target.
        // The earlier one then arrives last with the old target, which must be dropped.
        fixture.engine.undoTargetCalls.at(before + 1)->release(std::nullopt);
        QCoro::waitFor(std::move(second));
        fixture.engine.undoTargetCalls.at(before)->release(stale);
        QCoro::waitFor(std::move(first));
        QCOMPARE(fixture.history.undoTarget(), std::nullopt);
        QCOMPARE(fixture.popover->lastTidy(), std::nullopt);
    }

    void openMainWindow_data()
    {
        QTest::addColumn<Screen>("screen");
        // Indexed by the numeric value of Screen, so the order here must match the enum, and a new
        // screen needs a name in this list.
        const char *names[] = {"Review", "Rules", "History", "Settings"};
        for (const Screen screen : allScreens)
            QTest::addRow("%s, any folder filter cleared", names[int(screen)]) << screen;
    }

    void openMainWindow()
    {
        QFETCH(Screen, screen);
        Fixture fixture;
        fixture.receive(documents(2));
        fixture.review.applyFolderFilter(downloads);
        // Starts on a screen other than the one to be opened, so the check below can pass only if
        // the popover changed it.
        fixture.navigation.setScreen(Screen::settings == screen ? Screen::review : Screen::settings);

        fixture.popover->openMainWindow(screen);
        QCOMPARE(fixture.navigation.screen(), std::optional(screen));
        QCOMPARE(fixture.review.folderFilter(), std::nullopt);
        QCOMPARE(fixture.openRequests, QStringList{AppWindow::main});
        QVERIFY(fixture.presence.isOpening(AppWindow::main));
    }

    void openOnboarding()
    {
        Fixture fixture({.setupDone = false});
        QCOMPARE(fixture.popover->state().primary, std::optional(Primary::finishSetup()));
        fixture.popover->openOnboarding();
        QCOMPARE(fixture.openRequests, QStringList{AppWindow::onboarding});
        // Onboarding has a window of its own, so opening it leaves the main window's screen at
        // Review.
        QCOMPARE(fixture.navigation.screen(), std::optional(Screen::review));
    }

    void showFailureDetails()
    {
        Fixture fixture;
        fixture.receive(documents(2));
        fixture.review.applyFolderFilter(downloads);
        fixture.review.setFailure(
            FailureSummary{.count = 2, .reason = FailureReason::of(FailureReason::Kind::fileBusy)});
        QCOMPARE(fixture.popover->state().strip, std::optional(Strip::failed(2)));

        // One call does four things: it clears the failure, and with it the strip, goes to
        // History, drops the folder filter and opens the main window.
        fixture.popover->showFailureDetails();
        QCOMPARE(fixture.review.failure(), std::nullopt);
        QCOMPARE(fixture.popover->state().strip, std::nullopt);
        QCOMPARE(fixture.navigation.screen(), std::optional(Screen::history));
        QCOMPARE(fixture.review.folderFilter(), std::nullopt);
        QCOMPARE(fixture.openRequests, QStringList{AppWindow::main});
    }

    void openFolderAccessSettings()
    {
        Fixture fixture;
        fixture.popover->openFolderAccessSettings();
        // The request goes to the system settings service, which is a recording fake here, and
        // none of the app's own windows is asked to open.
        QCOMPARE(fixture.settings->opened, QStringList{u"filesAndFolders"_s});
        QVERIFY(fixture.openRequests.isEmpty());
    }
};

ZIRU_TEST_MAIN(tst_PopoverModel)
#include "tst_PopoverModel.moc"

/*
 * Checks what the review screen shows for a given state: a phase, a headline, a subhead, a menu
 * bar tip and a list of notices, computed from plain values with no engine behind them. Table rows
 * start from one settled state, change the fields under test and compare the result. A later test
 * drives a model with a fake engine and checks that the same values come out of it, with one
 * display signal for a step that changes them. Trimming of filter text and the text form of the
 * kinds are checked on their own.
 */
#include "ReviewDisplay.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

using namespace ReviewFixtures;
using State = ReviewDisplayState;

namespace {

// Scanned and settled, with `pending` files waiting and all of them visible.
State waiting(int pending)
{
    // Two watched folders let a row tell "some unreadable" from "all unreadable". A single folder
    // group exists as soon as a file waits, which is why waiting(499) goes into 1 group.
    return {.hasScanned = true, .hasSettled = true, .pendingCount = pending, .visibleCount = pending,
            .watchedFolderCount = 2, .folderGroupCount = pending > 0 ? 1 : 0};
}

// Takes the state by value, so a change touches a copy and one row cannot leak into another.
State with(State state, const std::function<void(State &)> &change)
{
    change(state);
    return state;
}

// This path sorts before the other one; rows that pass {b, a} and expect {a, b} depend on that.
const QString a = u"/home/ada/Desktop"_qs;
const QString b = u"/home/ada/Downloads"_qs;

} // namespace

class tst_ReviewDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phaseAndHeadline_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<ReviewPhase>("phase");
        QTest::addColumn<ReviewHeadline>("headline");

        // A missing scan outranks the rest: three files wait and both folders are unreadable, yet
        // the phase is loading.
        QTest::addRow("nothing scanned, whatever else is set")
            << with(waiting(3), [](State &s) { s.hasScanned = false; s.unreadableFolders = {a, b}; })
            << ReviewPhase::loading() << ReviewHeadline::looking();
        // Blocked needs both conditions, nothing waiting and as many unreadable folders as watched
        // ones (2 of 2). The headline is then a count of 0, not "all tidy".
        QTest::addRow("both folders unreadable, nothing waits: blocked, sorted")
            << with(waiting(0), [](State &s) { s.unreadableFolders = {b, a}; })
            << ReviewPhase::blocked({a, b}) << ReviewHeadline::files(0);
        QTest::addRow("one of two unreadable, nothing waits: all tidy")
            << with(waiting(0), [](State &s) { s.unreadableFolders = {b}; }) << ReviewPhase::allTidy()
            << ReviewHeadline::allTidy();
        QTest::addRow("visible files") << waiting(4) << ReviewPhase::files() << ReviewHeadline::files(4);
        QTest::addRow("visible files in a filtered folder")
            << with(waiting(4), [](State &s) { s.folderFilter = b; }) << ReviewPhase::files()
            << ReviewHeadline::filesInFolder(4, b);
        // The no-break space and the tab are trimmed off before the text goes into the phase. The
        // headline counts visible files, so it says 0 although 4 are pending.
        QTest::addRow("filter text matches none")
            << with(waiting(4), [](State &s) { s.visibleCount = 0; s.filterText = u"\u00a0invoice\t"_qs; })
            << ReviewPhase::noMatches(u"invoice"_qs) << ReviewHeadline::files(0);
        // With both filters set, the text decides the phase while the headline still names the
        // folder.
        QTest::addRow("filter text matches none in a filtered folder")
            << with(waiting(4), [](State &s) { s.visibleCount = 0; s.filterText = u"x"_qs; s.folderFilter = b; })
            << ReviewPhase::noMatches(u"x"_qs) << ReviewHeadline::filesInFolder(0, b);
        // A text of blanks trims to nothing and counts as no text filter, so the folder filter
        // decides the phase.
        QTest::addRow("spaces only and an empty folder: folder clear")
            << with(waiting(4), [](State &s) { s.visibleCount = 0; s.filterText = u"  \t "_qs; s.folderFilter = a; })
            << ReviewPhase::folderClear(a) << ReviewHeadline::filesInFolder(0, a);
        QTest::addRow("files wait, none visible, no filter")
            << with(waiting(4), [](State &s) { s.visibleCount = 0; }) << ReviewPhase::allTidy()
            << ReviewHeadline::allTidy();
        // An empty list is not called tidy until the state has settled; before that it still reads
        // as loading.
        QTest::addRow("nothing waits, not settled")
            << with(waiting(0), [](State &s) { s.hasSettled = false; }) << ReviewPhase::loading()
            << ReviewHeadline::looking();
        QTest::addRow("nothing waits, settled") << waiting(0) << ReviewPhase::allTidy() << ReviewHeadline::allTidy();
    }

    void phaseAndHeadline()
    {
        QFETCH(State, state);
        QFETCH(ReviewPhase, phase);
        QFETCH(ReviewHeadline, headline);
        // The kinds are compared as text first, so a failure prints both names; the full
        // comparison after it also covers the folder, count or filter text carried along.
        QCOMPARE(toString(state.phase().kind), toString(phase.kind));
        QVERIFY(state.phase() == phase);
        QCOMPARE(toString(state.headline().kind), toString(headline.kind));
        QVERIFY(state.headline() == headline);
    }

    void subhead_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<ReviewSubhead>("subhead");

        QTest::addRow("two folder groups and the Trash")
            << with(waiting(3), [](State &s) { s.folderGroupCount = 2; s.hasTrashGroup = true; })
            << ReviewSubhead::goingInto(2, true);
        // This row and the next one pin the limit: 499 files are still described by where they go,
        // 500 are a big batch.
        QTest::addRow("499 files") << waiting(499) << ReviewSubhead::goingInto(1, false);
        QTest::addRow("500 files") << waiting(500) << ReviewSubhead::bigBatch(1, false);
        QTest::addRow("Automatic on: held back, even all to the Trash")
            << with(waiting(3), [](State &s) { s.autoTidyOn = true; s.folderGroupCount = 0; s.hasTrashGroup = true; })
            << ReviewSubhead::heldBack();
        // A pause takes precedence over held back: the state differs from plain Automatic only by
        // its pause reason.
        QTest::addRow("Automatic on and paused")
            << with(waiting(3), [](State &s) { s.autoTidyOn = true; s.autoTidyPause = AutoTidyPause::rulesFallback(); })
            << ReviewSubhead::autoTidyPaused();
        QTest::addRow("not the files phase") << waiting(0) << ReviewSubhead::none();
    }

    void subhead()
    {
        QFETCH(State, state);
        QFETCH(ReviewSubhead, subhead);
        QCOMPARE(toString(state.subhead().kind), toString(subhead.kind));
        QVERIFY(state.subhead() == subhead);
    }

    void menuBarTip_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("tip"); // empty: none

        // Works on its own copy and switches the tip on; the "not wanted" row leaves it out and
        // expects no tip although files wait.
        const auto tip = [](State s) { s.showsMenuBarTip = true; return s; };
        QTest::addRow("not wanted") << waiting(3) << QString();
        QTest::addRow("files") << tip(waiting(3)) << u"filesWaiting"_qs;
        QTest::addRow("all tidy") << tip(waiting(0)) << u"allClear"_qs;
        QTest::addRow("folder clear")
            << tip(with(waiting(3), [&](State &s) { s.visibleCount = 0; s.folderFilter = a; })) << u"allClear"_qs;
        // An empty view brings the all-clear tip only when no filter text caused it; compare the
        // folder clear row above.
        QTest::addRow("no matches")
            << tip(with(waiting(3), [](State &s) { s.visibleCount = 0; s.filterText = u"q"_qs; })) << QString();
        QTest::addRow("loading") << tip(with(waiting(3), [](State &s) { s.hasScanned = false; })) << QString();
        QTest::addRow("blocked")
            << tip(with(waiting(0), [&](State &s) { s.unreadableFolders = {a, b}; })) << QString();
    }

    void menuBarTip()
    {
        QFETCH(State, state);
        QFETCH(QString, tip);
        const std::optional<MenuBarTip> found = state.menuBarTip();
        // A missing tip becomes an empty string, so one text column can describe both outcomes.
        QCOMPARE(found ? toString(*found) : QString(), tip);
    }

    // All three causes hold at once, which fixes the order of the notices: blocked folders, then
    // the pause, then the failure.
    void notices()
    {
        const FailureSummary failure{.count = 2, .reason = FailureReason::of(FailureReason::Kind::fileBusy)};
        State state = waiting(3);
        state.unreadableFolders = {b};
        state.autoTidyPause = AutoTidyPause::migrationIncomplete();
        state.failure = failure;

        const QList<ReviewNotice> notices = state.notices();
        QCOMPARE(notices.size(), 3);
        QVERIFY(notices.at(0) == ReviewNotice::blockedFolders({b}));
        QVERIFY(notices.at(1) == ReviewNotice::autoTidyPaused(AutoTidyPause::migrationIncomplete()));
        QVERIFY(notices.at(2) == ReviewNotice::failed(failure));
        QCOMPARE(notices.at(0).id(), u"blocked"_qs);
        QCOMPARE(notices.at(1).id(), u"paused"_qs);
        QCOMPARE(notices.at(2).id(), u"failed"_qs);
    }

    void blockedNoticeOnlyWhenTheScreenIsNotBlocked()
    {
        // Every folder unreadable and nothing waiting: the blocked screen says it.
        QVERIFY(with(waiting(0), [](State &s) { s.unreadableFolders = {a, b}; }).notices().isEmpty());
        // Every folder unreadable but files still listed: the notice says it.
        QCOMPARE(with(waiting(2), [](State &s) { s.unreadableFolders = {b, a}; }).notices(),
                 QList<ReviewNotice>{ReviewNotice::blockedFolders({a, b})});
        QVERIFY(waiting(2).notices().isEmpty());
    }

    void filterTrimming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("trimmed");

        QTest::addRow("spaces and tabs") << u" \t cat \t"_qs << u"cat"_qs;
        QTest::addRow("no-break and other space separators") << u"\u00a0\u2003cat\u3000"_qs << u"cat"_qs;
        // Only the leading space goes. QString::trimmed() would strip the line break too and fail
        // this row.
        QTest::addRow("line breaks stay") << u" cat\n"_qs << u"cat\n"_qs;
        QTest::addRow("inner spaces stay") << u" two words "_qs << u"two words"_qs;
        QTest::addRow("blank") << u" \t\u00a0"_qs << QString();
    }

    void filterTrimming()
    {
        QFETCH(QString, typed);
        QFETCH(QString, trimmed);
        QCOMPARE(ReviewFilter::trimmed(typed), trimmed);
    }

    // The model's display values follow its state and are announced with it.
    void modelAnnouncesDisplayChanges()
    {
        // Declared before the model, so it is destroyed after it.
        FakeEngine engine;
        ReviewModel model(engine, locations());
        model.setScanRequest(ScanRequest{});
        QCOMPARE(toString(model.phase().kind), u"loading"_qs);
        // The spy starts after the request is set, and its size adds up over the steps below: 1,
        // 2, 3.
        QSignalSpy display(&model, &ReviewModel::displayChanged);

        QVERIFY(scanAndAnswer(model, engine, outcome(documents(3))));
        // Phase, headline and subhead all change with this outcome, but it is announced once.
        QCOMPARE(display.size(), 1);
        QVERIFY(model.phase() == ReviewPhase::files());
        QVERIFY(model.headline() == ReviewHeadline::files(3));
        QVERIFY(model.subhead() == ReviewSubhead::goingInto(1, false));

        model.setFilterText(u"nothing like it"_qs);
        QCOMPARE(display.size(), 2);
        QVERIFY(model.phase() == ReviewPhase::noMatches(u"nothing like it"_qs));

        // Turning Automatic on is announced even while the filter text hides the files. The
        // subhead is checked after the text is cleared, when files are visible again.
        model.setScanRequest(ScanRequest{.autoTidy = true});
        QCOMPARE(display.size(), 3);
        model.setFilterText({});
        QVERIFY(model.subhead() == ReviewSubhead::heldBack());

        model.setShowsMenuBarTip(true);
        QCOMPARE(model.menuBarTip(), std::optional(MenuBarTip::filesWaiting));
    }

    // Each kind must survive the trip to text and back, so a kind added to an enum needs adding
    // here by hand.
    void kindTexts()
    {
        for (const auto kind : {ReviewPhase::Kind::blocked, ReviewPhase::Kind::noMatches, ReviewPhase::Kind::folderClear,
                                ReviewPhase::Kind::loading, ReviewPhase::Kind::allTidy, ReviewPhase::Kind::files})
            QVERIFY(enumFromString<ReviewPhase::Kind>(toString(kind)) == kind);
        for (const auto kind : {ReviewSubhead::Kind::goingInto, ReviewSubhead::Kind::bigBatch,
                                ReviewSubhead::Kind::heldBack, ReviewSubhead::Kind::autoTidyPaused,
                                ReviewSubhead::Kind::none})
            QVERIFY(enumFromString<ReviewSubhead::Kind>(toString(kind)) == kind);
        // The capital letter matters: parsing has to give no value rather than ignore case.
        QVERIFY(!enumFromString<ReviewHeadline::Kind>(u"Looking"_qs));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
ZIRU_TEST_MAIN(tst_ReviewDisplay)
#include "tst_ReviewDisplay.moc"

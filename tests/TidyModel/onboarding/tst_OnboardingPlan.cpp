/*
 * Checks what the onboarding model makes of a plan: the preview groups, the suggested rules, the
 * first tidy with its undo, the trash question and the hand-off to Review. Tests start on a stored
 * stage or walk there with reachPreview(), and hand plans in through deliver(). The model and
 * f.review work on the same plan, so selection and filters set in one show in the other. To look
 * into a running operation, a test takes the engine's automatic answer away and later releases the
 * held calls with it. Time comes from f.now, which tests move by hand, and f.log keeps the order
 * of events.
 */
#include "OnboardingFixtures.h"

#include "SidebarSelection.h"

#include "suggest/RuleSuggestions.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

using namespace OnboardingFixtures;
using Stage = OnboardingProgress::Stage;

namespace {

// Reduces suggestions to ids such as "type:pdf", so that one comparison covers both which are
// listed and in what order.
QStringList ids(const QList<RuleSuggestion> &suggestions)
{
    QStringList found;
    for (const RuleSuggestion &suggestion : suggestions)
        found.append(suggestion.id());
    return found;
}

// Three file types that rules could take, largest first: pdf (5), key (4), txt (3).
QList<PlannedMove> threeKinds()
{
    // The order matters to callers: the five pdf moves come first, so threeKinds().mid(5) is the
    // same plan without them, four key and three txt files. The whole plan has 12 moves.
    return files(5, QStringLiteral("Scan"), QStringLiteral("pdf"), QStringLiteral("Documents"))
           + files(4, QStringLiteral("Talk"), QStringLiteral("key"), QStringLiteral("Documents"))
           + files(3, QStringLiteral("Note"), QStringLiteral("txt"), QStringLiteral("Documents"));
}

// One file into each of `count` group folders.
QList<PlannedMove> groupsOfOne(int count)
{
    QList<PlannedMove> moves;
    for (int i = 1; i <= count; ++i) {
        // The number makes each group name unique, so the plan has exactly `count` groups, and a
        // count of 0 gives an empty plan.
        const QString group = QStringLiteral("Group %1").arg(i);
        moves.append(folderMove(downloads, QStringLiteral("file %1.pdf").arg(i), group));
    }
    return moves;
}

} // namespace

class tst_OnboardingPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With no file waiting, a plan is still expected if the next wake is near or already past. The
    // rows place the limit between 10 and 12 seconds. A waiting file settles the matter whatever
    // the wake time is.
    void planPending_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<std::optional<int>>("wakeInSeconds");
        QTest::addColumn<bool>("pending");

        QTest::addRow("nothing waits, wake in 10 s: still coming") << 0 << std::optional(10) << true;
        QTest::addRow("nothing waits, wake in 12 s: not coming") << 0 << std::optional(12) << false;
        QTest::addRow("nothing waits, wake passed: still coming") << 0 << std::optional(-5) << true;
        QTest::addRow("nothing waits, no wake") << 0 << std::optional<int>() << false;
        QTest::addRow("a file waits, wake in 10 s") << 1 << std::optional(10) << false;
    }

    void planPending()
    {
        QFETCH(int, waiting);
        QFETCH(std::optional<int>, wakeInSeconds);
        QFETCH(bool, pending);

        Fixture f({.stage = Stage::preview});
        f.start();
        QVERIFY(f.model->isPlanPending()); // nothing scanned yet
        // Counted from the fixture's clock, not the system's, so -5 is exactly five seconds in the
        // past and the rows near the limit do not depend on how fast the test runs.
        const auto wake = wakeInSeconds ? std::optional(f.now.addSecs(*wakeInSeconds)) : std::nullopt;
        QVERIFY(f.deliver(documents(waiting), wake));
        QCOMPARE(f.model->isPlanPending(), pending);
    }

    // The preview shows at most six groups. The rows lie on both sides of that limit and at zero.
    void previewGroups_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("hidden");

        QTest::addRow("seven groups: six shown") << 7 << 6 << 1;
        QTest::addRow("six groups: all shown") << 6 << 6 << 0;
        QTest::addRow("no group") << 0 << 0 << 0;
    }

    void previewGroups()
    {
        QFETCH(int, groups);
        QFETCH(int, shown);
        QFETCH(int, hidden);

        Fixture f({.stage = Stage::preview});
        f.start();
        QVERIFY(f.deliver(groupsOfOne(groups)));

        QCOMPARE(f.model->previewGroups().size(), shown);
        // Counts the groups of the whole plan, not just those shown, so shown and hidden always
        // add up to it: 7 = 6 + 1.
        QCOMPARE(f.model->groupCount(), groups);
        QCOMPARE(f.model->hiddenGroupCount(), hidden);
        QCOMPARE(f.model->isAllTidy(), groups == 0);
    }

    void previewGroupHeaders()
    {
        Fixture f({.stage = Stage::preview});
        f.start();
        const QList<PlannedMove> reports = documents(2);
        const PlannedMove old = trashMove(downloads, QStringLiteral("old.zip"));
        QVERIFY(f.deliver(reports + QList{old}));
        QSignalSpy preview(f.model.get(), &OnboardingModel::previewChanged);

        // Toggled in Review, not in the model: the preview has to follow and emit its own signal.
        // The first group holds the two documents, all selected until now, so the toggle deselects
        // both.
        f.model->toggleGroup(f.review.groups().first().id);

        QVERIFY(!preview.isEmpty());
        const QList<GroupHeader> headers = f.model->previewGroups();
        QCOMPARE(headers.size(), 2);
        // The preview takes its headers from Review's rows, so the two must be equal.
        QCOMPARE(headers.first(), f.review.rows().first().content.header);
        QCOMPARE(headers.first().fileCount, 2);
        QCOMPARE(headers.first().selectedCount, 0); // all deselected, still counted
        QVERIFY(headers.last().isTrash);
        QVERIFY(headers.last().category == FileCategory::archives);
        QCOMPARE(headers.last().selectedCount, 1);
        // Two documents and one trashed archive are visible; only the archive is still selected.
        QCOMPARE(f.model->visibleCount(), 3);
        QCOMPARE(f.model->selectedCount(), 1);
    }

    // A filter left in Review, by text or by folder, hides nothing from the preview:
    // it shows, and its Move takes, the whole plan.
    void thePreviewShowsTheWholePlan_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::addRow("reached from the folders step") << false;
        QTest::addRow("window reopened on the preview") << true;
    }

    void thePreviewShowsTheWholePlan()
    {
        QFETCH(bool, reopened);
        Fixture f({.stage = reopened ? Stage::preview : Stage::notStarted});
        f.start();
        const QList<PlannedMove> plan = documents(3);
        QVERIFY(f.deliver(plan));
        // Two filters at once, so that the check below starts from a Review that shows nothing and
        // both have to be cleared.
        f.review.setFilterText(QStringLiteral("nothing like it"));
        f.review.applyFolderFilter(desktop);
        QCOMPARE(f.review.visibleCount(), 0);

        // Both ways to the preview must clear the filters. A reopened window only refreshes, while
        // the way through the folders step runs the check and then waits for a new plan, which is
        // why the plan is delivered a second time.
        if (reopened) {
            f.model->refresh();
        } else {
            f.model->continueFromWelcome();
            QCoro::waitFor(f.model->continueFromFoldersTask());
            QVERIFY(f.deliver(plan));
        }

        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QCOMPARE(f.review.filterText(), QString());
        QCOMPARE(f.review.folderFilter(), std::nullopt);
        QCOMPARE(f.model->visibleCount(), 3);
        QCOMPARE(f.model->selectedCount(), 3);
    }

    void suggestionsFromThePlan()
    {
        Fixture f;
        // Four possible suggestions; the largest makes a rule whose folder cannot exist.
        const QList<PlannedMove> plan = files(6, QStringLiteral("x"), QStringLiteral("~"), QStringLiteral("Other"))
                                        + threeKinds();
        // These two checks prove the setup: four suggestions are possible, and the one for "~"
        // with its six files leads even when only three are asked for.
        QCOMPARE(RuleSuggestions::suggest(plan, {}, 4).size(), 4);
        QCOMPARE(RuleSuggestions::suggest(plan, {}, 3).first().fileExtension, QStringLiteral("~"));

        QVERIFY(f.reachPreview(plan));

        // The unusable suggestion is dropped after the best three are taken, and nothing moves up
        // into its place: "~", pdf and key become pdf and key, and txt stays out.
        QCOMPARE(ids(f.model->suggestions()), (QStringList{QStringLiteral("type:pdf"), QStringLiteral("type:key")}));
        const RuleSuggestion pdf = f.model->suggestions().first();
        QCOMPARE(f.model->watchedFolderName(pdf), std::optional(QStringLiteral("Downloads")));
        QVERIFY(!f.model->isAdded(pdf));
        QCOMPARE(f.model->addedRuleFolder(pdf), std::nullopt);
    }

    void suggestionsWhileAwaitingOrSettled_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QList<PlannedMove>>("plan");
        QTest::addColumn<int>("suggestions");

        QTest::addRow("files waiting") << Stage::preview << threeKinds() << 3;
        QTest::addRow("all tidy") << Stage::preview << QList<PlannedMove>() << 0;
        QTest::addRow("reopened after completion") << Stage::completed << threeKinds() << 0;
    }

    void suggestionsWhileAwaitingOrSettled()
    {
        QFETCH(Stage, stage);
        QFETCH(QList<PlannedMove>, plan);
        QFETCH(int, suggestions);

        Fixture f({.stage = stage});
        f.start();
        f.model->continueFromWelcome();
        // Each row goes through the folder check, so the model waits for a plan whatever the
        // stored stage was. Until one arrives the list is empty, even for the row that ends with
        // three suggestions.
        QCoro::waitFor(f.model->continueFromFoldersTask());
        QVERIFY(f.model->isAwaitingPlan());
        QVERIFY(f.model->suggestions().isEmpty());

        QVERIFY(f.deliver(plan));
        QCOMPARE(f.model->suggestions().size(), suggestions);
    }

    void addedRuleFreezesTheList()
    {
        Fixture f;
        QVERIFY(f.reachPreview(threeKinds()));
        const RuleSuggestion pdf = f.model->suggestions().first();
        QSignalSpy rows(f.model.get(), &OnboardingModel::suggestionRowsChanged);

        QVERIFY(f.model->addSuggestion(pdf));
        QVERIFY(!rows.isEmpty());
        QVERIFY(f.model->isAdded(pdf));
        // The model remembers which rule each suggestion made, keyed by the suggestion's id.
        // Removing the suggestion later deletes exactly that rule.
        const QUuid ruleID = f.model->addedRules().value(pdf.id());
        QCOMPARE(f.rules.rules().size(), 1);
        QCOMPARE(f.rules.rules().first().id, ruleID);
        QCOMPARE(f.rules.rules().first().extensions, QStringList{QStringLiteral("pdf")});
        QCOMPARE(f.model->addedRuleFolder(pdf), std::optional(QStringLiteral("PDF")));
        QVERIFY(!f.model->addSuggestion(pdf)); // already added

        // A new plan without the pdf files leaves the list as the user saw it.
        const QList<RuleSuggestion> shown = f.model->suggestions();
        // Without the five pdf files this plan would suggest only key and txt. As long as a rule
        // from the list is added, the list is not built anew, so pdf stays visible and can still
        // be taken back.
        QVERIFY(f.deliver(threeKinds().mid(5)));
        QCOMPARE(f.model->suggestions(), shown);

        QVERIFY(f.model->removeSuggestion(pdf));
        QVERIFY(f.rules.rules().isEmpty());
        QVERIFY(!f.model->isAdded(pdf));
        QVERIFY(!f.model->removeSuggestion(pdf));
        // With no added rule left, the next plan rebuilds the list.
        QVERIFY(f.deliver(threeKinds().mid(5)));
        QCOMPARE(ids(f.model->suggestions()), (QStringList{QStringLiteral("type:key"), QStringLiteral("type:txt")}));

        // The list now holds only key and txt, so this pdf suggestion, with a count that was never
        // shown, is turned away.
        RuleSuggestion notShown = pdf;
        notShown.fileCount = 99;
        QVERIFY(!f.model->addSuggestion(notShown));
    }

    void nothingChangesWhileMoving()
    {
        Fixture f;
        QVERIFY(f.reachPreview(threeKinds()));
        const RuleSuggestion key = f.model->suggestions().at(1);
        QVERIFY(f.model->addSuggestion(key));
        // Keeps the automatic answer for later and removes it from the engine, so that tidy calls
        // stay open until they are released below.
        auto held = f.engine.answerTidy;
        f.engine.answerTidy = nullptr;
        QSignalSpy moving(f.model.get(), &OnboardingModel::isMovingChanged);

        auto tidy = f.model->tidyTask();
        QVERIFY(f.model->isMoving());
        QCOMPARE(moving.size(), 1);
        // While files move, the rules are locked both ways: pdf cannot be added and key, added
        // before, cannot be removed. The hand-off is refused as well.
        QVERIFY(!f.model->addSuggestion(f.model->suggestions().first()));
        QVERIFY(!f.model->removeSuggestion(key));
        QVERIFY(!f.model->handOffToReview());
        QVERIFY(f.log.contains(QStringLiteral("probed")) && !f.log.contains(QStringLiteral("handOff")));

        // A second press is turned away by Review and records nothing of its own.
        auto second = f.model->tidyTask();
        // Read while the tidy is still held but compared only after both tasks have ended: a
        // failing QCOMPARE returns from the test at once and would leave them unfinished.
        const qsizetype tidies = f.engine.tidies.size();
        const OnboardingStep step = f.model->step();

        for (const auto &call : std::as_const(f.engine.tidies))
            call->release(held(call->arguments()));
        QCoro::waitFor(tidy);
        QCoro::waitFor(second);
        QCOMPARE(tidies, 1);
        QCOMPARE(toString(step), toString(OnboardingStep::preview));
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::success));
        // All 12 planned files (5 + 4 + 3); the rule added for key takes none of them out of the
        // plan.
        QCOMPARE(f.model->tidied()->count, 12);
    }

    void firstTidyAndUndo()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(3)));
        QSignalSpy tidiedSpy(f.model.get(), &OnboardingModel::tidiedChanged);

        QCoro::waitFor(f.model->tidyTask());

        QCOMPARE(f.engine.tidies.size(), 1);
        QVERIFY(f.engine.tidies.first()->arguments().kind == HistoryKind::onboarding);
        // Review raises no toast for this tidy. Its outcome is told by the success step and by
        // tidied().
        QCOMPARE(f.review.toast(), std::nullopt);
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::success));
        // The id is that of the stored history entry, and it is the one the undo below passes to
        // the engine.
        QCOMPARE(f.model->tidied(), std::optional(OnboardingTidy{.id = f.stored.first().id, .count = 3}));
        QCOMPARE(tidiedSpy.size(), 1);
        QCOMPARE(f.model->undo(), OnboardingUndo::available());
        QVERIFY(!f.model->isComplete()); // a tidy alone does not complete onboarding

        QCoro::waitFor(f.model->undoTidyTask());
        QCOMPARE(f.engine.undos.size(), 1);
        QCOMPARE(f.engine.undos.first()->arguments(), f.stored.first().id);
        // The outcome carries the number of files put back. The step and tidied() stay as they
        // were after the undo.
        QCOMPARE(f.model->undo(), OnboardingUndo::undone(3));
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::success));
        QVERIFY(f.model->tidied());

        QCoro::waitFor(f.model->undoTidyTask()); // no longer available
        QCOMPARE(f.engine.undos.size(), 1);
    }

    void undoPressedTwice()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(3)));
        QCoro::waitFor(f.model->tidyTask());
        auto held = f.engine.answerUndo;
        f.engine.answerUndo = nullptr;

        QSignalSpy undoing(&*f.model, &OnboardingModel::isUndoingChanged);
        auto first = f.model->undoTidyTask();
        QTRY_COMPARE(f.engine.undos.size(), 1);
        QVERIFY(f.model->isUndoing());
        auto second = f.model->undoTidyTask();
        // Taken before the release, as the calls may not be compared until both tasks are done;
        // the second press must not have reached the engine.
        const qsizetype undos = f.engine.undos.size();

        for (const auto &call : std::as_const(f.engine.undos))
            call->release(held(call->arguments()));
        QCoro::waitFor(first);
        QCoro::waitFor(second);
        QCOMPARE(undos, 1);
        QCOMPARE(f.model->undo(), OnboardingUndo::undone(3));
        QVERIFY(!f.model->isUndoing());
        // On and off once for the first press; the ignored second press adds no signal.
        QCOMPARE(undoing.size(), 2);
    }

    void undoOutcomeOfATidyNoLongerShown()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(3)));
        QCoro::waitFor(f.model->tidyTask());
        auto held = f.engine.answerUndo;
        f.engine.answerUndo = nullptr;

        auto undo = f.model->undoTidyTask();
        QTRY_COMPARE(f.engine.undos.size(), 1);
        // The refresh clears tidied() while the undo is still open. The outcome that arrives
        // afterwards belongs to a tidy no longer shown and is dropped, so undo() reads available
        // and not undone(3).
        f.model->refresh(); // the window shown again meanwhile
        f.engine.undos.first()->release(held(f.engine.undos.first()->arguments()));
        QCoro::waitFor(undo);

        QCOMPARE(f.model->tidied(), std::nullopt);
        QCOMPARE(f.model->undo(), OnboardingUndo::available());
    }

    void undoThatPutsNothingBack()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(3)));
        QCoro::waitFor(f.model->tidyTask());
        f.restores = 0; // the user moved the files away

        QCoro::waitFor(f.model->undoTidyTask());
        // An undo that restores no file is reported as unavailable, not as undone with a count of
        // 0.
        QCOMPARE(f.model->undo(), OnboardingUndo::unavailable());
    }

    void tidyThatMovesNothingStaysOnPreview()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(2)));
        // Replaced only once the preview is reached. The engine answers with a result in which
        // each move failed, so the tidy does run but moves no file.
        f.engine.answerTidy = [](const FakeEngine::TidyArguments &arguments) {
            QHash<QString, FailureReason> failures;
            for (const PlannedMove &move : arguments.moves)
                failures.insert(move.source, FailureReason::of(FailureReason::Kind::fileBusy));
            return std::optional(result(arguments.moves, failures, arguments.kind));
        };

        QCoro::waitFor(f.model->tidyTask());
        QCOMPARE(f.engine.tidies.size(), 1);
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QVERIFY(!f.model->tidied());
    }

    void trashQuestionFirst()
    {
        Fixture f;
        QVERIFY(f.reachPreview(documents(2) + QList{trashMove(downloads, QStringLiteral("old.zip"))}));

        // With a trash move in the selection the task ends without calling the engine and leaves a
        // question in confirmation().
        QCoro::waitFor(f.model->tidyTask());
        QVERIFY(f.engine.tidies.isEmpty());
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
        QVERIFY(f.model->confirmation());
        QVERIFY(!f.model->handOffToReview()); // the question waits
        QVERIFY(!f.log.contains(QStringLiteral("handOff")));
        QVERIFY(!f.model->isComplete());

        f.model->cancelConfirmation();
        QCOMPARE(f.model->confirmation(), std::nullopt);
        // Cancelling is not remembered as an answer: the next press asks again.
        QCoro::waitFor(f.model->tidyTask());
        QVERIFY(f.model->confirmation());

        // The tidy starts only from the confirmed question. It is still recorded as onboarding,
        // and the trashed file counts too: 2 + 1 = 3.
        QCoro::waitFor(f.model->confirmTrashTask(*f.model->confirmation()));
        QCOMPARE(f.engine.tidies.size(), 1);
        QVERIFY(f.engine.tidies.first()->arguments().kind == HistoryKind::onboarding);
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::success));
        QCOMPARE(f.model->tidied()->count, 3);
    }

    // `added` holds positions in the list shown, where 0 is pdf, 1 is key and 2 is txt. What was
    // not added is carried, in list order, and replaces what was stored; if nothing is left over,
    // the stored zip stays.
    void carriedSuggestions_data()
    {
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<QStringList>("carried");

        QTest::addRow("none added: all three") << QList<int>() << QStringList{"pdf", "key", "txt"};
        QTest::addRow("one added: the other two in order") << QList{1} << QStringList{"pdf", "txt"};
        QTest::addRow("all added: the earlier ones stay") << QList{0, 1, 2} << QStringList{"zip"};
    }

    void carriedSuggestions()
    {
        QFETCH(QList<int>, added);
        QFETCH(QStringList, carried);

        Fixture f;
        const CarriedSuggestion earlier{.kind = RuleSuggestion::Kind::fileType,
                                        .fileExtension = QStringLiteral("zip"),
                                        .word = {},
                                        .fileCount = 3,
                                        .date = f.now.addDays(-2)};
        f.preferences->setCarriedSuggestions({earlier});
        QVERIFY(f.reachPreview(threeKinds()));
        const QList<RuleSuggestion> shown = f.model->suggestions();
        QCOMPARE(shown.size(), 3);
        for (const int index : added)
            QVERIFY(f.model->addSuggestion(shown.at(index)));
        // Moves the clock after the suggestions were shown and added, so the date check below
        // proves that they are stamped when the tidy carries them.
        f.now = f.now.addSecs(30);

        QCoro::waitFor(f.model->tidyTask());

        QStringList found;
        for (const CarriedSuggestion &suggestion : f.preferences->carriedSuggestions()) {
            found.append(suggestion.fileExtension);
            if (suggestion.fileExtension != QStringLiteral("zip")) {
                QCOMPARE(suggestion.date, f.now);
                // Maps the extension back to its position in the list shown, to compare the file
                // counts. The earlier zip entry was never in that list and is skipped.
                const qsizetype index = QStringList{"pdf", "key", "txt"}.indexOf(found.last());
                QCOMPARE(suggestion.fileCount, shown.at(index).fileCount);
            }
        }
        QCOMPARE(found, carried);
    }

    void reviewAll()
    {
        Fixture f;
        QVERIFY(f.reachPreview(threeKinds()));
        // Sets up a folder filter and another screen, both of which the hand-off has to replace.
        f.review.applyFolderFilter(downloads);
        f.navigation.setScreen(Screen::settings);
        const QStringList before = f.log;
        // The three connections write into the log that already records the hand-off, so a single
        // list shows the order across preferences, navigation and window.
        QObject::connect(f.preferences.get(), &Preferences::onboardingChanged, [&] {
            if (f.preferences->onboarding().isCompleted())
                f.log.append(QStringLiteral("completed"));
        });
        QObject::connect(&f.navigation, &Navigation::screenChanged, [&] {
            f.log.append(QStringLiteral("screen ") + QString::number(int(*f.navigation.screen())));
        });
        QObject::connect(&f.presence, &WindowPresence::openRequested,
                         [&](const QString &window) { f.log.append(QStringLiteral("open ") + window); });
        QSignalSpy complete(f.model.get(), &OnboardingModel::isCompleteChanged);

        QVERIFY(f.model->handOffToReview());

        // Only what was logged after `before` counts. The hand-off comes first, then completion is
        // stored, then the screen changes, and the window is asked for last, when the screen it
        // shows is already set.
        QCOMPARE(f.log.mid(before.size()),
                 (QStringList{"handOff", "completed", "screen 0", "open main"}));
        QVERIFY(f.model->isComplete());
        QCOMPARE(complete.size(), 1);
        QCOMPARE(f.preferences->onboarding().completedAt, std::optional(f.now));
        QVERIFY(f.review.showsMenuBarTip());
        QCOMPARE(f.review.folderFilter(), std::nullopt);
        // None of the three suggestions was added, so all are carried, just as after a tidy.
        QCOMPARE(f.preferences->carriedSuggestions().size(), 3);
        QVERIFY(f.presence.isOpening(AppWindow::main));
        QVERIFY(f.engine.tidies.isEmpty()); // the files stay for Review
    }

    void completeKeepsTheFirstDate()
    {
        Fixture f({.stage = Stage::preview});
        f.start();
        const QDateTime first = f.now;
        f.model->complete();
        f.now = f.now.addDays(1);
        // A repeated call a day later changes nothing: the date of the first one stays.
        f.model->complete();

        QCOMPARE(toString(f.preferences->onboarding().stage), toString(Stage::completed));
        QCOMPARE(f.preferences->onboarding().completedAt, std::optional(first));
        // Completing is a matter of the stored stage only; the step on show does not move.
        QCOMPARE(toString(f.model->step()), toString(OnboardingStep::preview));
    }
};

ZIRU_TEST_MAIN(tst_OnboardingPlan)
#include "tst_OnboardingPlan.moc"

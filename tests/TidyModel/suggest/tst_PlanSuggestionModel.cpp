/*
 * Checks the rule suggestions drawn from a scan plan: which are listed, which one the Review card
 * offers, and what adding, snoozing, dismissing and customizing do to them. make() wires the
 * suggestion model to review, rules, history and preferences; showPlan() then delivers a plan, and
 * the tests read the list, the card and the Added state. Changes in the wired models reach the
 * list through the signals connected in make(). Time stands at `start` until a test moves
 * m_models->now, and cleanup() takes the models down in a fixed order after each row.
 */
#include "TestEnvironment.h"

#include "HistoryFixtures.h"
#include "PlanSuggestionModel.h"
#include "ReviewFixtures.h"
#include "UndoSuggestionModel.h"
#include "WiredModels.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

// The models' clock starts here, and the ages in the rows are counted back from it, so no result
// depends on the real date.
const QDateTime start = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);

// `count` files "<prefix> <n>.<extension>" waiting in `folder`.
QList<PlannedMove> files(const QString &prefix, const QString &extension, int count, const QString &folder = downloads)
{
    // Numbers start at 1: the prefix "File" with "pdf" and a count of 2 gives "File 1.pdf" and
    // "File 2.pdf".
    QList<PlannedMove> moves;
    for (int i = 1; i <= count; ++i)
        moves.append(folderMove(folder, u"%1 %2.%3"_s.arg(prefix).arg(i).arg(extension), u"Other"_s));
    return moves;
}

// Five file types, largest first: pdf, docx, txt, csv, md.
QList<PlannedMove> fiveTypes()
{
    // The counts 7, 6, 5, 4 and 3 all differ, so the order by size has no ties.
    return files(u"File"_s, u"pdf"_s, 7) + files(u"File"_s, u"docx"_s, 6) + files(u"File"_s, u"txt"_s, 5)
           + files(u"File"_s, u"csv"_s, 4) + files(u"File"_s, u"md"_s, 3);
}

// A negative `daysAgo` gives a date after `start`: -29 means 29 days ahead.
CarriedSuggestion carriedType(const QString &extension, int daysAgo = 1)
{
    return {.kind = RuleSuggestion::Kind::fileType,
            .fileExtension = extension,
            .word = {},
            .fileCount = 3,
            .date = start.addDays(-daysAgo)};
}

CarriedSuggestion carriedCluster(const QString &word, const QString &extension)
{
    return {.kind = RuleSuggestion::Kind::nameCluster,
            .fileExtension = extension,
            .word = word,
            .fileCount = 3,
            .date = start.addDays(-1)};
}

// The name also serves as the folder, and `extensions` decides which file types the rule covers.
Rule typeRule(const QString &name, const QStringList &extensions)
{
    return {.name = name, .extensions = extensions, .folder = name};
}

// Documents takes pdf and docx, so invoices may still get a rule of their own.
const QList<Rule> documentsRule = {typeRule(u"Documents"_s, {u"pdf"_s, u"docx"_s})};

// Files of Downloads that a tidy moved and an undo put back, in two tidies.
QList<HistoryEntry> putBackTwice(const QStringList &names)
{
    // The undo suggestion is built from these entries. Three names give two entries: the first
    // holds file 1, the second files 2 and 3.
    QList<HistoryEntry> entries;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString from = downloads + u'/' + names.at(i);
        const HistoryRecord record = HistoryFixtures::restored(
            HistoryFixtures::moved(from, home + u"/Documents/"_s + names.at(i)), start.addSecs(-60));
        // The first two names open an entry each, a second apart; later names join the second
        // entry. The branch below relies on an entry being there already.
        if (i < 2)
            entries.append(HistoryFixtures::entry(start.addSecs(-3600 + i), {record}));
        else
            entries.last().records.append(record);
    }
    return entries;
}

// Marks carried items, so one comparison checks the order, the ids and where each item came from.
QStringList ids(const QList<PlanSuggestionItem> &items)
{
    QStringList result;
    for (const PlanSuggestionItem &item : items)
        result.append(item.id() + (item.isCarried ? u" (carried)"_s : QString()));
    return result;
}

// Key → days before the start at which it was recorded.
using Memory = QMap<QString, int>;

// Turns ages into dates: {"type:zip", 2} becomes that key recorded two days before `start`. The
// lifetime tells whether the result stands for snoozes or dismissals.
SuggestionDismissals memory(const Memory &keys, double lifetime)
{
    SuggestionDismissals result{.dates = {}, .keyLifetime = lifetime};
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        result.dates.insert(it.key(), start.addDays(-it.value()));
    return result;
}

enum class Gate { ready, preferencesNotLoaded, rulesNotLoaded, onboardingNotCompleted, monthFolders };
enum class ReviewState { files, blankFilterText, filterText, folderFilter, moving, trashQuestion, onboardingWindow };
enum class RuleChange { renamed, deleted, otherRuleAdded };
enum class Action { snooze, dismiss };
enum class ItemAction { add, customize, snooze, dismiss };

} // namespace

// The macro specialises a Qt template, so these lines have to stand outside the unnamed namespace
// that holds the types.
Q_DECLARE_METATYPE(Gate)
Q_DECLARE_METATYPE(ReviewState)
Q_DECLARE_METATYPE(RuleChange)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(ItemAction)
Q_DECLARE_METATYPE(Memory)

class tst_PlanSuggestionModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredModels> m_models;
    // Refers to parts of m_models, and m_model refers to both. The owner is therefore declared
    // first and destroyed last.
    std::unique_ptr<UndoSuggestionModel> m_undo;
    std::unique_ptr<PlanSuggestionModel> m_model;
    // A move that is still under way, set by startMove(). It stays here until cleanup() lets the
    // engine answer and awaits it.
    std::optional<QCoro::Task<>> m_move;

    // The models wired to each other as the application model wires them, with
    // `rules` loaded and onboarding completed unless `gate` says otherwise.
    void make(const QList<Rule> &rules = {}, Gate gate = Gate::ready)
    {
        // Each gate spoils one condition. For the rules, nullopt means not loaded, whereas an
        // empty list means loaded with no rules in it.
        m_models = std::make_unique<WiredModels>(
            start, WiredModels::Setup{.preferencesLoaded = gate != Gate::preferencesNotLoaded,
                                      .onboarding = gate == Gate::onboardingNotCompleted
                                          ? OnboardingProgress::Stage::preview
                                          : OnboardingProgress::Stage::completed,
                                      .rules = gate == Gate::rulesNotLoaded ? std::nullopt : std::optional(rules)});
        // Set before the suggestion models exist, so they meet month folders as a starting state
        // and not as a change.
        if (gate == Gate::monthFolders)
            m_models->preferences->setMode(OrganizeMode::byDate);
        // Built before the plan suggestions, which take a reference to it.
        m_undo = std::make_unique<UndoSuggestionModel>(*m_models->history, *m_models->rules, *m_models->preferences,
                                                       m_models->navigation, m_models->presence, m_models->clock());
        m_model = std::make_unique<PlanSuggestionModel>(*m_models->review, *m_models->rules, *m_models->preferences,
                                                        m_models->navigation, m_models->presence, *m_undo,
                                                        m_models->clock());

        // The undo model goes first because its current suggestion can silence an item in the plan
        // list; the other order would filter against an outdated one.
        const auto refreshBoth = [this] {
            m_undo->refresh();
            m_model->refresh();
        };
        QObject::connect(&*m_models->rules, &RuleBook::edited, refreshBoth);
        QObject::connect(&*m_models->history, &HistoryModel::entriesReplaced, refreshBoth);
        // A new plan concerns only the plan suggestions, so the undo model is not refreshed here.
        QObject::connect(&*m_models->review, &ReviewModel::planReceived, [this] { m_model->refresh(); });
        QObject::connect(&*m_models->preferences, &Preferences::preferenceChanged, [this](Preference kind) {
            // The preferences that can change the list. A change to a preference not named here
            // causes no refresh, so a new one that affects the list has to be added.
            static const QList planKinds{Preference::mode, Preference::onboarding, Preference::suggestionDismissals,
                                         Preference::suggestionSnoozes, Preference::carriedSuggestions};
            if (planKinds.contains(kind))
                m_model->refresh();
        });
    }

    // Gives the plan to the review model directly, with no scan by the engine. The planReceived
    // signal then refreshes the list.
    void showPlan(const QList<PlannedMove> &pending) { m_models->review->receive(outcome(pending), true); }

    void startMove()
    {
        // Without a prepared answer the engine leaves the tidy open, which keeps the review model
        // in its moving state for as long as the test needs.
        m_models->engine.answerTidy = nullptr;
        m_models->review->setScanRequest(ScanRequest{});
        m_move = m_models->review->move(false, HistoryKind::reviewed);
        // The move starts as a coroutine, so events are processed until the state is visible.
        QTRY_VERIFY(m_models->review->isMoving());
    }

    // An unknown id gives a default item, so a missing suggestion shows up as a failed comparison
    // or a refused add.
    [[nodiscard]] PlanSuggestionItem item(const QString &id) const
    {
        for (const PlanSuggestionItem &item : m_model->items()) {
            if (item.id() == id)
                return item;
        }
        return {};
    }

private slots:
    // Runs after each test row, also after one that failed early, so every step has to cope with
    // models that were not made.
    void cleanup()
    {
        // The open tidy must be released before the move is awaited; otherwise the wait would not
        // end.
        if (m_move) {
            m_models->engine.tidies.first()->release(std::nullopt);
            // Takes the task out and leaves m_move empty in one step, so the next row does not
            // await it again.
            QCoro::waitFor(*std::exchange(m_move, std::nullopt));
        }
        // The suggestion models hold references into m_models, so they go first.
        m_model.reset();
        m_undo.reset();
        // Waits for rule saves that are still running before the models they belong to are
        // destroyed.
        if (m_models)
            QCoro::waitFor(m_models->rules->waitForSaves());
        m_models.reset();
    }

    void emptyUntilReady_data()
    {
        QTest::addColumn<Gate>("gate");
        QTest::addRow("ready") << Gate::ready;
        QTest::addRow("preferences not loaded") << Gate::preferencesNotLoaded;
        QTest::addRow("rules not loaded") << Gate::rulesNotLoaded;
        QTest::addRow("onboarding not completed") << Gate::onboardingNotCompleted;
        QTest::addRow("month folders") << Gate::monthFolders;
    }

    void emptyUntilReady()
    {
        QFETCH(Gate, gate);
        make({}, gate);
        // With a carried suggestion and three PDFs in the plan, both sources have something to
        // offer, so an empty list can only come from the gate.
        m_models->preferences->setCarriedSuggestions({carriedType(u"zip"_s)});
        showPlan(files(u"File"_s, u"pdf"_s, 3));

        if (gate == Gate::ready) {
            QCOMPARE(ids(m_model->items()), (QStringList{u"type:pdf"_s, u"type:zip (carried)"_s}));
            QVERIFY(m_model->card(*m_models->review));
        } else {
            // Both sources are held back together: a closed gate hides the carried suggestions as
            // well as the fresh ones.
            QCOMPARE(m_model->items(), QList<PlanSuggestionItem>());
            QCOMPARE(m_model->card(*m_models->review), std::nullopt);
        }
    }

    void freshItemsComeFirst()
    {
        make();
        m_models->preferences->setCarriedSuggestions({carriedType(u"zip"_s), carriedType(u"epub"_s)});
        // The spies are created after the carried suggestions are set, so they count only what the
        // plan causes.
        QSignalSpy itemsChanged(m_model.get(), &PlanSuggestionModel::itemsChanged);
        QSignalSpy visibleChanged(m_model.get(), &PlanSuggestionModel::visibleItemsChanged);

        showPlan(fiveTypes());

        // Of the five types the three largest are listed, then the first carried one. csv, md and
        // the second carried suggestion are left out.
        QCOMPARE(ids(m_model->items()),
                 (QStringList{u"type:pdf"_s, u"type:docx"_s, u"type:txt"_s, u"type:zip (carried)"_s}));
        QCOMPARE(m_model->items().first().watchedFolder, std::optional(u"Downloads"_s));
        // A carried suggestion has no files in this plan, so no folder can be named for it.
        QCOMPARE(m_model->items().last().watchedFolder, std::nullopt);
        QCOMPARE(m_model->visibleItems(), m_model->items());
        // The number is how many further items the list holds: four in all, less the one offered,
        // makes 3. The carried item counts too.
        QCOMPARE(m_model->card(*m_models->review), PlanSuggestionCard::offering(m_model->items().first(), 3));
        QCOMPARE(itemsChanged.size(), 1);
        QCOMPARE(visibleChanged.size(), 1);

        // Nothing new: nobody is told, and the carried suggestions are not written.
        QSignalSpy carriedChanged(m_models->preferences.get(), &Preferences::carriedSuggestionsChanged);
        // Neither a bare refresh nor a second, equal plan may send signals, because the resulting
        // list is the same.
        m_model->refresh();
        showPlan(fiveTypes());
        QCOMPARE(itemsChanged.size(), 1);
        QCOMPARE(visibleChanged.size(), 1);
        QCOMPARE(carriedChanged.size(), 0);
    }

    void watchedFolderIsWhereMostFilesLie()
    {
        make();
        // Two PDFs lie in Downloads and three on the Desktop. They make one suggestion, and the
        // folder with more files gives its name.
        showPlan(files(u"Scan"_s, u"pdf"_s, 2) + files(u"Page"_s, u"pdf"_s, 3, desktop));
        QCOMPARE(m_model->items().size(), 1);
        QCOMPARE(m_model->items().first().watchedFolder, std::optional(u"Desktop"_s));
    }

    void carriedSuggestions_data()
    {
        // `listed` tells whether the suggestion is shown, `kept` whether it stays in the
        // preferences. Only a lapsed one is removed; the others that are not shown are just
        // hidden.
        QTest::addColumn<CarriedSuggestion>("carried");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<Memory>("snoozed");
        QTest::addColumn<Memory>("dismissed");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("kept");

        const QList<Rule> none;
        QTest::addRow("carried yesterday") << carriedType(u"zip"_s) << none << Memory() << Memory() << true << true;
        // A date ahead of the clock does not count as lapsed, so the suggestion is shown.
        QTest::addRow("dated 29 days ahead") << carriedType(u"zip"_s, -29) << none << Memory() << Memory() << true
                                             << true;
        // The limit includes its last day: at exactly 30 days the suggestion has already lapsed.
        QTest::addRow("30 days old: lapsed and removed")
            << carriedType(u"zip"_s, 30) << none << Memory() << Memory() << false << false;
        QTest::addRow("31 days old: lapsed and removed")
            << carriedType(u"zip"_s, 31) << none << Memory() << Memory() << false << false;
        // csv is the fourth type in the plan and misses the three places for fresh items. Its
        // carried twin does not take the carried place either, because the plan already has that
        // suggestion.
        QTest::addRow("the plan's own suggestion, cut by the limit of three")
            << carriedType(u"csv"_s) << none << Memory() << Memory() << false << true;
        // A rule for zip hides the suggestion, but the entry stays in the preferences.
        QTest::addRow("covered by a rule") << carriedType(u"zip"_s) << QList{typeRule(u"Archives"_s, {u"zip"_s})}
                                           << Memory() << Memory() << false << true;
        QTest::addRow("snoozed") << carriedType(u"zip"_s) << none << Memory{{u"type:zip"_s, 2}} << Memory() << false
                                 << true;
        // 80 days is well past a snooze but still within a dismissal.
        QTest::addRow("dismissed") << carriedType(u"zip"_s) << none << Memory() << Memory{{u"type:zip"_s, 80}}
                                   << false << true;
        // Without an extension the suggestion could not become a valid rule, so it is not offered.
        QTest::addRow("no extension: no valid rule")
            << carriedType(QString()) << none << Memory() << Memory() << false << true;
    }

    void carriedSuggestions()
    {
        QFETCH(CarriedSuggestion, carried);
        QFETCH(QList<Rule>, rules);
        QFETCH(Memory, snoozed);
        QFETCH(Memory, dismissed);
        QFETCH(bool, listed);
        QFETCH(bool, kept);
        make(rules);
        m_models->preferences->setSuggestionSnoozes(memory(snoozed, SuggestionDismissals::snoozeLifetime));
        m_models->preferences->setSuggestionDismissals(memory(dismissed, SuggestionDismissals::dismissLifetime));
        // A second, valid suggestion that takes the carried place whenever the one under test is
        // not listed. It shows that only that one was held back.
        const CarriedSuggestion other = carriedType(u"epub"_s);
        m_models->preferences->setCarriedSuggestions({carried, other});

        // Four types, so that csv falls just outside the three fresh places, as one of the rows
        // needs.
        showPlan(files(u"File"_s, u"pdf"_s, 7) + files(u"File"_s, u"docx"_s, 6) + files(u"File"_s, u"txt"_s, 5)
                 + files(u"File"_s, u"csv"_s, 4));

        QStringList expected{u"type:pdf"_s, u"type:docx"_s, u"type:txt"_s};
        expected.append(listed ? carried.suggestion().id() + u" (carried)"_s : u"type:epub (carried)"_s);
        QCOMPARE(ids(m_model->items()), expected);
        // Even where the first entry is removed, the second has to stay.
        QCOMPARE(m_models->preferences->carriedSuggestions(), (kept ? QList{carried, other} : QList{other}));
    }

    void nameClusterEligibility_data()
    {
        // `undone` names files that were moved and put back, from which the undo model forms its
        // own suggestion.
        QTest::addColumn<Memory>("snoozed");
        QTest::addColumn<Memory>("dismissed");
        QTest::addColumn<QStringList>("undone");
        QTest::addColumn<QList<CarriedSuggestion>>("carried");
        QTest::addColumn<QStringList>("expected");

        const QStringList none;
        // The id of a name suggestion is "name:", the word, a bar and the extension.
        const QStringList invoices{u"name:invoice|pdf"_s};
        QTest::addRow("nothing set aside") << Memory() << Memory() << none << QList<CarriedSuggestion>() << invoices;
        QTest::addRow("snoozed") << Memory{{u"name:invoice|pdf"_s, 6}} << Memory() << none
                                 << QList<CarriedSuggestion>() << none;
        // Six days after a snooze the suggestion is still silent and after eight it is back, so
        // the limit lies between the two.
        QTest::addRow("snoozed eight days ago") << Memory{{u"name:invoice|pdf"_s, 8}} << Memory() << none
                                                << QList<CarriedSuggestion>() << invoices;
        // The same pair for a dismissal: silent at 89 days, back at 91.
        QTest::addRow("dismissed 89 days ago") << Memory() << Memory{{u"name:invoice|pdf"_s, 89}} << none
                                               << QList<CarriedSuggestion>() << none;
        QTest::addRow("dismissed 91 days ago") << Memory() << Memory{{u"name:invoice|pdf"_s, 91}} << none
                                               << QList<CarriedSuggestion>() << invoices;
        // The undo card records its dismissals without the "name:" prefix. Such a key silences the
        // same word and extension here too.
        QTest::addRow("undo suggestion dismissed") << Memory() << Memory{{u"invoice|pdf"_s, 3}} << none
                                                   << QList<CarriedSuggestion>() << none;
        // The undo model suggests "INVOICE" and the plan "Invoice". Words are compared without
        // regard to letter case, so the plan's suggestion gives way.
        QTest::addRow("undo suggests the word in other letter case")
            << Memory() << Memory() << QStringList{u"INVOICE 1.pdf"_s, u"INVOICE 2.pdf"_s, u"INVOICE 3.pdf"_s}
            << QList<CarriedSuggestion>() << none;
        // The word is the same but the extension is txt, not pdf, so the plan's suggestion stays.
        QTest::addRow("undo suggests the word for another extension")
            << Memory() << Memory() << QStringList{u"Invoice 1.txt"_s, u"Invoice 2.txt"_s, u"Invoice 3.txt"_s}
            << QList<CarriedSuggestion>() << invoices;
        // Extensions are compared exactly. The plan's own "pdf" item gives way to the undo
        // suggestion, while the carried one with "PDF" counts as different and is listed.
        QTest::addRow("extension differing from the undo suggestion's in letter case")
            << Memory() << Memory() << QStringList{u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s, u"Invoice 3.pdf"_s}
            << QList{carriedCluster(u"invoice"_s, u"PDF"_s)} << QStringList{u"name:invoice|PDF (carried)"_s};
        // Both keys have the form used by the undo card. A file type suggestion is silenced only
        // by its own key, "type:zip".
        QTest::addRow("a file type is not silenced by an undo key")
            << Memory() << Memory{{u"|zip"_s, 3}, {u"zip|zip"_s, 3}} << none << QList{carriedType(u"zip"_s)}
            << QStringList{u"name:invoice|pdf"_s, u"type:zip (carried)"_s};
    }

    void nameClusterEligibility()
    {
        QFETCH(Memory, snoozed);
        QFETCH(Memory, dismissed);
        QFETCH(QStringList, undone);
        QFETCH(QList<CarriedSuggestion>, carried);
        QFETCH(QStringList, expected);
        // The rule already covers pdf, so no plain PDF suggestion stands beside the one for
        // invoices.
        make(documentsRule);
        m_models->preferences->setSuggestionSnoozes(memory(snoozed, SuggestionDismissals::snoozeLifetime));
        m_models->preferences->setSuggestionDismissals(memory(dismissed, SuggestionDismissals::dismissLifetime));
        m_models->preferences->setCarriedSuggestions(carried);
        // The history is set before the plan arrives. The check makes sure an undo suggestion
        // exists, so a row cannot pass merely because there was none.
        if (!undone.isEmpty()) {
            m_models->history->replaceEntries(putBackTwice(undone));
            QVERIFY(m_undo->suggestion());
        }

        showPlan(files(u"Invoice"_s, u"pdf"_s, 3));

        QCOMPARE(ids(m_model->items()), expected);
    }

    void card_data()
    {
        // Each state is something the Review screen can be in while two suggestions are listed;
        // `shown` tells whether the card may appear in it.
        QTest::addColumn<ReviewState>("state");
        QTest::addColumn<bool>("shown");

        QTest::addRow("files waiting") << ReviewState::files << true;
        // White space alone does not count as a filter, so the card stays.
        QTest::addRow("only white space typed") << ReviewState::blankFilterText << true;
        QTest::addRow("filtered by text") << ReviewState::filterText << false;
        QTest::addRow("limited to a folder") << ReviewState::folderFilter << false;
        QTest::addRow("moving") << ReviewState::moving << false;
        QTest::addRow("asking about the Trash") << ReviewState::trashQuestion << false;
        QTest::addRow("onboarding window open") << ReviewState::onboardingWindow << false;
    }

    void card()
    {
        QFETCH(ReviewState, state);
        QFETCH(bool, shown);
        make();
        const QList<PlannedMove> plan = files(u"File"_s, u"pdf"_s, 4) + files(u"File"_s, u"docx"_s, 3);
        // Only the question about the Trash needs a file bound for it. A single zip is too few for
        // a suggestion, so the list holds two items in every row.
        showPlan(state == ReviewState::trashQuestion ? plan + QList{trashMove(downloads, u"old.zip"_s)} : plan);
        QCOMPARE(m_model->items().size(), 2);

        switch (state) {
        case ReviewState::blankFilterText:
            m_models->review->setFilterText(u"  \t"_s);
            break;
        case ReviewState::filterText:
            m_models->review->setFilterText(u"file"_s);
            break;
        case ReviewState::folderFilter:
            m_models->review->applyFolderFilter(downloads);
            break;
        case ReviewState::moving:
            // Leaves the move open; cleanup() finishes it.
            startMove();
            break;
        case ReviewState::trashQuestion:
            m_models->review->setScanRequest(ScanRequest{});
            // Unlike the move in startMove(), this one ends by itself: it stops at the question
            // instead of waiting for the engine.
            QCoro::waitFor(m_models->review->move(true, HistoryKind::reviewed));
            QVERIFY(m_models->review->confirmation());
            break;
        case ReviewState::onboardingWindow:
            m_models->presence.setVisible(AppWindow::onboarding, true);
            break;
        case ReviewState::files:
            break;
        }

        // One of the two listed items is offered, which leaves 1 as the number of others.
        const auto expected = shown ? std::optional(PlanSuggestionCard::offering(m_model->items().first(), 1))
                                    : std::nullopt;
        QCOMPARE(m_model->card(*m_models->review), expected);
    }

    void cardGivesWay()
    {
        make(documentsRule);
        m_models->preferences->setCarriedSuggestions({carriedType(u"zip"_s), carriedType(u"epub"_s)});
        // pdf is covered by a rule and two reports are too few for a name suggestion, so the plan
        // adds nothing to the carried items.
        showPlan(files(u"Report"_s, u"pdf"_s, 2));
        QCOMPARE(ids(m_model->items()), (QStringList{u"type:zip (carried)"_s, u"type:epub (carried)"_s}));
        QCOMPARE(m_model->card(*m_models->review), std::nullopt); // carried ones are for the Rules screen only

        showPlan(files(u"Report"_s, u"pdf"_s, 2) + files(u"Invoice"_s, u"pdf"_s, 3));
        // Three invoices make a fresh suggestion. It goes to the front and gets the card, with the
        // two carried items counted as the others.
        QCOMPARE(m_model->card(*m_models->review), PlanSuggestionCard::offering(item(u"name:invoice|pdf"_s), 2));

        // The undo card for other files is offered instead.
        m_models->history->replaceEntries(putBackTwice({u"Memo 1.txt"_s, u"Memo 2.txt"_s, u"Memo 3.txt"_s}));
        // Confirms that the undo model really has a card to show; without it the check below would
        // prove nothing.
        QVERIFY(m_undo->offer(*m_models->review));
        QCOMPARE(m_model->card(*m_models->review), std::nullopt);
    }

    void addAndTakeBack()
    {
        make();
        showPlan(files(u"File"_s, u"pdf"_s, 5) + files(u"File"_s, u"docx"_s, 4) + files(u"File"_s, u"txt"_s, 3));
        // The list as it stands before the add. Later checks compare with it to show that nothing
        // moved.
        const QList<PlanSuggestionItem> before = m_model->items();
        QCOMPARE(ids(before), (QStringList{u"type:pdf"_s, u"type:docx"_s, u"type:txt"_s}));
        QSignalSpy visibleChanged(m_model.get(), &PlanSuggestionModel::visibleItemsChanged);
        QSignalSpy addedChanged(m_model.get(), &PlanSuggestionModel::addedChanged);

        // Adds the middle item, so its position, 1, differs from both ends and a wrong place would
        // show.
        QVERIFY(m_model->add(before.at(1)));

        QCOMPARE(m_models->rules->rules().size(), 1);
        const Rule rule = m_models->rules->rules().first();
        QCOMPARE(rule.name, u"DOCX"_s);
        QCOMPARE(rule.extensions, QStringList{u"docx"_s});
        const std::optional<AddedSuggestion> added = m_model->added();
        // Holds what undoAdd() needs: the rule as it was committed, the position in the list, and
        // the carried entry, which is empty for a suggestion from the plan.
        const AddedSuggestion expected{.item = before.at(1),
                                       .ruleID = rule.id,
                                       .committed = rule,
                                       .carriedEntry = std::nullopt,
                                       .folder = rule.folder,
                                       .position = 1};
        QCOMPARE(added, std::optional(expected));
        QCOMPARE(addedChanged.size(), 1);
        // The new rule covers the files: the list drops the item, the Rules screen keeps it in place.
        QCOMPARE(ids(m_model->items()), (QStringList{u"type:pdf"_s, u"type:txt"_s}));
        // items() follows the rules at once, while visibleItems() puts the added item back at its
        // position. The visible list is therefore unchanged and sends no signal.
        QCOMPARE(m_model->visibleItems(), before);
        QCOMPARE(visibleChanged.size(), 0);

        // Added shows on Review even while the undo card would be offered.
        m_models->history->replaceEntries(putBackTwice({u"Memo 1.md"_s, u"Memo 2.md"_s, u"Memo 3.md"_s}));
        QVERIFY(m_undo->offer(*m_models->review));
        QCOMPARE(m_model->card(*m_models->review), PlanSuggestionCard::adding(*added));

        // The same item again, or one that is not listed, adds nothing.
        QVERIFY(!m_model->add(before.at(1)));
        QVERIFY(!m_model->add({{.suggestion = carriedType(u"zip"_s).suggestion()}}));
        QCOMPARE(m_models->rules->rules().size(), 1);
        QCOMPARE(m_model->added(), added);

        // Removing the rule uncovers the docx files again, so the item returns to the list in its
        // old place.
        QVERIFY(m_model->undoAdd());

        QCOMPARE(m_models->rules->rules(), QList<Rule>());
        QCOMPARE(m_model->added(), std::nullopt);
        // One signal when the state began and one when it ended; the two refused adds sent none.
        QCOMPARE(addedChanged.size(), 2);
        QCOMPARE(m_model->items(), before);
        QCOMPARE(visibleChanged.size(), 0);
        // The state is used up, so a second undo finds nothing to take back.
        QVERIFY(!m_model->undoAdd());
    }

    void addedEndsWhenTheRuleChanges_data()
    {
        QTest::addColumn<RuleChange>("change");
        // `refreshed` tells whether the model hears of the rule change, `lasts` whether the Added
        // state is still there afterwards.
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<bool>("lasts");

        QTest::addRow("renamed, then refreshed") << RuleChange::renamed << true << false;
        QTest::addRow("deleted, then refreshed") << RuleChange::deleted << true << false;
        QTest::addRow("another rule added") << RuleChange::otherRuleAdded << true << true;
        // Without a refresh the model still shows the rule as added. undoAdd() then has to notice
        // the change itself.
        QTest::addRow("renamed, before any refresh") << RuleChange::renamed << false << true;
        QTest::addRow("deleted, before any refresh") << RuleChange::deleted << false << true;
    }

    void addedEndsWhenTheRuleChanges()
    {
        QFETCH(RuleChange, change);
        QFETCH(bool, refreshed);
        QFETCH(bool, lasts);
        make();
        showPlan(files(u"File"_s, u"pdf"_s, 3));
        QVERIFY(m_model->add(m_model->items().first()));
        // Taken now, because a refresh after the change may clear the Added state.
        const QUuid id = m_model->added()->ruleID;
        // Cuts every receiver off from the signal, so the coming change causes no refresh.
        if (!refreshed)
            QObject::disconnect(&*m_models->rules, &RuleBook::edited, nullptr, nullptr);

        switch (change) {
        case RuleChange::renamed: {
            // A draft made from an existing rule keeps its id, so saving it changes that rule and
            // adds none.
            RuleDraft draft = RuleDraft::fromRule(*m_models->rules->rule(id));
            draft.setName(u"Papers"_s);
            QCOMPARE(m_models->rules->save(draft), std::nullopt);
            break;
        }
        case RuleChange::deleted:
            QVERIFY(m_models->rules->deleteRule(id));
            break;
        case RuleChange::otherRuleAdded:
            QCOMPARE(m_models->rules->save(RuleDraft::fromSuggestion(carriedType(u"zip"_s).suggestion())), std::nullopt);
            break;
        }

        QCOMPARE(m_model->added().has_value(), lasts);
        // Counted after the change: 1 for renamed, 0 for deleted, 2 for another rule added. Only
        // in the last case does the undo remove one, leaving 1.
        const qsizetype rulesBefore = m_models->rules->rules().size();
        // Taking back works only for the rule exactly as added; an edited rule stays.
        QCOMPARE(m_model->undoAdd(), change == RuleChange::otherRuleAdded);
        // The state ends even when the undo is refused.
        QCOMPARE(m_model->added(), std::nullopt);
        QCOMPARE(m_models->rules->rules().size(), change == RuleChange::otherRuleAdded ? rulesBefore - 1 : rulesBefore);
        QCOMPARE(m_models->rules->rule(id).has_value(), change == RuleChange::renamed);
    }

    void carriedAddAndTakeBack_data()
    {
        QTest::addColumn<bool>("carriedAgain");
        QTest::addRow("entry put back at the end") << false;
        QTest::addRow("an equal entry already there") << true;
    }

    void carriedAddAndTakeBack()
    {
        QFETCH(bool, carriedAgain);
        make();
        const CarriedSuggestion zip = carriedType(u"zip"_s);
        const CarriedSuggestion epub = carriedType(u"epub"_s);
        m_models->preferences->setCarriedSuggestions({zip, epub});
        // An empty plan brings no fresh items, so the list shows the carried ones alone.
        showPlan({});
        QCOMPARE(ids(m_model->items()), (QStringList{u"type:zip (carried)"_s, u"type:epub (carried)"_s}));

        QVERIFY(m_model->add(m_model->items().first()));
        // The whole entry is remembered, because adding it removes it from the preferences and
        // undoing has to put it back.
        QCOMPARE(m_model->added()->carriedEntry, std::optional(zip));
        QCOMPARE(m_models->preferences->carriedSuggestions(), QList{epub});
        // The entry is gone from the preferences, but the visible list still shows the item in its
        // place.
        QCOMPARE(ids(m_model->visibleItems()), (QStringList{u"type:zip (carried)"_s, u"type:epub (carried)"_s}));
        // Puts the removed entry back in the meantime, to see that the undo does not store it
        // twice.
        if (carriedAgain)
            m_models->preferences->setCarriedSuggestions({zip, epub});

        QVERIFY(m_model->undoAdd());

        // A missing entry returns at the end, which turns the order into epub, zip. With an equal
        // entry present the list stays as it is.
        QCOMPARE(m_models->preferences->carriedSuggestions(), (carriedAgain ? QList{zip, epub} : QList{epub, zip}));
        QCOMPARE(m_models->rules->rules(), QList<Rule>());
        QCOMPARE(m_model->items().size(), 2);
    }

    void snoozeAndDismiss_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("back");

        QTest::addRow("snoozed, six days later") << Action::snooze << 6 << false;
        QTest::addRow("snoozed, eight days later") << Action::snooze << 8 << true;
        QTest::addRow("dismissed, eight days later") << Action::dismiss << 8 << false;
        QTest::addRow("dismissed, 89 days later") << Action::dismiss << 89 << false;
        QTest::addRow("dismissed, 91 days later") << Action::dismiss << 91 << true;
    }

    void snoozeAndDismiss()
    {
        QFETCH(Action, action);
        QFETCH(int, daysLater);
        QFETCH(bool, back);
        make();
        // The same suggestion carried from onboarding: the plan's list shows it once.
        const CarriedSuggestion carriedPdf = carriedType(u"pdf"_s);
        // Stays untouched by the action and shows that only the chosen suggestion goes away.
        const CarriedSuggestion zip = carriedType(u"zip"_s);
        m_models->preferences->setCarriedSuggestions({carriedPdf, zip});
        showPlan(files(u"File"_s, u"pdf"_s, 4) + files(u"File"_s, u"docx"_s, 3));
        // pdf is both fresh and carried. It is listed once, as the fresh item.
        QCOMPARE(ids(m_model->items()), (QStringList{u"type:pdf"_s, u"type:docx"_s, u"type:zip (carried)"_s}));
        // Starts an Added state, so that the check after the action can show it ending.
        QVERIFY(m_model->add(item(u"type:docx"_s)));
        const RuleSuggestion pdf = m_model->items().first().suggestion;
        // Moves the clock a little, so the recorded date shows that the time is read when the
        // action happens.
        m_models->now = start.addSecs(30);

        if (action == Action::snooze)
            m_model->snooze(pdf);
        else
            m_model->dismiss(pdf);

        QCOMPARE(m_model->added(), std::nullopt);
        // pdf is now silenced and docx is covered by the new rule, which leaves the carried zip.
        QCOMPARE(ids(m_model->items()), QStringList{u"type:zip (carried)"_s});
        const QMap<QString, QDateTime> recorded{{u"type:pdf"_s, m_models->now}};
        const QMap<QString, QDateTime> nothing;
        // An action writes to one of the two records only; the other has to stay empty.
        QCOMPARE(m_models->preferences->suggestionSnoozes().dates, action == Action::snooze ? recorded : nothing);
        QCOMPARE(m_models->preferences->suggestionDismissals().dates, action == Action::dismiss ? recorded : nothing);
        // Dismissing also forgets it as a carried suggestion.
        QCOMPARE(m_models->preferences->carriedSuggestions(), (action == Action::dismiss ? QList{zip} : QList{carriedPdf, zip}));

        // The clock sends no signal, so the list has to be refreshed by hand. Only pdf is looked
        // at, since the carried zip lapses within the longer spans.
        m_models->now = m_models->now.addDays(daysLater);
        m_model->refresh();
        QCOMPARE(ids(m_model->items()).contains(u"type:pdf"_s), back);
    }

    // What QML reads of an item: the suggestion's values flat, the watched folder
    // undefined when unknown.
    void itemReadsAsAValue()
    {
        make();
        m_models->preferences->setCarriedSuggestions({carriedCluster(u"Quarterly"_s, u"csv"_s)});
        showPlan(files(u"File"_s, u"pdf"_s, 3));
        // The id holds the word in small letters, while the item's `word`, read below, keeps its
        // capital.
        QCOMPARE(ids(m_model->items()), (QStringList{u"type:pdf"_s, u"name:quarterly|csv (carried)"_s}));

        // Read by property name, the way QML does it, and not through the C++ getter.
        const QVariant list = m_model->property("visibleItems");
        QVERIFY(list.canConvert<QVariantList>());
        const QVariantList values = list.value<QVariantList>();
        QCOMPARE(values.size(), 2);
        // Reads a property from the bytes inside the variant, so the variant must hold exactly a
        // PlanSuggestionItem. A misspelt name gives an invalid value and no error.
        const auto read = [](const QVariant &value, const char *name) {
            const QMetaObject &meta = PlanSuggestionItem::staticMetaObject;
            return meta.property(meta.indexOfProperty(name)).readOnGadget(value.constData());
        };
        const QVariant fresh = values.at(0);
        QCOMPARE(read(fresh, "id"), QVariant(u"type:pdf"_s));
        // The kind arrives as a number: 0 for a file type, 1 for a name cluster.
        QCOMPARE(read(fresh, "kind"), QVariant(0));
        QCOMPARE(read(fresh, "fileExtension"), QVariant(u"pdf"_s));
        QCOMPARE(read(fresh, "fileCount"), QVariant(qint64(3)));
        // The plan holds three files, but the item gives two as examples.
        QCOMPARE(read(fresh, "examples").toStringList(), (QStringList{u"File 1.pdf"_s, u"File 2.pdf"_s}));
        QCOMPARE(read(fresh, "ruleName"), QVariant(u"PDF"_s));
        QCOMPARE(read(fresh, "isCarried"), QVariant(false));
        QCOMPARE(read(fresh, "watchedFolder"), QVariant(u"Downloads"_s));
        const QVariant carried = values.at(1);
        QCOMPARE(read(carried, "kind"), QVariant(1));
        QCOMPARE(read(carried, "word"), QVariant(u"Quarterly"_s));
        QCOMPARE(read(carried, "isCarried"), QVariant(true));
        // An invalid variant becomes undefined in QML. The same name gave a value for the fresh
        // item above, so this is not a misspelling.
        QVERIFY(!read(carried, "watchedFolder").isValid());

        // The Added state: undefined, then the new rule's id without braces and its folder.
        QVERIFY(!m_model->property("added").isValid());
        QVERIFY(m_model->addItem(u"type:pdf"_s));
        const QVariant added = m_model->property("added");
        QVERIFY(added.isValid());
        const QMetaObject &meta = AddedSuggestion::staticMetaObject;
        // Captures `added` by reference and reads from its storage, so it always sees the value
        // fetched above and not later changes.
        const auto readAdded = [&](const char *name) {
            return meta.property(meta.indexOfProperty(name)).readOnGadget(added.constData());
        };
        const Rule rule = m_models->rules->rules().first();
        QCOMPARE(readAdded("suggestionId"), QVariant(u"type:pdf"_s));
        QCOMPARE(readAdded("ruleId"), QVariant(rule.id.toString(QUuid::WithoutBraces)));
        QCOMPARE(readAdded("folder"), QVariant(rule.folder));
        m_model->clearAdded();
        QVERIFY(!m_model->property("added").isValid());
    }

    void itemActionsById_data()
    {
        // `acts` is false for ids that are not on the list; the action must then leave everything
        // unchanged.
        QTest::addColumn<ItemAction>("action");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("acts");

        QTest::addRow("add") << ItemAction::add << u"type:docx"_s << true;
        QTest::addRow("add, not offered") << ItemAction::add << u"type:zip"_s << false;
        // An empty id must not match a default item.
        QTest::addRow("add, empty id") << ItemAction::add << QString() << false;
        QTest::addRow("customize") << ItemAction::customize << u"type:docx"_s << true;
        QTest::addRow("customize, not offered") << ItemAction::customize << u"type:zip"_s << false;
        QTest::addRow("snooze") << ItemAction::snooze << u"type:docx"_s << true;
        QTest::addRow("snooze, not offered") << ItemAction::snooze << u"type:zip"_s << false;
        QTest::addRow("dismiss") << ItemAction::dismiss << u"type:docx"_s << true;
        QTest::addRow("dismiss, not offered") << ItemAction::dismiss << u"type:zip"_s << false;
    }

    // Each action by id does what the action on the item does, and nothing for an id
    // the list does not hold.
    void itemActionsById()
    {
        QFETCH(ItemAction, action);
        QFETCH(QString, id);
        QFETCH(bool, acts);
        make();
        showPlan(files(u"File"_s, u"pdf"_s, 4) + files(u"File"_s, u"docx"_s, 3));
        // pdf has four files and docx three, so docx, the target of the acting rows, is at index
        // 1.
        const QList<PlanSuggestionItem> before = m_model->items();

        switch (action) {
        case ItemAction::add:
            QCOMPARE(m_model->addItem(id), acts);
            QCOMPARE(m_models->rules->rules().size(), acts ? 1 : 0);
            QCOMPARE(m_model->added().has_value(), acts);
            if (acts) {
                QCOMPARE(m_model->added()->item, before.at(1));
                QCOMPARE(m_models->rules->rules().first().extensions, QStringList{u"docx"_s});
                // Kept in place while the Added state lasts.
                QCOMPARE(m_model->visibleItems(), before);
            }
            break;
        case ItemAction::customize:
            m_model->customizeItem(id);
            // Customizing only asks for the editor, through the navigation model. No rule is
            // stored by it.
            QCOMPARE(m_models->navigation.ruleEditorRequest().has_value(), acts);
            if (acts)
                QCOMPARE(m_models->navigation.ruleEditorRequest()->extensions, QStringList{u"docx"_s});
            QCOMPARE(m_models->rules->rules(), QList<Rule>());
            break;
        case ItemAction::snooze:
            m_model->snoozeItem(id);
            // Comparing all keys shows that the right one was recorded and nothing else.
            QCOMPARE(m_models->preferences->suggestionSnoozes().dates.keys(),
                     acts ? QStringList{u"type:docx"_s} : QStringList());
            QCOMPARE(ids(m_model->items()), acts ? QStringList{u"type:pdf"_s} : ids(before));
            break;
        case ItemAction::dismiss:
            m_model->dismissItem(id);
            QCOMPARE(m_models->preferences->suggestionDismissals().dates.keys(),
                     acts ? QStringList{u"type:docx"_s} : QStringList());
            QCOMPARE(ids(m_model->items()), acts ? QStringList{u"type:pdf"_s} : ids(before));
            break;
        }
    }

    void customizeOpensTheEditor()
    {
        // Starts from an Added state and a folder filter, so that both can be seen to end.
        make();
        showPlan(files(u"File"_s, u"pdf"_s, 4) + files(u"File"_s, u"docx"_s, 3));
        QVERIFY(m_model->add(item(u"type:docx"_s)));
        m_models->review->applyFolderFilter(downloads);
        // Already holds the docx rule. The last check compares with it to show that customizing
        // adds no rule of its own.
        const QList<Rule> rules = m_models->rules->rules();
        const RuleSuggestion pdf = m_model->items().first().suggestion;

        m_model->customize(pdf);

        QCOMPARE(m_model->added(), std::nullopt);
        const std::optional<RuleDraft> draft = m_models->navigation.ruleEditorRequest();
        QVERIFY(draft);
        QCOMPARE(draft->name, u"PDF"_s);
        QCOMPARE(draft->extensions, QStringList{u"pdf"_s});
        // The draft belongs to no stored rule yet; it would become one only when saved in the
        // editor.
        QVERIFY(draft->isNew);
        QCOMPARE(m_models->navigation.screen(), std::optional(Screen::rules));
        // Going to the Rules screen also drops the folder filter that was set on Review.
        QCOMPARE(m_models->review->folderFilter(), std::nullopt);
        QCOMPARE(m_models->rules->rules(), rules);
    }
};

ZIRU_TEST_MAIN(tst_PlanSuggestionModel)
#include "tst_PlanSuggestionModel.moc"

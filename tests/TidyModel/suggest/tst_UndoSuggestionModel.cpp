/*
 * Tests UndoSuggestionModel, which proposes a rule when files with a common word and extension
 * were put back after more than one tidy. make() wires the models together, and replacing the
 * history's entries then refreshes the suggestion. offer() is a separate step: it passes the
 * suggestion on or holds it back, depending on the Review screen, the onboarding progress and the
 * open windows. From there the suggestion is either dismissed, which is recorded with a date and
 * hides it for a time, or handed to the rule editor as a draft. Time is the `now` of the wired
 * models, which a test can move.
 */
#include "TestEnvironment.h"

#include "HistoryFixtures.h"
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

// The first value of the clock. History dates are counted back from it, so they lie in the past.
const QDateTime start = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);

// Files of Downloads that a tidy moved into `folder` and an undo put back.
HistoryEntry putBack(const QStringList &names, const QString &folder = u"Documents"_s)
{
    // One entry stands for one tidy, whatever the number of names. Here the tidy is at 09:00:00
    // and its undo at 09:59:00, both before the clock's 10:00:00.
    QList<HistoryRecord> records;
    for (const QString &name : names) {
        records.append(HistoryFixtures::restored(
            HistoryFixtures::moved(downloads + u'/' + name, home + u'/' + folder + u'/' + name), start.addSecs(-60)));
    }
    return HistoryFixtures::entry(start.addSecs(-3600), records);
}

// Three files from two tidies, just enough for a suggestion. "invoice 3.PDF" differs in case in
// both name and extension, so it counts only if case is ignored. The folders differ as well, which
// shows which one is taken as the previous folder.
QList<HistoryEntry> invoicesPutBackTwice()
{
    return {putBack({u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s}), putBack({u"invoice 3.PDF"_s}, u"Scans"_s)};
}

// What the Review screen shows while the offer is asked for.
enum class ReviewState { files, allTidy, loading, filterText, blankFilterText, folderFilter, trashQuestion };

} // namespace

// Makes the enum known to Qt's meta-type system, by which the table of offer() carries it. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ReviewState)

class tst_UndoSuggestionModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredModels> m_models;
    // Built over objects owned by m_models, so it has to go before them; cleanup() sees to that.
    std::unique_ptr<UndoSuggestionModel> m_model;

    // Loaded preferences with onboarding completed, unless `loaded` is false. The
    // history's changes refresh the model, as the application model wires them.
    void make(bool loaded = true)
    {
        // When not loaded, no onboarding progress is set up either.
        m_models = std::make_unique<WiredModels>(
            start, WiredModels::Setup{.preferencesLoaded = loaded,
                                      .onboarding = loaded ? std::optional(OnboardingProgress::Stage::completed)
                                                           : std::nullopt,
                                      .rules = Rule::defaults()});
        m_model = std::make_unique<UndoSuggestionModel>(*m_models->history, *m_models->rules, *m_models->preferences,
                                                        m_models->navigation, m_models->presence, m_models->clock());
        // The history is the one source wired to a refresh. After a change of clock or preferences
        // a test has to call refresh() itself. The lambda uses m_model, so entries must not be
        // replaced once it has been reset.
        QObject::connect(&*m_models->history, &HistoryModel::entriesReplaced, [this] { m_model->refresh(); });
    }

    void showReview(ReviewState state)
    {
        // Loading is the state before the first scan arrives, so nothing is received.
        if (state == ReviewState::loading)
            return;
        QList<PlannedMove> pending = documents(2);
        // Has to be among the pending moves before they are received, since the move below is what
        // raises the question about the Trash.
        if (state == ReviewState::trashQuestion)
            pending.append(trashMove(downloads, u"old.zip"_s));
        m_models->review->receive(outcome(state == ReviewState::allTidy ? QList<PlannedMove>() : pending), true);
        switch (state) {
        case ReviewState::filterText:
            m_models->review->setFilterText(u"report"_s);
            break;
        case ReviewState::blankFilterText:
            m_models->review->setFilterText(u" \t "_s);
            break;
        case ReviewState::folderFilter:
            m_models->review->applyFolderFilter(downloads);
            break;
        case ReviewState::trashQuestion:
            m_models->review->setScanRequest(ScanRequest{});
            // Waits for the move to return, which leaves the Trash question open for offer() to
            // find.
            QCoro::waitFor(m_models->review->move(true, HistoryKind::reviewed));
            break;
        default:
            break;
        }
    }

private slots:
    void cleanup()
    {
        // The suggestion model goes first because it was constructed over history, rules and
        // preferences.
        m_model.reset();
        m_models->review.reset();
        // Saves of the rules may still be running and have to end before the rules are destroyed.
        if (m_models->rules)
            QCoro::waitFor(m_models->rules->waitForSaves());
        m_models->history.reset();
        m_models->rules.reset();
    }

    void suggestsAfterRepeatedUndos_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<std::optional<RuleSuggestion>>("expected");

        // Word and extension come out in lower case. Two of the three names serve as examples, and
        // the previous folder is that of the second entry, although two files had gone to
        // Documents.
        QTest::addRow("three invoices put back from two tidies")
            << invoicesPutBackTwice()
            << std::optional(RuleSuggestion{.kind = RuleSuggestion::Kind::nameCluster,
                                            .fileExtension = u"pdf"_s,
                                            .word = u"invoice"_s,
                                            .fileCount = 3,
                                            .examples = {u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s},
                                            .previousFolder = u"Scans"_s});
        // Enough files but a single tidy. The next row has two tidies but one file too few, so
        // both limits have to be met.
        QTest::addRow("three invoices from one tidy")
            << QList{putBack({u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s, u"Invoice 3.pdf"_s})}
            << std::optional<RuleSuggestion>();
        QTest::addRow("two invoices from two tidies")
            << QList{putBack({u"Invoice 1.pdf"_s}), putBack({u"Invoice 2.pdf"_s})} << std::optional<RuleSuggestion>();
    }

    void suggestsAfterRepeatedUndos()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(std::optional<RuleSuggestion>, expected);
        make();
        QSignalSpy changed(m_model.get(), &UndoSuggestionModel::suggestionChanged);

        m_models->history->replaceEntries(entries);

        QCOMPARE(m_model->suggestion(), expected);
        // No suggestion before and none after is no change, so nothing is signalled.
        QCOMPARE(changed.size(), expected ? 1 : 0);

        // The same history again gives the same answer and tells nobody.
        m_model->refresh();
        QCOMPARE(changed.size(), expected ? 1 : 0);
    }

    void waitsForThePreferences()
    {
        make(false);
        m_models->history->replaceEntries(invoicesPutBackTwice());
        // The refresh has run, as the entries were replaced, but gives nothing while the
        // preferences are not loaded.
        QCOMPARE(m_model->suggestion(), std::nullopt);

        m_models->preferences->load();
        // Loading does not refresh the model in this wiring, so the test asks for it.
        m_model->refresh();
        QVERIFY(m_model->suggestion());
    }

    void offer_data()
    {
        QTest::addColumn<ReviewState>("state");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("onboardingWindow");
        QTest::addColumn<bool>("offered");

        // The same suggestion exists in each row; what varies is whether this is a moment to show
        // it.
        QTest::addRow("files waiting") << ReviewState::files << true << false << true;
        QTest::addRow("nothing waiting") << ReviewState::allTidy << true << false << true;
        // A filter of blanks and tabs counts as no filter.
        QTest::addRow("only white space typed") << ReviewState::blankFilterText << true << false << true;
        QTest::addRow("still loading") << ReviewState::loading << true << false << false;
        QTest::addRow("filtered by text") << ReviewState::filterText << true << false << false;
        QTest::addRow("limited to a folder") << ReviewState::folderFilter << true << false << false;
        QTest::addRow("asking about the Trash") << ReviewState::trashQuestion << true << false << false;
        QTest::addRow("onboarding not completed") << ReviewState::files << false << false << false;
        QTest::addRow("onboarding window open") << ReviewState::files << true << true << false;
    }

    void offer()
    {
        QFETCH(ReviewState, state);
        QFETCH(bool, completed);
        QFETCH(bool, onboardingWindow);
        QFETCH(bool, offered);
        make();
        m_models->history->replaceEntries(invoicesPutBackTwice());
        // Makes sure that an empty offer below comes from the state under test and not from a
        // missing suggestion.
        QVERIFY(m_model->suggestion());
        if (!completed)
            m_models->preferences->setOnboarding({.stage = OnboardingProgress::Stage::preview});
        if (onboardingWindow)
            m_models->presence.setVisible(AppWindow::onboarding, true);
        showReview(state);

        QCOMPARE(m_model->offer(*m_models->review), offered ? m_model->suggestion() : std::nullopt);
    }

    void dismissRecordsTheLowercasedKey()
    {
        make();
        m_models->history->replaceEntries(invoicesPutBackTwice());
        // A copy, so the changed case below does not touch the model's own suggestion.
        RuleSuggestion shown = *m_model->suggestion();
        shown.word = u"InVoice"_s;
        shown.fileExtension = u"PDF"_s;
        QSignalSpy changed(m_model.get(), &UndoSuggestionModel::suggestionChanged);
        QSignalSpy dismissals(m_models->preferences.get(), &Preferences::suggestionDismissalsChanged);

        // Two minutes on, so the recorded date can be told from the starting time.
        m_models->now = start.addSecs(120);
        m_model->dismiss(shown);

        QCOMPARE(m_model->suggestion(), std::nullopt);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(dismissals.size(), 1);
        // The key is word and extension joined by a bar, so "InVoice" and "PDF" are stored as
        // "invoice|pdf" and match the suggestion in whatever case it was passed.
        QCOMPARE(m_models->preferences->suggestionDismissals().dates, (QMap<QString, QDateTime>{{u"invoice|pdf"_s, m_models->now}}));

        // Further undos of the same files bring it back only once the dismissal has lapsed.
        m_models->history->replaceEntries(invoicesPutBackTwice() + QList{putBack({u"Invoice 4.pdf"_s})});
        QCOMPARE(m_model->suggestion(), std::nullopt);
        // After 91 days the dismissal no longer counts. Moving the clock tells nobody, hence the
        // refresh.
        m_models->now = m_models->now.addDays(91);
        m_model->refresh();
        QVERIFY(m_model->suggestion());
    }

    void makeRuleOpensTheEditorAndKeepsTheSuggestion()
    {
        make();
        m_models->history->replaceEntries(invoicesPutBackTwice());
        // A folder filter is set so that the test can see makeRule() remove it.
        showReview(ReviewState::folderFilter);
        m_models->navigation.setScreen(Screen::review);
        // Copied before the call, to compare the draft and the remaining suggestion with it.
        const RuleSuggestion suggestion = *m_model->suggestion();
        QSignalSpy changed(m_model.get(), &UndoSuggestionModel::suggestionChanged);

        m_model->makeRule(suggestion, *m_models->review);

        // Reads the request without taking it, so it is still pending afterwards.
        const std::optional<RuleDraft> draft = m_models->navigation.ruleEditorRequest();
        QVERIFY(draft);
        QCOMPARE(draft->name, suggestion.ruleName());
        QCOMPARE(draft->extensions, QStringList{u"pdf"_s});
        QCOMPARE(draft->namePrefixes, QStringList{u"invoice"_s});
        QCOMPARE(draft->placeAboveFolder, std::optional(u"Scans"_s));
        QCOMPARE(m_models->navigation.screen(), std::optional(Screen::rules));
        QCOMPARE(m_models->review->folderFilter(), std::nullopt);
        // Opening the editor is not yet an answer: the suggestion stays, nothing is signalled and
        // the rules are unchanged. makeRule() hands over no more than a draft.
        QCOMPARE(m_model->suggestion(), std::optional(suggestion));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(m_models->rules->rules(), Rule::defaults());
    }
};

ZIRU_TEST_MAIN(tst_UndoSuggestionModel)
#include "tst_UndoSuggestionModel.moc"

#include "TestEnvironment.h"

#include "DataHealth.h"
#include "FakeActivationPolicy.h"
#include "FakeScanControl.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"
#include "Navigation.h"
#include "NoRuleSaving.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "RuleBook.h"
#include "UndoSuggestionModel.h"
#include "WindowPresence.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ReviewFixtures;

namespace {

const QDateTime start = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);

// Files of Downloads that a tidy moved into `folder` and an undo put back.
HistoryEntry putBack(const QStringList &names, const QString &folder = u"Documents"_s)
{
    QList<HistoryRecord> records;
    for (const QString &name : names) {
        records.append(HistoryFixtures::restored(
            HistoryFixtures::moved(downloads + u'/' + name, home + u'/' + folder + u'/' + name), start.addSecs(-60)));
    }
    return HistoryFixtures::entry(start.addSecs(-3600), records);
}

QList<HistoryEntry> invoicesPutBackTwice()
{
    return {putBack({u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s}), putBack({u"invoice 3.PDF"_s}, u"Scans"_s)};
}

// What the Review screen shows while the offer is asked for.
enum class ReviewState { files, allTidy, loading, filterText, blankFilterText, folderFilter, trashQuestion };

} // namespace

Q_DECLARE_METATYPE(ReviewState)

class tst_UndoSuggestionModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QDateTime m_now;
    FakeEngine m_engine;
    FakeScanControl m_scans;
    DataHealth m_health;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<RuleBook> m_rules;
    std::unique_ptr<HistoryModel> m_history;
    std::unique_ptr<ReviewModel> m_review;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<WindowPresence> m_presence;
    std::unique_ptr<UndoSuggestionModel> m_model;

    // Loaded preferences with onboarding completed, unless `loaded` is false. The
    // history's changes refresh the model, as the application model wires them.
    void make(bool loaded = true)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_now = start;
        const TidyLocations places = locations();
        m_preferences = std::make_unique<Preferences>(preferencesStore(*m_dir));
        if (loaded) {
            m_preferences->load();
            m_preferences->setOnboarding({.stage = OnboardingProgress::Stage::completed});
        }
        m_rules = std::make_unique<RuleBook>(std::make_shared<NoRuleSaving>(), places, &m_health);
        m_rules->apply(RuleStore::Loaded{.rules = Rule::defaults()});
        m_history = std::make_unique<HistoryModel>(m_engine, m_scans, m_health, places, QTimeZone::utc(),
                                                   [this] { return m_now; });
        m_review = std::make_unique<ReviewModel>(m_engine, places);
        m_navigation = std::make_unique<Navigation>();
        m_presence = std::make_unique<WindowPresence>(std::make_shared<FakeActivationPolicy>());
        m_model = std::make_unique<UndoSuggestionModel>(*m_history, *m_rules, *m_preferences, *m_navigation,
                                                        *m_presence, [this] { return m_now; });
        m_history->setOnEntriesChange([this] { m_model->refresh(); });
    }

    void showReview(ReviewState state)
    {
        if (state == ReviewState::loading)
            return;
        QList<PlannedMove> pending = documents(2);
        if (state == ReviewState::trashQuestion)
            pending.append(trashMove(downloads, u"old.zip"_s));
        m_review->receive(outcome(state == ReviewState::allTidy ? QList<PlannedMove>() : pending), true);
        switch (state) {
        case ReviewState::filterText:
            m_review->setFilterText(u"report"_s);
            break;
        case ReviewState::blankFilterText:
            m_review->setFilterText(u" \t "_s);
            break;
        case ReviewState::folderFilter:
            m_review->applyFolderFilter(downloads);
            break;
        case ReviewState::trashQuestion:
            m_review->setScanRequest(ScanRequest{});
            QCoro::waitFor(m_review->move(true, HistoryKind::reviewed));
            break;
        default:
            break;
        }
    }

private slots:
    void cleanup()
    {
        m_model.reset();
        m_review.reset();
        if (m_rules)
            QCoro::waitFor(m_rules->waitForSaves());
        m_history.reset();
        m_rules.reset();
    }

    void suggestsAfterRepeatedUndos_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<std::optional<RuleSuggestion>>("expected");

        QTest::addRow("three invoices put back from two tidies")
            << invoicesPutBackTwice()
            << std::optional(RuleSuggestion{.kind = RuleSuggestion::Kind::nameCluster,
                                            .fileExtension = u"pdf"_s,
                                            .word = u"invoice"_s,
                                            .fileCount = 3,
                                            .examples = {u"Invoice 1.pdf"_s, u"Invoice 2.pdf"_s},
                                            .previousFolder = u"Scans"_s});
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

        m_history->replaceEntries(entries);

        QCOMPARE(m_model->suggestion(), expected);
        QCOMPARE(changed.size(), expected ? 1 : 0);

        // The same history again gives the same answer and tells nobody.
        m_model->refresh();
        QCOMPARE(changed.size(), expected ? 1 : 0);
    }

    void waitsForThePreferences()
    {
        make(false);
        m_history->replaceEntries(invoicesPutBackTwice());
        QCOMPARE(m_model->suggestion(), std::nullopt);

        m_preferences->load();
        m_model->refresh();
        QVERIFY(m_model->suggestion());
    }

    void offer_data()
    {
        QTest::addColumn<ReviewState>("state");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("onboardingWindow");
        QTest::addColumn<bool>("offered");

        QTest::addRow("files waiting") << ReviewState::files << true << false << true;
        QTest::addRow("nothing waiting") << ReviewState::allTidy << true << false << true;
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
        m_history->replaceEntries(invoicesPutBackTwice());
        QVERIFY(m_model->suggestion());
        if (!completed)
            m_preferences->setOnboarding({.stage = OnboardingProgress::Stage::preview});
        if (onboardingWindow)
            m_presence->setVisible(AppWindow::onboarding, true);
        showReview(state);

        QCOMPARE(m_model->offer(*m_review), offered ? m_model->suggestion() : std::nullopt);
    }

    void dismissRecordsTheLowercasedKey()
    {
        make();
        m_history->replaceEntries(invoicesPutBackTwice());
        RuleSuggestion shown = *m_model->suggestion();
        shown.word = u"InVoice"_s;
        shown.fileExtension = u"PDF"_s;
        QSignalSpy changed(m_model.get(), &UndoSuggestionModel::suggestionChanged);
        QSignalSpy dismissals(m_preferences.get(), &Preferences::suggestionDismissalsChanged);

        m_now = start.addSecs(120);
        m_model->dismiss(shown);

        QCOMPARE(m_model->suggestion(), std::nullopt);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(dismissals.size(), 1);
        QCOMPARE(m_preferences->suggestionDismissals().dates, (QMap<QString, QDateTime>{{u"invoice|pdf"_s, m_now}}));

        // Further undos of the same files bring it back only once the dismissal has lapsed.
        m_history->replaceEntries(invoicesPutBackTwice() + QList{putBack({u"Invoice 4.pdf"_s})});
        QCOMPARE(m_model->suggestion(), std::nullopt);
        m_now = m_now.addDays(91);
        m_model->refresh();
        QVERIFY(m_model->suggestion());
    }

    void makeRuleOpensTheEditorAndKeepsTheSuggestion()
    {
        make();
        m_history->replaceEntries(invoicesPutBackTwice());
        showReview(ReviewState::folderFilter);
        m_navigation->setScreen(Screen::review);
        const RuleSuggestion suggestion = *m_model->suggestion();
        QSignalSpy changed(m_model.get(), &UndoSuggestionModel::suggestionChanged);

        m_model->makeRule(suggestion, *m_review);

        const std::optional<RuleDraft> draft = m_navigation->ruleEditorRequest();
        QVERIFY(draft);
        QCOMPARE(draft->name, suggestion.ruleName());
        QCOMPARE(draft->extensions, QStringList{u"pdf"_s});
        QCOMPARE(draft->namePrefixes, QStringList{u"invoice"_s});
        QCOMPARE(draft->placeAboveFolder, std::optional(u"Scans"_s));
        QCOMPARE(m_navigation->screen(), std::optional(Screen::rules));
        QCOMPARE(m_review->folderFilter(), std::nullopt);
        QCOMPARE(m_model->suggestion(), std::optional(suggestion));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(m_rules->rules(), Rule::defaults());
    }
};

ZIRU_TEST_MAIN(tst_UndoSuggestionModel)
#include "tst_UndoSuggestionModel.moc"

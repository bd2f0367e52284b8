/*
 * Runs the launch and decides when automatic tidying may happen. The launch waits for migration,
 * rules and history in turn, then fills the models before it hands Review its first request and
 * scans. Later the request is rebuilt from the preferences, rules, window presence and hold flag,
 * and refreshAutoTidy compares a fresh decision with the last request's, so that only a real
 * change costs a scan. The migration result and the history's load issue are kept because they can
 * pause automatic tidying.
 */
#include "AppModel.h"

#include "Logging.h"

#include "text/Text.h"

#include <QFileInfo>
#include <QPointer>

namespace {

QDateTime systemNow()
{
    return QDateTime::currentDateTimeUtc();
}

// The case name, then its values in parentheses when it has any: "newerVersion(3)".
QString describe(const StoreLoadIssue &issue)
{
    switch (issue.kind) {
    case StoreLoadIssue::Kind::unreadable:
        return QStringLiteral("unreadable(%1)").arg(issue.keptCopy);
    case StoreLoadIssue::Kind::newerVersion:
        return QStringLiteral("newerVersion(%1)").arg(issue.version);
    case StoreLoadIssue::Kind::unreadableLeftInPlace:
    case StoreLoadIssue::Kind::inUse:
        return toString(issue.kind);
    }
    return {};
}

QString describe(const MigrationError &error)
{
    // An error with a file name and a description reads "name(file, description)"; with neither,
    // just the name. The two-argument arg fills both places in one pass, so a "%1" inside a file
    // name is left as it is.
    QStringList values;
    if (!error.fileName.isEmpty())
        values.append(error.fileName);
    if (!error.description.isEmpty())
        values.append(error.description);
    const QString name = toString(error.kind);
    return values.isEmpty() ? name : QStringLiteral("%1(%2)").arg(name, values.join(QStringLiteral(", ")));
}

} // namespace

QCoro::Task<> AppModel::start()
{
    // Tested and set before the first suspension, so two overlapping calls cannot
    // both run the launch.
    if (m_phase != Phase::idle)
        co_return;
    m_phase = Phase::starting;
    Q_EMIT phaseChanged();
    // The model can be destroyed during any of the waits below, so each resumption checks this
    // pointer before it touches a member.
    const QPointer<AppModel> self(this);

    QCoro::Task<MigrationReport> migration = m_migrator->run(systemNow());
    const MigrationReport report = co_await migration;
    if (!self)
        co_return;
    m_preferenceStore.migrateMinimumAge();
    logMigrationReport(report);
    m_migrationAllowsAutoTidy = report.finished();

    QCoro::Task<RuleStore::Loaded> rulesLoad =
        report.finished() ? m_ruleStore->load(systemNow()) : m_ruleStore->adoptLegacyRules(report.legacyRules);
    const RuleStore::Loaded loaded = co_await rulesLoad;
    if (!self)
        co_return;

    QCoro::Task<HistorySnapshot> historyLoad = m_engine->history();
    const HistorySnapshot snapshot = co_await historyLoad;
    if (!self)
        co_return;
    m_historyLoadIssue = snapshot.loadIssue;

    // Any one of the three is enough: with a migration already done and an empty history, a rules
    // file still gives true.
    const bool hasData = report.outcome.kind == MigrationReport::Outcome::Kind::migrated
        || !snapshot.entries.isEmpty()
        || QFileInfo(Text::appendingPathComponent(m_locations.dataFolder, RulesFile::fileName)).isFile();
    m_preferenceStore.seedOnboarding(hasData, systemNow());
    m_preferences->load();
    m_rules->apply(loaded);
    m_history->replaceEntries(snapshot.entries);
    m_undoSuggestion->refresh();
    m_planSuggestions->refresh();
    m_onboarding->refresh();
    m_services.appearance->apply(m_preferences->appearance(), false);

    // Needs the loaded preferences, rules and history issue in place, as the request and the pause
    // reason are built from them.
    scanRequest();
    updateWatching();
    if (const std::optional<LaunchProblem> problem = launchProblem(report, loaded.issue))
        m_health->setLaunchProblem(problem);
    // Until this point refreshAutoTidy returns at once, so window changes during the launch cause
    // no scan through it.
    m_phase = Phase::started;
    Q_EMIT phaseChanged();
    rescan(std::chrono::milliseconds(0));
}

// The list is taken by value because a coroutine keeps its parameters across the wait, where a
// reference could outlive the caller's list.
QCoro::Task<> AppModel::undoFromNotification(QList<QUuid> ids)
{
    const QPointer<AppModel> self(this);
    QCoro::Task<int> undo = m_history->undoEntries(std::move(ids));
    const int restored = co_await undo;
    if (!self)
        co_return;
    if (restored > 0)
        m_services.notifier->notifyUndone(restored);
}

bool AppModel::scansAllowed() const
{
    const OnboardingProgress::Stage stage = m_preferences->onboarding().stage;
    return stage == OnboardingProgress::Stage::preview || stage == OnboardingProgress::Stage::completed;
}

bool AppModel::autoTidyEligible() const
{
    return m_preferences->onboarding().stage == OnboardingProgress::Stage::completed
        && !m_presence->isVisible(AppWindow::onboarding) && !m_holdsAutoTidyForReview;
}

bool AppModel::automaticDecision() const
{
    // Covers only the user's choices and eligibility. Migration and rule fallback travel
    // separately, as autoTidyAllowed, so refreshAutoTidy does not notice a change in them.
    return m_preferences->autoTidy() && m_preferences->watching() && autoTidyEligible();
}

void AppModel::scanRequest()
{
    if (!scansAllowed()) {
        m_review->setScanRequest(std::nullopt);
        return;
    }
    m_review->setScanRequest(ScanRequest{
        .settings = m_preferences->settings(m_rules->rules()),
        .autoTidy = automaticDecision(),
        // The engine itself refuses automatic tidying while the history cannot be written.
        .autoTidyAllowed = m_migrationAllowsAutoTidy && !m_rules->isFallback(),
        .automaticCutoff = m_preferences->automaticCutoff(),
    });
    m_review->setPauseReason(autoTidyPause());
}

void AppModel::updateWatching()
{
    if (scansAllowed() && m_preferences->watching())
        m_review->watch(m_preferences->watchedFolders());
    else
        m_review->watch(std::nullopt);
}

void AppModel::refreshAutoTidy()
{
    if (m_phase != Phase::started)
        return;
    const std::optional<ScanRequest> request = m_review->scanRequest();
    if (!request)
        return;
    // With automatic tidying running, opening the onboarding window turns the decision to false
    // while the request still says true, so the request is rebuilt and a scan follows. Opening
    // another window leaves both true and ends here.
    if (automaticDecision() == request->autoTidy)
        return;
    scanRequest();
    rescan(std::chrono::milliseconds(0));
}

std::optional<AutoTidyPause> AppModel::autoTidyPause() const
{
    // The first cause that applies wins: with an unfinished migration and fallback rules, the
    // reason given is the migration.
    if (!m_migrationAllowsAutoTidy)
        return AutoTidyPause::migrationIncomplete();
    if (m_rules->isFallback())
        return AutoTidyPause::rulesFallback();
    // A damaged history that was set aside can be written afresh: no pause for it.
    if (m_historyLoadIssue && m_historyLoadIssue->blocksWriting())
        return AutoTidyPause::historyReadOnly(*m_historyLoadIssue);
    return std::nullopt;
}

std::optional<LaunchProblem> AppModel::launchProblem(const MigrationReport &report,
                                                     const std::optional<RuleStore::Issue> &rulesIssue) const
{
    // Gives one notice at most, in this order. When a rules issue is returned, a history issue
    // from the same launch is neither shown nor logged here; a rules issue of a kind other than
    // file falls through to the history.
    if (!report.finished())
        return LaunchProblem::migrationIncomplete();
    if (!report.leftUntouched.isEmpty())
        return LaunchProblem::legacyDataLeftUntouched(report.leftUntouched.size());
    if (rulesIssue && rulesIssue->kind == RuleStore::Issue::Kind::file) {
        qCCritical(lcModels, "Rules did not load cleanly: %s", qUtf8Printable(describe(rulesIssue->file)));
        return LaunchProblem::rules(rulesIssue->file);
    }
    if (m_historyLoadIssue) {
        qCCritical(lcModels, "History did not load cleanly: %s", qUtf8Printable(describe(*m_historyLoadIssue)));
        return LaunchProblem::history(*m_historyLoadIssue);
    }
    return std::nullopt;
}

void AppModel::logMigrationReport(const MigrationReport &report)
{
    switch (report.outcome.kind) {
    case MigrationReport::Outcome::Kind::migrated:
        qCInfo(lcModels, "Migrated the prototype's data; kept %lld old files as *.migrated-v1",
               qlonglong(report.keptCopies.size()));
        break;
    case MigrationReport::Outcome::Kind::incomplete:
        qCCritical(lcModels, "Data migration did not finish (%s); it runs again next launch",
                   qUtf8Printable(report.outcome.error ? describe(*report.outcome.error) : QString()));
        break;
    case MigrationReport::Outcome::Kind::alreadyDone:
    case MigrationReport::Outcome::Kind::nothingToMigrate:
        break;
    }
    // Runs for each outcome, even a finished migration: every path is logged by name here, while
    // launchProblem passes on only their number.
    for (const QString &path : report.leftUntouched)
        qCCritical(lcModels, "Couldn't read or carry over %s; left it in place", qUtf8Printable(path));
    for (const QString &path : report.notRenamed)
        qCCritical(lcModels, "Migrated but couldn't rename %s", qUtf8Printable(path));
}

// Onboarding: creation, refresh, the steps and the folders step with its access checks.

#include "OnboardingModel.h"

#include "AppServices.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "RuleBook.h"

#include "engine/EngineInterfaces.h"
#include "text/Text.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <algorithm>

// Runs the first-run setup: it keeps the shown step, a row per candidate folder and the state
// behind the preview, suggestions and success step. Preferences hold the stage reached, and
// refresh() rebuilds the rest from it, but only once preferences are loaded, so a model built
// earlier needs refresh() again. The private setters skip equal values, except for the recorded
// tidy, and also signal values derived from theirs. Continuing from the folders step saves the
// watched folders, probes access one folder at a time, then emits foldersProbed and shows the
// preview, which counts as awaiting a plan until planReceived().
OnboardingModel::OnboardingModel(Preferences &preferences, ReviewModel &review, HistoryModel &history,
                                 Navigation &navigation, WindowPresence &presence, FolderAccessProbing &prober,
                                 std::shared_ptr<SystemSettingsOpening> systemSettings,
                                 const TidyLocations &locations, RuleBook &rules, Clock now, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_review(review)
    , m_history(history)
    , m_navigation(navigation)
    , m_presence(presence)
    , m_prober(prober)
    , m_systemSettings(std::move(systemSettings))
    , m_rules(rules)
    , m_now(std::move(now))
{
    // Checks the member because the parameter was moved from; openSystemSettings() dereferences it
    // without a test.
    Q_ASSERT(m_systemSettings);
    // The standardized path is both the row's id and what refresh() looks up in the watched
    // folders by exact string match, so another spelling of the same folder would show as off.
    for (const QString &folder : locations.defaultWatchedFolders)
        m_candidates.append(Text::standardized(folder));

    // The preview's values follow the Review model's state.
    for (const auto signal : {&ReviewModel::pendingChanged, &ReviewModel::nextWakeChanged,
                              &ReviewModel::hasScannedChanged, &ReviewModel::groupsChanged,
                              &ReviewModel::excludedChanged, &ReviewModel::sourceTagsChanged,
                              &ReviewModel::visibleCountChanged, &ReviewModel::selectedCountChanged,
                              &ReviewModel::displayChanged})
        connect(&m_review, signal, this, &OnboardingModel::previewChanged);
    connect(&m_review, &ReviewModel::activityChanged, this, &OnboardingModel::isMovingChanged);
    connect(&m_review, &ReviewModel::confirmationChanged, this, &OnboardingModel::confirmationChanged);
    connect(&m_rules, &RuleBook::rulesChanged, this, &OnboardingModel::suggestionRowsChanged);
    connect(this, &OnboardingModel::suggestionsChanged, this, &OnboardingModel::suggestionRowsChanged);
    // Taken before connecting, as the baseline for the handler: onboarding progress also changes
    // between stages, and only a flip of completeness is passed on.
    m_wasComplete = isComplete();
    connect(&m_preferences, &Preferences::onboardingChanged, this, [this] {
        const bool complete = isComplete();
        if (complete == m_wasComplete)
            return;
        m_wasComplete = complete;
        Q_EMIT isCompleteChanged();
    });

    refresh();
}

void OnboardingModel::setStep(OnboardingStep step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

void OnboardingModel::showPreview()
{
    // The preview shows, and its Move moves, Review's visible files: a filter left in
    // Review from an earlier visit would hide some of the plan, or all of it.
    m_review.setFilterText(QString());
    m_review.applyFolderFilter(std::nullopt);
    // The step changes last, so whoever reacts to stepChanged already finds the filters cleared.
    setStep(OnboardingStep::preview);
}

void OnboardingModel::setFolders(const QList<OnboardingFolder> &folders)
{
    if (m_folders == folders)
        return;
    m_folders = folders;
    Q_EMIT foldersChanged();
    Q_EMIT canContinueChanged();
}

// Edits the row in place and signals even if the edit changed nothing. An unknown id returns false
// without a signal, which can happen when the rows were rebuilt during a probe.
bool OnboardingModel::changeFolder(const QString &id, const std::function<void(OnboardingFolder &)> &change)
{
    const auto row = std::find_if(m_folders.begin(), m_folders.end(),
                                  [&id](const OnboardingFolder &folder) { return folder.id == id; });
    if (row == m_folders.end())
        return false;
    change(*row);
    Q_EMIT foldersChanged();
    Q_EMIT canContinueChanged();
    return true;
}

void OnboardingModel::setProbing(bool probing)
{
    if (m_isProbing == probing)
        return;
    m_isProbing = probing;
    Q_EMIT isProbingChanged();
    Q_EMIT canContinueChanged();
}

void OnboardingModel::setTidied(const std::optional<OnboardingTidy> &tidied)
{
    // Every assignment notifies: the success step shows each recorded tidy afresh.
    m_tidied = tidied;
    Q_EMIT tidiedChanged();
}

void OnboardingModel::setUndo(const OnboardingUndo &undo)
{
    if (m_undo == undo)
        return;
    m_undo = undo;
    Q_EMIT undoChanged();
}

void OnboardingModel::setUndoing(bool undoing)
{
    if (m_isUndoing == undoing)
        return;
    m_isUndoing = undoing;
    Q_EMIT isUndoingChanged();
}

// Without a recorded tidy this is an invalid QVariant, which QML reads as undefined.
QVariant OnboardingModel::tidiedValue() const
{
    return m_tidied ? QVariant::fromValue(*m_tidied) : QVariant();
}

void OnboardingModel::setSuggestions(const QList<RuleSuggestion> &suggestions)
{
    if (m_suggestions == suggestions)
        return;
    m_suggestions = suggestions;
    Q_EMIT suggestionsChanged();
}

void OnboardingModel::setWatchedFolderNames(const SuggestionFolderNames &names)
{
    if (m_watchedFolderNames == names)
        return;
    m_watchedFolderNames = names;
    Q_EMIT watchedFolderNamesChanged();
    Q_EMIT suggestionRowsChanged();
}

void OnboardingModel::setAddedRules(const AddedRuleIDs &rules)
{
    if (m_addedRules == rules)
        return;
    m_addedRules = rules;
    Q_EMIT addedRulesChanged();
    Q_EMIT suggestionRowsChanged();
}

void OnboardingModel::setAwaitingPlan(bool awaiting)
{
    if (m_isAwaitingPlan == awaiting)
        return;
    m_isAwaitingPlan = awaiting;
    Q_EMIT isAwaitingPlanChanged();
    Q_EMIT previewChanged();
}

void OnboardingModel::refresh()
{
    if (!m_preferences.isLoaded())
        return;

    // With candidates A and B and watched folders B and C, the rows are A off and B on. C gets no
    // row, but continueFromFoldersTask() keeps it.
    const QStringList watched = m_preferences.watchedFolders();
    QList<OnboardingFolder> folders;
    for (const QString &path : std::as_const(m_candidates)) {
        folders.append({.id = path,
                        .name = Text::lastPathComponent(path),
                        .isOn = watched.contains(path),
                        .check = OnboardingFolder::Check::notChecked()});
    }
    setFolders(folders);

    setTidied(std::nullopt);
    setUndo(OnboardingUndo::available());
    m_showedProblems = false;
    setSuggestions({});
    setWatchedFolderNames({});
    setAddedRules({});
    setAwaitingPlan(false);

    // Only the shown step is set here; the stored stage stays as it was.
    switch (m_preferences.onboarding().stage) {
    case OnboardingProgress::Stage::folders:
        setStep(OnboardingStep::folders);
        break;
    case OnboardingProgress::Stage::preview:
        showPreview();
        break;
    case OnboardingProgress::Stage::notStarted:
    case OnboardingProgress::Stage::completed:
        setStep(OnboardingStep::welcome);
        break;
    }

    // Comes after the resets above, which would otherwise wipe the fresh suggestions.
    refreshSuggestions();
}

void OnboardingModel::planReceived()
{
    setAwaitingPlan(false);
    refreshSuggestions();
}

void OnboardingModel::continueFromWelcome()
{
    advance(OnboardingProgress::Stage::folders);
    setStep(OnboardingStep::folders);
}

// Moves the stored stage forward only, by its position in allOnboardingStages(). Someone who goes
// back to the welcome step and continues again keeps the later stage already stored.
void OnboardingModel::advance(OnboardingProgress::Stage stage)
{
    const QList<OnboardingProgress::Stage> &stages = allOnboardingStages();
    OnboardingProgress progress = m_preferences.onboarding();
    if (stages.indexOf(progress.stage) >= stages.indexOf(stage))
        return;
    progress.stage = stage;
    m_preferences.setOnboarding(progress);
}

void OnboardingModel::goBack()
{
    if (m_step == OnboardingStep::folders)
        setStep(OnboardingStep::welcome);
}

void OnboardingModel::setFolderOn(const QString &id, bool on)
{
    const bool found = changeFolder(id, [on](OnboardingFolder &folder) {
        folder.isOn = on;
        folder.check = OnboardingFolder::Check::notChecked();
    });
    // A changed selection earns a new warning: the next Continue stops again if a probe finds a
    // problem.
    if (found)
        m_showedProblems = false;
}

bool OnboardingModel::canContinue() const
{
    return !m_isProbing
           && std::any_of(m_folders.cbegin(), m_folders.cend(), [](const OnboardingFolder &f) { return f.isOn; });
}

// False when no folder is on, so an empty selection does not count as denied. One selected folder
// that is not denied, including one not checked yet, is enough for false.
bool OnboardingModel::allSelectedDenied() const
{
    bool anyOn = false;
    for (const OnboardingFolder &folder : m_folders) {
        if (!folder.isOn)
            continue;
        anyOn = true;
        if (!folder.isDenied())
            return false;
    }
    return anyOn;
}

void OnboardingModel::continueFromFolders()
{
    QCoro::connect(continueFromFoldersTask(), this, [] {});
}

QCoro::Task<> OnboardingModel::continueFromFoldersTask()
{
    // `isProbing` makes `canContinue` false, so a second press while the checks run
    // does nothing.
    if (!canContinue())
        co_return;

    // A copy, because m_folders can change or be replaced while a probe is suspended, which would
    // invalidate iteration over it.
    QList<OnboardingFolder> taken;
    std::copy_if(m_folders.cbegin(), m_folders.cend(), std::back_inserter(taken),
                 [](const OnboardingFolder &folder) { return folder.isOn; });

    QStringList watched;
    for (const OnboardingFolder &folder : std::as_const(taken))
        watched.append(folder.id);
    // Watched folders without a row here survive the save. With candidates A and B, only A on, and
    // B and X watched before, the result is A, X.
    for (const QString &folder : m_preferences.watchedFolders()) {
        if (!m_candidates.contains(folder))
            watched.append(folder);
    }
    m_preferences.setWatchedFolders(watched);

    setProbing(true);
    // The model may be destroyed while a probe is pending, so this is tested after each resume
    // before any member is touched.
    const QPointer<OnboardingModel> self(this);
    for (const OnboardingFolder &folder : std::as_const(taken)) {
        changeFolder(folder.id, [](OnboardingFolder &row) { row.check = OnboardingFolder::Check::checking(); });
        const FolderAccess access = co_await m_prober.folderAccess(folder.id);
        if (!self)
            co_return;
        // A row switched off meanwhile still gets its result.
        changeFolder(folder.id,
                     [&access](OnboardingFolder &row) { row.check = OnboardingFolder::Check::result(access); });
    }
    setProbing(false);

    // Reads the current rows, not the copy, so a folder switched off during the probes no longer
    // holds the user back.
    const bool hasProblem = std::any_of(m_folders.cbegin(), m_folders.cend(), [](const OnboardingFolder &folder) {
        return folder.isOn && folder.hasProblem();
    });
    // Problems stop the first Continue so the rows can show them. Pressing it again with the same
    // selection probes again and goes on even if they remain.
    if (hasProblem && !m_showedProblems) {
        m_showedProblems = true;
        co_return;
    }

    advance(OnboardingProgress::Stage::preview);
    // Set before the signal: if a slot leads straight to planReceived(), the flag ends up cleared
    // rather than set again afterwards.
    setAwaitingPlan(true);
    Q_EMIT foldersProbed();
    // A slot connected to foldersProbed could have deleted the model.
    if (!self)
        co_return;
    showPreview();
    refreshSuggestions();
}

void OnboardingModel::openSystemSettings()
{
    m_systemSettings->openFilesAndFolders();
}

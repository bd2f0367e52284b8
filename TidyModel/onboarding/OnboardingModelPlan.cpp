// Onboarding's preview and success steps: the plan read from Review, the suggested
// rules, the first tidy and its undo, completion and the hand-over to Review.

#include "OnboardingModel.h"

#include "HistoryModel.h"
#include "Logging.h"
#include "Navigation.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "SidebarSelection.h"
#include "WindowPresence.h"

#include "suggest/RuleSuggestions.h"

#include <QPointer>

bool OnboardingModel::isPlanPending() const
{
    if (!m_review.hasScanned() || m_isAwaitingPlan)
        return true;
    // An empty first plan with a wake close by: the files are about to show up.
    const std::optional<QDateTime> &wake = m_review.nextWake();
    // An empty list alone is not enough. With the 11 second window, a wake 8 seconds away or
    // already past still counts as pending, while one 20 seconds away, or none at all, lets the
    // preview show the empty plan.
    return m_review.pending().isEmpty() && wake && *wake <= m_now().addSecs(planWakeWindow.count());
}

int OnboardingModel::visibleCount() const
{
    return m_review.visibleCount();
}

int OnboardingModel::selectedCount() const
{
    return m_review.selectedCount();
}

// Takes the first groups in Review's own order and counts their selection afresh on each call, so
// a toggle in Review shows up at the next read. Nothing is cached here.
QList<GroupHeader> OnboardingModel::previewGroups() const
{
    const QList<MoveGroup> &groups = m_review.groups();
    const PathSet &excluded = m_review.excluded();
    const SourceTagMap &tags = m_review.sourceTags();
    QList<GroupHeader> headers;
    // The explicit template argument is needed because the list size is a qsizetype and the limit
    // an int. Fewer than six groups simply end the loop earlier.
    for (qsizetype index = 0; index < std::min<qsizetype>(groups.size(), previewGroupLimit); ++index) {
        const MoveGroup &group = groups.at(index);
        const auto isSelected = [&excluded](const PlannedMove &move) { return !excluded.contains(move.source); };
        // Selection is stored as its opposite, a set of excluded source paths. A group of 5 moves
        // with 2 sources in that set gets a fileCount of 5 and a selectedCount of 3.
        const auto selected = std::count_if(group.moves.cbegin(), group.moves.cend(), isSelected);
        const auto tag = tags.constFind(group.id);
        headers.append({.id = group.id,
                        .name = group.name,
                        .category = group.category(),
                        .isTrash = group.isTrash(),
                        .destination = group.destination,
                        .fileCount = int(group.moves.size()),
                        .selectedCount = int(selected),
                        .sourceTag = tag != tags.cend() ? std::optional(*tag) : std::nullopt});
    }
    return headers;
}

QList<OnboardingPlanRow> OnboardingModel::previewRows() const
{
    QList<OnboardingPlanRow> rows;
    for (const GroupHeader &header : previewGroups())
        rows.append({.header = header});
    return rows;
}

int OnboardingModel::groupCount() const
{
    return int(m_review.groups().size());
}

int OnboardingModel::hiddenGroupCount() const
{
    // 9 groups leave 3 hidden. With 4 groups the difference is -2, which the lower bound turns
    // into 0.
    return std::max(groupCount() - previewGroupLimit, 0);
}

bool OnboardingModel::isBlocked() const
{
    return m_review.phase().kind == ReviewPhase::Kind::blocked;
}

bool OnboardingModel::isAllTidy() const
{
    return m_review.phase().kind == ReviewPhase::Kind::allTidy;
}

bool OnboardingModel::isMoving() const
{
    return m_review.isMoving();
}

std::optional<MoveConfirmation> OnboardingModel::confirmation() const
{
    return m_review.confirmation();
}

QVariant OnboardingModel::confirmationValue() const
{
    const std::optional<MoveConfirmation> question = m_review.confirmation();
    return question ? QVariant::fromValue(*question) : QVariant();
}

bool OnboardingModel::isComplete() const
{
    return m_preferences.onboarding().isCompleted();
}

bool OnboardingModel::isAdded(const RuleSuggestion &suggestion) const
{
    return m_addedRules.contains(suggestion.id());
}

std::optional<QString> OnboardingModel::addedRuleFolder(const RuleSuggestion &suggestion) const
{
    const auto id = m_addedRules.constFind(suggestion.id());
    if (id == m_addedRules.cend())
        return std::nullopt;
    // Read from the rule book each time, so the row shows the rule's current folder. A rule the
    // book no longer has gives nullopt, just like a suggestion that was not added.
    const std::optional<Rule> rule = m_rules.rule(*id);
    return rule ? std::optional(rule->folder) : std::nullopt;
}

std::optional<QString> OnboardingModel::watchedFolderName(const RuleSuggestion &suggestion) const
{
    const auto name = m_watchedFolderNames.constFind(suggestion.id());
    return name != m_watchedFolderNames.cend() ? std::optional(*name) : std::nullopt;
}

QList<OnboardingSuggestionRow> OnboardingModel::suggestionRows() const
{
    QList<OnboardingSuggestionRow> rows;
    for (const RuleSuggestion &suggestion : m_suggestions) {
        // The added state comes from m_addedRules alone. If the rule has gone from the book, the
        // row therefore still counts as added but falls back to the suggestion's own rule name.
        rows.append({{.suggestion = suggestion, .watchedFolder = watchedFolderName(suggestion)},
                     addedRuleFolder(suggestion).value_or(suggestion.ruleName()),
                     isAdded(suggestion)});
    }
    return rows;
}

// Rebuilds the suggestions from Review's pending files and the current rules. Outside the preview
// step, or before a plan has arrived, it leaves the present list untouched instead of emptying it.
void OnboardingModel::refreshSuggestions()
{
    // Once a suggested rule was added the list stays as the user saw it.
    if (m_step != OnboardingStep::preview || !m_review.hasScanned() || m_isAwaitingPlan || !m_addedRules.isEmpty())
        return;
    const ReviewPhase::Kind phase = m_review.phase().kind;
    if (isComplete() || phase == ReviewPhase::Kind::blocked || phase == ReviewPhase::Kind::allTidy) {
        // Both setters are called with empty values so that no folder name outlives the suggestion
        // it is keyed to.
        setSuggestions({});
        setWatchedFolderNames({});
        return;
    }

    const QList<PlannedMove> &pending = m_review.pending();
    QList<RuleSuggestion> kept;
    // The limit applies before the issue check, so a dropped suggestion is not replaced: three
    // returned with one having issues leaves two rows.
    for (const RuleSuggestion &suggestion : RuleSuggestions::suggest(pending, m_rules.rules(), suggestionLimit)) {
        if (RuleDraft::fromSuggestion(suggestion).issues(m_rules.locations()).isEmpty())
            kept.append(suggestion);
    }
    SuggestionFolderNames names;
    for (const RuleSuggestion &suggestion : std::as_const(kept)) {
        // A suggestion without a previous folder gets no key, which watchedFolderName later
        // reports as nullopt.
        if (const std::optional<QString> name = suggestion.previousFolderName(pending))
            names.insert(suggestion.id(), *name);
    }
    setSuggestions(kept);
    setWatchedFolderNames(names);
}

void OnboardingModel::toggleGroup(const QString &groupID)
{
    m_review.toggleGroup(groupID);
}

bool OnboardingModel::addSuggestion(const RuleSuggestion &suggestion)
{
    // The suggestion must equal one in the current list, so one from an earlier list is refused,
    // and a second press cannot save a second rule.
    if (m_review.isMoving() || !m_suggestions.contains(suggestion) || isAdded(suggestion))
        return false;
    const RuleDraft draft = RuleDraft::fromSuggestion(suggestion);
    // A returned issue means the save failed. Leaving before m_addedRules changes keeps the row as
    // not added, so the user can press again.
    if (const std::optional<RuleDraft::Issue> issue = m_rules.save(draft)) {
        qCCritical(lcModels).noquote() << QStringLiteral("Could not add a suggested rule: %1").arg(toString(*issue));
        return false;
    }
    AddedRuleIDs added = m_addedRules;
    // The draft's id is kept as the rule's id; addedRuleFolder and removeSuggestion find the rule
    // through it.
    added.insert(suggestion.id(), draft.id);
    setAddedRules(added);
    return true;
}

// Works from m_addedRules and does not need the suggestion to be in the current list. Removing the
// last added rule empties the map, which lets refreshSuggestions rebuild the list again.
bool OnboardingModel::removeSuggestion(const RuleSuggestion &suggestion)
{
    if (m_review.isMoving())
        return false;
    const auto id = m_addedRules.constFind(suggestion.id());
    if (id == m_addedRules.cend())
        return false;
    // Copied out because the iterator points into m_addedRules, which may be replaced before this
    // function ends.
    const QUuid ruleID = *id;
    AddedRuleIDs added = m_addedRules;
    added.remove(suggestion.id());
    m_rules.deleteRule(ruleID);
    setAddedRules(added);
    return true;
}

bool OnboardingModel::addSuggestion(const QString &id)
{
    for (const RuleSuggestion &suggestion : std::as_const(m_suggestions)) {
        if (suggestion.id() == id)
            return addSuggestion(RuleSuggestion(suggestion));
    }
    return false;
}

bool OnboardingModel::removeSuggestion(const QString &id)
{
    for (const RuleSuggestion &suggestion : std::as_const(m_suggestions)) {
        if (suggestion.id() == id)
            return removeSuggestion(RuleSuggestion(suggestion));
    }
    return false;
}

// Stores up to three suggestions the user did not add, all with the same time. Three suggestions
// with one added carry two.
void OnboardingModel::carrySuggestions()
{
    QList<CarriedSuggestion> carried;
    const QDateTime now = m_now();
    for (const RuleSuggestion &suggestion : std::as_const(m_suggestions)) {
        if (carried.size() == carriedLimit)
            break;
        if (!isAdded(suggestion))
            carried.append(CarriedSuggestion::carrying(suggestion, now));
    }
    // With every suggestion taken up, what was carried before stays.
    if (!carried.isEmpty())
        m_preferences.setCarriedSuggestions(carried);
}

std::optional<QUuid> OnboardingModel::lastTidyID() const
{
    const std::optional<HistoryEntry> last = m_history.lastTidy();
    return last ? std::optional(last->id) : std::nullopt;
}

void OnboardingModel::recordTidy(const std::optional<QUuid> &before)
{
    // Only a new newest tidy counts: a refused move, a Trash question or a tidy that
    // moved nothing leave the history's last tidy as it was.
    const std::optional<HistoryEntry> last = m_history.lastTidy();
    // An empty `before` never equals an id, so the very first tidy in the history counts as new.
    if (!last || last->id == before)
        return;
    // The tidy and its undo state are set before the step changes, so the success step finds both
    // in place when it appears.
    setTidied(OnboardingTidy{.id = last->id, .count = last->tidiedCount()});
    setUndo(OnboardingUndo::available());
    setStep(OnboardingStep::success);
}

void OnboardingModel::tidy()
{
    // The empty callback is enough because the task reports its outcome through the model's own
    // state and signals.
    QCoro::connect(tidyTask(), this, [] {});
}

void OnboardingModel::confirmTrash(const QVariant &presented)
{
    // An undefined value from QML, or one of another type, ends here without starting a task.
    if (!presented.canConvert<MoveConfirmation>())
        return;
    MoveConfirmation question = presented.value<MoveConfirmation>();
    QCoro::connect(confirmTrashTask(std::move(question)), this, [] {});
}

void OnboardingModel::undoTidy()
{
    QCoro::connect(undoTidyTask(), this, [] {});
}

QCoro::Task<> OnboardingModel::tidyTask()
{
    // Must come before the move: the move can change the pending files from which
    // refreshSuggestions rebuilds the list.
    carrySuggestions();
    const std::optional<QUuid> before = lastTidyID();
    // A second press while a move runs is turned away by the Review model and, its
    // history unchanged, records nothing.
    const QPointer<OnboardingModel> self(this);
    co_await m_review.move(false, HistoryKind::onboarding);
    if (!self)
        co_return;
    recordTidy(before);
}

// Takes the question by value so that the coroutine frame owns it. The newest tidy is read again
// here, because the tidyTask that raised the question has already finished without recording one.
QCoro::Task<> OnboardingModel::confirmTrashTask(MoveConfirmation confirmation)
{
    const std::optional<QUuid> before = lastTidyID();
    const QPointer<OnboardingModel> self(this);
    co_await m_review.confirmTrash(std::move(confirmation));
    if (!self)
        co_return;
    recordTidy(before);
}

void OnboardingModel::cancelConfirmation()
{
    m_review.cancelConfirmation();
}

QCoro::Task<> OnboardingModel::undoTidyTask()
{
    if (!m_tidied || m_undo != OnboardingUndo::available() || m_isUndoing)
        co_return;
    // Copied before the await, since m_tidied may be reset or hold another tidy by the time the
    // undo ends.
    const QUuid id = m_tidied->id;
    setUndoing(true);
    const QPointer<OnboardingModel> self(this);
    const std::optional<UndoReport> report = co_await m_history.undoTask(id);
    if (!self)
        co_return;
    // Cleared before the check for a changed tidy, otherwise a dropped outcome would leave Undo
    // blocked.
    setUndoing(false);
    // A tidy recorded or a refresh meanwhile: this outcome belongs to a tidy no longer shown.
    if (!m_tidied || m_tidied->id != id)
        co_return;
    // A report with 4 files restored becomes undone(4). No report, or one with 0 restored, becomes
    // unavailable, and the guard at the top then ignores further presses.
    setUndo(report && report->restored > 0 ? OnboardingUndo::undone(report->restored)
                                           : OnboardingUndo::unavailable());
}

void OnboardingModel::complete()
{
    OnboardingProgress progress = m_preferences.onboarding();
    // The stage must be compared before it is overwritten below, or the first completion time
    // would be lost.
    if (progress.stage != OnboardingProgress::Stage::completed)
        progress.completedAt = m_now();
    progress.stage = OnboardingProgress::Stage::completed;
    m_preferences.setOnboarding(progress);
}

bool OnboardingModel::handOffToReview()
{
    if (m_review.isMoving() || m_review.confirmation())
        return false;
    Q_EMIT reviewHandedOff();
    // Has to precede complete(), because refreshSuggestions empties the list once onboarding is
    // complete and nothing would be left to carry.
    carrySuggestions();
    m_review.setShowsMenuBarTip(true);
    complete();
    // Navigation is pointed at Review before the main window is asked for, so the window opens on
    // that screen.
    SidebarSelection::showing(Screen::review).apply(m_navigation, m_review);
    m_presence.open(AppWindow::main);
    return true;
}

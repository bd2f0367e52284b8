/*
 * Turns the moves waiting in Review, plus the suggestions carried in preferences, into a short
 * list of rule proposals, and derives from it the card shown in Review. refresh rebuilds m_items,
 * the setters emit on a real change, and those signals lead to cardInputChanged, which recomputes
 * m_card. The actions write to the rule book or preferences, and such a write can re-enter refresh
 * before the action returns. They therefore take their arguments by value and hold a VisibleWatch,
 * so nested updates end in at most one visibleItemsChanged.
 */
#include "PlanSuggestionModel.h"

#include "Logging.h"
#include "Navigation.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "RuleDraft.h"
#include "SidebarSelection.h"
#include "UndoSuggestionModel.h"
#include "WindowPresence.h"

#include "suggest/CorrectionSuggestions.h"
#include "suggest/RuleSuggestions.h"
#include "text/Text.h"

#include <QSet>

#include <limits>

// Scope guard for an operation that may change m_items or m_added in several steps. Nested guards
// share m_watchDepth: add starts one, the save inside it leads to refresh, which starts another,
// and the depth goes 1, 2, 1, 0. The guard that raised it from 0 holds the snapshot and is also
// the last destroyed, so the comparison is with the list as it was before the whole operation.
class PlanSuggestionModel::VisibleWatch
{
public:
    explicit VisibleWatch(PlanSuggestionModel &model) : m_model(model)
    {
        if (m_model.m_watchDepth++ == 0)
            m_before = m_model.visibleItems();
    }
    ~VisibleWatch()
    {
        // The decrement stands first because nested guards need it too; the short circuit then
        // spares them building the list.
        if (--m_model.m_watchDepth == 0 && m_model.visibleItems() != m_before)
            Q_EMIT m_model.visibleItemsChanged();
    }
    // A copy would lower the depth on destruction without ever having raised it.
    VisibleWatch(const VisibleWatch &) = delete;
    VisibleWatch &operator=(const VisibleWatch &) = delete;

private:
    PlanSuggestionModel &m_model;
    QList<PlanSuggestionItem> m_before;
};

PlanSuggestionModel::PlanSuggestionModel(ReviewModel &review, RuleBook &rules, Preferences &preferences,
                                         Navigation &navigation, WindowPresence &presence,
                                         UndoSuggestionModel &undo, Clock now, QObject *parent)
    : QObject(parent),
      m_review(review),
      m_rules(rules),
      m_preferences(preferences),
      m_navigation(navigation),
      m_presence(presence),
      m_undo(undo),
      m_now(std::move(now))
{
    // m_card is recomputed only through the connections made here. A new condition in card() needs
    // its signal added, or the cached card goes stale.
    for (const auto change : {&ReviewModel::displayChanged, &ReviewModel::confirmationChanged,
                              &ReviewModel::folderFilterChanged, &ReviewModel::filterTextChanged,
                              &ReviewModel::activityChanged})
        connect(&review, change, this, &PlanSuggestionModel::cardInputChanged);
    connect(&preferences, &Preferences::onboardingChanged, this, &PlanSuggestionModel::cardInputChanged);
    connect(&presence, &WindowPresence::visibleWindowsChanged, this, &PlanSuggestionModel::cardInputChanged);
    connect(&undo, &UndoSuggestionModel::suggestionChanged, this, &PlanSuggestionModel::cardInputChanged);
    connect(this, &PlanSuggestionModel::itemsChanged, this, &PlanSuggestionModel::cardInputChanged);
    connect(this, &PlanSuggestionModel::addedChanged, this, &PlanSuggestionModel::cardInputChanged);
}

// One user action can fire several of the connected signals, so the new card is compared by value
// and cardChanged goes out only for a real difference.
void PlanSuggestionModel::cardInputChanged()
{
    const std::optional<PlanSuggestionCard> now = card(m_review);
    if (now == m_card)
        return;
    m_card = now;
    Q_EMIT cardChanged();
}

QVariant PlanSuggestionModel::cardValue() const
{
    return m_card ? QVariant::fromValue(*m_card) : QVariant();
}

// The offer actions work on the cached m_card, the card last announced, not on a fresh
// computation. The item is returned as a copy because acting on it can replace m_card midway. In
// the Added state this yields none, so those actions do nothing.
std::optional<PlanSuggestionItem> PlanSuggestionModel::offeredItem() const
{
    if (!m_card || m_card->kind != PlanSuggestionCard::Kind::offer)
        return std::nullopt;
    return m_card->item;
}

bool PlanSuggestionModel::addOffer()
{
    const std::optional<PlanSuggestionItem> item = offeredItem();
    return item && add(*item);
}

void PlanSuggestionModel::customizeOffer()
{
    if (const std::optional<PlanSuggestionItem> item = offeredItem())
        customize(item->suggestion);
}

void PlanSuggestionModel::snoozeOffer()
{
    if (const std::optional<PlanSuggestionItem> item = offeredItem())
        snooze(item->suggestion);
}

void PlanSuggestionModel::dismissOffer()
{
    if (const std::optional<PlanSuggestionItem> item = offeredItem())
        dismiss(item->suggestion);
}

QVariant PlanSuggestionModel::addedValue() const
{
    return m_added ? QVariant::fromValue(*m_added) : QVariant();
}

// Searches the list with the added item put back, so a row kept in place by the Added state can
// still be customised, snoozed or dismissed.
std::optional<PlanSuggestionItem> PlanSuggestionModel::visibleItem(const QString &id) const
{
    for (const PlanSuggestionItem &item : visibleItems()) {
        if (item.id() == id)
            return item;
    }
    return std::nullopt;
}

// Unlike the other row actions this looks in m_items: a row that shows only because of the Added
// state already has its rule and must not be added again.
bool PlanSuggestionModel::addItem(const QString &id)
{
    for (const PlanSuggestionItem &item : m_items) {
        if (item.id() == id)
            return add(item);
    }
    return false;
}

void PlanSuggestionModel::customizeItem(const QString &id)
{
    if (const std::optional<PlanSuggestionItem> item = visibleItem(id))
        customize(item->suggestion);
}

void PlanSuggestionModel::snoozeItem(const QString &id)
{
    if (const std::optional<PlanSuggestionItem> item = visibleItem(id))
        snooze(item->suggestion);
}

void PlanSuggestionModel::dismissItem(const QString &id)
{
    if (const std::optional<PlanSuggestionItem> item = visibleItem(id))
        dismiss(item->suggestion);
}

void PlanSuggestionModel::refresh()
{
    const VisibleWatch watch(*this);
    setItems(buildItems());
    if (m_added && !isAddedRuleIntact(*m_added))
        setAdded(std::nullopt);
    // Storing the shorter list is itself a preferences change and can lead to another refresh.
    // That run finds the lapsed entries gone and stores nothing, so it stops there.
    pruneCarried(m_now());
}

// Takes fresh suggestions from the pending plan first, then fills up with carried ones. Three
// fresh items leave room for one carried, one fresh item for three, and none for four.
QList<PlanSuggestionItem> PlanSuggestionModel::buildItems()
{
    if (!m_preferences.isLoaded() || !m_rules.isLoaded() || !m_preferences.onboarding().isCompleted()
        || m_preferences.mode() == OrganizeMode::byDate)
        return {};

    const QDateTime now = m_now();
    const std::optional<RuleSuggestion> undoSuggestion = m_undo.suggestion();
    const QList<Rule> &rules = m_rules.rules();
    const QList<PlannedMove> &pending = m_review.pending();

    // Asked for without a limit, since the cap below counts only suggestions that pass the
    // filters, and plannedIDs has to know the whole plan. With a limit of 3 and two of those
    // snoozed, a usable fourth would be missed.
    const QList<RuleSuggestion> planned =
        RuleSuggestions::suggest(pending, rules, std::numeric_limits<qsizetype>::max());
    QSet<QString> plannedIDs;
    for (const RuleSuggestion &suggestion : planned)
        plannedIDs.insert(suggestion.id());

    QList<PlanSuggestionItem> items;
    for (const RuleSuggestion &suggestion : planned) {
        if (items.size() == maximumFreshItems)
            break;
        if (suggestion.isCovered(rules) || !isEligible(suggestion, now, undoSuggestion))
            continue;
        // The inner braces fill the SuggestionRowValues base; the last value is isCarried.
        items.append({{.suggestion = suggestion, .watchedFolder = folderName(suggestion)}, false});
    }

    for (const CarriedSuggestion &carried : m_preferences.carriedSuggestions()) {
        if (items.size() == maximumItems)
            break;
        // Lapsed entries can still be stored at this point, as refresh prunes only after building.
        if (carried.isExpired(now))
            continue;
        const RuleSuggestion suggestion = carried.suggestion();
        // The plan already speaks for this one, even when it filtered it out.
        if (plannedIDs.contains(suggestion.id()) || suggestion.isCovered(rules)
            || !isEligible(suggestion, now, undoSuggestion))
            continue;
        items.append({{.suggestion = suggestion, .watchedFolder = std::nullopt}, true});
    }
    return items;
}

// Covers everything but existing rules, which buildItems checks itself. The draft must have no
// issues with the current locations, and neither a dismissal nor a snooze may be in force at
// `now`.
bool PlanSuggestionModel::isEligible(const RuleSuggestion &suggestion, const QDateTime &now,
                                     const std::optional<RuleSuggestion> &undoSuggestion) const
{
    if (!RuleDraft::fromSuggestion(suggestion).issues(m_rules.locations()).isEmpty())
        return false;
    const QString id = suggestion.id();
    if (m_preferences.suggestionDismissals().isDismissed(id, now)
        || m_preferences.suggestionSnoozes().isDismissed(id, now))
        return false;
    // The checks below compare with the undo suggestion and concern name clusters only.
    if (suggestion.kind != RuleSuggestion::Kind::nameCluster)
        return true;
    // The key the undo suggestion's dismissal is recorded under.
    if (m_preferences.suggestionDismissals().isDismissed(CorrectionSuggestions::key(suggestion), now))
        return false;
    // The undo card offers the same rule; one offer is enough.
    return !(undoSuggestion && Text::lowercased(undoSuggestion->word) == Text::lowercased(suggestion.word)
             && undoSuggestion->fileExtension == suggestion.fileExtension);
}

std::optional<QString> PlanSuggestionModel::folderName(const RuleSuggestion &suggestion)
{
    const std::optional<QString> path = suggestion.previousFolderPath(m_review.pending());
    if (!path)
        return std::nullopt;
    auto known = m_folderNames.constFind(*path);
    // insert returns an iterator to the new entry, so `known` can be dereferenced on both paths.
    if (known == m_folderNames.constEnd())
        known = m_folderNames.insert(*path, Text::lastPathComponent(*path));
    return *known;
}

// Entries are left out but never altered, so comparing sizes is enough to tell whether anything
// changed.
void PlanSuggestionModel::pruneCarried(const QDateTime &now)
{
    const QList<CarriedSuggestion> carried = m_preferences.carriedSuggestions();
    QList<CarriedSuggestion> kept;
    for (const CarriedSuggestion &entry : carried) {
        if (!entry.isExpired(now))
            kept.append(entry);
    }
    if (kept.size() != carried.size())
        m_preferences.setCarriedSuggestions(kept);
}

void PlanSuggestionModel::forgetCarried(const QString &id)
{
    const QList<CarriedSuggestion> carried = m_preferences.carriedSuggestions();
    QList<CarriedSuggestion> kept;
    for (const CarriedSuggestion &entry : carried) {
        if (entry.suggestion().id() != id)
            kept.append(entry);
    }
    if (kept.size() != carried.size())
        m_preferences.setCarriedSuggestions(kept);
}

// A deleted rule is not found and so counts as not intact.
bool PlanSuggestionModel::isAddedRuleIntact(const AddedSuggestion &added) const
{
    const std::optional<Rule> rule = m_rules.rule(added.ruleID);
    return rule && *rule == added.committed;
}

// Example: from A, B, C the user adds B, at position 1. The refresh leaves A, C, and B is inserted
// at 1, which gives A, B, C again. If the added item is still in m_items, the list is returned as
// it is, so the item does not show twice.
QList<PlanSuggestionItem> PlanSuggestionModel::visibleItems() const
{
    if (!m_added)
        return m_items;
    const QString id = m_added->item.id();
    for (const PlanSuggestionItem &item : m_items) {
        if (item.id() == id)
            return m_items;
    }
    QList<PlanSuggestionItem> items = m_items;
    // The list can have shrunk since the add: position 3 in a list of one becomes 1, its end,
    // because insert needs an index within the list.
    items.insert(qMin(m_added->position, items.size()), m_added->item);
    return items;
}

// The order of the checks is the priority: onboarding and a busy or filtered Review hide the card,
// then the Added state wins, then the undo suggestion's offer suppresses it, and last comes the
// first fresh item.
std::optional<PlanSuggestionCard> PlanSuggestionModel::card(const ReviewModel &review) const
{
    if (!m_preferences.onboarding().isCompleted() || m_presence.isVisible(AppWindow::onboarding))
        return std::nullopt;
    // The filter text is trimmed first, so typing only spaces does not hide the card.
    if (review.confirmation() || review.folderFilter() || !ReviewFilter::trimmed(review.filterText()).isEmpty()
        || review.activity() != ReviewActivity::idle || review.phase().kind != ReviewPhase::Kind::files)
        return std::nullopt;

    if (m_added)
        return PlanSuggestionCard::adding(*m_added);
    if (m_undo.offer(review))
        return std::nullopt;
    for (const PlanSuggestionItem &item : m_items) {
        // Carried suggestions are listed on the Rules screen only.
        if (!item.isCarried)
            return PlanSuggestionCard::offering(item, m_items.size() - 1);
    }
    return std::nullopt;
}

// Position and carried entry are looked up before the save, because the refresh it sets off can
// drop the item now covered. If nothing else moves into the gap, the Added state puts the item
// back where it was and the watch reports no change.
bool PlanSuggestionModel::add(PlanSuggestionItem item)
{
    const VisibleWatch watch(*this);
    const QString id = item.id();
    qsizetype position = -1;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id() == id) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return false;

    // The same draft serves the save and the later lookups, since its id is how the new rule is
    // found again.
    const RuleDraft draft = RuleDraft::fromSuggestion(item.suggestion);
    std::optional<CarriedSuggestion> carriedEntry;
    for (const CarriedSuggestion &entry : m_preferences.carriedSuggestions()) {
        if (entry.suggestion().id() == id) {
            carriedEntry = entry;
            break;
        }
    }

    // Saving reports the rule change at once, which refreshes this model before the
    // save returns.
    if (const std::optional<RuleDraft::Issue> issue = m_rules.save(draft)) {
        qCCritical(lcModels).noquote() << "Could not add a suggested rule:" << toString(*issue);
        return false;
    }
    // Read back from the rule book, not taken from the draft, because isAddedRuleIntact later
    // compares with the book's own copy.
    const std::optional<Rule> committed = m_rules.rule(draft.id);
    if (!committed)
        return false;
    // Runs only after a successful save, so a refused rule leaves the carried list as it was.
    if (carriedEntry)
        forgetCarried(id);
    setAdded(AddedSuggestion{.item = item,
                             .ruleID = draft.id,
                             .committed = *committed,
                             .carriedEntry = carriedEntry,
                             .folder = committed->folder,
                             .position = position});
    return true;
}

bool PlanSuggestionModel::undoAdd()
{
    const VisibleWatch watch(*this);
    if (!m_added)
        return false;
    const AddedSuggestion added = *m_added;
    // Cleared before the check, so the Added state ends even when the rule turns out to be edited
    // or gone. The copy above keeps the details available.
    setAdded(std::nullopt);
    // An edited rule is the user's now, not ours to take back.
    if (!isAddedRuleIntact(added))
        return false;
    // Restored while the rule still exists, so the entry is already stored when the deletion is
    // reported. It goes to the end of the carried list, not to its old place.
    if (added.carriedEntry) {
        QList<CarriedSuggestion> carried = m_preferences.carriedSuggestions();
        if (!carried.contains(*added.carriedEntry)) {
            carried.append(*added.carriedEntry);
            m_preferences.setCarriedSuggestions(carried);
        }
    }
    m_rules.deleteRule(added.ruleID);
    return true;
}

// Ending the Added state can take a row out of visibleItems, hence the watch.
void PlanSuggestionModel::clearAdded()
{
    const VisibleWatch watch(*this);
    setAdded(std::nullopt);
}

void PlanSuggestionModel::customize(RuleSuggestion suggestion)
{
    const VisibleWatch watch(*this);
    setAdded(std::nullopt);
    // The draft is handed over before the screen changes, so the request is already set when the
    // Rules screen is selected.
    m_navigation.setRuleEditorRequest(RuleDraft::fromSuggestion(suggestion));
    SidebarSelection::showing(Screen::rules).apply(m_navigation, m_review);
}

// A carried entry stays stored while snoozed, so it can be offered again afterwards, provided it
// has not expired by then.
void PlanSuggestionModel::snooze(RuleSuggestion suggestion)
{
    const VisibleWatch watch(*this);
    setAdded(std::nullopt);
    m_preferences.setSuggestionSnoozes(m_preferences.suggestionSnoozes().dismissing(suggestion.id(), m_now()));
}

void PlanSuggestionModel::dismiss(RuleSuggestion suggestion)
{
    const VisibleWatch watch(*this);
    setAdded(std::nullopt);
    const QString id = suggestion.id();
    forgetCarried(id);
    // dismissing returns an updated record, which has to be stored back to take effect.
    m_preferences.setSuggestionDismissals(m_preferences.suggestionDismissals().dismissing(id, m_now()));
}

// A rebuild that gives an equal list ends here; otherwise every refresh would announce a new list
// and recompute the card.
void PlanSuggestionModel::setItems(const QList<PlanSuggestionItem> &items)
{
    if (m_items == items)
        return;
    m_items = items;
    Q_EMIT itemsChanged();
}

// Clearing an already empty state does nothing, so the actions can clear it without asking first.
void PlanSuggestionModel::setAdded(const std::optional<AddedSuggestion> &added)
{
    if (m_added == added)
        return;
    m_added = added;
    Q_EMIT addedChanged();
}

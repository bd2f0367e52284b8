/*
 * Computes one suggested rule from the history, the existing rules and the user's dismissals, and
 * works out when Review may offer it. Refreshing replaces the stored suggestion; that change, like
 * the connected signals of the preferences, the windows and the watched Review model, leads to
 * offerInputChanged, which caches the resulting offer for QML. The two answers act on that cached
 * offer: one hands a draft to Navigation, the other records a dismissal and clears the suggestion,
 * which in turn withdraws the offer.
 */
#include "UndoSuggestionModel.h"

#include "HistoryModel.h"
#include "Navigation.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "RuleDraft.h"
#include "SidebarSelection.h"
#include "WindowPresence.h"

#include "suggest/CorrectionSuggestions.h"

UndoSuggestionModel::UndoSuggestionModel(HistoryModel &history, RuleBook &rules, Preferences &preferences,
                                         Navigation &navigation, WindowPresence &presence, Clock now,
                                         QObject *parent)
    : QObject(parent),
      m_history(history),
      m_rules(rules),
      m_preferences(preferences),
      m_navigation(navigation),
      m_presence(presence),
      m_now(std::move(now))
{
    connect(this, &UndoSuggestionModel::suggestionChanged, this, &UndoSuggestionModel::offerInputChanged);
    connect(&m_preferences, &Preferences::onboardingChanged, this, &UndoSuggestionModel::offerInputChanged);
    connect(&m_presence, &WindowPresence::visibleWindowsChanged, this, &UndoSuggestionModel::offerInputChanged);
}

void UndoSuggestionModel::watchReview(ReviewModel &review)
{
    m_review = &review;
    for (const auto change : {&ReviewModel::displayChanged, &ReviewModel::confirmationChanged,
                              &ReviewModel::folderFilterChanged, &ReviewModel::filterTextChanged})
        connect(&review, change, this, &UndoSuggestionModel::offerInputChanged);
    // The connections report later changes only, so the state Review is already in has to be
    // evaluated once here.
    offerInputChanged();
}

void UndoSuggestionModel::offerInputChanged()
{
    const std::optional<RuleSuggestion> now = m_review ? offer(*m_review) : std::nullopt;
    // Many inputs change without changing the result: another letter in a filter that already
    // hides the offer compares none with none and emits nothing.
    if (now == m_offer)
        return;
    m_offer = now;
    Q_EMIT offerChanged();
}

QVariant UndoSuggestionModel::offerValue() const
{
    return m_offer ? QVariant::fromValue(*m_offer) : QVariant();
}

void UndoSuggestionModel::makeRuleFromOffer()
{
    if (m_offer && m_review)
        makeRule(*m_offer, *m_review);
}

void UndoSuggestionModel::dismissOffer()
{
    if (m_offer)
        dismiss(*m_offer);
}

void UndoSuggestionModel::refresh()
{
    if (!m_preferences.isLoaded())
        return;
    setSuggestion(CorrectionSuggestions::suggest(m_history.entries(), m_rules.rules(),
                                                 m_preferences.suggestionDismissals(), m_now()));
}

std::optional<RuleSuggestion> UndoSuggestionModel::offer(const ReviewModel &review) const
{
    if (!m_suggestion || !m_preferences.onboarding().isCompleted() || m_presence.isVisible(AppWindow::onboarding))
        return std::nullopt;
    // The offer gives way to an open confirmation and to a filtered list. Filter text that trims
    // to nothing counts as no filter.
    if (review.confirmation() || review.folderFilter() || !ReviewFilter::trimmed(review.filterText()).isEmpty())
        return std::nullopt;
    const ReviewPhase::Kind phase = review.phase().kind;
    if (phase != ReviewPhase::Kind::allTidy && phase != ReviewPhase::Kind::files)
        return std::nullopt;
    return m_suggestion;
}

void UndoSuggestionModel::makeRule(RuleSuggestion suggestion, ReviewModel &review)
{
    // The request is set before the screen changes, so the draft is already waiting when the Rules
    // screen reacts.
    m_navigation.setRuleEditorRequest(RuleDraft::fromSuggestion(suggestion));
    SidebarSelection::showing(Screen::rules).apply(m_navigation, review);
}

void UndoSuggestionModel::dismiss(RuleSuggestion suggestion)
{
    const QString key = CorrectionSuggestions::key(suggestion);
    // The dismissal is stored before the suggestion is cleared, so a refresh run in answer to
    // suggestionChanged already sees the key.
    m_preferences.setSuggestionDismissals(m_preferences.suggestionDismissals().dismissing(key, m_now()));
    setSuggestion(std::nullopt);
}

void UndoSuggestionModel::setSuggestion(const std::optional<RuleSuggestion> &suggestion)
{
    if (m_suggestion == suggestion)
        return;
    m_suggestion = suggestion;
    Q_EMIT suggestionChanged();
}

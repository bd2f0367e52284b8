#pragma once

#include "suggest/RuleSuggestion.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class HistoryModel;
class Navigation;
class Preferences;
class ReviewModel;
class RuleBook;
class WindowPresence;

// The rule offered when the user keeps putting back files of one word and extension:
// holds that one suggestion, says when Review may show it, and carries out its two
// actions. The suggestion is recomputed only by `refresh`. Main thread only.
class UndoSuggestionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(std::optional<RuleSuggestion> suggestion READ suggestion NOTIFY suggestionChanged)
    // `offer` for the watched Review model: a RuleSuggestion, or undefined.
    Q_PROPERTY(QVariant offer READ offerValue NOTIFY offerChanged)

public:
    using Clock = std::function<QDateTime()>;

    // Every collaborator must outlive the model.
    UndoSuggestionModel(HistoryModel &history, RuleBook &rules, Preferences &preferences, Navigation &navigation,
                        WindowPresence &presence, Clock now, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<RuleSuggestion> &suggestion() const { return m_suggestion; }

    // Does nothing before the preferences are loaded.
    void refresh();
    // The suggestion while Review's main screen may show it; Review's activity is not
    // consulted, so the card stays up while a move runs.
    [[nodiscard]] std::optional<RuleSuggestion> offer(const ReviewModel &review) const;
    // Opens the rule editor on the Rules screen; the suggestion stays until a refresh.
    void makeRule(RuleSuggestion suggestion, ReviewModel &review);
    // By value: the argument may be the stored suggestion, which this clears.
    // Silences the word and extension for the dismissal lifetime, here and among the
    // plan's suggestions, and withdraws the suggestion at once.
    void dismiss(RuleSuggestion suggestion);

    // The Review model whose state decides the offer; `review` must outlive the model.
    // Until one is watched there is no offer.
    void watchReview(ReviewModel &review);
    [[nodiscard]] QVariant offerValue() const;
    // The two answers to the current offer; nothing without one.
    Q_INVOKABLE void makeRuleFromOffer();
    Q_INVOKABLE void dismissOffer();

Q_SIGNALS:
    void suggestionChanged();
    void offerChanged();

private:
    void setSuggestion(const std::optional<RuleSuggestion> &suggestion);
    void offerInputChanged();

    HistoryModel &m_history;
    RuleBook &m_rules;
    Preferences &m_preferences;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    const Clock m_now;
    std::optional<RuleSuggestion> m_suggestion;
    ReviewModel *m_review = nullptr;
    std::optional<RuleSuggestion> m_offer;
};

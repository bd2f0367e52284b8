#pragma once

#include "SuggestionRowValues.h"

#include "text/EnumText.h"
#include "rules/Rule.h"
#include "suggest/RuleSuggestion.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace PlanSuggestionEnums {
Q_NAMESPACE
QML_ELEMENT

enum class CardKind { offer, added };
Q_ENUM_NS(CardKind)

} // namespace PlanSuggestionEnums

class Navigation;
class Preferences;
class ReviewModel;
class RuleBook;
class UndoSuggestionModel;
class WindowPresence;

// One suggestion as the Review card and the Rules screen show it; identified by its
// suggestion's `id()`. The watched folder is none for carried suggestions.
struct PlanSuggestionItem : SuggestionRowValues
{
    Q_GADGET
    QML_VALUE_TYPE(planSuggestionItem)
    // The name of the rule an Add would make.
    Q_PROPERTY(QString ruleName READ ruleName CONSTANT)
    Q_PROPERTY(bool isCarried MEMBER isCarried CONSTANT)

public:
    // Left over from onboarding rather than drawn from the current plan.
    bool isCarried = false;

    [[nodiscard]] QString ruleName() const { return suggestion.ruleName(); }

    friend bool operator==(const PlanSuggestionItem &, const PlanSuggestionItem &) = default;
};

// A suggestion just added as a rule, with what it takes to take the add back.
struct AddedSuggestion
{
    Q_GADGET
    QML_VALUE_TYPE(addedSuggestion)
    // The added suggestion's identity.
    Q_PROPERTY(QString suggestionId READ suggestionId CONSTANT)
    // The new rule's id, without braces.
    Q_PROPERTY(QString ruleId READ ruleIdText CONSTANT)
    // The new rule's folder name.
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)

public:
    PlanSuggestionItem item{};
    QUuid ruleID{};
    // The rule as the rule book held it right after the save: any later edit makes
    // the add no longer ours to take back.
    Rule committed{};
    // The entry the add removed from the carried suggestions.
    std::optional<CarriedSuggestion> carriedEntry{};
    QString folder{};
    // The item's index in the list at the moment of the add.
    qsizetype position = 0;

    [[nodiscard]] QString suggestionId() const { return item.id(); }
    [[nodiscard]] QString ruleIdText() const { return ruleID.toString(QUuid::WithoutBraces); }

    friend bool operator==(const AddedSuggestion &, const AddedSuggestion &) = default;
};

// What the suggested-rule card above the Review list shows.
struct PlanSuggestionCard
{
    Q_GADGET
    QML_VALUE_TYPE(planSuggestionCard)
    Q_PROPERTY(PlanSuggestionEnums::CardKind kind MEMBER kind CONSTANT)
    // The offered suggestion, or the one just added.
    Q_PROPERTY(RuleSuggestion suggestion READ shownSuggestion CONSTANT)
    Q_PROPERTY(QString suggestionId READ suggestionId CONSTANT)
    Q_PROPERTY(QString ruleName READ ruleName CONSTANT)
    Q_PROPERTY(int more READ moreCount CONSTANT)
    // The display name of the watched folder the files lie in, or undefined.
    Q_PROPERTY(QVariant watchedFolder READ watchedFolderValue CONSTANT)
    // added: the new rule's folder name.
    Q_PROPERTY(QString folder READ addedFolder CONSTANT)

public:
    using Kind = PlanSuggestionEnums::CardKind;

    Kind kind = Kind::offer;
    PlanSuggestionItem item{}; // offer
    qsizetype more = 0;        // offer: how many further suggestions exist
    // added: always present. Absent for an offer, since a default rule gets a fresh id
    // and two equal offers would then differ.
    std::optional<AddedSuggestion> added{};

    [[nodiscard]] static PlanSuggestionCard offering(const PlanSuggestionItem &item, qsizetype more)
    {
        return {.kind = Kind::offer, .item = item, .more = more};
    }
    [[nodiscard]] static PlanSuggestionCard adding(const AddedSuggestion &added)
    {
        return {.kind = Kind::added, .added = added};
    }

    [[nodiscard]] const PlanSuggestionItem &shownItem() const { return added ? added->item : item; }
    [[nodiscard]] RuleSuggestion shownSuggestion() const { return shownItem().suggestion; }
    [[nodiscard]] QString suggestionId() const { return shownItem().id(); }
    [[nodiscard]] QString ruleName() const { return shownItem().suggestion.ruleName(); }
    [[nodiscard]] int moreCount() const { return int(more); }
    [[nodiscard]] QVariant watchedFolderValue() const
    {
        return shownItem().watchedFolder ? QVariant(*shownItem().watchedFolder) : QVariant();
    }
    [[nodiscard]] QString addedFolder() const { return added ? added->folder : QString(); }

    friend bool operator==(const PlanSuggestionCard &, const PlanSuggestionCard &) = default;
};

// Rules to propose from the files waiting in Review, plus those onboarding left for
// later: at most four, fresh ones first. Carries out add (with a short Added state in
// which the add can be taken back), customise, snooze and dismiss. The list is
// rebuilt from scratch by `refresh`, which the application model calls on every
// change it depends on. Main thread only; nothing here waits.
class PlanSuggestionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QList<PlanSuggestionItem> items READ items NOTIFY itemsChanged)
    // The Added state: an AddedSuggestion, or undefined.
    Q_PROPERTY(QVariant added READ addedValue NOTIFY addedChanged)
    // Derived from `items` and `added`.
    Q_PROPERTY(QList<PlanSuggestionItem> visibleItems READ visibleItems NOTIFY visibleItemsChanged)
    // `card` for the Review model: a PlanSuggestionCard, or undefined.
    Q_PROPERTY(QVariant card READ cardValue NOTIFY cardChanged)

public:
    using Clock = std::function<QDateTime()>;

    static constexpr qsizetype maximumItems = 4;
    static constexpr qsizetype maximumFreshItems = 3;

    // Every collaborator must outlive the model.
    PlanSuggestionModel(ReviewModel &review, RuleBook &rules, Preferences &preferences, Navigation &navigation,
                        WindowPresence &presence, UndoSuggestionModel &undo, Clock now, QObject *parent = nullptr);

    [[nodiscard]] const QList<PlanSuggestionItem> &items() const { return m_items; }
    [[nodiscard]] const std::optional<AddedSuggestion> &added() const { return m_added; }
    [[nodiscard]] QVariant addedValue() const;

    // Rebuilds the list, ends the Added state when the added rule was edited or
    // deleted since, and drops carried suggestions that have lapsed.
    void refresh();

    // The Rules screen's list: while the Added state lasts, the added item stays at
    // its old place although the new rule now covers it.
    [[nodiscard]] QList<PlanSuggestionItem> visibleItems() const;
    [[nodiscard]] std::optional<PlanSuggestionCard> card(const ReviewModel &review) const;

    // Arguments are taken by value: each action changes preferences or rules, whose
    // change refreshes `items` before the action is done with its argument.

    // False, changing nothing, when the item is no longer listed or the rule book
    // refuses the rule.
    bool add(PlanSuggestionItem item);
    // False when there is nothing to take back, or the rule was edited or deleted
    // meanwhile; the Added state ends in every case.
    Q_INVOKABLE bool undoAdd();
    Q_INVOKABLE void clearAdded();
    // Opens the rule editor on the Rules screen; nothing is saved until the user does.
    void customize(RuleSuggestion suggestion);
    // Hidden for the snooze lifetime.
    void snooze(RuleSuggestion suggestion);
    // Hidden for the dismissal lifetime, and forgotten as a carried suggestion.
    void dismiss(RuleSuggestion suggestion);

    // The actions on one listed suggestion, by its id, for the Rules screen's rows.
    // Add is false, changing nothing, for an id no longer offered; the others do
    // nothing for an id not shown.
    Q_INVOKABLE bool addItem(const QString &id);
    Q_INVOKABLE void customizeItem(const QString &id);
    Q_INVOKABLE void snoozeItem(const QString &id);
    Q_INVOKABLE void dismissItem(const QString &id);

    [[nodiscard]] QVariant cardValue() const;
    // The actions on the card's current offer; nothing (false) without one.
    Q_INVOKABLE bool addOffer();
    Q_INVOKABLE void customizeOffer();
    Q_INVOKABLE void snoozeOffer();
    Q_INVOKABLE void dismissOffer();

Q_SIGNALS:
    void cardChanged();
    void itemsChanged();
    void addedChanged();
    void visibleItemsChanged();

private:
    // Emits `visibleItemsChanged` once, at the end of an operation, when the list changed.
    class VisibleWatch;

    [[nodiscard]] QList<PlanSuggestionItem> buildItems();
    [[nodiscard]] bool isEligible(const RuleSuggestion &suggestion, const QDateTime &now,
                                  const std::optional<RuleSuggestion> &undoSuggestion) const;
    [[nodiscard]] std::optional<QString> folderName(const RuleSuggestion &suggestion);
    void pruneCarried(const QDateTime &now);
    // Every carried entry with the suggestion's identity removed; stored only when that changes the list.
    void forgetCarried(const QString &id);
    [[nodiscard]] bool isAddedRuleIntact(const AddedSuggestion &added) const;

    void setItems(const QList<PlanSuggestionItem> &items);
    void setAdded(const std::optional<AddedSuggestion> &added);
    void cardInputChanged();
    [[nodiscard]] std::optional<PlanSuggestionItem> offeredItem() const;
    [[nodiscard]] std::optional<PlanSuggestionItem> visibleItem(const QString &id) const;

    ReviewModel &m_review;
    RuleBook &m_rules;
    Preferences &m_preferences;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    UndoSuggestionModel &m_undo;
    const Clock m_now;

    QList<PlanSuggestionItem> m_items;
    std::optional<AddedSuggestion> m_added;
    // Folder path to its display name; asked of the system once per path.
    QHash<QString, QString> m_folderNames;
    int m_watchDepth = 0;
    std::optional<PlanSuggestionCard> m_card;
};

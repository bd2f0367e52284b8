#pragma once

#include "RuleDraft.h"
#include "RuleStore.h"
#include "fs/TidyLocations.h"
#include "rules/Rule.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class DataHealth;

// Shadowed rule's id → id of the earlier enabled rule that takes all of its files.
using CoveringRuleIDs = QHash<QUuid, QUuid>;

// A removed rule and where it was, so that the removal can be undone.
struct RuleSnapshot
{
    Rule rule{};
    qsizetype index = 0;

    friend bool operator==(const RuleSnapshot &, const RuleSnapshot &) = default;
};

// The ordered rules the application works from; order is priority. Every change of
// the list, once the stored rules were applied, is saved as a whole; saves reach the
// store one at a time in the order of the changes. Main thread only.
class RuleBook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QList<Rule> rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(CoveringRuleIDs coveringRuleIDs READ coveringRuleIDs NOTIFY coveringRuleIDsChanged)
    Q_PROPERTY(bool isFallback READ isFallback NOTIFY isFallbackChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)

public:
    RuleBook(std::shared_ptr<RuleSaving> store, TidyLocations locations, DataHealth *health,
             QObject *parent = nullptr);

    [[nodiscard]] const QList<Rule> &rules() const { return m_rules; }
    [[nodiscard]] const CoveringRuleIDs &coveringRuleIDs() const { return m_coveringRuleIDs; }
    [[nodiscard]] bool isFallback() const { return m_isFallback; }
    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }
    [[nodiscard]] const TidyLocations &locations() const { return m_locations; }

    // Puts the loaded rules in place without saving them. Once, at launch.
    void apply(const RuleStore::Loaded &loaded);

    void setRules(const QList<Rule> &rules);
    [[nodiscard]] std::optional<Rule> rule(const QUuid &id) const;

    // Updates the rule with the draft's id in place, or inserts a new rule at its
    // place. Returns the first validation issue, changing nothing, when not valid.
    std::optional<RuleDraft::Issue> save(const RuleDraft &draft);
    std::optional<RuleSnapshot> deleteRule(const QUuid &id);
    // Puts the rule back near its old place; none when a rule with its id is present.
    std::optional<QUuid> restore(const RuleSnapshot &snapshot);
    // A copy, turned on, right after the rule; none for a rule with unrecognised values.
    std::optional<QUuid> duplicate(const QUuid &id);
    void setEnabled(bool enabled, const QUuid &id);
    // Swaps the rule with the one `offset` places away, when there is one.
    void move(const QUuid &id, qsizetype offset);
    void moveToTop(const QUuid &id);
    void moveAbove(const QUuid &id, const QUuid &other);
    // Drag reordering: the rules at `offsets` move together to `destination`.
    void move(const QList<qsizetype> &offsets, qsizetype destination);
    Q_INVOKABLE void restoreDefaults();
    // Whether there is any rule to lose, for an action that asks first only then.
    Q_INVOKABLE bool hasRules() const { return !m_rules.isEmpty(); }

    // The forms QML calls, with ids as text; an id that reads as no rule changes nothing.
    Q_INVOKABLE void setEnabled(bool enabled, const QString &id);
    Q_INVOKABLE void moveBy(const QString &id, int offset);
    Q_INVOKABLE void moveToTop(const QString &id);
    // Drag reordering: `destination` is the place before the rows are taken out.
    Q_INVOKABLE void moveRows(const QList<int> &offsets, int destination);

    [[nodiscard]] std::optional<Rule> coveringRule(const QUuid &id) const;
    // For a draft of a stored rule whose matching is unchanged, that rule's covering rule.
    [[nodiscard]] std::optional<Rule> coveringRule(const RuleDraft &draft) const;

    // Returns once the most recently scheduled save has finished.
    [[nodiscard]] QCoro::Task<> waitForSaves();

    // "Name copy", else "Name copy 2", "Name copy 3" …, the first not in `names`.
    [[nodiscard]] static QString copyName(const QString &name, const QSet<QString> &names);

Q_SIGNALS:
    // After each change of the list once loaded.
    void edited();
    // The fallback rules were saved as the user's own.
    void fallbackEnded();
    void rulesChanged();
    void coveringRuleIDsChanged();
    void isFallbackChanged();
    void isLoadedChanged();

private:
    [[nodiscard]] qsizetype indexOf(const QUuid &id) const;
    void replaceRules(QList<Rule> rules);
    void setIsFallback(bool isFallback);
    void setIsLoaded(bool isLoaded);
    void scheduleSave();
    void saveSucceeded();
    void saveFailed(const RuleSaveError &error);

    static QCoro::Task<> runSave(QPointer<RuleBook> book, std::shared_ptr<RuleSaving> store,
                                 std::optional<QFuture<void>> previous, QList<Rule> rules,
                                 std::shared_ptr<QPromise<void>> done);

    const std::shared_ptr<RuleSaving> m_store;
    const TidyLocations m_locations;
    const QPointer<DataHealth> m_health;
    QList<Rule> m_rules;
    CoveringRuleIDs m_coveringRuleIDs;
    bool m_isFallback = false;
    bool m_isLoaded = false;
    bool m_isApplying = false;
    // Finishes when the most recently scheduled save has.
    std::optional<QFuture<void>> m_saveTask;
};

// The name shortened in the middle to at most `maximumLength` characters, for display.
[[nodiscard]] QString truncatedName(const Rule &rule, qsizetype maximumLength);

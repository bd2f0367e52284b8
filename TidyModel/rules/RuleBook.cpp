/*
 * Holds the ordered rule list and passes every change through one place. An edit copies the list,
 * alters the copy and hands it to replaceRules, which ignores an equal list, stores a different
 * one, works out anew which rules are covered by others and emits the signals. Once the book is
 * loaded, an edit also queues a save, while a list coming from the store is applied without being
 * written back. Saves run as a chain of coroutines, each waiting for the one before, so edits
 * return at once and lists reach the store in order. Each result updates the health object and the
 * fallback state.
 */
#include "RuleBook.h"

#include "DataHealth.h"
#include "Logging.h"
#include "rules/RulePlacement.h"
#include "text/Text.h"

#include <QTextBoundaryFinder>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <set>

namespace {

// User-perceived characters, each as its own text.
QStringList characters(const QString &text)
{
    QStringList pieces;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder returns -1 past the end, which ends the loop. A letter with a combining accent,
    // or a surrogate pair, stays one piece.
    for (qsizetype end = boundaries.toNextBoundary(); end >= 0; end = boundaries.toNextBoundary()) {
        if (end > start)
            pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

} // namespace

RuleBook::RuleBook(std::shared_ptr<RuleSaving> store, TidyLocations locations, DataHealth *health, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_locations(std::move(locations))
    , m_health(health)
{
}

void RuleBook::apply(const RuleStore::Loaded &loaded)
{
    // On a later load the book already counts as loaded, so this flag is what keeps the stored
    // list from being saved again and reported as an edit.
    m_isApplying = true;
    replaceRules(loaded.rules);
    m_isApplying = false;
    setIsFallback(loaded.isFallback);
    setIsLoaded(true);
}

void RuleBook::setRules(const QList<Rule> &rules)
{
    replaceRules(rules);
}

std::optional<Rule> RuleBook::rule(const QUuid &id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_rules.at(index);
}

std::optional<RuleDraft::Issue> RuleBook::save(const RuleDraft &draft)
{
    // A draft with issues changes nothing; the caller gets the first one.
    const QList<RuleDraft::Issue> issues = draft.issues(m_locations);
    if (!issues.isEmpty())
        return issues.first();

    QList<Rule> rules = m_rules;
    if (const qsizetype index = indexOf(draft.id); index >= 0) {
        // Edited in place: it keeps its id, its place and its unrecognised stored values.
        rules[index] = draft.rule(rules.at(index));
        replaceRules(std::move(rules));
        return std::nullopt;
    }

    const Rule added = draft.rule();
    qsizetype index = RulePlacement::insertionIndex(added, rules);
    // The folder can only pull the new rule further up. If the suggested index is 4 and the first
    // enabled rule for that folder is at 2, it goes to 2; if that rule is at 6, it stays at 4.
    // Case is ignored and disabled rules don't count.
    if (draft.placeAboveFolder) {
        const QString folder = Text::lowercased(*draft.placeAboveFolder);
        const auto above = std::find_if(rules.cbegin(), rules.cend(), [&folder](const Rule &rule) {
            return rule.enabled && Text::lowercased(rule.folder) == folder;
        });
        if (above != rules.cend())
            index = std::min(index, qsizetype(above - rules.cbegin()));
    }
    rules.insert(index, added);
    replaceRules(std::move(rules));
    return std::nullopt;
}

std::optional<RuleSnapshot> RuleBook::deleteRule(const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    QList<Rule> rules = m_rules;
    // The index is kept with the rule so that restore can put it back in its old place.
    RuleSnapshot snapshot{.rule = rules.takeAt(index), .index = index};
    replaceRules(std::move(rules));
    return snapshot;
}

std::optional<QUuid> RuleBook::restore(const RuleSnapshot &snapshot)
{
    // A second restore of the same snapshot is refused, since ids must stay unique for indexOf to
    // find the right rule.
    if (indexOf(snapshot.rule.id) >= 0)
        return std::nullopt;
    QList<Rule> rules = m_rules;
    // The list may have shrunk since the deletion: index 7 in a list of 4 becomes 4, the end.
    rules.insert(std::clamp<qsizetype>(snapshot.index, 0, rules.size()), snapshot.rule);
    replaceRules(std::move(rules));
    return snapshot.rule.id;
}

std::optional<QUuid> RuleBook::duplicate(const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0 || m_rules.at(index).hasUnrecognizedValues())
        return std::nullopt;
    QSet<QString> names;
    for (const Rule &rule : std::as_const(m_rules))
        names.insert(rule.name);
    Rule copy = m_rules.at(index);
    copy.id = QUuid::createUuid();
    // The copy is enabled even when its original is disabled, and goes directly below it.
    copy.enabled = true;
    copy.name = copyName(copy.name, names);
    QList<Rule> rules = m_rules;
    rules.insert(index + 1, copy);
    replaceRules(std::move(rules));
    return copy.id;
}

void RuleBook::setEnabled(bool enabled, const QUuid &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    QList<Rule> rules = m_rules;
    rules[index].enabled = enabled;
    replaceRules(std::move(rules));
}

void RuleBook::move(const QUuid &id, qsizetype offset)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const qsizetype target = index + offset;
    if (target < 0 || target >= m_rules.size())
        return;
    QList<Rule> rules = m_rules;
    // Exchanges two rules and leaves those between them in place: moving A by 2 in A, B, C gives
    // C, B, A.
    rules.swapItemsAt(index, target);
    replaceRules(std::move(rules));
}

void RuleBook::moveToTop(const QUuid &id)
{
    const qsizetype index = indexOf(id);
    // Covers both an unknown id (-1) and a rule already at the top (0).
    if (index <= 0)
        return;
    QList<Rule> rules = m_rules;
    rules.move(index, 0);
    replaceRules(std::move(rules));
}

void RuleBook::moveAbove(const QUuid &id, const QUuid &other)
{
    if (id == other)
        return;
    const qsizetype index = indexOf(id);
    if (index < 0 || indexOf(other) < 0)
        return;
    QList<Rule> rules = m_rules;
    const Rule moving = rules.takeAt(index);
    // Searched after the removal, which may have shifted the target. Moving A above C in A, B, C
    // leaves B, C, finds C at 1 and gives B, A, C.
    const auto target = std::find_if(rules.cbegin(), rules.cend(), [&other](const Rule &rule) { return rule.id == other; });
    rules.insert(target - rules.cbegin(), moving);
    replaceRules(std::move(rules));
}

void RuleBook::move(const QList<qsizetype> &offsets, qsizetype destination)
{
    // The set sorts the offsets and drops duplicates, so the moved rules keep their list order
    // however the offsets were given.
    const std::set<qsizetype> given(offsets.cbegin(), offsets.cend());
    QList<qsizetype> kept;
    for (const qsizetype offset : given) {
        if (offset >= 0 && offset < m_rules.size())
            kept.append(offset);
    }
    if (kept.isEmpty())
        return;
    // The destination is a gap in the list before the removal, so it shifts down by the offsets
    // below it. Moving 0 and 2 to 4 in A, B, C, D, E leaves B, D, E and inserts at 4 - 2 = 2,
    // giving B, D, A, C, E.
    const auto below = std::count_if(given.cbegin(), given.cend(), [destination](qsizetype offset) {
        return offset < destination;
    });

    QList<Rule> rules = m_rules;
    QList<Rule> moving;
    for (const qsizetype offset : std::as_const(kept))
        moving.append(rules.at(offset));
    // Removed from the back, so that the smaller offsets still point at their rules.
    for (auto offset = kept.crbegin(); offset != kept.crend(); ++offset)
        rules.removeAt(*offset);
    qsizetype at = std::clamp<qsizetype>(destination - below, 0, rules.size());
    for (const Rule &rule : std::as_const(moving))
        rules.insert(at++, rule);
    replaceRules(std::move(rules));
}

void RuleBook::restoreDefaults()
{
    replaceRules(Rule::defaults());
}

void RuleBook::setEnabled(bool enabled, const QString &id)
{
    // Text that is no UUID parses to the null id, which is then looked up like any other.
    setEnabled(enabled, QUuid::fromString(id));
}

void RuleBook::moveBy(const QString &id, int offset)
{
    move(QUuid::fromString(id), qsizetype(offset));
}

void RuleBook::moveToTop(const QString &id)
{
    moveToTop(QUuid::fromString(id));
}

void RuleBook::moveRows(const QList<int> &offsets, int destination)
{
    QList<qsizetype> wide;
    for (const int offset : offsets)
        wide.append(offset);
    move(wide, qsizetype(destination));
}

std::optional<Rule> RuleBook::coveringRule(const QUuid &id) const
{
    const auto found = m_coveringRuleIDs.constFind(id);
    if (found == m_coveringRuleIDs.cend())
        return std::nullopt;
    return rule(*found);
}

std::optional<Rule> RuleBook::coveringRule(const RuleDraft &draft) const
{
    if (draft.isNew)
        return std::nullopt;
    const std::optional<Rule> stored = rule(draft.id);
    // The covering ids were worked out for the stored rules, so a draft that differs from its
    // stored rule gets no answer.
    if (!stored || !draft.matchesRule(*stored))
        return std::nullopt;
    return coveringRule(draft.id);
}

QCoro::Task<> RuleBook::waitForSaves()
{
    // Copied before suspending, because an edit made meanwhile replaces the member. Waiting for
    // the last save covers the earlier ones, as each ends after its predecessor; saves queued
    // later are not waited for.
    const std::optional<QFuture<void>> last = m_saveTask;
    if (last)
        co_await *last;
}

QString RuleBook::copyName(const QString &name, const QSet<QString> &names)
{
    //: Name of a duplicated rule; the placeholder is the original name
    const QString first = tr("%1 copy").arg(name);
    if (!names.contains(first))
        return first;
    // Ends at the first free number: with "Photos copy" and "Photos copy 2" taken, the result is
    // "Photos copy 3".
    for (qint64 number = 2;; ++number) {
        //: Name of a second or later copy of a rule: the original name, then the copy number (2 or more)
        const QString next = tr("%1 copy %2").arg(name, QString::number(number));
        if (!names.contains(next))
            return next;
    }
}

qsizetype RuleBook::indexOf(const QUuid &id) const
{
    const auto found = std::find_if(m_rules.cbegin(), m_rules.cend(), [&id](const Rule &rule) { return rule.id == id; });
    return found == m_rules.cend() ? -1 : qsizetype(found - m_rules.cbegin());
}

void RuleBook::replaceRules(QList<Rule> rules)
{
    if (rules == m_rules)
        return;
    m_rules = std::move(rules);
    // Computed and stored before any signal, so receivers of rulesChanged already see covering ids
    // that match the new list.
    CoveringRuleIDs covering = RulePlacement::shadowedRules(m_rules);
    const bool coveringChanged = covering != m_coveringRuleIDs;
    m_coveringRuleIDs = std::move(covering);
    Q_EMIT rulesChanged();
    if (coveringChanged)
        Q_EMIT coveringRuleIDsChanged();
    if (!m_isLoaded || m_isApplying)
        return;
    // Queued before edited is emitted, so a receiver that calls waitForSaves there waits for this
    // save too.
    scheduleSave();
    Q_EMIT edited();
}

void RuleBook::setIsFallback(bool isFallback)
{
    if (m_isFallback == isFallback)
        return;
    m_isFallback = isFallback;
    Q_EMIT isFallbackChanged();
}

void RuleBook::setIsLoaded(bool isLoaded)
{
    if (m_isLoaded == isLoaded)
        return;
    m_isLoaded = isLoaded;
    Q_EMIT isLoadedChanged();
}

void RuleBook::scheduleSave()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // The new future becomes the end of the chain and the old end is what this save must wait for.
    std::optional<QFuture<void>> previous = std::exchange(m_saveTask, done->future());
    // Started and left running: its end is observed through `done`.
    runSave(QPointer(this), m_store, std::move(previous), m_rules, std::move(done));
}

void RuleBook::saveSucceeded()
{
    if (m_health)
        m_health->clearRulesSaveIssue();
    // A successful save ends the fallback; the flag is cleared first, so receivers of
    // fallbackEnded see the new state.
    if (m_isFallback) {
        setIsFallback(false);
        Q_EMIT fallbackEnded();
    }
}

void RuleBook::saveFailed(const RuleSaveError &error)
{
    if (m_health)
        m_health->setRulesSaveIssue(error.isReadOnly());
}

// Parameters are taken by value so that they live in the coroutine across its suspensions. The
// store is shared and the book only watched, so a save can finish after the book is gone.
QCoro::Task<> RuleBook::runSave(QPointer<RuleBook> book, std::shared_ptr<RuleSaving> store,
                                std::optional<QFuture<void>> previous, QList<Rule> rules,
                                std::shared_ptr<QPromise<void>> done)
{
    // Without this wait an older list could finish last and overwrite a newer one.
    if (previous)
        co_await *previous;
    const std::optional<RuleSaveError> error = co_await store->save(std::move(rules));
    if (error)
        qCCritical(lcModels, "Couldn't save rules: %s", qUtf8Printable(error->description()));
    if (book) {
        if (error)
            book->saveFailed(*error);
        else
            book->saveSucceeded();
    }
    // Reached after a failed save too, otherwise the next save and waitForSaves would wait
    // forever. It comes last so that waiters find the book's state already updated.
    done->finish();
}

QString truncatedName(const Rule &rule, qsizetype maximumLength)
{
    // A limit of 1 would leave only the ellipsis, so limits below 2 return the full name.
    if (maximumLength < 2)
        return rule.name;
    const QStringList pieces = characters(rule.name);
    if (pieces.size() <= maximumLength)
        return rule.name;
    // Head, tail and ellipsis add up to the limit, with an odd place going to the head: 10 gives 5
    // + 1 + 4 and 9 gives 4 + 1 + 4. Lengths count user-perceived characters, so none is cut in
    // half.
    const qsizetype head = maximumLength / 2;
    const qsizetype tail = (maximumLength - 1) / 2;
    return pieces.mid(0, head).join(QString()) + QChar(0x2026) + pieces.mid(pieces.size() - tail).join(QString());
}

/*
 * Judges whether one rule takes every file another could, using only the rules' own values. Each
 * rule is first turned into clauses, which are alternatives: types and starts inside one clause
 * must both hold. A later rule counts as caught when its minimum age is no lower and each of its
 * clauses fits inside one clause of the earlier rule. Placement and shadowing both run this test
 * over enabled rules in list order and stop at the first hit.
 */
#include "RulePlacement.h"

#include "files/ScreenCapture.h"
#include "text/Text.h"

namespace RulePlacement {

namespace {

using Clauses = std::optional<QList<Clause>>;

bool coversTypes(const Clause &earlier, const Clause &later)
{
    if (!earlier.types)
        return true;
    // The later clause takes any extension here, so a limited set of types cannot contain it.
    if (!later.types)
        return false;
    for (const QString &type : *later.types) {
        if (!earlier.types->contains(type))
            return false;
    }
    return true;
}

bool coversStart(const QStringList &earlierStarts, const QString &start)
{
    bool begins = false;
    for (const QString &earlier : earlierStarts) {
        // Names beginning with "report-2024" also begin with "report", so the shorter earlier
        // start covers the longer later one, not the reverse.
        if (Text::hasCanonicalPrefix(start, earlier)) {
            begins = true;
            break;
        }
    }
    if (!begins)
        return false;
    // A capture start also takes captures named in other languages or marked by the
    // system, which only another start of the same kind takes as well.
    const auto kind = ScreenCaptures::forPrefix(start);
    if (!kind)
        return true;
    for (const QString &earlier : earlierStarts) {
        if (ScreenCaptures::forPrefix(earlier) == kind)
            return true;
    }
    return false;
}

bool coversStarts(const Clause &earlier, const Clause &later)
{
    if (!earlier.starts)
        return true;
    if (!later.starts)
        return false;
    for (const QString &start : *later.starts) {
        if (!coversStart(*earlier.starts, start))
            return false;
    }
    return true;
}

bool covers(const Clause &earlier, const Clause &later)
{
    // One earlier clause has to pass both tests; passing types in one clause and starts in another
    // proves nothing.
    return coversTypes(earlier, later) && coversStarts(earlier, later);
}

bool catchesAll(const Rule &earlier, const Clauses &earlierClauses, const Rule &later, const Clauses &laterClauses)
{
    // With 30 days for the earlier rule and 7 for the later, a file aged 10 days still reaches the
    // later one.
    if (later.minAgeDays < earlier.minAgeDays)
        return false;
    // An empty later list would otherwise pass the loop below without a single check and count as
    // caught.
    if (!earlierClauses || !laterClauses || earlierClauses->isEmpty() || laterClauses->isEmpty())
        return false;
    for (const Clause &clause : *laterClauses) {
        const bool covered = std::any_of(earlierClauses->cbegin(), earlierClauses->cend(),
                                         [&](const Clause &candidate) { return covers(candidate, clause); });
        if (!covered)
            return false;
    }
    return true;
}

} // namespace

std::optional<QList<Clause>> clauses(const Rule &rule)
{
    if (rule.hasUnrecognizedValues())
        return std::nullopt;
    // Having no clauses, such a trash rule neither shadows another rule nor counts as shadowed.
    if (rule.action == RuleAction::trash && rule.minAgeDays < 1)
        return std::nullopt;

    const QStringList extensions = rule.effectiveExtensions();
    const QSet<QString> types(extensions.cbegin(), extensions.cend());
    QStringList starts;
    for (const QString &start : rule.effectivePrefixes())
        starts.append(Text::lowercased(start));

    if (types.isEmpty() && starts.isEmpty())
        return QList<Clause>{};
    if (types.isEmpty())
        return QList<Clause>{Clause{.types = std::nullopt, .starts = starts}};
    if (starts.isEmpty())
        return QList<Clause>{Clause{.types = types, .starts = std::nullopt}};
    if (rule.match == RuleMatch::all)
        return QList<Clause>{Clause{.types = types, .starts = starts}};
    // Either condition is enough here, so each gets its own clause, and an earlier rule must cover
    // both.
    return QList<Clause>{Clause{.types = types, .starts = std::nullopt},
                         Clause{.types = std::nullopt, .starts = starts}};
}

bool catchesAll(const Rule &earlier, const Rule &later)
{
    return catchesAll(earlier, clauses(earlier), later, clauses(later));
}

qsizetype insertionIndex(const Rule &rule, const QList<Rule> &rules)
{
    const Clauses ruleClauses = clauses(rule);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const Rule &candidate = rules.at(i);
        // Equal rules catch each other, so a rule with usable clauses lands above its enabled
        // duplicate.
        if (candidate.enabled && catchesAll(candidate, clauses(candidate), rule, ruleClauses))
            return i;
    }
    return rules.size();
}

QHash<QUuid, QUuid> shadowedRules(const QList<Rule> &rules)
{
    QList<Clauses> allClauses;
    allClauses.reserve(rules.size());
    // Worked out once per rule, since the nested loops below may compare each rule with many
    // others.
    for (const Rule &rule : rules)
        allClauses.append(clauses(rule));

    QHash<QUuid, QUuid> shadowed;
    for (qsizetype later = 0; later < rules.size(); ++later) {
        const Rule &rule = rules.at(later);
        if (!rule.enabled || rule.hasUnrecognizedValues())
            continue;
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            const Rule &candidate = rules.at(earlier);
            if (candidate.enabled
                && catchesAll(candidate, allClauses.at(earlier), rule, allClauses.at(later))) {
                shadowed.insert(rule.id, candidate.id);
                // Going on would let a later match overwrite the first one.
                break;
            }
        }
    }
    return shadowed;
}

} // namespace RulePlacement

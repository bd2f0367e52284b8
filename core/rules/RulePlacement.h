#pragma once

#include "rules/Rule.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// Which rules can never get a file because an earlier rule takes all of them, and
// where a new rule belongs, judged from the rules alone without looking at files.
namespace RulePlacement {

// A rule takes a file when any of its clauses does; an absent field places no condition.
struct Clause
{
    // The file's extension must be one of these.
    std::optional<QSet<QString>> types;
    // The file's lower-cased name must begin with one of these (lower-cased) starts.
    std::optional<QStringList> starts;

    friend bool operator==(const Clause &, const Clause &) = default;
};

// None when the rule can never take a file; `enabled` plays no part.
[[nodiscard]] std::optional<QList<Clause>> clauses(const Rule &rule);

// Whether `earlier` takes every file `later` could take (ignoring enabled and action).
[[nodiscard]] bool catchesAll(const Rule &earlier, const Rule &later);

// Index (0...rules.size()) at which `rule` goes: directly above the first enabled rule
// that takes all of its files, else at the end.
[[nodiscard]] qsizetype insertionIndex(const Rule &rule, const QList<Rule> &rules);

// Shadowed rule's id → id of the first earlier enabled rule that takes all its files.
[[nodiscard]] QHash<QUuid, QUuid> shadowedRules(const QList<Rule> &rules);

} // namespace RulePlacement

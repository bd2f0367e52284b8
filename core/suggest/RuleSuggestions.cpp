/*
 * Groups planned moves by extension and by leading word, and turns groups that are large enough
 * into ranked suggestions. The moves are first reduced to eligible files, which both groupings
 * then read. File types are gathered first because an extension suggested there rules out name
 * clusters for it. The combined list is sorted before it is cut to the limit.
 */
#include "suggest/RuleSuggestions.h"

#include "files/ScreenCapture.h"
#include "plan/PlannedMove.h"
#include "plan/Planner.h"
#include "rules/Rule.h"
#include "text/Text.h"

#include <QHash>
#include <QHashFunctions>

#include <algorithm>

namespace RuleSuggestions {

namespace {

struct ClusterKey
{
    QString word; // lower-cased
    QString ext;  // lower-cased

    friend bool operator==(const ClusterKey &, const ClusterKey &) = default;
};

// Must stay in the namespace of ClusterKey, where QHash finds it by argument-dependent lookup.
size_t qHash(const ClusterKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.word, key.ext);
}

struct EligibleFile
{
    QString name;
    QString ext; // lower-cased
};

// Judges one real file name, so a rule with a prefix covers just the files it matches and leaves
// the rest of their extension open to a suggestion.
bool isCovered(const QString &name, const QList<Rule> &rules)
{
    for (const Rule &rule : rules) {
        if (rule.enabled && !rule.hasUnrecognizedValues() && rule.matches(name, std::nullopt))
            return true;
    }
    return false;
}

// Groups in first-seen order, so the result never depends on hash order.
template<typename Key>
struct Groups
{
    // Maps a key to its position in both keys and names. The two lists grow together in add, so
    // one position always refers to the same group.
    QHash<Key, qsizetype> index;
    QList<Key> keys;
    QList<QStringList> names;

    void add(const Key &key, const QString &name)
    {
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            it = index.insert(key, keys.size());
            keys.append(key);
            names.append(QStringList());
        }
        names[it.value()].append(name);
    }
};

// Larger groups come first, then file types before clusters, then the rule name without regard to
// case. The key decides last, since clusters of one word in two extensions can share a rule name
// when the extensions share a noun.
bool suggestionLess(const RuleSuggestion &a, const RuleSuggestion &b)
{
    if (a.fileCount != b.fileCount)
        return a.fileCount > b.fileCount;
    if (a.kind != b.kind)
        return int(a.kind) < int(b.kind);
    if (const int byName = Text::plainCompare(Text::lowercased(a.ruleName()), Text::lowercased(b.ruleName())))
        return byName < 0;
    return Text::plainLess(a.id(), b.id());
}

} // namespace

bool isCaptureName(const QString &name, const QString &lowerExtension)
{
    return ScreenCaptures::captureExtensions().contains(lowerExtension)
           && ScreenCaptures::kindForName(name).has_value();
}

QStringList firstNames(const QStringList &names, qsizetype count)
{
    if (count <= 0)
        return {};
    QStringList first;
    first.reserve(count);
    for (const QString &name : names) {
        // Once the list is full, a name that doesn't sort before the last one kept can't be among
        // the first. With a count of 2, the names c, a, b leave [c], [a, c] and then [a, b].
        if (first.size() == count && !Text::plainLess(name, first.constLast()))
            continue;
        // The binary search relies on the list being sorted after each insertion. Equal names go
        // behind those already there.
        const auto at = std::upper_bound(first.begin(), first.end(), name, Text::plainLess);
        first.insert(at, name);
        if (first.size() > count)
            first.removeLast();
    }
    return first;
}

QList<RuleSuggestion> suggest(const QList<PlannedMove> &moves, const QList<Rule> &rules, qsizetype limit)
{
    if (limit <= 0)
        return {};

    const QSet<QString> &partialDownloads = Planner::skippedExtensions();
    QList<EligibleFile> eligible;
    eligible.reserve(moves.size());
    for (const PlannedMove &move : moves) {
        if (move.action != RuleAction::move || move.category == FileCategory::screenshots)
            continue;
        QString name = Text::lastPathComponent(move.source);
        QString ext = Text::lowercased(Text::pathExtension(name));
        // Names such as "README" and ".profile" have no extension by pathExtension and drop out
        // here, since every suggestion needs one.
        if (ext.isEmpty() || partialDownloads.contains(ext) || isCaptureName(name, ext))
            continue;
        eligible.append({.name = std::move(name), .ext = std::move(ext)});
    }

    QList<RuleSuggestion> suggestions;

    Groups<QString> byExtension;
    for (const EligibleFile &file : eligible) {
        if (!isCovered(file.name, rules))
            byExtension.add(file.ext, file.name);
    }
    QSet<QString> suggestedExtensions;
    for (qsizetype i = 0; i < byExtension.keys.size(); ++i) {
        const QStringList &names = byExtension.names.at(i);
        // Only uncovered files were grouped: of four pdf files with two already covered, two
        // remain, which is below the minimum of three.
        if (names.size() < minimumFiles)
            continue;
        suggestions.append({.kind = RuleSuggestion::Kind::fileType,
                            .fileExtension = byExtension.keys.at(i),
                            .word = {},
                            .fileCount = names.size(),
                            .examples = firstNames(names, exampleCount),
                            .previousFolder = std::nullopt});
        suggestedExtensions.insert(byExtension.keys.at(i));
    }

    // Covered files count here too: a rule for all documents still leaves room for
    // an "Invoice documents" rule.
    Groups<ClusterKey> byStem;
    for (const EligibleFile &file : eligible) {
        if (const auto word = NameStem::leadingWord(file.name))
            byStem.add(ClusterKey{.word = Text::lowercased(*word), .ext = file.ext}, file.name);
    }
    for (qsizetype i = 0; i < byStem.keys.size(); ++i) {
        const ClusterKey &key = byStem.keys.at(i);
        const QStringList &names = byStem.names.at(i);
        // The stem is dropped if its extension is already offered as a whole, if a rule prefix,
        // even of a disabled rule, begins the word, or if the word is a known capture prefix.
        if (names.size() < minimumFiles || suggestedExtensions.contains(key.ext)
            || NameStem::startsWithRulePrefix(key.word, rules) || ScreenCaptures::forPrefix(key.word))
            continue;
        QStringList examples = firstNames(names, exampleCount);
        // The key is lower-cased, so the shown word is read again from the first example. That
        // list can't be empty, as the group has at least three names.
        const QString word = NameStem::leadingWord(examples.constFirst()).value_or(key.word);
        suggestions.append({.kind = RuleSuggestion::Kind::nameCluster,
                            .fileExtension = key.ext,
                            .word = word,
                            .fileCount = names.size(),
                            .examples = std::move(examples),
                            .previousFolder = std::nullopt});
    }

    std::stable_sort(suggestions.begin(), suggestions.end(), suggestionLess);
    if (suggestions.size() > limit)
        suggestions.resize(limit);
    return suggestions;
}

} // namespace RuleSuggestions

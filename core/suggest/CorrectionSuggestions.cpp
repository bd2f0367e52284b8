/*
 * Groups the moves that were later put back by leading word and extension, and turns the strongest
 * group into one suggestion. suggest() first walks the whole history to fill one Tally per key,
 * then filters the tallies by size, dismissals and existing rules, keeping the best. Ties are
 * settled by time and then by text, so the choice does not hang on the order of the history alone.
 * Nothing is kept between calls.
 */
#include "suggest/CorrectionSuggestions.h"

#include "files/ScreenCapture.h"
#include "history/HistoryEntry.h"
#include "rules/Rule.h"
#include "suggest/RuleSuggestions.h"
#include "text/Text.h"

#include <QHash>
#include <QSet>
#include <QUuid>

namespace CorrectionSuggestions {

namespace {

// What the history says about one word and extension.
struct Tally
{
    QString key;
    QString extension;
    QStringList names; // repeats included
    // A set, so several files put back from one tidy count as one tidy.
    QSet<QUuid> tidies;
    std::optional<QDateTime> latest; // absent: the distant past
    QString latestName;
    std::optional<QString> latestFolder;
};

bool isLaterPutBack(const Tally &tally, const QDateTime &restoredAt, const QString &name)
{
    if (!tally.latest || restoredAt > *tally.latest)
        return true;
    // At equal times the greater name wins, whichever record was read first.
    return restoredAt == *tally.latest && Text::plainCompare(name, tally.latestName) > 0;
}

// The most names, then the latest put-back, then the smaller key.
bool isBetter(const Tally &a, const Tally &b)
{
    if (a.names.size() != b.names.size())
        return a.names.size() > b.names.size();
    if (a.latest != b.latest)
        return a.latest.value_or(QDateTime()) > b.latest.value_or(QDateTime());
    return Text::plainLess(a.key, b.key);
}

} // namespace

QString key(const QString &word, const QString &extension)
{
    return Text::lowercased(word) + QLatin1Char('|') + Text::lowercased(extension);
}

QString key(const RuleSuggestion &suggestion)
{
    // The suggestion's word keeps the spelling of a file name; lower-casing it gives the key its
    // tally had, so a dismissal stored under this key matches later.
    return key(suggestion.word, suggestion.fileExtension);
}

std::optional<RuleSuggestion> suggest(const QList<HistoryEntry> &entries, const QList<Rule> &rules,
                                      const SuggestionDismissals &dismissals, const QDateTime &now)
{
    QHash<QString, qsizetype> index;
    QList<Tally> tallies;
    for (const HistoryEntry &entry : entries) {
        // The first tidy's moves were proposed by us and accepted whole; undoing
        // them says little about the rules.
        if (entry.kind == HistoryKind::onboarding)
            continue;
        for (const HistoryRecord &record : entry.records) {
            // Only a completed move that was put back counts as a correction.
            if (record.outcome.kind != RecordOutcome::Kind::moved || !record.restoredAt)
                continue;
            const QString name = Text::lastPathComponent(record.from);
            const QString extension = Text::lowercased(Text::pathExtension(name));
            if (extension.isEmpty())
                continue;
            const auto word = NameStem::leadingWord(name);
            if (!word || RuleSuggestions::isCaptureName(name, extension) || ScreenCaptures::forPrefix(*word))
                continue;

            const QString tallyKey = key(*word, extension);
            auto at = index.constFind(tallyKey);
            if (at == index.constEnd()) {
                // The position is taken before the append, so it is the index of the new tally.
                // Indexes stay valid when the list grows, where pointers into it might not.
                at = index.insert(tallyKey, tallies.size());
                tallies.append(Tally{.key = tallyKey,
                                     .extension = extension,
                                     .names = {},
                                     .tidies = {},
                                     .latest = std::nullopt,
                                     .latestName = {},
                                     .latestFolder = std::nullopt});
            }
            Tally &tally = tallies[at.value()];
            tally.names.append(name);
            tally.tidies.insert(entry.id);
            if (isLaterPutBack(tally, *record.restoredAt, name)) {
                tally.latest = *record.restoredAt;
                tally.latestName = name;
                // Just the folder's own name is kept: a move to /a/Bills/x.pdf gives "Bills". A
                // later put-back without a destination clears the earlier folder, so name and
                // folder come from the same record.
                tally.latestFolder = record.to ? std::optional(Text::lastPathComponent(Text::parentPath(*record.to)))
                                               : std::nullopt;
            }
        }
    }

    // Points into `tallies`, which must not change from here on.
    const Tally *chosen = nullptr;
    for (const Tally &tally : tallies) {
        // Both limits must hold: three files put back from a single tidy give 3 names but 1 tidy,
        // and are passed over.
        if (tally.names.size() < minimumFiles || tally.tidies.size() < minimumTidies)
            continue;
        if (dismissals.isDismissed(tally.key, now))
            continue;
        // Rules are checked against the word as the latest file spells it, the same word the
        // suggestion will carry, not the lower-cased key.
        const auto latestWord = NameStem::leadingWord(tally.latestName);
        if (latestWord && NameStem::startsWithRulePrefix(*latestWord, rules))
            continue;
        if (!chosen || isBetter(tally, *chosen))
            chosen = &tally;
    }
    if (!chosen)
        return std::nullopt;

    return RuleSuggestion{.kind = RuleSuggestion::Kind::nameCluster,
                          .fileExtension = chosen->extension,
                          .word = NameStem::leadingWord(chosen->latestName).value_or(QString()),
                          .fileCount = chosen->names.size(),
                          .examples = RuleSuggestions::firstNames(chosen->names, RuleSuggestions::exampleCount),
                          .previousFolder = chosen->latestFolder};
}

} // namespace CorrectionSuggestions

/*
 * Turns a suggestion into its key, its shown texts and its answers to questions about rules and
 * past moves. The extension and leading word drive nearly all of it: they form the key, pick the
 * noun, and are matched against rules in isCovered and against move sources in previousFolderPath.
 * CarriedSuggestion keeps a reduced copy with a date and rebuilds a suggestion from it. The
 * NameStem functions supply the word test that clusters and rule prefixes share.
 */
#include "suggest/RuleSuggestion.h"

#include "plan/PlannedMove.h"
#include "rules/Rule.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QHash>
#include <QHashFunctions>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace {

// Moves two bounds inwards and copies once, so only outer dots go: ".tar.gz." becomes "tar.gz".
// The begin < end checks stop a text made only of dots from running past its end; it gives an
// empty string.
QString trimmedDots(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char('.'))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char('.'))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

std::optional<RuleSuggestion::Kind> RuleSuggestion::kindFromRawValue(qint64 rawValue)
{
    // Cases are listed instead of casting the number, so a stored value other than 0 or 1 gives
    // none and not a Kind that names no case.
    switch (rawValue) {
    case 0:
        return Kind::fileType;
    case 1:
        return Kind::nameCluster;
    default:
        return std::nullopt;
    }
}

QString RuleSuggestion::id() const
{
    if (kind == Kind::fileType)
        return QStringLiteral("type:") + fileExtension;
    // The word is lower-cased because it carries the letter case of one example file; "Invoice"
    // and "INVOICE" must lead to the same key.
    return QStringLiteral("name:") + Text::lowercased(word) + QLatin1Char('|') + fileExtension;
}

QString RuleSuggestion::ruleName() const
{
    if (kind == Kind::fileType)
        return fileExtension.toUpper();
    return word + QLatin1Char(' ') + kindNoun();
}

QString RuleSuggestion::kindNoun() const
{
    switch (category()) {
    case FileCategory::documents:
        //: Plural kind of file in the rule suggestion.
        return QCoreApplication::translate("RuleSuggestion", "documents");
    case FileCategory::images:
        //: Plural kind of file in the rule suggestion, like 'dimey photos'.
        return QCoreApplication::translate("RuleSuggestion", "photos");
    case FileCategory::videos:
        //: Plural kind of file in the rule suggestion.
        return QCoreApplication::translate("RuleSuggestion", "videos");
    case FileCategory::audio:
        //: Plural kind of file in the rule suggestion.
        return QCoreApplication::translate("RuleSuggestion", "audio");
    case FileCategory::archives:
        //: Plural kind of file in the rule suggestion.
        return QCoreApplication::translate("RuleSuggestion", "archives");
    case FileCategory::installers:
        //: Plural kind of file in the rule suggestion.
        return QCoreApplication::translate("RuleSuggestion", "installers");
    // These categories have no noun of their own and leave the switch for the general "files"
    // below. There is no default, so a compiler that checks switches can point out a newly added
    // category.
    case FileCategory::screenshots:
    case FileCategory::codeAndData:
    case FileCategory::other:
        break;
    }
    //: Plural kind of file in the rule suggestion, when nothing more specific fits.
    return QCoreApplication::translate("RuleSuggestion", "files");
}

FileCategory RuleSuggestion::category() const
{
    return FileCategories::forExtension(fileExtension);
}

bool RuleSuggestion::hasMoreFiles() const
{
    return examples.size() < fileCount;
}

bool RuleSuggestion::isCovered(const QList<Rule> &rules) const
{
    if (kind == Kind::fileType) {
        // A made-up name: a rule covers the type when its type test alone can take it.
        const QString name = QStringLiteral("file.") + fileExtension;
        for (const Rule &rule : rules) {
            if (rule.enabled && rule.matches(name, std::nullopt))
                return true;
        }
        return false;
    }
    // A cluster counts as covered when its word begins with a rule's prefix, not the other way
    // round: prefix "inv" covers "invoice", but prefix "invoice-2024" does not. Disabled rules
    // count here, unlike in the loops of this method.
    if (NameStem::startsWithRulePrefix(word, rules))
        return true;
    for (const Rule &rule : rules) {
        // Without a prefix match, only an enabled rule for exactly this one extension covers the
        // cluster. A rule listing both pdf and docx is skipped, as is one narrowed by prefixes.
        if (!rule.enabled || !rule.effectivePrefixes().isEmpty() || rule.extensions.size() != 1)
            continue;
        // The rule's extension is brought to the form of fileExtension before comparing, so ".PDF"
        // matches "pdf".
        if (trimmedDots(Text::lowercased(rule.extensions.first())) == fileExtension)
            return true;
    }
    return false;
}

std::optional<QString> RuleSuggestion::previousFolderPath(const QList<PlannedMove> &moves) const
{
    const QString lowerWord = Text::lowercased(word);
    QHash<QString, qsizetype> counts;
    for (const PlannedMove &move : moves) {
        const QString name = Text::lastPathComponent(move.source);
        if (Text::lowercased(Text::pathExtension(name)) != fileExtension)
            continue;
        if (kind == Kind::nameCluster) {
            const auto leading = NameStem::leadingWord(name);
            if (!leading || Text::lowercased(*leading) != lowerWord)
                continue;
        }
        // A folder not seen before starts at zero. parentPath standardizes the path, so
        // "/a//x.pdf" and "/a/y.pdf" both count for "/a".
        ++counts[Text::parentPath(move.source)];
    }
    std::optional<QString> best;
    qsizetype bestCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // Hash order is unspecified, so ties are settled by path: with two files each in "/b" and
        // "/a", "/a" wins whichever comes first. The !best test must stay first, as it guards the
        // *best at the end.
        if (!best || it.value() > bestCount || (it.value() == bestCount && Text::plainLess(it.key(), *best))) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

std::optional<QString> RuleSuggestion::previousFolderName(const QList<PlannedMove> &moves) const
{
    // The user folders (Desktop, Downloads …) already carry the user's language on
    // disk, so the file manager shows the folder's own name.
    const auto path = previousFolderPath(moves);
    if (!path)
        return std::nullopt;
    return Text::lastPathComponent(*path);
}

size_t qHash(const RuleSuggestion &suggestion, size_t seed)
{
    // Every field that operator== compares takes part. Hashing has_value() separately keeps a
    // missing folder apart from one that is set but empty.
    seed = qHashMulti(seed, int(suggestion.kind), suggestion.fileExtension, suggestion.word, suggestion.fileCount,
                      suggestion.examples, suggestion.previousFolder.has_value());
    if (suggestion.previousFolder)
        seed = qHash(*suggestion.previousFolder, seed);
    return seed;
}

CarriedSuggestion CarriedSuggestion::carrying(const RuleSuggestion &suggestion, const QDateTime &date)
{
    return {.kind = suggestion.kind,
            .fileExtension = suggestion.fileExtension,
            .word = suggestion.word,
            .fileCount = suggestion.fileCount,
            .date = date};
}

RuleSuggestion CarriedSuggestion::suggestion() const
{
    return {.kind = kind, .fileExtension = fileExtension, .word = word, .fileCount = fileCount, .examples = {},
            .previousFolder = std::nullopt};
}

bool CarriedSuggestion::isExpired(const QDateTime &now) const
{
    // The lifetime is in seconds and the distance in milliseconds: 2592000 * 1000 is 2592000000,
    // which needs the 64-bit type. At exactly 30 days the suggestion has expired.
    return qAbs(date.msecsTo(now)) >= lifetime * 1000;
}

size_t qHash(const CarriedSuggestion &suggestion, size_t seed)
{
    return qHashMulti(seed, int(suggestion.kind), suggestion.fileExtension, suggestion.word, suggestion.fileCount,
                      suggestion.date);
}

namespace NameStem {

std::optional<QString> leadingWord(const QString &name)
{
    // By user-perceived characters, so a letter written with a combining accent
    // stays one letter of the word.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype start = 0;
    qsizetype letters = 0;
    while (start < name.size()) {
        // A letter outside the 16-bit range takes two code units, which are joined before the
        // alphabetic test. A high surrogate at the end of the name stands for itself.
        const char32_t first = name.at(start).isHighSurrogate() && start + 1 < name.size()
                                   ? QChar::surrogateToUcs4(name.at(start), name.at(start + 1))
                                   : name.at(start).unicode();
        if (!u_isUAlphabetic(UChar32(first)))
            break;
        graphemes.setPosition(start);
        const qsizetype next = graphemes.toNextBoundary();
        // Without a step forward the loop would never end.
        if (next <= start)
            break;
        start = next;
        ++letters;
    }
    // Letters are counted, not code units: "te" plus a combining accent has three units but two
    // letters, so it gives none. "Invoice_2024.pdf" stops at the underscore and gives "Invoice".
    if (letters < minimumLetters)
        return std::nullopt;
    return name.left(start);
}

bool startsWithRulePrefix(const QString &word, const QList<Rule> &rules)
{
    const QString lowerWord = Text::lowercased(word);
    for (const Rule &rule : rules) {
        for (const QString &prefix : rule.namePrefixes) {
            // hasCanonicalPrefix accepts an empty start for any text, so without the isEmpty test
            // one blank prefix would cover every word.
            if (!prefix.isEmpty() && Text::hasCanonicalPrefix(lowerWord, Text::lowercased(prefix)))
                return true;
        }
    }
    return false;
}

} // namespace NameStem

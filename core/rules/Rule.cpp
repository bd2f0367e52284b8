/*
 * Reads and writes rules as JSON, decides which files a rule takes, and parses the file types a
 * user enters. fromJson() keeps an action or match it does not know as text; matches() then
 * refuses every file, while toJson() writes that text back. matchesWithAge() puts the age
 * conditions in front of matches(), and neither looks at `enabled`, so callers have to. Equality
 * and qHash() both work on composed text and must change together.
 */
#include "Rule.h"

#include "fs/TidyLocations.h"
#include "store/JSONStoreFile.h"
#include "text/Text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A day here is a fixed span, not a calendar day: a wait that crosses a daylight saving change
// ends at a different local clock time.
constexpr qint64 secondsPerDay = 86400;

// A missing key arrives as an undefined value, which is not a string either, so it also gives the
// empty text.
QString textOrEmpty(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// One element that is not a string makes the whole array unreadable.
QStringList stringsOrEmpty(const QJsonValue &value)
{
    if (!value.isArray())
        return {};
    const QJsonArray array = value.toArray();
    QStringList result;
    result.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isString())
            return {};
        result.append(element.toString());
    }
    return result;
}

// A JSON integer: a number with no fractional part that fits.
int integerOrZero(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 7.0 passes and 7.5 gives 0. Infinity equals its own truncation, so it needs the separate
    // finite test.
    if (!std::isfinite(number) || std::trunc(number) != number)
        return 0;
    // Checked before the cast, because converting a double outside int's range is undefined
    // behaviour. Both int limits are exact as doubles.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

std::optional<QUuid> uuidFromText(const QJsonValue &value)
{
    return value.isString() ? StoreIds::fromText(value.toString()) : std::nullopt;
}

QJsonArray toArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &entry : list)
        array.append(entry);
    return array;
}

QStringList nonEmpty(const QStringList &list)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString &entry : list) {
        if (!entry.isEmpty())
            result.append(entry);
    }
    return result;
}

// The same answer as testing nonEmpty(list) for entries, without building a list; matches() asks
// this for every file.
bool hasNonEmpty(const QStringList &list)
{
    for (const QString &entry : list) {
        if (!entry.isEmpty())
            return true;
    }
    return false;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The lower-cased extension of a name, as a view into `name` when it is a plain
// lower-case ASCII last component (the usual case, checked for every rule and
// file), otherwise into `storage`.
QStringView lowerExtension(const QString &name, QString &storage)
{
    if (!name.contains(QLatin1Char('/'))) {
        // Text::pathExtension's rule for a last path component.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The dot must not come first: ".profile" has no extension, while "a.tar.gz" gives "gz". A
        // name ending in a dot gives an empty view, which passes the test below and is returned as
        // no extension.
        const QStringView extension = dot > 0 ? QStringView(name).mid(dot + 1) : QStringView();
        const bool plainLower = std::all_of(extension.begin(), extension.end(), [](QChar c) {
            return c.unicode() < 0x80 && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        });
        if (plainLower)
            return extension;
    }
    storage = Text::lowercased(Text::pathExtension(name));
    return storage;
}

// Case counts, but the way an accent is stored does not: "é" as one unit equals "e" followed by
// U+0301. Identical texts skip the normalisation.
bool sameText(const QString &a, const QString &b)
{
    return a == b || Text::composed(a) == Text::composed(b);
}

// Order and duplicates count: the same types in another order make a different rule.
bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameText(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool sameOptionalText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameText(*a, *b);
}

} // namespace

std::optional<Rule> Rule::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();

    Rule rule;
    // Without a readable id the rule keeps the random one from its initialiser, so reading the
    // same object twice gives two different ids.
    if (const auto id = uuidFromText(object.value(QLatin1String("id"))))
        rule.id = *id;
    rule.name = textOrEmpty(object.value(QLatin1String("name")));
    rule.extensions = stringsOrEmpty(object.value(QLatin1String("extensions")));
    rule.namePrefixes = stringsOrEmpty(object.value(QLatin1String("namePrefixes")));
    rule.folder = textOrEmpty(object.value(QLatin1String("folder")));
    const QJsonValue enabled = object.value(QLatin1String("enabled"));
    rule.enabled = enabled.isBool() ? enabled.toBool() : true;
    rule.destination = textOrEmpty(object.value(QLatin1String("destination")));
    // A negative number is kept as it is; eligibleDate() and matchesWithAge() treat anything below
    // 1 alike.
    rule.minAgeDays = integerOrZero(object.value(QLatin1String("minAgeDays")));

    const QJsonValue action = object.value(QLatin1String("action"));
    if (action.isString()) {
        const QString text = action.toString();
        // For an unknown text `action` stays at move, but that value is not acted on through
        // matches(), which refuses such a rule.
        if (const auto known = enumFromString<RuleAction>(text))
            rule.action = *known;
        else
            rule.unrecognizedAction = text;
    }

    // Must come after the two lists are read, since the fallback looks at them. With "png" and
    // "Screenshot" both present and no match text, the rule becomes any; with only one kind of
    // test it becomes all, which then makes no difference.
    const QJsonValue match = object.value(QLatin1String("match"));
    if (match.isString()) {
        const QString text = match.toString();
        if (const auto known = enumFromString<RuleMatch>(text))
            rule.match = *known;
        else
            rule.unrecognizedMatch = text;
    } else {
        // Rules written before "match" existed took a file when either test held.
        rule.match = hasNonEmpty(rule.extensions) && hasNonEmpty(rule.namePrefixes) ? RuleMatch::any
                                                                                   : RuleMatch::all;
    }
    return rule;
}

// The lists are written unfiltered, so empty entries survive a round trip; only matching and the
// effective lists skip them.
QJsonObject Rule::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), StoreIds::toText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("extensions"), toArray(extensions)},
        {QStringLiteral("namePrefixes"), toArray(namePrefixes)},
        {QStringLiteral("folder"), folder},
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("destination"), destination},
        {QStringLiteral("minAgeDays"), minAgeDays},
        {QStringLiteral("action"), unrecognizedAction.value_or(toString(action))},
        {QStringLiteral("match"), unrecognizedMatch.value_or(toString(match))},
    };
}

bool Rule::hasUnrecognizedValues() const
{
    return unrecognizedAction.has_value() || unrecognizedMatch.has_value();
}

QStringList Rule::effectiveExtensions() const
{
    return nonEmpty(extensions);
}

QStringList Rule::effectivePrefixes() const
{
    return nonEmpty(namePrefixes);
}

bool Rule::matches(const QString &name) const
{
    return matches(name, std::nullopt);
}

// Runs for every loose file against every rule, so it avoids building the
// effective lists and derives the capture kind only when a start needs it.
bool Rule::matches(const QString &name, std::optional<ScreenCapture> screenCapture) const
{
    if (hasUnrecognizedValues())
        return false;
    const bool hasTypes = hasNonEmpty(extensions);
    const bool hasStarts = hasNonEmpty(namePrefixes);
    // A rule with no usable test takes nothing, rather than everything.
    if (!hasTypes && !hasStarts)
        return false;

    QString extensionStorage;
    // The view points into `name` or `extensionStorage`, so both must outlive its last use below.
    const QStringView extension = lowerExtension(name, extensionStorage);
    // An empty extension never equals a non-empty type, so empty entries need no filtering.
    const bool typeTest = hasTypes && !extension.isEmpty() && extensions.contains(extension);
    if (!hasStarts)
        return typeTest;
    // Past this block the starts alone decide. For types "png" and start "Screenshot", "Screenshot
    // 1.pdf" stops here under all, but goes on to the starts under any.
    if (hasTypes) {
        if (match == RuleMatch::all && !typeTest)
            return false;
        if (match == RuleMatch::any && typeTest)
            return true;
    }

    // ASCII texts need neither normalisation nor full case mapping: a plain
    // case-insensitive prefix gives the same answer without allocating.
    const bool asciiName = isAscii(name);
    // Filled at most once per call, by the first start that needs the slower comparison.
    std::optional<QString> lowerName;
    for (const QString &start : namePrefixes) {
        if (start.isEmpty())
            continue;
        if (asciiName && isAscii(start)) {
            if (name.startsWith(start, Qt::CaseInsensitive))
                return true;
            continue;
        }
        if (!lowerName)
            lowerName = Text::lowercased(name);
        if (Text::hasCanonicalPrefix(*lowerName, Text::lowercased(start)))
            return true;
    }

    // A kind passed in is used as given. Otherwise one is derived from the name, and only for
    // extensions that captures use.
    std::optional<ScreenCapture> kind = screenCapture;
    if (!kind && !extension.isEmpty() && ScreenCaptures::captureExtensions().contains(extension.toString()))
        kind = ScreenCaptures::kindForName(name);
    if (!kind)
        return false;
    // Lets a capture start take a file whose name does not begin with it, as long as both are of
    // the same capture kind. `kind` is set here, so a start without a kind cannot equal it.
    for (const QString &start : namePrefixes) {
        if (!start.isEmpty() && ScreenCaptures::forPrefix(start) == kind)
            return true;
    }
    return false;
}

bool Rule::matchesWithAge(const QString &name, std::optional<ScreenCapture> screenCapture,
                          const QDateTime &referenceDate, const QDateTime &now) const
{
    // Nothing goes to the Trash the moment it appears.
    if (action == RuleAction::trash && minAgeDays < 1)
        return false;
    // The boundary is included: with 14 days and a reference of noon UTC on 1 March, the rule can
    // take the file from noon UTC on 15 March.
    if (const auto eligible = eligibleDate(referenceDate); eligible && now < *eligible)
        return false;
    return matches(name, screenCapture);
}

// None means there is no wait, not that the file is never eligible.
std::optional<QDateTime> Rule::eligibleDate(const QDateTime &referenceDate) const
{
    if (minAgeDays < 1)
        return std::nullopt;
    // Widened before multiplying: in a 32-bit int the product would overflow from 24,856 days on.
    return referenceDate.addSecs(qint64(minAgeDays) * secondsPerDay);
}

// None for a relative path or the root, so a rule cannot point at the whole file system. Whether
// the folder exists is not checked.
std::optional<QString> Rule::destinationURL(const TidyLocations &locations) const
{
    const QString expanded = locations.expandingTilde(destination);
    if (!expanded.startsWith(QLatin1Char('/')) || expanded == QLatin1String("/"))
        return std::nullopt;
    const QString path = Text::standardized(expanded);
    // "//" or "/." name the root as well.
    if (path == QLatin1String("/"))
        return std::nullopt;
    return path;
}

// Extensions take precedence over starts, and the first non-empty start settles the answer; later
// ones are not consulted.
FileCategory Rule::category() const
{
    if (!extensions.isEmpty())
        return FileCategories::forExtension(extensions.first());
    for (const QString &start : namePrefixes) {
        if (start.isEmpty())
            continue;
        if (ScreenCaptures::forPrefix(start))
            return FileCategory::screenshots;
        return FileCategories::forName(start, std::nullopt);
    }
    return FileCategory::other;
}

// `types` must already be in lower case, as only the name's extension is lowered: an entry "PDF"
// matches nothing.
bool Rule::matchesExtension(const QString &name, const QStringList &types)
{
    QString storage;
    const QStringView extension = lowerExtension(name, storage);
    return !extension.isEmpty() && types.contains(extension);
}

// Runs of separators give no empty pieces: "jpg, .PNG;;gif" becomes "jpg", ".PNG" and "gif", with
// dots and case left for parseExtensions().
QStringList Rule::splitTypes(const QString &text)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(' ') || c == QLatin1Char('\n')
            || c == QLatin1Char('\t')) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

// Only outer dots go: ".PNG" becomes "png", "tar.gz" keeps its inner dot, and "..." is dropped.
// Duplicates stay, in the order typed.
QStringList Rule::parseExtensions(const QString &text)
{
    const auto trimmable = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); };
    QStringList types;
    for (const QString &piece : splitTypes(text)) {
        qsizetype first = 0;
        qsizetype last = piece.size();
        while (first < last && trimmable(piece.at(first)))
            ++first;
        while (last > first && trimmable(piece.at(last - 1)))
            --last;
        if (first < last)
            types.append(Text::lowercased(piece.mid(first, last - first)));
    }
    return types;
}

bool operator==(const Rule &a, const Rule &b)
{
    return a.id == b.id && sameText(a.name, b.name) && sameTexts(a.extensions, b.extensions)
        && sameTexts(a.namePrefixes, b.namePrefixes) && sameText(a.folder, b.folder) && a.enabled == b.enabled
        && sameText(a.destination, b.destination) && a.minAgeDays == b.minAgeDays && a.action == b.action
        && sameOptionalText(a.unrecognizedAction, b.unrecognizedAction) && a.match == b.match
        && sameOptionalText(a.unrecognizedMatch, b.unrecognizedMatch);
}

// Each field compared by operator== is hashed here. Raw text would break lookups, since two equal
// rules could store the same accent differently and get different hashes.
size_t qHash(const Rule &rule, size_t seed)
{
    const auto composedAll = [](const QStringList &list) {
        QStringList result;
        result.reserve(list.size());
        for (const QString &entry : list)
            result.append(Text::composed(entry));
        return result;
    };
    // A missing text and an empty one look the same here, so has_value() is hashed beside it to
    // tell them apart.
    const auto composedOptional = [](const std::optional<QString> &text) {
        return text ? Text::composed(*text) : QString();
    };
    return qHashMulti(seed, rule.id, Text::composed(rule.name), composedAll(rule.extensions),
                      composedAll(rule.namePrefixes), Text::composed(rule.folder), int(rule.enabled),
                      Text::composed(rule.destination), rule.minAgeDays, int(rule.action),
                      int(rule.unrecognizedAction.has_value()), composedOptional(rule.unrecognizedAction),
                      int(rule.match), int(rule.unrecognizedMatch.has_value()),
                      composedOptional(rule.unrecognizedMatch));
}

/*
 * Turns what is typed in a rule form into a rule, and a stored or suggested rule back into a form.
 * A draft starts from one of the two factories or from its defaults, is changed by the setters and
 * the token adders, and ends in rule(). The edits accept bad input: issues() is where a draft is
 * judged, and rule() builds without asking it, so check first. Age stays text until
 * parsedAgeDays() reads it. The selection helpers at the end work on lists of ids and hold no
 * state.
 */
#include "RuleDraft.h"

#include "files/FolderScanner.h"
#include "files/ScreenCapture.h"
#include "fs/TidyLocations.h"
#include "move/Mover.h"
#include "suggest/RuleSuggestion.h"
#include "text/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Counted in graphemes, so a name within the limit can hold more than 100 QChars.
constexpr qsizetype folderNameLimit = 100;

// At most `limit` user-perceived characters, never splitting one.
QString firstCharacters(const QString &text, qsizetype limit)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype end = 0;
    while (count < limit) {
        const qsizetype next = boundaries.toNextBoundary();
        // toNextBoundary() gives -1 once the text is used up.
        if (next < 0)
            break;
        end = next;
        ++count;
    }
    // A text of exactly `limit` characters leaves the loop with `end` at its size, so left() still
    // returns all of it.
    return count < limit ? text : text.left(end);
}

bool isAsciiDigit(QChar c)
{
    // Narrower than QChar::isDigit(), which also takes digits of other scripts that from_chars
    // cannot read.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// An absolute folder the user chose. Whether it exists is not checked: a volume may
// be unplugged right now.
bool isUsableDestination(const QString &typed, const TidyLocations &locations)
{
    const QString path = locations.expandingTilde(typed);
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    // Empty parts are skipped, so "/" and "//" have no components and are refused.
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (components.isEmpty())
        return false;
    // Whole components are compared: "/a/../b" is refused, while a folder called "..b" passes.
    if (components.contains(QLatin1String(".")) || components.contains(QLatin1String("..")))
        return false;
    // A folder on a volume, not the folder volumes are mounted in or a volume itself.
    const QStringList roots = Mover::defaultMountRoots();
    // Rebuilding the path drops doubled and trailing slashes: "/a//b/" becomes "/a/b".
    const QString folder = QLatin1Char('/') + components.join(QLatin1Char('/'));
    // The made-up child "x" turns the question round: if "folder/x" would lie directly in a mount
    // root, then `folder` is that root. The second test, on `folder` itself, catches a volume.
    const bool isMountRoot = Mover::isDirectlyInMountRoot(Text::appendingPathComponent(folder, QStringLiteral("x")), roots);
    return !isMountRoot && !Mover::isDirectlyInMountRoot(folder, roots);
}

} // namespace

RuleDraft RuleDraft::fromRule(const Rule &rule)
{
    // A rule without an age still gets the text "14", so switching the condition on starts from a
    // valid number. The folder does not follow the name here, so renaming a stored rule leaves its
    // folder alone.
    return {.id = rule.id,
            .name = rule.name,
            .extensions = rule.extensions,
            .namePrefixes = rule.namePrefixes,
            .action = rule.action,
            .match = rule.match,
            .folder = rule.folder,
            .destination = rule.destination,
            .usesAge = rule.minAgeDays > 0,
            .ageText = QString::number(rule.minAgeDays > 0 ? qint64(rule.minAgeDays) : defaultAgeDays),
            .enabled = rule.enabled,
            .isNew = false,
            .folderFollowsName = false};
}

RuleDraft RuleDraft::fromSuggestion(const RuleSuggestion &suggestion)
{
    RuleDraft draft;
    draft.placeAboveFolder = suggestion.previousFolder;
    draft.name = suggestion.ruleName();
    // Set directly and not through setFolder(), which would stop the folder from following later
    // changes of the name.
    draft.folder = folderName(draft.name);
    draft.extensions = {suggestion.fileExtension};
    if (suggestion.kind == RuleSuggestion::Kind::nameCluster)
        draft.namePrefixes = {suggestion.word};
    // With a name cluster both lists are filled, and a file then has to fit the type and the word.
    draft.match = RuleMatch::all;
    return draft;
}

void RuleDraft::setName(const QString &text)
{
    name = text;
    if (folderFollowsName)
        folder = folderName(text);
}

void RuleDraft::setFolder(const QString &text)
{
    folder = text;
    // Cleared even when the text is the same as before.
    folderFollowsName = false;
}

void RuleDraft::setAction(RuleAction newAction)
{
    action = newAction;
    // The age text is left alone, so an unreadable one is still reported by issues().
    if (newAction == RuleAction::trash)
        usesAge = true;
}

qint64 RuleDraft::ageDays() const
{
    // A typed "0" gives the same result as unreadable text; use parsedAgeDays() to tell them
    // apart.
    return parsedAgeDays().value_or(0);
}

void RuleDraft::setAgeDays(qint64 days)
{
    ageText = QString::number(days);
}

std::optional<qint64> RuleDraft::parsedAgeDays() const
{
    const QString text = ageText.trimmed();
    qsizetype start = 0;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')))
        start = 1;
    // Catches empty text and a lone sign, so front() below has a character to read.
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        // Also stops a second sign: "+-5" would otherwise lose its "+" and be read as -5.
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
    }
    // from_chars takes a "-" but not a "+".
    const QByteArray digits = text.mid(text.front() == QLatin1Char('+') ? 1 : 0).toLatin1();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.constBegin(), digits.constEnd(), value);
    // A number too large for qint64 ends here as unreadable instead of wrapping.
    if (error != std::errc() || end != digits.constEnd())
        return std::nullopt;
    return value;
}

QStringList RuleDraft::addFileTypes(const QString &text)
{
    QStringList duplicates;
    for (const QString &token : tokens(text, TokenKind::fileType)) {
        // An exact comparison is enough because file types are kept in lower case.
        if (extensions.contains(token))
            duplicates.append(token);
        else
            extensions.append(token);
    }
    return duplicates;
}

QStringList RuleDraft::addNamePrefixes(const QString &text)
{
    QStringList duplicates;
    for (const QString &token : tokens(text, TokenKind::namePrefix)) {
        const QString lowered = Text::lowercased(token);
        // Checked against the list as it grows: "IMG, img" adds "IMG" and returns "img" as a
        // duplicate.
        const bool present = std::any_of(namePrefixes.cbegin(), namePrefixes.cend(), [&lowered](const QString &start) {
            return Text::lowercased(start) == lowered;
        });
        if (present)
            duplicates.append(token);
        else
            namePrefixes.append(token);
    }
    return duplicates;
}

QStringList RuleDraft::addTokens(const QString &text, TokenKind kind)
{
    switch (kind) {
    case TokenKind::fileType:
        return addFileTypes(text);
    case TokenKind::namePrefix:
        return addNamePrefixes(text);
    }
    return {};
}

bool RuleDraft::hasTypesAndPrefixes() const
{
    return !extensions.isEmpty() && !namePrefixes.isEmpty();
}

bool RuleDraft::hasScreenshotPrefix() const
{
    return std::any_of(namePrefixes.cbegin(), namePrefixes.cend(),
                       [](const QString &start) { return ScreenCaptures::forPrefix(start).has_value(); });
}

QList<RuleDraft::Issue> RuleDraft::issues(const TidyLocations &locations) const
{
    QList<Issue> found;
    if (name.trimmed().isEmpty())
        found.append(Issue::nameMissing);
    if (extensions.isEmpty() && namePrefixes.isEmpty())
        found.append(Issue::nothingToMatch);
    if (usesAge) {
        const std::optional<qint64> days = parsedAgeDays();
        if (!days || *days < minimumAgeDays || *days > maximumAgeDays)
            found.append(Issue::ageOutOfRange);
        // A Trash rule has no use for a folder, so a bad one is not reported.
        if (action == RuleAction::move && !isFolderValid(locations))
            found.append(Issue::folderInvalid);
    } else if (action == RuleAction::trash) {
        // setAction() keeps this from arising, but the fields are public and can be set directly.
        found.append(Issue::trashNeedsAge);
    } else if (!isFolderValid(locations)) {
        found.append(Issue::folderInvalid);
    }
    return found;
}

bool RuleDraft::isValid(const TidyLocations &locations) const
{
    return issues(locations).isEmpty();
}

bool RuleDraft::isFolderValid(const TidyLocations &locations) const
{
    const QString chosen = destination.trimmed();
    // A chosen destination wins; the sub-folder name behind it is then not checked.
    if (!chosen.isEmpty())
        return isUsableDestination(chosen, locations);
    return FolderName::validated(folder).has_value();
}

Rule RuleDraft::rule(const std::optional<Rule> &stored) const
{
    // Editing keeps the stored id; the draft's own is used when there is no stored rule.
    Rule built = stored ? *stored : Rule{.id = id};
    built.name = name.trimmed();
    built.extensions = extensions;
    built.namePrefixes = namePrefixes;
    built.action = action;
    built.match = match;
    built.enabled = enabled;
    built.folder = FolderName::validated(folder).value_or(folder.trimmed());
    built.destination = destination.trimmed();
    // Validated drafts are within 1...3650; clamping keeps an unvalidated one from wrapping.
    const qint64 days = usesAge ? parsedAgeDays().value_or(0) : 0;
    // 0 means no age condition, so switching the age off clears a stored one.
    built.minAgeDays = int(std::clamp<qint64>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return built;
}

bool RuleDraft::matchesRule(const Rule &stored) const
{
    // The lists are compared in order, so the same types in another order count as a change. Name,
    // folder and destination are left out, as they do not decide which files match.
    if (extensions != stored.extensions || namePrefixes != stored.namePrefixes || match != stored.match
        || action != stored.action)
        return false;
    if (!usesAge)
        return stored.minAgeDays == 0;
    const std::optional<qint64> days = parsedAgeDays();
    return days && *days == stored.minAgeDays;
}

QString RuleDraft::folderName(const QString &name)
{
    // For example "~/Work: A" becomes "~-Work- A" and then "-Work- A"; tildes further in are kept.
    QString folder = name.trimmed();
    folder.replace(QLatin1Char('/'), QLatin1Char('-'));
    folder.replace(QLatin1Char(':'), QLatin1Char('-'));
    qsizetype tildes = 0;
    while (tildes < folder.size() && folder.at(tildes) == QLatin1Char('~'))
        ++tildes;
    folder.remove(0, tildes);
    return firstCharacters(folder, folderNameLimit);
}

QString RuleDraft::separators(TokenKind kind)
{
    switch (kind) {
    case TokenKind::fileType:
        return QStringLiteral(",; \n\t");
    // Spaces do not end a name start, so "Screen Shot" stays one token.
    case TokenKind::namePrefix:
        return QStringLiteral(",\n");
    }
    return {};
}

QStringList RuleDraft::tokens(const QString &text, TokenKind kind)
{
    if (kind == TokenKind::fileType)
        return Rule::parseExtensions(text);
    QStringList starts;
    const QString ends = separators(kind);
    QString piece;
    const auto finish = [&starts, &piece] {
        const QString trimmed = piece.trimmed();
        // Blank pieces are dropped: "IMG, ,Scan" gives "IMG" and "Scan".
        if (!trimmed.isEmpty())
            starts.append(trimmed);
        piece.clear();
    };
    for (const QChar c : text) {
        if (ends.contains(c))
            finish();
        else
            piece.append(c);
    }
    // The last piece has no separator after it and would be lost without this call.
    finish();
    return starts;
}

namespace RuleSelection {

std::optional<QUuid> step(const std::optional<QUuid> &selection, const QList<QUuid> &ids, qsizetype offset)
{
    if (ids.isEmpty())
        return std::nullopt;
    // -1 stands for no selection and for one that is not in the list.
    const qsizetype index = selection ? ids.indexOf(*selection) : -1;
    if (index < 0)
        return offset < 0 ? ids.last() : ids.first();
    // With three ids and index 2, an offset of 1 gives 3, clamped back to 2.
    return ids.at(std::clamp<qsizetype>(index + offset, 0, ids.size() - 1));
}

std::optional<QUuid> resolve(const std::optional<QUuid> &selection, const QList<QUuid> &ids)
{
    if (selection && ids.contains(*selection))
        return selection;
    return std::nullopt;
}

std::optional<QUuid> afterRemoval(const std::optional<QUuid> &selection, const QList<QUuid> &ids,
                                  const QUuid &removed)
{
    // An empty selection differs from any id and is returned as it is.
    if (selection != removed)
        return selection;
    const qsizetype index = ids.indexOf(removed);
    if (index < 0)
        return selection;
    QList<QUuid> rest = ids;
    rest.removeAt(index);
    if (rest.isEmpty())
        return std::nullopt;
    // `index` now points at the row that followed: removing B from A, B, C selects C. Removing C
    // gives min(2, 1), which selects B.
    return rest.at(std::min(index, rest.size() - 1));
}

} // namespace RuleSelection

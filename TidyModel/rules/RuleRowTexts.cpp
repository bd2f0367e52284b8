#include "RuleRowTexts.h"

#include "text/IcuText.h"
#include "text/ListFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <memory>
#include <vector>

namespace {

using Text::fromIcu;
using Text::toIcu;

icu::UnicodeString withoutNonspacingMarks(const icu::UnicodeString &text)
{
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            kept.append(c);
        i += U16_LENGTH(c);
    }
    return kept;
}

} // namespace

RuleTarget RuleTarget::of(const Rule &rule, const TidyLocations &locations)
{
    if (rule.action == RuleAction::trash)
        return trash(rule.minAgeDays);
    const std::optional<int> age = rule.minAgeDays > 0 ? std::optional(rule.minAgeDays) : std::nullopt;
    const std::optional<QString> destination = rule.destinationURL(locations);
    if (!destination)
        return folder(rule.folder, age);
    return path(locations.abbreviatingWithTilde(*destination), age);
}

QString RuleTarget::searchText() const
{
    switch (kind) {
    case Kind::trash:
        // Fixed English: the filter finds trash rules by this word in every language.
        return QStringLiteral("Trash");
    case Kind::folder:
        return name;
    case Kind::path:
        return displayPath;
    }
    return {};
}

RuleMatchSummary RuleMatchSummary::of(const Rule &rule)
{
    return {.prefixes = rule.effectivePrefixes(), .extensions = rule.effectiveExtensions(), .match = rule.match};
}

QString RuleMatchSummary::text() const
{
    QStringList starts;
    starts.reserve(prefixes.size());
    for (const QString &prefix : prefixes)
        starts.append(prefix + QChar(0x2026));
    const QString startList = starts.join(QStringLiteral(", "));
    const QString typeList = extensions.join(QStringLiteral(", "));
    if (extensions.isEmpty())
        return startList;
    if (prefixes.isEmpty())
        return typeList;
    if (match == RuleMatch::any) {
        //: A rule's row: its name starts and its file types, when either one is enough. Placeholders are two lists.
        return QCoreApplication::translate("RuleMatchSummary", "%1 or %2").arg(startList, typeList);
    }
    //: A rule's row: its name starts and its file types, when both must match. Placeholders are two lists.
    return QCoreApplication::translate("RuleMatchSummary", "%1 and %2").arg(startList, typeList);
}

QString RuleMatchSummary::accessibilityText() const
{
    const QString startList = disjunctionList(prefixes);
    const QString typeList = disjunctionList(extensions);
    if (prefixes.isEmpty())
        return typeList;
    if (extensions.isEmpty())
        return startList;
    if (match == RuleMatch::any) {
        //: Screen reader text for a rule where either the name start or the file type is enough. Placeholders are two lists.
        return QCoreApplication::translate("RuleMatchSummary", "name starts with %1, or file type is %2")
            .arg(startList, typeList);
    }
    //: Screen reader text for a rule where the name start and the file type must both match. Placeholders are two lists.
    return QCoreApplication::translate("RuleMatchSummary", "name starts with %1, and file type is %2")
        .arg(startList, typeList);
}

QString disjunctionList(const QStringList &items)
{
    return Text::formatList(items, Text::ListKind::disjunction);
}

namespace RuleFilter {

QString folded(const QString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || !nfd)
        return text.toCaseFolded();
    icu::UnicodeString decomposed = nfd->normalize(toIcu(text), status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    decomposed.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding can bring marks of its own ("İ" folds to "i" and a dot above).
    decomposed = nfd->normalize(decomposed, status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    return fromIcu(withoutNonspacingMarks(decomposed));
}

bool matches(const Rule &rule, const QString &filter, const TidyLocations &locations)
{
    const QString trimmed = filter.trimmed();
    if (trimmed.isEmpty())
        return true;
    const QString needle = folded(trimmed);
    const auto contains = [&needle](const QString &text) { return folded(text).contains(needle); };
    if (contains(rule.name))
        return true;
    for (const QString &type : rule.extensions) {
        if (contains(type))
            return true;
    }
    for (const QString &prefix : rule.namePrefixes) {
        if (contains(prefix))
            return true;
    }
    return contains(RuleTarget::of(rule, locations).searchText());
}

} // namespace RuleFilter

namespace RuleRowText {

bool needsNewerVersion(const Rule &rule)
{
    return rule.unrecognizedAction.has_value() || rule.unrecognizedMatch.has_value();
}

QString title(const Rule &rule)
{
    return rule.name.isEmpty() ? QCoreApplication::translate("RuleRow", "Untitled") : rule.name;
}

QString destinationText(const RuleTarget &target, bool byMonth, const QStringList &parents)
{
    using Kind = RuleTarget::Kind;
    if (target.kind == Kind::trash) {
        //: Where a Trash rule sends files. Plural by the number of days.
        return QCoreApplication::translate("RuleRow", "Trash · older than %n days", nullptr, target.afterDays);
    }
    QStringList parts;
    if (target.kind == Kind::path)
        parts.append(target.displayPath);
    else if (parents.isEmpty())
        parts.append(target.name);
    else
        parts.append(parents.join(QStringLiteral(", ")) + QStringLiteral(" › ") + target.name);
    if (byMonth)
        parts.append(QCoreApplication::translate("RuleRow", "by month"));
    if (target.olderThanDays) {
        //: Condition of a rule. Plural by the number of days.
        parts.append(QCoreApplication::translate("RuleRow", "older than %n days", nullptr, *target.olderThanDays));
    }
    return parts.join(QStringLiteral(" · "));
}

QString accessibilityLabel(const Rule &rule, const RuleTarget &target, bool byMonth)
{
    using Kind = RuleTarget::Kind;
    const QString status = needsNewerVersion(rule) ? QCoreApplication::translate("RuleRow", "Needs a newer version")
                           : rule.enabled          ? QCoreApplication::translate("RuleRow", "On")
                                                   : QCoreApplication::translate("RuleRow", "Off");
    const QString spoken = RuleMatchSummary::of(rule).accessibilityText();
    QString effect;
    if (target.kind == Kind::trash) {
        //: Screen reader text for a rule. Placeholder 1 lists the file types and name starts; the number is the days (plural).
        effect = QCoreApplication::translate("RuleRow", "moves %1 files to the Trash when older than %n days", nullptr,
                                             target.afterDays)
                     .arg(spoken);
    } else {
        QStringList phrases;
        const QString where = target.kind == Kind::path ? target.displayPath : target.name;
        //: Screen reader text for a rule. Placeholder 1 lists the file types and name starts, 2 is the folder.
        phrases.append(QCoreApplication::translate("RuleRow", "moves %1 files to %2").arg(spoken, where));
        if (byMonth)
            phrases.append(QCoreApplication::translate("RuleRow", "in month folders"));
        if (target.olderThanDays) {
            //: Screen reader text for a rule's age condition. Plural by the number of days.
            phrases.append(
                QCoreApplication::translate("RuleRow", "when older than %n days", nullptr, *target.olderThanDays));
        }
        effect = Text::formatList(phrases, Text::ListKind::conjunction, Text::ListWidth::narrow);
    }
    //: Screen reader text for a rule: its name, whether it is on, then what it does.
    return QCoreApplication::translate("RuleRow", "%1, %2, %3").arg(rule.name, status, effect);
}

} // namespace RuleRowText

#pragma once

#include "text/EnumText.h"
#include "fs/TidyLocations.h"
#include "rules/Rule.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace RuleRowEnums {
Q_NAMESPACE

enum class TargetKind {
    trash,  // `afterDays`: the rule's minimum age as stored, possibly 0
    folder, // `name`: a sub-folder of the watched folder the file lies in
    path,   // `displayPath`: an absolute folder, the home folder written as "~"
};
Q_ENUM_NS(TargetKind)

} // namespace RuleRowEnums

// Where a rule sends its files, as a row of the Rules screen names it.
struct RuleTarget
{
    using Kind = RuleRowEnums::TargetKind;

    Kind kind = Kind::folder;
    int afterDays = 0;
    QString name = {};
    QString displayPath = {};
    // folder, path: the minimum age when above 0.
    std::optional<int> olderThanDays = {};

    [[nodiscard]] static RuleTarget trash(int afterDays) { return {.kind = Kind::trash, .afterDays = afterDays}; }
    [[nodiscard]] static RuleTarget folder(const QString &name, std::optional<int> olderThanDays)
    {
        return {.kind = Kind::folder, .name = name, .olderThanDays = olderThanDays};
    }
    [[nodiscard]] static RuleTarget path(const QString &displayPath, std::optional<int> olderThanDays)
    {
        return {.kind = Kind::path, .displayPath = displayPath, .olderThanDays = olderThanDays};
    }

    [[nodiscard]] static RuleTarget of(const Rule &rule, const TidyLocations &locations);

    // What the filter searches: the folder name, the display path, or "Trash".
    [[nodiscard]] QString searchText() const;

    friend bool operator==(const RuleTarget &, const RuleTarget &) = default;
};

// What a rule matches, for its row's one-line summary and the screen reader.
struct RuleMatchSummary
{
    QStringList prefixes = {};   // without empty entries
    QStringList extensions = {}; // without empty entries
    RuleMatch match = RuleMatch::all;

    [[nodiscard]] static RuleMatchSummary of(const Rule &rule);

    // "Screenshot…, Screen Recording… or png, mov"; empty when the rule has neither list.
    [[nodiscard]] QString text() const;
    // "name starts with IMG_, and file type is heic or jpg", the lists in the current
    // locale's words for "or".
    [[nodiscard]] QString accessibilityText() const;

    friend bool operator==(const RuleMatchSummary &, const RuleMatchSummary &) = default;
};

namespace RuleFilter {

// Whether the rule stays listed under the typed filter: the trimmed text occurs,
// ignoring case and diacritics, in its name, a file type, a name start or its
// target's text. An empty filter lets every rule through.
[[nodiscard]] bool matches(const Rule &rule, const QString &filter, const TidyLocations &locations);

// Case-folded with diacritics removed, for substring search without a locale.
[[nodiscard]] QString folded(const QString &text);

} // namespace RuleFilter

// The "or" list of the current locale: "a", "a or b", "a, b, or c" in English.
[[nodiscard]] QString disjunctionList(const QStringList &items);

// The words of one rule's row on the Rules screen.
namespace RuleRowText {

// An unrecognised action or match: this version cannot edit or run the rule.
[[nodiscard]] bool needsNewerVersion(const Rule &rule);
// The name, or "Untitled" when it is empty.
[[nodiscard]] QString title(const Rule &rule);
// "Desktop, Downloads › Screenshots · by month · older than 30 days",
// "~/Archive", "Trash · older than 30 days". `parents`: the watched folders' names.
[[nodiscard]] QString destinationText(const RuleTarget &target, bool byMonth, const QStringList &parents);
// "Screens, On, moves name starts with Screenshot files to Screenshots, in month folders".
[[nodiscard]] QString accessibilityLabel(const Rule &rule, const RuleTarget &target, bool byMonth);

} // namespace RuleRowText

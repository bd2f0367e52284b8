#pragma once

#include "text/EnumText.h"
#include "rules/Rule.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace RuleDraftEnums {
Q_NAMESPACE

enum class DraftIssue { nameMissing, nothingToMatch, ageOutOfRange, trashNeedsAge, folderInvalid };
Q_ENUM_NS(DraftIssue)

enum class TokenKind { fileType, namePrefix };
Q_ENUM_NS(TokenKind)

} // namespace RuleDraftEnums

struct RuleSuggestion;
struct TidyLocations;

// The editable form of one rule: typed text kept as typed (the age as text, the
// name untrimmed) so that editing never loses keystrokes.
struct RuleDraft
{
    static constexpr qint64 minimumAgeDays = 1;
    static constexpr qint64 maximumAgeDays = 3650;
    static constexpr qint64 defaultAgeDays = 14;

    // What stops a draft from being saved, in the order they are reported.
    using Issue = RuleDraftEnums::DraftIssue;
    using TokenKind = RuleDraftEnums::TokenKind;

    QUuid id = QUuid::createUuid();
    QString name{};
    // Drafts from a suggestion: the folder the files came from; the new rule goes no
    // lower than the first enabled rule sending files to a folder of that name.
    std::optional<QString> placeAboveFolder{};
    // Normalised: lower case, no leading or trailing dots.
    QStringList extensions{};
    // Case as typed.
    QStringList namePrefixes{};
    RuleAction action = RuleAction::move;
    RuleMatch match = RuleMatch::all;
    QString folder{};
    // An absolute folder used instead of the sub-folder; empty when none.
    QString destination{};
    bool usesAge = false;
    QString ageText = QStringLiteral("14");
    bool enabled = true;
    // Fixed when the draft is made: the rule is not in the rule book yet.
    bool isNew = true;
    // While set, every change of the name rewrites `folder`.
    bool folderFollowsName = true;

    // A draft for editing a stored rule.
    [[nodiscard]] static RuleDraft fromRule(const Rule &rule);
    // A new draft proposing the suggested rule.
    [[nodiscard]] static RuleDraft fromSuggestion(const RuleSuggestion &suggestion);

    void setName(const QString &text);
    // Stops the folder from following the name for good.
    void setFolder(const QString &text);
    // Trash turns the age condition on (a Trash rule needs one); move leaves it as it is.
    void setAction(RuleAction newAction);

    // The parsed age, 0 when the text is no number.
    [[nodiscard]] qint64 ageDays() const;
    void setAgeDays(qint64 days);
    // The trimmed text as a signed decimal whole number; none for anything else.
    [[nodiscard]] std::optional<qint64> parsedAgeDays() const;

    // Each appends the new tokens of `text` and returns those already present.
    QStringList addFileTypes(const QString &text);
    // A name start is already present when one equals it ignoring case.
    QStringList addNamePrefixes(const QString &text);
    QStringList addTokens(const QString &text, TokenKind kind);

    [[nodiscard]] bool hasTypesAndPrefixes() const;
    [[nodiscard]] bool hasScreenshotPrefix() const;

    [[nodiscard]] QList<Issue> issues(const TidyLocations &locations) const;
    [[nodiscard]] bool isValid(const TidyLocations &locations) const;
    [[nodiscard]] bool isFolderValid(const TidyLocations &locations) const;

    // The rule this draft describes, starting from `stored` (same id) when editing so
    // that unrecognised stored values survive. Does not validate.
    [[nodiscard]] Rule rule(const std::optional<Rule> &stored = std::nullopt) const;
    // Whether the draft still takes exactly the files `stored` takes.
    [[nodiscard]] bool matchesRule(const Rule &stored) const;

    // A folder name made from a rule name.
    [[nodiscard]] static QString folderName(const QString &name);

    // The characters that end a token while typing.
    [[nodiscard]] static QString separators(TokenKind kind);
    [[nodiscard]] static QStringList tokens(const QString &text, TokenKind kind);

    friend bool operator==(const RuleDraft &, const RuleDraft &) = default;
};

// Moving and repairing the selection in the Rules list.
namespace RuleSelection {

// Clamped to the list, no wrapping; with no usable selection, the last identifier
// for a negative offset and the first otherwise.
[[nodiscard]] std::optional<QUuid> step(const std::optional<QUuid> &selection, const QList<QUuid> &ids,
                                        qsizetype offset);
// The selection when it is still shown, else none.
[[nodiscard]] std::optional<QUuid> resolve(const std::optional<QUuid> &selection, const QList<QUuid> &ids);
// `ids` as they were before `removed` was taken out.
[[nodiscard]] std::optional<QUuid> afterRemoval(const std::optional<QUuid> &selection, const QList<QUuid> &ids,
                                                const QUuid &removed);

} // namespace RuleSelection

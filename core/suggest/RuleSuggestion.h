#pragma once

#include "files/FileCategory.h"
#include "text/EnumText.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct PlannedMove;
struct Rule;

// An offer to make a rule for files that share an extension, or a leading word and
// an extension. Built from the plan (RuleSuggestions) or from undone moves
// (CorrectionSuggestions).
struct RuleSuggestion
{
    Q_GADGET

public:
    // Raw values 0 and 1 are stored; fileType sorts first.
    enum class Kind { fileType = 0, nameCluster = 1 };
    Q_ENUM(Kind)

    Kind kind = Kind::fileType;
    // Lower-cased, without the dot.
    QString fileExtension;
    // Name clusters: the common leading word, in the letter case of one file. Empty for a file type.
    QString word;
    qint64 fileCount = 0;
    // At most two file names.
    QStringList examples;
    // The folder a tidy had put such files into before the user undid it.
    std::optional<QString> previousFolder;

    [[nodiscard]] static std::optional<Kind> kindFromRawValue(qint64 rawValue);

    // "type:pdf" or "name:invoice|pdf"; the key of lists, snoozes and dismissals.
    [[nodiscard]] QString id() const;
    // "PDF", or "Invoice documents".
    [[nodiscard]] QString ruleName() const;
    // The plural kind of file of the extension: "photos", "videos", …, "files".
    [[nodiscard]] Q_INVOKABLE QString kindNoun() const;
    [[nodiscard]] FileCategory category() const;
    [[nodiscard]] bool hasMoreFiles() const;

    // Whether the rules already handle what the suggestion proposes.
    [[nodiscard]] bool isCovered(const QList<Rule> &rules) const;

    // The source folder holding most of the given moves that belong to the suggestion;
    // on a tie the path first in plain text order.
    [[nodiscard]] std::optional<QString> previousFolderPath(const QList<PlannedMove> &moves) const;
    // The file manager's name of that folder.
    [[nodiscard]] std::optional<QString> previousFolderName(const QList<PlannedMove> &moves) const;

    friend bool operator==(const RuleSuggestion &, const RuleSuggestion &) = default;
};

[[nodiscard]] size_t qHash(const RuleSuggestion &suggestion, size_t seed = 0);

// A suggestion shown during onboarding but not taken up, offered again for a while.
struct CarriedSuggestion
{
    static constexpr qint64 lifetime = 2592000; // 30 days, in seconds

    RuleSuggestion::Kind kind = RuleSuggestion::Kind::fileType;
    QString fileExtension;
    QString word;
    qint64 fileCount = 0;
    // When it was carried.
    QDateTime date;

    // Examples and previous folder are not carried.
    [[nodiscard]] static CarriedSuggestion carrying(const RuleSuggestion &suggestion, const QDateTime &date);
    [[nodiscard]] RuleSuggestion suggestion() const;
    // A date in the future counts the same way as one in the past.
    [[nodiscard]] bool isExpired(const QDateTime &now) const;

    friend bool operator==(const CarriedSuggestion &, const CarriedSuggestion &) = default;
};

[[nodiscard]] size_t qHash(const CarriedSuggestion &suggestion, size_t seed = 0);

// How file names are grouped into name clusters.
namespace NameStem {

inline constexpr int minimumLetters = 3;

// The longest run of letters (characters whose first scalar is Alphabetic) that
// starts the name, in its own case; none when shorter than `minimumLetters`.
[[nodiscard]] std::optional<QString> leadingWord(const QString &name);

// Whether the word, ignoring case, starts with a non-empty name prefix of any rule,
// enabled or not.
[[nodiscard]] bool startsWithRulePrefix(const QString &word, const QList<Rule> &rules);

} // namespace NameStem

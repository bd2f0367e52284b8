#pragma once

#include "files/FileCategory.h"
#include "files/ScreenCapture.h"
#include "text/EnumText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

struct TidyLocations;

// The meta-object of a rule's enumerations: their case names are their stored texts.
namespace RuleEnums {
Q_NAMESPACE

enum class RuleAction { move, trash };
Q_ENUM_NS(RuleAction)

enum class RuleMatch { all, any };
Q_ENUM_NS(RuleMatch)

} // namespace RuleEnums

using RuleEnums::RuleAction;
using RuleEnums::RuleMatch;

// One rule: files of these types and/or with these name starts go into a folder
// (or the Trash), optionally only once old enough.
struct Rule
{
    QUuid id = QUuid::createUuid();
    QString name{};
    QStringList extensions{};
    QStringList namePrefixes{};
    QString folder{};
    bool enabled = true;
    QString destination{};
    int minAgeDays = 0;
    RuleAction action = RuleAction::move;
    // The stored "action" when this version does not know it; the rule then takes nothing.
    std::optional<QString> unrecognizedAction{};
    RuleMatch match = RuleMatch::all;
    std::optional<QString> unrecognizedMatch{};

    // The eleven rules a new user starts with; the same list (same ids) within one run.
    [[nodiscard]] static const QList<Rule> &defaults();

    // Lenient: every key on its own, a default for a missing, null or mistyped one.
    // None only when `value` is not an object.
    [[nodiscard]] static std::optional<Rule> fromJson(const QJsonValue &value);
    // All ten keys; an unrecognised action or match is written back as stored.
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] bool hasUnrecognizedValues() const;
    [[nodiscard]] QStringList effectiveExtensions() const;
    [[nodiscard]] QStringList effectivePrefixes() const;

    // Whether the rule takes a file by its name (last path component) and capture
    // kind; the first form derives the kind from the name.
    [[nodiscard]] bool matches(const QString &name) const;
    [[nodiscard]] bool matches(const QString &name, std::optional<ScreenCapture> screenCapture) const;
    // `matches` with the minimum age applied (a Trash rule needs an age of 1 day or more).
    [[nodiscard]] bool matchesWithAge(const QString &name, std::optional<ScreenCapture> screenCapture,
                                      const QDateTime &referenceDate, const QDateTime &now) const;
    [[nodiscard]] std::optional<QDateTime> eligibleDate(const QDateTime &referenceDate) const;

    // The absolute destination folder (standardised), or none.
    [[nodiscard]] std::optional<QString> destinationURL(const TidyLocations &locations) const;
    [[nodiscard]] FileCategory category() const;

    [[nodiscard]] static bool matchesExtension(const QString &name, const QStringList &types);
    // Typed file types: split at , ; space LF TAB, dots and spaces trimmed, lower-cased.
    [[nodiscard]] static QStringList parseExtensions(const QString &text);
    [[nodiscard]] static QStringList splitTypes(const QString &text);

    // Texts compare under canonical equivalence.
    friend bool operator==(const Rule &a, const Rule &b);
};

// Consistent with ==: texts are hashed in their composed form.
[[nodiscard]] size_t qHash(const Rule &rule, size_t seed = 0);

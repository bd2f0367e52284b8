#pragma once

#include "ReviewRows.h"

#include "suggest/RuleSuggestion.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One destination group of the onboarding plan as QML reads it: the group header's
// values with the destination and the optional source tag flattened.
struct OnboardingPlanRow
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString category READ categoryName CONSTANT)
    Q_PROPERTY(bool isTrash READ isTrash CONSTANT)
    Q_PROPERTY(QStringList destinationPath READ destinationPath CONSTANT)
    Q_PROPERTY(bool byMonth READ byMonth CONSTANT)
    Q_PROPERTY(QVariant olderThanDays READ olderThanDays CONSTANT)
    Q_PROPERTY(int fileCount READ fileCount CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount CONSTANT)
    Q_PROPERTY(QVariant sourceTag READ sourceTag CONSTANT)
    // "all", "nothing" or "mixed".
    Q_PROPERTY(QString selection READ selection CONSTANT)

public:
    GroupHeader header = {};

    [[nodiscard]] QString id() const { return header.id; }
    [[nodiscard]] QString name() const { return header.name; }
    [[nodiscard]] QString categoryName() const;
    [[nodiscard]] bool isTrash() const { return header.isTrash; }
    [[nodiscard]] QStringList destinationPath() const { return header.destination.path; }
    [[nodiscard]] bool byMonth() const { return header.destination.byMonth; }
    [[nodiscard]] QVariant olderThanDays() const;
    [[nodiscard]] int fileCount() const { return header.fileCount; }
    [[nodiscard]] int selectedCount() const { return header.selectedCount; }
    [[nodiscard]] QVariant sourceTag() const;
    [[nodiscard]] QString selection() const;

    friend bool operator==(const OnboardingPlanRow &, const OnboardingPlanRow &) = default;
};

// One suggested rule of the preview step as QML reads it: the suggestion's values and
// what the row shows of it. `folder` is the added rule's folder, else the rule name the
// suggestion would create.
struct OnboardingSuggestionRow
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    // 0 file type, 1 name cluster.
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QString fileExtension READ fileExtension CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(qint64 fileCount READ fileCount CONSTANT)
    Q_PROPERTY(QStringList examples READ examples CONSTANT)
    Q_PROPERTY(QVariant watchedFolder READ watchedFolderValue CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)
    Q_PROPERTY(bool isAdded MEMBER isAdded CONSTANT)

public:
    RuleSuggestion suggestion = {};
    std::optional<QString> watchedFolder = {};
    QString folder = {};
    bool isAdded = false;

    [[nodiscard]] QString id() const { return suggestion.id(); }
    [[nodiscard]] int kind() const { return int(suggestion.kind); }
    [[nodiscard]] QString fileExtension() const { return suggestion.fileExtension; }
    [[nodiscard]] QString word() const { return suggestion.word; }
    [[nodiscard]] qint64 fileCount() const { return suggestion.fileCount; }
    [[nodiscard]] QStringList examples() const { return suggestion.examples; }
    [[nodiscard]] QVariant watchedFolderValue() const { return watchedFolder ? QVariant(*watchedFolder) : QVariant(); }

    friend bool operator==(const OnboardingSuggestionRow &, const OnboardingSuggestionRow &) = default;
};

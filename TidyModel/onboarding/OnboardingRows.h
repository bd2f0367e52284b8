#pragma once

#include "ReviewRows.h"
#include "SuggestionRowValues.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One destination group of the onboarding plan as QML reads it: the group header's
// values with the destination and the optional source tag flattened.
struct OnboardingPlanRow
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingPlanRow)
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
    Q_PROPERTY(ReviewRowEnums::SelectionState selection READ selection CONSTANT)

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
    [[nodiscard]] SelectionState selection() const { return header.selectionState(); }

    friend bool operator==(const OnboardingPlanRow &, const OnboardingPlanRow &) = default;
};

// One suggested rule of the preview step as QML reads it: the suggestion's values and
// what the row shows of it. `folder` is the added rule's folder, else the rule name the
// suggestion would create.
struct OnboardingSuggestionRow : SuggestionRowValues
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingSuggestionRow)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)
    Q_PROPERTY(bool isAdded MEMBER isAdded CONSTANT)

public:
    QString folder = {};
    bool isAdded = false;

    friend bool operator==(const OnboardingSuggestionRow &, const OnboardingSuggestionRow &) = default;
};

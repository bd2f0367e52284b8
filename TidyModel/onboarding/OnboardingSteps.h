#pragma once

#include "text/EnumText.h"
#include "files/FolderScanner.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace OnboardingEnums {
Q_NAMESPACE
QML_ELEMENT

enum class OnboardingStep { welcome = 0, folders = 1, preview = 2, success = 3 };
Q_ENUM_NS(OnboardingStep)

enum class CheckKind { notChecked, checking, result };
Q_ENUM_NS(CheckKind)

enum class UndoKind { available, undone, unavailable };
Q_ENUM_NS(UndoKind)

} // namespace OnboardingEnums

// The first-run window's steps, in the order its step dots show them.
using OnboardingEnums::OnboardingStep;

inline constexpr std::array allOnboardingSteps{OnboardingStep::welcome, OnboardingStep::folders,
                                               OnboardingStep::preview, OnboardingStep::success};

// 0 to 3 only.
[[nodiscard]] std::optional<OnboardingStep> onboardingStepFromRawValue(int rawValue);

// One candidate folder of the folders step, identified by its standardised path.
struct OnboardingFolder
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingFolder)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isOn MEMBER isOn CONSTANT)
    Q_PROPERTY(OnboardingEnums::CheckKind checkKind READ checkKind CONSTANT)
    Q_PROPERTY(bool isChecking READ isChecking CONSTANT)
    Q_PROPERTY(bool isDenied READ isDenied CONSTANT)
    Q_PROPERTY(bool hasProblem READ hasProblem CONSTANT)

public:
    // The state of the folder's access check.
    struct Check
    {
        using Kind = OnboardingEnums::CheckKind;

        Kind kind = Kind::notChecked;
        FolderAccess access = {}; // result only; ok otherwise, so that equal cases compare equal

        [[nodiscard]] static Check notChecked() { return {}; }
        [[nodiscard]] static Check checking() { return {.kind = Kind::checking, .access = {}}; }
        [[nodiscard]] static Check result(const FolderAccess &access)
        {
            return {.kind = Kind::result, .access = access};
        }

        friend bool operator==(const Check &, const Check &) = default;
    };

    QString id = {};
    QString name = {}; // the path's last component
    bool isOn = false;
    Check check = {};

    [[nodiscard]] OnboardingEnums::CheckKind checkKind() const { return check.kind; }
    [[nodiscard]] bool isChecking() const { return check.kind == Check::Kind::checking; }
    [[nodiscard]] bool isDenied() const;
    // Denied, missing or unreadable; never while not checked or checking.
    [[nodiscard]] bool hasProblem() const;

    friend bool operator==(const OnboardingFolder &, const OnboardingFolder &) = default;
};

// What the success step offers for the first tidy.
struct OnboardingUndo
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingUndo)
    Q_PROPERTY(OnboardingEnums::UndoKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int restored MEMBER restored CONSTANT)

public:
    using Kind = OnboardingEnums::UndoKind;

    Kind kind = Kind::available;
    int restored = 0; // undone only: the files put back

    [[nodiscard]] static OnboardingUndo available() { return {}; }
    [[nodiscard]] static OnboardingUndo undone(int restored) { return {.kind = Kind::undone, .restored = restored}; }
    [[nodiscard]] static OnboardingUndo unavailable() { return {.kind = Kind::unavailable, .restored = 0}; }

    friend bool operator==(const OnboardingUndo &, const OnboardingUndo &) = default;
};

// The first tidy made in onboarding: its history entry and the files it moved or trashed.
struct OnboardingTidy
{
    Q_GADGET
    QML_VALUE_TYPE(onboardingTidy)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)

public:
    QUuid id = {};
    int count = 0;

    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const OnboardingTidy &, const OnboardingTidy &) = default;
};

// Keyed by `RuleSuggestion::id`.
using SuggestionFolderNames = QHash<QString, QString>;
using AddedRuleIDs = QHash<QString, QUuid>;

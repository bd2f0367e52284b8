#pragma once

#include "files/FolderScanner.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// The first-run window's steps, in the order its step dots show them.
enum class OnboardingStep { welcome = 0, folders = 1, preview = 2, success = 3 };

inline constexpr std::array allOnboardingSteps{OnboardingStep::welcome, OnboardingStep::folders,
                                               OnboardingStep::preview, OnboardingStep::success};

[[nodiscard]] QString toString(OnboardingStep step);
[[nodiscard]] std::optional<OnboardingStep> onboardingStepFromString(const QString &text);
// 0 to 3 only.
[[nodiscard]] std::optional<OnboardingStep> onboardingStepFromRawValue(int rawValue);

// One candidate folder of the folders step, identified by its standardised path.
struct OnboardingFolder
{
    // The state of the folder's access check.
    struct Check
    {
        enum class Kind { notChecked, checking, result };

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

    [[nodiscard]] bool isDenied() const;
    // Denied, missing or unreadable; never while not checked or checking.
    [[nodiscard]] bool hasProblem() const;

    friend bool operator==(const OnboardingFolder &, const OnboardingFolder &) = default;
};

[[nodiscard]] QString toString(OnboardingFolder::Check::Kind kind);
[[nodiscard]] std::optional<OnboardingFolder::Check::Kind> onboardingCheckKindFromString(const QString &text);

// What the success step offers for the first tidy.
struct OnboardingUndo
{
    enum class Kind { available, undone, unavailable };

    Kind kind = Kind::available;
    int restored = 0; // undone only: the files put back

    [[nodiscard]] static OnboardingUndo available() { return {}; }
    [[nodiscard]] static OnboardingUndo undone(int restored) { return {.kind = Kind::undone, .restored = restored}; }
    [[nodiscard]] static OnboardingUndo unavailable() { return {.kind = Kind::unavailable, .restored = 0}; }

    friend bool operator==(const OnboardingUndo &, const OnboardingUndo &) = default;
};

[[nodiscard]] QString toString(OnboardingUndo::Kind kind);
[[nodiscard]] std::optional<OnboardingUndo::Kind> onboardingUndoKindFromString(const QString &text);

// The first tidy made in onboarding: its history entry and the files it moved or trashed.
struct OnboardingTidy
{
    QUuid id = {};
    int count = 0;

    friend bool operator==(const OnboardingTidy &, const OnboardingTidy &) = default;
};

// Keyed by `RuleSuggestion::id`.
using SuggestionFolderNames = QHash<QString, QString>;
using AddedRuleIDs = QHash<QString, QUuid>;

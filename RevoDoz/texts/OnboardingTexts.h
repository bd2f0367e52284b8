#pragma once

#include "OnboardingSteps.h"

#include <QString>

// The texts of the first-run window that hold a number, a path or the application's
// name. Fixed labels are the views' own.
namespace ViewTexts::Onboarding {

[[nodiscard]] const QString &reviewAllHint();

// The welcome step's sentence.
[[nodiscard]] QString welcomeText();
// The folders step: what happens next, and the note under the list.
[[nodiscard]] QString foldersText();
[[nodiscard]] QString foldersNote();
// The second line of a folder row: what tends to pile up in Downloads, or elsewhere.
[[nodiscard]] QString folderBlurbText(const QString &path);

// The preview step.
[[nodiscard]] QString planHeadlineText(qint64 count);
[[nodiscard]] QString planSubheadText(bool hasHiddenGroups);
[[nodiscard]] QString moreFoldersCountText(qint64 hidden);
[[nodiscard]] QString showAllFoldersTitle(qint64 total);
[[nodiscard]] QString showAllFoldersLabel(qint64 total);
[[nodiscard]] QString blockedHeadline();
[[nodiscard]] QString blockedText();
[[nodiscard]] QString blockedBannerMessage();
[[nodiscard]] QString allTidyText();

// The success step; without a tray icon the application lives in its window.
[[nodiscard]] QString tidiedHeadlineText(qint64 count);
[[nodiscard]] QString undoHintText(bool hasTray);
[[nodiscard]] QString homeText(bool hasTray);

// "Step 2 of 4".
[[nodiscard]] QString stepDotsLabel(OnboardingStep step);

} // namespace ViewTexts::Onboarding

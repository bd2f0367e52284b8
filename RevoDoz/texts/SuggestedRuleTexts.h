#pragma once

#include "suggest/RuleSuggestion.h"

#include <QString>

#include <optional>

// The texts of one suggested rule: its row in onboarding and on the Rules screen, the
// Add and Remove button, and what is announced after either.
namespace ViewTexts::SuggestedRule {

// Fixed texts, each translated once, on first use, and kept for the life of the process.
[[nodiscard]] const QString &sectionLabel();
[[nodiscard]] const QString &addButtonTitle();
[[nodiscard]] const QString &removeButtonTitle();
[[nodiscard]] const QString &addHint();
[[nodiscard]] const QString &addedAnnouncement();
[[nodiscard]] const QString &removedAnnouncement();
[[nodiscard]] const QString &fromFirstTidyNote();

// "5 PDF files named “Invoice”" (a long word shortened in the middle), "12 HEIC files".
[[nodiscard]] QString title(const RuleSuggestion &suggestion);
// The title with the whole word, as a screen reader says it.
[[nodiscard]] QString spokenTitle(const RuleSuggestion &suggestion);
// The first two example names, with "…" when the suggestion counts more files.
[[nodiscard]] QString examplesText(const RuleSuggestion &suggestion);
// "Downloads › Invoice documents", or the folder alone without a watched folder.
[[nodiscard]] QString destinationText(const std::optional<QString> &watchedFolder, const QString &folder);
// "Invoice documents in Downloads", or the folder alone.
[[nodiscard]] QString spokenDestinationText(const std::optional<QString> &watchedFolder, const QString &folder);
// The second line: "Would go to …" or, once added, "Added. They’ll go to …".
[[nodiscard]] QString subline(const std::optional<QString> &watchedFolder, const QString &folder, bool isAdded);
// The row's screen reader label. A row with a note (a suggestion kept from setup)
// says so instead of naming an example.
[[nodiscard]] QString rowLabel(const RuleSuggestion &suggestion, const std::optional<QString> &watchedFolder,
                               const QString &folder, bool isAdded, bool hasNote);
// The screen reader labels of Add and Remove.
[[nodiscard]] QString addLabel(const RuleSuggestion &suggestion);
[[nodiscard]] QString removeLabel(const RuleSuggestion &suggestion);

} // namespace ViewTexts::SuggestedRule

#pragma once

#include "suggest/RuleSuggestion.h"

#include <QString>

namespace ViewTexts {

// The fixed texts of the rule suggestion card, each translated once, on first use,
// in the locale of that moment, and kept for the life of the process.
[[nodiscard]] const QString &undoneLine();
[[nodiscard]] const QString &makeRuleButtonTitle();
[[nodiscard]] const QString &dismissTitle();
[[nodiscard]] const QString &makeRuleActionName();

// The plural kind of file of the suggestion's extension: "photos", "videos", …, "files".
[[nodiscard]] QString kindNoun(const RuleSuggestion &suggestion);
// "Want a rule for “Invoice” documents?"; unless `full`, a long word is shortened
// in the middle.
[[nodiscard]] QString reviewHeadline(const RuleSuggestion &suggestion, bool full);
// Read after the headline: how many of these moves the user undid.
[[nodiscard]] QString undoneAccessibilityValue(const RuleSuggestion &suggestion);
// The hint of Make a Rule, with the whole word.
[[nodiscard]] QString makeRuleHint(const RuleSuggestion &suggestion);
// Announced after the user asked not to see this suggestion again, with the whole word.
[[nodiscard]] QString dismissedAnnouncement(const RuleSuggestion &suggestion);

} // namespace ViewTexts

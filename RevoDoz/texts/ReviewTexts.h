#pragma once

#include "ReviewDisplay.h"
#include "MoveFeedback.h"

#include <QString>

namespace ViewTexts {

// The Review screen's headline: "12 files to tidy", "3 files on your Desktop", …
[[nodiscard]] QString text(const ReviewHeadline &headline);

// Where the listed files go: "Going into 3 folders and the Trash.", or, with no
// folder, "Going to the Trash. You can undo this."
[[nodiscard]] QString goingIntoText(int folders, bool toTrash);
// The Review screen's subhead; empty for none.
[[nodiscard]] QString text(const ReviewSubhead &subhead);

// The toast after a Move: how many moved and, when some failed, how many stayed.
[[nodiscard]] QString text(const MoveToast &toast);

// The question before files go to the Trash.
[[nodiscard]] QString title(const MoveConfirmation &confirmation);

} // namespace ViewTexts

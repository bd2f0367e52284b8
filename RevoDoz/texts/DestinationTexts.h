#pragma once

#include "MoveGroup.h"
#include "ReviewRows.h"

#include <QString>

namespace ViewTexts {

// Where a group goes, to be read: "Pictures › Screenshots › by month", "Trash",
// "Trash · older than 30 days".
[[nodiscard]] QString displayText(const GroupDestination &destination);
// The same, to be spoken: "Pictures, Screenshots, by month", "Trash, when older than 30 days".
[[nodiscard]] QString spokenText(const GroupDestination &destination);

// The accessible name of a Review group header: its name (with the folder its
// files come from when another group has the same name), its count and where it goes.
[[nodiscard]] QString accessibilityLabel(const GroupHeader &header);

} // namespace ViewTexts

#pragma once

#include <QString>

namespace ViewTexts {

// Counts on their own, plural by the number: "1 file", "3 files".
[[nodiscard]] QString fileCountText(qint64 n);
[[nodiscard]] QString dayCountText(qint64 n);
[[nodiscard]] QString folderCountText(qint64 n);
[[nodiscard]] QString minuteCountText(qint64 n);
// A number, then the name of a group of files: "9 Screenshots".
[[nodiscard]] QString groupCountText(qint64 n, const QString &name);

// Title of the Move button: "Move 3 Files".
[[nodiscard]] QString moveFilesTitle(qint64 n);
// Caption under the Review selection summary: "2 will go to the Trash".
[[nodiscard]] QString trashCountCaption(qint64 n);
// After an undo: "Undone. 3 files are back where they were."
[[nodiscard]] QString undoneSentence(qint64 n);
// The panel item's accessible name: the application's name alone when nothing
// waits, else with the number of files waiting.
[[nodiscard]] QString menuBarAccessibilityLabel(qint64 count);

namespace Detail {
// A count as the plural argument of a translation (counts never come near the limit).
[[nodiscard]] int pluralCount(qint64 n);
// A count written in the current locale, for texts that are not plural.
[[nodiscard]] QString number(qint64 n);
} // namespace Detail

} // namespace ViewTexts

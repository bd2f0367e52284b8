#pragma once

#include "PopoverState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The popup's own sentences, each a function of a popover value.
namespace ViewTexts {

// The word shown in place of the number when no file waits: "All tidy.", "Looking…".
[[nodiscard]] QString heroWord(PopoverHeadline::Kind kind);
// The sentence under the number or word.
[[nodiscard]] QString heroSentence(const PopoverState &state);
// The hero read as one element: number or word, sentence, then the chips as a list.
[[nodiscard]] QString heroAccessibilityLabel(const PopoverState &state);
[[nodiscard]] QString chipText(const PopoverChip &chip);
[[nodiscard]] QString moreFilesChipText(qint64 count);
[[nodiscard]] QString primaryTitle(const PopoverPrimary &primary);
// The folder-access banner: "Ziru can’t see your Desktop and Downloads."
[[nodiscard]] QString unreadableFoldersMessage(const QStringList &folderNames);
// The watching status in the header: "Watching", "Downloads blocked", "No access".
[[nodiscard]] QString statusTitle(const SidebarFooterState::Status &status);

// The title of a tidy as History names it, never in its Trash-only form.
[[nodiscard]] QString lastTidyTitle(HistoryKind kind, qint64 moved);
// "Just now" under a minute, else the locale's short relative time ("5 min. ago").
[[nodiscard]] QString lastTidyTimeText(const QDateTime &date, const QDateTime &now);
[[nodiscard]] QString stripTitle(const PopoverStrip &strip);
// Empty when the strip has no second line.
[[nodiscard]] QString stripDetail(const PopoverStrip &strip, const QDateTime &now);
// Tooltip and accessible name of the strip's Undo.
[[nodiscard]] QString undoLastTidyLabel(const UndoAvailability &availability);

} // namespace ViewTexts

#pragma once

#include <QString>

namespace ViewTexts {

// A text of fewer than 25 characters as it is; a longer one as its first 11
// characters, "…" and its last 12 (24 in all). Characters are what the user sees
// as one: a letter with its marks, a flag or an emoji sequence is never split.
[[nodiscard]] QString middleTruncated(const QString &text);

// The number of user-perceived characters (grapheme clusters) of `text`.
[[nodiscard]] qsizetype characterCount(const QString &text);

} // namespace ViewTexts

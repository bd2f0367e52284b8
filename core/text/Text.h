#pragma once

#include <QString>

// Text and path helpers shared by the whole core. Paths are plain absolute texts,
// standardised lexically, never by resolving links.
namespace Text {

// Plain text order: by Unicode scalar values (not UTF-16 code units, which sort
// differently above U+FFFF) after canonical composition, so that a name stored
// decomposed sorts with its composed form. Negative, zero or positive like strcmp.
[[nodiscard]] int plainCompare(const QString &a, const QString &b);
[[nodiscard]] inline bool plainLess(const QString &a, const QString &b) { return plainCompare(a, b) < 0; }

// Full Unicode lower-casing, not tied to a locale.
[[nodiscard]] QString lowercased(const QString &text);

// Canonical composition (NFC).
[[nodiscard]] QString composed(const QString &text);

// True when `text` begins with `start` under canonical equivalence, by whole characters.
[[nodiscard]] bool hasCanonicalPrefix(const QString &text, const QString &start);
// The same for texts already composed (NFC): no normalising, for callers that
// compare one text against many starts.
[[nodiscard]] bool hasComposedPrefix(const QString &composedText, const QString &composedStart);

// The text after the last "." of a name; empty when there is no dot or the only
// dot starts the name (".profile" has no extension, "notes." has an empty one).
[[nodiscard]] QString pathExtension(const QString &name);

// The name without its extension and the dot before it.
[[nodiscard]] QString deletingPathExtension(const QString &name);

[[nodiscard]] QString lastPathComponent(const QString &path);
[[nodiscard]] QString parentPath(const QString &path);
[[nodiscard]] QString appendingPathComponent(const QString &folder, const QString &name);
[[nodiscard]] QString appendingPathComponent(const QString &folder, QStringView name);

// The text before the last slash when a plain name follows it (not empty, "." or
// ".."): paths with equal such texts have the same parentPath. Null otherwise.
// Lets a loop over files of one folder compare folders without building them
// (bench_Mover: the tidy looks at each file's folder three times).
[[nodiscard]] QStringView textBeforeName(const QString &path);

// Dot segments and a trailing slash removed; never resolves links.
[[nodiscard]] QString standardized(const QString &path);

// Writes `text` to `out` (room for text.size() bytes) as ASCII; false, with `out`
// partly written, where a unit is not ASCII.
[[nodiscard]] bool narrowAscii(QStringView text, char *out);

} // namespace Text

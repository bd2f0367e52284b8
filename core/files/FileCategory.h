#pragma once

#include "files/ScreenCapture.h"

#include <QList>
#include <QString>

#include <optional>

// The coarse kind of a file, for symbols, colours and rule labels.
enum class FileCategory { documents, images, screenshots, videos, audio, archives, codeAndData, installers, other };

namespace FileCategories {

// Every case in declaration order.
[[nodiscard]] const QList<FileCategory> &allCases();

[[nodiscard]] QString toString(FileCategory category);
// Exact, case-sensitive; none for an unknown text.
[[nodiscard]] std::optional<FileCategory> fromString(const QString &rawValue);

// Category of an extension text (no dot), `other` when unknown. Also the screens' lookup.
[[nodiscard]] FileCategory forExtension(const QString &extension);

// Category of a file from its name and, when known, its screen-capture kind.
[[nodiscard]] FileCategory forName(const QString &name, std::optional<ScreenCapture> screenCapture = std::nullopt);

} // namespace FileCategories

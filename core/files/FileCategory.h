#pragma once

#include "files/ScreenCapture.h"
#include "text/EnumText.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The meta-object of the enumeration below: its case names are the texts the
// models and the screens' styles use.
namespace FileCategoryEnum {
Q_NAMESPACE

// The coarse kind of a file, for symbols, colours and rule labels.
enum class FileCategory { documents, images, screenshots, videos, audio, archives, codeAndData, installers, other };
Q_ENUM_NS(FileCategory)

} // namespace FileCategoryEnum

using FileCategoryEnum::FileCategory;

namespace FileCategories {

// Every case in declaration order.
[[nodiscard]] const QList<FileCategory> &allCases();

// Category of an extension text (no dot), `other` when unknown. Also the screens' lookup.
[[nodiscard]] FileCategory forExtension(const QString &extension);

// Category of a file from its name and, when known, its screen-capture kind.
[[nodiscard]] FileCategory forName(const QString &name, std::optional<ScreenCapture> screenCapture = std::nullopt);

} // namespace FileCategories

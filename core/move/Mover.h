#pragma once

#include <QString>

#include <optional>

namespace Mover {

// `path` when nothing is there, else the first free name of the collision rule
// ("Report 2.pdf", "README 2", "archive.tar 2.gz"). None past the search bound.
[[nodiscard]] std::optional<QString> uniqueURL(const QString &path);

} // namespace Mover

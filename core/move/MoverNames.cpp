/*
 * Finds free names by testing each candidate with FileMoves::exists.
 */
#include "Mover.h"

#include "fs/FileMoves.h"

namespace Mover {

std::optional<QString> uniqueURL(const QString &path)
{
    return FileMoves::uniquePath(path, FileMoves::exists);
}

} // namespace Mover

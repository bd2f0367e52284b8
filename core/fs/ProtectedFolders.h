#pragma once

#include "fs/TidyLocations.h"

#include <QString>

#include <optional>

// Folders that are never tidied, whatever the preferences say: the application's own
// data folder and every trash. A link or a second mount of them is one of them too.
namespace ProtectedFolders {

enum class Kind {
    dataFolder, // the data folder or a folder inside it
    trash,      // the home trash, a top-directory trash, or a folder inside one
};

// What `folder` is of the above, or none. Compares the path as written, the path
// with every link resolved (the missing part of a path not yet created kept as
// written), and the device and inode of each existing folder on the resolved path
// against those of the data folder, the home trash and its files and info folders
// (which a bind mount shows on their own). Reads the disk.
[[nodiscard]] std::optional<Kind> kindOf(const QString &folder, const TidyLocations &locations);

// `path` with every link resolved in its longest existing part, the rest appended
// as written; dot segments removed first. Lexically standardised when no part exists.
[[nodiscard]] QString resolved(const QString &path);

} // namespace ProtectedFolders

#pragma once

#include "text/EnumText.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace InstallLocationEnums {
Q_NAMESPACE

enum class InstallLocation {
    applications, // inside one of the installed-programs folders given
    elsewhere,    // any other writable place, such as a build folder
    temporary,    // a read-only volume (an AppImage mount) or a translocated copy
};
Q_ENUM_NS(InstallLocation)

} // namespace InstallLocationEnums

// Where the running program lies, classified once at launch.
using InstallLocationEnums::InstallLocation;

[[nodiscard]] const QList<InstallLocation> &allInstallLocations();

namespace InstallLocationPolicy {

// Pure apart from resolving the symbolic links of the paths given. Read-only wins,
// then a path component exactly "AppTranslocation", then the first folder (with "/"
// appended, case-sensitive) that the program's path begins with.
[[nodiscard]] InstallLocation classify(const QString &programPath, const QStringList &applicationsFolders,
                                       bool volumeIsReadOnly);

// Standardised, then with its symbolic links resolved as far as the path exists.
[[nodiscard]] QString normalized(const QString &path);

// The folders installed programs live in: the user's ~/.local first, then the
// system's /usr/local, /usr and /opt.
[[nodiscard]] QStringList applicationsFolders(const QString &home);

// Whether `path` lies in an AppImage's mount (<temp>/.mount_<name>): gone once the
// AppImage quits.
[[nodiscard]] bool isAppImageMount(const QString &path, const QString &tempFolder);

// Whether the volume holding `path` is mounted read-only; false when that cannot be read.
[[nodiscard]] bool isOnReadOnlyVolume(const QString &path);

// The running program's location: its executable, the folders above and its
// volume's read-only flag; an AppImage mount counts as read-only.
[[nodiscard]] InstallLocation current();

} // namespace InstallLocationPolicy

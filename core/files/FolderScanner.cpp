#include "FolderScanner.h"

#include "files/FolderListing.h"
#include "text/Text.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

struct Listed
{
    QString name;
    ScannedFile file;
};

FolderAccess accessFromErrno(int code, const QString &folder)
{
    return FolderAccess::fromError(FsError::fromErrno(code, folder));
}

// One directory entry as a loose file, or none when it is not one or cannot be read.
std::optional<Listed> scannedFile(int directory, const char *entryName, const QString &folder)
{
    // A name that is not valid UTF-8 would come back from QString as another
    // path; such a file is left alone rather than risk acting on the wrong one.
    const QByteArrayView rawName(entryName);
    const bool ascii = std::all_of(rawName.begin(), rawName.end(), [](char c) { return (c & 0x80) == 0; });
    const QString name = ascii ? QString::fromLatin1(rawName) : QFile::decodeName(entryName);
    if (!ascii && QFile::encodeName(name) != rawName)
        return std::nullopt;

    struct statx status {};
    if (::statx(directory, entryName, AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) != 0)
        return std::nullopt;
    if (!(status.stx_mask & STATX_TYPE) || !S_ISREG(status.stx_mode))
        return std::nullopt;

    ScannedFile file;
    file.url = Text::appendingPathComponent(folder, name);
    file.size = (status.stx_mask & STATX_SIZE) ? static_cast<std::int64_t>(status.stx_size) : 0;
    std::optional<QDateTime> modified;
    if (status.stx_mask & STATX_MTIME)
        modified = FolderListing::dateTime(status.stx_mtime);
    file.modified = modified.value_or(ScannedFile::distantPast());
    if (status.stx_mask & STATX_CTIME)
        file.added = FolderListing::dateTime(status.stx_ctime);
    std::optional<QDateTime> created;
    if (status.stx_mask & STATX_BTIME)
        created = FolderListing::dateTime(status.stx_btime);
    file.created = created.value_or(file.modified);
    if (const auto fileID = FolderListing::fileIdentifier(status))
        file.identity = FileIdentity{.fileID = *fileID, .size = file.size};

    // Only an extension that can carry a capture costs the attribute read; for the
    // others detection gives none whatever the marker or the name.
    if (ScreenCaptures::hasCaptureExtension(name))
        file.screenCapture = ScreenCaptures::detect(name, ScreenCaptures::isMarkedAt(directory, entryName, file.url));
    return Listed{.name = name, .file = std::move(file)};
}

QLocale collationLocale()
{
    // Qt's collator compares code units in the C locale and ignores numeric mode
    // there; English collates by the root order, which is what C users expect.
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Case ignored, digit runs by value, the user's locale; stable for equal names.
QList<ScannedFile> sortedByName(std::deque<Listed> listed)
{
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    // One sort key per name instead of a full collation per comparison.
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        keys.emplace_back(collator.sortKey(listed[i].name), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });

    QList<ScannedFile> files;
    files.reserve(static_cast<qsizetype>(listed.size()));
    for (const auto &key : keys)
        files.append(std::move(listed[key.second].file));
    return files;
}

} // namespace

namespace FolderListing {

FolderInventory inventory(const QString &folder, OpenDirectory openDirectory)
{
    FolderInventory result{.folder = folder, .access = FolderAccess::ok(), .files = {}};
    DIR *directory = openDirectory(QFile::encodeName(folder).constData());
    if (!directory) {
        result.access = accessFromErrno(errno, folder);
        return result;
    }
    const int fd = ::dirfd(directory);
    // A deque: growing it never moves the files already listed.
    std::deque<Listed> listed;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(directory);
        if (!entry) {
            const int code = errno;
            if (code != 0) {
                ::closedir(directory);
                result.access = accessFromErrno(code, folder);
                return result;
            }
            break;
        }
        // Hidden names, "." and ".." all begin with a dot.
        if (entry->d_name[0] == '.')
            continue;
        // The entry type spares a statx for what surely is no regular file.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        if (auto file = scannedFile(fd, entry->d_name, folder))
            listed.push_back(std::move(*file));
    }
    ::closedir(directory);
    result.files = sortedByName(std::move(listed));
    return result;
}

FolderAccess probe(const QString &folder, OpenDirectory openDirectory)
{
    DIR *directory = openDirectory(QFile::encodeName(folder).constData());
    if (!directory)
        return accessFromErrno(errno, folder);
    errno = 0;
    const dirent *entry = ::readdir(directory);
    const int code = errno;
    ::closedir(directory);
    if (!entry && code != 0)
        return accessFromErrno(code, folder);
    return FolderAccess::ok();
}

} // namespace FolderListing

FolderAccess FolderAccess::fromError(const FsError &error)
{
    switch (error.code) {
    case EACCES:
    case EPERM:
        return denied();
    case ENOENT:
    case ENOTDIR:
        return missing();
    default:
        return unreadable(error.message);
    }
}

FolderAccess FolderAccess::probe(const QString &folder)
{
    return FolderListing::probe(folder, ::opendir);
}

QString toString(FolderAccess::State state)
{
    switch (state) {
    case FolderAccess::State::ok:
        return QStringLiteral("ok");
    case FolderAccess::State::denied:
        return QStringLiteral("denied");
    case FolderAccess::State::missing:
        return QStringLiteral("missing");
    case FolderAccess::State::unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

QString ScannedFile::name() const
{
    return Text::lastPathComponent(url);
}

QDateTime ScannedFile::firstSeen() const
{
    return added && *added > modified ? *added : modified;
}

QDateTime ScannedFile::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

namespace FolderScanner {

QList<FolderInventory> inventories(const QStringList &folders)
{
    QList<FolderInventory> result;
    result.reserve(folders.size());
    for (const QString &folder : folders)
        result.append(inventory(folder));
    return result;
}

FolderInventory inventory(const QString &folder)
{
    return FolderListing::inventory(folder, ::opendir);
}

} // namespace FolderScanner

namespace FolderName {

std::optional<QString> validated(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // A NUL would end the name early once it becomes a path on disk.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return std::nullopt;
    if (name.startsWith(QLatin1Char('~')) || name.toUtf8().size() >= 256)
        return std::nullopt;
    return name;
}

} // namespace FolderName

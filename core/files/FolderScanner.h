#pragma once

#include "files/FileIdentity.h"
#include "files/ScreenCapture.h"
#include "fs/FsError.h"
#include "text/EnumText.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// A watched folder's state after listing it.
struct FolderAccess
{
    Q_GADGET

public:
    enum class State { ok, denied, missing, unreadable };
    Q_ENUM(State)
    State state = State::ok;
    QString message; // only for unreadable: the system's text

    [[nodiscard]] static FolderAccess ok() { return {}; }
    [[nodiscard]] static FolderAccess denied() { return {.state = State::denied, .message = {}}; }
    [[nodiscard]] static FolderAccess missing() { return {.state = State::missing, .message = {}}; }
    [[nodiscard]] static FolderAccess unreadable(const QString &message)
    {
        return {.state = State::unreadable, .message = message};
    }

    // EACCES/EPERM give denied, ENOENT/ENOTDIR missing, anything else unreadable.
    [[nodiscard]] static FolderAccess fromError(const FsError &error);

    // The access of one folder by a plain listing; never fails.
    [[nodiscard]] static FolderAccess probe(const QString &folder);

    friend bool operator==(const FolderAccess &, const FolderAccess &) = default;
};

// One loose file of a watched folder, with what planning needs of it.
struct ScannedFile
{
    QString url; // absolute path: the watched folder as given, then the name
    std::int64_t size = 0;
    QDateTime modified;
    std::optional<QDateTime> added;
    QDateTime created;
    std::optional<FileIdentity> identity;
    std::optional<ScreenCapture> screenCapture;

    [[nodiscard]] QString name() const;
    // The later of modified and added: where minimum ages and waits count from.
    [[nodiscard]] QDateTime firstSeen() const;

    // 1 January of the year 1, UTC: the date of a file without a readable one.
    [[nodiscard]] static QDateTime distantPast();

    friend bool operator==(const ScannedFile &, const ScannedFile &) = default;
};

struct FolderInventory
{
    QString folder; // as it was given
    FolderAccess access;
    QList<ScannedFile> files; // sorted by name; empty unless access is ok

    friend bool operator==(const FolderInventory &, const FolderInventory &) = default;
};

// Lists watched folders into their loose files; safe on any thread. Remembers
// what a rescan of an unchanged file can reuse (see FolderListing::Memory).
namespace FolderScanner {

[[nodiscard]] QList<FolderInventory> inventories(const QStringList &folders);
[[nodiscard]] FolderInventory inventory(const QString &folder);

} // namespace FolderScanner

namespace FolderName {
// A typed sub-folder name, trimmed; none when it cannot be used as one.
[[nodiscard]] std::optional<QString> validated(const QString &text);
} // namespace FolderName

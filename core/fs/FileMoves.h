#pragma once

#include "fs/FsError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class OwnChangeLog;

// The only way the system moves or names files: never replacing anything.
namespace FileMoves {

// How many numbered names are tried before giving up on a free name.
inline constexpr int maxCollisionAttempts = 10000;

// The bytes the system is given for `path`: QFile::encodeName's, with a plain
// ASCII path (most of them) copied without the codec.
[[nodiscard]] QByteArray nativePath(const QString &path);

// The same bytes without a heap allocation or the codec when the path is short, as
// most are: a tidy hands the system three paths for every file it moves
// (bench_Mover). Costly to copy; lives on the stack for the call it is made for.
class NativePath
{
public:
    explicit NativePath(const QString &path);
    NativePath(const NativePath &) = delete;
    NativePath &operator=(const NativePath &) = delete;

    [[nodiscard]] const char *get() const { return m_onHeap ? m_heap.constData() : m_inline; }

private:
    static constexpr qsizetype inlineSize = 512;
    bool m_onHeap = false;
    QByteArray m_heap;
    char m_inline[inlineSize];
};

// Writes all `size` bytes to `fd`, retrying short writes and interruptions.
// 0, or the errno of the write that failed.
[[nodiscard]] int writeAll(int fd, const char *data, qsizetype size);

// Whether any entry is at `path` (lstat: a dangling link counts as taken).
[[nodiscard]] bool exists(const QString &path);

// The N-th name of the collision rule: "B N.E" in the same folder ("B N" without extension).
[[nodiscard]] QString collisionCandidate(const QString &path, int n);

// `path` itself when not taken, else the first collision-rule name that is not.
// None when every name up to the bound is taken.
[[nodiscard]] std::optional<QString> uniquePath(const QString &path,
                                                const std::function<bool(const QString &)> &isTaken);

// Moves `from` to `to`, or to the next free name when `to` is taken — also when it
// is taken between the test and the move (renameat2 with RENAME_NOREPLACE). Across
// file systems a checked copy: exclusive temporary file in the target folder, data,
// mode, times and user. attributes copied and synced, renamed into place without
// replacing, then the source removed; on any failure the source stays and the
// temporary file is removed. Only regular files are copied: a folder or link on
// another file system fails with EXDEV. Past the name bound fails with EEXIST.
// Returns the path the file now has. Notes every name it creates or removes in `changes`.
[[nodiscard]] FsResult<QString> moveToFreeName(const QString &from, const QString &to,
                                               const OwnChangeLog *changes = nullptr);

// Called with the finished, synced temporary copy before it is renamed into place;
// 0 lets the copy go on, an errno stops it (the temporary file is removed, the
// source stays). Lets a tidy put the copy on record before the file has two names.
using BeforePlacing = std::function<int(const QString &temporary)>;

// The same with the free-name test given: a test can let a name appear after it was
// found free, as another process may. `renamed`, when given, tells whether the file
// was renamed (it keeps its inode) rather than copied across file systems.
[[nodiscard]] FsResult<QString> moveToFreeName(const QString &from, const QString &to,
                                               const OwnChangeLog *changes,
                                               const std::function<bool(const QString &)> &isTaken,
                                               bool *renamed = nullptr, const BeforePlacing &beforePlacing = {});

// Whether `name` is one of the temporary names of the copy across file systems.
[[nodiscard]] bool isTemporaryCopyName(QStringView name);

// Renames without replacing anything (renameat2 with RENAME_NOREPLACE): EEXIST when
// `to` is taken. Notes both names in `changes` on success.
[[nodiscard]] FsStatus renameNoReplace(const QString &from, const QString &to,
                                       const OwnChangeLog *changes = nullptr);

// Creates `folder` with any missing parents (mode 0755 unless given, subject to umask).
// An existing folder, or a link to one, is fine.
[[nodiscard]] FsStatus makePath(const QString &folder, const OwnChangeLog *changes = nullptr, unsigned mode = 0755);

} // namespace FileMoves

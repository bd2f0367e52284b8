/*
 * Moves files, renames them and creates folders through system calls, placing files with a kernel
 * rename that refuses to replace. moveToFreeName walks the candidate names and renames onto the
 * first free one. When the kernel answers EXDEV it hands the walk, at the same index, to
 * copyAcross, which builds a temporary copy beside the target and places it with that same rename.
 * Failures travel as errno values, so errno must be read or saved before another call can
 * overwrite it.
 */
#include "FileMoves.h"

#include "fs/NativeUtf8.h"
#include "fs/OwnChangeLog.h"
#include "text/Text.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace FileMoves {

namespace {

// The test for a free target and the rename are one step in the kernel, so no other process can
// slip a file in between. Returns -1 with errno set on failure, EEXIST when the target is there.
// Without the header's constant the call is made by number, with the flag's value 1.
int renameNoReplaceRaw(const char *from, const char *to)
{
#if defined(RENAME_NOREPLACE)
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 1U /* RENAME_NOREPLACE */));
#endif
}

using Change = OwnChangeLog::Change;

void noteIn(const OwnChangeLog *changes, const QString &path, OwnChangeLog::Changes what)
{
    if (changes)
        changes->notePath(path, what);
}

// Makes the folder `path` when its parent is there, noting it; 0 when it is a folder
// now, else the errno (ENOTDIR for something else in its place).
int makeOne(const QString &path, const OwnChangeLog *changes, unsigned mode)
{
    const NativePath bytes(path);
    if (::mkdir(bytes.get(), static_cast<mode_t>(mode)) == 0) {
        noteIn(changes, path, Change::folderMade);
        return 0;
    }
    if (errno != EEXIST)
        return errno;
    struct stat st {};
    if (::stat(bytes.get(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// The candidate names in order: the name itself, then "B 2.E", "B 3.E" … up to the bound.
QString candidateAt(const QString &path, int index)
{
    return index == 1 ? path : collisionCandidate(path, index);
}

// Index 1 is the name itself, so the numbered names run from 2 to 10001, which is
// maxCollisionAttempts of them.
constexpr int lastCandidate = maxCollisionAttempts + 1;

// Closes on every path out of the checked copy.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    [[nodiscard]] int get() const { return m_fd; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Closes now, so that a failing close (a late write error) is seen.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int m_fd;
};

// Copies from the current positions to the end and returns 0 or an errno. The null offsets make
// copy_file_range advance both descriptors' own positions, so when it gives up part-way the read
// loop goes on exactly where it stopped. After the first such refusal useCopyRange stays false for
// the rest of the file.
int copyData(int in, int out)
{
    // copy_file_range first (reflinks, server-side copies); plain reads and writes
    // where the kernel cannot do it between these two file systems.
    bool useCopyRange = true;
    for (;;) {
        if (useCopyRange) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return errno;
            useCopyRange = false;
        }
        char buffer[1 << 16];
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write may take less than it was given: of 65536 bytes read, a write of 40000 leaves
        // done at 40000, and the next one offers the remaining 25536.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

bool unsupported(int code)
{
    return code == ENOTSUP || code == EOPNOTSUPP;
}

// Copies only the attributes under user. and returns 0 or an errno. The list and each value are
// fetched in two calls, first with size 0 to learn the length, then into a buffer. One that
// outgrew its buffer in between fails with ERANGE, and the copy fails with it.
int copyUserAttributes(int in, int out)
{
    ssize_t size = ::flistxattr(in, nullptr, 0);
    if (size < 0)
        return unsupported(errno) ? 0 : errno;
    // The extra byte keeps the buffer from being empty: a size of 0 would ask for the length again
    // instead of reading.
    std::vector<char> names(static_cast<size_t>(size) + 1);
    size = ::flistxattr(in, names.data(), names.size());
    if (size < 0)
        return unsupported(errno) ? 0 : errno;
    for (const char *name = names.data(); name < names.data() + size; name += ::strlen(name) + 1) {
        if (::strncmp(name, "user.", 5) != 0)
            continue;
        const ssize_t valueSize = ::fgetxattr(in, name, nullptr, 0);
        if (valueSize < 0)
            return errno;
        std::vector<char> value(static_cast<size_t>(valueSize) + 1);
        const ssize_t got = ::fgetxattr(in, name, value.data(), value.size());
        if (got < 0)
            return errno;
        // A destination that keeps no user attributes at all (vfat, for one) still
        // takes the file; any other refusal fails the copy.
        if (::fsetxattr(out, name, value.data(), static_cast<size_t>(got), 0) != 0 && !unsupported(errno))
            return errno;
    }
    return 0;
}

const QLatin1String temporaryPrefix(".ziru-");
const QLatin1String temporarySuffix(".partial");
constexpr qsizetype temporaryDigits = 16;

// 64 random bits as 16 lower-case hex digits padded with zeros, so the name has 6 + 16 + 8 = 30
// characters. isTemporaryCopyName relies on that shape; change both together.
QString temporaryName()
{
    return temporaryPrefix
        + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), temporaryDigits, 16, QLatin1Char('0'))
        + temporarySuffix;
}

// The cross-file-system move: every step checked, the source removed only once the
// copy is durable under its final name.
FsResult<QString> copyAcross(const QString &from, const QString &to, int firstIndex, const OwnChangeLog *changes,
                             const std::function<bool(const QString &)> &isTaken, const BeforePlacing &beforePlacing)
{
    // O_NOFOLLOW turns a link in the last component into ELOOP, reported as EXDEV like the other
    // kinds of entry that are not copied.
    Fd in(::open(nativePath(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (in.get() < 0)
        return FsError::fromErrno(errno == ELOOP ? EXDEV : errno, from);
    struct stat source {};
    if (::fstat(in.get(), &source) != 0)
        return FsError::fromErrno(errno, from);
    if (!S_ISREG(source.st_mode))
        return FsError::fromErrno(EXDEV, from);

    // The copy is made in the target's own folder, so that placing it later is a rename within one
    // file system. O_EXCL makes a name in use fail with EEXIST, which draws another, up to 100
    // times. Mode 0600 keeps the contents to the owner until the source's mode is set.
    const QString folder = Text::parentPath(to);
    QString temporary;
    Fd out;
    for (int tries = 0; tries < 100 && out.get() < 0; ++tries) {
        temporary = Text::appendingPathComponent(folder, temporaryName());
        out.reset(::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (out.get() < 0 && errno != EEXIST)
            return FsError::fromErrno(errno, folder);
    }
    if (out.get() < 0)
        return FsError::fromErrno(EEXIST, folder);
    noteIn(changes, temporary, Change::any);

    // Undoes the temporary copy and builds the error. code is passed by value, so the errno of the
    // failed step outlives the close and unlink here.
    const auto fail = [&](int code, const QString &path) -> FsResult<QString> {
        out.close();
        ::unlink(nativePath(temporary).constData());
        noteIn(changes, temporary, Change::any);
        return FsError::fromErrno(code, path);
    };

    if (const int code = copyData(in.get(), out.get()))
        return fail(code, from);
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type: 0100644
    // becomes 0644.
    if (::fchmod(out.get(), source.st_mode & 07777) != 0)
        return fail(errno, temporary);
    if (const int code = copyUserAttributes(in.get(), out.get()))
        return fail(code, temporary);
    // Set after the data is written, since a later write would move the modification time on to
    // the present.
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(out.get(), times) != 0)
        return fail(errno, temporary);
    if (::fsync(out.get()) != 0)
        return fail(errno, temporary);
    // Closed by hand because the destructor would drop the error. After this out holds -1, so a
    // later fail closes nothing twice.
    if (out.close() != 0)
        return fail(errno, temporary);
    if (beforePlacing) {
        if (const int code = beforePlacing(temporary))
            return fail(code, temporary);
    }

    // Starts at firstIndex since the caller found the earlier names taken. A target that appears
    // after the test gives EEXIST, and the next name is tried with the same finished copy.
    for (int index = firstIndex; index <= lastCandidate; ++index) {
        const QString target = candidateAt(to, index);
        if (isTaken(target))
            continue;
        if (renameNoReplaceRaw(NativePath(temporary).get(), NativePath(target).get()) != 0) {
            if (errno == EEXIST)
                continue;
            return fail(errno, target);
        }
        noteIn(changes, temporary, Change::any);
        noteIn(changes, target, Change::arrived);
        // The new name must be on disk before the only other copy goes.
        if (Fd dir(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.get() >= 0)
            ::fsync(dir.get());
        if (::unlink(nativePath(from).constData()) != 0) {
            // The source cannot go: take the copy back so the file exists once.
            const int code = errno;
            ::unlink(nativePath(target).constData());
            return FsError::fromErrno(code, from);
        }
        noteIn(changes, from, Change::fileRemoved | Change::attributesSet);
        return target;
    }
    return fail(EEXIST, to);
}

} // namespace

int writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

// A negative result from encode puts QFile's encoding on the heap instead, and get() picks between
// the two by m_onHeap. The pointer it returns is good only while this object lives.
NativePath::NativePath(const QString &path)
{
    if (NativeUtf8::encode(path, m_inline, inlineSize) >= 0)
        return;
    m_onHeap = true;
    m_heap = QFile::encodeName(path);
}

QByteArray nativePath(const QString &path)
{
    QByteArray bytes(path.size(), Qt::Uninitialized);
    if (!Text::narrowAscii(path, bytes.data()))
        return QFile::encodeName(path);
    return bytes;
}

bool exists(const QString &path)
{
    struct stat st {};
    return ::lstat(NativePath(path).get(), &st) == 0;
}

QString collisionCandidate(const QString &path, int n)
{
    const QString name = Text::lastPathComponent(path);
    const QString extension = Text::pathExtension(name);
    QString candidate = Text::deletingPathExtension(name) + QLatin1Char(' ') + QString::number(n);
    if (!extension.isEmpty())
        candidate += QLatin1Char('.') + extension;
    return Text::appendingPathComponent(Text::parentPath(path), candidate);
}

std::optional<QString> uniquePath(const QString &path, const std::function<bool(const QString &)> &isTaken)
{
    for (int index = 1; index <= lastCandidate; ++index) {
        const QString candidate = candidateAt(path, index);
        if (!isTaken(candidate))
            return candidate;
    }
    return std::nullopt;
}

FsResult<QString> moveToFreeName(const QString &from, const QString &to, const OwnChangeLog *changes)
{
    return moveToFreeName(from, to, changes, exists);
}

// The length is tested first, so the slice of digits stays in range. Upper-case hex is refused
// because temporaryName writes lower case.
bool isTemporaryCopyName(QStringView name)
{
    if (name.size() != temporaryPrefix.size() + temporaryDigits + temporarySuffix.size()
        || !name.startsWith(temporaryPrefix) || !name.endsWith(temporarySuffix))
        return false;
    const QStringView digits = name.sliced(temporaryPrefix.size(), temporaryDigits);
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

// isTaken may rule a name out, but only the rename settles that it is free. A true isTaken or
// EEXIST leads to the next index, EXDEV to the copy, and any other error ends the walk. renamed
// stays false on failure and after a copy.
FsResult<QString> moveToFreeName(const QString &from, const QString &to, const OwnChangeLog *changes,
                                 const std::function<bool(const QString &)> &isTaken, bool *renamed,
                                 const BeforePlacing &beforePlacing)
{
    if (renamed)
        *renamed = false;
    const NativePath source(from);
    for (int index = 1; index <= lastCandidate; ++index) {
        const QString target = candidateAt(to, index);
        if (isTaken(target))
            continue;
        if (renameNoReplaceRaw(source.get(), NativePath(target).get()) == 0) {
            if (changes)
                changes->noteRename(from, target);
            if (renamed)
                *renamed = true;
            return target;
        }
        // Taken since the test: another name, never a replacement.
        if (errno == EEXIST)
            continue;
        const int code = errno;
        if (code == EXDEV)
            return copyAcross(from, to, index, changes, isTaken, beforePlacing);
        // ENOENT can mean that the source is gone or that the target's folder is missing; a look
        // at the source decides which path the error names. exists makes a system call of its own,
        // so the errno is already saved in code.
        return FsError::fromErrno(code, code == ENOENT && !exists(from) ? from : target);
    }
    return FsError::fromErrno(EEXIST, to);
}

FsStatus renameNoReplace(const QString &from, const QString &to, const OwnChangeLog *changes)
{
    if (renameNoReplaceRaw(NativePath(from).get(), NativePath(to).get()) != 0)
        return FsError::fromErrno(errno, errno == EEXIST ? to : from);
    if (changes)
        changes->noteRename(from, to);
    return fsOk();
}

FsStatus makePath(const QString &folder, const OwnChangeLog *changes, unsigned mode)
{
    const QString standard = Text::standardized(folder);
    if (standard.isEmpty())
        return FsError::fromErrno(ENOENT, folder);
    // Most folders asked for are there, or lack only their last one or two
    // components: those are tried at once, one call or two instead of two per
    // component from the root (bench_Mover). Anything else takes the walk below,
    // which also names the component a failure stopped at.
    if (const int code = makeOne(standard, changes, mode); code == 0) {
        return fsOk();
    } else if (code == ENOENT) {
        const QString parent = Text::parentPath(standard);
        if (!parent.isEmpty() && parent != standard && makeOne(parent, changes, mode) == 0
            && makeOne(standard, changes, mode) == 0)
            return fsOk();
    }
    // Each missing component made in turn, so each one created is noted.
    qsizetype next = standard.startsWith(QLatin1Char('/')) ? 1 : 0;
    // For /a/b/c the parts are /a, /a/b and then the whole path, when no slash is left and the
    // loop ends. Components that exist as folders are passed over without a note.
    for (;;) {
        const qsizetype slash = standard.indexOf(QLatin1Char('/'), next);
        const QString part = slash < 0 ? standard : standard.left(slash);
        if (!part.isEmpty() && part != QLatin1String("/")) {
            const QByteArray bytes = nativePath(part);
            if (::mkdir(bytes.constData(), static_cast<mode_t>(mode)) == 0) {
                noteIn(changes, part, Change::folderMade);
            } else {
                const int code = errno;
                struct stat st {};
                if (code != EEXIST)
                    return FsError::fromErrno(code, part);
                if (::stat(bytes.constData(), &st) != 0)
                    return FsError::fromErrno(errno, part);
                if (!S_ISDIR(st.st_mode))
                    return FsError::fromErrno(ENOTDIR, part);
            }
        }
        if (slash < 0)
            return fsOk();
        next = slash + 1;
    }
}

} // namespace FileMoves

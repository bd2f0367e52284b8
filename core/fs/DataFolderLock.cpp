/*
 * Takes an exclusive flock on the data folder and ties it to the life of one descriptor. acquire
 * makes and opens the folder, tries the lock once without waiting and returns the outcome as a
 * state. Only the held state comes with a descriptor; closing it, in the destructor or when
 * another lock is moved in, gives the folder up.
 */
#include "DataFolderLock.h"

#include "fs/FileMoves.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcDataFolder, "app.larkspan.ziru.data")

} // namespace

DataFolderLock DataFolderLock::acquire(const QString &folder)
{
    // Made as the history's first write would make it.
    (void)FileMoves::makePath(folder);
    const int fd = ::open(FileMoves::nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcDataFolder, "Cannot open the data folder %s to own it: %s", qUtf8Printable(folder),
                  ::strerror(errno));
        return {State::unsupported, -1};
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return {State::held, fd};
    // Kept because the close below may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK)
        return {State::busy, -1};
    qCWarning(lcDataFolder, "The data folder %s keeps no locks (%s): another instance could not be told apart",
              qUtf8Printable(folder), ::strerror(code));
    return {State::unsupported, -1};
}

// The descriptor in other becomes -1, so its destructor cannot release the lock this object now
// holds.
DataFolderLock::DataFolderLock(DataFolderLock &&other) noexcept
    : m_state(other.m_state)
    , m_fd(std::exchange(other.m_fd, -1))
{
}

DataFolderLock &DataFolderLock::operator=(DataFolderLock &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_state = other.m_state;
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

#pragma once

#include <QString>

// The data folder's owner for the life of the process: one engine at a time moves
// files and writes the history there. Another instance (without a session bus, or
// in a second session of the same user) finds the folder taken and leaves it alone.
// The lock is an flock on the folder itself, so it adds no file to the folder and
// goes with the process however it ends.
class DataFolderLock
{
public:
    enum class State {
        held,        // this process owns the folder until the lock goes
        busy,        // another process owns it
        unsupported, // the file system keeps no locks: nothing can tell, so it is used
    };

    // Creates the folder when missing, then takes it without waiting.
    [[nodiscard]] static DataFolderLock acquire(const QString &folder);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock &&other) noexcept;
    DataFolderLock &operator=(DataFolderLock &&other) noexcept;
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;
    ~DataFolderLock();

    [[nodiscard]] State state() const { return m_state; }

private:
    DataFolderLock(State state, int fd) : m_state(state), m_fd(fd) {}

    State m_state = State::unsupported;
    int m_fd = -1;
};

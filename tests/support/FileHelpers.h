#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <sys/types.h>

// Small file chores shared by the tests that work on real folders.

// Writes `bytes` to `path`, making its folder first; false when it cannot.
[[nodiscard]] bool put(const QString &path, const QByteArray &bytes = "x");

// The same as a test check: a file that cannot be written fails the running test.
void writeFile(const QString &path, const QByteArray &bytes = "x");

// The file's bytes, or "<unreadable>" so that a missing file never equals expected contents.
[[nodiscard]] QByteArray readFile(const QString &path);

// Every name in `folder`, hidden ones included, sorted.
[[nodiscard]] QStringList entries(const QString &folder);

// The device the path lives on (following links), or 0 when it cannot be read.
[[nodiscard]] dev_t deviceOf(const QString &path);

// A temporary folder on another file system than `here` (under /dev/shm), or none.
[[nodiscard]] std::unique_ptr<QTemporaryDir> folderOnOtherDevice(const QString &here);

// A folder on another file system than `here` for moves across file systems:
// /dev/shm, else a tmpfs mounted for the test (as root); none when the machine gives
// neither. Unmounts what it mounted.
class OtherFileSystem
{
public:
    explicit OtherFileSystem(const QString &here);
    ~OtherFileSystem();
    OtherFileSystem(const OtherFileSystem &) = delete;
    OtherFileSystem &operator=(const OtherFileSystem &) = delete;

    // Empty when there is none.
    [[nodiscard]] const QString &path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_shm;
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_path;
};

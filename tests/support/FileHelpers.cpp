/*
 * Writes, reads and lists files for tests, and finds a second file system by comparing device
 * numbers. OtherFileSystem tries shared memory first and mounts a tmpfs only when that fails.
 */
#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // A failed check returns from this function only; the caller carries on.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString &folder)
{
    // The System flag also brings in broken links and special files.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

dev_t deviceOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

std::unique_ptr<QTemporaryDir> folderOnOtherDevice(const QString &here)
{
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/ziru-test-XXXXXX"));
    // Sharing a device with `here` would turn a move into a plain rename, so such a folder is
    // refused.
    if (!folder->isValid() || deviceOf(folder->path()) == deviceOf(here))
        return nullptr;
    return folder;
}

OtherFileSystem::OtherFileSystem(const QString &here)
{
    m_shm = folderOnOtherDevice(here);
    if (m_shm) {
        m_path = m_shm->path();
        return;
    }
    if (!m_mountPoint.isValid())
        return;
    const QByteArray target = QFile::encodeName(m_mountPoint.path());
    // Without the right to mount this fails, and the path stays empty.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=256m") == 0) {
        m_mounted = true;
        m_path = m_mountPoint.path();
    }
}

OtherFileSystem::~OtherFileSystem()
{
    // Runs before the members are destroyed, so the mount is detached, even if busy, before
    // QTemporaryDir removes its folder.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
}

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

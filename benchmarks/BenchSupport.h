#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

// A temporary folder filled with `count` small loose files, for the benchmarks.
class FileFixture
{
public:
    explicit FileFixture(int count, const QString &extension = QStringLiteral("pdf"))
    {
        for (int i = 0; i < count; ++i)
            touch(QStringLiteral("file %1.%2").arg(i).arg(extension));
    }

    [[nodiscard]] QString path() const { return m_dir.path(); }

    void touch(const QString &name) const
    {
        const QByteArray file = QFile::encodeName(m_dir.path() + QLatin1Char('/') + name);
        const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const auto written = ::write(fd, "x", 1);
            ::close(fd);
        }
    }

private:
    QTemporaryDir m_dir;
};

#pragma once

#include "files/FolderListing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Creates a one-byte file; the benchmarks make thousands, so no Qt file object per file.
inline void touchFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const auto written = ::write(fd, "x", 1);
        ::close(fd);
    }
}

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

    void touch(const QString &name) const { touchFile(m_dir.path() + QLatin1Char('/') + name); }

private:
    QTemporaryDir m_dir;
};

// One fixture of `count` ".pdf" files (`capture`: an extension that can carry a
// capture marker) or ".txt" files, made on first use and kept for the whole run.
inline const FileFixture &sharedFixture(int count, bool capture)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<FileFixture>> fixtures;
    auto &slot = fixtures[{count, capture}];
    if (!slot) {
        slot = std::make_unique<FileFixture>(count, capture ? QStringLiteral("pdf") : QStringLiteral("txt"));
        // Written out, so that no write-back runs during a measurement; and files in a
        // watched folder have usually sat there a while: a listing only reuses what
        // it read of a file whose last change is a few seconds old.
        ::sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(2'500));
    }
    return *slot;
}

// What any listing must do at least: every name and one statx per entry.
// Returns the number of regular files.
inline std::size_t bareListing(const QByteArray &folder)
{
    std::size_t regular = 0;
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return 0;
    const int fd = ::dirfd(directory);
    while (const dirent *entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        struct statx status {};
        if (::statx(fd, entry->d_name, AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) == 0
            && S_ISREG(status.stx_mode))
            ++regular;
    }
    ::closedir(directory);
    return regular;
}

// Prints the usual table and keeps each benchmark's time per iteration, so that
// Finalize() can print a summary line comparing them.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // With --benchmark_repetitions the fastest repetition counts: the least disturbed by other load.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto [slot, added] = m_seconds.try_emplace(run.benchmark_name(), seconds);
            if (!added)
                slot->second = std::min(slot->second, seconds);
        }
    }

protected:
    // Seconds per iteration of the run named like "BM_Scan/1/real_time", if it ran.
    [[nodiscard]] std::optional<double> seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        if (found == m_seconds.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, double> m_seconds;
};

// The benchmark program's main: a Qt application for the engine's event loop, then the benchmarks.
// `fixtures`: the (count, capture) shared fixtures to make before the first
// measurement, so that none is measured right after another was made.
inline int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter &reporter,
                         std::initializer_list<std::pair<int, bool>> fixtures = {})
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const auto &[count, capture] : fixtures)
        (void)sharedFixture(count, capture);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

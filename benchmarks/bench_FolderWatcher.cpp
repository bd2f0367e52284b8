#include "BenchSupport.h"

#include "watch/FolderWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

// From a file's close to the watcher's tick, for the first change after a quiet
// period (the one that ticks at once). Each iteration uses a fresh watcher so that
// no latency window is open; its set-up is not timed.
static void BM_FolderWatcher_closeToTick(benchmark::State &state)
{
    const QTemporaryDir folder;
    int index = 0;
    for (auto _ : state) {
        FolderWatcher watcher({folder.path()}, 2.0);
        QEventLoop loop;
        bool ticked = false;
        QObject::connect(&watcher, &FolderWatcher::ticked, &loop, [&] {
            ticked = true;
            loop.quit();
        });
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);

        const QByteArray name = QFile::encodeName(folder.path() + QStringLiteral("/file %1.pdf").arg(index++));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot create a file");
            break;
        }
        [[maybe_unused]] const auto written = ::write(fd, "x", 1);
        ::close(fd);
        QElapsedTimer sinceClose;
        sinceClose.start();

        if (!ticked)
            loop.exec();
        const qint64 elapsed = sinceClose.nsecsElapsed();
        if (!ticked) {
            state.SkipWithError("no tick within one second");
            break;
        }
        state.SetIterationTime(static_cast<double>(elapsed) / 1e9);
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_FolderWatcher_closeToTick", BM_FolderWatcher_closeToTick)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Bench::rounds(200));
    });
}

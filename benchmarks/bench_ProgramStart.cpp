// Starting ziru up to its main window's first frame, next to the start of the smallest
// Qt Quick window on the same machine (the ratio should stay at or below 1.5), and the
// CPU time ziru uses idle for 10 s with no window open and no file changing (below 20 ms:
// nothing may tick for nothing). Both run offscreen with software rendering, each ziru
// with a home of its own.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <optional>

namespace {

QProcessEnvironment environmentFor(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.larkspan.ziru.shell.debug=true"));
    // Each ziru runs alone: no session bus, so no instance elsewhere answers for it.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

// A home where onboarding is done and Desktop and Downloads are watched.
void prepareHome(const QString &home)
{
    QDir().mkpath(home + QStringLiteral("/Desktop"));
    QDir().mkpath(home + QStringLiteral("/Downloads"));
    const QString config = home + QStringLiteral("/.config/app.larkspan.ziru");
    QDir().mkpath(config);
    QFile preferences(config + QStringLiteral("/preferences.json"));
    if (preferences.open(QIODevice::WriteOnly))
        preferences.write(R"({"onboardingStage": "completed"})");
}

// Seconds from starting `program` to `line` on its standard error; none when it never came.
std::optional<double> secondsToLine(const QString &program, const QStringList &arguments, const QByteArray &line)
{
    QTemporaryDir home;
    prepareHome(home.path());
    QProcess process;
    process.setProcessEnvironment(environmentFor(home.path()));
    // The line comes on standard error; waiting for output needs it on the read channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    std::optional<double> seconds;
    while (process.waitForReadyRead(30'000) || process.bytesAvailable() > 0) {
        output += process.readAll();
        if (output.contains(line)) {
            seconds = clock.nsecsElapsed() / 1e9;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return seconds;
}

// User and system CPU time of `pid` so far, in milliseconds.
double cpuMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

void BM_StartToMainWindowFrame(benchmark::State &state)
{
    double ziru = 0;
    double baseline = 0;
    int runs = 0;
    for (auto _ : state) {
        const std::optional<double> mine = secondsToLine(QStringLiteral(ZIRU_PROGRAM), {}, "Main window first frame");
        const std::optional<double> plain = secondsToLine(QStringLiteral(BASELINE_PROGRAM), {}, "first frame");
        if (!mine || !plain) {
            state.SkipWithError("a program never showed its first frame");
            return;
        }
        state.SetIterationTime(*mine);
        ziru += *mine;
        baseline += *plain;
        ++runs;
    }
    state.counters["ziru_s"] = ziru / runs;
    state.counters["quick_window_s"] = baseline / runs;
    state.counters["ratio"] = ziru / baseline;
}
BENCHMARK(BM_StartToMainWindowFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_IdleCpu(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        prepareHome(home.path());
        QProcess process;
        process.setProcessEnvironment(environmentFor(home.path()));
        process.start(QStringLiteral(ZIRU_PROGRAM), {QStringLiteral("--background")});
        if (!process.waitForStarted()) {
            state.SkipWithError("ziru did not start");
            return;
        }
        // Past the start, the first scan and the wait for a tray at login.
        QThread::sleep(8);
        const double before = cpuMilliseconds(process.processId());
        QThread::sleep(10);
        const double after = cpuMilliseconds(process.processId());
        process.kill();
        process.waitForFinished();
        if (before < 0 || after < 0) {
            state.SkipWithError("ziru ended early");
            return;
        }
        state.SetIterationTime(10);
        state.counters["idle_cpu_ms"] = after - before;
    }
}
BENCHMARK(BM_IdleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

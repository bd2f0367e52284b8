// The ziru program measured as a process, offscreen with software rendering, each ziru
// with a home of its own:
// - its start up to its main window's first frame against the start of the smallest Qt
//   Quick window's process, in alternating pairs: at most 1.5x;
// - the CPU time it uses idle for 10 s with no window open and no file changing (below
//   20 ms: nothing may tick for nothing);
// - its memory (resident set) per waiting file: Desktop and Downloads holding the
//   downloads mix (DownloadsMix.h) against both empty, in alternating pairs, without a
//   window and with the main window open: at most 1 KB.

#include "BenchSupport.h"
#include "DownloadsMix.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

const QByteArray firstFrameLine = "Main window first frame";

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

// Reads the process's output into `output` until `line` comes; false when it never came.
bool waitForLine(QProcess &process, const QByteArray &line, QByteArray &output)
{
    while (process.waitForReadyRead(30'000) || process.bytesAvailable() > 0) {
        output += process.readAll();
        if (output.contains(line))
            return true;
    }
    return false;
}

// A program started in a home of its own; killed when it goes.
class Running
{
public:
    Running(const QString &program, const QStringList &arguments, const QString &home)
    {
        m_process.setProcessEnvironment(environmentFor(home));
        // The lines come on standard error; waiting for output needs them on the read channel.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start();
        m_process.start(program, arguments);
    }
    ~Running()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Seconds from the start to `line`; none when it never came.
    std::optional<double> secondsTo(const QByteArray &line)
    {
        if (!waitForLine(m_process, line, m_output))
            return std::nullopt;
        return double(m_clock.nsecsElapsed()) / 1e9;
    }

    [[nodiscard]] QProcess &process() { return m_process; }

    // How the program stands, with its last lines: what a failed measurement reports.
    [[nodiscard]] std::string state()
    {
        m_output += m_process.readAll();
        const QByteArray how = m_process.state() == QProcess::Running ? QByteArray("still running")
                               : m_process.exitStatus() == QProcess::CrashExit
                                   ? QByteArray("crashed")
                                   : "exited with " + QByteArray::number(m_process.exitCode());
        const QList<QByteArray> lines = m_output.trimmed().split('\n');
        return (how + "; last lines: " + lines.mid(std::max<qsizetype>(0, lines.size() - 4)).join(" | ")).toStdString();
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_output;
};

// Seconds from starting `program` to `line` on its output.
std::optional<double> secondsToLine(const QString &program, const QByteArray &line)
{
    QTemporaryDir home;
    prepareHome(home.path());
    Running running(program, {}, home.path());
    return running.secondsTo(line);
}

// User and system CPU time of `pid` so far, in milliseconds; negative once it is gone.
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

// The resident set of `pid` in KiB; none once it is gone.
std::optional<double> residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return std::nullopt;
}

// Waits until `pid` has used no CPU time for a while: its scans and screens are done.
bool waitUntilIdle(qint64 pid)
{
    const auto quiet = std::chrono::milliseconds(Bench::smoke() ? 300 : 1500);
    QElapsedTimer sinceChange;
    sinceChange.start();
    double last = cpuMilliseconds(pid);
    for (int polls = 0; polls < 600; ++polls) {
        QThread::msleep(100);
        const double now = cpuMilliseconds(pid);
        if (now < 0)
            return false;
        if (now != last) {
            last = now;
            sinceChange.restart();
        } else if (sinceChange.elapsed() >= quiet.count()) {
            return true;
        }
    }
    return false;
}

void BM_StartToMainWindowFrame(benchmark::State &state)
{
    const Bench::Side ziru{.measure = [] { return secondsToLine(QStringLiteral(ZIRU_PROGRAM), firstFrameLine); }};
    const Bench::Side window{
        .measure = [] { return secondsToLine(QStringLiteral(BASELINE_PROGRAM), "first frame"); }};
    Bench::compare(state, ziru, window, {.target = 1.5, .clock = Bench::Clock::wall});
}

void BM_IdleCpu(benchmark::State &state)
{
    // Past the start, the first scan and the wait for a tray at login.
    const int settleSeconds = Bench::smoke() ? 2 : 8;
    const int idleSeconds = Bench::smoke() ? 1 : 10;
    for (auto _ : state) {
        QTemporaryDir home;
        prepareHome(home.path());
        Running running(QStringLiteral(ZIRU_PROGRAM), {QStringLiteral("--background")}, home.path());
        if (!running.process().waitForStarted()) {
            state.SkipWithError("ziru did not start");
            break;
        }
        QThread::sleep(settleSeconds);
        const qint64 pid = running.process().processId();
        const double before = cpuMilliseconds(pid);
        QThread::sleep(idleSeconds);
        const double after = cpuMilliseconds(pid);
        if (before < 0 || after < 0) {
            state.SkipWithError("ziru ended early");
            break;
        }
        state.SetIterationTime(idleSeconds);
        state.counters["idle_cpu_ms_per_10s"] = (after - before) * 10.0 / idleSeconds;
    }
}

// Homes with the mix, made once: files wait for the minimum age (10 s) before they are
// listed as waiting, so each is used only once it is that old.
struct MixHome
{
    std::unique_ptr<DownloadsMix::Home> home;
    std::chrono::steady_clock::time_point made;
};

const DownloadsMix::Home &mixHome(int count)
{
    static std::map<int, MixHome> homes;
    MixHome &slot = homes[count];
    if (!slot.home) {
        slot.home = std::make_unique<DownloadsMix::Home>(count, true);
        prepareHome(slot.home->home());
        slot.made = std::chrono::steady_clock::now();
    }
    if (!Bench::smoke())
        std::this_thread::sleep_until(slot.made + std::chrono::seconds(12));
    return *slot.home;
}

// The resident set of a ziru whose folders hold `count` waiting files, once it is idle;
// none, with what went wrong in `failure`, when it never got there.
std::optional<double> residentWith(int count, bool window, std::string &failure)
{
    const DownloadsMix::Home &home = mixHome(count);
    const QStringList arguments = window ? QStringList() : QStringList{QStringLiteral("--background")};
    Running running(QStringLiteral(ZIRU_PROGRAM), arguments, home.home());
    if (window && !running.secondsTo(firstFrameLine)) {
        failure = "no first frame: " + running.state();
        return std::nullopt;
    }
    if (!window && !running.process().waitForStarted()) {
        failure = "did not start: " + running.state();
        return std::nullopt;
    }
    if (!waitUntilIdle(running.process().processId())) {
        failure = "never settled: " + running.state();
        return std::nullopt;
    }
    return residentKiB(running.process().processId());
}

// Argument: the files, then 1 with the main window open.
void BM_MemoryPerWaitingFile(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool window = state.range(1) != 0;
    std::vector<double> perFile;
    std::vector<double> empty;
    bool filledFirst = true;
    for (auto _ : state) {
        std::optional<double> filled;
        std::optional<double> none;
        std::string failure;
        for (const bool withFiles : {filledFirst, !filledFirst}) {
            if (failure.empty())
                (withFiles ? filled : none) = residentWith(withFiles ? count : 0, window, failure);
        }
        filledFirst = !filledFirst;
        if (!filled || !none) {
            state.SkipWithError(("ziru " + failure).c_str());
            break;
        }
        state.SetIterationTime(1);
        perFile.push_back((*filled - *none) / count);
        empty.push_back(*none);
    }
    if (perFile.empty())
        return;
    std::sort(perFile.begin(), perFile.end());
    std::sort(empty.begin(), empty.end());
    const DownloadsMix::Home &home = mixHome(count);
    // Per waiting file: the mix's own count, of both folders.
    const double scale = double(count) / home.looseCount();
    state.counters["kib_per_file"] = perFile[perFile.size() / 2] * scale;
    state.counters["empty_mib"] = empty[empty.size() / 2] / 1024;
    state.counters["target_kib"] = 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_StartToMainWindowFrame", BM_StartToMainWindowFrame)
            ->Iterations(Bench::rounds(10))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_IdleCpu", BM_IdleCpu)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        for (const int count : {Bench::size(10'000, 100), Bench::size(100'000, 200)}) {
            for (const int window : {0, 1}) {
                benchmark::RegisterBenchmark("BM_MemoryPerWaitingFile", BM_MemoryPerWaitingFile)
                    ->Args({count, window})
                    ->Iterations(Bench::rounds(3))
                    ->UseManualTime()
                    ->Unit(benchmark::kSecond);
            }
        }
    });
}

/*
 * Times a piece of work against a reference and prints how they compare. compare() runs the two
 * sides in pairs and leaves its medians and ratios in the benchmark's counters; Reporter picks
 * them up by name and prints them in a closing table, so the counter names in the two places must
 * agree. The bare listings serve as references made of little more than system calls. run() fixes
 * the order: flags, registration, benchmarks, then the exit status taken from the reporter.
 */
#include "BenchSupport.h"

#include "files/FolderListing.h"
#include "files/ScreenCapture.h"

#include <QFile>
#include <QtGlobal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

namespace Bench {

namespace {

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle two: 1, 2, 4, 9 has middle 2 and gives (2 + 4) / 2 = 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The extensions a screen capture can have, compared without case as a first listing does.
bool hasCaptureExtension(const char *name)
{
    // The last dot decides, so "a.tar.png" gives "png". A name whose only dot comes first has no
    // extension.
    const char *dot = std::strrchr(name, '.');
    if (!dot || dot == name)
        return false;
    const std::string_view extension(dot + 1);
    // The longest known extension has four letters; the limit also keeps the loop below inside its
    // four-byte buffer.
    if (extension.empty() || extension.size() > 4)
        return false;
    std::array<char, 4> lower{};
    // Only ASCII letters are folded, without regard to the locale: "JPEG" becomes "jpeg".
    for (std::size_t i = 0; i < extension.size(); ++i)
        lower[i] = char(extension[i] >= 'A' && extension[i] <= 'Z' ? extension[i] - 'A' + 'a' : extension[i]);
    const std::string_view lowered(lower.data(), extension.size());
    constexpr std::array<std::string_view, 11> known{"png", "jpg", "jpeg", "heic", "tiff", "tif",
                                                     "gif", "bmp",  "pdf", "mov",  "mp4"};
    return std::find(known.begin(), known.end(), lowered) != known.end();
}

// The kernel's argument block for getxattrat (Linux 6.13 and later).
struct XattrArgs
{
    // The buffer's address as a 64-bit integer. With the two 32-bit fields after it the block
    // takes 16 bytes without padding, and the kernel is told that size, so order and widths must
    // stay.
    std::uint64_t value = 0;
    std::uint32_t size = 0;
    std::uint32_t flags = 0;
};

#ifdef SYS_getxattrat
constexpr long getxattratCall = SYS_getxattrat;
#else
// For building with system headers that do not define the call; whether the running kernel has it
// shows only when it is made.
constexpr long getxattratCall = 464;
#endif

// The marker read relative to the open folder, or by full path on older kernels.
void readMarker(int directory, const char *folder, const char *name)
{
    char value[256];
    // Kept across calls: the first ENOSYS turns the relative read off for the rest of the process,
    // so an older kernel costs one failed attempt and not one per file.
    static bool relative = true;
    if (relative) {
        XattrArgs arguments{.value = reinterpret_cast<std::uintptr_t>(value), .size = sizeof value, .flags = 0};
        const long got = ::syscall(getxattratCall, directory, name, AT_SYMLINK_NOFOLLOW,
                                   ScreenCaptures::markerAttribute, &arguments, sizeof arguments);
        // Only a missing system call leads to the path below. A file without the marker also ends
        // here, since the question was asked and its cost paid.
        if (got >= 0 || errno != ENOSYS)
            return;
        relative = false;
    }
    std::string path(folder);
    path += '/';
    path += name;
    (void)::lgetxattr(path.c_str(), ScreenCaptures::markerAttribute, value, sizeof value);
}

std::size_t listing(const QByteArray &folder, bool markers)
{
    // A folder that cannot be opened counts as 0 files, which a caller expecting another number
    // sees as failed work.
    std::size_t regular = 0;
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return 0;
    // The descriptor belongs to the directory stream and is closed with it, so it must not be
    // closed on its own.
    const int fd = ::dirfd(directory);
    while (const dirent *entry = ::readdir(directory)) {
        // Passes over "." and ".." along with hidden files.
        if (entry->d_name[0] == '.')
            continue;
        struct statx status {};
        // Links are not followed, so a link to a regular file is not counted. An entry that
        // vanished since its name was read is skipped too.
        if (::statx(fd, entry->d_name, AT_SYMLINK_NOFOLLOW, FolderListing::statxMask, &status) != 0
            || !S_ISREG(status.stx_mode))
            continue;
        ++regular;
        if (markers && hasCaptureExtension(entry->d_name))
            readMarker(fd, folder.constData(), entry->d_name);
    }
    ::closedir(directory);
    return regular;
}

double processCpuSeconds()
{
    // Only the difference between two readings is of use. 2 s and 500,000,000 ns give 2.5.
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace

bool smoke()
{
    // Read once, so the answer cannot change during a run. An unset variable or one that is not a
    // number counts as 0, the full run.
    static const bool on = qEnvironmentVariableIntValue("ZIRU_BENCH_SMOKE") != 0;
    return on;
}

int rounds(int rounds)
{
    return smoke() ? 1 : rounds;
}

int size(int full, int quick)
{
    return smoke() ? quick : full;
}

void touchFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its length, and only its first byte is written over.
    // A failed open passes silently; the callers' file counts have to show it.
    const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const auto written = ::write(fd, "x", 1);
        ::close(fd);
    }
}

std::size_t bareListing(const QByteArray &folder)
{
    return listing(folder, false);
}

std::size_t bareListingReadingMarkers(const QByteArray &folder)
{
    return listing(folder, true);
}

void compare(benchmark::State &state, const Side &subject, const Side &reference, const Options &options)
{
    // Per side: the chosen clock's times, and the other clock's where it was read.
    std::vector<double> times[2];
    std::vector<double> ratios;
    std::vector<double> otherRatios;
    bool subjectFirst = true;
    for (auto _ : state) {
        double chosen[2] = {0, 0}; // subject, reference
        double other[2] = {0, 0};
        bool failed = false;
        // The first pair runs subject then reference, the second the other way round. The results
        // are stored by side, not by order, so the arithmetic below does not depend on it.
        for (const bool isSubject : {subjectFirst, !subjectFirst}) {
            const Side &side = isSubject ? subject : reference;
            // Stays ahead of both clock readings, so its cost is in neither time.
            if (side.prepare)
                side.prepare();
            // Both stay empty when the work fails; a side that times itself fills only the wall
            // time.
            std::optional<double> wall;
            std::optional<double> cpu;
            if (side.measure) {
                wall = side.measure();
            } else {
                const double cpuBefore = processCpuSeconds();
                const auto start = std::chrono::steady_clock::now();
                if (side.run()) {
                    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    cpu = processCpuSeconds() - cpuBefore;
                }
            }
            // Falls back to the wall time when the side has no CPU time, even if the CPU clock was
            // asked for.
            const std::optional<double> &picked = options.clock == Clock::cpu && cpu ? cpu : wall;
            if (!picked) {
                state.SkipWithError(isSubject ? "the measured work went wrong" : "the reference work went wrong");
                failed = true;
                break;
            }
            chosen[isSubject ? 0 : 1] = *picked;
            // Reading the wall time is valid here, because a CPU time is never set without one. A
            // self-timed side on the wall clock has no other time and gets 0.
            other[isSubject ? 0 : 1] = options.clock == Clock::cpu ? *wall : cpu.value_or(0);
        }
        if (failed)
            break;
        subjectFirst = !subjectFirst;
        // The benchmark's own time is the subject's alone; a failed pair has left the loop before
        // this and adds nothing to any list.
        state.SetIterationTime(chosen[0]);
        times[0].push_back(chosen[0]);
        times[1].push_back(chosen[1]);
        // Each pair gives its own ratio, 30 ms against 12 ms being 2.5, and the median is taken
        // over these, not from the two median times. A reference of 0 gives 0 instead of a
        // division by zero.
        ratios.push_back(chosen[1] > 0 ? chosen[0] / chosen[1] : 0);
        otherRatios.push_back(other[1] > 0 ? other[0] / other[1] : 0);
    }
    // No pair was completed, so no counters are set; min_element below needs at least one ratio.
    if (ratios.empty())
        return;
    state.counters["subject_ms"] = 1e3 * median(times[0]);
    state.counters["reference_ms"] = 1e3 * median(times[1]);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_low"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_high"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["other_clock_ratio"] = median(otherRatios);
    state.counters["cpu_clock"] = options.clock == Clock::cpu && !subject.measure ? 1 : 0;
    if (options.target > 0)
        state.counters["target"] = options.target;
    if (options.files > 0)
        state.counters["files"] = options.files;
}

void Reporter::ReportRuns(const std::vector<Run> &runs)
{
    // Prints the usual table rows; the loop after it only collects.
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // A failed run has no figures to collect, but it makes the program's exit status 1.
        if (run.error_occurred) {
            m_failed = true;
            continue;
        }
        // Aggregates over repetitions are left out. Repetitions share a name, so the last one's
        // figures stand.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const auto ratio = run.counters.find("ratio");
        // A benchmark that did not go through compare() has no ratio and gets no line.
        if (ratio == run.counters.end())
            continue;
        const auto value = [&run](const char *name) {
            // An absent counter reads as 0, which Finalize() takes as "not given" for the target
            // and the files.
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? 0.0 : double(found->second.value);
        };
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        // The map sorts by name; this list keeps the order in which the comparisons were first
        // reported.
        if (!m_lines.contains(name))
            m_order.push_back(name);
        m_lines[name] = Line{.subject = value("subject_ms"),
                             .reference = value("reference_ms"),
                             .ratio = value("ratio"),
                             .low = value("ratio_low"),
                             .high = value("ratio_high"),
                             .target = value("target"),
                             .files = value("files"),
                             .otherRatio = value("other_clock_ratio"),
                             .cpu = value("cpu_clock") != 0};
    }
}

void Reporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (m_order.empty())
        return;
    std::printf("\nMedians of the pairs; \"cpu\": the process's CPU time (what the work costs, whatever else the\n"
                "machine runs), \"wall\": time on the clock; the other clock's ratio beside it.\n");
    std::printf("%-34s %5s %12s %12s %8s %15s %8s %8s %22s\n", "comparison", "clock", "measured", "reference",
                "ratio", "pairs low-high", "other", "target", "per file (measured/ref)");
    for (const std::string &name : m_order) {
        const Line &line = m_lines.at(name);
        std::printf("%-34s %5s %9.2f ms %9.2f ms %7.2fx %7.2f-%-7.2f", name.c_str(), line.cpu ? "cpu" : "wall",
                    line.subject, line.reference, line.ratio, line.low, line.high);
        if (line.otherRatio > 0)
            std::printf(" %7.2fx", line.otherRatio);
        else
            std::printf(" %8s", "");
        if (line.target > 0)
            std::printf(" %7.2fx", line.target);
        else
            std::printf(" %8s", "");
        // Milliseconds become microseconds per file: 12 ms over 4000 files is 1e3 * 12 / 4000 = 3
        // us.
        if (line.files > 0)
            std::printf(" %8.3f / %.3f us", 1e3 * line.subject / line.files, 1e3 * line.reference / line.files);
        // Only a remark in the table: a missed target does not make the run fail.
        if (line.target > 0 && line.ratio > line.target)
            std::printf("  over target");
        std::printf("\n");
    }
    std::fflush(stdout);
}

int run(int argc, char **argv, const std::function<void()> &registerAll, Reporter *reporter)
{
    // Takes the flags it knows out of argv, so anything left over is a mistake and ends the
    // program before a benchmark is registered.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    Reporter fallback;
    Reporter &used = reporter ? *reporter : fallback;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&used);
    benchmark::Shutdown();
    if (ran == 0)
        std::fprintf(stderr, "No benchmark ran.\n");
    // A filter that matches nothing also gives 1, so an empty run cannot pass for a good one.
    return used.failed() || ran == 0 ? 1 : 0;
}

} // namespace Bench

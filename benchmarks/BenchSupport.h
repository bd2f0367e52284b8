#pragma once

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

// The quick run CTest makes (ZIRU_BENCH_SMOKE=1): small sizes, one round each, so that
// a benchmark that crashes or whose comparison breaks shows as a failed test. Its
// figures mean nothing.
[[nodiscard]] bool smoke();
// `rounds`, or 1 in the quick run.
[[nodiscard]] int rounds(int rounds);
// `full`, or `quick` in the quick run.
[[nodiscard]] int size(int full, int quick);

// Creates a one-byte file; the benchmarks make thousands, so no Qt file object per file.
void touchFile(const QString &path);

// What any listing must do at least: every name and one statx per entry. Returns the
// number of regular files that are not hidden.
[[nodiscard]] std::size_t bareListing(const QByteArray &folder);
// The same, also reading the screen-capture marker attribute of every regular file
// whose extension can carry one, as a first listing must.
[[nodiscard]] std::size_t bareListingReadingMarkers(const QByteArray &folder);

// One side of a comparison: `prepare` runs untimed before each run of `run`, which
// returns false when its work went wrong. A side that times itself gives `measure`
// instead of `run`: its seconds, or none when its work went wrong.
struct Side
{
    std::function<void()> prepare = {};
    std::function<bool()> run = {};
    std::function<std::optional<double>()> measure = {};
};

// How a comparison times its sides. The process's CPU time (all its threads: the
// engine works on its own) is what the work costs whatever else the machine runs, and
// the fair measure of computing and system calls on a shared machine; time on the clock
// is what a user waits, and the one measure of work that waits for the disk or spans
// processes. A side that times itself is always timed on the clock.
enum class Clock { cpu, wall };

struct Options
{
    double target = 0; // the highest ratio wanted; 0: none
    double files = 0;  // when given, each side's cost per file is printed too
    Clock clock = Clock::cpu;
};

// Times `subject` against `reference` in pairs, one pair per benchmark iteration, the
// order switching from pair to pair, so that a change in the machine's load falls on
// both alike. Counters: the median milliseconds of each side, the median of the pairs'
// ratios with the lowest and highest, the median ratio on the other clock. The
// benchmark's own time is the subject's. Register it with UseManualTime().
void compare(benchmark::State &state, const Side &subject, const Side &reference, const Options &options = {});

// The console table, then every comparison's line; remembers whether any benchmark
// failed.
class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    [[nodiscard]] bool failed() const { return m_failed; }

    struct Line
    {
        double subject = 0;
        double reference = 0;
        double ratio = 0;
        double low = 0;
        double high = 0;
        double target = 0;
        double files = 0;
        double otherRatio = 0;
        bool cpu = false;
    };

protected:
    // The comparisons, by benchmark name.
    [[nodiscard]] const std::map<std::string, Line> &lines() const { return m_lines; }

private:
    std::map<std::string, Line> m_lines;
    std::vector<std::string> m_order;
    bool m_failed = false;
};

// The benchmark program's main, after the caller made its Qt application: reads the
// benchmark flags, registers the benchmarks through `registerAll` (which may ask
// smoke()), runs them and prints the comparisons. 1 when a benchmark failed or none ran.
int run(int argc, char **argv, const std::function<void()> &registerAll, Reporter *reporter = nullptr);

} // namespace Bench

// A tidy of 10,000 files within one file system as the engine runs it — the plan
// put on record, Mover::apply with each outcome noted, the history entry written,
// the record dropped — against a bare loop of renameat2 calls over the same files; and
// appending one entry to a history that already holds 1000.

#include "BenchSupport.h"

#include "engine/JournaledTidy.h"
#include "files/FileIdentity.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "move/Mover.h"
#include "plan/PlannedMove.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int tidyCount = 10'000;

QString nameOf(int i)
{
    return QStringLiteral("scan %1.pdf").arg(i);
}

// A source folder of `count` files and an empty place to move them to.
struct TidyFixture
{
    QTemporaryDir root;
    QString source = root.path() + QStringLiteral("/Downloads");
    QString destination = root.path() + QStringLiteral("/Documents/PDF");
    QString data = root.path() + QStringLiteral("/data");

    explicit TidyFixture(int count)
    {
        QDir().mkpath(source);
        for (int i = 0; i < count; ++i)
            touchFile(source + QLatin1Char('/') + nameOf(i));
    }

    [[nodiscard]] QList<PlannedMove> plan(int count) const
    {
        QList<PlannedMove> moves;
        moves.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString from = source + QLatin1Char('/') + nameOf(i);
            moves.append(PlannedMove{.source = from,
                                     .destination = destination + QLatin1Char('/') + nameOf(i),
                                     .group = QStringLiteral("PDF"),
                                     .reason = QStringLiteral("Documents"),
                                     .groupDirectory = destination,
                                     .sourceIdentity = FileIdentity::current(from),
                                     .size = 1});
        }
        return moves;
    }
};

void BM_Tidy(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const OwnChangeLog changes;
    const FolderTrash trash(QStringLiteral("/nonexistent"));
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TidyFixture>(count);
        const QList<PlannedMove> moves = fixture->plan(count);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        HistoryStore store(TidyLocations::make(fixture->root.path(), fixture->data), now, &changes);
        // The history's fsync would otherwise also flush the fixture's own writes.
        ::sync();
        state.ResumeTiming();

        const std::optional<JournaledTidy::Result> tidied =
            JournaledTidy::run(moves, HistoryKind::automatic, trash, store, fixture->data, &changes);

        state.PauseTiming();
        if (!tidied || tidied->saveError || tidied->entry.tidiedCount() != count)
            state.SkipWithError("the tidy failed");
        fixture.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// What any tidy must do at least: one no-replace rename per file.
void BM_BareRename(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TidyFixture>(count);
        QDir().mkpath(fixture->destination);
        std::vector<std::pair<QByteArray, QByteArray>> names;
        names.reserve(count);
        for (int i = 0; i < count; ++i)
            names.emplace_back(QFile::encodeName(fixture->source + QLatin1Char('/') + nameOf(i)),
                               QFile::encodeName(fixture->destination + QLatin1Char('/') + nameOf(i)));
        ::sync();
        state.ResumeTiming();

        int failed = 0;
        for (const auto &[from, to] : names)
            failed += ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0;

        state.PauseTiming();
        if (failed)
            state.SkipWithError("a rename failed");
        fixture.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A history of 1000 entries of five files each, the most the store keeps.
HistoryEntry sampleEntry(const QDateTime &date, int index)
{
    HistoryEntry entry{.id = QUuid::createUuid(), .date = date, .kind = HistoryKind::automatic,
                       .ruleNames = {QStringLiteral("Documents")}};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("file %1-%2.pdf").arg(index).arg(i);
        entry.records.append(HistoryRecord{.from = QStringLiteral("/home/ana/Downloads/") + name,
                                           .to = QStringLiteral("/home/ana/Documents/PDF/") + name,
                                           .identity = FileIdentity{.fileID = 1'000'000'000'000ull + index, .size = 4096},
                                           .outcome = RecordOutcome::moved()});
    }
    return entry;
}

void BM_AppendToFullHistory(benchmark::State &state)
{
    QTemporaryDir root;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    HistoryStore store(TidyLocations::make(root.path(), root.path() + QStringLiteral("/data")), start);
    for (int i = 0; i < int(HistoryFile::maxEntries); ++i)
        (void)store.append(sampleEntry(start.addSecs(i), i), start);
    int next = int(HistoryFile::maxEntries);
    for (auto _ : state) {
        const QDateTime date = start.addSecs(next);
        const std::optional<HistorySaveError> saved = store.append(sampleEntry(date, next), date);
        ++next;
        if (saved || store.entries().size() != HistoryFile::maxEntries)
            state.SkipWithError("the append failed");
    }
}

BENCHMARK(BM_Tidy)->Arg(tidyCount)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareRename)->Arg(tidyCount)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AppendToFullHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the tidy's cost as a multiple of the bare loop.
class RatioReporter : public SummaryReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Appended in steps: g++ 12 at -O2 and above takes `"/" + std::string` for an
        // overlapping copy (a false -Wrestrict).
        std::string arguments = "/";
        arguments += std::to_string(tidyCount);
        arguments += "/real_time";
        const auto tidy = seconds("BM_Tidy" + arguments);
        const auto bare = seconds("BM_BareRename" + arguments);
        if (tidy && bare)
            std::printf("\n%d files: tidy %.2f ms, bare renameat2 loop %.2f ms, ratio %.2fx (target 1.5x)\n",
                        tidyCount, *tidy * 1e3, *bare * 1e3, *tidy / *bare);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter);
}

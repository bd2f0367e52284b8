// Tidying Desktop and Downloads of the downloads mix (DownloadsMix.h), 10,000 files and
// their clashes, within one file system, against a bare loop of renameat2 calls over the
// same files and destinations, in alternating pairs (each on a fresh copy of the folders):
// - the tidy as the engine runs it for a Move in Review: the plan put on record, each
//   move made and noted, the history entry written, the record dropped; at most 1.5x;
// - Mover::apply alone, without the record and the history, to show their share.
// Also: appending one entry to a history that already holds 1000.

#include "BenchSupport.h"
#include "CoreComparisons.h"

#include "files/FileIdentity.h"
#include "fs/TidyLocations.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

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
    const TidyLocations locations = TidyLocations::make(root.path(), root.path() + QStringLiteral("/data"));
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    // Written at once, as a long run of tidies would have left it.
    const int kept = Bench::size(int(HistoryFile::maxEntries), 20);
    QList<HistoryEntry> entries;
    for (int i = 0; i < kept; ++i)
        entries.append(sampleEntry(start.addSecs(i), i));
    QDir().mkpath(locations.dataFolder);
    QFile file(locations.dataFolder + QLatin1Char('/') + HistoryFile::fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(HistoryFile::encode(entries)) < 0) {
        state.SkipWithError("the history could not be written");
        return;
    }
    file.close();
    HistoryStore store(locations, start);
    int next = kept;
    for (auto _ : state) {
        const QDateTime date = start.addSecs(next);
        const std::optional<HistorySaveError> saved = store.append(sampleEntry(date, next), date);
        ++next;
        if (saved || store.entries().size() != std::min<qsizetype>(next, HistoryFile::maxEntries)) {
            state.SkipWithError("the append failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        const int count = Bench::size(10'000, 200);
        // Second argument: 1 for Mover::apply alone.
        for (const int moverOnly : {0, 1}) {
            benchmark::RegisterBenchmark(moverOnly ? "BM_MoverApply" : "BM_Tidy", CoreComparisons::tidy)
                ->Args({count, moverOnly})
                ->Iterations(Bench::rounds(7))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("BM_AppendToFullHistory", BM_AppendToFullHistory)
            ->Iterations(Bench::rounds(20))
            ->Unit(benchmark::kMillisecond);
    });
}

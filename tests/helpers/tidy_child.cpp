// Tidies every file of a folder in batches, as the engine does: Mover::apply, then
// HistoryStore::append, batch after batch. The crash test kills it at random
// moments. Arguments: source folder, destination folder, data folder, batch size.
// Prints "ready" once it starts to move files.

#include "files/FileIdentity.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "move/Mover.h"

#include <QDateTime>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: tidy_child SOURCE DESTINATION DATA BATCH\n");
        return 2;
    }
    const QString source = QFile::decodeName(argv[1]);
    const QString destination = QFile::decodeName(argv[2]);
    const int batch = std::max(1, QByteArray(argv[4]).toInt());
    const TidyLocations locations = TidyLocations::make(QDir::homePath(), QFile::decodeName(argv[3]));
    const FolderTrash trash(destination + QStringLiteral("/unused"));

    const QStringList names = QDir(source).entryList(QDir::Files, QDir::Name);
    HistoryStore store(locations, QDateTime::currentDateTimeUtc());
    if (store.loadIssue()) {
        std::fprintf(stderr, "history did not load cleanly\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    for (qsizetype start = 0; start < names.size(); start += batch) {
        QList<PlannedMove> moves;
        for (qsizetype i = start; i < std::min(names.size(), start + batch); ++i) {
            const QString from = source + QLatin1Char('/') + names[i];
            // The folder follows from the name, so a restarted run plans the same places.
            const QString folder = destination + QStringLiteral("/Folder %1").arg(qHash(names[i]) % 10);
            moves.append(PlannedMove{.source = from,
                                     .destination = folder + QLatin1Char('/') + names[i],
                                     .group = folder,
                                     .reason = QStringLiteral("Crash test"),
                                     .groupDirectory = folder,
                                     .sourceIdentity = FileIdentity::current(from)});
        }
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const std::optional<HistoryEntry> entry = Mover::apply(moves, HistoryKind::automatic, trash, now);
        if (entry && entry->tidiedCount() > 0) {
            if (const std::optional<HistorySaveError> failed = store.append(*entry, now)) {
                std::fprintf(stderr, "%s\n", qPrintable(failed->message()));
                return 1;
            }
        }
    }
    return 0;
}

// Tidies every file of a Downloads folder in one tidy, through the engine as the
// application does, with the system trash of $XDG_DATA_HOME. The crash test kills
// it at random moments. Arguments: Downloads, a folder on another file system, a
// folder on this one, the data folder. Prints "ready" once the history is loaded
// and the tidy starts.

#include "CrashScene.h"

#include "engine/TidyEngine.h"
#include "files/FileIdentity.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"

#include <QCoreApplication>
#include <QDir>

#include <qcoro/qcorotask.h>

#include <cstdio>

using namespace CrashScene;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: tidy_child DOWNLOADS ACROSS WITHIN DATA\n");
        return 2;
    }
    const QString downloads = QFile::decodeName(argv[1]);
    const QString across = QFile::decodeName(argv[2]);
    const QString within = QFile::decodeName(argv[3]);
    const TidyLocations locations = TidyLocations::make(QDir::homePath(), QFile::decodeName(argv[4]));
    TidyEngine engine(locations, std::make_shared<SystemTrash>(), [] { return QDateTime::currentDateTimeUtc(); });

    if (QCoro::waitFor(engine.history()).loadIssue) {
        std::fprintf(stderr, "history did not load cleanly\n");
        return 1;
    }
    const QList<PlannedMove> moves = plannedMoves(downloads, across, within, locations);
    std::printf("ready\n");
    std::fflush(stdout);
    // A kill after the last move leaves nothing for the next run to tidy.
    if (moves.isEmpty())
        return 0;

    const std::optional<TidyResult> result = QCoro::waitFor(engine.tidy(moves, HistoryKind::automatic));
    if (!result || result->historySaveError) {
        std::fprintf(stderr, "the tidy was not recorded: %s\n",
                     result ? qPrintable(*result->historySaveError) : "no result");
        return 1;
    }
    if (result->entry.failedCount() > 0) {
        std::fprintf(stderr, "%d moves failed\n", result->entry.failedCount());
        return 1;
    }
    return 0;
}

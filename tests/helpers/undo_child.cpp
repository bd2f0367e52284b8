// Undoes the newest tidy on record through the engine, as the application does,
// with the system trash of $XDG_DATA_HOME. The undo crash test kills it at random
// moments and at the worst moment of a copy across file systems. Argument: the data
// folder. Prints "ready" once the history is loaded and the undo starts.

#include "engine/TidyEngine.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"

#include <QCoreApplication>
#include <QDir>

#include <qcoro/qcorotask.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: undo_child DATA\n");
        return 2;
    }
    const TidyLocations locations = TidyLocations::make(QDir::homePath(), QFile::decodeName(argv[1]));
    TidyEngine engine(locations, std::make_shared<SystemTrash>(), [] { return QDateTime::currentDateTimeUtc(); });

    const HistorySnapshot history = QCoro::waitFor(engine.history());
    if (history.loadIssue) {
        std::fprintf(stderr, "history did not load cleanly\n");
        return 1;
    }
    std::optional<QUuid> newest;
    for (const HistoryEntry &entry : history.entries) {
        if (entry.isUndoable())
            newest = entry.id;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (!newest)
        return 0;

    const std::optional<UndoOutcome> outcome = QCoro::waitFor(engine.undo(*newest));
    if (!outcome || !outcome->report || outcome->historySaveError) {
        std::fprintf(stderr, "the undo was not recorded: %s\n",
                     outcome && outcome->historySaveError ? qPrintable(*outcome->historySaveError) : "no report");
        return 1;
    }
    if (!outcome->report->notRestored.isEmpty()) {
        std::fprintf(stderr, "%lld files were not put back\n", qlonglong(outcome->report->notRestored.size()));
        return 1;
    }
    return 0;
}

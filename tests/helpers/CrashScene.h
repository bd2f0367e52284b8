#pragma once

// The files of the crash test and where each one goes, shared by the test and the
// tidy_child helper it kills, so that both plan the same places.

#include "files/FileIdentity.h"
#include "fs/TidyLocations.h"
#include "plan/PlannedMove.h"

#include <QByteArray>
#include <QDir>
#include <QHashFunctions>
#include <QList>
#include <QString>

namespace CrashScene {

inline constexpr int fileCount = 1000;

enum class Place { across, within, trash };

inline QString nameOf(int i)
{
    return QStringLiteral("file %1.txt").arg(i, 4, 10, QLatin1Char('0'));
}

// Unique bytes per file, so a file can only be taken for itself; every seventh is
// large enough that a kill often lands inside its copy.
inline QByteArray contentOf(int i)
{
    const qsizetype extra = i % 7 == 0 ? 256 * 1024 : i % 97;
    return "file " + QByteArray::number(i) + '\n' + QByteArray(extra, char('a' + i % 26));
}

// Two files in five go to another file system, two stay on this one, one goes to the Trash.
inline Place placeOf(int i)
{
    switch (i % 5) {
    case 0:
    case 1:
        return Place::across;
    case 2:
    case 3:
        return Place::within;
    default:
        return Place::trash;
    }
}

inline QString folderOf(int i)
{
    return QStringLiteral("Folder %1").arg((i / 5) % 3);
}

// Files whose name is already taken at their destination by a file of the user's.
inline bool collides(int i)
{
    return i % 30 == 1 || i % 30 == 2;
}

// The file's number from its name; -1 for any other name.
inline int numberOf(const QString &name)
{
    if (name.size() != 13 || !name.startsWith(QLatin1String("file ")) || !name.endsWith(QLatin1String(".txt")))
        return -1;
    bool ok = false;
    const int i = name.mid(5, 4).toInt(&ok);
    return ok ? i : -1;
}

// The moves of one tidy of every file of the scene still in `downloads`: to `across`
// (another file system), to `within` (this one) or to the trash of `locations`.
inline QList<PlannedMove> plannedMoves(const QString &downloads, const QString &across, const QString &within,
                                       const TidyLocations &locations)
{
    QList<PlannedMove> moves;
    for (const QString &name : QDir(downloads).entryList(QDir::Files, QDir::Name)) {
        const int i = numberOf(name);
        if (i < 0)
            continue;
        const QString from = downloads + QLatin1Char('/') + name;
        PlannedMove move{.source = from, .reason = QStringLiteral("Crash test"),
                         .sourceIdentity = FileIdentity::current(from)};
        switch (placeOf(i)) {
        case Place::across:
        case Place::within:
            move.groupDirectory = (placeOf(i) == Place::across ? across : within) + QLatin1Char('/') + folderOf(i);
            move.destination = move.groupDirectory + QLatin1Char('/') + name;
            break;
        case Place::trash:
            move.action = RuleAction::trash;
            move.groupDirectory = locations.trashFolder;
            move.destination = locations.trashFolder + QLatin1Char('/') + name;
            break;
        }
        move.group = move.groupDirectory;
        moves.append(move);
    }
    return moves;
}

} // namespace CrashScene

#pragma once

// The files of the crash test and where each one goes, shared by the test and the
// tidy_child helper it kills, so that both plan the same places.

#include <QByteArray>
#include <QHashFunctions>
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

} // namespace CrashScene

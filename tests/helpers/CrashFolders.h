#pragma once

// The folders of the crash tests: a Downloads folder full of the scene's files, the
// places they are tidied to, the data folder and a trash of their own.

#include "CrashScene.h"
#include "FileHelpers.h"

#include "engine/EngineTypes.h"
#include "fs/FileMoves.h"
#include "fs/TidyLocations.h"
#include "text/Text.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace CrashScene {

using namespace Qt::StringLiterals;

// What a user's own file at a taken destination holds.
inline QByteArray userContentOf(int i)
{
    return "the user's own file " + QByteArray::number(i) + '\n';
}

// A Downloads folder full of files; a Documents folder on the other file system and
// a Sorted one on this one, each with some names already taken by the user's own
// files; the application's data folder and a trash of its own.
struct Scene
{
    QTemporaryDir root;
    QString downloads = root.path() + u"/Downloads"_s;
    QString within = root.path() + u"/Sorted"_s;
    QString data = root.path() + u"/data"_s;
    QString dataHome = root.path() + u"/xdg"_s;
    QString across;

    explicit Scene(const QString &otherRoot)
    {
        across = (otherRoot.isEmpty() ? root.path() : otherRoot + u"/"_s + QFileInfo(root.path()).fileName())
                 + u"/Documents"_s;
        // The system trash follows $XDG_DATA_HOME, here and in the helper.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        for (int i = 0; i < fileCount; ++i) {
            writeFile(downloads + u"/"_s + nameOf(i), contentOf(i));
            if (collides(i))
                writeFile(destinationOf(i), userContentOf(i));
        }
    }
    ~Scene()
    {
        if (!across.startsWith(root.path()))
            QDir(Text::parentPath(across)).removeRecursively();
    }
    Scene(const Scene &) = delete;
    Scene &operator=(const Scene &) = delete;

    [[nodiscard]] QString sourceOf(int i) const { return downloads + u"/"_s + nameOf(i); }
    [[nodiscard]] QString trashFiles() const { return dataHome + u"/Trash/files"_s; }
    [[nodiscard]] QString trashInfo() const { return dataHome + u"/Trash/info"_s; }
    // The planned place; a file that collides gets the next free name.
    [[nodiscard]] QString destinationOf(int i) const
    {
        switch (placeOf(i)) {
        case Place::across:
            return across + u"/"_s + folderOf(i) + u"/"_s + nameOf(i);
        case Place::within:
            return within + u"/"_s + folderOf(i) + u"/"_s + nameOf(i);
        case Place::trash:
            break;
        }
        return trashFiles() + u"/"_s + nameOf(i);
    }
    [[nodiscard]] QString tidiedPlaceOf(int i) const
    {
        const QString planned = destinationOf(i);
        return collides(i) ? FileMoves::collisionCandidate(planned, 2) : planned;
    }
    [[nodiscard]] TidyLocations locations() const { return TidyLocations::make(root.path(), data); }
};

// Every regular file below `folder`, hidden ones included, with its bytes.
inline QHash<QString, QByteArray> filesBelow(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

// Every file once with its bytes, in its source or at its tidied place; nothing
// of ours left behind; the history naming exactly the files that moved.
inline void verifyTidied(const Scene &scene, const HistorySnapshot &history)
{
    QCOMPARE(history.loadIssue, std::nullopt);

    QHash<QString, QByteArray> files = filesBelow(scene.downloads);
    files.insert(filesBelow(scene.across));
    files.insert(filesBelow(scene.within));
    files.insert(filesBelow(scene.trashFiles()));
    QHash<QString, int> placeOfFile; // path → file number
    for (int i = 0; i < fileCount; ++i) {
        if (collides(i))
            QCOMPARE(files.take(scene.destinationOf(i)), userContentOf(i));
        const bool atSource = files.contains(scene.sourceOf(i));
        const bool tidied = files.contains(scene.tidiedPlaceOf(i));
        QVERIFY2(atSource != tidied, qPrintable(nameOf(i) + (atSource ? u" is twice"_s : u" is lost"_s)));
        const QString path = atSource ? scene.sourceOf(i) : scene.tidiedPlaceOf(i);
        QVERIFY2(files.take(path) == contentOf(i), qPrintable(path));
        placeOfFile.insert(path, i);
    }
    // Temporary copies and anything else left over.
    QVERIFY2(files.isEmpty(), qPrintable(QStringList(files.keys()).join(u", "_s)));

    QStringList data = entries(scene.data);
    data.removeOne(u"history.json"_s);
    QVERIFY2(data.isEmpty(), qPrintable(data.join(u", "_s)));

    // No .trashinfo without its file, none of a file without it.
    QStringList orphans = entries(scene.trashInfo());
    for (const QString &name : entries(scene.trashFiles()))
        QVERIFY2(orphans.removeOne(name + u".trashinfo"_s), qPrintable(name));
    QVERIFY2(orphans.isEmpty(), qPrintable(orphans.join(u", "_s) + u": "_s
                                           + readFile(scene.trashInfo() + u"/"_s + orphans.value(0))));

    // Every file that left Downloads is on record, at the place it now has.
    QSet<QString> recorded;
    for (const HistoryEntry &entry : history.entries) {
        for (const HistoryRecord &record : entry.records) {
            if (!record.isUndoable())
                continue;
            QVERIFY2(!recorded.contains(record.from), qPrintable(record.from));
            recorded.insert(record.from);
            QVERIFY2(placeOfFile.contains(*record.to), qPrintable(*record.to));
            QCOMPARE(record.from, scene.sourceOf(placeOfFile.value(*record.to)));
        }
    }
    for (int i = 0; i < fileCount; ++i) {
        const bool moved = !QFile::exists(scene.sourceOf(i));
        QVERIFY2(recorded.contains(scene.sourceOf(i)) == moved, qPrintable(nameOf(i)));
    }
}

} // namespace CrashScene

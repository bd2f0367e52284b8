#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "../helpers/CrashScene.h"

#include "engine/TidyEngine.h"
#include "fs/FileMoves.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "text/Text.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <sys/mount.h>

using namespace Qt::StringLiterals;
using namespace CrashScene;

namespace {

constexpr int killedRuns = 16;

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + u"/tidy_child"_s;
}

QByteArray userContentOf(int i)
{
    return "the user's own file " + QByteArray::number(i) + '\n';
}

// A folder on another file system for the copies across: /dev/shm, else a tmpfs
// mounted for the test; none when the machine gives neither.
class OtherFileSystem
{
public:
    explicit OtherFileSystem(const QString &here)
    {
        m_shm = folderOnOtherDevice(here);
        if (m_shm) {
            m_path = m_shm->path();
            return;
        }
        if (!m_mountPoint.isValid())
            return;
        const QByteArray target = QFile::encodeName(m_mountPoint.path());
        if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=256m") == 0) {
            m_mounted = true;
            m_path = m_mountPoint.path();
        }
    }
    ~OtherFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
    OtherFileSystem(const OtherFileSystem &) = delete;
    OtherFileSystem &operator=(const OtherFileSystem &) = delete;

    // Empty when there is none.
    [[nodiscard]] const QString &path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_shm;
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_path;
};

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
QHash<QString, QByteArray> filesBelow(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

} // namespace

class tst_MoverCrash : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OtherFileSystem> m_other;

    // Starts the helper; kills it with SIGKILL after `killAfterMs` (none: lets it finish).
    void runChild(const Scene &scene, std::optional<int> killAfterMs)
    {
        QProcess child;
        child.start(helperPath(), {scene.downloads, scene.across, scene.within, scene.data});
        QVERIFY2(child.waitForStarted(10'000), qPrintable(child.errorString()));
        QVERIFY(child.waitForReadyRead(60'000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        if (killAfterMs) {
            QThread::msleep(static_cast<unsigned long>(*killAfterMs));
            child.kill();
            QVERIFY(child.waitForFinished(60'000));
        } else {
            QVERIFY(child.waitForFinished(300'000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        }
    }

    // What the kill left for the recovery to mend, counted into `seen`, so the log
    // shows which moments the runs hit.
    void census(const Scene &scene, QMap<QString, int> &seen)
    {
        QMap<QString, int> found;
        const auto count = [&found](const char *what) { ++found[QString::fromLatin1(what)]; };
        for (const QString &folder : {scene.across, scene.within}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                if (FileMoves::isTemporaryCopyName(QFileInfo(it.next()).fileName()))
                    count("temporary copies");
            }
        }
        for (int i = 0; i < fileCount; ++i) {
            if (QFile::exists(scene.sourceOf(i)) && QFile::exists(scene.tidiedPlaceOf(i)))
                count("files twice");
        }
        for (const QString &name : entries(scene.trashInfo())) {
            if (!QFile::exists(scene.trashFiles() + u"/"_s + name.chopped(10)))
                count("orphan .trashinfo");
        }
        for (const QString &name : entries(scene.data)) {
            if (name.startsWith(u"tidy-journal-"_s) && name.endsWith(u".json"_s))
                count("unfinished tidies");
            else if (name != u"history.json"_s && !name.endsWith(u".log"_s))
                count("store temporaries");
        }
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            qInfo("  left by the kill: %d %s", it.value(), qPrintable(it.key()));
            seen[it.key()] += it.value();
        }
    }

    // Every file once with its bytes, in its source or at its tidied place; nothing
    // of ours left behind; the history naming exactly the files that moved.
    void verifyRecovered(const Scene &scene, const HistorySnapshot &history)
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

    // Undoes every tidy on record and finds every file back in Downloads, and only
    // the user's own files where the tidy put them.
    void undoAll(const Scene &scene, TidyEngine &engine, const HistorySnapshot &history)
    {
        // Newest first, so the folders an older tidy made are empty when it is undone.
        for (auto it = history.entries.crbegin(); it != history.entries.crend(); ++it) {
            const HistoryEntry &entry = *it;
            if (!entry.isUndoable())
                continue;
            const std::optional<UndoOutcome> undone = QCoro::waitFor(engine.undo(entry.id));
            QVERIFY(undone && undone->report);
            QCOMPARE(undone->historySaveError, std::nullopt);
            QCOMPARE(undone->report->notRestored, (QMap<QString, FailureReason>{}));
            QCOMPARE(undone->report->renamed, (QMap<QString, QString>{}));
        }
        QStringList names;
        for (int i = 0; i < fileCount; ++i) {
            names.append(nameOf(i));
            QVERIFY2(readFile(scene.sourceOf(i)) == contentOf(i), qPrintable(nameOf(i)));
        }
        QCOMPARE(entries(scene.downloads), names);
        QHash<QString, QByteArray> expected;
        for (int i = 0; i < fileCount; ++i) {
            if (collides(i))
                expected.insert(scene.destinationOf(i), userContentOf(i));
        }
        QHash<QString, QByteArray> left = filesBelow(scene.across);
        left.insert(filesBelow(scene.within));
        QCOMPARE(left, expected);
        // The folders the tidy made are gone again; the user's stays.
        QCOMPARE(entries(scene.across), QStringList{folderOf(0)});
        QCOMPARE(entries(scene.within), QStringList{folderOf(0)});
        QCOMPARE(entries(scene.trashFiles()), QStringList{});
        QCOMPARE(entries(scene.trashInfo()), QStringList{});
    }

    // The next start: recovery, the checks, then an undo of everything.
    void startAgainAndUndo(const Scene &scene)
    {
        TidyEngine engine(scene.locations(), std::make_shared<SystemTrash>(),
                          [] { return QDateTime::currentDateTimeUtc(); });
        const HistorySnapshot history = QCoro::waitFor(engine.history());
        verifyRecovered(scene, history);
        if (QTest::currentTestFailed())
            return;
        undoAll(scene, engine, history);
    }

private slots:
    void initTestCase()
    {
        // A missing helper is a build fault, never a reason to pass.
        QVERIFY2(QFile::exists(helperPath()), "the tidy_child helper was not built next to the tests");
        m_other = std::make_unique<OtherFileSystem>(QDir::tempPath());
        if (m_other->path().isEmpty())
            qWarning("no second file system (neither /dev/shm nor a tmpfs mount): "
                     "every move is a rename, no copy across file systems is killed");
    }

    void killedAtRandomMoments()
    {
        // A full run first: it must finish, and it gives the span to kill within.
        QElapsedTimer clock;
        int spanMs = 0;
        {
            Scene scene(m_other->path());
            clock.start();
            runChild(scene, std::nullopt);
            if (QTest::currentTestFailed())
                return;
            spanMs = std::max(50, int(clock.elapsed()));
            QCOMPARE(entries(scene.downloads), QStringList{});
            startAgainAndUndo(scene);
            if (QTest::currentTestFailed())
                return;
        }

        QMap<QString, int> seen;
        for (int run = 0; run < killedRuns; ++run) {
            Scene scene(m_other->path());
            const int delay = QRandomGenerator::global()->bounded(spanMs);
            qInfo("run %d: killed after %d ms of a %d ms tidy", run, delay, spanMs);
            runChild(scene, delay);
            if (QTest::currentTestFailed())
                return;
            census(scene, seen);
            if (run == killedRuns - 1) {
                // A tidy started after the recovery goes on from where the killed one stopped.
                {
                    TidyEngine engine(scene.locations(), std::make_shared<SystemTrash>(),
                                      [] { return QDateTime::currentDateTimeUtc(); });
                    verifyRecovered(scene, QCoro::waitFor(engine.history()));
                    if (QTest::currentTestFailed())
                        return;
                }
                runChild(scene, std::nullopt);
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(entries(scene.downloads), QStringList{});
            }
            startAgainAndUndo(scene);
            if (QTest::currentTestFailed())
                return;
        }
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            qInfo("all runs: %d %s mended", it.value(), qPrintable(it.key()));
    }
};

ZIRU_TEST_MAIN(tst_MoverCrash)
#include "tst_MoverCrash.moc"

/*
 * Runs a helper process that tidies a scene of files, kills it at random moments, and checks that
 * the next engine start recovers and that undo brings the files back. One uninterrupted run
 * measures the time span; every later run builds its own Scene and passes through runChild, census
 * and startAgainAndUndo. The census has to come before an engine is created, because recovery
 * would mend what it counts. A failed QVERIFY or QCOMPARE only leaves the function it stands in,
 * so callers test currentTestFailed() after the helpers that check.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "../helpers/CrashFolders.h"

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

using namespace Qt::StringLiterals;
using namespace CrashScene;

namespace {

// Each run draws its own delay, and the last one also checks that a tidy can go on after recovery.
constexpr int killedRuns = 16;

QString helperPath()
{
    // Looked up beside the test binary, so the working directory does not matter.
    return QCoreApplication::applicationDirPath() + u"/tidy_child"_s;
}

} // namespace

class tst_MoverCrash : public QObject
{
    Q_OBJECT

private:
    // Set in initTestCase and shared by every Scene; its path is empty when there is no second
    // file system.
    std::unique_ptr<OtherFileSystem> m_other;

    // Starts the helper; kills it with SIGKILL after `killAfterMs` (none: lets it finish).
    void runChild(const Scene &scene, std::optional<int> killAfterMs)
    {
        QProcess child;
        // The folders are passed without option names, so their order is part of the contract with
        // the helper.
        child.start(helperPath(), {scene.downloads, scene.across, scene.within, scene.data});
        QVERIFY2(child.waitForStarted(10'000), qPrintable(child.errorString()));
        QVERIFY(child.waitForReadyRead(60'000));
        // The delay counts from this line, which keeps process start-up out of it.
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        if (killAfterMs) {
            QThread::msleep(static_cast<unsigned long>(*killAfterMs));
            child.kill();
            // The process must be gone before the caller looks at the files. The exit status is
            // not checked here, since the helper may have finished before the kill arrived.
            QVERIFY(child.waitForFinished(60'000));
        } else {
            QVERIFY(child.waitForFinished(300'000));
            // An exit code means something only after a normal exit, so the status is compared
            // first.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        }
    }

    // What the kill left for the recovery to mend, counted into `seen`, so the log
    // shows which moments the runs hit.
    void census(const Scene &scene, QMap<QString, int> &seen)
    {
        // Counts for this run alone; they are added to `seen` at the end.
        QMap<QString, int> found;
        const auto count = [&found](const char *what) { ++found[QString::fromLatin1(what)]; };
        for (const QString &folder : {scene.across, scene.within}) {
            // Without QDir::Hidden, names that start with a dot would be skipped.
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                if (FileMoves::isTemporaryCopyName(QFileInfo(it.next()).fileName()))
                    count("temporary copies");
            }
        }
        for (int i = 0; i < fileCount; ++i) {
            // A plain rename leaves the file at one end only, so finding both means the kill came
            // before the source was removed.
            if (QFile::exists(scene.sourceOf(i)) && QFile::exists(scene.tidiedPlaceOf(i)))
                count("files twice");
        }
        for (const QString &name : entries(scene.trashInfo())) {
            // ".trashinfo" is 10 characters long: "a.pdf.trashinfo" is cut to "a.pdf", which
            // should then exist among the trashed files.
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

    // Undoes every tidy on record and finds every file back in Downloads, and only
    // the user's own files where the tidy put them.
    void undoAll(const Scene &scene, TidyEngine &engine, const HistorySnapshot &history)
    {
        // Newest first, so the folders an older tidy made are empty when it is undone.
        for (auto it = history.entries.crbegin(); it != history.entries.crend(); ++it) {
            const HistoryEntry &entry = *it;
            // Skipping an entry hides nothing: had it moved files, the checks after the loop would
            // miss them in Downloads.
            if (!entry.isUndoable())
                continue;
            // waitFor spins an event loop until the coroutine is done, so the undos run strictly
            // one after another.
            const std::optional<UndoOutcome> undone = QCoro::waitFor(engine.undo(entry.id));
            QVERIFY(undone && undone->report);
            QCOMPARE(undone->historySaveError, std::nullopt);
            QCOMPARE(undone->report->notRestored, (QMap<QString, FailureReason>{}));
            // No file may come back under another name.
            QCOMPARE(undone->report->renamed, (QMap<QString, QString>{}));
        }
        QStringList names;
        for (int i = 0; i < fileCount; ++i) {
            names.append(nameOf(i));
            // Contents are compared, not mere existence, so a half-written copy fails.
            QVERIFY2(readFile(scene.sourceOf(i)) == contentOf(i), qPrintable(nameOf(i)));
        }
        // This is a list comparison: extra files fail it, and so does an order other than that of
        // the indexes.
        QCOMPARE(entries(scene.downloads), names);
        QHash<QString, QByteArray> expected;
        for (int i = 0; i < fileCount; ++i) {
            // Only at a colliding destination did the user have a file beforehand, so only those
            // may remain.
            if (collides(i))
                expected.insert(scene.destinationOf(i), userContentOf(i));
        }
        QHash<QString, QByteArray> left = filesBelow(scene.across);
        left.insert(filesBelow(scene.within));
        // Paths and contents must both match, so a leftover temporary copy fails as surely as an
        // overwritten user file.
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
        // The checks read the disk right after this, so recovery has to be complete once the
        // history is delivered.
        const HistorySnapshot history = QCoro::waitFor(engine.history());
        verifyTidied(scene, history);
        // Undoing now would change the very state that failed the checks.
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
        // Declared outside the block because it outlives the first scene.
        int spanMs = 0;
        {
            Scene scene(m_other->path());
            // Started after the scene is built, but before the helper starts. The span thus
            // includes start-up, and a long delay may fall after the tidy has ended.
            clock.start();
            runChild(scene, std::nullopt);
            if (QTest::currentTestFailed())
                return;
            // The floor keeps a useful range on fast machines: a 20 ms run gives 50, hence delays
            // from 0 to 49.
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
                    // The inner block destroys this engine before the helper works on the same
                    // data folder again.
                    TidyEngine engine(scene.locations(), std::make_shared<SystemTrash>(),
                                      [] { return QDateTime::currentDateTimeUtc(); });
                    verifyTidied(scene, QCoro::waitFor(engine.history()));
                    if (QTest::currentTestFailed())
                        return;
                }
                runChild(scene, std::nullopt);
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(entries(scene.downloads), QStringList{});
            }
            // After the last run the history can hold both the killed tidy and the one that
            // followed, and both are undone here.
            startAgainAndUndo(scene);
            if (QTest::currentTestFailed())
                return;
        }
        // Information only: a kind of leftover that no run hit is absent and fails nothing.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            qInfo("all runs: %d %s mended", it.value(), qPrintable(it.key()));
    }
};

ZIRU_TEST_MAIN(tst_MoverCrash)
#include "tst_MoverCrash.moc"

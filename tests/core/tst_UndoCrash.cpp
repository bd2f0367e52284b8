#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "../helpers/CrashFolders.h"

#include "engine/TidyEngine.h"
#include "fs/Trashing.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;
using namespace CrashScene;

namespace {

constexpr int killedRuns = 10;
constexpr int placingRuns = 4;

QString programPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u"/"_s + name;
}

std::unique_ptr<TidyEngine> engineFor(const Scene &scene)
{
    return std::make_unique<TidyEngine>(scene.locations(), std::make_shared<SystemTrash>(),
                                        [] { return QDateTime::currentDateTimeUtc(); });
}

} // namespace

// Undos of a tidy of the scene's 1,000 files, two in five of them on another file
// system, killed at random moments and right after a copy back was renamed into
// place: the next start finishes or cleans each one, every file is in one place with
// its bytes, the history says which came back, and a second undo brings the rest.
class tst_UndoCrash : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OtherFileSystem> m_other;

    // Tidies every file of the scene in this process, as the application does.
    void tidy(const Scene &scene)
    {
        const std::unique_ptr<TidyEngine> engine = engineFor(scene);
        QCOMPARE(QCoro::waitFor(engine->history()).loadIssue, std::nullopt);
        const QList<PlannedMove> moves = plannedMoves(scene.downloads, scene.across, scene.within, scene.locations());
        QCOMPARE(moves.size(), fileCount);
        const std::optional<TidyResult> result = QCoro::waitFor(engine->tidy(moves, HistoryKind::automatic));
        QVERIFY(result);
        QCOMPARE(result->historySaveError, std::nullopt);
        QCOMPARE(result->entry.tidiedCount(), fileCount);
    }

    // Runs the undo helper: killed after `killAfterMs`, or by the hook as `hook` says,
    // or to its end.
    void runUndo(const Scene &scene, std::optional<int> killAfterMs, const QByteArray &hook = {})
    {
        QProcess child;
        if (!hook.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LD_PRELOAD"_s, programPath(u"placing_hook.so"_s));
            environment.insert(u"ZIRU_PLACING_HOOK"_s, QString::fromLatin1(hook));
            child.setProcessEnvironment(environment);
        }
        child.start(programPath(u"undo_child"_s), {scene.data});
        QVERIFY2(child.waitForStarted(10'000), qPrintable(child.errorString()));
        QVERIFY(child.waitForReadyRead(60'000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        if (killAfterMs) {
            QThread::msleep(static_cast<unsigned long>(*killAfterMs));
            child.kill();
            QVERIFY(child.waitForFinished(60'000));
            return;
        }
        QVERIFY(child.waitForFinished(300'000));
        if (!hook.isEmpty()) {
            // The hook's kill, not an end of its own.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            return;
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    }

    // What the kill left for the next start to mend, counted into `seen`, so the log
    // shows which moments the runs hit; returns the files found twice.
    int census(const Scene &scene, QMap<QString, int> &seen)
    {
        QMap<QString, int> found;
        for (const QString &name : entries(scene.downloads)) {
            if (FileMoves::isTemporaryCopyName(name))
                ++found[u"temporary copies"_s];
        }
        for (int i = 0; i < fileCount; ++i) {
            if (QFile::exists(scene.sourceOf(i)) && QFile::exists(scene.tidiedPlaceOf(i)))
                ++found[u"files twice"_s];
        }
        for (const QString &name : entries(scene.trashInfo())) {
            if (!QFile::exists(scene.trashFiles() + u"/"_s + name.chopped(10)))
                ++found[u"orphan .trashinfo"_s];
        }
        for (const QString &name : entries(scene.data)) {
            if (name.startsWith(u"undo-journal-"_s) && name.endsWith(u".json"_s))
                ++found[u"unfinished undos"_s];
        }
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            qInfo("  left by the kill: %d %s", it.value(), qPrintable(it.key()));
            seen[it.key()] += it.value();
        }
        return found.value(u"files twice"_s);
    }

    // Every file once with its bytes, at its source when the history says it came
    // back and where the tidy put it otherwise; nothing of ours left behind.
    void verifyRecovered(const Scene &scene, const HistorySnapshot &history)
    {
        QCOMPARE(history.loadIssue, std::nullopt);
        QCOMPARE(history.entries.size(), 1);
        const HistoryEntry &entry = history.entries.first();
        QCOMPARE(entry.records.size(), fileCount);

        QHash<QString, QByteArray> files = filesBelow(scene.downloads);
        files.insert(filesBelow(scene.across));
        files.insert(filesBelow(scene.within));
        files.insert(filesBelow(scene.trashFiles()));
        for (const HistoryRecord &record : entry.records) {
            const int i = numberOf(Text::lastPathComponent(record.from));
            QVERIFY2(i >= 0, qPrintable(record.from));
            QCOMPARE(record.from, scene.sourceOf(i));
            if (collides(i))
                QCOMPARE(files.take(scene.destinationOf(i)), userContentOf(i));
            QString place;
            if (record.restoredAt) {
                QCOMPARE(record.restoredPath, scene.sourceOf(i));
                QCOMPARE(record.restoredIdentity, FileIdentity::current(scene.sourceOf(i)));
                place = scene.sourceOf(i);
            } else {
                if (placeOf(i) != Place::trash)
                    QCOMPARE(record.to, scene.tidiedPlaceOf(i));
                place = *record.to;
            }
            const QByteArray bytes = files.take(place);
            QVERIFY2(bytes == contentOf(i), qPrintable(place + (bytes == "<unreadable>" ? u" is lost"_s : u""_s)));
        }
        // A second copy of a file, a temporary copy or anything else.
        QVERIFY2(files.isEmpty(), qPrintable(QStringList(files.keys()).join(u", "_s)));

        QStringList data = entries(scene.data);
        data.removeOne(u"history.json"_s);
        QVERIFY2(data.isEmpty(), qPrintable(data.join(u", "_s)));

        // The Trash lists exactly the files in it.
        QStringList infos = entries(scene.trashInfo());
        for (const QString &name : entries(scene.trashFiles()))
            QVERIFY2(infos.removeOne(name + u".trashinfo"_s), qPrintable(name));
        QVERIFY2(infos.isEmpty(), qPrintable(infos.join(u", "_s)));

        // The state follows from the records put back.
        const int restored = entry.restoredCount();
        if (restored == 0)
            QCOMPARE(entry.state, HistoryState::active());
        else if (restored < fileCount)
            QCOMPARE(entry.state, HistoryState::partiallyUndone(restored, fileCount));
        else
            QCOMPARE(entry.state.kind, HistoryState::Kind::undone);
    }

    // The second undo brings every file back; only the user's own files stay where
    // the tidy went, and the folders it made are gone.
    void undoTheRest(const Scene &scene, TidyEngine &engine, const HistoryEntry &entry)
    {
        if (entry.isUndoable()) {
            const std::optional<UndoOutcome> undone = QCoro::waitFor(engine.undo(entry.id));
            QVERIFY(undone && undone->report);
            QCOMPARE(undone->historySaveError, std::nullopt);
            QCOMPARE(undone->report->notRestored, (QMap<QString, FailureReason>{}));
            QCOMPARE(undone->report->renamed, (QMap<QString, QString>{}));
            QCOMPARE(undone->history.first().state.kind, HistoryState::Kind::undone);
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
        QCOMPARE(entries(scene.across), QStringList{folderOf(0)});
        QCOMPARE(entries(scene.within), QStringList{folderOf(0)});
        QCOMPARE(entries(scene.trashFiles()), QStringList{});
        QCOMPARE(entries(scene.trashInfo()), QStringList{});
    }

    // The next start, its checks, then the second undo.
    void startAgainAndUndoTheRest(const Scene &scene)
    {
        const std::unique_ptr<TidyEngine> engine = engineFor(scene);
        const HistorySnapshot history = QCoro::waitFor(engine->history());
        verifyRecovered(scene, history);
        if (QTest::currentTestFailed())
            return;
        undoTheRest(scene, *engine, history.entries.first());
    }

private slots:
    void initTestCase()
    {
        // A missing helper is a build fault, never a reason to pass.
        QVERIFY2(QFile::exists(programPath(u"undo_child"_s)), "the undo_child helper was not built next to the tests");
        QVERIFY2(QFile::exists(programPath(u"placing_hook.so"_s)),
                 "the placing_hook library was not built next to the tests");
        m_other = std::make_unique<OtherFileSystem>(QDir::tempPath());
        if (m_other->path().isEmpty())
            QSKIP("No second file system (neither /dev/shm nor a tmpfs mount, which needs root): an undo's "
                  "copies across file systems cannot be made here");
    }

    void killedAtRandomMoments()
    {
        // A full undo first: it must finish, and it gives the span to kill within.
        int spanMs = 0;
        {
            Scene scene(m_other->path());
            tidy(scene);
            if (QTest::currentTestFailed())
                return;
            QElapsedTimer clock;
            clock.start();
            runUndo(scene, std::nullopt);
            if (QTest::currentTestFailed())
                return;
            spanMs = std::max(50, int(clock.elapsed()));
            startAgainAndUndoTheRest(scene);
            if (QTest::currentTestFailed())
                return;
        }

        QMap<QString, int> seen;
        for (int run = 0; run < killedRuns; ++run) {
            Scene scene(m_other->path());
            tidy(scene);
            if (QTest::currentTestFailed())
                return;
            const int delay = QRandomGenerator::global()->bounded(spanMs);
            qInfo("run %d: killed after %d ms of a %d ms undo", run, delay, spanMs);
            runUndo(scene, delay);
            if (QTest::currentTestFailed())
                return;
            (void)census(scene, seen);
            startAgainAndUndoTheRest(scene);
            if (QTest::currentTestFailed())
                return;
        }
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            qInfo("all runs: %d %s mended", it.value(), qPrintable(it.key()));
    }

    // The worst moment: a copy back is complete under its own name, the file it was
    // copied from not yet removed. The next start proves the copy and removes the other.
    void killedAtTheRenameIntoPlace()
    {
        constexpr int acrossCount = fileCount * 2 / 5;
        for (int run = 0; run < placingRuns; ++run) {
            Scene scene(m_other->path());
            tidy(scene);
            if (QTest::currentTestFailed())
                return;
            const int placed = run == 0 ? 1 : 1 + QRandomGenerator::global()->bounded(acrossCount);
            qInfo("run %d: killed after copy %d of %d was put in place", run, placed, acrossCount);
            runUndo(scene, std::nullopt, QByteArray::number(placed) + ":kill");
            if (QTest::currentTestFailed())
                return;
            QMap<QString, int> seen;
            QCOMPARE(census(scene, seen), 1);
            startAgainAndUndoTheRest(scene);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

ZIRU_TEST_MAIN(tst_UndoCrash)
#include "tst_UndoCrash.moc"

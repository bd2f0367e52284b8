#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "../helpers/CrashFolders.h"

#include "engine/TidyEngine.h"
#include "fs/DataFolderLock.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"
#include "history/TidyRecovery.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace CrashScene;

namespace {

QString programPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u"/"_s + name;
}

// Whether the process is stopped, as /proc tells.
bool isStopped(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (name) S …": the state follows the last parenthesis.
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) == "T";
}

// Files found both at their source and at their tidied place.
int filesTwice(const Scene &scene)
{
    int twice = 0;
    for (int i = 0; i < fileCount; ++i)
        twice += QFile::exists(scene.sourceOf(i)) && QFile::exists(scene.tidiedPlaceOf(i));
    return twice;
}

std::unique_ptr<TidyEngine> engineFor(const Scene &scene)
{
    return std::make_unique<TidyEngine>(scene.locations(), std::make_shared<SystemTrash>(),
                                        [] { return QDateTime::currentDateTimeUtc(); });
}

} // namespace

// One engine at a time owns a data folder: a second one, in another process, reads
// the history but neither tidies nor undoes nor takes the first one's journal.
class tst_DataFolderOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A missing helper is a build fault, never a reason to pass.
        QVERIFY2(QFile::exists(programPath(u"tidy_child"_s)), "the tidy_child helper was not built next to the tests");
        QVERIFY2(QFile::exists(programPath(u"placing_hook.so"_s)),
                 "the placing_hook library was not built next to the tests");
    }

    void oneOwnerAtATime()
    {
        QTemporaryDir root;
        const QString folder = root.path() + u"/data"_s;
        std::optional<DataFolderLock> first(DataFolderLock::acquire(folder));
        QCOMPARE(first->state(), DataFolderLock::State::held);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(DataFolderLock::acquire(folder).state(), DataFolderLock::State::busy);
        first.reset();
        QCOMPARE(DataFolderLock::acquire(folder).state(), DataFolderLock::State::held);
        // Nothing is added to the folder.
        QCOMPARE(entries(folder), QStringList{});
    }

    void secondEngineLeavesTheFirstAlone_data()
    {
        QTest::addColumn<bool>("firstGoesOn");
        QTest::addRow("the first engine goes on") << true;
        QTest::addRow("the first engine is killed where it stopped") << false;
    }

    // The first engine is stopped at the worst moment of a tidy: a copy across file
    // systems is in place, its source not yet removed. The second one must not take
    // the first one's journal for a tidy cut short and remove that source.
    void secondEngineLeavesTheFirstAlone()
    {
        QFETCH(bool, firstGoesOn);
        OtherFileSystem other(QDir::tempPath());
        if (other.path().isEmpty())
            QSKIP("No second file system (neither /dev/shm nor a tmpfs mount, which needs root): no copy "
                  "across file systems can be stopped here");
        Scene scene(other.path());

        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LD_PRELOAD"_s, programPath(u"placing_hook.so"_s));
        environment.insert(u"ZIRU_PLACING_HOOK"_s, u"1:stop"_s);
        first.setProcessEnvironment(environment);
        first.start(programPath(u"tidy_child"_s), {scene.downloads, scene.across, scene.within, scene.data});
        QVERIFY2(first.waitForStarted(10'000), qPrintable(first.errorString()));
        QVERIFY(first.waitForReadyRead(60'000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("ready"));
        const QDeadlineTimer deadline(60'000);
        while (!isStopped(first.processId()) && !deadline.hasExpired())
            QThread::msleep(5);
        QVERIFY2(isStopped(first.processId()), "the first engine never reached a copy across file systems");
        QCOMPARE(filesTwice(scene), 1);
        const QStringList journal = entries(scene.data).filter(u"tidy-journal-"_s);
        QCOMPARE(journal.size(), 2);

        {
            const std::unique_ptr<TidyEngine> second = engineFor(scene);
            const HistorySnapshot history = QCoro::waitFor(second->history());
            QCOMPARE(history.loadIssue, StoreLoadIssue::inUse());
            const QList<PlannedMove> moves =
                plannedMoves(scene.downloads, scene.across, scene.within, scene.locations());
            QVERIFY(!moves.isEmpty());
            QCOMPARE(QCoro::waitFor(second->tidy(moves, HistoryKind::reviewed)), std::nullopt);
            QCOMPARE(QCoro::waitFor(second->undo(QUuid::createUuid())), std::nullopt);
            // Automatic tidying waits as for a history that cannot be written.
            ScanRequest request{.settings = TidySettings::factory(scene.locations()),
                                .autoTidy = true,
                                .autoTidyAllowed = true};
            request.settings.watchedFolders = {scene.downloads};
            const std::optional<ScanOutcome> scan = QCoro::waitFor(second->scan(request, CancelToken()));
            QVERIFY(scan);
            QCOMPARE(scan->autoTidy, std::nullopt);
        }
        {
            // Even a process that never asked for the folder leaves a journal alone
            // while the tidy writing it runs.
            HistoryStore store(scene.locations(), QDateTime::currentDateTimeUtc());
            const RecoveryReport report =
                TidyRecovery::run(store, scene.locations(), QDateTime::currentDateTimeUtc());
            QCOMPARE(report, RecoveryReport{});
        }
        QCOMPARE(filesTwice(scene), 1);
        QCOMPARE(entries(scene.data).filter(u"tidy-journal-"_s), journal);

        if (firstGoesOn) {
            QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
            QVERIFY(first.waitForFinished(300'000));
            QCOMPARE(first.exitStatus(), QProcess::NormalExit);
            QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
        } else {
            first.kill();
            QVERIFY(first.waitForFinished(60'000));
        }

        // Nothing lost: every file once, with its bytes, and on record where it moved.
        const std::unique_ptr<TidyEngine> next = engineFor(scene);
        const HistorySnapshot history = QCoro::waitFor(next->history());
        verifyTidied(scene, history);
        if (firstGoesOn)
            QCOMPARE(entries(scene.downloads), QStringList{});
    }
};

ZIRU_TEST_MAIN(tst_DataFolderOwner)
#include "tst_DataFolderOwner.moc"

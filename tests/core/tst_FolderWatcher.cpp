/*
 * Checks FolderWatcher against real folders on disk: which changes make it emit ticked, how many
 * ticks a burst gives, and which changes stay silent. The tests build temporary folders, put the
 * starting files in place, construct the watcher, attach a QSignalSpy and only then make the
 * change. The order matters, since setup made after the watcher starts could itself tick. Where
 * the program's own changes are involved, the test and the watcher share an OwnChangeLog, and the
 * notes in it decide which events are hidden. Silence is tested by running the event loop for a
 * fixed time and counting ticks.
 */
#include "TestEnvironment.h"

#include "fs/FileMoves.h"
#include "fs/OwnChangeLog.h"
#include "watch/FolderWatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// In seconds, unlike the two millisecond constants below. quietMs must stay well above it: 800 ms
// of waiting covers a 300 ms window and leaves 500 ms for late delivery.
constexpr double latency = 0.3;
constexpr int tickTimeoutMs = 3000;
// Long enough for an event (or a window's closing tick) to arrive if one were coming.
constexpr int quietMs = 800;

// Creates the file or truncates an existing one, so the same helper serves as both "create" and
// "rewrite". The file is closed when it goes out of scope, before the caller's next step. A failed
// open marks the test as failed but returns only from this helper.
void write(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

using Change = OwnChangeLog::Change;

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. Each test builds its own folders and watcher, so none
// depends on another having run.
class TestFolderWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeTicks_data();
    void changeTicks();
    void burstGivesOneOrTwoTicks();
    void ownChangesGiveNoTick();
    void otherProgramsChangeOfAnOwnNameTicks_data();
    void otherProgramsChangeOfAnOwnNameTicks();
    void folderItselfGoneTicks_data();
    void folderItselfGoneTicks();
    void laterChangeTicksAgainUntilStopped();
    void stopEndsTicks();
    void emptyListIsIdle();
    void unwatchablePathsAreSkipped();
};

// The strings must match the branches in changeTicks(). A row without a branch would change
// nothing, and its wait would time out.
void TestFolderWatcher::changeTicks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addRow("file created and written") << "create";
    QTest::addRow("existing file rewritten") << "rewrite";
    QTest::addRow("file deleted") << "delete";
    QTest::addRow("file renamed in place") << "rename";
    QTest::addRow("file moved in") << "moveIn";
    QTest::addRow("file moved out") << "moveOut";
    QTest::addRow("attributes changed") << "chmod";
    QTest::addRow("sub-folder created") << "mkdir";
}

void TestFolderWatcher::changeTicks()
{
    QFETCH(QString, change);
    QTemporaryDir watched;
    QTemporaryDir elsewhere;
    const QString existing = watched.filePath(QStringLiteral("a.pdf"));
    const QString outside = elsewhere.filePath(QStringLiteral("b.pdf"));
    write(existing);
    write(outside);

    FolderWatcher watcher({watched.path()}, latency);
    // Construction alone starts the watching; there is no separate start call.
    QVERIFY(watcher.isRunning());
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    if (change == QLatin1String("create"))
        write(watched.filePath(QStringLiteral("new.pdf")));
    else if (change == QLatin1String("rewrite"))
        write(existing, "changed");
    else if (change == QLatin1String("delete"))
        QVERIFY(QFile::remove(existing));
    else if (change == QLatin1String("rename"))
        QVERIFY(QFile::rename(existing, watched.filePath(QStringLiteral("c.pdf"))));
    else if (change == QLatin1String("moveIn"))
        QVERIFY(QFile::rename(outside, watched.filePath(QStringLiteral("b.pdf"))));
    else if (change == QLatin1String("moveOut"))
        QVERIFY(QFile::rename(existing, elsewhere.filePath(QStringLiteral("a.pdf"))));
    else if (change == QLatin1String("chmod"))
        QCOMPARE(::chmod(QFile::encodeName(existing).constData(), 0600), 0);
    else if (change == QLatin1String("mkdir"))
        QVERIFY(QDir(watched.path()).mkdir(QStringLiteral("Invoices")));

    // wait() runs the event loop and succeeds only on a tick emitted during the call. That suits
    // this test, as no events are processed between the change and here.
    QVERIFY(ticks.wait(tickTimeoutMs));
}

void TestFolderWatcher::burstGivesOneOrTwoTicks()
{
    // A longer window, so that the whole burst surely falls into one.
    constexpr double burstLatency = 1.0;
    QTemporaryDir watched;
    FolderWatcher watcher({watched.path()}, burstLatency);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    // Events are read between the files, as they would be while a download lands.
    for (int i = 0; i < 100; ++i) {
        write(watched.filePath(QStringLiteral("file %1.pdf").arg(i)));
        QCoreApplication::processEvents();
    }

    // The processEvents() calls above may already have delivered the first tick, and wait() would
    // then look for a further one. Checking the count accepts a tick recorded earlier.
    QVERIFY(QTest::qWaitFor([&] { return !ticks.isEmpty(); }, tickTimeoutMs));
    // Lets the window run out before counting: 1000 ms of latency plus 800 ms, so 1800 ms after
    // the first tick was seen.
    QTest::qWait(int(burstLatency * 1000) + quietMs);
    // One tick may open the window and one may close it. A tick per file would give up to 100.
    QVERIFY2(ticks.count() >= 1 && ticks.count() <= 2, qPrintable(QString::number(ticks.count())));
}

void TestFolderWatcher::ownChangesGiveNoTick()
{
    QTemporaryDir watched;
    QTemporaryDir elsewhere;
    const QString loose = watched.filePath(QStringLiteral("a.pdf"));
    const QString incoming = elsewhere.filePath(QStringLiteral("b.pdf"));
    write(loose);
    write(incoming);
    QVERIFY(QDir(watched.path()).mkdir(QStringLiteral("Old")));

    auto ownChanges = std::make_shared<OwnChangeLog>();
    FolderWatcher watcher({watched.path()}, latency, ownChanges);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    // What the Mover does: a folder created, a file moved out of and one into the folder.
    ownChanges->note(watched.path(), QStringLiteral("Invoices"), Change::folderMade);
    QVERIFY(QDir(watched.path()).mkdir(QStringLiteral("Invoices")));
    // Only the departure is noted. The file lands in Invoices, below the watched folder, and that
    // arrival must not tick either, although nothing in the log covers it.
    ownChanges->notePath(loose, Change::renamedAway);
    QVERIFY(QFile::rename(loose, watched.filePath(QStringLiteral("Invoices/a.pdf"))));
    // The note carries the name the file gets in the watched folder. Its old folder is not
    // watched, so leaving it needs no note.
    ownChanges->notePath(watched.filePath(QStringLiteral("b.pdf")), Change::arrived);
    QVERIFY(QFile::rename(incoming, watched.filePath(QStringLiteral("b.pdf"))));
    ownChanges->note(watched.path(), QStringLiteral("Old"), Change::folderRemoved);
    QVERIFY(QDir(watched.path()).rmdir(QStringLiteral("Old")));

    QTest::qWait(quietMs);
    QCOMPARE(ticks.count(), 0);

    // Someone else's change in the same folder still ticks.
    write(watched.filePath(QStringLiteral("c.pdf")));
    // Also shows that the silence above came from the notes and not from a watcher that had
    // stopped working.
    QVERIFY(ticks.wait(tickTimeoutMs));
}

// Our own change of a name hides only the events that change made: another
// program's change of the same name, moments later, is news.
void TestFolderWatcher::otherProgramsChangeOfAnOwnNameTicks_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addRow("a file written where the Mover just moved one away") << 0;
    QTest::addRow("a file renamed in where the Mover just moved one away") << 1;
    QTest::addRow("a file rewritten just after an undo put it back") << 2;
    QTest::addRow("a file written where an undo just removed its folder") << 3;
}

// Both changes touch the name a.pdf, and the test does not run the event loop between them. The
// watcher can therefore meet both sets of events together, and must still tick for the second
// although the log holds a fresh note on that name.
void TestFolderWatcher::otherProgramsChangeOfAnOwnNameTicks()
{
    QFETCH(int, scenario);
    QTemporaryDir watched;
    QTemporaryDir elsewhere;
    const QString name = watched.filePath(QStringLiteral("a.pdf"));
    const QString away = watched.filePath(QStringLiteral("Documents/a.pdf"));
    write(elsewhere.filePath(QStringLiteral("other.pdf")), "someone else's");
    QVERIFY(QDir(watched.path()).mkpath(QStringLiteral("Documents")));
    // Here a.pdf is a folder, so that removing it frees the name for the other program's file.
    if (scenario == 3)
        QVERIFY(QDir(watched.path()).mkdir(QStringLiteral("a.pdf")));
    else if (scenario == 2)
        write(away);
    else
        write(name);

    auto ownChanges = std::make_shared<OwnChangeLog>();
    FolderWatcher watcher({watched.path()}, latency, ownChanges);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    // Our own change, noted as the file moves do it.
    if (scenario == 3) {
        QVERIFY(QDir(watched.path()).rmdir(QStringLiteral("a.pdf")));
        // Noted after the removal, unlike in ownChangesGiveNoTick(). The event loop has not run in
        // between.
        ownChanges->notePath(name, Change::folderRemoved);
    } else if (scenario == 2) {
        QVERIFY(FileMoves::moveToFreeName(away, name, ownChanges.get()));
    } else {
        QVERIFY(FileMoves::moveToFreeName(name, away, ownChanges.get()));
    }

    // Then the other program's.
    if (scenario == 1)
        QVERIFY(QFile::rename(elsewhere.filePath(QStringLiteral("other.pdf")), name));
    else
        write(name, "someone else's");

    QVERIFY(ticks.wait(tickTimeoutMs));
}

void TestFolderWatcher::folderItselfGoneTicks_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addRow("watched folder deleted") << true;
    QTest::addRow("watched folder moved away") << false;
}

void TestFolderWatcher::folderItselfGoneTicks()
{
    QFETCH(bool, removed);
    QTemporaryDir root;
    // The watched folder is a child of the temporary one, so it can be deleted or renamed while
    // root remains to clean up whatever is left.
    const QString folder = root.filePath(QStringLiteral("Downloads"));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Downloads")));

    // Even a note on the folder's own name does not hide that the folder is gone.
    auto ownChanges = std::make_shared<OwnChangeLog>();
    ownChanges->notePath(folder, Change::any);
    FolderWatcher watcher({folder}, latency, ownChanges);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    else
        QVERIFY(QDir(root.path()).rename(QStringLiteral("Downloads"), QStringLiteral("Gone")));

    QVERIFY(ticks.wait(tickTimeoutMs));
    // isRunning() stays true even though the only watched folder is gone, so it does not tell
    // whether the folder still exists.
    QVERIFY(watcher.isRunning());
}

void TestFolderWatcher::laterChangeTicksAgainUntilStopped()
{
    QTemporaryDir watched;
    FolderWatcher watcher({watched.path()}, 0.1);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    write(watched.filePath(QStringLiteral("a.pdf")));
    QVERIFY(ticks.wait(tickTimeoutMs));
    write(watched.filePath(QStringLiteral("b.pdf")));
    QVERIFY(QTest::qWaitFor([&] { return ticks.count() >= 2; }, tickTimeoutMs));

    // Nothing ticks after stop(), not even the closing tick of a window still open.
    write(watched.filePath(QStringLiteral("c.pdf")));
    QCoreApplication::processEvents();
    watcher.stop();
    // Taken after stop(), so a tick that processEvents() delivered for c.pdf is part of the
    // baseline, and only later ones would fail the test.
    const qsizetype before = ticks.count();
    QTest::qWait(quietMs);
    QCOMPARE(ticks.count(), before);
}

void TestFolderWatcher::stopEndsTicks()
{
    QTemporaryDir watched;
    FolderWatcher watcher({watched.path()}, latency);
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);

    watcher.stop();
    QVERIFY(!watcher.isRunning());
    // A second stop() must be harmless.
    watcher.stop();
    QVERIFY(!watcher.isRunning());
    write(watched.filePath(QStringLiteral("a.pdf")));
    QTest::qWait(quietMs);
    QCOMPARE(ticks.count(), 0);
}

void TestFolderWatcher::emptyListIsIdle()
{
    FolderWatcher watcher({}, latency);
    QVERIFY(!watcher.isRunning());
    // stop() must also be allowed on a watcher that never ran.
    watcher.stop();
    QVERIFY(!watcher.isRunning());
}

void TestFolderWatcher::unwatchablePathsAreSkipped()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Desktop"));
    const QString plainFile = root.filePath(QStringLiteral("notes.txt"));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Desktop")));
    write(plainFile);

    // The usable folder comes last, so the watcher has to carry on past a missing path and a plain
    // file to reach it. One usable path out of three is enough for isRunning().
    FolderWatcher watcher({root.filePath(QStringLiteral("Missing")), plainFile, folder}, latency);
    QVERIFY(watcher.isRunning());
    QSignalSpy ticks(&watcher, &FolderWatcher::ticked);
    // The file was in the list but was skipped, and its parent folder is not watched, so rewriting
    // it gives no tick.
    write(plainFile, "changed");
    QTest::qWait(quietMs);
    QCOMPARE(ticks.count(), 0);

    write(root.filePath(QStringLiteral("Desktop/a.pdf")));
    QVERIFY(ticks.wait(tickTimeoutMs));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
ZIRU_TEST_MAIN(TestFolderWatcher)
#include "tst_FolderWatcher.moc"

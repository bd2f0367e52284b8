/*
 * Runs the tidy engine against real files in a temporary home: it scans watched folders, moves
 * files by rule or to "Other", keeps a history and undoes from it. Each test builds a Fixture,
 * whose clock and trash it can steer, and waits for the engine's coroutines from the test thread.
 * Most tests ask for the history first, because until it has been loaded the engine neither tidies
 * nor undoes. Files are written, removed or swapped for folders between the calls to bring about
 * the failures.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "engine/TidyEngine.h"
#include "fs/OwnChangeLog.h"
#include "fs/TidyLocations.h"
#include "fs/Trashing.h"
#include "history/HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Lists files only, so the "Other" sub-folder does not appear among the names of Downloads. A
// folder that does not exist gives an empty list.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Sorted, so a comparison does not depend on the order in which moves were planned.
QStringList sources(const QList<PlannedMove> &moves)
{
    QStringList paths;
    for (const PlannedMove &move : moves)
        paths.append(move.source);
    paths.sort();
    return paths;
}

// What the stored form keeps of entries (dates are stored in whole seconds).
QStringList summary(const QList<HistoryEntry> &entries)
{
    QStringList lines;
    for (const HistoryEntry &entry : entries) {
        lines.append(u"%1 %2 tidied %3 restored %4"_s.arg(entry.id.toString(), toString(entry.state.kind))
                         .arg(entry.tidiedCount())
                         .arg(entry.restoredCount()));
    }
    return lines;
}

// Trash that first runs a hook: a way in while the automatic tidy is running.
class HookedTrash final : public Trashing
{
public:
    explicit HookedTrash(QString folder) : m_trash(std::move(folder)) {}
    // The hook runs before the file is moved, on the thread that does the tidy. It may be empty.
    [[nodiscard]] FsResult<QString> trash(const QString &path) const override
    {
        if (hook)
            hook();
        return m_trash.trash(path);
    }
    // Public and set after construction, because the engine already holds this object when a test
    // decides what to do.
    std::function<void()> hook;

private:
    FolderTrash m_trash;
};

// A home with a watched Downloads folder, an engine over it and a clock the test sets.
struct Fixture
{
    // The members are set up before this body runs, so the engine is constructed while these
    // folders do not exist yet.
    Fixture()
    {
        QDir().mkpath(watched);
        QDir().mkpath(dataFolder);
        QDir().mkpath(trashBin);
    }

    [[nodiscard]] QString in(const QString &name) const { return watched + u'/' + name; }
    [[nodiscard]] QString other(const QString &name) const { return watched + u"/Other/"_s + name; }

    // No rules: every file goes to the "Other" sub-folder.
    [[nodiscard]] ScanRequest request(bool autoTidy, bool allowed = true) const
    {
        // The list of rules is cleared explicitly, so a file goes to "Other" whatever rules the
        // settings start out with.
        ScanRequest request{.autoTidy = autoTidy, .autoTidyAllowed = allowed};
        request.settings.watchedFolders = {watched};
        request.settings.rules = {};
        return request;
    }

    // The engine reads the time on its own thread, so the date is changed under the lock that the
    // clock takes.
    void setNow(const QDateTime &date)
    {
        QMutexLocker lock(&mutex);
        now = date;
    }

    std::optional<ScanOutcome> scan(const ScanRequest &request, const CancelToken &cancel = {})
    {
        // Waits on the test thread while the work runs on the engine's thread.
        return QCoro::waitFor(engine->scan(request, cancel));
    }

    // The wake dates of an Automatic-off scan, keyed by path.
    QHash<QString, QDateTime> wakeDates()
    {
        // With Automatic off the scan moves nothing, so it can be used just to learn the dates. A
        // scan without an outcome gives an empty hash, and looking up a path in it gives an
        // invalid date.
        const std::optional<ScanOutcome> outcome = scan(request(false));
        return outcome ? outcome->automaticDue : QHash<QString, QDateTime>{};
    }

    // Scans with Automatic off, then tidies everything that is pending, files put back by an undo
    // included. Without a loaded history the second step gives nullopt, so callers load it first.
    std::optional<TidyResult> tidyAll()
    {
        const std::optional<ScanOutcome> outcome = scan(request(false));
        if (!outcome)
            return std::nullopt;
        return QCoro::waitFor(engine->tidy(outcome->pending, HistoryKind::reviewed));
    }

    // The history as a fresh store reads it from disk.
    [[nodiscard]] QList<HistoryEntry> savedHistory() const
    {
        // A second store on the same folder sees only what has been written, which tells a saved
        // entry from one the engine merely holds in memory.
        return HistoryStore(locations, QDateTime::currentDateTimeUtc()).entries();
    }

    // The order of the members matters. Each is built from those above it, and they are destroyed
    // in reverse: the engine goes first, while the clock, the mutex and the temporary folder it
    // uses still exist.
    QTemporaryDir dir;
    QString home = dir.path() + u"/home"_s;
    QString watched = home + u"/Downloads"_s;
    QString dataFolder = dir.path() + u"/data"_s;
    QString trashBin = dir.path() + u"/bin"_s;
    TidyLocations locations = TidyLocations::make(home, dataFolder);
    std::shared_ptr<HookedTrash> trash = std::make_shared<HookedTrash>(trashBin);
    std::shared_ptr<OwnChangeLog> ownChanges = std::make_shared<OwnChangeLog>();
    QMutex mutex;
    // An hour ahead, so files written by a test are already past the minimum age and the
    // five-minute wait for Automatic.
    QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
    std::function<void()> onClock;
    std::unique_ptr<TidyEngine> engine = std::make_unique<TidyEngine>(
        locations, trash,
        [this] {
            // Called before the lock is taken, so the hook may itself call setNow; the mutex is
            // not recursive and would otherwise block for good.
            if (onClock)
                onClock();
            QMutexLocker lock(&mutex);
            return now;
        },
        ownChanges);
};

// What the engine finds when it loads its history, or that it is never asked to load it.
enum class HistorySetup { neverLoaded, clean, newerVersion, damaged };

} // namespace

class tst_TidyEngine : public QObject
{
    Q_OBJECT

private slots:
    void scanTidiesDueFilesAutomatically();
    void automaticWaitEndsAtItsWakeDate_data();
    void automaticWaitEndsAtItsWakeDate();
    void automaticOffGivesWakeDatesOfAllButHeldBack();
    void putBackFilesAreHeldBack();
    void cutoffKeepsBackEarlierFiles_data();
    void cutoffKeepsBackEarlierFiles();
    void pausedWhenAutomaticMayNotRun_data();
    void pausedWhenAutomaticMayNotRun();
    void cancellation_data();
    void cancellation();
    void tidyWithoutSomethingToDo();
    void tidyWhoseMovesAllFailIsNotKept();
    void tidyWithReadOnlyHistoryStillMoves();
    void undoPutsBack_data();
    void undoPutsBack();
    void undoOfUnknownEntry();
    void undoWithFailingSaveKeepsItsReport();
    void latestUndoTargetSkipsEntriesWhoseFilesAreGone();
    void undoAvailability();
    void folderAccess();
    void requestsRunInOrderOnTheEngineThread();
    void scanSkipsTheDataFolderAndTrashesThroughLinks();
    void tidyRefusesFilesOfTheDataFolder();
};

void tst_TidyEngine::scanTidiesDueFilesAutomatically()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    writeFile(f.in(u"b.txt"_s));
    // Loading the history is what permits an automatic tidy; in a new data folder it is empty and
    // has no issue.
    QCOMPARE(QCoro::waitFor(f.engine->history()), HistorySnapshot{});

    const std::optional<ScanOutcome> outcome = f.scan(f.request(true));
    QVERIFY(outcome);
    QVERIFY(outcome->autoTidy);
    const TidyResult &tidied = *outcome->autoTidy;
    QVERIFY(tidied.entry.kind == HistoryKind::automatic);
    QCOMPARE(tidied.entry.tidiedCount(), 2);
    QCOMPARE(sources(tidied.moves), (QStringList{f.in(u"a.pdf"_s), f.in(u"b.txt"_s)}));
    QCOMPARE(tidied.historySaveError, std::nullopt);
    // The result carries the history as it stands after the tidy, the new entry included.
    QCOMPARE(tidied.history, QList<HistoryEntry>{tidied.entry});
    // Files that were moved are not listed as pending as well.
    QCOMPARE(outcome->pending, QList<PlannedMove>{});
    QVERIFY(!outcome->autoTidyPaused);
    QVERIFY(outcome->automaticDue.isEmpty());

    QCOMPARE(namesIn(f.watched), QStringList{});
    QCOMPARE(namesIn(f.watched + u"/Other"_s), (QStringList{u"a.pdf"_s, u"b.txt"_s}));
    // Compared by summary, since the dates in memory are finer than the whole seconds that are
    // stored.
    QCOMPARE(summary(f.savedHistory()), summary({tidied.entry}));
    // The watcher is told about our own moves.
    QVERIFY(f.ownChanges->matches(f.watched, u"a.pdf"_s, OwnChangeLog::Change::renamedAway));
}

void tst_TidyEngine::automaticWaitEndsAtItsWakeDate_data()
{
    QTest::addColumn<qint64>("offsetMs");
    QTest::addColumn<bool>("due");
    QTest::addRow("exactly the wait after first seen") << qint64(0) << true;
    QTest::addRow("one millisecond before") << qint64(-1) << false;
}

void tst_TidyEngine::automaticWaitEndsAtItsWakeDate()
{
    QFETCH(qint64, offsetMs);
    QFETCH(bool, due);
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    // This first scan only reads the wake date and leaves the file in place. A missing path would
    // give an invalid date, which the next line catches.
    const QDateTime wake = f.wakeDates().value(f.in(u"a.pdf"_s));
    QVERIFY(wake.isValid());

    // The scan above ran with the clock an hour ahead, so this sets it back to the wake date or to
    // a millisecond before. The wait is over at the date itself, not after it.
    f.setNow(wake.addMSecs(offsetMs));
    const std::optional<ScanOutcome> outcome = f.scan(f.request(true));
    QVERIFY(outcome);
    QCOMPARE(outcome->autoTidy.has_value(), due);
    QCOMPARE(QFile::exists(f.in(u"a.pdf"_s)), !due);
    // A waiting move is listed nowhere; the next scan is due when it wakes.
    QCOMPARE(outcome->pending, QList<PlannedMove>{});
    QVERIFY(outcome->automaticDue.isEmpty());
    QVERIFY(!outcome->autoTidyPaused);
    // A file still waiting shows only through this date, which tells the caller when to scan
    // again.
    if (!due)
        QCOMPARE(outcome->plan.nextEligibleDate, wake);
}

void tst_TidyEngine::automaticOffGivesWakeDatesOfAllButHeldBack()
{
    Fixture f;
    writeFile(f.in(u"kept.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    // Tidied and then undone, so "kept.pdf" is back in Downloads as a file the engine must not
    // move by itself.
    const std::optional<TidyResult> tidied = f.tidyAll();
    QVERIFY(tidied);
    QVERIFY(QCoro::waitFor(f.engine->undo(tidied->entry.id)));
    writeFile(f.in(u"new.pdf"_s));

    // The wait of "new.pdf" has long ended: it is still listed, with its date.
    const std::optional<ScanOutcome> outcome = f.scan(f.request(false));
    QVERIFY(outcome);
    QCOMPARE(sources(outcome->pending), (QStringList{f.in(u"kept.pdf"_s), f.in(u"new.pdf"_s)}));
    // Both files are pending, but the put-back one has no date because Automatic will not take it.
    QCOMPARE(outcome->automaticDue.keys(), QStringList{f.in(u"new.pdf"_s)});
    QVERIFY(outcome->automaticDue.value(f.in(u"new.pdf"_s)) < f.now);
    QCOMPARE(outcome->autoTidy, std::nullopt);
    QVERIFY(!outcome->autoTidyPaused);
    QVERIFY(QFile::exists(f.in(u"new.pdf"_s)));
}

void tst_TidyEngine::putBackFilesAreHeldBack()
{
    Fixture f;
    writeFile(f.in(u"back.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<TidyResult> tidied = f.tidyAll();
    QVERIFY(tidied);
    QVERIFY(QCoro::waitFor(f.engine->undo(tidied->entry.id)));
    // Written after the undo, so that only "back.pdf" is part of the history.
    writeFile(f.in(u"young.pdf"_s));

    // Right after the undo: the put-back file skips the minimum age, the new one waits for it.
    f.setNow(QDateTime::currentDateTimeUtc());
    std::optional<ScanOutcome> outcome = f.scan(f.request(false));
    QVERIFY(outcome);
    // With the clock at the real time "young.pdf" is only just written and does not appear yet.
    QCOMPARE(sources(outcome->pending), QStringList{f.in(u"back.pdf"_s)});

    // Automatic on, everything due: the put-back file is only listed, never moved.
    f.setNow(QDateTime::currentDateTimeUtc().addSecs(3600));
    outcome = f.scan(f.request(true));
    QVERIFY(outcome);
    // One scan both moves the new file and lists the held-back one, so an automatic tidy and
    // pending moves can come together.
    QCOMPARE(sources(outcome->pending), QStringList{f.in(u"back.pdf"_s)});
    QVERIFY(outcome->autoTidy);
    QCOMPARE(sources(outcome->autoTidy->moves), QStringList{f.in(u"young.pdf"_s)});
    QVERIFY(QFile::exists(f.in(u"back.pdf"_s)));
}

void tst_TidyEngine::cutoffKeepsBackEarlierFiles_data()
{
    // An optional column, because no cutoff and a cutoff of zero milliseconds are different cases.
    QTest::addColumn<std::optional<qint64>>("cutoffAfterAddedMs");
    QTest::addColumn<bool>("keptBack");
    QTest::addRow("no cutoff") << std::optional<qint64>() << false;
    QTest::addRow("added exactly at the cutoff") << std::optional<qint64>(0) << false;
    QTest::addRow("added a second before the cutoff") << std::optional<qint64>(1000) << true;
}

void tst_TidyEngine::cutoffKeepsBackEarlierFiles()
{
    QFETCH(std::optional<qint64>, cutoffAfterAddedMs);
    QFETCH(bool, keptBack);
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    // The file was not touched after it was written: first seen is when it was added.
    const QDateTime added = f.wakeDates().value(f.in(u"a.pdf"_s)).addSecs(-5 * 60);

    // A wake date is five minutes after the file was added, so taking 300 seconds off gives the
    // added date. With a cutoff of that date plus 0 ms the file is moved; plus 1000 ms puts it
    // before the cutoff and it stays.
    ScanRequest request = f.request(true);
    if (cutoffAfterAddedMs)
        request.automaticCutoff = added.addMSecs(*cutoffAfterAddedMs);
    const std::optional<ScanOutcome> outcome = f.scan(request);
    QVERIFY(outcome);
    QCOMPARE(outcome->autoTidy.has_value(), !keptBack);
    // A file kept back by the cutoff is listed for the user to decide on instead of being left
    // out.
    QCOMPARE(outcome->pending.size(), keptBack ? 1 : 0);
    QCOMPARE(QFile::exists(f.in(u"a.pdf"_s)), keptBack);
}

void tst_TidyEngine::pausedWhenAutomaticMayNotRun_data()
{
    QTest::addColumn<HistorySetup>("history");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("runs");
    QTest::addRow("allowed, clean history") << HistorySetup::clean << true << 2 << true;
    // A history that cannot be parsed is put aside and a new one begun, so it does not stop
    // Automatic.
    QTest::addRow("damaged history set aside") << HistorySetup::damaged << true << 2 << true;
    QTest::addRow("not allowed") << HistorySetup::clean << false << 2 << false;
    QTest::addRow("history never loaded") << HistorySetup::neverLoaded << true << 2 << false;
    // Here the history was loaded but must not be written over, so files are not moved unattended.
    QTest::addRow("history of a newer version") << HistorySetup::newerVersion << true << 2 << false;
    // Without files there is nothing to hold back, and the outcome is not marked as paused.
    QTest::addRow("not allowed, nothing planned") << HistorySetup::clean << false << 0 << false;
}

void tst_TidyEngine::pausedWhenAutomaticMayNotRun()
{
    QFETCH(HistorySetup, history);
    QFETCH(bool, allowed);
    QFETCH(int, files);
    QFETCH(bool, runs);
    Fixture f;
    for (int i = 0; i < files; ++i)
        writeFile(f.in(u"file %1.pdf"_s.arg(i)));
    const QString historyFile = f.dataFolder + u"/history.json"_s;
    // Written before history() is called, since that call reads the file.
    if (history == HistorySetup::newerVersion)
        writeFile(historyFile, R"({"entries": [], "schemaVersion": 99})");
    if (history == HistorySetup::damaged)
        writeFile(historyFile, "{ not json");
    // Skipped for neverLoaded; that alone sets the case apart from clean.
    if (history != HistorySetup::neverLoaded)
        (void)QCoro::waitFor(f.engine->history());

    const std::optional<ScanOutcome> outcome = f.scan(f.request(true, allowed));
    QVERIFY(outcome);
    // A permitted tidy with nothing to move gives no result, hence the test on the number of
    // files.
    QCOMPARE(outcome->autoTidy.has_value(), runs && files > 0);
    QCOMPARE(namesIn(f.watched).size(), runs ? 0 : files);
    QCOMPARE(outcome->pending.size(), runs ? 0 : files);
    // Paused means that moves were planned and could not be made; they are then in the pending
    // list.
    QCOMPARE(outcome->autoTidyPaused, !runs && files > 0);
    QVERIFY(outcome->automaticDue.isEmpty());
}

void tst_TidyEngine::cancellation_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("autoTidy");
    QTest::addColumn<bool>("outcome");
    QTest::addRow("before the scan: nothing is listed") << u"before"_s << true << false;
    QTest::addRow("while listing, Automatic on") << u"listing"_s << true << false;
    // With Automatic off a cancelled scan still gives its list, as nothing would have been moved
    // anyway.
    QTest::addRow("while listing, Automatic off") << u"listing"_s << false << true;
    QTest::addRow("during the automatic tidy") << u"tidy"_s << true << true;
}

void tst_TidyEngine::cancellation()
{
    QFETCH(QString, when);
    QFETCH(bool, autoTidy);
    QFETCH(bool, outcome);
    Fixture f;
    writeFile(f.in(u"old.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    // A Trash rule, so that the automatic tidy passes through the hooked trash.
    Rule trashOld;
    trashOld.name = u"Old PDFs"_s;
    trashOld.extensions = {u"pdf"_s};
    // The file is written now and the clock is set two days ahead, so it is old enough for a rule
    // that asks for one day.
    trashOld.minAgeDays = 1;
    trashOld.action = RuleAction::trash;
    ScanRequest request = f.request(autoTidy);
    request.settings.rules = {trashOld};
    f.setNow(QDateTime::currentDateTimeUtc().addDays(2));

    CancelToken cancel;
    // Atomic, because the clock is read on the engine's thread and the count is checked on this
    // one.
    std::atomic_int clockReads = 0;
    f.onClock = [&] {
        ++clockReads;
        // The first reading of the clock falls within the listing, so cancelling here comes after
        // the scan has begun and before any file is moved.
        if (when == u"listing")
            cancel.cancel();
    };
    if (when == u"before")
        cancel.cancel();
    // Set in each case but reached only when the automatic tidy trashes a file, which happens in
    // the "tidy" row alone.
    f.trash->hook = [&] { cancel.cancel(); };

    const std::optional<ScanOutcome> result = f.scan(request, cancel);
    QCOMPARE(result.has_value(), outcome);
    QVERIFY(cancel.isCancelled());
    const bool moved = when == u"tidy";
    // The cancel arrives just before the file goes to the trash, and that move is still carried
    // out.
    QCOMPARE(QFile::exists(f.in(u"old.pdf"_s)), !moved);
    // A scan cancelled beforehand returns without even asking for the time.
    if (when == u"before")
        QCOMPARE(clockReads.load(), 0);
    // Cancelling during the tidy does not lose what was done: the record and the history entry are
    // still reported, so the move can be undone.
    if (moved) {
        QVERIFY(result->autoTidy);
        QCOMPARE(result->autoTidy->entry.records.first().outcome, RecordOutcome::trashed());
        QCOMPARE(result->autoTidy->history.size(), 1);
    }
    if (result && !autoTidy)
        QCOMPARE(result->pending.size(), 1);
}

void tst_TidyEngine::tidyWithoutSomethingToDo()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    const std::optional<ScanOutcome> outcome = f.scan(f.request(false));
    QVERIFY(outcome);
    QCOMPARE(outcome->pending.size(), 1);

    // Before the history is loaded nothing is moved.
    QCOMPARE(QCoro::waitFor(f.engine->tidy(outcome->pending, HistoryKind::reviewed)), std::nullopt);
    // A scan works without a history, but a tidy does not: its moves could not be recorded for an
    // undo.
    QVERIFY(QFile::exists(f.in(u"a.pdf"_s)));

    (void)QCoro::waitFor(f.engine->history());
    // An empty list gives no result at all, and no history file is created for it.
    QCOMPARE(QCoro::waitFor(f.engine->tidy({}, HistoryKind::reviewed)), std::nullopt);
    QVERIFY(!QFile::exists(f.dataFolder + u"/history.json"_s));
}

void tst_TidyEngine::tidyWhoseMovesAllFailIsNotKept()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<ScanOutcome> outcome = f.scan(f.request(false));
    QVERIFY(outcome);
    // Removed between the plan and the tidy, so the planned move finds no source and fails.
    QVERIFY(QFile::remove(f.in(u"a.pdf"_s)));

    const std::optional<TidyResult> result = QCoro::waitFor(f.engine->tidy(outcome->pending, HistoryKind::reviewed));
    QVERIFY(result);
    // The failed move is still reported in the entry that is returned, but an entry with no file
    // tidied is neither added to the history nor saved.
    QCOMPARE(result->entry.records.size(), 1);
    QCOMPARE(result->entry.tidiedCount(), 0);
    QCOMPARE(result->historySaveError, std::nullopt);
    QCOMPARE(result->history, QList<HistoryEntry>{});
    QVERIFY(!QFile::exists(f.dataFolder + u"/history.json"_s));
}

void tst_TidyEngine::tidyWithReadOnlyHistoryStillMoves()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    const QString historyFile = f.dataFolder + u"/history.json"_s;
    // Kept in a variable so that the file can be compared byte for byte at the end.
    const QByteArray newer = R"({"entries": [], "schemaVersion": 99})";
    writeFile(historyFile, newer);
    // The store reports the newer version when it loads and will not write to the file after that.
    QCOMPARE(QCoro::waitFor(f.engine->history()).loadIssue, StoreLoadIssue::newerVersion(99));

    const std::optional<TidyResult> result = f.tidyAll();
    QVERIFY(result);
    QCOMPARE(result->entry.tidiedCount(), 1);
    // The move has been made although the history could not be saved, so the result holds both the
    // entry and an error text.
    QVERIFY(result->historySaveError);
    QVERIFY(!result->historySaveError->isEmpty());
    // The entry is in the history in memory, which is all that is left of it once the engine is
    // gone.
    QCOMPARE(result->history, QList<HistoryEntry>{result->entry});
    QVERIFY(QFile::exists(f.other(u"a.pdf"_s)));
    QFile file(historyFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), newer);
}

void tst_TidyEngine::undoPutsBack_data()
{
    QTest::addColumn<bool>("oneGone");
    QTest::addRow("the whole tidy") << false;
    QTest::addRow("the part still there") << true;
}

void tst_TidyEngine::undoPutsBack()
{
    QFETCH(bool, oneGone);
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    writeFile(f.in(u"b.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<TidyResult> tidied = f.tidyAll();
    QVERIFY(tidied);
    QCOMPARE(tidied->entry.tidiedCount(), 2);
    // Removed from "Other", so the undo finds one of the two files it should bring back.
    if (oneGone)
        QVERIFY(QFile::remove(f.other(u"b.pdf"_s)));

    const std::optional<UndoOutcome> outcome = QCoro::waitFor(f.engine->undo(tidied->entry.id));
    QVERIFY(outcome);
    QVERIFY(outcome->report);
    QCOMPARE(outcome->report->restored, oneGone ? 1 : 2);
    // Keyed by the place the file came from, not by the place it was moved to.
    QCOMPARE(outcome->report->notRestored.keys(), oneGone ? QStringList{f.in(u"b.pdf"_s)} : QStringList{});
    QCOMPARE(outcome->historySaveError, std::nullopt);
    QCOMPARE(namesIn(f.watched), oneGone ? QStringList{u"a.pdf"_s} : (QStringList{u"a.pdf"_s, u"b.pdf"_s}));

    // An undo changes the state of the existing entry and adds none of its own.
    QCOMPARE(outcome->history.size(), 1);
    const HistoryState state = outcome->history.first().state;
    // With one file missing the entry counts as partly undone, so it is not taken for finished.
    QVERIFY(state.kind == (oneGone ? HistoryState::Kind::partiallyUndone : HistoryState::Kind::undone));
    QCOMPARE(summary(f.savedHistory()), summary(outcome->history));
}

void tst_TidyEngine::undoOfUnknownEntry()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    const QUuid unknown = QUuid::createUuid();
    // Without a loaded history there is no entry to find, and the answer is the same as for an
    // unknown one.
    QCOMPARE(QCoro::waitFor(f.engine->undo(unknown)), std::nullopt);
    (void)QCoro::waitFor(f.engine->history());
    QVERIFY(f.tidyAll());
    QCOMPARE(QCoro::waitFor(f.engine->undo(unknown)), std::nullopt);
    // The other entry's file was not touched.
    QVERIFY(QFile::exists(f.other(u"a.pdf"_s)));
}

void tst_TidyEngine::undoWithFailingSaveKeepsItsReport()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<TidyResult> tidied = f.tidyAll();
    QVERIFY(tidied);
    // A folder in the place of the history file: the next save cannot replace it.
    const QString historyFile = f.dataFolder + u"/history.json"_s;
    // The tidy above has saved the history, so the file exists and must go before a folder can
    // take its name.
    QVERIFY(QFile::remove(historyFile));
    QVERIFY(QDir().mkdir(historyFile));

    const std::optional<UndoOutcome> outcome = QCoro::waitFor(f.engine->undo(tidied->entry.id));
    QVERIFY(outcome);
    // The save error comes together with the report and does not replace it: the file is back even
    // though the change could not be written.
    QVERIFY(outcome->historySaveError);
    QVERIFY(!outcome->historySaveError->isEmpty());
    QVERIFY(outcome->report);
    QCOMPARE(outcome->report->restored, 1);
    QVERIFY(QFile::exists(f.in(u"a.pdf"_s)));
    QCOMPARE(outcome->history.size(), 1);
    QVERIFY(outcome->history.first().state.kind == HistoryState::Kind::undone);
    // What is in memory is what the engine goes on with.
    QCOMPARE(QCoro::waitFor(f.engine->history()).entries, outcome->history);
}

void tst_TidyEngine::latestUndoTargetSkipsEntriesWhoseFilesAreGone()
{
    Fixture f;
    // Nothing to undo before the history has been loaded.
    QCOMPARE(QCoro::waitFor(f.engine->latestUndoTarget()), std::nullopt);
    (void)QCoro::waitFor(f.engine->history());

    writeFile(f.in(u"oldest.pdf"_s));
    // Earlier files are in "Other" by then, so each tidy takes just the new one and gives an entry
    // with a single move.
    const std::optional<TidyResult> oldest = f.tidyAll();
    writeFile(f.in(u"middle.pdf"_s));
    const std::optional<TidyResult> middle = f.tidyAll();
    writeFile(f.in(u"newest.pdf"_s));
    const std::optional<TidyResult> newest = f.tidyAll();
    QVERIFY(oldest && middle && newest);

    const std::optional<UndoTarget> first = QCoro::waitFor(f.engine->latestUndoTarget());
    // The newest entry is offered first, with its one file still in place.
    QCOMPARE(first, (UndoTarget{.entryID = newest->entry.id, .availability = UndoAvailability::all(1)}));

    // The newest one's file is gone, the middle one is undone already.
    QVERIFY(QFile::remove(f.other(u"newest.pdf"_s)));
    // Undone only now; put back any earlier, the file would have been picked up by the next
    // tidyAll.
    QVERIFY(QCoro::waitFor(f.engine->undo(middle->entry.id)));
    const std::optional<UndoTarget> target = QCoro::waitFor(f.engine->latestUndoTarget());
    // The search goes past the newest, which has nothing left to put back, and the middle one,
    // which is already undone, to the oldest.
    QCOMPARE(target, (UndoTarget{.entryID = oldest->entry.id, .availability = UndoAvailability::all(1)}));

    QVERIFY(QFile::remove(f.other(u"oldest.pdf"_s)));
    QCOMPARE(QCoro::waitFor(f.engine->latestUndoTarget()), std::nullopt);
}

void tst_TidyEngine::undoAvailability()
{
    Fixture f;
    const QUuid unknown = QUuid::createUuid();
    QVERIFY(QCoro::waitFor(f.engine->undoAvailability({unknown})).isEmpty());
    (void)QCoro::waitFor(f.engine->history());

    writeFile(f.in(u"undone.pdf"_s));
    const std::optional<TidyResult> undone = f.tidyAll();
    writeFile(f.in(u"gone.pdf"_s));
    const std::optional<TidyResult> gone = f.tidyAll();
    writeFile(f.in(u"here 1.pdf"_s));
    writeFile(f.in(u"here 2.pdf"_s));
    const std::optional<TidyResult> partly = f.tidyAll();
    QVERIFY(undone && gone && partly);
    // The undo comes after the last tidyAll, which would otherwise take "undone.pdf" into its own
    // entry.
    QVERIFY(QCoro::waitFor(f.engine->undo(undone->entry.id)));
    QVERIFY(QFile::remove(f.other(u"gone.pdf"_s)));
    QVERIFY(QFile::remove(f.other(u"here 2.pdf"_s)));

    const QHash<QUuid, UndoAvailability> availability = QCoro::waitFor(
        f.engine->undoAvailability({undone->entry.id, gone->entry.id, partly->entry.id, unknown}));
    // Entries already undone and unknown ids are left out of the answer, while an entry whose
    // files are gone is present with none. The last one has one file of two still in place.
    const QHash<QUuid, UndoAvailability> expected{{gone->entry.id, UndoAvailability::none()},
                                                  {partly->entry.id, UndoAvailability::some(1, 2)}};
    QCOMPARE(availability, expected);
    QVERIFY(QCoro::waitFor(f.engine->undoAvailability({})).isEmpty());
}

void tst_TidyEngine::folderAccess()
{
    Fixture f;
    QCOMPARE(QCoro::waitFor(f.engine->folderAccess(f.watched)), FolderAccess::ok());
    // The folder is in the temporary home but was never made.
    QCOMPARE(QCoro::waitFor(f.engine->folderAccess(f.home + u"/Nowhere"_s)), FolderAccess::missing());
}

void tst_TidyEngine::requestsRunInOrderOnTheEngineThread()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<ScanOutcome> before = f.scan(f.request(false));
    QVERIFY(before);

    QMutex mutex;
    QList<QThread *> threads;
    // Set while the engine has no work, so nothing reads the hook as it changes.
    f.onClock = [&] {
        QMutexLocker lock(&mutex);
        threads.append(QThread::currentThread());
    };
    // Made one after another without waiting: each sees the effects of the ones before.
    QCoro::Task<std::optional<TidyResult>> tidy = f.engine->tidy(before->pending, HistoryKind::reviewed);
    // The tidy above has not been awaited, yet this scan must already find the file moved.
    QCoro::Task<std::optional<ScanOutcome>> scan = f.engine->scan(f.request(false), {});
    QCoro::Task<HistorySnapshot> history = f.engine->history();

    const std::optional<TidyResult> tidied = QCoro::waitFor(std::move(tidy));
    const std::optional<ScanOutcome> after = QCoro::waitFor(std::move(scan));
    const HistorySnapshot snapshot = QCoro::waitFor(std::move(history));
    QVERIFY(tidied && after);
    // The same scan listed one move before; now the tidy ahead of it has taken the file.
    QCOMPARE(after->pending, QList<PlannedMove>{});
    QCOMPARE(snapshot.entries, QList<HistoryEntry>{tidied->entry});

    // The three requests together read the clock once, so the list has a single thread. It is read
    // without the lock because all three have finished.
    QCOMPARE(threads.size(), 1);
    QVERIFY(threads.first() != QThread::currentThread());
    QCOMPARE(threads.first()->objectName(), u"app.larkspan.engine"_s);
}

// A preferences file edited by hand can name a link to the application's own data or
// to a trash; the engine still lists, plans and moves nothing there.
void tst_TidyEngine::scanSkipsTheDataFolderAndTrashesThroughLinks()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    writeFile(f.dataFolder + u"/rules.json"_s, "{}");
    // A folder inside the data folder, to check that a link to a part of it is refused like a link
    // to the whole.
    writeFile(f.dataFolder + u"/backups/rules.json"_s, "{}");
    const QString trashFiles = f.locations.trashFolder;
    writeFile(trashFiles + u"/old.pdf"_s);
    const QString toData = f.home + u"/Data"_s;
    const QString toBackups = f.home + u"/Backups"_s;
    const QString toTrash = f.home + u"/Bin"_s;
    // The first argument is the existing folder and the second the link to it, so the paths in the
    // settings look like ordinary folders of the home.
    QVERIFY(QFile::link(f.dataFolder, toData));
    QVERIFY(QFile::link(f.dataFolder + u"/backups"_s, toBackups));
    QVERIFY(QFile::link(trashFiles, toTrash));
    (void)QCoro::waitFor(f.engine->history());

    ScanRequest request = f.request(true);
    // The ordinary folder stands between the links, so a refused folder must not end the scan of
    // those after it.
    request.settings.watchedFolders = {toData, f.watched, toBackups, toTrash};
    for (const QString &folder : {toData, toBackups, toTrash}) {
        // The test fails if an expected warning does not turn up. The text names the link, as
        // given in the settings, and not the folder behind it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Not tidying %1: it holds the application's own data or is "
                                                      "in a trash"_s.arg(folder)));
    }
    const std::optional<ScanOutcome> outcome = f.scan(request);
    QVERIFY(outcome);
    QVERIFY(outcome->autoTidy);
    QCOMPARE(sources(outcome->autoTidy->moves), QStringList{f.in(u"a.pdf"_s)});
    // The plan is checked as well as the moves: the refused files must not even be planned.
    QCOMPARE(sources(outcome->plan.moves), QStringList{f.in(u"a.pdf"_s)});
    // The history of the tidy of a.pdf is all that was added.
    QCOMPARE(namesIn(f.dataFolder), (QStringList{u"history.json"_s, u"rules.json"_s}));
    QCOMPARE(readFile(f.dataFolder + u"/rules.json"_s), QByteArray("{}"));
    QCOMPARE(namesIn(f.dataFolder + u"/backups"_s), QStringList{u"rules.json"_s});
    QCOMPARE(namesIn(trashFiles), QStringList{u"old.pdf"_s});

    // Said once per folder, not on every scan.
    QTest::failOnWarning(QRegularExpression(u"^Not tidying"_s));
    // Asked of the same engine, which remembers which folders it has warned about. The plan is
    // empty because a.pdf was moved the first time.
    const std::optional<ScanOutcome> again = f.scan(request);
    QVERIFY(again);
    QVERIFY(again->plan.moves.isEmpty());
}

void tst_TidyEngine::tidyRefusesFilesOfTheDataFolder()
{
    Fixture f;
    writeFile(f.in(u"a.pdf"_s));
    writeFile(f.in(u"b.txt"_s));
    writeFile(f.dataFolder + u"/rules.json"_s, "{}");
    const QString toData = f.home + u"/Data"_s;
    QVERIFY(QFile::link(f.dataFolder, toData));
    (void)QCoro::waitFor(f.engine->history());
    const std::optional<ScanOutcome> outcome = f.scan(f.request(false));
    QVERIFY(outcome);
    QCOMPARE(outcome->pending.size(), 2);

    // A move handed in from elsewhere, between two ordinary ones.
    PlannedMove rules = outcome->pending.first();
    // Starts as a copy of an ordinary move, so only the paths, the reason and the identity make
    // the difference.
    rules.source = toData + u"/rules.json"_s;
    rules.destination = toData + u"/Other/rules.json"_s;
    rules.reason = u"Data"_s;
    // The copied identity belongs to the other file and would not fit this source.
    rules.sourceIdentity = std::nullopt;
    const QList<PlannedMove> moves{outcome->pending.at(0), rules, outcome->pending.at(1)};
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Not tidying %1: it holds the application's own data or is in "
                                                  "a trash"_s.arg(toData)));
    const std::optional<TidyResult> result = QCoro::waitFor(f.engine->tidy(moves, HistoryKind::reviewed));
    QVERIFY(result);
    const QList<HistoryRecord> &records = result->entry.records;
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).from, moves.at(0).source);
    QVERIFY(records.at(0).outcome.kind == RecordOutcome::Kind::moved);
    QCOMPARE(records.at(1).from, rules.source);
    // The refused move gets a record of its own in its place and does not stop the one after it.
    // It fails as a lack of permission and has no place it was moved to.
    QCOMPARE(records.at(1).outcome, RecordOutcome::failed(FailureReason::of(FailureReason::Kind::noPermission)));
    QCOMPARE(records.at(1).to, std::nullopt);
    QCOMPARE(records.at(2).from, moves.at(2).source);
    QVERIFY(records.at(2).outcome.kind == RecordOutcome::Kind::moved);
    // The reason of the refused move is still named, although its file stayed where it was.
    QVERIFY(result->entry.ruleNames.contains(u"Data"_s));
    QCOMPARE(namesIn(f.dataFolder), (QStringList{u"history.json"_s, u"rules.json"_s}));
    // The refusal comes before any preparation: not even the destination folder is made.
    QVERIFY(!QFile::exists(f.dataFolder + u"/Other"_s));
    QCOMPARE(namesIn(f.watched + u"/Other"_s), (QStringList{u"a.pdf"_s, u"b.txt"_s}));

    // A tidy of nothing but such files moves nothing and keeps no entry.
    const std::optional<TidyResult> refused = QCoro::waitFor(f.engine->tidy({rules}, HistoryKind::reviewed));
    QVERIFY(refused);
    QCOMPARE(refused->entry.records.size(), 1);
    QCOMPARE(refused->entry.tidiedCount(), 0);
    // Only the entry of the first tidy is there; the one returned here is not added.
    QCOMPARE(refused->history.size(), 1);
    QCOMPARE(namesIn(f.dataFolder), (QStringList{u"history.json"_s, u"rules.json"_s}));
}

ZIRU_TEST_MAIN(tst_TidyEngine)
#include "tst_TidyEngine.moc"

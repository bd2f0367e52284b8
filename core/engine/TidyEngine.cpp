/*
 * Turns scans, tidies, undos and history queries into jobs for one worker thread, which lets them
 * share the history store and the folder guard without a lock. The history has to be loaded first:
 * until then tidies and undos return none, and a scan plans without history and moves nothing. A
 * scan lists the folders, plans the moves, works out which files are held back and lets
 * AutoTidyGate sort the rest by date. What is due then takes the same path as a requested tidy,
 * through the guard and the journal to the store.
 */
#include "engine/TidyEngine.h"

#include "engine/AutoTidyGate.h"
#include "engine/JournaledTidy.h"
#include "files/FolderScanner.h"
#include "fs/OwnChangeLog.h"
#include "fs/Trashing.h"
#include "history/HistoryRules.h"
#include "history/HistoryStore.h"
#include "history/TidyRecovery.h"
#include "move/Mover.h"
#include "plan/Planner.h"

#include <QSet>

#include <algorithm>

namespace {

QDateTime systemNow()
{
    return QDateTime::currentDateTimeUtc();
}

// Whether some history record's put-back path could make a listed file restored
// or held back: only then are the listed files looked at by path.
bool hasPutBackRecords(const QList<HistoryEntry> &entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const HistoryEntry &entry) {
        return std::any_of(entry.records.begin(), entry.records.end(),
                           [](const HistoryRecord &record) { return record.restoredPath.has_value(); });
    });
}

// Every listed file, folder by folder.
QList<ScannedFile> allFiles(const QList<FolderInventory> &inventories)
{
    // One watched folder: its list is shared rather than copied.
    if (inventories.size() == 1)
        return inventories.first().files;
    QList<ScannedFile> files;
    qsizetype count = 0;
    for (const FolderInventory &inventory : inventories)
        count += inventory.files.size();
    // Counted first so that the joined list is allocated once.
    files.reserve(count);
    for (const FolderInventory &inventory : inventories)
        files.append(inventory.files);
    return files;
}

// Each move carries its file's first-seen date. Where a path was listed twice (a
// folder watched twice), every move of it takes the later of the dates listed for it.
void latestFirstSeen(QList<PlannedMove> &moves, const QList<FolderInventory> &inventories)
{
    QSet<QString> prefixes;
    bool twice = false;
    for (const FolderInventory &inventory : inventories) {
        // The slash is added so that /a and /a/ count as the same folder.
        const QString prefix = inventory.folder.endsWith(u'/') ? inventory.folder : inventory.folder + u'/';
        twice = twice || prefixes.contains(prefix);
        prefixes.insert(prefix);
    }
    // With no folder repeated, the dates already on the moves stand and the pass over every file
    // is saved.
    if (!twice)
        return;
    QHash<QString, QDateTime> firstSeen;
    for (const FolderInventory &inventory : inventories) {
        for (const ScannedFile &file : inventory.files) {
            const QDateTime seen = file.firstSeen();
            auto found = firstSeen.find(file.url);
            // A path listed with 10:00 and then 10:05 ends up with 10:05, and the loop below gives
            // that date to each of its moves.
            if (found == firstSeen.end())
                firstSeen.insert(file.url, seen);
            else if (seen > *found)
                *found = seen;
        }
    }
    for (PlannedMove &move : moves) {
        const auto found = firstSeen.constFind(move.source);
        if (found != firstSeen.constEnd())
            move.firstSeen = *found;
    }
}

} // namespace

// The guard is built from the member because the parameter has been moved from by then. The
// executor starts its thread here, after all the state its jobs use has been set up.
TidyEngine::TidyEngine(TidyLocations locations, std::shared_ptr<const Trashing> trash, Clock clock,
                       std::shared_ptr<const OwnChangeLog> ownChanges)
    : m_locations(std::move(locations))
    , m_trash(std::move(trash))
    , m_clock(std::move(clock))
    , m_ownChanges(std::move(ownChanges))
    , m_guard(m_locations)
    , m_executor(QStringLiteral("app.larkspan.engine"))
{
}

// Defined here, where HistoryStore is a complete type: the header only forward-declares it, and
// its unique_ptr needs the full type to delete it.
TidyEngine::~TidyEngine() = default;

QCoro::Task<HistorySnapshot> TidyEngine::history()
{
    return m_executor.run([this] { return loadHistory(); });
}

QCoro::Task<std::optional<ScanOutcome>> TidyEngine::scan(ScanRequest request, CancelToken cancel)
{
    // The job owns the request, but its token shares the caller's flag, so a cancel still reaches
    // a scan that is waiting in the queue.
    return m_executor.run(
        [this, request = std::move(request), cancel = std::move(cancel)] { return runScan(request, cancel); });
}

QCoro::Task<FolderAccess> TidyEngine::folderAccess(QString folder)
{
    // Uses no engine state, yet waits its turn: a long scan ahead of it delays the answer.
    return m_executor.run([folder = std::move(folder)] { return FolderAccess::probe(folder); });
}

QCoro::Task<std::optional<TidyResult>> TidyEngine::tidy(QList<PlannedMove> moves, HistoryKind kind)
{
    return m_executor.run([this, moves = std::move(moves), kind] { return runTidy(moves, kind); });
}

QCoro::Task<std::optional<UndoOutcome>> TidyEngine::undo(QUuid id)
{
    return m_executor.run([this, id] { return runUndo(id); });
}

QCoro::Task<std::optional<UndoTarget>> TidyEngine::latestUndoTarget()
{
    return m_executor.run([this] { return findLatestUndoTarget(); });
}

QCoro::Task<QHash<QUuid, UndoAvailability>> TidyEngine::undoAvailability(QList<QUuid> ids)
{
    return m_executor.run([this, ids = std::move(ids)] { return findUndoAvailability(ids); });
}

HistorySnapshot TidyEngine::loadHistory()
{
    // Runs once. A busy folder is not tried again later: the store made for it stays, and
    // m_mayChangeFiles stays false, which is what makes runTidy and runUndo return none.
    if (!m_historyStore) {
        m_dataFolder = DataFolderLock::acquire(m_locations.dataFolder);
        if (m_dataFolder.state() == DataFolderLock::State::busy) {
            // Its journals and history are another engine's: read, never touched.
            m_historyStore = HistoryStore::inUseElsewhere(m_locations);
            return {.entries = m_historyStore->entries(), .loadIssue = m_historyStore->loadIssue()};
        }
        m_mayChangeFiles = true;
        m_historyStore = std::make_unique<HistoryStore>(m_locations, systemNow(), m_ownChanges.get());
        // Before any scan can see the files of a tidy or an undo that was cut short.
        (void)TidyRecovery::run(*m_historyStore, m_locations, systemNow(), m_ownChanges.get());
    }
    // Read after the recovery, so what it changed in the store is part of the first answer.
    return {.entries = m_historyStore->entries(), .loadIssue = m_historyStore->loadIssue()};
}

std::optional<ScanOutcome> TidyEngine::runScan(const ScanRequest &request, const CancelToken &cancel)
{
    if (cancel.isCancelled())
        return std::nullopt;

    const QList<FolderInventory> inventories =
        FolderScanner::inventories(m_guard.watchable(request.settings.watchedFolders));
    // A scan never creates the store: before the first history request it plans
    // against an empty history.
    const QList<HistoryEntry> noEntries;
    const QList<HistoryEntry> &entries = m_historyStore ? m_historyStore->entries() : noEntries;

    // The listed files by path only where a put-back record or the cutoff can use them.
    const bool byPath = request.automaticCutoff || hasPutBackRecords(entries);
    const QList<ScannedFile> files = byPath ? allFiles(inventories) : QList<ScannedFile>{};

    const QSet<QString> restored = RestoredFiles::paths(entries, files);
    // Read once, so that the planner and the gate judge every file against the same moment.
    const QDateTime now = m_clock();
    PlanResult plan = Planner{.settings = request.settings, .locations = m_locations}.plan(inventories, now, restored);
    // Has to come before the gate, which counts each wait from the dates set here.
    latestFirstSeen(plan.moves, inventories);

    const QSet<QString> heldBack = HeldBack::paths(entries, files) | KeptBack::paths(files, request.automaticCutoff);
    // The gate counts in seconds: a wait of 5 minutes becomes 300.0, and a file first seen at
    // 10:00 is due at 10:05.
    const double waitSeconds = double(request.settings.autoTidyWaitMinutes) * 60.0;

    // With Automatic mode off nothing is moved and every planned move is pending, held back or
    // not. The plan has been moved into the outcome, so its moves are read from there.
    if (!request.autoTidy) {
        ScanOutcome outcome{.plan = std::move(plan)};
        outcome.automaticDue = AutoTidyGate::wakeDates(outcome.plan.moves, heldBack, waitSeconds);
        outcome.pending = outcome.plan.moves;
        return outcome;
    }

    // When this is false the gate holds back every move, so nothing is movable and the tidy below
    // gets an empty list.
    const bool mayTidyNow = request.autoTidyAllowed && m_historyStore && !m_historyStore->isReadOnly();
    AutoTidyGate::Split split = AutoTidyGate::split(plan.moves, heldBack, mayTidyNow, now, waitSeconds);
    // The earlier date wins: a plan date of 12:00 and a wake date of 10:05 give 10:05. A plan
    // without a date takes the wake date.
    if (split.wakeAt && (!plan.nextEligibleDate || *split.wakeAt < *plan.nextEligibleDate))
        plan.nextEligibleDate = split.wakeAt;

    if (cancel.isCancelled())
        return std::nullopt;

    // From here the outcome reaches the caller whatever it has asked since: files
    // may have moved.
    std::optional<TidyResult> tidied = runTidy(split.movable, HistoryKind::automatic);
    // Worked out before the plan is moved into the outcome, since its moves cannot be relied on
    // afterwards.
    const bool paused = !mayTidyNow && !plan.moves.isEmpty();
    // The plan still lists every move, including those just tidied and those still waiting;
    // pending has only the held-back ones.
    return ScanOutcome{.plan = std::move(plan),
                       .pending = std::move(split.heldBack),
                       .autoTidy = std::move(tidied),
                       .autoTidyPaused = paused,
                       .automaticDue = {}};
}

std::optional<TidyResult> TidyEngine::runTidy(const QList<PlannedMove> &moves, HistoryKind kind)
{
    // The store alone is not enough: it also exists when another process owns the data folder.
    if (!m_historyStore || !m_mayChangeFiles)
        return std::nullopt;
    // The journal records only what the guard lets through; refused moves come back
    // as failed records in the result without reaching the history.
    std::optional<JournaledTidy::Result> done;
    // The callback can hand back only an entry, so the save error gets out through `done`.
    std::optional<HistoryEntry> entry = m_guard.applyOutside(moves, kind, systemNow(),
        [&](const QList<PlannedMove> &allowed) -> std::optional<HistoryEntry> {
            done = JournaledTidy::run(allowed, kind, *m_trash, *m_historyStore, m_locations.dataFolder,
                                      m_ownChanges.get());
            if (!done)
                return std::nullopt;
            return done->entry;
        });
    // An empty list of moves ends here. A list that was refused as a whole does not: the guard
    // still returns an entry for it.
    if (!entry)
        return std::nullopt;

    TidyResult result{.entry = std::move(*entry), .moves = moves};
    // `done` is none when every move was refused, so it is tested before its error is read.
    if (done && done->saveError)
        result.historySaveError = done->saveError->message();
    result.history = m_historyStore->entries();
    return result;
}

std::optional<UndoOutcome> TidyEngine::runUndo(const QUuid &id)
{
    if (!m_historyStore || !m_mayChangeFiles)
        return std::nullopt;
    const QList<HistoryEntry> &entries = m_historyStore->entries();
    // Checked before the undo, so an unknown id gives none and the store is left alone.
    if (std::none_of(entries.begin(), entries.end(), [&id](const HistoryEntry &entry) { return entry.id == id; }))
        return std::nullopt;

    const HistoryUndoResult undone = m_historyStore->undo(id, systemNow());
    // The entries are read again here so that the caller gets the history as it stands after the
    // undo.
    UndoOutcome outcome{.report = undone.report, .history = m_historyStore->entries()};
    if (undone.saveError)
        outcome.historySaveError = undone.saveError->message();
    return outcome;
}

std::optional<UndoTarget> TidyEngine::findLatestUndoTarget() const
{
    if (!m_historyStore)
        return std::nullopt;
    const QList<HistoryEntry> &entries = m_historyStore->entries();
    // Entries are stored oldest first, so the walk goes backwards. If the newest undoable entry
    // has nothing left to put back, the search goes on to the one before it.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (!entry->isUndoable())
            continue;
        const UndoAvailability availability = Mover::availability(*entry);
        if (availability.kind != UndoAvailability::Kind::none)
            return UndoTarget{.entryID = entry->id, .availability = availability};
    }
    return std::nullopt;
}

QHash<QUuid, UndoAvailability> TidyEngine::findUndoAvailability(const QList<QUuid> &ids) const
{
    QHash<QUuid, UndoAvailability> availability;
    if (!m_historyStore || ids.isEmpty())
        return availability;
    const QSet<QUuid> wanted(ids.begin(), ids.end());
    // One pass over the history answers all the ids, and a repeated id costs nothing more. Unlike
    // the search for the latest target, an undoable entry whose availability is none is still
    // reported.
    for (const HistoryEntry &entry : m_historyStore->entries()) {
        if (wanted.contains(entry.id) && entry.isUndoable())
            availability.insert(entry.id, Mover::availability(entry));
    }
    return availability;
}

#pragma once

#include "files/FileIdentity.h"
#include "fs/FsError.h"
#include "history/HistoryEntry.h"
#include "move/MoveObserver.h"
#include "rules/Rule.h"
#include "store/JSONStoreFile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

struct PlannedMove;
class OwnChangeLog;

// One file a tidy (or an undo) is about to move, as put on record before the first move.
struct JournalMove
{
    QString from = {};
    QString to = {}; // the planned destination; a taken name makes it "B 2.E" and so on
    RuleAction action = RuleAction::move;
    std::optional<FileIdentity> identity = {}; // the file's identity when it was planned
    qsizetype record = -1;                     // an undo's: the history record it puts back

    friend bool operator==(const JournalMove &, const JournalMove &) = default;
};

// What a tidy or an undo is about to do, on disk before it does any of it.
struct JournalPlan
{
    QUuid id = {};
    QDateTime date = {};
    HistoryKind kind = HistoryKind::reviewed;
    QStringList ruleNames = {};
    // Destination folders that did not exist when the tidy was planned, outermost first.
    QStringList missingFolders = {};
    QList<JournalMove> moves = {};
    // An undo's: the history entry whose files it puts back. Null for a tidy.
    QUuid undoOf = {};

    // The plan of a tidy of `moves`: a fresh id, the rule names in the order the
    // Mover gives them, the folders it will have to create.
    [[nodiscard]] static JournalPlan of(const QList<PlannedMove> &moves, HistoryKind kind, const QDateTime &date);
    // The plan of an undo of `entry` at `date`: every record it may put back, from
    // where the tidy left the file to where it came from.
    [[nodiscard]] static JournalPlan undo(const HistoryEntry &entry, const QDateTime &date);

    [[nodiscard]] bool isUndo() const { return !undoOf.isNull(); }

    friend bool operator==(const JournalPlan &, const JournalPlan &) = default;
};

// What a journal says of a tidy or an undo that may have been cut short: its plan,
// the moves known to be done (a tidy's records as the history keeps them; an undo's
// with the restored path and identity), and the copies to other file systems that
// were about to be put in place (by the identity of the copy, which keeps it once
// renamed).
struct JournalContents
{
    JournalPlan plan = {};
    QHash<qsizetype, HistoryRecord> records = {};
    QHash<qsizetype, FileIdentity> copies = {};

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};

// The record of one running tidy or undo in the data folder, so that one cut short
// by a crash, a kill or a power cut can be finished at the next start. The plan is
// written atomically and synced before the first move; the outcome of each move
// follows in batches, one short line each, as a hint that saves the next start a
// search. A copy to another file system is noted, synced, before it takes its final
// name: that is the one step whose result cannot be found again from the plan alone.
// While the journal is written its log is locked, so no other process takes it for
// one cut short.
class TidyJournal final : public MoveObserver
{
public:
    // How many outcomes are gathered before they are written.
    static constexpr qsizetype batchSize = 512;

    // Puts `plan` on disk; fails, and nothing may move, when it cannot, or when a
    // path of the plan is not absolute.
    [[nodiscard]] static FsResult<std::shared_ptr<TidyJournal>> begin(const QString &dataFolder, JournalPlan plan,
                                                                      const OwnChangeLog *changes = nullptr);
    ~TidyJournal() override;
    TidyJournal(const TidyJournal &) = delete;
    TidyJournal &operator=(const TidyJournal &) = delete;

    [[nodiscard]] const JournalPlan &plan() const { return m_plan; }

    // The index is the plan's move for a tidy, the history record for an undo.
    [[nodiscard]] int copyReady(qsizetype index, const QString &temporary) override;
    void recorded(qsizetype index, const HistoryRecord &record) override;

    // The tidy or undo is in the history (or never will be): the journal goes.
    void finish();

    // The journal's own files: "tidy-journal-<id>.json" (or "undo-journal-…"), its
    // log "….log", and the temporary files of the plan's atomic write "….json.<hex>".
    enum class FileKind { plan, log, temporary };
    // What `name` (a file name, not a path) is of those; none for any other name.
    [[nodiscard]] static std::optional<FileKind> fileKind(const QString &name);

    // The journals left in `dataFolder`: the tidies' first, then the undos'.
    [[nodiscard]] static QStringList planFiles(const QString &dataFolder);

    // A journal taken for recovery: its log locked, so that no other process takes
    // it meanwhile. Released when destroyed.
    class Claim
    {
    public:
        explicit Claim(int fd = -1) : m_fd(fd) {}
        Claim(Claim &&other) noexcept;
        Claim &operator=(Claim &&) = delete;
        Claim(const Claim &) = delete;
        Claim &operator=(const Claim &) = delete;
        ~Claim();

    private:
        int m_fd;
    };
    // Takes the journal whose plan is at `planFile`; none while the process that
    // writes it is still running.
    [[nodiscard]] static std::optional<Claim> claim(const QString &planFile);

    // What the journal whose plan is at `planFile` says; none when the plan cannot
    // be read. An outcome cut off in the middle is ignored.
    [[nodiscard]] static std::optional<JournalContents> read(const QString &planFile);
    // Removes the journal whose plan is at `planFile`, plan first.
    static void remove(const QString &planFile, const OwnChangeLog *changes = nullptr);
    // Keeps the journal under the names a damaged store file is given
    // ("….unreadable-<date>.json" and ".log"), log first, where no start takes it again.
    static void setAside(const QString &planFile, const QDateTime &now, const OwnChangeLog *changes = nullptr);
    // Removes what a journal's write left behind when it was cut short: temporary
    // files of a plan, and logs whose plan is gone. A journal still being written is
    // left alone. Returns how many it removed.
    static int removeLeftovers(const QString &dataFolder, const OwnChangeLog *changes = nullptr);

private:
    TidyJournal(JournalPlan plan, QString planFile, QString logFile, int log, const OwnChangeLog *changes);
    [[nodiscard]] qsizetype moveIndex(qsizetype index) const;
    void note(const JournalMove &planned, qsizetype move, const HistoryRecord &record);
    void flushRecords();
    [[nodiscard]] int append(const QByteArray &bytes);

    JournalPlan m_plan;
    QString m_planFile;
    QString m_logFile;
    int m_log = -1;
    const OwnChangeLog *m_changes = nullptr;
    QHash<qsizetype, qsizetype> m_moveOfRecord; // an undo's: history record → plan move
    StoreJson::IndentedWriter m_batch{StoreJson::Layout::compact}; // outcomes not written yet
    qsizetype m_pendingCount = 0; // steps told since the last write
};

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

// One file a tidy is about to move, as put on record before the first move.
struct JournalMove
{
    QString from = {};
    QString to = {}; // the planned destination; a taken name makes it "B 2.E" and so on
    RuleAction action = RuleAction::move;
    std::optional<FileIdentity> identity = {}; // the file's identity when it was planned

    friend bool operator==(const JournalMove &, const JournalMove &) = default;
};

// What a tidy is about to do, on disk before it does any of it.
struct JournalPlan
{
    QUuid id = {};
    QDateTime date = {};
    HistoryKind kind = HistoryKind::reviewed;
    QStringList ruleNames = {};
    // Destination folders that did not exist when the tidy was planned, outermost first.
    QStringList missingFolders = {};
    QList<JournalMove> moves = {};

    // The plan of a tidy of `moves`: a fresh id, the rule names in the order the
    // Mover gives them, the folders it will have to create.
    [[nodiscard]] static JournalPlan of(const QList<PlannedMove> &moves, HistoryKind kind, const QDateTime &date);

    friend bool operator==(const JournalPlan &, const JournalPlan &) = default;
};

// What a journal says of a tidy that may have been cut short: its plan, the moves
// known to be done, and the copies to other file systems that were about to be
// put in place (by the identity of the copy, which keeps it once renamed).
struct JournalContents
{
    JournalPlan plan = {};
    QHash<qsizetype, HistoryRecord> records = {};
    QHash<qsizetype, FileIdentity> copies = {};

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};

// The record of one running tidy in the data folder, so that a tidy cut short by a
// crash, a kill or a power cut can be finished at the next start. The plan is
// written atomically and synced before the first move; the outcome of each move
// follows in batches as a hint that saves the next start a search. A copy to
// another file system is noted, synced, before it takes its final name: that is
// the one step whose result cannot be found again from the plan alone.
class TidyJournal final : public MoveObserver
{
public:
    // How many outcomes are gathered before they are written.
    static constexpr qsizetype batchSize = 512;

    // Puts `plan` on disk; fails, and nothing may move, when it cannot.
    [[nodiscard]] static FsResult<std::shared_ptr<TidyJournal>> begin(const QString &dataFolder, JournalPlan plan,
                                                                      const OwnChangeLog *changes = nullptr);
    ~TidyJournal() override;
    TidyJournal(const TidyJournal &) = delete;
    TidyJournal &operator=(const TidyJournal &) = delete;

    [[nodiscard]] const JournalPlan &plan() const { return m_plan; }

    [[nodiscard]] int copyReady(qsizetype index, const QString &temporary) override;
    void recorded(qsizetype index, const HistoryRecord &record) override;

    // The tidy is in the history (or never will be): the journal goes.
    void finish();

    // The journals left in `dataFolder` by tidies that did not finish, oldest first.
    [[nodiscard]] static QStringList planFiles(const QString &dataFolder);
    // What the journal whose plan is at `planFile` says; none when the plan cannot
    // be read. A batch cut off in the middle is ignored.
    [[nodiscard]] static std::optional<JournalContents> read(const QString &planFile);
    // Removes the journal whose plan is at `planFile`, plan first.
    static void remove(const QString &planFile, const OwnChangeLog *changes = nullptr);
    // Removes what a journal's write left behind when it was cut short: temporary
    // files of a plan, and logs whose plan is gone. Returns how many it removed.
    static int removeLeftovers(const QString &dataFolder, const OwnChangeLog *changes = nullptr);

private:
    TidyJournal(JournalPlan plan, QString planFile, QString logFile, int log, const OwnChangeLog *changes);
    void startBatch();
    void flushRecords();
    [[nodiscard]] int append(const QByteArray &bytes);

    JournalPlan m_plan;
    QString m_planFile;
    QString m_logFile;
    int m_log = -1;
    const OwnChangeLog *m_changes = nullptr;
    StoreJson::IndentedWriter m_batch; // outcomes not written yet
    qsizetype m_pendingCount = 0;
};

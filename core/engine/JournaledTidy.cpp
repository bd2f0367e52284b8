#include "JournaledTidy.h"

#include "history/TidyJournal.h"
#include "move/Mover.h"

namespace JournaledTidy {

std::optional<Result> run(const QList<PlannedMove> &moves, HistoryKind kind, const Trashing &trash,
                          HistoryStore &store, const QString &dataFolder, const OwnChangeLog *changes)
{
    if (moves.isEmpty())
        return std::nullopt;
    const QDateTime date = QDateTime::currentDateTimeUtc();
    JournalPlan plan = JournalPlan::of(moves, kind, date);
    const QUuid id = plan.id;
    const FsResult<std::shared_ptr<TidyJournal>> journal = TidyJournal::begin(dataFolder, std::move(plan), changes);
    if (!journal) {
        // A move made now could not be found again after a crash: none is made.
        Result refused{.entry = {.id = id, .date = date, .kind = kind},
                       .saveError = HistorySaveError{.cause = journal.error()}};
        for (const PlannedMove &move : moves) {
            if (!refused.entry.ruleNames.contains(move.reason))
                refused.entry.ruleNames.append(move.reason);
            refused.entry.records.append(HistoryRecord{
                .from = move.source, .outcome = RecordOutcome::failed(FailureReason::fromError(journal.error()))});
        }
        return refused;
    }

    std::optional<HistoryEntry> entry = Mover::apply(moves, kind, trash, date, changes, journal->get());
    Result result{.entry = std::move(*entry)};
    result.entry.id = id;
    // An entry whose every move failed has nothing to undo: it is not kept.
    if (result.entry.tidiedCount() > 0)
        result.saveError = store.append(result.entry, QDateTime::currentDateTimeUtc());
    // A failed write keeps the journal, so the next start records the tidy; a
    // read-only history would refuse it then too.
    const bool keep = result.saveError && !store.isReadOnly();
    if (!keep)
        (*journal)->finish();
    return result;
}

} // namespace JournaledTidy

// Move: the selection tidied through the engine, the Trash question, the toast and
// the failure summary.

#include "ReviewModel.h"

#include "Logging.h"
#include "ScanScheduler.h"

#include <QPointer>

// Turns a request to move files into an engine run and takes the result back into the model. A
// selection goes straight to tidy(), or first becomes a question in m_confirmation that
// confirmTrash() answers later. Both paths end in tidy(), which marks the model as moving, awaits
// the engine, then updates the pending list, due dates, failure and toast together before asking
// for a scan. m_activity is the gate: while it is not idle, no second run starts.
QCoro::Task<> ReviewModel::move(bool announce, HistoryKind kind)
{
    if (m_activity != ReviewActivity::idle)
        co_return;
    QList<PlannedMove> selection = selectedMoves();
    if (selection.isEmpty())
        co_return;
    if (m_trashSelectedCount > 0 && !m_trashAcknowledged) {
        // The answer brings back only the question, so announce and kind are kept here until
        // confirmTrash() reads them.
        m_confirmationAnnounces = announce;
        m_confirmationKind = kind;
        assign(m_confirmation, std::optional(MoveConfirmation::trashInSelection(selection)),
               &ReviewModel::confirmationChanged);
        co_return;
    }
    co_await tidy(std::move(selection), announce, kind);
}

// The question is taken by value, so clearing m_confirmation does not touch the moves being
// answered.
QCoro::Task<> ReviewModel::confirmTrash(MoveConfirmation question)
{
    assign(m_confirmation, std::optional<MoveConfirmation>(), &ReviewModel::confirmationChanged);

    // A scan or a deselection since the question was asked narrows the answer.
    const QSet<PlannedMove> stillPending(m_pending.cbegin(), m_pending.cend());
    QList<PlannedMove> moves;
    // Whole moves are compared, not just paths. Of three moves asked about, one deselected and one
    // no longer pending, a single move goes on; if none is left, tidy() returns at once.
    for (const PlannedMove &move : std::as_const(question.moves)) {
        if (stillPending.contains(move) && !m_excluded.contains(move.source))
            moves.append(move);
    }

    // Moves are redirected to the Trash only after the comparison, which needs them as they stand
    // in the pending list. This answer leaves m_trashAcknowledged alone, so it does not silence
    // the question for selections.
    if (question.kind == MoveConfirmation::Kind::trashGroup) {
        for (PlannedMove &move : moves)
            move = move.trashing(m_locations);
        co_await tidy(std::move(moves), true, HistoryKind::reviewed);
        co_return;
    }
    m_trashAcknowledged = true;
    co_await tidy(std::move(moves), m_confirmationAnnounces, m_confirmationKind);
}

void ReviewModel::cancelConfirmation()
{
    assign(m_confirmation, std::optional<MoveConfirmation>(), &ReviewModel::confirmationChanged);
}

// An unknown group, or one with every file deselected, raises no question.
void ReviewModel::askToTrashGroup(const QString &groupID)
{
    if (m_activity != ReviewActivity::idle)
        return;
    const auto group = std::find_if(m_groups.cbegin(), m_groups.cend(),
                                    [&groupID](const MoveGroup &candidate) { return candidate.id == groupID; });
    if (group == m_groups.cend())
        return;
    QList<PlannedMove> moves;
    for (const PlannedMove &move : group->moves) {
        if (!m_excluded.contains(move.source))
            moves.append(move);
    }
    if (moves.isEmpty())
        return;
    m_confirmationAnnounces = true;
    m_confirmationKind = HistoryKind::reviewed;
    assign(m_confirmation, std::optional(MoveConfirmation::trashGroup(group->id, group->name, moves)),
           &ReviewModel::confirmationChanged);
}

QCoro::Task<> ReviewModel::tidy(QList<PlannedMove> moves, bool announce, HistoryKind kind)
{
    // Checked here again because confirmTrash() does not look at the activity itself.
    if (m_activity != ReviewActivity::idle || !scanRequest() || moves.isEmpty())
        co_return;
    {
        // The scope closes before the await; otherwise the moving state would go unannounced until
        // the engine finished.
        const Batch batch(*this);
        setActivity(ReviewActivity::moving);
        assign(m_toast, std::optional<MoveToast>(), &ReviewModel::toastChanged);
        scheduler().cancel();
    }

    // The model can be destroyed during the await, so no member may be touched until this pointer
    // has been checked.
    const QPointer<ReviewModel> self(this);
    const std::optional<TidyResult> result = co_await m_engine.tidy(moves, kind);
    if (!self)
        co_return;

    {
        const Batch batch(*this);
        setActivity(ReviewActivity::idle);
        if (result) {
            // Only files recorded as tidied leave the list. With five pending, four sent and one
            // of those failed, two remain.
            QSet<QString> tidied;
            for (const HistoryRecord &record : result->entry.records) {
                if (record.outcome.isTidied())
                    tidied.insert(record.from);
            }
            QList<PlannedMove> remaining;
            remaining.reserve(m_pending.size());
            for (const PlannedMove &move : std::as_const(m_pending)) {
                if (!tidied.contains(move.source))
                    remaining.append(move);
            }
            applyPending(remaining);
            if (m_automaticDue) {
                AutomaticDueDates due = *m_automaticDue;
                for (const QString &path : std::as_const(tidied))
                    due.remove(path);
                assign(m_automaticDue, std::optional(due), &ReviewModel::automaticDueChanged);
            }
            setFailure(FailureSummary::of(result->entry));
            if (announce && result->entry.tidiedCount() > 0) {
                assign(m_toast,
                       std::optional(MoveToast{.id = result->entry.id,
                                               .moved = result->entry.tidiedCount(),
                                               .failed = result->entry.failedCount()}),
                       &ReviewModel::toastChanged);
            }
        } else {
            qCDebug(lcModels) << "The tidy of" << moves.size() << "files gave no result";
        }
    }
    // Emitted after the batch has closed, with the new state in place. A receiver may delete the
    // model, hence the second check.
    if (result) {
        Q_EMIT tidied(*result, kind);
        if (!self)
            co_return;
    }
    // Runs without a result too, since the earlier scan was cancelled above.
    scheduler().scan();
}

// An empty id matches no toast.
void ReviewModel::dismissToast(const std::optional<QUuid> &id)
{
    if (m_toast && id == m_toast->id)
        assign(m_toast, std::optional<MoveToast>(), &ReviewModel::toastChanged);
}

void ReviewModel::dismissFailure()
{
    setFailure(std::nullopt);
}

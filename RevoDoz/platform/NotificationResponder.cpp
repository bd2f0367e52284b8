/*
 * Passes notification actions on to the application's callbacks, or holds them until
 * connectActions() supplies those.
 */
#include "NotificationResponder.h"

#include "TidyNotifier.h"

NotificationResponder::NotificationResponder(QObject *parent)
    : QObject(parent)
{
}

void NotificationResponder::listen(TidyNotifier &notifier)
{
    connect(&notifier, &TidyNotifier::undoRequested, this, &NotificationResponder::undo);
    connect(&notifier, &TidyNotifier::showHistoryRequested, this, &NotificationResponder::showHistory);
}

QCoro::Task<> NotificationResponder::connectActions(Undo undo, ShowHistory showHistory)
{
    // Both callbacks are stored before anything waiting runs, so an action that arrives meanwhile
    // goes straight through.
    m_undo = std::move(undo);
    m_showHistory = std::move(showHistory);
    // Several early requests were kept as one flag, so the history opens once.
    if (m_waitingShowHistory) {
        m_waitingShowHistory = false;
        m_showHistory();
    }
    if (m_waitingUndo.isEmpty())
        co_return;
    // Emptied before the await, so no entry is undone twice.
    QList<QUuid> waiting = std::exchange(m_waitingUndo, {});
    QCoro::Task<> undoing = m_undo(std::move(waiting));
    co_await undoing;
}

void NotificationResponder::undo(const QList<QUuid> &entryIDs)
{
    if (entryIDs.isEmpty())
        return;
    if (!m_undo) {
        m_waitingUndo.append(entryIDs);
        return;
    }
    QCoro::connect(m_undo(entryIDs), this, [] {});
}

void NotificationResponder::showHistory()
{
    if (!m_showHistory) {
        m_waitingShowHistory = true;
        return;
    }
    m_showHistory();
}

#pragma once

#include <QList>
#include <QObject>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>

class TidyNotifier;

// Hands a notification's Undo and Show History to the application once it has
// started; until then they wait, in the order they came. Main thread only.
class NotificationResponder : public QObject
{
    Q_OBJECT

public:
    using Undo = std::function<QCoro::Task<>(QList<QUuid> entryIDs)>;
    using ShowHistory = std::function<void()>;

    explicit NotificationResponder(QObject *parent = nullptr);

    // Listens to the notifier's actions.
    void listen(TidyNotifier &notifier);

    // Connects the application; then runs what waited: Show History first, then one
    // undo of every waiting entry together. Finishes once that undo did.
    QCoro::Task<> connectActions(Undo undo, ShowHistory showHistory);

    void undo(const QList<QUuid> &entryIDs);
    void showHistory();

    [[nodiscard]] const QList<QUuid> &waitingUndo() const { return m_waitingUndo; }
    [[nodiscard]] bool waitingShowHistory() const { return m_waitingShowHistory; }

private:
    Undo m_undo;
    ShowHistory m_showHistory;
    QList<QUuid> m_waitingUndo;
    bool m_waitingShowHistory = false;
};

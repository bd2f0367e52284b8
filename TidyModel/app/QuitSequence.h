#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>

class TidyPerforming;
class ReviewModel;
class RuleBook;

// Quitting without losing a tidy. A tidy, an undo or a rule save cut off by the end of
// the process could leave moved files without their history entry, never to be undone.
// So quitting first stops scanning and watching (nothing new starts), then waits for the
// engine to finish every job it was given and for the rule saves, at most `bound`, and
// only then says the process may end. Main thread only.
class QuitSequence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isQuitting READ isQuitting NOTIFY isQuittingChanged)

public:
    static constexpr std::chrono::milliseconds defaultBound{5000};

    // Every argument must outlive the sequence.
    QuitSequence(ReviewModel &review, TidyPerforming &engine, RuleBook &rules,
                 std::chrono::milliseconds bound = defaultBound, QObject *parent = nullptr);

    [[nodiscard]] bool isQuitting() const { return m_quitting; }

    // Starts the sequence once; later calls do nothing. `finished` follows.
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void isQuittingChanged();
    // The process may end now; `inTime` is false when the bound cut the wait short.
    void finished(bool inTime);

private:
    QCoro::Task<> settle();
    // Finishes once every request the engine was given before it has finished.
    QCoro::Task<> drain();
    void finish(bool inTime);

    QPointer<ReviewModel> m_review;
    TidyPerforming &m_engine;
    QPointer<RuleBook> m_rules;
    QTimer m_bound;
    bool m_quitting = false;
    bool m_finished = false;
};

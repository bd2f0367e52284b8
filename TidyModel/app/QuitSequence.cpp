#include "QuitSequence.h"

#include "Logging.h"
#include "ReviewModel.h"
#include "RuleBook.h"

#include "engine/EngineInterfaces.h"

QuitSequence::QuitSequence(ReviewModel &review, TidyPerforming &engine, RuleBook &rules,
                           std::chrono::milliseconds bound, QObject *parent)
    : QObject(parent)
    , m_review(&review)
    , m_engine(engine)
    , m_rules(&rules)
{
    m_bound.setSingleShot(true);
    m_bound.setInterval(bound);
    connect(&m_bound, &QTimer::timeout, this, [this] { finish(false); });
}

void QuitSequence::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    Q_EMIT isQuittingChanged();
    if (m_review) {
        // Without a request no scan starts again, not even the rescan after a tidy.
        m_review->setScanRequest(std::nullopt);
        m_review->stop();
    }
    m_bound.start();
    QCoro::connect(settle(), this, [this] { finish(true); });
}

QCoro::Task<> QuitSequence::settle()
{
    const QPointer<QuitSequence> self(this);
    QCoro::Task<> draining = drain();
    co_await draining;
    if (!self || !m_rules)
        co_return;
    QCoro::Task<> saving = m_rules->waitForSaves();
    co_await saving;
}

QCoro::Task<> QuitSequence::drain()
{
    // The engine runs its requests one at a time, in order: a request about no entry does
    // nothing, and so ends right after the ones before it.
    QCoro::Task<QHash<QUuid, UndoAvailability>> nothing = m_engine.undoAvailability({});
    co_await nothing;
}

void QuitSequence::finish(bool inTime)
{
    if (m_finished)
        return;
    m_finished = true;
    m_bound.stop();
    if (!inTime)
        qCWarning(lcModels, "Quitting after %lld ms with the engine or a rule save still busy",
                  qlonglong(m_bound.intervalAsDuration().count()));
    Q_EMIT finished(inTime);
}

/*
 * Checks that jobs handed to one SerialExecutor run one after another, in the order given, on a
 * single thread that carries the executor's name. Jobs go in through submit, which gives a QFuture
 * to wait on, or through run, which gives a task to await. The jobs write to locals of the test by
 * reference, so a test reads those only once the futures are finished or the executor is gone.
 */
#include "TestEnvironment.h"

#include "engine/SerialExecutor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <pthread.h>

using namespace Qt::StringLiterals;

namespace {

const QString engineName = u"app.larkspan.engine"_s;

QString systemThreadName()
{
    char name[64] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return QString::fromLocal8Bit(name);
}

struct Resumed
{
    int value = 0;
    QThread *thread = nullptr;
};

QCoro::Task<Resumed> awaitOne(SerialExecutor &executor)
{
    // The thread is read after the co_await, so it is the one the coroutine resumed on, not the
    // one the job ran on.
    const int value = co_await executor.run([] { return 42; });
    co_return Resumed{.value = value, .thread = QThread::currentThread()};
}

} // namespace

class tst_SerialExecutor : public QObject
{
    Q_OBJECT

private slots:
    void runsJobsInOrderOneAtATime();
    void runsOnItsOwnNamedThread();
    void resumesTheCallerOnItsThread();
    void callerIsNotBlockedWhileAJobRuns();
    void finishesQueuedJobsWhenDestroyed();
};

void tst_SerialExecutor::runsJobsInOrderOneAtATime()
{
    SerialExecutor executor(engineName);
    QMutex mutex;
    QList<int> order;
    std::atomic_int running = 0;
    std::atomic_int mostAtOnce = 0;
    QList<QFuture<void>> futures;
    for (int i = 0; i < 200; ++i) {
        futures.append(executor.submit([&, i] {
            // Counted up on entry and down at the end: a job that overlapped another would see 2
            // here and fail the last check.
            const int now = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            // Jobs 0, 7, 14 and so on sleep for 200 µs, which gives later jobs time to overtake if
            // the order were not kept.
            QThread::usleep(i % 7 == 0 ? 200 : 0);
            {
                QMutexLocker lock(&mutex);
                order.append(i);
            }
            --running;
        }));
    }
    for (QFuture<void> &future : futures)
        future.waitForFinished();

    QList<int> expected;
    for (int i = 0; i < 200; ++i)
        expected.append(i);
    QCOMPARE(order, expected);
    QCOMPARE(mostAtOnce.load(), 1);
}

void tst_SerialExecutor::runsOnItsOwnNamedThread()
{
    SerialExecutor executor(engineName);
    QSet<QThread *> threads;
    QMutex mutex;
    QList<QFuture<QString>> names;
    for (int i = 0; i < 20; ++i) {
        names.append(executor.submit([&] {
            QMutexLocker lock(&mutex);
            threads.insert(QThread::currentThread());
            return QThread::currentThread()->objectName() + u'|' + systemThreadName();
        }));
    }
    // result() waits for its job, so after this loop the set of threads can be read without the
    // lock. "app.larkspan.engine" has 19 characters; the system's name for the thread is
    // "app.larkspan.en".
    for (const QFuture<QString> &name : names) {
        // The system keeps 15 bytes of a thread's name.
        QCOMPARE(name.result(), engineName + u'|' + engineName.left(15));
    }
    QCOMPARE(threads.size(), 1);
    QVERIFY(!threads.contains(QThread::currentThread()));
}

void tst_SerialExecutor::resumesTheCallerOnItsThread()
{
    SerialExecutor executor(engineName);
    const Resumed resumed = QCoro::waitFor(awaitOne(executor));
    QCOMPARE(resumed.value, 42);
    QCOMPARE(resumed.thread, QThread::currentThread());
}

void tst_SerialExecutor::callerIsNotBlockedWhileAJobRuns()
{
    SerialExecutor executor(engineName);
    QSemaphore release;
    // The job waits for this thread; a blocked caller would make it time out.
    QCoro::Task<bool> task = executor.run([&] { return release.tryAcquire(1, 5000); });
    QCoreApplication::processEvents();
    release.release();
    QVERIFY(QCoro::waitFor(std::move(task)));
}

void tst_SerialExecutor::finishesQueuedJobsWhenDestroyed()
{
    // Declared outside the block because the queued jobs still write to it while the executor is
    // being destroyed.
    QList<int> ran;
    QList<QFuture<void>> futures;
    {
        SerialExecutor executor(engineName);
        QSemaphore release;
        futures.append(executor.submit([&] { (void)release.tryAcquire(1, 5000); }));
        for (int i = 0; i < 5; ++i)
            futures.append(executor.submit([&ran, i] { ran.append(i); }));
        // The first job holds the thread until here, so the five others are still queued when the
        // block ends.
        release.release();
    }
    QCOMPARE(ran, (QList<int>{0, 1, 2, 3, 4}));
    for (const QFuture<void> &future : futures)
        QVERIFY(future.isFinished() && !future.isCanceled());
}

// A Q_OBJECT class in a .cpp file needs its moc output included in the same file; QtTest finds the
// test slots through it.
ZIRU_TEST_MAIN(tst_SerialExecutor)
#include "tst_SerialExecutor.moc"

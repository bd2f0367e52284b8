#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "fs/TidyLocations.h"
#include "history/HistoryStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

constexpr int fileCount = 2000;
constexpr int killedRuns = 5;

QString nameOf(int i)
{
    return u"file %1.txt"_s.arg(i, 4, 10, QLatin1Char('0'));
}

// Unique bytes per file, so a file can only be taken for itself.
QByteArray contentOf(int i)
{
    return "file " + QByteArray::number(i) + '\n' + QByteArray(i % 97, char('a' + i % 26));
}

// The same rule as the helper's.
QString folderOf(int i)
{
    return u"Folder %1"_s.arg(qHash(nameOf(i)) % 10);
}

// A Downloads folder full of files, a Documents folder to tidy them into, and the
// application's data folder.
struct Scene
{
    QTemporaryDir root;
    QString downloads = root.path() + u"/Downloads"_s;
    QString documents = root.path() + u"/Documents"_s;
    QString data = root.path() + u"/data"_s;

    Scene()
    {
        QDir().mkpath(downloads);
        for (int i = 0; i < fileCount; ++i) {
            QFile file(downloads + u"/"_s + nameOf(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(contentOf(i));
        }
    }

    [[nodiscard]] QString destinationOf(int i) const
    {
        return documents + u"/"_s + folderOf(i) + u"/"_s + nameOf(i);
    }
};

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + u"/tidy_child"_s;
}

} // namespace

class tst_MoverCrash : public QObject
{
    Q_OBJECT

private:
    // Starts the child; kills it with SIGKILL after `killAfterMs` (none: lets it finish).
    void runChild(const Scene &scene, std::optional<int> killAfterMs)
    {
        QProcess child;
        child.start(helperPath(), {scene.downloads, scene.documents, scene.data, u"25"_s});
        QVERIFY2(child.waitForStarted(10'000), qPrintable(child.errorString()));
        QVERIFY(child.waitForReadyRead(20'000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        if (killAfterMs) {
            QThread::msleep(static_cast<unsigned long>(*killAfterMs));
            child.kill();
            QVERIFY(child.waitForFinished(20'000));
        } else {
            QVERIFY(child.waitForFinished(60'000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        }
    }

    // Every file once, with its own bytes; nothing else in the user's folders; a
    // history that loads cleanly and names only moves that happened.
    void verify(const Scene &scene)
    {
        QStringList expectedInDownloads;
        QMap<QString, QStringList> expectedInFolders;
        for (int i = 0; i < fileCount; ++i) {
            const QString source = scene.downloads + u"/"_s + nameOf(i);
            const bool atSource = QFile::exists(source);
            const bool atDestination = QFile::exists(scene.destinationOf(i));
            QVERIFY2(atSource != atDestination, qPrintable(nameOf(i)));
            QCOMPARE(readFile(atSource ? source : scene.destinationOf(i)), contentOf(i));
            if (atSource)
                expectedInDownloads.append(nameOf(i));
            else
                expectedInFolders[folderOf(i)].append(nameOf(i));
        }
        QCOMPARE(entries(scene.downloads), expectedInDownloads);
        QCOMPARE(entries(scene.documents), QStringList(expectedInFolders.keys()));
        for (auto it = expectedInFolders.cbegin(); it != expectedInFolders.cend(); ++it)
            QCOMPARE(entries(scene.documents + u"/"_s + it.key()), it.value());

        const HistoryStore store(TidyLocations::make(scene.root.path(), scene.data), QDateTime::currentDateTimeUtc());
        QCOMPARE(store.loadIssue(), std::nullopt);
        QSet<QString> recorded;
        for (const HistoryEntry &entry : store.entries()) {
            for (const HistoryRecord &record : entry.records) {
                QVERIFY(record.outcome.isTidied());
                QVERIFY2(QFile::exists(*record.to), qPrintable(*record.to));
                QVERIFY2(!recorded.contains(record.from), qPrintable(record.from));
                recorded.insert(record.from);
            }
        }
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(helperPath()))
            QSKIP("the tidy_child helper was not built next to the tests");
    }

    void killedAtRandomMoments()
    {
        // A full run first: it must finish, and it gives the span to kill within.
        QElapsedTimer clock;
        int spanMs = 0;
        {
            Scene scene;
            clock.start();
            runChild(scene, std::nullopt);
            if (QTest::currentTestFailed())
                return;
            spanMs = std::max(50, int(clock.elapsed()));
            verify(scene);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(entries(scene.downloads), QStringList{});
        }

        for (int run = 0; run < killedRuns; ++run) {
            Scene scene;
            const int delay = QRandomGenerator::global()->bounded(spanMs);
            qInfo("run %d: killed after %d ms of a %d ms tidy", run, delay, spanMs);
            runChild(scene, delay);
            if (QTest::currentTestFailed())
                return;
            verify(scene);
            if (QTest::currentTestFailed())
                return;

            // The next start goes on from where the killed one stopped.
            if (run == killedRuns - 1) {
                runChild(scene, std::nullopt);
                if (QTest::currentTestFailed())
                    return;
                verify(scene);
                QCOMPARE(entries(scene.downloads), QStringList{});
            }
        }
    }
};

ZIRU_TEST_MAIN(tst_MoverCrash)
#include "tst_MoverCrash.moc"

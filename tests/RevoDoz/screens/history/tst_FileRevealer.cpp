// Where no file manager answers, History's reveal opens the folder that holds the file:
// only while that is still a folder.

#include "FileRevealer.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Checks FileRevealer::fallbackFolder against real entries on disk. Each data row names what
// stands at the parent path of a photo and whether that path should come back as a URL. The test
// builds that state in a temporary directory of its own, asks about a photo that is never created,
// and expects either the parent's local file URL or an empty one.
class tst_FileRevealer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fallbackFolder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("opens");
        QTest::addRow("the folder is there") << u"folder"_s << true;
        QTest::addRow("the folder went away") << u"gone"_s << false;
        QTest::addRow("a file took the folder's place") << u"file"_s << false;
        QTest::addRow("a link to a folder is a folder") << u"linkToFolder"_s << true;
        QTest::addRow("a link to a file is not") << u"linkToFile"_s << false;
    }

    void fallbackFolder()
    {
        QFETCH(QString, setup);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString parent = dir.filePath(u"Images"_s);
        const QString target = dir.filePath(u"elsewhere"_s);
        // The "gone" row matches no branch, so nothing exists at the parent path. A misspelt setup
        // name would quietly test that same case.
        if (setup == "folder"_L1) {
            QVERIFY(QDir().mkpath(parent));
        } else if (setup == "file"_L1) {
            QFile file(parent);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setup == "linkToFolder"_L1) {
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QFile::link(target, parent));
        } else if (setup == "linkToFile"_L1) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(QFile::link(target, parent));
        }
        const QUrl folder = FileRevealer::fallbackFolder(parent + u"/photo.png"_s);
        // For the link to a folder this expects the URL of the link's own path, not of its target
        // "elsewhere".
        QCOMPARE(folder, opens ? QUrl::fromLocalFile(parent) : QUrl());
    }
};

ZIRU_TEST_MAIN(tst_FileRevealer)
#include "tst_FileRevealer.moc"

// The popover over the real engine, in temporary folders: files wait, the main button
// moves them, the strip names the tidy, and its Undo puts every file back.

#include "AppModel.h"
#include "PopoverModel.h"

#include "AppFixtures.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <QtTest>

#include <qcoro/qcorotask.h>

using namespace AppFixtures;
using namespace Qt::StringLiterals;

class tst_PopoverEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends QStandardPaths to separate test locations, so a run stays away from the
    // user's own settings and data. It has to be on before a test launches the app.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tidyShowsInTheStripAndUndoPutsTheFilesBack()
    {
        Machine machine;
        const QStringList files{machine.desktop() + u"/Invoice.pdf"_s, machine.downloads() + u"/photo.png"_s};
        for (const QString &file : files)
            write(file, "bytes");
        // The scan plans an hour ahead: no file is too new.
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        // These are stored before launch because the app starts from them. Onboarding must be
        // completed for the main button to offer a tidy, and Automatic is off so that both files
        // wait for the press.
        machine.storePreferences({{u"onboardingStage"_s, u"completed"_s}, {u"autoTidy"_s, false}});
        const std::unique_ptr<AppModel> app = machine.launch();
        PopoverModel &popover = *app->popover();
        // Both halves are needed: before the first scan starts, isScanning() alone would already
        // be false.
        QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned() && !app->review()->isScanning(), scanTimeout);

        QCOMPARE(popover.state().headline, PopoverHeadline::waiting(2));
        QCOMPARE(popover.state().primary, std::optional(PopoverPrimary::tidy(2, false)));
        QCOMPARE(popover.state().strip, std::nullopt);

        QCoro::waitFor(popover.performPrimaryTask());
        for (const QString &file : files)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        // The strip follows the history, which may catch up after the move's task has ended, so it
        // is polled rather than read once.
        QTRY_VERIFY_WITH_TIMEOUT(popover.state().strip.has_value(), scanTimeout);
        // A copy keeps the checks below on one snapshot while the state goes on changing.
        const PopoverStrip strip = *popover.state().strip;
        QCOMPARE(strip.kind, PopoverStrip::Kind::lastTidy);
        QCOMPARE(strip.last.moved, 2);
        QVERIFY(strip.last.kind == HistoryKind::reviewed);
        QCOMPARE(strip.last.availability, UndoAvailability::all(2));
        QTRY_VERIFY_WITH_TIMEOUT(!app->review()->isScanning(), scanTimeout);
        QCOMPARE(popover.state().headline, PopoverHeadline::allTidy());

        QCoro::waitFor(popover.undoLastTidyTask());
        for (const QString &file : files) {
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            // Comparing the bytes as well shows that the original content came back, not just a
            // file of the same name.
            QCOMPARE(contents(file), QByteArray("bytes"));
        }
        QVERIFY(popover.undone());
        QCOMPARE(popover.undone()->restored, 2);
        QCOMPARE(popover.undone()->notRestored, 0);
        QCOMPARE(popover.state().strip, std::optional(PopoverStrip::undone(2, 0)));
        QVERIFY(!popover.isUndoing());

        // Nothing is left to undo: the strip goes once the notice does.
        popover.dismissUndone(popover.undone()->id);
        QTRY_COMPARE_WITH_TIMEOUT(popover.state().strip, std::nullopt, scanTimeout);
    }

private:
    TestEnvironment m_environment;
};

// The test needs an event loop but no windows, so it runs without a GUI application.
QTEST_GUILESS_MAIN(tst_PopoverEndToEnd)
#include "tst_PopoverEndToEnd.moc"

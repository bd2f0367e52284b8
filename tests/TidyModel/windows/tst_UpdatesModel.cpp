/*
 * Exercises the updates model between a fake updater, whose callbacks the tests call by hand, and
 * a window presence with a fake activation policy. The tests cover three things: the settings the
 * model mirrors, the update window it opens and closes, and scheduled alerts that are held back
 * while certain windows are visible. A held alert is looked at again when window visibility
 * changes, in a pass that runs later from the event loop, so those tests have to let events run.
 * The model is not built in init; a test first prepares the updater and then calls make.
 */
#include "TestEnvironment.h"

#include "FakeActivationPolicy.h"
#include "FakeUpdater.h"
#include "UpdatesModel.h"
#include "WindowPresence.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_UpdatesModel : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeUpdater> m_updater;
    // Shared with the window presence, so a test can read what the presence did to it.
    std::shared_ptr<FakeActivationPolicy> m_policy;
    // The model is built with a reference to this object, so it has to outlive the model.
    std::unique_ptr<WindowPresence> m_presence;
    std::unique_ptr<UpdatesModel> m_model;
    // Goes up each time the model asks whether it is busy, which lets a test count the passes and
    // not just their results.
    int m_busyReads = 0;

    // Busy while the onboarding or the optional-settings window is on screen, as the
    // application model's test is for these windows.
    [[nodiscard]] BusyTest windowsBusyTest()
    {
        return {
            .isBusy =
                [this] {
                    ++m_busyReads;
                    return m_presence->isVisible(AppWindow::onboarding)
                        || m_presence->isVisible(AppWindow::suggestions);
                },
            .observe =
                [this](QObject *context, std::function<void()> changed) {
                    // The caller's context is the receiver, so Qt drops the connection when that
                    // object is destroyed and changed is not called afterwards.
                    return QList<QMetaObject::Connection>{
                        connect(m_presence.get(), &WindowPresence::visibleWindowsChanged, context, changed)};
                },
        };
    }

    // Call it after setting the updater's starting state. On a second call the new model is
    // constructed before the old one is destroyed, so for a moment both are attached to the same
    // updater.
    void make(InstallLocation where = InstallLocation::applications)
    {
        m_model = std::make_unique<UpdatesModel>(m_updater, *m_presence, where, windowsBusyTest());
    }

    // Lets a pass scheduled by a change run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_updater = std::make_shared<FakeUpdater>();
        m_policy = std::make_shared<FakeActivationPolicy>();
        m_presence = std::make_unique<WindowPresence>(m_policy);
        m_busyReads = 0;
    }

    void cleanup()
    {
        // The model goes first because it refers to the presence. The updater and the policy stay
        // until the next init replaces them.
        m_model.reset();
        m_presence.reset();
    }

    // MARK: - Settings mirror

    void mirrorsTheUpdaterAtCreation_data()
    {
        QTest::addColumn<bool>("automatically");
        QTest::addColumn<bool>("possible");
        QTest::addRow("checks automatically, can check") << true << true;
        QTest::addRow("checks on request, a check running") << false << false;
    }

    void mirrorsTheUpdaterAtCreation()
    {
        QFETCH(bool, automatically);
        QFETCH(bool, possible);
        // Both values must be in place before make, since the test is about what the model takes
        // over on creation, without any change being reported.
        m_updater->checksAutomatically = automatically;
        m_updater->checkPossible = possible;
        make();
        QCOMPARE(m_model->automaticallyChecks(), automatically);
        QCOMPARE(m_model->canCheck(), possible);
        QVERIFY(!m_model->hasDeferredAlert());
        // The callbacks are handed over once per model.
        QCOMPARE(m_updater->bindCalls, 1);
    }

    void followsTheUpdatersChanges()
    {
        make();
        QSignalSpy automatic(m_model.get(), &UpdatesModel::automaticallyChecksChanged);
        QSignalSpy canCheck(m_model.get(), &UpdatesModel::canCheckChanged);

        // The first argument is the automatic setting, the second whether a check is possible.
        // Only the second differs from the state at the start, so only its signal fires.
        m_updater->changeState(true, false);
        QVERIFY(!m_model->canCheck());
        QCOMPARE(canCheck.size(), 1);
        QCOMPARE(automatic.size(), 0);

        // Now only the automatic setting changes, so the other spy stays at 1.
        m_updater->changeState(false, false);
        QVERIFY(!m_model->automaticallyChecks());
        QCOMPARE(automatic.size(), 1);
        QCOMPARE(canCheck.size(), 1);
    }

    void setAutomaticallyChecks_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("on");
        // The recorded calls are compared as a list, which checks the value passed on as well as
        // the number of calls.
        QTest::addColumn<QList<bool>>("calls");
        QTest::addRow("a change is passed on") << true << false << QList<bool>{false};
        QTest::addRow("the same value calls nothing") << true << true << QList<bool>{};
    }

    void setAutomaticallyChecks()
    {
        QFETCH(bool, current);
        QFETCH(bool, on);
        QFETCH(QList<bool>, calls);
        m_updater->checksAutomatically = current;
        make();
        m_model->setAutomaticallyChecks(on);
        QCOMPARE(m_updater->setAutomaticallyChecksCalls, calls);
        QCOMPARE(m_model->automaticallyChecks(), on);
    }

    void checkForUpdates_data()
    {
        QTest::addColumn<bool>("possible");
        QTest::addColumn<int>("checks");
        QTest::addRow("starts a check") << true << 1;
        QTest::addRow("nothing while a check runs") << false << 0;
    }

    // The flag is changed after make and without a change notice, so the mirrored canCheck is out
    // of date. In the second row a model relying on it would start a check.
    void checkForUpdates()
    {
        QFETCH(bool, possible);
        QFETCH(int, checks);
        make();
        // The updater's state now, not the mirror's.
        m_updater->checkPossible = possible;
        m_model->checkForUpdates();
        QCOMPARE(m_updater->checks, checks);
    }

    void moveToUpdateNote_data()
    {
        QTest::addColumn<InstallLocation>("where");
        QTest::addColumn<bool>("shows");
        QTest::addRow("read-only copy") << InstallLocation::temporary << true;
        QTest::addRow("installed") << InstallLocation::applications << false;
        QTest::addRow("elsewhere") << InstallLocation::elsewhere << false;
    }

    void moveToUpdateNote()
    {
        QFETCH(InstallLocation, where);
        QFETCH(bool, shows);
        make(where);
        QCOMPARE(m_model->showsMoveToUpdateNote(), shows);
    }

    // MARK: - The updater's window

    void updateWindowMakesTheApplicationRegular()
    {
        make();
        // The call runs from the updater through the model to the window presence, which makes the
        // application regular and activates it once.
        m_updater->callbacks.updateWindowShown(true);
        QVERIFY(m_presence->isVisible(AppWindow::update));
        QVERIFY(m_policy->regular);
        QCOMPARE(m_policy->activations, 1);

        // No other window is visible in this test, so hiding this one takes the regular state away
        // again.
        m_updater->callbacks.updateWindowShown(false);
        QVERIFY(!m_presence->isVisible(AppWindow::update));
        QVERIFY(!m_policy->regular);
    }

    void theWindowIsAskedOfTheShellAndShowsTheOutcomeAtOnce()
    {
        make();
        QStringList requested;
        // Starts at none, so the last comparison also fails if the request never comes.
        UpdateOutcome outcomeWhenAsked = UpdateOutcome::none;
        // Runs while updateWindowShown is still being handled and so catches the outcome the model
        // has at the very moment the window is asked for.
        connect(m_presence.get(), &WindowPresence::openRequested, this, [&](const QString &identifier) {
            requested << identifier;
            outcomeWhenAsked = m_model->outcome();
        });
        // The updater reports its change later; the window must not show the old one meanwhile.
        m_updater->shownOutcome = UpdateOutcome::systemManaged;
        m_updater->callbacks.updateWindowShown(true);
        // Exactly one request, and for the update window.
        QCOMPARE(requested, QStringList{AppWindow::update});
        QCOMPARE(outcomeWhenAsked, UpdateOutcome::systemManaged);
    }

    void outcome_data()
    {
        QTest::addColumn<UpdateOutcome>("outcome");
        QTest::addColumn<QString>("version");
        QTest::addRow("no feed") << UpdateOutcome::systemManaged << QString();
        QTest::addRow("checking") << UpdateOutcome::checking << QString();
        QTest::addRow("up to date") << UpdateOutcome::upToDate << QString();
        QTest::addRow("a newer version") << UpdateOutcome::available << u"2.1"_s;
        QTest::addRow("no usable answer") << UpdateOutcome::failed << QString();
    }

    // Finishes the same check twice. For "a newer version" the outcome and the version change
    // together but give one signal, and the repeat gives none.
    void outcome()
    {
        QFETCH(UpdateOutcome, outcome);
        QFETCH(QString, version);
        make();
        QSignalSpy changed(m_model.get(), &UpdatesModel::outcomeChanged);
        m_updater->finishCheck(outcome, version);
        QCOMPARE(m_model->outcome(), outcome);
        QCOMPARE(m_model->offeredVersion(), version);
        QCOMPARE(changed.size(), 1);
        m_updater->finishCheck(outcome, version);
        QCOMPARE(changed.size(), 1);
    }

    // No check has finished here, yet both calls are passed on: the model does not ask for an
    // offer first.
    void answersReachTheUpdater()
    {
        make();
        m_model->openOfferedPage();
        QCOMPARE(m_updater->pagesOpened, 1);
        m_model->dismissOutcome();
        QCOMPARE(m_updater->dismissals, 1);
    }

    void automaticChecksOnlyWithAFeed()
    {
        make();
        QVERIFY(!m_model->offersAutomaticChecks());
        // The host is set before the second make, so the new model is built with it in place.
        m_updater->host = u"updates.example.org"_s;
        make();
        QVERIFY(m_model->offersAutomaticChecks());
        QCOMPARE(m_model->checkHost(), u"updates.example.org"_s);
    }

    // MARK: - Scheduled alerts

    void scheduledAlertWaitsWhileBusy()
    {
        make();
        m_presence->setVisible(AppWindow::onboarding, true);
        // The updater asks whether it may show its alert now, and a visible onboarding window
        // makes the answer no.
        QVERIFY(!m_updater->askScheduledAlert());

        // The updater then reports that it held the alert back. The model remembers this but
        // starts no check while busy.
        m_updater->callbacks.scheduledAlertDeferred();
        QVERIFY(m_model->hasDeferredAlert());
        QCOMPARE(m_updater->checks, 0);

        m_presence->setVisible(AppWindow::onboarding, false);
        // The check comes from a pass scheduled by the window change and not from the change
        // itself, so the test has to wait for it.
        QTRY_COMPARE(m_updater->checks, 1);
        QVERIFY(!m_model->hasDeferredAlert());
        QVERIFY(m_updater->askScheduledAlert());

        // Later changes find nothing held back.
        m_presence->setVisible(AppWindow::suggestions, true);
        // This makes the model busy and idle again. The deferral was used up by the first check,
        // so the count stays at 1.
        m_presence->setVisible(AppWindow::suggestions, false);
        settle();
        QCOMPARE(m_updater->checks, 1);
    }

    // Two windows keep the model busy. Hiding the first triggers a pass that finds the second
    // still visible and must keep the deferral for the next change.
    void stillBusyAfterAChangeWaitsAgain()
    {
        make();
        m_presence->setVisible(AppWindow::onboarding, true);
        m_presence->setVisible(AppWindow::suggestions, true);
        m_updater->callbacks.scheduledAlertDeferred();

        m_presence->setVisible(AppWindow::onboarding, false);
        settle();
        QCOMPARE(m_updater->checks, 0);
        QVERIFY(m_model->hasDeferredAlert());

        m_presence->setVisible(AppWindow::suggestions, false);
        QTRY_COMPARE(m_updater->checks, 1);
        QVERIFY(!m_model->hasDeferredAlert());
    }

    void severalChangesAtOnceStartOneCheck()
    {
        make();
        m_presence->setVisible(AppWindow::onboarding, true);
        m_presence->setVisible(AppWindow::suggestions, true);
        m_updater->callbacks.scheduledAlertDeferred();
        // Read after the deferral, because deciding whether to hold the alert already asks for the
        // busy state once.
        const int readsBefore = m_busyReads;

        // The main window does not count as busy, but its change is reported like the others. All
        // three happen before events run, so the one pass finds both busy windows gone.
        m_presence->setVisible(AppWindow::main, true);
        m_presence->setVisible(AppWindow::onboarding, false);
        m_presence->setVisible(AppWindow::suggestions, false);
        QTRY_COMPARE(m_updater->checks, 1);
        settle();
        QCOMPARE(m_updater->checks, 1);
        // One pass for the three changes.
        QCOMPARE(m_busyReads, readsBefore + 1);
    }

    // When nothing is busy by the time the deferral arrives, the check starts inside the callback,
    // so no waiting is needed.
    void deferralWhileIdleChecksAtOnce()
    {
        make();
        QSignalSpy deferred(m_model.get(), &UpdatesModel::hasDeferredAlertChanged);
        m_updater->callbacks.scheduledAlertDeferred();
        QCOMPARE(m_updater->checks, 1);
        QVERIFY(!m_model->hasDeferredAlert());
        // The flag goes up and straight down again, and each step is notified.
        QCOMPARE(deferred.size(), 2);
    }

    // The updater outlives the model and keeps its callbacks, so they must do nothing once the
    // model is gone. The model is destroyed with an alert still held back, the case in which a
    // leftover connection would start a check.
    void callbacksAfterTheModelIsGone()
    {
        make();
        m_presence->setVisible(AppWindow::onboarding, true);
        m_updater->callbacks.scheduledAlertDeferred();
        m_model.reset();

        // Onboarding is still visible, but with no model left to object the answer is yes.
        QVERIFY(m_updater->askScheduledAlert());
        m_updater->callbacks.scheduledAlertDeferred();
        m_updater->changeState(false, false);
        m_updater->callbacks.updateWindowShown(true);
        // This change would have released the held alert had the model lived; the count of 0 below
        // shows that nothing listens any more.
        m_presence->setVisible(AppWindow::onboarding, false);
        settle();
        QCOMPARE(m_updater->checks, 0);
        QVERIFY(!m_presence->isVisible(AppWindow::update));
    }
};

ZIRU_TEST_MAIN(tst_UpdatesModel)
#include "tst_UpdatesModel.moc"

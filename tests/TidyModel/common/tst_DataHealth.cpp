/*
 * Checks how DataHealth turns three separate states (a launch problem, a failed rules save and an
 * unsaved history) into one ordered list of notices, and how DataNoticeMessages words each notice.
 * The tests drive a fresh DataHealth through its setters and dismiss(), then compare the list or
 * count signals with QSignalSpy. Slots ending in _data fill a table whose rows Qt Test feeds one
 * at a time to the slot of the same name. Translations go onto the application once, before the
 * first test runs.
 */
#include "DataHealth.h"
#include "TidyModel.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Issue = StoreLoadIssue;
using Notices = QList<DataNotice>;

namespace {

// What a run did to the data health before the notices are read.
struct Events
{
    std::optional<LaunchProblem> launchProblem;
    std::optional<bool> rulesSaveFailedReadOnly;
    bool historyNotSaved = false;
};

// The display name handed to DataNoticeMessages::text(). The expected strings in texts_data()
// spell it out again, so a change here has to be made there too.
const QString name = QStringLiteral("Ziru");

} // namespace

class tst_DataHealth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once, ahead of the other tests. The application object has to exist
    // by then, because instance() is dereferenced.
    void initTestCase()
    {
        TidyModel::installTranslations(*QCoreApplication::instance());
    }

    // The baseline for the tests below, which set only the states they need and rely on the others
    // being empty.
    void startsClean()
    {
        DataHealth health;
        QCOMPARE(health.launchProblem(), std::nullopt);
        QCOMPARE(health.rulesSaveIssue(), std::nullopt);
        QCOMPARE(health.historyNotSaved(), false);
        QVERIFY(health.notices().isEmpty());
    }

    // Each row gives the three states to set and the notices they must produce, in the order
    // launch, rules, history. Taken together, the rows show which launch problems suppress the
    // rules notice: newer rules, rules left in place and an unfinished import do, while damaged
    // rules, a history problem and leftover legacy data do not.
    void notices_data()
    {
        QTest::addColumn<LaunchProblem>("launchProblem");
        // The launchProblem column cannot say "none", so rows without a problem carry a default
        // LaunchProblem and this flag tells notices() to skip the setter.
        QTest::addColumn<bool>("hasLaunchProblem");
        QTest::addColumn<int>("rulesSave"); // -1 none, 0 failed, 1 read-only
        QTest::addColumn<bool>("historyNotSaved");
        QTest::addColumn<Notices>("expected");

        const auto newer = LaunchProblem::rules(Issue::newerVersion(4));
        const auto damaged = LaunchProblem::rules(Issue::unreadable(QStringLiteral("/data/rules-damaged.json")));
        const auto stuck = LaunchProblem::rules(Issue::unreadableLeftInPlace());
        const auto history = LaunchProblem::history(Issue::newerVersion(2));
        const auto leftBehind = LaunchProblem::legacyDataLeftUntouched(3);
        const auto migration = LaunchProblem::migrationIncomplete();

        QTest::addRow("rules save alone") << LaunchProblem() << false << 0 << false
                                          << Notices{DataNotice::rulesNotSaved(RulesSaveIssue::failed)};
        QTest::addRow("history save alone") << LaunchProblem() << false << -1 << true
                                            << Notices{DataNotice::historyNotSaved()};
        // The rules save is read-only here, yet only the launch notice is expected: its text
        // already says that changes won't be saved, so a second notice would repeat it.
        QTest::addRow("newer rules hold back the rules notice")
            << newer << true << 1 << false << Notices{DataNotice::launch(newer)};
        QTest::addRow("rules left in place hold back the rules notice")
            << stuck << true << 0 << false << Notices{DataNotice::launch(stuck)};
        // A damaged file was set aside and the default rules took over, so saving is expected to
        // work again. A failed save is then separate news and gets its own notice after the launch
        // one.
        QTest::addRow("damaged rules set aside: both, launch first")
            << damaged << true << 0 << false
            << Notices{DataNotice::launch(damaged), DataNotice::rulesNotSaved(RulesSaveIssue::failed)};
        // All three states are set but two notices come out. The import problem covers rule
        // changes in its own text and says nothing about saving history, so only the rules notice
        // drops out.
        QTest::addRow("unfinished import: launch and history only")
            << migration << true << 1 << true << Notices{DataNotice::launch(migration), DataNotice::historyNotSaved()};
        // The same kind of issue as in the newer rules row, but on the history file. What holds
        // the rules notice back is the file concerned, not the newer version as such.
        QTest::addRow("history problem does not hold back rules")
            << history << true << 1 << false
            << Notices{DataNotice::launch(history), DataNotice::rulesNotSaved(RulesSaveIssue::readOnly)};
        // The only row in which all three notices appear, so it fixes the complete order.
        QTest::addRow("all three")
            << leftBehind << true << 0 << true
            << Notices{DataNotice::launch(leftBehind), DataNotice::rulesNotSaved(RulesSaveIssue::failed),
                       DataNotice::historyNotSaved()};
    }

    void notices()
    {
        QFETCH(LaunchProblem, launchProblem);
        QFETCH(bool, hasLaunchProblem);
        QFETCH(int, rulesSave);
        QFETCH(bool, historyNotSaved);
        QFETCH(Notices, expected);

        DataHealth health;
        if (hasLaunchProblem)
            health.setLaunchProblem(launchProblem);
        // Maps the table's number to the setter's flag: 1 passes true and gives readOnly, 0 passes
        // false and gives failed, and -1 leaves the state unset.
        if (rulesSave >= 0)
            health.setRulesSaveIssue(rulesSave == 1);
        if (historyNotSaved)
            health.markHistoryNotSaved();
        // List equality also compares positions, so the right notices in the wrong order fail.
        QCOMPARE(health.notices(), expected);
    }

    void dismissingLaunchBringsUpHeldBackRulesNotice()
    {
        DataHealth health;
        const auto newer = LaunchProblem::rules(Issue::newerVersion(4));
        health.setLaunchProblem(newer);
        health.setRulesSaveIssue(true);
        // Created after both setters, so it counts only what the dismissal causes.
        QSignalSpy noticesChanged(&health, &DataHealth::noticesChanged);

        health.dismiss(DataNotice::launch(newer));

        QCOMPARE(health.launchProblem(), std::nullopt);
        // The rules issue was kept while it was hidden, with its readOnly kind intact, and shows
        // as soon as the launch problem is gone.
        QCOMPARE(health.notices(), Notices{DataNotice::rulesNotSaved(RulesSaveIssue::readOnly)});
        // One notice leaves and another arrives, but listeners must hear of it as a single change.
        QCOMPARE(noticesChanged.size(), 1);
    }

    void dismissedNoticesComeBackOnlyWithTheNextFailure()
    {
        DataHealth health;
        health.markHistoryNotSaved();
        health.dismiss(DataNotice::historyNotSaved());
        // A successful save after the dismissal must not bring the notice back; only the next
        // failure may do that.
        health.markHistorySaved();
        QVERIFY(health.notices().isEmpty());
        health.markHistoryNotSaved();
        QCOMPARE(health.notices(), Notices{DataNotice::historyNotSaved()});

        health.setRulesSaveIssue(false);
        health.dismiss(DataNotice::rulesNotSaved(RulesSaveIssue::failed));
        // Dismissing clears the stored issue itself and not just its notice. That is why the same
        // failure, set again without a clear in between, counts as new.
        QCOMPARE(health.rulesSaveIssue(), std::nullopt);
        health.setRulesSaveIssue(false);
        QCOMPARE(health.rulesSaveIssue(), std::optional(RulesSaveIssue::failed));
    }

    // The dismissed notice names one leftover item while the stored problem is an unfinished
    // import. The launch problem is cleared all the same, so the notice's kind decides and its
    // payload is not matched.
    void dismissingLaunchForgetsWhateverProblemIsSet()
    {
        DataHealth health;
        health.setLaunchProblem(LaunchProblem::migrationIncomplete());
        health.dismiss(DataNotice::launch(LaunchProblem::legacyDataLeftUntouched(1)));
        QCOMPARE(health.launchProblem(), std::nullopt);
    }

    void repeatedSetsNotifyOnce()
    {
        DataHealth health;
        // The spies are connected before the first setter, so the totals below include the first
        // change of each state.
        QSignalSpy launch(&health, &DataHealth::launchProblemChanged);
        QSignalSpy rules(&health, &DataHealth::rulesSaveIssueChanged);
        QSignalSpy history(&health, &DataHealth::historyNotSavedChanged);
        QSignalSpy notices(&health, &DataHealth::noticesChanged);

        health.setLaunchProblem(LaunchProblem::rules(Issue::unreadable(QStringLiteral("/kept"))));
        // A second, separately built problem with the same path. It must compare equal by value,
        // or the launch count would be 2.
        health.setLaunchProblem(LaunchProblem::rules(Issue::unreadable(QStringLiteral("/kept"))));
        health.setRulesSaveIssue(true);
        health.setRulesSaveIssue(true);
        health.markHistoryNotSaved();
        health.markHistoryNotSaved();
        health.clearRulesSaveIssue();
        health.clearRulesSaveIssue();

        QCOMPARE(launch.size(), 1);
        QCOMPARE(rules.size(), 2);
        QCOMPARE(history.size(), 1);
        // The sum of the three counts above: 1 launch, 2 rules (one set, one clear) and 1 history.
        // This adds up only because an unreadable rules file that was set aside does not hold back
        // the rules notice; with a newer version the two rules changes would leave the list as it
        // was.
        QCOMPARE(notices.size(), 4);
    }

    void noticesChangedOnlyWhenTheListChanges()
    {
        DataHealth health;
        // Set before the spies exist, so that its own signals stay out of the counts.
        health.setLaunchProblem(LaunchProblem::migrationIncomplete());
        QSignalSpy rules(&health, &DataHealth::rulesSaveIssueChanged);
        QSignalSpy notices(&health, &DataHealth::noticesChanged);

        // Held back by the launch problem: the field changes, the list does not.
        health.setRulesSaveIssue(false);

        QCOMPARE(rules.size(), 1);
        QCOMPARE(notices.size(), 0);
    }

    void noticeIdentity()
    {
        // Five notices go in and four remain, since the two history ones are equal. Versions 2 and
        // 3 stay apart, so the payload is part of a notice's identity. QSet needs qHash to agree
        // with operator== for this to hold.
        QSet<DataNotice> set{DataNotice::historyNotSaved(), DataNotice::historyNotSaved(),
                             DataNotice::launch(LaunchProblem::rules(Issue::newerVersion(2))),
                             DataNotice::launch(LaunchProblem::rules(Issue::newerVersion(3))),
                             DataNotice::rulesNotSaved(RulesSaveIssue::readOnly)};
        QCOMPARE(set.size(), 4);
        // The issue and the path are the same, so only the file concerned, history or rules, can
        // tell these two apart.
        QVERIFY(LaunchProblem::history(Issue::unreadable(QStringLiteral("/a")))
                != LaunchProblem::rules(Issue::unreadable(QStringLiteral("/a"))));
        QVERIFY(AutoTidyPause::historyReadOnly(Issue::newerVersion(2))
                != AutoTidyPause::historyReadOnly(Issue::unreadableLeftInPlace()));
        QCOMPARE(AutoTidyPause::rulesFallback(), AutoTidyPause::rulesFallback());
    }

    // One row per wording. The expected strings use the typographic apostrophe ’, and a plain '
    // would not match.
    void texts_data()
    {
        QTest::addColumn<DataNotice>("notice");
        QTest::addColumn<QString>("expected");

        // The path of the kept copy is part of the problem but does not appear in the message.
        QTest::addRow("rules set aside")
            << DataNotice::launch(LaunchProblem::rules(Issue::unreadable(QStringLiteral("/kept"))))
            << u"Your rules couldn’t be read. A copy was kept, and the default rules are in use."_s;
        // The name stands in two places in this message, so both have to be filled in.
        QTest::addRow("newer rules, name twice")
            << DataNotice::launch(LaunchProblem::rules(Issue::newerVersion(2)))
            << u"Your rules were saved by a newer version of Ziru. You can view them, but changes won’t be saved. "
               "Update Ziru to edit them."_s;
        QTest::addRow("rules left in place") << DataNotice::launch(LaunchProblem::rules(Issue::unreadableLeftInPlace()))
                                             << u"Your rules couldn’t be read, so changes won’t be saved. Restart Ziru "
                                                "to try again."_s;
        QTest::addRow("history set aside")
            << DataNotice::launch(LaunchProblem::history(Issue::unreadable(QStringLiteral("/kept"))))
            << u"Ziru couldn’t read your history, so earlier tidies can’t be undone. A copy was kept and a new "
               "history has started."_s;
        QTest::addRow("newer history") << DataNotice::launch(LaunchProblem::history(Issue::newerVersion(2)))
                                       << u"Your history was saved by a newer version of Ziru, so it’s left as it is. "
                                          "Update Ziru to see it."_s;
        QTest::addRow("history left in place")
            << DataNotice::launch(LaunchProblem::history(Issue::unreadableLeftInPlace()))
            << u"Your history couldn’t be read, so it’s left as it is. Earlier tidies can’t be undone."_s;
        QTest::addRow("data folder used by another copy")
            << DataNotice::launch(LaunchProblem::history(Issue::inUse()))
            << u"Another copy of Ziru is using your data, so this one won’t tidy or undo. Quit the other copy, "
               "then open Ziru again."_s;
        QTest::addRow("unfinished import") << DataNotice::launch(LaunchProblem::migrationIncomplete())
                                           << u"Your earlier Ziru data wasn’t fully imported. Automatic tidying is "
                                              "paused and rule changes won’t be saved until Ziru opens again. Your "
                                              "files aren’t affected."_s;
        // The counts 1 and 3 cover both plural forms: "1 item … was left as it was" against "3
        // items … were left as they were".
        QTest::addRow("one item left") << DataNotice::launch(LaunchProblem::legacyDataLeftUntouched(1))
                                       << u"1 item of your earlier Ziru data couldn’t be imported and was left as it "
                                          "was. Your files aren’t affected."_s;
        QTest::addRow("three items left") << DataNotice::launch(LaunchProblem::legacyDataLeftUntouched(3))
                                          << u"3 items of your earlier Ziru data couldn’t be imported and were left "
                                             "as they were. Your files aren’t affected."_s;
        QTest::addRow("rules save failed") << DataNotice::rulesNotSaved(RulesSaveIssue::failed)
                                           << u"Your rules couldn’t be saved. Recent changes may be lost when you quit."_s;
        QTest::addRow("rules read-only") << DataNotice::rulesNotSaved(RulesSaveIssue::readOnly)
                                         << u"Rule changes can’t be saved right now, so they will be lost when you "
                                            "quit."_s;
        QTest::addRow("history save failed") << DataNotice::historyNotSaved()
                                             << u"Your history couldn’t be saved. You can still undo until you quit "
                                                "Ziru."_s;
    }

    void texts()
    {
        QFETCH(DataNotice, notice);
        QFETCH(QString, expected);
        QCOMPARE(DataNoticeMessages::text(notice, name), expected);
    }

    void displayNameIsInsertedAsIs()
    {
        // The name contains place markers itself. If it were inserted first and another arg() pass
        // followed, %1 or %2 inside it would be replaced and the ending checked below would not
        // match.
        const QString odd = QStringLiteral("Ziru %2 %1");
        const QString text = DataNoticeMessages::text(DataNotice::historyNotSaved(), odd);
        QVERIFY2(text.endsWith(QStringLiteral("until you quit Ziru %2 %1.")), qPrintable(text));
    }
};

ZIRU_TEST_MAIN(tst_DataHealth)
#include "tst_DataHealth.moc"

/*
 * Checks the texts of the sidebar footer and of the data notices. One footer state, made of a
 * status, a mode and the watched folder names, goes through five ShellTexts functions, and each
 * row lists what all five have to return. That keeps the visible title, the detail line, the
 * button and their spoken versions in step for the same state. The sentence about watched folders
 * has its own table for lists of other lengths, and the notices are compared directly.
 */
#include "TextsTestSetup.h"

#include "ShellTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using Status = SidebarFooterState::Status;
using Mode = SidebarFooterState::Mode;

// The defaults are Ask first and two watched folders, so a row names only what differs from them.
// Passing {} as the last argument gives a state with no watched folder.
SidebarFooterState footerState(const Status &status, Mode mode = Mode::askFirst,
                          const QStringList &names = {u"Desktop"_s, u"Downloads"_s})
{
    return {.status = status, .mode = mode, .watchedFolderNames = names};
}

} // namespace

class tst_ShellTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpEnglishTexts(); }

    // Every footer text of every status, as the footer shows and speaks it.
    void footer_data()
    {
        QTest::addColumn<SidebarFooterState>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("buttonSpoken");

        // Shared by the rows for watching and checking, since the detail line depends on the mode
        // and the folders and is the same for both statuses.
        const QString askFirst = u"Watching Desktop and Downloads. New files wait in Review."_s;
        const QString automatic = u"Watching Desktop and Downloads. New files are tidied automatically."_s;
        QTest::addRow("watching, Ask first")
            << footerState(Status::watching()) << u"Watching"_s << askFirst << u"Status: Watching, Ask first mode"_s
            << u"Pause"_s << u"Pause Watching"_s;
        QTest::addRow("watching, Automatic")
            << footerState(Status::watching(), Mode::automatic) << u"Watching"_s << automatic
            << u"Status: Watching, Automatic mode"_s << u"Pause"_s << u"Pause Watching"_s;
        // Only the visible title changes to "Checking…". The spoken label still says "Watching",
        // and the button still offers to pause.
        QTest::addRow("checking reads as watching")
            << footerState(Status::checking()) << u"Checking…"_s << askFirst << u"Status: Watching, Ask first mode"_s
            << u"Pause"_s << u"Pause Watching"_s;
        QTest::addRow("checking, Automatic")
            << footerState(Status::checking(), Mode::automatic) << u"Checking…"_s << automatic
            << u"Status: Watching, Automatic mode"_s << u"Pause"_s << u"Pause Watching"_s;
        // The mode is set to Automatic here, but neither the detail nor the spoken label mentions
        // it: once paused, the status alone decides the texts.
        QTest::addRow("paused")
            << footerState(Status::paused(), Mode::automatic) << u"Paused"_s
            << u"Paused. New files aren’t checked until you resume."_s << u"Status: Paused"_s << u"Resume"_s
            << u"Resume Watching"_s;
        // With exactly one blocked folder the texts name it and speak of "it". The name comes from
        // the blocked list, not from the watched names, which still hold both folders.
        QTest::addRow("one folder blocked")
            << footerState(Status::blocked({u"Downloads"_s})) << u"Downloads blocked"_s
            << u"Ziru can’t see your Downloads. Click “Fix…” to show it in the file manager."_s
            << u"Status: Downloads blocked"_s << u"Fix…"_s << u"Fix Folder Access"_s;
        // From one blocked folder to two, the names disappear: the title becomes "No access" and
        // the detail speaks of "your folders" and "them". The spoken label is longer than the
        // title here, so it can't be made just by putting "Status: " in front.
        QTest::addRow("two folders blocked")
            << footerState(Status::blocked({u"Desktop"_s, u"Downloads"_s})) << u"No access"_s
            << u"Ziru can’t see your folders. Click “Fix…” to show them in the file manager."_s
            << u"Status: No access to your folders"_s << u"Fix…"_s << u"Fix Folder Access"_s;
        QTest::addRow("a blocked name with placeholders stays as it is")
            << footerState(Status::blocked({u"%1 %2"_s})) << u"%1 %2 blocked"_s
            << u"Ziru can’t see your %1 %2. Click “Fix…” to show it in the file manager."_s
            << u"Status: %1 %2 blocked"_s << u"Fix…"_s << u"Fix Folder Access"_s;
        // An empty folder list changes only the detail line. Title, spoken label and button stay
        // those of the watching status.
        QTest::addRow("watching with no folder has its own sentence")
            << footerState(Status::watching(), Mode::askFirst, {}) << u"Watching"_s
            << u"No folders are watched. Add one in Settings."_s << u"Status: Watching, Ask first mode"_s
            << u"Pause"_s << u"Pause Watching"_s;
    }

    void footer()
    {
        QFETCH(SidebarFooterState, state);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, spoken);
        QFETCH(QString, button);
        QFETCH(QString, buttonSpoken);

        QCOMPARE(ShellTexts::statusTitle(state), title);
        QCOMPARE(ShellTexts::footerDetail(state), detail);
        QCOMPARE(ShellTexts::footerAccessibilityLabel(state), spoken);
        QCOMPARE(ShellTexts::footerButtonTitle(state), button);
        QCOMPARE(ShellTexts::footerButtonAccessibilityLabel(state), buttonSpoken);
    }

    void watchingSentence_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");

        QTest::addRow("one folder") << QStringList{u"Desktop"_s} << u"Watching Desktop. New files wait in Review."_s;
        // Three names are joined with commas and a final "and", with a comma before it, whereas
        // two names take "and" alone. The order isn't alphabetical on purpose, so sorting the
        // names would fail this row.
        QTest::addRow("three folders, in the given order")
            << QStringList{u"Downloads"_s, u"Photos"_s, u"Desktop"_s}
            << u"Watching Downloads, Photos, and Desktop. New files wait in Review."_s;
        QTest::addRow("none") << QStringList() << u"No folders are watched. Add one in Settings."_s;
    }

    void watchingSentence()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        // The mode is fixed to Ask first because the rows differ only in their folders. The
        // Automatic wording is covered by the footer table.
        QCOMPARE(ShellTexts::watchingSentence(Mode::askFirst, names), expected);
    }

    void noticeMessage()
    {
        QCOMPARE(ShellTexts::noticeMessage(DataNotice::historyNotSaved()),
                 u"Your history couldn’t be saved. You can still undo until you quit Ziru."_s);
        // The expected text is taken from DataNoticeMessages with the app's name, not written out.
        // This checks that the launch notice is passed on unchanged, so a new wording there needs
        // no edit here.
        QCOMPARE(ShellTexts::noticeMessage(DataNotice::launch(LaunchProblem::migrationIncomplete())),
                 DataNoticeMessages::text(DataNotice::launch(LaunchProblem::migrationIncomplete()), u"Ziru"_s));
    }
};

QTEST_MAIN(tst_ShellTexts)
#include "tst_ShellTexts.moc"

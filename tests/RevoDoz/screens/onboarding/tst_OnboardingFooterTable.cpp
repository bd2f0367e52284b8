// The first-run window's footer buttons per step and state, and its height per step.

#include "OnboardingChrome.h"
#include "OnboardingFixtures.h"
#include "OnboardingFooterTable.h"
#include "TestEnvironment.h"
#include "ViewTexts.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One button as the table's rows write it: "action:title" with the marks
// P (primary), D (default, takes Return), X (disabled), L (loading).
QString describe(const OnboardingFooterButton &button)
{
    // The marks are appended in the fixed order P, D, X, L, and an expected row must write them
    // that way: a primary default button that is disabled and loading ends in "PDXL".
    QString marks;
    if (button.primary)
        marks += u'P';
    if (button.isDefault)
        marks += u'D';
    if (!button.enabled)
        marks += u'X';
    if (button.loading)
        marks += u'L';
    // A button without marks gets no trailing space, so it reads "back:Back".
    return button.action + u':' + button.title + (marks.isEmpty() ? QString() : u' ' + marks);
}

// Keeps the buttons' order, so comparing two such lists also checks which button stands where.
QStringList describe(const QList<OnboardingFooterButton> &buttons)
{
    QStringList rows;
    for (const OnboardingFooterButton &button : buttons)
        rows.append(describe(button));
    return rows;
}

// Fields not named here keep their defaults. preview(14, 1, true) is 14 selected files, one hidden
// group and a move under way.
OnboardingFooterInput preview(int selected, int hidden = 0, bool moving = false)
{
    return {.step = OnboardingStep::preview, .isMoving = moving, .selectedCount = selected, .hiddenGroupCount = hidden};
}

} // namespace

// Most of the table is checked as pure input and output, one data row per case. The last test
// instead drives a real onboarding model and watches the chrome that reads it, to see that the
// same buttons and sizes arrive there.
class tst_OnboardingFooterTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Titles are compared word for word, so the language must not depend on the machine that
        // runs the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ViewTexts::installTranslations(*QCoreApplication::instance());
    }

    void buttons_data()
    {
        QTest::addColumn<OnboardingFooterInput>("input");
        QTest::addColumn<QStringList>("buttons");

        const QString skip = u"leave:Skip for Now"_s;
        QTest::addRow("welcome") << OnboardingFooterInput{} << QStringList{u"getStarted:Get Started PD"_s};
        QTest::addRow("folders, ready")
            << OnboardingFooterInput{.step = OnboardingStep::folders, .canContinue = true}
            << QStringList{u"back:Back"_s, u"continueFolders:Continue PD"_s};
        // Without canContinue the button stays in place and keeps its P and D; only the X is
        // added.
        QTest::addRow("folders, none on")
            << OnboardingFooterInput{.step = OnboardingStep::folders}
            << QStringList{u"back:Back"_s, u"continueFolders:Continue PDX"_s};
        QTest::addRow("folders, probing")
            << OnboardingFooterInput{.step = OnboardingStep::folders, .isProbing = true}
            << QStringList{u"back:Back"_s, u"continueFolders:Continue PDXL"_s};
        // A denied folder changes the title alone: the action is still continueFolders and the
        // button stays enabled.
        QTest::addRow("folders, all on denied")
            << OnboardingFooterInput{.step = OnboardingStep::folders, .canContinue = true, .allSelectedDenied = true}
            << QStringList{u"back:Back"_s, u"continueFolders:Continue Without Access PD"_s};
        // Both flags are set to pin their order: a pending plan wins and leaves only Skip, while
        // the blocked state alone, in the next row, gives Continue.
        QTest::addRow("preview, plan pending, even when blocked")
            << OnboardingFooterInput{.step = OnboardingStep::preview, .isPlanPending = true, .isBlocked = true}
            << QStringList{skip};
        QTest::addRow("preview, blocked")
            << OnboardingFooterInput{.step = OnboardingStep::preview, .isBlocked = true}
            << QStringList{u"leave:Continue PD"_s};
        QTest::addRow("preview, all tidy")
            << OnboardingFooterInput{.step = OnboardingStep::preview, .isAllTidy = true}
            << QStringList{u"leave:Continue PD"_s};
        // Move is primary but never takes Return.
        QTest::addRow("preview, six groups or fewer") << preview(3) << QStringList{skip, u"move:Move 3 Files P"_s};
        QTest::addRow("preview, nothing selected") << preview(0) << QStringList{skip, u"move:Move 0 Files PX"_s};
        QTest::addRow("preview, one file") << preview(1) << QStringList{skip, u"move:Move 1 File P"_s};
        // One hidden group is enough to bring in Review All, which takes both P and D, so Move
        // loses its P.
        QTest::addRow("preview, seven groups")
            << preview(14, 1) << QStringList{skip, u"move:Move 14 Files"_s, u"reviewAll:Review All PD"_s};
        // Both buttons are disabled during a move but only Move shows loading. Skip carries no X,
        // so it can still be pressed.
        QTest::addRow("preview, moving")
            << preview(14, 1, true) << QStringList{skip, u"move:Move 14 Files XL"_s, u"reviewAll:Review All PDX"_s};
        QTest::addRow("success") << OnboardingFooterInput{.step = OnboardingStep::success}
                                 << QStringList{u"leave:Done PD"_s};
    }

    void buttons()
    {
        QFETCH(OnboardingFooterInput, input);
        QFETCH(QStringList, buttons);
        QCOMPARE(describe(OnboardingFooterTable::buttons(input)), buttons);
    }

    void moveAndReviewAllLook()
    {
        // The hidden group is needed here: it makes the row Skip, Move, Review All, and without it
        // there would be no index 2. Symbol and hint are checked separately because describe()
        // leaves them out.
        const QList<OnboardingFooterButton> row = OnboardingFooterTable::buttons(preview(3, 1));
        QCOMPARE(row.at(1).symbol, u"sparkles"_s);
        QCOMPARE(row.at(2).hint, u"Opens Review. Nothing moves until you say so."_s);
    }

    void windowHeight_data()
    {
        QTest::addColumn<OnboardingStep>("step");
        QTest::addColumn<int>("suggestions");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("topPadding");

        // Three suggestions on a step other than preview must not change the height; the success
        // row checks the same.
        QTest::addRow("welcome") << OnboardingStep::welcome << 3 << 560 << 56;
        QTest::addRow("folders") << OnboardingStep::folders << 0 << 560 << 56;
        QTest::addRow("preview, no suggestion") << OnboardingStep::preview << 0 << 560 << 24;
        // The first suggestion adds 84 to the height of 560 and the second 26 more. A third adds
        // nothing, so 670 is expected for both two and three.
        QTest::addRow("preview, one") << OnboardingStep::preview << 1 << 644 << 24;
        QTest::addRow("preview, two") << OnboardingStep::preview << 2 << 670 << 24;
        QTest::addRow("preview, three") << OnboardingStep::preview << 3 << 670 << 24;
        QTest::addRow("success") << OnboardingStep::success << 3 << 560 << 56;
    }

    void windowHeight()
    {
        QFETCH(OnboardingStep, step);
        QFETCH(int, suggestions);
        QFETCH(int, height);
        QFETCH(int, topPadding);
        QCOMPARE(OnboardingFooterTable::windowHeight(step, suggestions), height);
        QCOMPARE(OnboardingFooterTable::topPadding(step), topPadding);
    }

    // The chrome follows the model and says so once per real change.
    void chromeFollowsTheModel()
    {
        TestEnvironment environment;
        OnboardingFixtures::Fixture f;
        f.start();
        OnboardingChrome chrome;
        QSignalSpy changed(&chrome, &OnboardingChrome::changed);
        chrome.setOnboarding(f.model.get());
        QCOMPARE(describe(chrome.buttons()), QStringList{u"getStarted:Get Started PD"_s});
        // The spy was already listening when the model was set, so the count is taken only now and
        // later checks are relative to it.
        const qsizetype before = changed.size();
        f.model->continueFromWelcome();
        QCOMPARE(changed.size(), before + 1);
        // Continue is enabled as soon as the step opens, so switching on the first folder below
        // should leave the buttons as they are.
        QCOMPARE(describe(chrome.buttons()), (QStringList{u"back:Back"_s, u"continueFolders:Continue PD"_s}));
        f.model->setFolderOn(f.model->folders().first().id, true); // no change of the buttons
        QCOMPARE(changed.size(), before + 1);

        QVERIFY(f.reachPreview(OnboardingFixtures::files(3, u"Invoice"_s, u"pdf"_s, u"Invoices"_s)));
        // The expected height uses the model's own suggestion count, so this checks the link
        // between model and chrome, not a fixed number of suggestions.
        QCOMPARE(chrome.windowHeight(), OnboardingFooterTable::windowHeight(OnboardingStep::preview,
                                                                             f.model->suggestionCount()));
        QCOMPARE(chrome.topPadding(), 24);
        // Move being the last button also shows that no Review All follows it.
        QCOMPARE(describe(chrome.buttons()).last(), u"move:Move 3 Files P"_s);
    }
};

QTEST_MAIN(tst_OnboardingFooterTable)
#include "tst_OnboardingFooterTable.moc"

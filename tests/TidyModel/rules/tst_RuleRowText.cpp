/*
 * Checks the wording of a rule's row: the destination line, the accessibility label and the title.
 * A rule first goes through RuleTarget::of with a fixed home folder, and the resulting target is
 * handed to RuleRowText along with the month setting and, for the destination line, the watched
 * folders' names. The expected texts are whole English sentences, so locale and translations are
 * set once before the tests.
 */
#include "TestEnvironment.h"

#include "RuleRowTexts.h"
#include "TidyModel.h"

#include <QLocale>
#include <QtTest>

namespace {

TidyLocations locations()
{
    return TidyLocations::make(QStringLiteral("/home/me"), QStringLiteral("/home/me/.local/share/app.larkspan.ziru"));
}

// Name, name start and folder are close but different words (Screens, Screenshot, Screenshots), so
// an expected text shows which field each part came from.
Rule screenshots(int minAgeDays = 0)
{
    return {.name = QStringLiteral("Screens"), .namePrefixes = {QStringLiteral("Screenshot")},
            .folder = QStringLiteral("Screenshots"), .minAgeDays = minAgeDays};
}

Rule trash(int minAgeDays)
{
    return {.name = QStringLiteral("Old"), .extensions = {QStringLiteral("dmg")}, .minAgeDays = minAgeDays,
            .action = RuleAction::trash};
}

} // namespace

class TestRuleRowText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TidyModel::installTranslations(*QCoreApplication::instance());
    }

    void destination_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QStringList>("parents");
        QTest::addColumn<QString>("expected");

        // The picked folder replaces the sub-folder, so the text starts at ~/Archive and leaves
        // out the watched folder Desktop, although it is passed in. An age of 1 uses the singular
        // "day".
        Rule picked = screenshots(1);
        picked.destination = QStringLiteral("/home/me/Archive");

        QTest::addRow("no watched folders: the folder name alone") << screenshots() << false << QStringList() << "Screenshots";
        QTest::addRow("two watched folders")
            << screenshots() << false << QStringList{"Desktop", "Downloads"} << "Desktop, Downloads › Screenshots";
        QTest::addRow("by month and older than 30 days")
            << screenshots(30) << true << QStringList{"Desktop"} << "Desktop › Screenshots · by month · older than 30 days";
        QTest::addRow("a picked folder with ~, one day") << picked << false << QStringList{"Desktop"} << "~/Archive · older than 1 day";
        // For the Trash, month folders and watched folders have no effect on the text. Its age is
        // named even at 0, while a moving rule with age 0 says nothing about age.
        QTest::addRow("Trash names its days, even 0") << trash(0) << true << QStringList{"Desktop"} << "Trash · older than 0 days";
        QTest::addRow("Trash, one day") << trash(1) << false << QStringList() << "Trash · older than 1 day";
    }

    void destination()
    {
        QFETCH(Rule, rule);
        QFETCH(bool, byMonth);
        QFETCH(QStringList, parents);
        QFETCH(QString, expected);
        QCOMPARE(RuleRowText::destinationText(RuleTarget::of(rule, locations()), byMonth, parents), expected);
    }

    void accessibilityLabel_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QString>("expected");

        Rule off = screenshots();
        off.enabled = false;
        // An unrecognized action takes the place of On or Off in the label. The rest of the
        // sentence still describes the move.
        Rule newer = screenshots();
        newer.unrecognizedAction = QStringLiteral("compress");
        Rule unnamed = screenshots();
        unnamed.name.clear();

        QTest::addRow("on, folder") << screenshots() << false << "Screens, On, moves Screenshot files to Screenshots";
        // The lambda changes a copy, so the age of 3 days stays out of the shared rule.
        QTest::addRow("off, month folders and age")
            << [&] { Rule r = off; r.minAgeDays = 3; return r; }() << true
            << "Screens, Off, moves Screenshot files to Screenshots, in month folders, when older than 3 days";
        QTest::addRow("needs a newer version") << newer << false
                                               << "Screens, Needs a newer version, moves Screenshot files to Screenshots";
        // The label does not use the "Untitled" fallback that title() gives, so an empty name
        // leaves the sentence starting with a comma.
        QTest::addRow("empty name stays empty") << unnamed << false << ", On, moves Screenshot files to Screenshots";
        QTest::addRow("Trash") << trash(30) << false << "Old, On, moves dmg files to the Trash when older than 30 days";
    }

    void accessibilityLabel()
    {
        QFETCH(Rule, rule);
        QFETCH(bool, byMonth);
        QFETCH(QString, expected);
        // The label takes the rule as well as its target: name and state are read from the rule,
        // the place and age from the target.
        QCOMPARE(RuleRowText::accessibilityLabel(rule, RuleTarget::of(rule, locations()), byMonth), expected);
    }

    void title()
    {
        QCOMPARE(RuleRowText::title(Rule{}), QStringLiteral("Untitled"));
        QCOMPARE(RuleRowText::title(screenshots()), QStringLiteral("Screens"));
    }

private:
    TestEnvironment m_environment;
};

QTEST_GUILESS_MAIN(TestRuleRowText)
#include "tst_RuleRowText.moc"

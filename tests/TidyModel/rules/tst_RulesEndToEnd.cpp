// The Rules screen's models on the real engine, in a temporary home: a rule made in the
// editor moves a matching file at the next scan, and a deleted rule comes back in place.

#include "AppFixtures.h"

#include "RuleDraftEditor.h"
#include "RuleEditing.h"
#include "RuleStore.h"

#include <QFileInfo>
#include <QtTest>

using namespace AppFixtures;

namespace {

const QVariantMap onboarded{{QStringLiteral("onboardingStage"), QStringLiteral("completed")}};

// Preferences are stored before the launch so that the app starts with onboarding completed.
// Returns once the first scan has finished.
std::unique_ptr<AppModel> settled(Machine &machine)
{
    machine.storePreferences(onboarded);
    std::unique_ptr<AppModel> app = machine.launch();
    // The QTRY macros leave the enclosing function with a plain return, which a function returning
    // a pointer cannot have. Inside the lambda only the lambda ends, and `app` is returned even
    // after a timeout.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(app->review()->hasScanned() && !app->review()->isScanning(), scanTimeout); }();
    return app;
}

QStringList groupNames(const AppModel &app)
{
    QStringList names;
    for (const MoveGroup &group : app.review()->groups())
        names.append(group.name);
    return names;
}

// Reads the file and not the running app. Content that cannot be read gives an empty list.
QList<Rule> storedRules(const Machine &machine)
{
    const auto contents = RulesFile::read(RulesFile::storeFile(machine.dataFolder()));
    return contents.content ? contents.content->rules : QList<Rule>();
}

} // namespace

class TestRulesEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aRuleFromTheEditorMovesAMatchingFile()
    {
        Machine machine;
        const QString file = machine.downloads() + QStringLiteral("/return-2026.ztx");
        write(file, "tax");
        const std::unique_ptr<AppModel> app = settled(machine);
        // Makes sure the group seen later comes from the new rule.
        QVERIFY(!groupNames(*app).contains(QStringLiteral("Tax papers")));

        RuleDraftEditor editor;
        editor.setBook(app->rules());
        editor.openNew();
        editor.setName(QStringLiteral("Tax papers"));
        editor.setTypedTypes(QStringLiteral("ztx"));
        QVERIFY(editor.save());

        // Saving the rule leads to a new scan. The group must have appeared and the scan have
        // ended before everything is selected and moved.
        QTRY_VERIFY_WITH_TIMEOUT(groupNames(*app).contains(QStringLiteral("Tax papers")), scanTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!app->review()->isScanning(), scanTimeout);
        app->review()->selectAll();
        QCoro::waitFor(app->review()->move(false, HistoryKind::reviewed));
        QVERIFY(!QFileInfo::exists(file));
        // The draft was given no folder, so the file landing in "Tax papers" shows that the folder
        // follows the rule's name.
        QCOMPARE(contents(machine.downloads() + QStringLiteral("/Tax papers/return-2026.ztx")), QByteArray("tax"));

        // Saves run in the background; reading the file without this wait could show the old list.
        QCoro::waitFor(app->rules()->waitForSaves());
        QCOMPARE(storedRules(machine), app->rules()->rules());
    }

    void undoingADeletionBringsTheRuleBackInPlace()
    {
        Machine machine;
        const std::unique_ptr<AppModel> app = settled(machine);
        const QList<Rule> before = app->rules()->rules();
        // With at least four rules, index 2 has neighbours on both sides, so a rule put back at
        // the end would be noticed.
        QVERIFY(before.size() > 3);

        RuleEditing editing;
        editing.setBook(app->rules());
        const QString third = before.at(2).id.toString(QUuid::WithoutBraces);
        QVERIFY(editing.deleteRule(third));
        QCoro::waitFor(app->rules()->waitForSaves());
        QCOMPARE(storedRules(machine).size(), before.size() - 1);

        editing.undoDeletion(editing.toast()->id);
        // The list in memory is whole again at once; only the file needs the wait below.
        QCOMPARE(app->rules()->rules(), before);
        QCoro::waitFor(app->rules()->waitForSaves());
        QCOMPARE(storedRules(machine), before);
        QCOMPARE(editing.selection(), third);
    }
};

QTEST_MAIN(TestRulesEndToEnd)
#include "tst_RulesEndToEnd.moc"

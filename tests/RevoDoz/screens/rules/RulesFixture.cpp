// The Rules screen's tests: a rule book that saves nowhere, preferences in a temporary
// folder, navigation and window presence, handed to QML as the singleton Fixture.

#include "ScreenTestSetup.h"

#include "FakeActivationPolicy.h"
#include "Navigation.h"
#include "NoRuleSaving.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "RuleBook.h"
#include "WindowPresence.h"

#include <QTemporaryDir>

class RulesModels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RuleBook *rules READ rules CONSTANT)
    Q_PROPERTY(Preferences *preferences READ preferences CONSTANT)
    Q_PROPERTY(Navigation *navigation READ navigation CONSTANT)
    Q_PROPERTY(WindowPresence *presence READ presence CONSTANT)
    // Where the screenshot run writes its pictures; empty in an ordinary test run.
    Q_PROPERTY(QString screenshotFolder READ screenshotFolder CONSTANT)

public:
    RulesModels()
        : m_preferences(ReviewFixtures::preferencesStore(m_dir))
        , m_rules(std::make_shared<NoRuleSaving>(), ReviewFixtures::locations(), nullptr)
    {
        m_preferences.load();
    }

    [[nodiscard]] RuleBook *rules() { return &m_rules; }
    [[nodiscard]] Preferences *preferences() { return &m_preferences; }
    [[nodiscard]] Navigation *navigation() { return &m_navigation; }
    [[nodiscard]] WindowPresence *presence() { return &m_presence; }
    [[nodiscard]] static QString screenshotFolder() { return qEnvironmentVariable("ZIRU_SCREENSHOTS"); }

    // A rule that an earlier, broader rule covers, for the editor's warning.
    Q_INVOKABLE void addCoveredRule()
    {
        QList<Rule> rules = m_rules.rules();
        rules.insert(0, {.name = QStringLiteral("All documents"), .extensions = {QStringLiteral("pdf"), QStringLiteral("txt")},
                         .folder = QStringLiteral("Documents")});
        rules.append({.name = QStringLiteral("Tax returns"), .extensions = {QStringLiteral("pdf")},
                      .folder = QStringLiteral("Tax")});
        m_rules.setRules(rules);
    }

    // Five rules in every state a row shows: a screenshot rule, a folder rule that is
    // off, a Trash rule, a rule for a newer version and one with a picked folder.
    Q_INVOKABLE void reset()
    {
        Rule newer{.name = QStringLiteral("Compress old videos"), .extensions = {QStringLiteral("mov")},
                   .folder = QStringLiteral("Videos")};
        newer.unrecognizedAction = QStringLiteral("compress");
        m_rules.apply({.rules = {
                           {.name = QStringLiteral("Screenshots"),
                            .namePrefixes = {QStringLiteral("Screenshot"), QStringLiteral("Screen Recording")},
                            .folder = QStringLiteral("Screenshots")},
                           {.name = QStringLiteral("Invoices"), .extensions = {QStringLiteral("pdf")},
                            .namePrefixes = {QStringLiteral("Invoice")}, .folder = QStringLiteral("Invoices"),
                            .enabled = false},
                           {.name = QStringLiteral("Old installers"), .extensions = {QStringLiteral("deb"), QStringLiteral("AppImage")},
                            .minAgeDays = 30, .action = RuleAction::trash},
                           newer,
                           {.name = QStringLiteral("<b>Archives</b>"), .extensions = {QStringLiteral("zip")},
                            .folder = QStringLiteral("Archives"), .destination = QStringLiteral("~/Archive"),
                            .minAgeDays = 7},
                       }});
        m_preferences.setMode(OrganizeMode::byType);
        m_preferences.setGroupByMonth(false);
        m_preferences.setUnmatchedFolder(QString());
        m_navigation.setRuleEditorRequest(std::nullopt);
    }

    Q_INVOKABLE void clearRules() { m_rules.setRules({}); }
    Q_INVOKABLE void setMonthFolders(bool on) { m_preferences.setMode(on ? OrganizeMode::byDate : OrganizeMode::byType); }

    // What Review's "Customize" does: a draft for the editor.
    Q_INVOKABLE void requestEditor(const QString &name, const QString &type)
    {
        RuleDraft draft;
        draft.setName(name);
        draft.extensions = {type};
        m_navigation.openRuleEditor(draft);
    }

    Q_INVOKABLE QStringList ruleNames() const
    {
        QStringList names;
        for (const Rule &rule : m_rules.rules())
            names.append(rule.name);
        return names;
    }

    Q_INVOKABLE QString idOf(const QString &name) const
    {
        for (const Rule &rule : m_rules.rules()) {
            if (rule.name == name)
                return rule.id.toString(QUuid::WithoutBraces);
        }
        return {};
    }

    Q_INVOKABLE bool isEnabled(const QString &name) const
    {
        const std::optional<Rule> rule = m_rules.rule(QUuid::fromString(idOf(name)));
        return rule && rule->enabled;
    }

    Q_INVOKABLE QStringList extensionsOf(const QString &name) const
    {
        const std::optional<Rule> rule = m_rules.rule(QUuid::fromString(idOf(name)));
        return rule ? rule->extensions : QStringList();
    }

    Q_INVOKABLE bool hasSheet(const QString &window) const { return m_presence.hasSheet(window); }

private:
    QTemporaryDir m_dir;
    Preferences m_preferences;
    RuleBook m_rules;
    Navigation m_navigation;
    WindowPresence m_presence{std::make_shared<FakeActivationPolicy>()};
};

class RulesFixture : public ScreenTestSetup
{
    Q_OBJECT

protected:
    void prepareModels(QQmlEngine &) override
    {
        m_models = std::make_unique<RulesModels>();
        m_models->reset();
        qmlRegisterSingletonInstance("Ziru.Testing", 1, 0, "Fixture", m_models.get());
    }

private:
    std::unique_ptr<RulesModels> m_models;
};

QUICK_TEST_MAIN_WITH_SETUP(RulesScreen, RulesFixture)

#include "RulesFixture.moc"

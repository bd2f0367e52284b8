// The Rules screen's tests: a rule book that saves nowhere, preferences in a temporary
// folder, navigation, window presence and the suggested rules drawn from a plan the
// test shows, handed to QML as the singleton Fixture.

#include "ScreenTestSetup.h"

#include "AccessibleQueries.h"
#include "Announcer.h"
#include "PlanSuggestionModel.h"
#include "UndoSuggestionModel.h"
#include "WiredModels.h"

#include <QQuickItem>
#include <QSignalBlocker>

class RulesModels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RuleBook *rules READ rules CONSTANT)
    Q_PROPERTY(Preferences *preferences READ preferences CONSTANT)
    Q_PROPERTY(Navigation *navigation READ navigation CONSTANT)
    Q_PROPERTY(WindowPresence *presence READ presence CONSTANT)
    Q_PROPERTY(PlanSuggestionModel *planSuggestions READ planSuggestions CONSTANT)
    // Where the screenshot run writes its pictures; empty in an ordinary test run.
    Q_PROPERTY(QString screenshotFolder READ screenshotFolder CONSTANT)

public:
    RulesModels()
        : m_models(QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate))
        , m_rules(*m_models.rules)
        , m_preferences(*m_models.preferences)
        , m_navigation(m_models.navigation)
        , m_presence(m_models.presence)
        , m_undo(*m_models.history, m_rules, m_preferences, m_navigation, m_presence, m_models.clock())
        , m_suggestions(*m_models.review, m_rules, m_preferences, m_navigation, m_presence, m_undo, m_models.clock())
    {
        // Refreshed on every change it depends on, as the application model does.
        connect(&m_rules, &RuleBook::edited, this, &RulesModels::refreshSuggestions);
        connect(&*m_models.review, &ReviewModel::planReceived, this, &RulesModels::refreshSuggestions);
        connect(&m_preferences, &Preferences::preferenceChanged, this, &RulesModels::refreshSuggestions);
    }

    [[nodiscard]] RuleBook *rules() { return &m_rules; }
    [[nodiscard]] Preferences *preferences() { return &m_preferences; }
    [[nodiscard]] Navigation *navigation() { return &m_navigation; }
    [[nodiscard]] WindowPresence *presence() { return &m_presence; }
    [[nodiscard]] PlanSuggestionModel *planSuggestions() { return &m_suggestions; }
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
        m_suggestions.clearAdded();
        SuggestionDismissals snoozes = m_preferences.suggestionSnoozes();
        snoozes.dates.clear();
        m_preferences.setSuggestionSnoozes(snoozes);
        SuggestionDismissals dismissals = m_preferences.suggestionDismissals();
        dismissals.dates.clear();
        m_preferences.setSuggestionDismissals(dismissals);
        m_preferences.setCarriedSuggestions({});
        showPlan({});
    }

    // Files waiting in Review, so that rules are suggested for them: `count` files of
    // each of the given types, three of each when not given.
    Q_INVOKABLE void showWaitingFiles(const QStringList &extensions, int count = 3)
    {
        QList<PlannedMove> moves;
        for (const QString &extension : extensions) {
            for (int i = 1; i <= count; ++i)
                moves.append(ReviewFixtures::folderMove(ReviewFixtures::downloads,
                                                        QStringLiteral("File %1.%2").arg(i).arg(extension),
                                                        QStringLiteral("Other")));
        }
        showPlan(moves);
    }

    // Three files whose names start with `word`, as a name cluster suggests: their type
    // gets a rule of its own first, so that the type is not suggested instead.
    Q_INVOKABLE void showWaitingNames(const QString &word, const QString &extension)
    {
        QList<Rule> rules = m_rules.rules();
        rules.append({.name = QStringLiteral("Spreadsheets"), .extensions = {extension, QStringLiteral("ods")},
                      .folder = QStringLiteral("Spreadsheets")});
        m_rules.setRules(rules);
        QList<PlannedMove> moves;
        for (int i = 1; i <= 3; ++i)
            moves.append(ReviewFixtures::folderMove(ReviewFixtures::downloads,
                                                    QStringLiteral("%1 %2.%3").arg(word).arg(i).arg(extension),
                                                    QStringLiteral("Other")));
        showPlan(moves);
    }

    // A suggestion kept from setup for a file type.
    Q_INVOKABLE void carryType(const QString &extension)
    {
        QList<CarriedSuggestion> carried = m_preferences.carriedSuggestions();
        carried.append({.kind = RuleSuggestion::Kind::fileType,
                        .fileExtension = extension,
                        .word = {},
                        .fileCount = 3,
                        .date = m_models.now.addDays(-1)});
        m_preferences.setCarriedSuggestions(carried);
    }

    Q_INVOKABLE QStringList suggestionIds() const
    {
        QStringList ids;
        for (const PlanSuggestionItem &item : m_suggestions.visibleItems())
            ids.append(item.id());
        return ids;
    }
    Q_INVOKABLE QStringList snoozedIds() const { return m_preferences.suggestionSnoozes().dates.keys(); }
    Q_INVOKABLE QStringList dismissedIds() const { return m_preferences.suggestionDismissals().dates.keys(); }

    // The suggestion stops being offered without the screen hearing of it, as when the
    // list changes between a look and a click: an Add on its row is then refused.
    Q_INVOKABLE void withdrawUnseen(const QString &id)
    {
        const QSignalBlocker quiet(&m_suggestions);
        m_preferences.setSuggestionSnoozes(m_preferences.suggestionSnoozes().dismissing(id, m_models.now));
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

    // An assistive technology's press on the item; false when it offers none.
    Q_INVOKABLE bool accessiblePress(QQuickItem *item) const { return AccessibleQueries::press(item); }
    Q_INVOKABLE QString accessibleName(QQuickItem *item) const { return AccessibleQueries::name(item); }

    // Tells the announcer a screen reader came or went, as the accessibility system would.
    Q_INVOKABLE void setScreenReader(QObject *announcer, bool active) const
    {
        if (auto *target = qobject_cast<Announcer *>(announcer))
            target->accessibilityActiveChanged(active);
    }

    Q_INVOKABLE bool hasSheet(const QString &window) const { return m_presence.hasSheet(window); }

private:
    void showPlan(const QList<PlannedMove> &pending) { m_models.review->receive(ReviewFixtures::outcome(pending), true); }
    void refreshSuggestions()
    {
        m_undo.refresh();
        m_suggestions.refresh();
    }

    WiredModels m_models;
    RuleBook &m_rules;
    Preferences &m_preferences;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    UndoSuggestionModel m_undo;
    PlanSuggestionModel m_suggestions;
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

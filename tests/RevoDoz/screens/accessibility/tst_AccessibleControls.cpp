// Every control of every window as a screen reader meets it: it has a name and a role a
// screen reader knows, and its press, toggle, increase or decrease does what a pointer
// does. Once a window shows, assistive technology is reported as switched on, as when a
// screen reader starts (Qt's controls then put in roles of their own). Each window is
// built twice on a fresh application in the same state, once for the pointer and once
// for the assistive action, and what both show and hold afterwards is compared.

#include "AppFixtures.h"
#include "EngineSetup.h"
#include "HistoryTexts.h"
#include "Motion.h"
#include "ReviewFixtures.h"
#include "ScanScheduler.h"
#include "SidebarSelection.h"
#include "TestEnvironment.h"
#include "ViewTexts.h"

#include "text/Text.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

using namespace Qt::StringLiterals;

// Counts the window's requests to quit.
class Counter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    void add() { ++count; }
};

namespace {

// One window in one state, as the program builds it.
struct Scene
{
    QString file;
    // Before the window is made: what the application holds.
    std::function<void(AppFixtures::Machine &, AppModel &)> prepare;
    // Once the window shows.
    std::function<void(QQuickWindow &, AppModel &)> shown;
    // How far onboarding got.
    QString stage = QStringLiteral("completed");
    // The window is the application's (it takes `app`).
    bool takesApp = true;
    // The popup open over the window, when one is: only its controls take a pointer.
    std::function<QObject *(QQuickWindow &)> popup = {};
};

// A window of a fresh application, and what it reported.
class Instance
{
public:
    explicit Instance(const Scene &scene)
    {
        m_machine = std::make_unique<AppFixtures::Machine>();
        // Every file is past its age and its wait: the application lives an hour ahead.
        m_machine->scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        m_machine->storePreferences({{u"onboardingStage"_s, scene.stage}});
        AppEnvironment environment = m_machine->environment();
        environment.now = m_machine->scanClock;
        m_app = std::make_unique<AppModel>(environment);
        QCoro::waitFor(m_app->start());
        m_app->review()->stop();
        QObject::connect(m_app->presence(), &WindowPresence::openRequested, m_app.get(),
                         [this](const QString &identifier) { m_opened.append(identifier); });
        if (scene.prepare)
            scene.prepare(*m_machine, *m_app);

        m_engine = std::make_unique<QQmlEngine>();
        EngineSetup::prepare(*m_engine);
        EngineSetup::followTheme(*m_engine);
        EngineSetup::motion(*m_engine)->setReduce(true);
        QQmlComponent component(m_engine.get(), QUrl(u"qrc:/qt/qml/Ziru/Screens/"_s + scene.file));
        QObject *object = scene.takesApp
            ? component.createWithInitialProperties({{u"app"_s, QVariant::fromValue(m_app.get())}})
            : component.create();
        m_window.reset(qobject_cast<QQuickWindow *>(object));
        if (!m_window) {
            qWarning() << component.errorString();
            delete object;
            return;
        }
        if (m_window->metaObject()->indexOfSignal("quitRequested()") >= 0)
            QObject::connect(m_window.get(), SIGNAL(quitRequested()), &m_quits, SLOT(add()));
        // Tall enough that a pointer reaches every control without scrolling.
        m_window->setMinimumSize({});
        m_window->setMaximumSize({16777215, 16777215});
        m_window->resize(m_window->width(), std::max(m_window->height(), 1900));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning() << "the window was not shown";
        m_popup = scene.popup;
        if (scene.shown)
            scene.shown(*m_window, *m_app);
        settle();
        // A screen reader starts.
        QAccessible::setActive(true);
    }

    ~Instance()
    {
        m_window.reset();
        m_engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    [[nodiscard]] QQuickWindow *window() const { return m_window.get(); }

    // Where the controls are looked for: the open popup, else the whole window.
    [[nodiscard]] QAccessibleInterface *root() const
    {
        if (m_popup) {
            if (QObject *popup = m_popup(*m_window)) {
                if (auto *content = popup->property("contentItem").value<QQuickItem *>())
                    return QAccessible::queryAccessibleInterface(content->parentItem());
            }
        }
        return QAccessible::queryAccessibleInterface(m_window.get());
    }
    [[nodiscard]] AppModel *app() const { return m_app.get(); }

    // Lets the engine's work and the screens' reactions finish, and the window lay
    // itself out: a pointer aims at where the controls are drawn.
    void settle() const
    {
        QTest::qWait(60);
        // A change of settings or rules scans again ("Checking…") once the application's
        // settle delay has passed: the scan waits in the scheduler until then, however
        // late a loaded machine fires its timer. A tidy's new history shows its last tidy
        // only once the History model has worked out the undo target. Onboarding checks
        // the chosen folders before it asks for the plan it shows.
        const bool settled = QTest::qWaitFor([this] {
            ReviewModel &review = *m_app->review();
            const HistoryModel &history = *m_app->history();
            const OnboardingModel &onboarding = *m_app->onboarding();
            return !review.scheduler().isWaiting() && !review.isScanning() && !review.isMoving()
                && !history.isUndoing() && !history.isRefreshing() && !onboarding.isProbing()
                && !onboarding.isMoving() && !onboarding.isUndoing();
        }, 5000);
        if (!settled)
            qWarning() << "the application did not settle";
        QTest::qWait(20);
        if (m_window && m_window->isVisible() && !QQuickTest::qWaitForPolish(m_window.get()))
            qWarning() << "the window was not laid out";
    }

    // What the user and the models see now: every window's accessibility tree and the
    // application's state, without the keyboard focus (a pointer moves it, a screen
    // reader's action does not).
    [[nodiscard]] QStringList fingerprint() const
    {
        QStringList lines;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible())
                continue;
            lines.append(u"window "_s + window->title());
            describe(QAccessible::queryAccessibleInterface(window), 1, lines);
        }
        lines.append(u"quit %1"_s.arg(m_quits.count));
        const Preferences &prefs = *m_app->preferences();
        const std::optional<Screen> screen = m_app->navigation()->screen();
        lines.append(u"screen %1"_s.arg(screen ? toString(*screen) : QString()));
        lines.append(u"opened %1"_s.arg(m_opened.join(u',')));
        lines.append(u"prefs auto=%1 wait=%2 notify=%3 appearance=%4 watching=%5 folders=%6 mode=%7 month=%8 unmatched=%9"_s
                         .arg(prefs.autoTidy())
                         .arg(prefs.autoTidyWaitMinutes())
                         .arg(prefs.notifyAfterAutoTidy())
                         .arg(int(prefs.appearance()))
                         .arg(prefs.watching())
                         .arg(prefs.watchedFolders().join(u','))
                         .arg(int(prefs.mode()))
                         .arg(prefs.groupByMonth())
                         .arg(prefs.unmatchedFolder()));
        QStringList rules;
        for (const Rule &rule : m_app->rules()->rules())
            rules.append(rule.name + (rule.enabled ? u"+"_s : u"-"_s));
        lines.append(u"rules "_s + rules.join(u','));
        const ReviewModel &review = *m_app->review();
        lines.append(u"review pending=%1 selected=%2 asking=%3 filter=%4 expanded=%5"_s
                         .arg(review.pendingCount())
                         .arg(review.selectedCount())
                         .arg(review.confirmation().has_value())
                         .arg(review.filterText())
                         .arg(review.expandedGroups().size()));
        lines.append(u"question %1"_s.arg(m_app->automatic()->questionValue().isValid()));
        lines.append(u"history %1"_s.arg(m_app->history()->entryCount()));
        lines.append(u"settings opened %1"_s.arg(m_machine->fakes.systemSettings->opened.join(u',')));
        lines.append(u"update checks %1"_s.arg(m_machine->fakes.updater->checks));
        lines.append(u"login %1"_s.arg(m_machine->fakes.loginItems->setEnabledCalls.size()));
        // Each instance has a home of its own, and its own moment of a tidy: the two
        // instances compared may lie on either side of midnight.
        static const QRegularExpression clock(u"\\b\\d{1,2}:\\d{2}(:\\d{2})?(\\s?[AP]M)?"_s);
        static const QRegularExpression day(u"(\\bToday|\\bYesterday|[\\d/.-]+) at <time>"_s);
        static const QRegularExpression named(u"^(\\s*\\d+ )(.*)$"_s);
        // The History screen's day headings of the days around now.
        QSet<QString> dayTitles;
        const QDate date = QDate::currentDate();
        for (int today = -1; today <= 1; ++today) {
            for (int offset = -2; offset <= 2; ++offset)
                dayTitles.insert(HistoryTexts::dayTitle(date.addDays(today + offset), date.addDays(today)));
        }
        for (QString &line : lines) {
            line.replace(m_machine->home(), u"~"_s);
            line.replace(clock, u"<time>"_s);
            line.replace(day, u"<day> at <time>"_s);
            if (const QRegularExpressionMatch match = named.match(line); match.hasMatch() && dayTitles.contains(match.captured(2)))
                line = match.captured(1) + u"<day>"_s;
        }
        return lines;
    }

private:
    static void describe(QAccessibleInterface *node, int depth, QStringList &lines)
    {
        if (!node || node->state().invisible)
            return;
        const QAccessible::State state = node->state();
        QString line = QString(depth * 2, u' ') + QString::number(int(node->role())) + u' ' + node->text(QAccessible::Name);
        if (state.checked)
            line += u" [checked]"_s;
        if (state.selected)
            line += u" [selected]"_s;
        if (state.disabled)
            line += u" [disabled]"_s;
        if (state.expanded)
            line += u" [expanded]"_s;
        if (QAccessibleValueInterface *value = node->valueInterface())
            line += u" ="_s + value->currentValue().toString();
        // What a field holds, as typed or as a step left it.
        if (node->role() == QAccessible::EditableText)
            line += u" \""_s + node->text(QAccessible::Value) + u'"';
        lines.append(line);
        for (int i = 0; i < node->childCount(); ++i)
            describe(node->child(i), depth + 1, lines);
    }

    std::unique_ptr<AppFixtures::Machine> m_machine;
    std::unique_ptr<AppModel> m_app;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::function<QObject *(QQuickWindow &)> m_popup;
    QStringList m_opened;
    Counter m_quits;
};

// A control reached by the child indices from its window's interface.
using Path = QList<int>;

QAccessibleInterface *at(QAccessibleInterface *root, const Path &path)
{
    QAccessibleInterface *node = root;
    for (const int index : path) {
        if (!node)
            return nullptr;
        node = node->child(index);
    }
    return node;
}

const QStringList &assistiveActions()
{
    static const QStringList actions{QAccessibleActionInterface::pressAction(),
                                     QAccessibleActionInterface::toggleAction(),
                                     QAccessibleActionInterface::increaseAction(),
                                     QAccessibleActionInterface::decreaseAction()};
    return actions;
}

struct Control
{
    Path path;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList actions;
    bool editable = false;
    // What a screen reader hears, and what the pointer finds.
    bool saysDisabled = false;
    bool isDisabled = false;
    // A stepper's or slider's range as a screen reader reads it; none for other controls.
    std::optional<std::pair<double, double>> range = std::nullopt;
};

void collect(QAccessibleInterface *node, const Path &path, QList<Control> &controls)
{
    // Scroll bars are the views' own, unnamed in every toolkit: the screens scroll to
    // what has the keyboard focus.
    if (!node || node->state().invisible || node->role() == QAccessible::ScrollBar)
        return;
    // A scroll indicator only draws: a screen reader that stops there reads nothing.
    if (node->role() == QAccessible::Indicator) {
        controls.append({path, node->role(), node->text(QAccessible::Name), {}, false, false, false});
        return;
    }
    QStringList actions;
    if (QAccessibleActionInterface *interface = node->actionInterface()) {
        for (const QString &action : interface->actionNames()) {
            if (assistiveActions().contains(action) && !actions.contains(action))
                actions.append(action);
        }
    }
    const bool editable = node->role() == QAccessible::EditableText;
    if (!actions.isEmpty() || editable) {
        const auto *item = qobject_cast<const QQuickItem *>(node->object());
        std::optional<std::pair<double, double>> range;
        if (QAccessibleValueInterface *value = node->valueInterface())
            range = std::pair(value->minimumValue().toDouble(), value->maximumValue().toDouble());
        controls.append({path, node->role(), node->text(QAccessible::Name), actions, editable,
                         node->state().disabled != 0, item && !item->isEnabled(), range});
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), path + Path{i}, controls);
}

// The items Tab stops at that a screen reader cannot name: each needs an accessible
// item of its own, with a role and a name.
void unnamedTabStops(QQuickItem *item, QStringList &faults)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab()) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
        const bool named = node && node->object() == item && node->role() != QAccessible::NoRole
            && !node->text(QAccessible::Name).trimmed().isEmpty();
        if (!named)
            faults.append(QString::fromLatin1(item->metaObject()->className()) + u' ' + item->objectName());
    }
    for (QQuickItem *child : item->childItems())
        unnamedTabStops(child, faults);
}

// Dialogs and shown alerts a screen reader announces without a name. A dialog control's
// title is its name once a screen reader runs; here it starts after the windows are made.
void unnamedDialogs(QAccessibleInterface *node, QStringList &faults)
{
    if (!node || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    if ((role == QAccessible::Dialog || role == QAccessible::AlertMessage)
        && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = node->object();
        const QObject *popup = object && object->inherits("QQuickPopupItem") ? object->parent() : nullptr;
        if (!popup || popup->property("title").toString().trimmed().isEmpty())
            faults.append(u"unnamed dialog or alert: "_s
                          + (object ? QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName() : QString()));
    }
    for (int i = 0; i < node->childCount(); ++i)
        unnamedDialogs(node->child(i), faults);
}

// Texts read again inside an item whose own name already says them: a screen reader
// that walks into a row or a control hears its chips and labels twice.
void repeatedTexts(QAccessibleInterface *node, const QString &around, QStringList &faults)
{
    if (!node || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    if (!around.isEmpty() && !name.isEmpty() && node->role() == QAccessible::StaticText && around.contains(name))
        faults.append(u"\"%1\" inside \"%2\""_s.arg(name, around));
    const bool says = node->role() != QAccessible::Client && node->role() != QAccessible::Grouping
        && node->role() != QAccessible::List && node->role() != QAccessible::Window && !name.isEmpty();
    for (int i = 0; i < node->childCount(); ++i)
        repeatedTexts(node->child(i), says ? name : around, faults);
}

// The roles a control can have, by what it does.
bool fitsItsActions(QAccessible::Role role, const QStringList &actions)
{
    using R = QAccessible::Role;
    if (role == R::Indicator)
        return false;
    if (actions.contains(QAccessibleActionInterface::increaseAction()))
        return role == R::SpinBox || role == R::Slider;
    if (actions.contains(QAccessibleActionInterface::toggleAction()))
        return role == R::CheckBox || role == R::RadioButton || role == R::PageTab || role == R::ListItem;
    return role == R::Button || role == R::Link || role == R::MenuItem || role == R::ListItem || role == R::PageTab
        || role == R::ComboBox || role == R::CheckBox || role == R::RadioButton || role == R::EditableText;
}

// Where a pointer does what `action` does.
QPoint pointFor(QQuickWindow *window, QAccessibleInterface *node, const QString &action)
{
    const QRect rect = node->rect();
    QPoint point = rect.center();
    // A stepper: side by side, the plus is the trailing half and the minus the leading
    // one; stacked, the plus is on top.
    const bool stacked = rect.height() > rect.width();
    if (action == QAccessibleActionInterface::increaseAction()) {
        if (stacked)
            point.setY(rect.top() + rect.height() / 4);
        else
            point.setX(rect.right() - rect.width() / 4);
    } else if (action == QAccessibleActionInterface::decreaseAction()) {
        if (stacked)
            point.setY(rect.bottom() - rect.height() / 4);
        else
            point.setX(rect.left() + rect.width() / 4);
    }
    return window->mapFromGlobal(point);
}

// A rule's row is chosen by a double click: its press opens the rule, as that does.
bool pressIsADoubleClick(QAccessibleInterface *node)
{
    QObject *object = node->object();
    return object && QByteArray(object->metaObject()->className()).startsWith("RuleRow");
}

void pointerDoes(QQuickWindow *window, QAccessibleInterface *node, const QString &action)
{
    const QPoint point = pointFor(window, node, action);
    if (action == QAccessibleActionInterface::pressAction() && pressIsADoubleClick(node))
        QTest::mouseDClick(window, Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
    // Away again, so that no hover remains that a screen reader would not leave.
    QTest::mouseMove(window, QPoint(window->width() - 1, window->height() - 1));
}

QList<PlannedMove> writeWaiting(AppFixtures::Machine &machine, const QStringList &names)
{
    QList<PlannedMove> moves;
    for (const QString &name : names) {
        AppFixtures::write(machine.downloads() + u'/' + name, "x");
        moves.append(ReviewFixtures::folderMove(machine.downloads(), name, u"Documents"_s, FileCategory::documents,
                                                machine.downloads() + u"/Documents"_s));
    }
    return moves;
}

void receive(AppFixtures::Machine &machine, AppModel &app, const QList<PlannedMove> &moves)
{
    ScanOutcome outcome{.pending = moves};
    for (const QString &folder : app.preferences()->watchedFolders())
        outcome.plan.access.insert(folder, FolderAccess::ok());
    Q_UNUSED(machine);
    app.review()->receive(outcome, true);
}

void showScreen(AppModel &app, Screen screen)
{
    SidebarSelection::showing(screen).apply(*app.navigation(), *app.review());
}

// The popup so named on the main window's screen.
QObject *popupNamed(QQuickWindow &window, const QString &name)
{
    const auto *loader = window.property("screenLoader").value<QQuickItem *>();
    QQuickItem *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    return screen ? screen->findChild<QObject *>(name) : nullptr;
}

// The Rules screen of the main window.
QQuickItem *rulesScreen(QQuickWindow &window)
{
    return window.property("screenLoader").value<QQuickItem *>()->property("item").value<QQuickItem *>();
}

QList<Rule> someRules()
{
    return {
        Rule{.name = u"Invoices"_s, .extensions = {u"pdf"_s}, .destination = u"Invoices"_s, .minAgeDays = 30},
        Rule{.name = u"Pictures"_s, .extensions = {u"png"_s}, .destination = u"Pictures"_s},
        Rule{.name = u"Sheets"_s, .extensions = {u"csv"_s}, .enabled = false, .destination = u"Sheets"_s},
    };
}

void withSomeRules(AppFixtures::Machine &, AppModel &app)
{
    app.rules()->setRules(someRules());
}

// The Rules screen with its editor open on the first rule.
void editFirstRule(QQuickWindow &window, AppModel &app)
{
    showScreen(app, Screen::rules);
    QTest::qWait(50);
    const QString id = app.rules()->rules().first().id.toString(QUuid::WithoutBraces);
    QMetaObject::invokeMethod(rulesScreen(window), "edit", Q_ARG(QVariant, id));
}

QHash<QString, Scene> scenes()
{
    const auto waiting = [](AppFixtures::Machine &machine, AppModel &app) {
        receive(machine, app, writeWaiting(machine, {u"a.pdf"_s, u"b.pdf"_s}));
    };
    return {
        {u"review"_s, {u"shell/MainWindow.qml"_s, waiting, [](QQuickWindow &, AppModel &app) {
             showScreen(app, Screen::review);
         }}},
        {u"rules"_s, {u"shell/MainWindow.qml"_s, withSomeRules,
                      [](QQuickWindow &, AppModel &app) { showScreen(app, Screen::rules); }}},
        {u"history"_s, {u"shell/MainWindow.qml"_s, [](AppFixtures::Machine &machine, AppModel &app) {
             const QList<PlannedMove> moves = writeWaiting(machine, {u"done.pdf"_s});
             const std::optional<TidyResult> result = QCoro::waitFor(app.engine().tidy(moves, HistoryKind::reviewed));
             if (result)
                 app.history()->replaceEntries(result->history);
         }, [](QQuickWindow &, AppModel &app) { showScreen(app, Screen::history); }}},
        {u"settings"_s, {u"shell/MainWindow.qml"_s, [](AppFixtures::Machine &, AppModel &app) {
             app.preferences()->setAutoTidy(true);
             app.preferences()->setAutoTidyWaitMinutes(5);
         }, [](QQuickWindow &, AppModel &app) { showScreen(app, Screen::settings); }}},
        {u"popup"_s, {u"shell/PopupWindow.qml"_s, waiting, [](QQuickWindow &window, AppModel &) {
             window.requestActivate();
             if (!QTest::qWaitForWindowActive(&window))
                 qWarning() << "the popup did not become active";
         }}},
        {u"optional settings"_s, {u"settings/OptionalSettingsWindow.qml"_s, waiting, {}}},
        // The Trash question as the popup's card, and in the Review screen's dialog.
        {u"popup Trash card"_s, {u"shell/PopupWindow.qml"_s, waiting, [](QQuickWindow &window, AppModel &app) {
             window.requestActivate();
             if (!QTest::qWaitForWindowActive(&window))
                 qWarning() << "the popup did not become active";
             app.review()->askToTrashGroup(app.review()->groups().first().id);
         }}},
        {u"review Trash question"_s, {u"shell/MainWindow.qml"_s, waiting, [](QQuickWindow &, AppModel &app) {
             showScreen(app, Screen::review);
             QTest::qWait(50);
             app.review()->askToTrashGroup(app.review()->groups().first().id);
         }, u"completed"_s, true, [](QQuickWindow &window) -> QObject * {
             QQuickItem *screen = window.property("screenLoader").value<QQuickItem *>()->property("item").value<QQuickItem *>();
             return screen ? screen->findChild<QObject *>(u"trashQuestion"_s) : nullptr;
         }}},
        {u"primary menu"_s, {u"shell/MainWindow.qml"_s, {}, [](QQuickWindow &window, AppModel &) {
             // The menu is made after the window's first frame.
             if (!QTest::qWaitFor([&window] { return window.property("primaryMenu").value<QObject *>() != nullptr; }))
                 qWarning() << "no primary menu";
             QMetaObject::invokeMethod(window.property("primaryMenu").value<QObject *>(), "open");
         }, u"completed"_s, true, [](QQuickWindow &window) { return window.property("primaryMenu").value<QObject *>(); }}},
        // The middle rule's menu: Move Up and Move Down both offered.
        {u"rule menu"_s, {u"shell/MainWindow.qml"_s, withSomeRules, [](QQuickWindow &window, AppModel &app) {
             showScreen(app, Screen::rules);
             QTest::qWait(50);
             QQuickItem *list = rulesScreen(window)->property("list").value<QQuickItem *>();
             QMetaObject::invokeMethod(list, "forceLayout");
             QQuickItem *wrapper = nullptr;
             QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, wrapper), Q_ARG(int, 1));
             if (!wrapper) {
                 qWarning() << "no second rule row";
                 return;
             }
             QObject *row = wrapper->property("row").value<QObject *>();
             QMetaObject::invokeMethod(row, "openContextMenu", Q_ARG(QVariant, 24), Q_ARG(QVariant, 28));
         }, u"completed"_s, true, [](QQuickWindow &window) -> QObject * {
             QQuickItem *list = rulesScreen(window)->property("list").value<QQuickItem *>();
             QQuickItem *wrapper = nullptr;
             QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, wrapper), Q_ARG(int, 1));
             return wrapper ? wrapper->findChild<QObject *>(u"contextMenu"_s) : nullptr;
         }}},
        {u"rule editor"_s, {u"shell/MainWindow.qml"_s, withSomeRules, editFirstRule, u"completed"_s, true,
         [](QQuickWindow &window) { return rulesScreen(window)->property("sheet").value<QObject *>(); }}},
        {u"rule delete question"_s, {u"shell/MainWindow.qml"_s, withSomeRules, [](QQuickWindow &window, AppModel &app) {
             editFirstRule(window, app);
             QTest::qWait(50);
             QMetaObject::invokeMethod(popupNamed(window, u"deleteQuestion"_s), "open");
         }, u"completed"_s, true, [](QQuickWindow &window) { return popupNamed(window, u"deleteQuestion"_s); }}},
        {u"settings folder name"_s, {u"shell/MainWindow.qml"_s, {}, [](QQuickWindow &window, AppModel &app) {
             showScreen(app, Screen::settings);
             QTest::qWait(50);
             QMetaObject::invokeMethod(popupNamed(window, u"namingDialog"_s), "open");
         }, u"completed"_s, true, [](QQuickWindow &window) { return popupNamed(window, u"namingDialog"_s); }}},
        {u"about"_s, {u"shell/AboutWindow.qml"_s, {}, {}, u"completed"_s, false}},
        {u"onboarding welcome"_s, {u"onboarding/OnboardingWindow.qml"_s, {}, {}, u"notStarted"_s}},
        {u"onboarding folders"_s, {u"onboarding/OnboardingWindow.qml"_s, {}, [](QQuickWindow &, AppModel &app) {
             app.onboarding()->continueFromWelcome();
         }, u"notStarted"_s}},
    };
}

QStringList sceneNames()
{
    QStringList names = scenes().keys();
    names.sort();
    return names;
}

} // namespace

// The first node under `node` of this role and name, or null.
QAccessibleInterface *find(QAccessibleInterface *node, QAccessible::Role role, const QString &name)
{
    if (!node || node->state().invisible)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = find(node->child(i), role, name))
            return found;
    }
    return nullptr;
}

// The controls under `root` whose names start with `names` (a badge may follow), when
// there are any: all of `role`, exactly one chosen.
void checkChoice(QAccessibleInterface *root, const QStringList &names, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        for (const QString &wanted : names) {
            if (name == wanted || name.startsWith(wanted + u", "_s)) {
                if (node->actionInterface() && !node->actionInterface()->actionNames().isEmpty())
                    found.append(node);
            }
        }
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(root);
    if (found.isEmpty())
        return;
    int chosen = 0;
    for (QAccessibleInterface *node : std::as_const(found)) {
        QVERIFY2(node->role() == role, qPrintable(node->text(QAccessible::Name)));
        const QAccessible::State state = node->state();
        QVERIFY2(role == QAccessible::ListItem ? state.selectable : state.checkable, qPrintable(node->text(QAccessible::Name)));
        chosen += role == QAccessible::ListItem ? state.selected : state.checked;
    }
    QCOMPARE(chosen, 1);
}

// Every control of every scene, as first built.
void forEachControl(const std::function<void(const QString &, const Control &)> &visit)
{
    for (const QString &name : sceneNames()) {
        const Instance instance(scenes().value(name));
        QList<Control> controls;
        collect(instance.root(), {}, controls);
        for (const Control &control : std::as_const(controls))
            visit(name, control);
    }
}

// What a fresh instance of `scene` shows once `act` was done to the control at `path`;
// none when no control is there.
std::optional<QStringList> fingerprintAfter(const Scene &scene, const Path &path,
                                            const std::function<void(const Instance &, QAccessibleInterface *)> &act)
{
    const Instance instance(scene);
    QAccessibleInterface *node = at(instance.root(), path);
    if (!node)
        return std::nullopt;
    act(instance, node);
    instance.settle();
    return instance.fingerprint();
}

// What `find` reports of a fresh instance of `scene`.
QStringList faultsIn(const QString &scene, const std::function<void(const Instance &, QStringList &)> &find)
{
    const Instance instance(scenes().value(scene));
    if (!instance.window())
        return {u"no window"_s};
    QStringList faults;
    find(instance, faults);
    return faults;
}

void compareLines(const QStringList &actual, const QStringList &expected)
{
    // The line that differs first says the most.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

class tst_AccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::setApplicationDisplayName(u"Ziru"_s);
        ViewTexts::installTranslations(*QCoreApplication::instance());
    }

    void everyControlHasANameAndARole_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString &name : sceneNames())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void everyControlHasANameAndARole()
    {
        QFETCH(QString, scene);
        const Instance instance(scenes().value(scene));
        QVERIFY(instance.window());
        QList<Control> controls;
        collect(instance.root(), {}, controls);
        QVERIFY(!controls.isEmpty());
        QStringList faults;
        for (const Control &control : std::as_const(controls)) {
            const QString what = u"%1 (role %2, actions %3)"_s.arg(control.name).arg(int(control.role)).arg(control.actions.join(u','));
            if (control.name.trimmed().isEmpty())
                faults.append(u"no name: "_s + what);
            else if (!fitsItsActions(control.role, control.actions))
                faults.append(u"role: "_s + what);
            if (control.saysDisabled != control.isDisabled)
                faults.append(u"disabled state: "_s + what);
            if (control.range && control.range->first >= control.range->second)
                faults.append(u"range %1 to %2: "_s.arg(control.range->first).arg(control.range->second) + what);
        }
        unnamedDialogs(QAccessible::queryAccessibleInterface(instance.window()), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));

        // The sidebar is a navigation list: rows a screen reader can select, one selected.
        // The mode is a choice of two: radio buttons, one checked.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(instance.window());
        if (QAccessibleInterface *sidebar = find(window, QAccessible::List, u"Sidebar"_s))
            checkChoice(sidebar, {u"Review"_s, u"Rules"_s, u"History"_s, u"Settings"_s}, QAccessible::ListItem);
        checkChoice(window, {u"Ask first"_s, u"Automatic"_s}, QAccessible::RadioButton);
    }

    void noTextIsReadTwice_data() { everyControlHasANameAndARole_data(); }

    void noTextIsReadTwice()
    {
        QFETCH(QString, scene);
        const QStringList faults = faultsIn(scene, [](const Instance &instance, QStringList &found) {
            repeatedTexts(instance.root(), {}, found);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void everyTabStopHasAName_data() { everyControlHasANameAndARole_data(); }

    void everyTabStopHasAName()
    {
        QFETCH(QString, scene);
        const QStringList faults = faultsIn(scene, [](const Instance &instance, QStringList &found) {
            unnamedTabStops(instance.window()->contentItem(), found);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void assistiveActionsDoWhatAPointerDoes_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("action");
        forEachControl([](const QString &scene, const Control &control) {
            for (const QString &action : control.actions)
                QTest::addRow("%s: %s, %s", qPrintable(scene), qPrintable(control.name), qPrintable(action))
                    << scene << control.path << action;
        });
    }

    void assistiveActionsDoWhatAPointerDoes()
    {
        QFETCH(QString, scene);
        QFETCH(Path, path);
        QFETCH(QString, action);
        const Scene &built = scenes().value(scene);
        const auto byPointer = fingerprintAfter(built, path, [&action](const Instance &instance, QAccessibleInterface *node) {
            pointerDoes(instance.window(), node, action);
        });
        const auto byAssistive = fingerprintAfter(built, path, [&action](const Instance &, QAccessibleInterface *node) {
            if (QAccessibleActionInterface *actions = node->actionInterface())
                actions->doAction(action);
        });
        QVERIFY(byPointer && byAssistive);
        compareLines(*byAssistive, *byPointer);
    }

    // A screen reader may set a stepper's value instead of stepping it: one up is the plus.
    void settingAValueStepsAsThePlusDoes_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<Path>("path");
        forEachControl([](const QString &scene, const Control &control) {
            if (control.range && control.actions.contains(QAccessibleActionInterface::increaseAction()))
                QTest::addRow("%s: %s", qPrintable(scene), qPrintable(control.name)) << scene << control.path;
        });
    }

    void settingAValueStepsAsThePlusDoes()
    {
        QFETCH(QString, scene);
        QFETCH(Path, path);
        const Scene &built = scenes().value(scene);
        const auto byPointer = fingerprintAfter(built, path, [](const Instance &instance, QAccessibleInterface *node) {
            pointerDoes(instance.window(), node, QAccessibleActionInterface::increaseAction());
        });
        const auto bySetting = fingerprintAfter(built, path, [](const Instance &, QAccessibleInterface *node) {
            if (QAccessibleValueInterface *value = node->valueInterface())
                value->setCurrentValue(value->currentValue().toInt() + 1);
        });
        QVERIFY(byPointer && bySetting);
        compareLines(*bySetting, *byPointer);
    }
};

ZIRU_GUI_TEST_MAIN(tst_AccessibleControls)

#include "tst_AccessibleControls.moc"

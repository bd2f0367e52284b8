// The Review screen drawing 10,000 waiting files in 50 groups against the same screen
// with 100 files, in alternating pairs: the first frame with the groups collapsed and
// with every group expanded should cost at most 1.5 times the small screen's, since
// only the rows on screen are made. Also: how many row delegates a one-file
// change makes anew (at most 3), Select All to the next frame, and scrolling to the end.

#include "BenchSupport.h"

#include "EngineSetup.h"
#include "FakeSystemSettings.h"
#include "PlanSuggestionModel.h"
#include "ReviewFixtures.h"
#include "SidebarFooterModel.h"
#include "TestEnvironment.h"
#include "UndoSuggestionModel.h"
#include "WiredModels.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

namespace {

namespace RF = ReviewFixtures;

constexpr int groupCount = 50;

// `count` files over 50 groups in Downloads, the first group three times the size of
// the others: groups are ordered by size, so one file gone from the first keeps the
// order (from a group of equal size it would send that group to the end).
QList<PlannedMove> waitingFiles(int count)
{
    QList<PlannedMove> moves;
    moves.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int slot = i % (groupCount + 2);
        const QString group = QStringLiteral("Group %1").arg(slot < groupCount ? slot : 0, 2, 10, QLatin1Char('0'));
        PlannedMove move = RF::folderMove(RF::downloads, QStringLiteral("file %1.pdf").arg(i, 5, 10, QLatin1Char('0')), group);
        move.size = 1000 + i;
        moves.append(move);
    }
    return moves;
}

// The models of one Review screen holding `count` waiting files, and a window to draw it in.
struct Screen
{
    explicit Screen(QQmlEngine &engine, int count)
        : models(QDateTime::currentDateTimeUtc())
    {
        models.rules->apply(RuleStore::Loaded{.rules = {}});
        footer = std::make_unique<SidebarFooterModel>(*models.preferences, *models.review,
                                                      std::make_shared<FakeSystemSettings>());
        undo = std::make_unique<UndoSuggestionModel>(*models.history, *models.rules, *models.preferences,
                                                     models.navigation, models.presence, models.clock());
        undo->watchReview(*models.review);
        plan = std::make_unique<PlanSuggestionModel>(*models.review, *models.rules, *models.preferences,
                                                     models.navigation, models.presence, *undo, models.clock());
        pending = waitingFiles(count);
        models.review->setScanRequest(ScanRequest{});
        deliver();
        component = std::make_unique<QQmlComponent>(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Screens/review/ReviewScreen.qml")));
        window.resize(1000, 800);
        window.show();
    }

    void deliver() { RF::scanAndAnswer(*models.review, models.engine, RF::outcome(pending)); }

    // Makes the screen and draws its first frame.
    QQuickItem *open()
    {
        const QVariantMap properties{
            {QStringLiteral("review"), QVariant::fromValue(models.review.get())},
            {QStringLiteral("history"), QVariant::fromValue(models.history.get())},
            {QStringLiteral("preferences"), QVariant::fromValue(models.preferences.get())},
            {QStringLiteral("footer"), QVariant::fromValue(footer.get())},
            {QStringLiteral("navigation"), QVariant::fromValue(&models.navigation)},
            {QStringLiteral("planSuggestions"), QVariant::fromValue(plan.get())},
            {QStringLiteral("undoSuggestion"), QVariant::fromValue(undo.get())},
            {QStringLiteral("width"), 1000},
            {QStringLiteral("height"), 800},
        };
        item.reset(qobject_cast<QQuickItem *>(component->createWithInitialProperties(properties)));
        if (!item)
            qFatal("%s", qPrintable(component->errorString()));
        item->setParentItem(window.contentItem());
        frame();
        return item.get();
    }
    void close() { item.reset(); }
    void frame() { (void)window.grabWindow(); }
    // Lets the list's transitions and its lazily made rows finish, then draws.
    void settle()
    {
        QTest::qWait(400);
        frame();
    }

    [[nodiscard]] QQuickItem *list() const { return item->findChild<QQuickItem *>(QStringLiteral("reviewList")); }
    // The row delegates alive now.
    [[nodiscard]] QSet<QQuickItem *> rows() const
    {
        QSet<QQuickItem *> rows;
        QQuickItem *view = list();
        if (!view)
            return rows;
        const auto content = view->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems())
            rows.insert(child);
        return rows;
    }

    WiredModels models;
    std::unique_ptr<SidebarFooterModel> footer;
    std::unique_ptr<UndoSuggestionModel> undo;
    std::unique_ptr<PlanSuggestionModel> plan;
    QList<PlannedMove> pending;
    std::unique_ptr<QQmlComponent> component;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
};

QQmlEngine &engine()
{
    static QQmlEngine *engine = [] {
        auto *made = new QQmlEngine;
        EngineSetup::prepare(*made);
        return made;
    }();
    return *engine;
}

int largeCount()
{
    return Bench::size(10'000, 500);
}

// The first frame of the large screen against the small one, in alternating pairs.
void firstFrame(benchmark::State &state, bool expanded)
{
    Screen small(engine(), 100);
    Screen large(engine(), largeCount());
    if (expanded) {
        small.models.review->expandAll();
        large.models.review->expandAll();
    }
    const auto side = [](Screen &screen) {
        return Bench::Side{.prepare = [&screen] { screen.close(); }, .run = [&screen] { return screen.open() != nullptr; }};
    };
    Bench::compare(state, side(large), side(small), {.target = 1.5});
    small.close();
    large.close();
}

void BM_FirstFrameCollapsed(benchmark::State &state) { firstFrame(state, false); }
void BM_FirstFrameExpanded(benchmark::State &state) { firstFrame(state, true); }

// A rescan in which one file of the first group is gone: rows made anew.
void BM_OneFileChange(benchmark::State &state)
{
    Screen screen(engine(), largeCount());
    screen.open();
    screen.settle();
    const QList<PlannedMove> all = screen.pending;
    // One change and back first: the list fills its cache buffer only once it moves.
    screen.pending.removeAt(0);
    screen.deliver();
    screen.settle();
    screen.pending = all;
    screen.deliver();
    screen.settle();
    qint64 made = 0;
    qint64 worst = 0;
    for (auto _ : state) {
        const QSet<QQuickItem *> before = screen.rows();
        screen.pending = all;
        screen.pending.removeAt(0);
        screen.deliver();
        screen.frame();
        state.PauseTiming();
        screen.settle();
        state.ResumeTiming();
        const QSet<QQuickItem *> after = screen.rows();
        const qint64 fresh = (after - before).size();
        made += fresh;
        worst = std::max(worst, fresh);
        state.PauseTiming();
        screen.pending = all;
        screen.deliver();
        screen.settle();
        state.ResumeTiming();
    }
    state.counters["delegates_made"] = double(made) / double(state.iterations());
    state.counters["most_made"] = double(worst);
    if (worst > 3)
        state.SkipWithError("a one-file change made more than 3 delegates");
}

void BM_SelectAllToNextFrame(benchmark::State &state)
{
    Screen screen(engine(), largeCount());
    screen.open();
    for (auto _ : state) {
        state.PauseTiming();
        screen.models.review->selectNone();
        screen.frame();
        state.ResumeTiming();
        screen.models.review->selectAll();
        screen.frame();
    }
}

void BM_ScrollToEnd(benchmark::State &state)
{
    Screen screen(engine(), largeCount());
    screen.models.review->expandAll();
    screen.open();
    QQuickItem *list = screen.list();
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        screen.frame();
        state.ResumeTiming();
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        screen.frame();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing reaches the real home folder.
    TestEnvironment environment;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        using Function = void (*)(benchmark::State &);
        for (const auto &[name, function] : {std::pair<const char *, Function>{"BM_FirstFrameCollapsed", BM_FirstFrameCollapsed},
                                             {"BM_FirstFrameExpanded", BM_FirstFrameExpanded}}) {
            benchmark::RegisterBenchmark(name, function)
                ->Iterations(Bench::rounds(5))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        for (const auto &[name, function] : {std::pair<const char *, Function>{"BM_OneFileChange", BM_OneFileChange},
                                             {"BM_SelectAllToNextFrame", BM_SelectAllToNextFrame},
                                             {"BM_ScrollToEnd", BM_ScrollToEnd}}) {
            benchmark::RegisterBenchmark(name, function)->Iterations(Bench::rounds(10))->Unit(benchmark::kMillisecond);
        }
    });
}

// The History screen with a full history next to a short one: the first frame, and one
// search keystroke to the next frame. Each large case should stay within 1.5x of the
// small one (rows are laid out lazily; the search filters in the model).

#include "BenchSupport.h"

#include "DataHealth.h"
#include "EngineSetup.h"
#include "FakeEngine.h"
#include "FakeScanControl.h"
#include "HistoryFixtures.h"
#include "HistoryModel.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

namespace {

using namespace HistoryFixtures;

const QString home = QStringLiteral("/home/ana");
const QDateTime now = inBerlin(2026, 6, 30, 12, 0);

// `count` tidies of 20 files each, spread over the 30 days the history keeps.
QList<HistoryEntry> entries(int count)
{
    QList<HistoryEntry> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        QList<HistoryRecord> records;
        for (int file = 0; file < 20; ++file) {
            const QString name = QStringLiteral("scan %1-%2.pdf").arg(i).arg(file);
            records.append(moved(home + QStringLiteral("/Downloads/") + name,
                                 home + QStringLiteral("/Downloads/Documents/") + name));
        }
        const qint64 back = qint64(i) * 30 * 24 * 3600 / std::max(count, 1);
        list.append(entry(now.addSecs(-back), records));
    }
    std::reverse(list.begin(), list.end());
    return list;
}

struct Screen
{
    FakeEngine engine;
    FakeScanControl scans;
    DataHealth health;
    HistoryModel model{engine, scans, health,
                       TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru")), berlin(),
                       [] { return now; }};
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QObject> screen;

    explicit Screen(int count)
    {
        EngineSetup::prepare(qml);
        model.replaceEntries(entries(count));
        window.resize(900, 900);
    }

    void show()
    {
        QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Screens/history/HistoryScreen.qml")));
        screen.reset(component.createWithInitialProperties({{QStringLiteral("history"), QVariant::fromValue(&model)}}));
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setSize(QSizeF(900, 900));
        item->setParentItem(window.contentItem());
        window.show();
        waitForFrame();
    }

    void hide()
    {
        window.hide();
        screen.reset();
    }

    void waitForFrame()
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        window.requestUpdate();
        loop.exec();
    }
};

void BM_FirstFrame(benchmark::State &state)
{
    Screen screen(int(state.range(0)));
    for (auto _ : state) {
        screen.show();
        state.PauseTiming();
        screen.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_SearchKeystroke(benchmark::State &state)
{
    Screen screen(int(state.range(0)));
    screen.show();
    bool longer = false;
    for (auto _ : state) {
        // One character typed, then erased again. Both texts find the files of one tidy
        // whatever the history's size, so what grows with it is the search itself.
        screen.model.setSearchText(longer ? QStringLiteral("scan 5-1") : QStringLiteral("scan 5-"));
        longer = !longer;
        screen.waitForFrame();
    }
}

BENCHMARK(BM_FirstFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then each large case against the small one.
class RatioReporter : public SummaryReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-20s %10s %10s   ratio (target at most 1.5x)\n", "", "10 tidies", "1,000");
        for (const char *name : {"BM_FirstFrame", "BM_SearchKeystroke"}) {
            const auto small = seconds(std::string(name) + "/10/real_time");
            const auto large = seconds(std::string(name) + "/1000/real_time");
            if (small && large)
                std::printf("%-20s %7.2f ms %7.2f ms   %5.2fx\n", name, *small * 1e3, *large * 1e3, *large / *small);
        }
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

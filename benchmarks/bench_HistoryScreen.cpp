// The History screen with a full history (1,000 tidies) against a short one (10), in
// alternating pairs: the first frame, and one search keystroke to the next frame. Each
// large case should stay within 1.5x of the small one (rows are laid out lazily; the
// search filters in the model).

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

    // False when no frame came.
    bool show()
    {
        QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Screens/history/HistoryScreen.qml")));
        screen.reset(component.createWithInitialProperties({{QStringLiteral("history"), QVariant::fromValue(&model)}}));
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setSize(QSizeF(900, 900));
        item->setParentItem(window.contentItem());
        window.show();
        return waitForFrame();
    }

    void hide()
    {
        window.hide();
        screen.reset();
    }

    bool waitForFrame()
    {
        QEventLoop loop;
        bool framed = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
            framed = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        window.requestUpdate();
        loop.exec();
        return framed;
    }
};

// The screen of 1,000 tidies against the one of 10, in alternating pairs.
void BM_FirstFrame(benchmark::State &state)
{
    Screen small(10);
    Screen large(int(state.range(0)));
    const auto side = [](Screen &screen) {
        return Bench::Side{
            .prepare = [&screen] {
                screen.hide();
                QCoreApplication::processEvents();
            },
            .run = [&screen] { return screen.show(); },
        };
    };
    Bench::compare(state, side(large), side(small), {.target = 1.5});
}

void BM_SearchKeystroke(benchmark::State &state)
{
    Screen small(10);
    Screen large(int(state.range(0)));
    if (!small.show() || !large.show()) {
        state.SkipWithError("no frame");
        return;
    }
    // One character typed, then erased again. Both texts find the files of one tidy
    // whatever the history's size, so what grows with it is the search itself.
    const auto side = [](Screen &screen) {
        return Bench::Side{.run = [&screen, longer = false]() mutable {
            screen.model.setSearchText(longer ? QStringLiteral("scan 5-1") : QStringLiteral("scan 5-"));
            longer = !longer;
            return screen.waitForFrame();
        }};
    };
    Bench::compare(state, side(large), side(small), {.target = 1.5});
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return Bench::run(argc, argv, [] {
        const int large = Bench::size(1000, 50);
        benchmark::RegisterBenchmark("BM_FirstFrame", BM_FirstFrame)
            ->Arg(large)
            ->Iterations(Bench::rounds(15))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_SearchKeystroke", BM_SearchKeystroke)
            ->Arg(large)
            ->Iterations(Bench::rounds(30))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    });
}

// The popup from being asked to show to its first rendered frame, with the models of
// a started application (real engine, temporary folders, a few waiting files and one
// tidy in the history). Run offscreen with the software renderer, as the tests do.

#include "BenchSupport.h"

#include "AppFixtures.h"
#include "EngineSetup.h"
#include "TestEnvironment.h"
#include "ViewTexts.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <qcoro/qcorotask.h>

#include <benchmark/benchmark.h>

#include <memory>

// References the QML modules' plugins so that a static link keeps and registers them; without this
// the engine could not find the modules the popup imports.
Q_IMPORT_QML_PLUGIN(Ziru_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ModelsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_TextsPlugin)
Q_IMPORT_QML_PLUGIN(Ziru_ScreensPlugin)

namespace {

// Runs events until `done` holds; false after `milliseconds`.
template <typename Condition>
bool runUntil(Condition done, int milliseconds = 15000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without running
    // any events.
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        // Returns as soon as no event is pending, so the loop polls instead of sleeping and
        // notices a change quickly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Members go in reverse order: the window and the component before the QML engine, then the
// application, and last the machine it was launched from.
struct Popup
{
    AppFixtures::Machine machine;
    std::unique_ptr<AppModel> app;
    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    QQuickWindow window;

    Popup()
    {
        for (const char *name : {"/Invoice.pdf", "/photo.png", "/notes.txt"})
            AppFixtures::write(machine.downloads() + QLatin1String(name), "bytes");
        AppFixtures::write(machine.desktop() + QStringLiteral("/Screenshot.png"), "bytes");
        // The scan's clock runs an hour ahead, so files written a moment ago look old enough to be
        // listed as waiting.
        machine.scanClock = [] { return QDateTime::currentDateTimeUtc().addSecs(3600); };
        // Stored before the launch so that the application starts with them: onboarding is over,
        // and with autoTidy off the files stay waiting.
        machine.storePreferences({{QStringLiteral("onboardingStage"), QStringLiteral("completed")},
                                  {QStringLiteral("autoTidy"), false}});
        app = machine.launch();
        // Both conditions are needed: a scan still running would do its work inside the measured
        // time.
        runUntil([this] { return app->review()->hasScanned() && !app->review()->isScanning(); });

        EngineSetup::prepare(engine);
        EngineSetup::followTheme(engine);
        // Loading happens here, after the engine is prepared, so the iterations time creating the
        // view and not compiling its QML.
        component = std::make_unique<QQmlComponent>(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Ziru/Screens/popup/PopupView.qml")));
        if (component->isError())
            qFatal("%s", qPrintable(component->errorString()));
        window.resize(320, 600);
    }
};

// Made on first use and gone before the application: windows and models outliving it
// would crash the program at exit.
std::unique_ptr<Popup> shared;

void BM_PopupShowToFirstFrame(benchmark::State &state)
{
    // Made before the loop, so launching and scanning are not timed.
    if (!shared)
        shared = std::make_unique<Popup>();
    Popup &popup = *shared;
    std::unique_ptr<QObject> view;
    for (auto _ : state) {
        state.PauseTiming();
        // Takes down the previous view and runs the events still pending before the new connection
        // is made, so that a late frame is not taken for the new view's.
        popup.window.hide();
        view.reset();
        QCoreApplication::processEvents();
        bool framed = false;
        const auto connection =
            QObject::connect(&popup.window, &QQuickWindow::frameSwapped, [&framed] { framed = true; });
        state.ResumeTiming();

        // The timed part covers creating the view, showing the window, the call to "opened" and
        // the wait for the frame.
        view.reset(popup.component->createWithInitialProperties(
            {{QStringLiteral("popover"), QVariant::fromValue(popup.app->popover())},
             {QStringLiteral("automatic"), QVariant::fromValue(popup.app->automatic())}}));
        auto *item = qobject_cast<QQuickItem *>(view.get());
        // Sets the visual parent only; `view` still owns the item and deletes it on the next
        // reset.
        item->setParentItem(popup.window.contentItem());
        popup.window.show();
        QMetaObject::invokeMethod(item, "opened");
        if (!runUntil([&framed] { return framed; })) {
            state.SkipWithError("no frame");
            break;
        }

        state.PauseTiming();
        // The lambda refers to `framed`, which ends with this iteration.
        QObject::disconnect(connection);
        state.ResumeTiming();
    }
}
} // namespace

int main(int argc, char **argv)
{
    // Comes before the application, so it is set up first and outlives it.
    TestEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read when the application is constructed and the graphics API has to be
    // chosen before the first window, so both are set ahead of them.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    ViewTexts::installTranslations(application);
    // The result is kept so that the popup can be destroyed between the run and the return, while
    // the application still exists.
    const int result = Bench::run(argc, argv, [] {
        benchmark::RegisterBenchmark("BM_PopupShowToFirstFrame", BM_PopupShowToFirstFrame)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Bench::rounds(20));
    });
    shared.reset();
    return result;
}

// The baseline of bench_ProgramStart: the smallest Qt Quick window that shows a line of
// text (so that it, too, pays for the font set-up every real window needs), which prints
// one line when its first frame is on screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1080; height: 720; visible: true; color: \"white\"; Text { text: \"Ziru\" } }");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::fprintf(stderr, "first frame\n");
        std::fflush(stderr);
    }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}

#pragma once

#include "ApplicationService.h"
#include "LiveServices.h"

#include <QDBusConnection>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

class AppModel;
class QuitSequence;
class ShellWindows;

// The running application: the live services, the one application model for the life
// of the process, its windows and tray, and the answers to the desktop's activation.
class AppStartup : public QObject
{
    Q_OBJECT

public:
    // `background`: started at login, so the launch opens no window.
    AppStartup(QDBusConnection bus, ApplicationService &instance, bool background, QObject *parent = nullptr);
    ~AppStartup() override;

    [[nodiscard]] AppModel &model() const { return *m_model; }
    [[nodiscard]] ShellWindows &windows() const { return *m_windows; }

    // Starts the model, shows what a launch by hand shows unless started at login (the
    // first-run window on a first run), then hands the notification actions that waited
    // to the model.
    QCoro::Task<> launch();
    // Runs `launch` once the event loop runs.
    void launchWhenRunning();

    // Stops scanning, lets the work in flight finish, then ends the event loop.
    void quit();

private:
    void activate();

    const bool m_background;
    bool m_started = false;
    // The desktop asked for us before the model had started.
    bool m_activatedEarly = false;
    LiveServices m_live;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<QuitSequence> m_quitting;
    std::unique_ptr<ShellWindows> m_windows;
};

#pragma once

#include "Navigation.h"
#include "OnboardingProgress.h"

#include <QDBusConnection>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>

#include <memory>

class AppModel;
class LiveAppearance;
class PopupWindowController;
class TrayAvailability;
class TrayController;
class WindowPresenceReporter;

// The program's face: the QML engine with the windows by identifier, the tray icon with
// its menu, and the popup window the icon toggles. Windows are made when first asked for
// and kept; closing one only hides it. Main thread only.
class ShellWindows : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasTray READ hasTray NOTIFY hasTrayChanged)

public:
    // `background`: started at login; the panel may come up after us, so the tray gets a
    // few seconds. `model` and `appearance` must outlive the windows.
    ShellWindows(AppModel &model, LiveAppearance &appearance, QDBusConnection bus, bool background,
                 QObject *parent = nullptr);
    ~ShellWindows() override;

    [[nodiscard]] bool hasTray() const;
    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }
    // The window of `identifier` when it was made; null otherwise.
    [[nodiscard]] QQuickWindow *window(const QString &identifier) const;
    [[nodiscard]] QQuickWindow *popup() const { return m_popup; }

    // Shows `screen` in the main window, opening it: the selection first, then the window.
    void showScreen(Screen screen);
    // What a launch by hand shows, once the tray is decided: the set-up window while set-up
    // is not done and no tray leads back to it (or, on `firstLaunch`, when it never began);
    // else the popup where a tray is, the main window where none is.
    void showFront(bool firstLaunch);
    // Hides every window: the program is on its way out.
    void hideAll();

Q_SIGNALS:
    void hasTrayChanged();
    // The user asked to quit, from the tray menu or a window.
    void quitRequested();

private:
    void open(const QString &identifier);
    [[nodiscard]] QQuickWindow *create(const QString &file);
    // The file of the window a launch by hand would show now.
    [[nodiscard]] QString frontFile(bool firstLaunch) const;
    [[nodiscard]] QString frontFile(bool firstLaunch, OnboardingProgress::Stage stage) const;
    void trayDecided();
    void ensurePopup();
    void windowVisibilityChanged(const QString &identifier, bool visible);
    void followAppearance();
    void openNextFace();

    AppModel &m_model;
    LiveAppearance &m_appearance;
    QQmlApplicationEngine m_engine;
    QHash<QString, QPointer<QQuickWindow>> m_windows;
    QHash<QString, WindowPresenceReporter *> m_reporters;
    TrayAvailability *m_availability = nullptr;
    TrayController *m_tray = nullptr;
    // The front window's types, loading on the engine's loader thread while the models
    // start, until that window is made. Declared after the engine, so it goes first.
    std::unique_ptr<QQmlComponent> m_preload;
    // The first screen's font faces, opened one a turn while the models start; held
    // until a window is made so that their engines stay in the cache.
    QList<QFont> m_faces;
    qsizetype m_facesOpened = 0;
    QPointer<QQuickWindow> m_popup;
    PopupWindowController *m_popupController = nullptr;
    bool m_trayDecided = false;
    // A launch asked for the front before the tray was decided; `m_frontFirstLaunch` as given.
    bool m_frontWaiting = false;
    bool m_frontFirstLaunch = false;
    // Every window was hidden for the program to end: none takes over.
    bool m_leaving = false;
};

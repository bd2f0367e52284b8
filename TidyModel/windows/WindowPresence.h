#pragma once

#include "AppServices.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The identifiers of the application's windows, compared exactly.
namespace AppWindow {
inline const QString main = QStringLiteral("main");
inline const QString onboarding = QStringLiteral("onboarding");
inline const QString suggestions = QStringLiteral("suggestions");
// The window that shows a check for updates under way, or what it found.
inline const QString update = QStringLiteral("update");
} // namespace AppWindow

// Which of the application's windows are open or being opened. It alone switches
// between a regular application (while a window is open or awaited) and a tray
// application. Every window is opened through it and reports to it when it shows up
// or goes away. Main thread only.
class WindowPresence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QStringList visibleWindows READ visibleWindows NOTIFY visibleWindowsChanged)

public:
    explicit WindowPresence(std::shared_ptr<ActivationPolicyControlling> policy, QObject *parent = nullptr);

    // Sorted.
    [[nodiscard]] QStringList visibleWindows() const;
    Q_INVOKABLE bool isVisible(const QString &identifier) const;
    // Asked to open and not reported visible yet; a window that never reports stays here.
    [[nodiscard]] bool isOpening(const QString &identifier) const { return m_opening.contains(identifier); }
    [[nodiscard]] bool hasSheet(const QString &identifier) const { return m_windowsWithSheet.contains(identifier); }

    // Asks the shell, through `openRequested`, to open or raise the window.
    Q_INVOKABLE void open(const QString &identifier);
    // True only when the window was being awaited; the shell then raises it if the
    // application is not active. A minimised window counts as visible.
    Q_INVOKABLE bool setVisible(const QString &identifier, bool visible);
    Q_INVOKABLE void setSheet(const QString &identifier, bool presented);
    // The updater's window: marked visible at once, whatever the shell makes of it, and
    // asked of the shell through `openRequested`.
    void presentUpdate();

Q_SIGNALS:
    // Every real change of a window's visibility, after the policy was set.
    void visibilityChanged(const QString &identifier, bool visible);
    void visibleWindowsChanged();
    // The shell opens the window, or brings it forward when it is already open.
    void openRequested(const QString &identifier);

private:
    void open(const QString &identifier, const std::function<void()> &action);

    QSet<QString> m_visibleWindows;
    QSet<QString> m_windowsWithSheet;
    std::shared_ptr<ActivationPolicyControlling> m_policy;
    QSet<QString> m_opening;
};

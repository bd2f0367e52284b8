#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

class WindowPresence;

// Tells the window presence whether one of the application's windows is on screen
// (shown or minimised) and whether a sheet is open on it. A window that was awaited
// and shows up while the application is not active is raised and asked to take focus
// (a Wayland compositor may refuse). Main thread only.
class WindowPresenceReporter : public QObject
{
    Q_OBJECT

public:
    // `presence` must outlive the reporter; the window may go first.
    WindowPresenceReporter(QString identifier, WindowPresence &presence, QObject *parent = nullptr);
    // Reports the window's state once more and stops observing it.
    ~WindowPresenceReporter() override;

    // Observes `window` instead of the one before; null: the content left its window.
    void attach(QWindow *window);
    // Our dialog wrapper reports a sheet opening or closing on the window.
    Q_INVOKABLE void setSheet(bool presented);

    [[nodiscard]] bool awaitsOrderIn() const { return m_awaitsOrderIn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void windowGone();

    const QString m_identifier;
    WindowPresence &m_presence;
    QPointer<QWindow> m_window;
    bool m_hasSheet = false;
    // Hidden: the next exposure or show re-evaluates the window.
    bool m_awaitsOrderIn = false;
};

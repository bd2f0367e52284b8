#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

// The popup window's life. One window, made at start and kept: a tray click shows it next to
// the icon, or hides it when it is open; it hides when it loses activation after having been
// active once. On X11 it is a frameless tool window we place; on Wayland a plain window the
// compositor places.
class PopupWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit PopupWindowController(QWindow *window, QObject *parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_window && m_window->isVisible(); }

    // A tray click: show next to the icon (its geometry; empty when unknown), or hide.
    void toggle(const QRect &trayGeometry);
    void show(const QRect &trayGeometry);
    Q_INVOKABLE void hide();

signals:
    void openChanged();

private:
    void onActiveChanged();
    // Places the popup for its size now, at the anchor it was last shown at.
    void place();

    QPointer<QWindow> m_window;
    // Where the popup was last shown: the tray icon's geometry (empty when unknown) and
    // the cursor then. Its content grows and shrinks while it is open; it keeps its side
    // of the anchor and stays on the screen.
    QRect m_trayGeometry;
    QPoint m_cursor;
    bool m_wasActive = false;
    // When the popup last hid on losing activation: a click on the tray icon takes the
    // activation first, so that same click must not open the popup again.
    QElapsedTimer m_hiddenByDeactivation;
};

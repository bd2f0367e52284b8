#pragma once

#include "TrayAvailability.h"

#include <QColor>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>

class QAction;
class QSystemTrayIcon;

// The tray icon and its menu. The shell feeds it the waiting count, the mode and whether the
// icon is wanted; it reports clicks and menu choices as signals. The icon exists only while a
// tray is available (see TrayAvailability), so Qt never settles on "no tray" too early.
// Needs a QApplication: the menu is a widget.
class TrayController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 waitingCount READ waitingCount WRITE setWaitingCount NOTIFY waitingCountChanged)
    Q_PROPERTY(bool autoTidy READ autoTidy WRITE setAutoTidy NOTIFY autoTidyChanged)
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates WRITE setCanCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY toolTipChanged)

public:
    explicit TrayController(TrayAvailability *availability, QObject *parent = nullptr);
    ~TrayController() override;

    [[nodiscard]] qint64 waitingCount() const { return m_waitingCount; }
    void setWaitingCount(qint64 count);
    [[nodiscard]] bool autoTidy() const { return m_autoTidy; }
    void setAutoTidy(bool autoTidy);
    [[nodiscard]] bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    [[nodiscard]] bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    void setCanCheckForUpdates(bool canCheck);

    // Whether the icon is in a tray now: wanted and a tray is available.
    [[nodiscard]] bool shown() const { return m_icon != nullptr; }
    // The accessible name of the icon, used as its tooltip.
    [[nodiscard]] QString toolTip() const;
    // The icon's geometry as the tray reports it; empty when unknown or not shown.
    [[nodiscard]] QRect iconGeometry() const;
    // The icon as currently drawn, at every size trays ask for.
    [[nodiscard]] QIcon icon() const;
    [[nodiscard]] QMenu *menu() { return &m_menu; }

signals:
    void waitingCountChanged();
    void autoTidyChanged();
    void wantedChanged();
    void canCheckForUpdatesChanged();
    void shownChanged();
    void toolTipChanged();

    // A click on the icon: show the popup window, or hide it when it is open.
    void clicked();
    void openRequested();
    void reviewRequested();
    void settingsRequested();
    void checkForUpdatesRequested();
    void quitRequested();

private:
    void updateIcon();
    // Draws the icon when its picture changed; true when it did.
    bool refreshIcon() const;
    void updatePresence();
    void buildMenu();

    TrayAvailability *m_availability;
    QMenu m_menu;
    QAction *m_checkForUpdates = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    mutable QIcon m_iconImage;
    mutable QString m_badgeText;
    qint64 m_waitingCount = 0;
    bool m_autoTidy = false;
    bool m_wanted = true;
    bool m_canCheckForUpdates = true;
};

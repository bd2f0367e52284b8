/*
 * Drives a PopupWindowController with real windows and checks when its popup opens and closes,
 * where it appears and how it moves while it grows. Each test gets two fresh windows: the
 * controller borrows one as its popup, the other serves to take the activation away. toggle()
 * stands for a click on the tray icon and takes the icon's rectangle; with an empty one the cursor
 * is the anchor, so the cursor has to be set before the call. Activation changes arrive through
 * the event loop, hence the polling checks.
 */
#include "PopupWindowController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// Offscreen, whose platform activates a window when it is shown.
class tst_PopupWindowController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isAFramelessToolWindowOnX11();
    void clickOpensAndSecondClickCloses();
    void opensNextToTheTrayOrTheCursor_data();
    void opensNextToTheTrayOrTheCursor();
    void growingKeepsItsSideAndTheScreen_data();
    void growingKeepsItsSideAndTheScreen();
    void closesOnLosingActivation();
    void clickThatTookTheActivationDoesNotReopen();

private:
    // Owned here and lent to the controller as a raw pointer. The controllers are locals of the
    // test functions, so they are gone before cleanup() deletes the windows.
    std::unique_ptr<QWindow> m_popup;
    std::unique_ptr<QWindow> m_other;
};

// Runs before each data row too, so no position, size or visibility carries over from one row to
// the next.
void tst_PopupWindowController::init()
{
    m_popup = std::make_unique<QWindow>();
    m_popup->resize(200, 300);
    m_other = std::make_unique<QWindow>();
    m_other->resize(100, 100);
}

void tst_PopupWindowController::cleanup()
{
    m_popup.reset();
    m_other.reset();
}

// Nothing is toggled here: the constructor alone has to set the flags, before the window is first
// shown.
void tst_PopupWindowController::isAFramelessToolWindowOnX11()
{
    PopupWindowController popup(m_popup.get());
    QVERIFY(m_popup->flags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(m_popup->flags().testFlag(Qt::Tool));
}

void tst_PopupWindowController::clickOpensAndSecondClickCloses()
{
    PopupWindowController popup(m_popup.get());
    QSignalSpy open(&popup, &PopupWindowController::openChanged);
    popup.toggle({});
    QVERIFY(popup.isOpen());
    QTRY_VERIFY(m_popup->isActive());
    popup.toggle({});
    QVERIFY(!popup.isOpen());
    QCOMPARE(open.count(), 2);

    // The same window comes back: made once, kept.
    popup.toggle({});
    QVERIFY(popup.isOpen());
    QCOMPARE(open.count(), 3);
}

void tst_PopupWindowController::opensNextToTheTrayOrTheCursor_data()
{
    QTest::addColumn<QRect>("tray");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QPoint>("expected");

    // The popup is 200 × 300; the offscreen screen has no panels.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen of 800 × 800 at the origin, the icon's centre is x 710 and centring asks for
    // 610, but the last x that fits is 600. That is right() - 199, as right() is 799. The y is 24
    // + 6 = 30.
    QTest::addRow("below a tray icon at the top, pulled onto the screen")
        << QRect(screen.right() - 100, screen.top(), 24, 24) << QPoint(10, 10)
        << QPoint(screen.right() - 199, screen.top() + 30);
    // The popup's height and the gap add up to 306, so its top is 306 above the cursor, at
    // bottom() - 406. Centring on x 100 gives 0 for a popup 200 wide.
    QTest::addRow("above the cursor when the tray gives no geometry")
        << QRect() << QPoint(100, screen.bottom() - 100) << QPoint(screen.left(), screen.bottom() - 406);
}

void tst_PopupWindowController::opensNextToTheTrayOrTheCursor()
{
    QFETCH(QRect, tray);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, expected);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected points hold only where the popup has room on its side of the anchor; a smaller
    // screen fails here and not in the comparisons further down.
    QVERIFY(screen.width() > 400 && screen.height() > 600);
    QCursor::setPos(cursor);
    QCOMPARE(QCursor::pos(), cursor);

    PopupWindowController popup(m_popup.get());
    popup.toggle(tray);
    const QRect placed = m_popup->geometry();
    QCOMPARE(placed.topLeft(), expected);
    QVERIFY(screen.contains(placed));
}

void tst_PopupWindowController::growingKeepsItsSideAndTheScreen_data()
{
    QTest::addColumn<QRect>("tray");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("bottomStays");

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Opened above the cursor: it grows upwards, its bottom by the anchor.
    QTest::addRow("above the cursor") << QRect() << QPoint(100, screen.bottom() - 100) << true;
    // Opened below a tray at the top: it grows downwards, until the screen's edge moves it up.
    QTest::addRow("below a tray at the top") << QRect(screen.right() - 100, screen.top(), 24, 24) << QPoint(10, 10)
                                             << false;
}

void tst_PopupWindowController::growingKeepsItsSideAndTheScreen()
{
    QFETCH(QRect, tray);
    QFETCH(QPoint, cursor);
    QFETCH(bool, bottomStays);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCursor::setPos(cursor);
    PopupWindowController popup(m_popup.get());
    popup.toggle(tray);
    const QRect opened = m_popup->geometry();
    // The cursor moves on; the popup belongs where it was opened.
    QCursor::setPos(screen.center());

    // The window is resized directly, so the controller has to notice the new height by itself and
    // correct the position. On a screen 800 high, the popup above the cursor goes from y 393 to
    // 273 and keeps its bottom at 692.
    m_popup->resize(opened.width(), opened.height() + 120);
    QTRY_COMPARE(m_popup->height(), opened.height() + 120);
    if (bottomStays)
        QTRY_COMPARE(m_popup->geometry().bottom(), opened.bottom());
    else
        QTRY_COMPARE(m_popup->geometry().top(), opened.top());
    QVERIFY(screen.contains(m_popup->geometry()));

    // Taller than the room below the tray: pulled up onto the screen.
    m_popup->resize(opened.width(), screen.height() - 10);
    QTRY_VERIFY2(screen.contains(m_popup->geometry()), qPrintable(QDebug::toString(m_popup->geometry())));
}

void tst_PopupWindowController::closesOnLosingActivation()
{
    PopupWindowController popup(m_popup.get());
    popup.toggle({});
    // Only a popup that has the activation can lose it, so the other window must not be shown
    // before this has arrived.
    QTRY_VERIFY(m_popup->isActive());

    m_other->show();
    m_other->requestActivate();
    QTRY_VERIFY(!popup.isOpen());
}

void tst_PopupWindowController::clickThatTookTheActivationDoesNotReopen()
{
    // A click on the tray icon first deactivates the popup, then arrives as a click.
    PopupWindowController popup(m_popup.get());
    popup.toggle({});
    QTRY_VERIFY(m_popup->isActive());
    m_other->show();
    m_other->requestActivate();
    QTRY_VERIFY(!popup.isOpen());
    // Follows closely on the loss of activation, so the controller has to take it for the click
    // that closed the popup and ignore it.
    popup.toggle({});
    QVERIFY(!popup.isOpen());

    // A later click opens it again.
    QTest::qWait(500);
    // The time in which a click is ignored has to be shorter than the wait of 500 ms before this
    // call.
    popup.toggle({});
    QVERIFY(popup.isOpen());
}

QTEST_MAIN(tst_PopupWindowController)
#include "tst_PopupWindowController.moc"

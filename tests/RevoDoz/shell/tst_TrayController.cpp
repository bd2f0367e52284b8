/*
 * Checks what a TrayController gives out: its menu items and their signals, the tooltip, the
 * icon's cache key and pictures, and whether the icon is shown. Each test builds a
 * TrayAvailability first and a controller on top of it. Setters are called and their results read
 * back at once; only the coming and going of a tray, played by a fake watcher on the bus, has to
 * be waited for. Locale, display name and translations are set once beforehand, since the expected
 * texts depend on them.
 */
#include "FakeStatusNotifierWatcher.h"
#include "TrayController.h"
#include "ViewTexts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPalette>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Offscreen, on a private session bus: the menu, the tooltip, when the icon exists and when
// it is redrawn. That the icon reaches a real tray is tst_TrayIconRegistration's part.
class tst_TrayController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuOffersEverything_data();
    void menuOffersEverything();
    void checkForUpdatesFollowsTheUpdater();
    void toolTipReadsTheCount_data();
    void toolTipReadsTheCount();
    void iconIsRedrawnOnlyWhenItsPictureChanges();
    void iconExistsWhileWantedAndATrayIsThere();
    void iconIsTheSameInEveryAppearance();
};

namespace {

// A tray the platform always accepts, so the offscreen test can follow the icon's life.
std::unique_ptr<TrayAvailability> availability()
{
    // A grace of 0 lets the state become Absent without a further wait when there is no watcher.
    // The controller gets a bare pointer to this object, so the tests declare it before the
    // controller and it is destroyed after it.
    return std::make_unique<TrayAvailability>(QDBusConnection::sessionBus(), 0, [] { return true; });
}

} // namespace

void tst_TrayController::initTestCase()
{
    // Fixes the language whatever the machine uses: the tests compare English texts, including
    // singular and plural ("1 file", "3 files"). The display name set next is what the expected
    // tooltips start with.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
    ViewTexts::installTranslations(*QCoreApplication::instance());
}

void tst_TrayController::menuOffersEverything_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // SIGNAL() puts a code character in front of the signature, which the string form of
    // QSignalSpy needs. The test also compares these bytes with its own list, so both places have
    // to use the macro.
    QTest::addColumn<QByteArray>("signal");

    // The menu's visible items in order (the separator is skipped).
    QTest::addRow("open") << 0 << QStringLiteral("Open Ziru") << QByteArray(SIGNAL(openRequested()));
    QTest::addRow("review") << 1 << QStringLiteral("Review") << QByteArray(SIGNAL(reviewRequested()));
    QTest::addRow("settings") << 2 << QStringLiteral("Settings…") << QByteArray(SIGNAL(settingsRequested()));
    QTest::addRow("updates") << 3 << QStringLiteral("Check for Updates…")
                             << QByteArray(SIGNAL(checkForUpdatesRequested()));
    QTest::addRow("quit") << 4 << QStringLiteral("Quit") << QByteArray(SIGNAL(quitRequested()));
}

void tst_TrayController::menuOffersEverything()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QByteArray, signal);

    const auto tray = availability();
    TrayController controller(tray.get());
    QList<QAction *> items;
    for (QAction *action : controller.menu()->actions()) {
        if (!action->isSeparator())
            items.append(action);
    }
    QCOMPARE(items.size(), 5);
    QAction *item = items.at(index);
    QCOMPARE(item->text(), text);
    QVERIFY(item->isEnabled());

    // clicked() has no row in the table; it is watched to show that choosing a menu item does not
    // count as a click on the icon.
    const QList<QByteArray> all = {SIGNAL(openRequested()), SIGNAL(reviewRequested()), SIGNAL(settingsRequested()),
                                   SIGNAL(checkForUpdatesRequested()), SIGNAL(quitRequested()), SIGNAL(clicked())};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &each : all)
        spies.push_back(std::make_unique<QSignalSpy>(&controller, each.constData()));
    // The spies have to exist by now, since a spy records only what is emitted after its creation.
    // Spy i belongs to signal i of the list, so exactly one of them may have counted.
    item->trigger();
    for (qsizetype i = 0; i < all.size(); ++i)
        QCOMPARE(spies[i]->count(), all[i] == signal ? 1 : 0);
}

void tst_TrayController::checkForUpdatesFollowsTheUpdater()
{
    const auto tray = availability();
    TrayController controller(tray.get());
    // This index counts separators too, unlike the one in the table above; the text check that
    // follows notices when the menu's order changes.
    QAction *check = controller.menu()->actions().at(3);
    QCOMPARE(check->text(), QStringLiteral("Check for Updates…"));
    QSignalSpy changed(&controller, &TrayController::canCheckForUpdatesChanged);

    // The item starts enabled, so this call is a change. Setting the same value again must emit
    // nothing, which keeps the count at 1 until the value goes back to true.
    controller.setCanCheckForUpdates(false);
    QVERIFY(!check->isEnabled());
    controller.setCanCheckForUpdates(false);
    QCOMPARE(changed.count(), 1);
    controller.setCanCheckForUpdates(true);
    QVERIFY(check->isEnabled());
    QCOMPARE(changed.count(), 2);
}

void tst_TrayController::toolTipReadsTheCount_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("autoTidy");
    QTest::addColumn<QString>("expected");

    QTest::addRow("nothing waiting") << qint64(0) << false << QStringLiteral("Ziru");
    QTest::addRow("one waiting") << qint64(1) << false << QStringLiteral("Ziru, 1 file waiting");
    QTest::addRow("three waiting") << qint64(3) << false << QStringLiteral("Ziru, 3 files waiting");
    QTest::addRow("past what the icon shows") << qint64(250) << false << QStringLiteral("Ziru, 250 files waiting");
    QTest::addRow("Automatic still tells the count") << qint64(3) << true << QStringLiteral("Ziru, 3 files waiting");
}

void tst_TrayController::toolTipReadsTheCount()
{
    QFETCH(qint64, count);
    QFETCH(bool, autoTidy);
    QFETCH(QString, expected);

    const auto tray = availability();
    TrayController controller(tray.get());
    QSignalSpy changed(&controller, &TrayController::toolTipChanged);
    // The spy sees both setters. At most one signal is expected, so switching to Automatic must
    // not emit toolTipChanged, and neither must setting a count of 0 when it is 0 already.
    controller.setAutoTidy(autoTidy);
    controller.setWaitingCount(count);
    QCOMPARE(controller.toolTip(), expected);
    QCOMPARE(changed.count(), count == 0 ? 0 : 1);
}

void tst_TrayController::iconIsRedrawnOnlyWhenItsPictureChanges()
{
    // Every new icon travels over the bus to the panel, so equal pictures are not resent.
    const auto tray = availability();
    TrayController controller(tray.get());
    // Copies of one QIcon share its cache key, while an icon built anew gets another, so an equal
    // key means that the controller kept the icon it had.
    const auto key = [&] { return controller.icon().cacheKey(); };

    const qint64 empty = key();
    controller.setAutoTidy(true);
    controller.setWaitingCount(4);
    QCOMPARE(key(), empty);  // Automatic draws no count

    // The count of 4 that was set during Automatic has been remembered and must now be drawn
    // without being set again.
    controller.setAutoTidy(false);
    const qint64 four = key();
    QVERIFY(four != empty);
    controller.setWaitingCount(5);
    const qint64 five = key();
    QVERIFY(five != four);

    controller.setWaitingCount(120);
    const qint64 many = key();
    QVERIFY(many != five);
    controller.setWaitingCount(480);
    QCOMPARE(key(), many);  // both "99+"

    // Only a difference from the "99+" icon is asked for. The key need not return to `empty`,
    // since an icon that is built again has a new key even if it looks the same.
    controller.setWaitingCount(0);
    QVERIFY(key() != many);
    QVERIFY(!controller.icon().availableSizes().isEmpty());
}

void tst_TrayController::iconExistsWhileWantedAndATrayIsThere()
{
    const auto tray = availability();
    TrayController controller(tray.get());
    QSignalSpy shown(&controller, &TrayController::shownChanged);
    // Holds only on a bus where no other watcher with a host is running, which is why the session
    // bus has to be a private one.
    QTRY_COMPARE(tray->state(), TrayAvailability::State::Absent);
    QVERIFY(!controller.shown());

    auto watcher = std::make_unique<FakeStatusNotifierWatcher>();
    QTRY_VERIFY(controller.shown());
    QCOMPARE(shown.count(), 1);

    // With a tray present setWanted() takes effect at once, so nothing is polled. The signals add
    // up to 3: shown, hidden, shown again.
    controller.setWanted(false);
    QVERIFY(!controller.shown());
    controller.setWanted(true);
    QVERIFY(controller.shown());
    QCOMPARE(shown.count(), 3);

    watcher.reset();
    QTRY_VERIFY(!controller.shown());
    // Without an icon the rectangle is empty, which placePopup treats as having no tray geometry,
    // so that it turns to the cursor.
    QCOMPARE(controller.iconGeometry(), QRect());

    // Not wanted while the tray comes back: nothing appears until it is wanted again.
    controller.setWanted(false);
    watcher = std::make_unique<FakeStatusNotifierWatcher>();
    // Waits for the tray's state because shown() stays false all along: checked straight away, it
    // would pass before the watcher had been noticed.
    QTRY_COMPARE(tray->state(), TrayAvailability::State::Available);
    QVERIFY(!controller.shown());
    controller.setWanted(true);
    QVERIFY(controller.shown());
}

void tst_TrayController::iconIsTheSameInEveryAppearance()
{
    // The panel's colour is not the application's: a light or dark look of Ziru leaves the
    // icon as it is. With ZIRU_SCREENSHOTS naming a folder, each look's icons are pictured
    // there on black, dark grey, light grey and white panels.
    const auto tray = availability();
    TrayController controller(tray.get());
    // One count for each kind of picture: no badge, one digit, two digits and the capped text.
    const QList<qint64> counts{0, 1, 42, 120};
    const QList<QColor> panels{QColor(qRgb(0x00, 0x00, 0x00)), QColor(qRgb(0x30, 0x30, 0x30)), QColor(qRgb(0xF6, 0xF5, 0xF4)), QColor(qRgb(0xFF, 0xFF, 0xFF))};
    const QList<std::pair<QString, QPalette>> looks{
        {QStringLiteral("light"), QPalette(QColor(qRgb(0xFF, 0xFF, 0xFF)), QColor(qRgb(0xFA, 0xF9, 0xF7)))},
        {QStringLiteral("dark"), QPalette(QColor(qRgb(0x2D, 0x2B, 0x29)), QColor(qRgb(0x1C, 0x1B, 0x1A)))},
    };
    const QString folder = qEnvironmentVariable("ZIRU_SCREENSHOTS");
    QList<QImage> first;
    for (const auto &[name, palette] : looks) {
        // The palette applies to the whole application, and processEvents() delivers what the
        // change has queued before any icon is taken. The first look fills `first`; the second
        // must then match it pixel for pixel at each count.
        QGuiApplication::setPalette(palette);
        QCoreApplication::processEvents();
        QList<QImage> icons;
        for (const qint64 count : counts) {
            controller.setWaitingCount(count);
            icons.append(controller.icon().pixmap(22).toImage());
        }
        if (first.isEmpty())
            first = icons;
        else
            QCOMPARE(icons, first);
        if (folder.isEmpty())
            continue;
        // One row per count, one column per panel, at 22 and 48 pixels.
        QImage sheet(panels.size() * 88, counts.size() * 64, QImage::Format_RGB32);
        QPainter painter(&sheet);
        // Each cell is 88 × 64 pixels. The small icon covers x 8 to 29 and the large one x 34 to
        // 81; the offsets 21 and 8 centre both on y 32. Four panels and four counts make a sheet
        // of 352 × 256.
        for (int column = 0; column < panels.size(); ++column) {
            painter.fillRect(column * 88, 0, 88, sheet.height(), panels.at(column));
            for (int row = 0; row < counts.size(); ++row) {
                controller.setWaitingCount(counts.at(row));
                painter.drawPixmap(column * 88 + 8, row * 64 + 21, controller.icon().pixmap(22));
                painter.drawPixmap(column * 88 + 34, row * 64 + 8, controller.icon().pixmap(48));
            }
        }
        painter.end();
        // With a folder named, failing to create it or to write the picture fails the test.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("tray-%1.png").arg(name))));
    }
}

QTEST_MAIN(tst_TrayController)
#include "tst_TrayController.moc"

#include "FakeStatusNotifierWatcher.h"
#include "TrayController.h"
#include "TrayIconPainter.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// On a real X display (Xvfb) and a private session bus, Qt's tray icon talks
// StatusNotifierItem to the fake watcher, as it would to a panel.
class tst_TrayIconRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registersWithATrayThatAppearsLater();
    void countSetBeforeTheTrayReachesIt();

private:
    QDBusMessage itemCall(const QString &interface, const QString &method) const;
    QVariant itemProperty(const QString &name) const;
    // A panel's watcher comes up; the icon registers with it and is the item asked from then on.
    std::unique_ptr<FakeStatusNotifierWatcher> panelComesUp(const TrayController &controller);

    QString m_itemService;
    QString m_itemPath;
};

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// The largest pixmap of an IconPixmap property: a(iiay), ARGB32 in network byte order.
QImage largestPixmap(const QVariant &property)
{
    QImage best;
    const QDBusArgument argument = property.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        if (width <= best.width() || bytes.size() != qsizetype(width) * height * 4)
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + (y * width + x) * 4;
                image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
            }
        }
        best = image;
    }
    argument.endArray();
    return best;
}

int badgePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qAlpha(p) == 255 && std::abs(qRed(p) - qRed(trayBadgeFill)) < 24
                && std::abs(qGreen(p) - qGreen(trayBadgeFill)) < 24 && std::abs(qBlue(p) - qBlue(trayBadgeFill)) < 24;
        }
    }
    return count;
}

} // namespace

void tst_TrayIconRegistration::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus");
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ziru"));
}

QDBusMessage tst_TrayIconRegistration::itemCall(const QString &interface, const QString &method) const
{
    return QDBusMessage::createMethodCall(m_itemService, m_itemPath, interface, method);
}

QVariant tst_TrayIconRegistration::itemProperty(const QString &name) const
{
    QDBusMessage get = itemCall(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << itemInterface << name;
    // Answered on the main thread, which is waiting here: call asynchronously and spin.
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(get);
    QDBusPendingCallWatcher watcher(pending);
    QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
    if (!finished.wait(5000) && !pending.isFinished())
        return {};
    const QDBusReply<QDBusVariant> reply = pending.reply();
    return reply.isValid() ? reply.value().variant() : QVariant();
}

std::unique_ptr<FakeStatusNotifierWatcher> tst_TrayIconRegistration::panelComesUp(const TrayController &controller)
{
    auto watcher = std::make_unique<FakeStatusNotifierWatcher>();
    [&] {
        QVERIFY(watcher->ownsName());
        QTRY_VERIFY(controller.shown());
        QTRY_COMPARE(watcher->registeredItems().size(), 1);
        const QStringList item = watcher->registeredItems().constFirst().split(QLatin1Char(' '));
        QCOMPARE(item.size(), 2);
        m_itemService = item.at(0);
        m_itemPath = item.at(1);
    }();
    return watcher;
}

void tst_TrayIconRegistration::registersWithATrayThatAppearsLater()
{
    // Started before any tray, as at login: no icon, and Qt is not yet asked.
    TrayAvailability availability(QDBusConnection::sessionBus(), 0);
    TrayController controller(&availability);
    QTRY_COMPARE(availability.state(), TrayAvailability::State::Absent);
    QVERIFY(!controller.shown());

    // The panel comes up: the icon registers as a StatusNotifierItem, which it could not if
    // Qt had settled on "no tray" at start.
    auto watcher = panelComesUp(controller);
    if (QTest::currentTestFailed())
        return;

    // Its menu is published with it, for panels that only show menus.
    const QVariant menu = itemProperty(QStringLiteral("Menu"));
    QVERIFY2(menu.isValid(), "no Menu property");
    QVERIFY(menu.value<QDBusObjectPath>().path() != QLatin1String("/"));

    // The count reaches the panel inside the icon.
    QCOMPARE(badgePixels(largestPixmap(itemProperty(QStringLiteral("IconPixmap")))), 0);
    controller.setWaitingCount(3);
    QTRY_VERIFY(badgePixels(largestPixmap(itemProperty(QStringLiteral("IconPixmap")))) > 0);
    controller.setAutoTidy(true);
    QTRY_COMPARE(badgePixels(largestPixmap(itemProperty(QStringLiteral("IconPixmap")))), 0);

    // A click in the panel arrives as Activate and toggles the popup.
    QSignalSpy clicked(&controller, &TrayController::clicked);
    QDBusMessage activate = itemCall(itemInterface, QStringLiteral("Activate"));
    activate << 10 << 10;
    QDBusConnection::sessionBus().asyncCall(activate);
    QTRY_COMPARE(clicked.count(), 1);

    // The panel restarts: its new watcher learns of the icon again.
    watcher.reset();
    QTRY_VERIFY(!controller.shown());
    watcher = std::make_unique<FakeStatusNotifierWatcher>();
    QVERIFY(watcher->ownsName());
    QTRY_VERIFY(controller.shown());
    QTRY_COMPARE(watcher->registeredItems().size(), 1);
}

// Without a tray the picture is not drawn; the one a tray gets when it comes up shows what
// changed meanwhile.
void tst_TrayIconRegistration::countSetBeforeTheTrayReachesIt()
{
    TrayAvailability availability(QDBusConnection::sessionBus(), 0);
    TrayController controller(&availability);
    QTRY_COMPARE(availability.state(), TrayAvailability::State::Absent);
    controller.setWaitingCount(7);
    controller.setAutoTidy(true);
    controller.setAutoTidy(false);

    auto watcher = panelComesUp(controller);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(badgePixels(largestPixmap(itemProperty(QStringLiteral("IconPixmap")))) > 0);

    // Gone while the tray is away, the count is gone from the picture it gets back.
    watcher.reset();
    QTRY_VERIFY(!controller.shown());
    controller.setWaitingCount(0);
    watcher = panelComesUp(controller);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(badgePixels(largestPixmap(itemProperty(QStringLiteral("IconPixmap")))), 0);
}

QTEST_MAIN(tst_TrayIconRegistration)
#include "tst_TrayIconRegistration.moc"

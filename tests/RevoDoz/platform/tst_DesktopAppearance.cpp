/*
 * Tests how settings values from the desktop portal turn into the dark, high contrast and reduced
 * motion flags. A table feeds single values straight into DesktopSettings, with no bus. The later
 * tests run DesktopAppearance on the session bus: start() reads the values that FakePortal answers
 * with, and SettingChanged signals then update them. LiveAppearance sits on top and mixes in the
 * user's own mode. A test that uses the fake creates it before start(), because the first reads go
 * out there.
 */
#include "DesktopAppearance.h"
#include "LiveAppearance.h"
#include "TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

#include <optional>

namespace {

// Nests the value in as many D-Bus variants as depth says; depth 0 gives it back bare. With depth
// 2, 1u becomes a variant in a variant, the shape that FakePortal::Read sends.
QVariant wrapped(const QVariant &value, int depth)
{
    QVariant result = value;
    for (int i = 0; i < depth; ++i)
        result = QVariant::fromValue(QDBusVariant(result));
    return result;
}

// Group names as they go over the bus. The tests also join them to a key with one space to fill
// FakePortal's map, so the spelling counts in both places.
const QString appearance = u"org.freedesktop.appearance"_qs;
const QString gnomeA11y = u"org.gnome.desktop.a11y.interface"_qs;
const QString gnomeInterface = u"org.gnome.desktop.interface"_qs;
const QString kde = u"org.kde.kdeglobals.KDE"_qs;

} // namespace

// A version-1 portal (Read wraps twice) on a connection of its own.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // The map's keys are the group, one space and the key. The connection has a name of its own,
    // apart from sessionBus(), so calls and signals travel over the bus between two peers as they
    // would between two programs.
    explicit FakePortal(QHash<QString, QVariant> values)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"portal"_qs))
        , m_values(std::move(values))
    {
        // The object is exported before the service name is taken, so a caller that sees the name
        // owned also finds the object behind it.
        m_bus.registerObject(DesktopAppearance::portalPath, this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(DesktopAppearance::portalService);
    }
    // Takes the connection out of Qt's list of named connections. Otherwise connectToBus in the
    // next test would hand back this old connection for the name "portal".
    ~FakePortal() override { QDBusConnection::disconnectFromBus(m_bus.name()); }

    // Announces a new value, wrapped in one variant where Read uses two. The stored map stays as
    // it was, so a later Read would still answer with the old value.
    void changed(const QString &group, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(DesktopAppearance::portalPath,
                                                         DesktopAppearance::settingsInterface, u"SettingChanged"_qs);
        signal.setArguments({group, key, QVariant::fromValue(QDBusVariant(value))});
        m_bus.send(signal);
    }

public Q_SLOTS:
    // Qt fills in the trailing message parameter itself; it is not part of the method's D-Bus
    // signature, which is two strings in and one variant out.
    QDBusVariant Read(const QString &group, const QString &key, const QDBusMessage &message)
    {
        const auto found = m_values.constFind(group + u' ' + key);
        if (found == m_values.constEnd()) {
            // Marking the reply as delayed stops Qt from sending the return value. The error sent
            // by hand is then the one answer to the call, and the empty variant returned below
            // goes nowhere.
            message.setDelayedReply(true);
            m_bus.send(message.createErrorReply(u"org.freedesktop.portal.Error.NotFound"_qs, u"no such key"_qs));
            return {};
        }
        // The inner variant is built here and the return type is the outer one, which makes the
        // two layers.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }

private:
    QDBusConnection m_bus;
    QHash<QString, QVariant> m_values;
};

class TestDesktopAppearance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // When accepted is false the three flags after it are false too, since a refused value
        // must leave fresh settings as they were.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<bool>("reducedMotion");

        QTest::addRow("color-scheme dark") << appearance << u"color-scheme"_qs << QVariant(1u) << true << true << false << false;
        QTest::addRow("color-scheme light") << appearance << u"color-scheme"_qs << QVariant(2u) << true << false << false << false;
        QTest::addRow("color-scheme no preference") << appearance << u"color-scheme"_qs << QVariant(0u) << true << false << false << false;
        QTest::addRow("color-scheme out of range") << appearance << u"color-scheme"_qs << QVariant(3u) << false << false << false << false;
        // The type counts as well as the number: the same 1 is accepted above as an unsigned value
        // and refused here as a signed one.
        QTest::addRow("color-scheme as int32") << appearance << u"color-scheme"_qs << QVariant(1) << false << false << false << false;
        QTest::addRow("color-scheme as text") << appearance << u"color-scheme"_qs << QVariant(u"1"_qs) << false << false << false << false;
        QTest::addRow("contrast high") << appearance << u"contrast"_qs << QVariant(1u) << true << false << true << false;
        QTest::addRow("contrast out of range") << appearance << u"contrast"_qs << QVariant(2u) << false << false << false << false;
        QTest::addRow("GNOME high contrast") << gnomeA11y << u"high-contrast"_qs << QVariant(true) << true << false << true << false;
        QTest::addRow("GNOME high contrast as uint") << gnomeA11y << u"high-contrast"_qs << QVariant(1u) << false << false << false << false;
        QTest::addRow("GNOME animations off") << gnomeInterface << u"enable-animations"_qs << QVariant(false) << true << false << false << true;
        QTest::addRow("GNOME animations on") << gnomeInterface << u"enable-animations"_qs << QVariant(true) << true << false << false << false;
        // The KDE factor may come as text or as a number. Exactly 0 reduces motion, while 0.5 is
        // accepted and leaves motion on.
        QTest::addRow("KDE factor 0 as text") << kde << u"AnimationDurationFactor"_qs << QVariant(u"0"_qs) << true << false << false << true;
        QTest::addRow("KDE factor 0 as double") << kde << u"AnimationDurationFactor"_qs << QVariant(0.0) << true << false << false << true;
        QTest::addRow("KDE factor 0.5") << kde << u"AnimationDurationFactor"_qs << QVariant(0.5) << true << false << false << false;
        QTest::addRow("KDE factor negative") << kde << u"AnimationDurationFactor"_qs << QVariant(-1.0) << false << false << false << false;
        QTest::addRow("KDE factor not a number") << kde << u"AnimationDurationFactor"_qs << QVariant(u"fast"_qs) << false << false << false << false;
        // The text "nan" parses as a number, and NaN is not less than 0 either, so neither a parse
        // check nor a test for negative values would refuse it.
        QTest::addRow("KDE factor NaN") << kde << u"AnimationDurationFactor"_qs << QVariant(u"nan"_qs) << false << false << false << false;
        QTest::addRow("unknown key") << appearance << u"accent-color"_qs << QVariant(1u) << false << false << false << false;
        QTest::addRow("unknown group") << u"org.example"_qs << u"color-scheme"_qs << QVariant(1u) << false << false << false << false;
    }

    void parsing()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        QFETCH(bool, reducedMotion);
        // Bare, and inside one, two and three variants.
        for (int depth = 0; depth <= 3; ++depth) {
            // Fresh settings for each depth, so a flag set at one depth cannot make the next one
            // pass.
            DesktopSettings settings;
            QCOMPARE(settings.apply(group, key, wrapped(value, depth)), accepted);
            QCOMPARE(settings.isDark(), dark);
            QCOMPARE(settings.isHighContrast(), highContrast);
            QCOMPARE(settings.reducesMotion(), reducedMotion);
            if (!accepted)
                QCOMPARE(settings, DesktopSettings());
        }
    }

    void freedesktopContrastWinsOverGnome()
    {
        DesktopSettings settings;
        QVERIFY(settings.apply(gnomeA11y, u"high-contrast"_qs, true));
        // GNOME has already said true, so taking either source's yes would leave high contrast on.
        // The 0 from the freedesktop group has to override it.
        QVERIFY(settings.apply(appearance, u"contrast"_qs, 0u));
        QVERIFY(!settings.isHighContrast());
    }

    void readsAndFollowsThePortal()
    {
        // The third value has the wrong type, so motion must stay on. Keys that are not in the map
        // are answered with an error, and start() has to finish all the same.
        FakePortal portal({{appearance + u" color-scheme"_qs, 1u},
                           {gnomeA11y + u" high-contrast"_qs, true},
                           {gnomeInterface + u" enable-animations"_qs, u"wrong type"_qs}});
        DesktopAppearance desktop(QDBusConnection::sessionBus());
        // The spies are in place before start(), so changes made by the first reads are counted:
        // one for dark, one for contrast and none for motion.
        QSignalSpy dark(&desktop, &DesktopAppearance::darkChanged);
        QSignalSpy contrast(&desktop, &DesktopAppearance::highContrastChanged);
        QSignalSpy motion(&desktop, &DesktopAppearance::reducedMotionChanged);
        QCoro::waitFor(desktop.start());
        QVERIFY(desktop.dark());
        QVERIFY(desktop.highContrast());
        QVERIFY(!desktop.reducedMotion());
        QCOMPARE(dark.size(), 1);
        QCOMPARE(contrast.size(), 1);
        QCOMPARE(motion.size(), 0);

        portal.changed(gnomeInterface, u"enable-animations"_qs, false);
        QTRY_COMPARE(motion.size(), 1);
        QVERIFY(desktop.reducedMotion());
        // Out of range: ignored. The same value again: no signal.
        portal.changed(appearance, u"color-scheme"_qs, 7u);
        portal.changed(appearance, u"color-scheme"_qs, 1u);
        // Signals from one connection arrive in the order they were sent. Once this change to
        // light has been counted, the two before it have been handled too.
        portal.changed(appearance, u"color-scheme"_qs, 2u);
        QTRY_COMPARE(dark.size(), 2);
        QVERIFY(!desktop.dark());
        QCOMPARE(contrast.size(), 1);
    }

    void withoutAPortalLightAndMotionOn()
    {
        // Nobody owns the portal's name in this test. start() must still come to an end, with the
        // defaults in place and no signal sent.
        DesktopAppearance desktop(QDBusConnection::sessionBus());
        QSignalSpy dark(&desktop, &DesktopAppearance::darkChanged);
        QCoro::waitFor(desktop.start());
        QVERIFY(!desktop.dark());
        QVERIFY(!desktop.highContrast());
        QVERIFY(!desktop.reducedMotion());
        QCOMPARE(dark.size(), 0);
    }

    void theUsersChoiceWins()
    {
        FakePortal portal({{appearance + u" color-scheme"_qs, 1u}});
        DesktopAppearance desktop(QDBusConnection::sessionBus());
        QCoro::waitFor(desktop.start());
        // Built after start() has finished, so it takes over the desktop's dark at once and the
        // spy below begins at zero.
        LiveAppearance live(desktop);
        QSignalSpy dark(&live, &LiveAppearance::darkChanged);
        QVERIFY(live.dark());
        live.apply(AppearanceMode::light, true);
        QVERIFY(!live.dark());
        QVERIFY(live.animated());
        QCOMPARE(dark.size(), 1);
        // The desktop turns light then dark again: Light stays.
        portal.changed(appearance, u"color-scheme"_qs, 2u);
        portal.changed(appearance, u"color-scheme"_qs, 1u);
        QTRY_VERIFY(desktop.dark());
        QCOMPARE(dark.size(), 1);
        // Going back to the system mode shows the desktop's dark again, which is the second
        // change. The second argument decides animated(): false turns animations off although the
        // desktop has not asked for less motion.
        live.apply(AppearanceMode::system, false);
        QVERIFY(live.dark());
        QVERIFY(!live.animated());
        QCOMPARE(dark.size(), 2);
        // Dark while the desktop is dark: no change to show.
        live.apply(AppearanceMode::dark, true);
        QCOMPARE(dark.size(), 2);
    }
};

ZIRU_TEST_MAIN(TestDesktopAppearance)
#include "tst_DesktopAppearance.moc"

/*
 * Reads the desktop's look settings over D-Bus and keeps them as optional values, from which dark,
 * contrast and motion are worked out. Both the first reads in start() and later change messages go
 * through update(), which lets DesktopSettings::apply() check and store the value. It then
 * compares the worked-out results before and after, so a signal means a visible change and not
 * just a new report.
 */
#include "DesktopAppearance.h"

#include "PlatformLogging.h"

#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QPointer>

#include <qcoro/qcorodbuspendingcall.h>

#include <cmath>
#include <utility>

namespace {

const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString gnomeA11yGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString gnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");

// Version 1 of the portal wraps a value in two variants; take them all off.
QVariant unwrapped(QVariant value)
{
    // Two wrappers take two rounds. The limit of 8 bounds the work on a message from outside; a
    // value nested deeper stays a QDBusVariant, which the type checks below turn down.
    for (int depth = 0; depth < 8 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<uint> asUInt(const QVariant &value)
{
    // The type must match exactly, since toUInt() would also convert text and turn unreadable text
    // into 0, which is a valid setting.
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return value.toUInt();
}

std::optional<bool> asBool(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return value.toBool();
}

// KDE's portal hands kdeglobals entries over as text; a double is taken as well.
std::optional<double> asFactor(const QVariant &value)
{
    // The text " 0.5 " gives 0.5, while "fast", "nan" and "-1" give nothing. Zero must pass, as it
    // is the value that means no animation.
    double factor = 0;
    if (value.metaType() == QMetaType::fromType<double>()) {
        factor = value.toDouble();
    } else if (value.metaType() == QMetaType::fromType<QString>()) {
        bool ok = false;
        factor = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(factor) || factor < 0)
        return std::nullopt;
    return factor;
}

template<typename T>
bool store(std::optional<T> &field, std::optional<T> value)
{
    // An unusable value keeps the last good one instead of clearing it.
    if (!value)
        return false;
    field = value;
    return true;
}

} // namespace

bool DesktopSettings::apply(const QString &group, const QString &key, const QVariant &raw)
{
    const QVariant value = unwrapped(raw);
    if (group == appearanceGroup && key == QLatin1String("color-scheme")) {
        // 0 no preference, 1 dark, 2 light.
        const std::optional<uint> scheme = asUInt(value);
        if (!scheme || *scheme > 2)
            return false;
        // No preference is stored as false, the same as light, so going back from 1 to 0 does end
        // dark mode.
        dark = *scheme == 1;
        return true;
    }
    if (group == appearanceGroup && key == QLatin1String("contrast")) {
        // 0 no preference, 1 higher contrast.
        const std::optional<uint> contrast = asUInt(value);
        if (!contrast || *contrast > 1)
            return false;
        // A 0 is stored as false rather than left unset, so it also overrides GNOME's key:
        // contrast 0 with high-contrast true gives standard contrast.
        highContrast = *contrast == 1;
        return true;
    }
    if (group == gnomeA11yGroup && key == QLatin1String("high-contrast"))
        return store(gnomeHighContrast, asBool(value));
    if (group == gnomeInterfaceGroup && key == QLatin1String("enable-animations"))
        return store(gnomeAnimations, asBool(value));
    if (group == kdeGroup && key == QLatin1String("AnimationDurationFactor"))
        return store(kdeAnimationFactor, asFactor(value));
    return false;
}

bool DesktopSettings::isHighContrast() const
{
    // The freedesktop key wins where the portal has it; GTK's portal has only GNOME's.
    if (highContrast)
        return *highContrast;
    return gnomeHighContrast.value_or(false);
}

bool DesktopSettings::reducesMotion() const
{
    // Either desktop's key is enough, and an unset one has no say. Only a factor of exactly 0
    // counts: 0.5 shortens animations but keeps them.
    return (gnomeAnimations && !*gnomeAnimations) || (kdeAnimationFactor && *kdeAnimationFactor == 0);
}

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

QCoro::Task<> DesktopAppearance::start()
{
    if (!m_bus.isConnected())
        co_return;
    // Subscribed before the first read, so a change made while the reads are under way is not
    // missed.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));

    // Each co_await below returns to the event loop, where this object may be destroyed, so the
    // pointer is tested after every reply before a member is used.
    const QPointer<DesktopAppearance> self(this);
    const std::pair<QString, QString> keys[] = {
        {appearanceGroup, QStringLiteral("color-scheme")},
        {appearanceGroup, QStringLiteral("contrast")},
        {gnomeA11yGroup, QStringLiteral("high-contrast")},
        {gnomeInterfaceGroup, QStringLiteral("enable-animations")},
        {kdeGroup, QStringLiteral("AnimationDurationFactor")},
    };
    // The keys are read one after another, each applied as it comes, so the signals may come one
    // by one during startup.
    for (const auto &[group, key] : keys) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                           QStringLiteral("Read"));
        call.setArguments({group, key});
        QDBusPendingCall pending = m_bus.asyncCall(call);
        const QDBusMessage reply = co_await pending;
        if (!self)
            co_return;
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // No portal at all: nothing else will answer either.
            if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
                co_return;
            // Other errors concern this key alone, such as a GNOME key on another desktop; the
            // remaining keys are still asked for.
            continue;
        }
        if (reply.arguments().size() == 1)
            update(group, key, reply.arguments().constFirst());
    }
}

void DesktopAppearance::settingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signal carries group, key and value. The value's type is left open here because apply()
    // unwraps and checks it.
    if (arguments.size() != 3 || arguments[0].metaType() != QMetaType::fromType<QString>()
        || arguments[1].metaType() != QMetaType::fromType<QString>())
        return;
    update(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void DesktopAppearance::update(const QString &group, const QString &key, const QVariant &value)
{
    // Taken before apply() because the results depend on several keys. If contrast is already 1, a
    // new GNOME high-contrast value is stored but changes no result, so no signal goes out.
    const bool wasDark = dark();
    const bool wasHighContrast = highContrast();
    const bool wasReduced = reducedMotion();
    if (!m_settings.apply(group, key, value)) {
        qCDebug(lcPlatform, "Ignored the desktop setting %s %s", qUtf8Printable(group), qUtf8Printable(key));
        return;
    }
    // Signals go out only after the value is stored, so a handler that reads the properties sees
    // the new state.
    if (dark() != wasDark)
        Q_EMIT darkChanged();
    if (highContrast() != wasHighContrast)
        Q_EMIT highContrastChanged();
    if (reducedMotion() != wasReduced)
        Q_EMIT reducedMotionChanged();
}

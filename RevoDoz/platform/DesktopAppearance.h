#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

// What the desktop reports of its look, each value as far as it reported it.
struct DesktopSettings
{
    std::optional<bool> dark = {};              // org.freedesktop.appearance color-scheme
    std::optional<bool> highContrast = {};      // org.freedesktop.appearance contrast
    std::optional<bool> gnomeHighContrast = {}; // org.gnome.desktop.a11y.interface high-contrast
    std::optional<bool> gnomeAnimations = {};   // org.gnome.desktop.interface enable-animations
    std::optional<double> kdeAnimationFactor = {}; // org.kde.kdeglobals.KDE AnimationDurationFactor

    // Applies one setting; false, leaving the settings as they were, for a key we do
    // not read or a value of the wrong type or out of range. Nested variants are unwrapped.
    bool apply(const QString &group, const QString &key, const QVariant &value);

    // Without a portal: light, standard contrast, motion on.
    [[nodiscard]] bool isDark() const { return dark.value_or(false); }
    [[nodiscard]] bool isHighContrast() const;
    [[nodiscard]] bool reducesMotion() const;

    friend bool operator==(const DesktopSettings &, const DesktopSettings &) = default;
};

// The desktop's light or dark preference, contrast and reduced motion, read from the
// desktop portal's Settings interface and followed live. Main thread only.
class DesktopAppearance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)

public:
    explicit DesktopAppearance(QDBusConnection bus, QObject *parent = nullptr);

    [[nodiscard]] bool dark() const { return m_settings.isDark(); }
    [[nodiscard]] bool highContrast() const { return m_settings.isHighContrast(); }
    [[nodiscard]] bool reducedMotion() const { return m_settings.reducesMotion(); }
    [[nodiscard]] const DesktopSettings &settings() const { return m_settings; }

    // Subscribes to changes, then reads every setting once. Without a portal every
    // value stays at its default.
    QCoro::Task<> start();

    static inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

Q_SIGNALS:
    void darkChanged();
    void highContrastChanged();
    void reducedMotionChanged();

private Q_SLOTS:
    // A QDBusMessage slot: one taking QDBusVariant may not connect before QtDBus
    // registered its types.
    void settingChanged(const QDBusMessage &message);

private:
    void update(const QString &group, const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    DesktopSettings m_settings;
};

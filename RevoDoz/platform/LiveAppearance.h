#pragma once

#include "AppServices.h"
#include "DesktopAppearance.h"

#include <QObject>

// The application's light or dark look: the user's own Light or Dark choice, or the
// desktop's preference under System. The design system's theme reads `dark`,
// `highContrast` and `reducedMotion`. Main thread only.
class LiveAppearance final : public QObject, public AppearanceApplying
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    // Whether the last change of `dark` should fade; never while motion is reduced.
    Q_PROPERTY(bool animated READ animated NOTIFY darkChanged)

public:
    // `desktop` must outlive this object.
    explicit LiveAppearance(DesktopAppearance &desktop, QObject *parent = nullptr);

    [[nodiscard]] AppearanceMode mode() const { return m_mode; }
    [[nodiscard]] bool dark() const;
    [[nodiscard]] bool highContrast() const { return m_desktop.highContrast(); }
    [[nodiscard]] bool reducedMotion() const { return m_desktop.reducedMotion(); }
    [[nodiscard]] bool animated() const { return m_animated; }

    void apply(AppearanceMode mode, bool animated) override;

Q_SIGNALS:
    void darkChanged();
    void highContrastChanged();
    void reducedMotionChanged();

private:
    void desktopDarkChanged();

    DesktopAppearance &m_desktop;
    AppearanceMode m_mode = AppearanceMode::system;
    bool m_animated = false;
};

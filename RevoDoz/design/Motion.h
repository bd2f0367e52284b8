#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QQmlEngine>

// The shared animation curves and the Reduce Motion switch every animation goes through.
// Springs are approximated by a duration and an easing curve.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool reduce READ reduce WRITE setReduce NOTIFY reduceChanged)

    // Spring of response 0.25 s and damping 0.9: settles without a visible overshoot.
    Q_PROPERTY(int quickSpringDuration READ quickSpringDuration CONSTANT)
    Q_PROPERTY(int quickSpringEasing READ quickSpringEasing CONSTANT)
    // Plain ease-out of 0.2 s.
    Q_PROPERTY(int quickEaseOutDuration READ quickEaseOutDuration CONSTANT)
    Q_PROPERTY(int quickEaseOutEasing READ quickEaseOutEasing CONSTANT)
    // Spring of response 0.35 s and damping 0.8: a slight overshoot.
    Q_PROPERTY(int softSpringDuration READ softSpringDuration CONSTANT)
    Q_PROPERTY(int softSpringEasing READ softSpringEasing CONSTANT)
    Q_PROPERTY(double softSpringOvershoot READ softSpringOvershoot CONSTANT)

    // Scale of a pressed pill button, and the peak of a pulse.
    Q_PROPERTY(double pressScale READ pressScale CONSTANT)
    Q_PROPERTY(double pulseScale READ pulseScale CONSTANT)

public:
    explicit Motion(QObject *parent = nullptr);

    [[nodiscard]] bool reduce() const { return m_reduce; }
    void setReduce(bool reduce);

    [[nodiscard]] static int quickSpringDuration() { return 250; }
    [[nodiscard]] static int quickSpringEasing() { return QEasingCurve::OutCubic; }
    [[nodiscard]] static int quickEaseOutDuration() { return 200; }
    [[nodiscard]] static int quickEaseOutEasing() { return QEasingCurve::OutQuad; }
    [[nodiscard]] static int softSpringDuration() { return 350; }
    [[nodiscard]] static int softSpringEasing() { return QEasingCurve::OutBack; }
    [[nodiscard]] static double softSpringOvershoot() { return 0.8; }
    [[nodiscard]] static double pressScale() { return 0.97; }
    [[nodiscard]] static double pulseScale() { return 1.06; }

signals:
    void reduceChanged();

private:
    bool m_reduce = false;
};

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Theme;

// The animated switch between the light and the dark look: every visible window
// cross-fades from its old look to the new one over 0.28 s, unless motion is reduced.
// Setting the look it already has does nothing, so nothing fades.
class AppearanceFade : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int durationMs = 280;

    explicit AppearanceFade(QObject *parent = nullptr);

    // Main thread only. With `fade`, the windows are pictured before the theme changes.
    static void apply(Theme &theme, bool dark, bool fade);

    // The same for the calling engine's theme: it fades when the change asks for it and
    // its Reduce Motion switch is off.
    Q_INVOKABLE void apply(bool dark, bool animated = true);
};

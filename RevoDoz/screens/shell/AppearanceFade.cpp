/*
 * Switches the theme between dark and light behind a picture of each visible Qt Quick window. Each
 * picture is laid over its window's content before the theme changes, then fades to reveal the new
 * look and deletes itself. The QML entry finds the engine's theme and motion setting and hands
 * over to the static overload, which does the work.
 */
#include "AppearanceFade.h"

#include "EngineSetup.h"
#include "Motion.h"
#include "Theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace {

// The window's old look, laid over its content while it fades out.
class Snapshot : public QQuickPaintedItem
{
public:
    Snapshot(QImage image, QQuickItem *parent)
        : QQuickPaintedItem(parent)
        , m_image(std::move(image))
    {
        setObjectName(QStringLiteral("appearanceFade"));
        // Above the content's other children, unless one has a higher z.
        setZ(1e6);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // Scales the picture, grabbed in device pixels, to the item's logical size.
    void paint(QPainter *painter) override { painter->drawImage(boundingRect(), m_image); }

private:
    QImage m_image;
};

} // namespace

AppearanceFade::AppearanceFade(QObject *parent)
    : QObject(parent)
{
}

void AppearanceFade::apply(Theme &theme, bool dark, bool fade)
{
    if (theme.dark() == dark)
        return;
    if (fade) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || !quick->isVisible() || !quick->contentItem())
                continue;
            // A fade still running is part of the grab, so a quick second switch starts from what
            // is on screen.
            QImage picture = quick->grabWindow();
            if (picture.isNull())
                continue;
            QQuickItem *content = quick->contentItem();
            auto *snapshot = new Snapshot(std::move(picture), content);
            snapshot->setSize(content->size());
            // The snapshot owns its animation, so deleting the snapshot on finish frees both.
            auto *fade = new QPropertyAnimation(snapshot, "opacity", snapshot);
            fade->setDuration(durationMs);
            fade->setStartValue(1.0);
            fade->setEndValue(0.0);
            fade->setEasingCurve(QEasingCurve::InOutQuad);
            QObject::connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
            fade->start();
        }
    }
    // Must come after the grabs, or they would show the new look.
    theme.setDark(dark);
}

void AppearanceFade::apply(bool dark, bool animated)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    Theme *theme = EngineSetup::theme(*engine);
    const Motion *motion = EngineSetup::motion(*engine);
    if (theme)
        apply(*theme, dark, animated && !(motion && motion->reduce()));
}

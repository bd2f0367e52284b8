#include "FirstFrame.h"

FirstFrame::FirstFrame(QObject *parent)
    : QObject(parent)
{
}

void FirstFrame::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_swapped);
    m_window = window;
    Q_EMIT windowChanged();
    if (!window || m_shown)
        return;
    // The frame is swapped on the render thread; the news is taken on ours.
    m_swapped = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_shown)
                return;
            m_shown = true;
            Q_EMIT shownChanged();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Speaks a sentence through the screen reader, best effort: Qt has no announcement
// call, so the sentence becomes the name of an alert item (AnnouncementRegion, placed
// once per window) and an alert event is posted for it. Also tells whether a screen
// reader is listening, for notices that must not time out under one.
class Announcer : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool screenReaderActive READ screenReaderActive NOTIFY screenReaderActiveChanged)
    Q_PROPERTY(QQuickItem *region READ region WRITE setRegion NOTIFY regionChanged)

public:
    explicit Announcer(QObject *parent = nullptr);
    ~Announcer() override;

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] bool screenReaderActive() const { return m_screenReaderActive; }
    [[nodiscard]] QQuickItem *region() const { return m_region; }
    void setRegion(QQuickItem *region);

    // Every call announces, also the same sentence twice.
    Q_INVOKABLE void announce(const QString &text);

    void accessibilityActiveChanged(bool active) override;

Q_SIGNALS:
    void textChanged();
    void screenReaderActiveChanged();
    void regionChanged();
    // After each announcement, for tests and for windows without a region.
    void announced(const QString &text);

private:
    QString m_text;
    bool m_screenReaderActive = false;
    QPointer<QQuickItem> m_region;
};

#pragma once

#include <QObject>
#include <QQmlEngine>

// Whether one of the engine's menus is open: tooltips step aside while one is, so that
// none stays drawn over the entries of a menu opened under the pointer. Menus report
// their own opening and closing, once each.
class OpenMenus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool any READ any NOTIFY anyChanged)

public:
    explicit OpenMenus(QObject *parent = nullptr);

    [[nodiscard]] bool any() const { return m_count > 0; }

    Q_INVOKABLE void opened();
    Q_INVOKABLE void closed();

signals:
    void anyChanged();

private:
    int m_count = 0;
};

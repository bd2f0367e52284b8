#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Keeps a list's rows in the model's order among their siblings. A screen reader reads a
// list's items in the order they sit in their parent, and a ListView puts each new
// delegate after all the others, so a row added in the middle would be read last.
class ReadingOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReadingOrder(QObject *parent = nullptr);

    // Orders the children of `container` that have an `index` property by that index;
    // the others keep their places among them.
    Q_INVOKABLE static void sort(QQuickItem *container);
    // Puts `items`, siblings all, in the given order among their siblings.
    Q_INVOKABLE static void arrange(const QVariantList &items);
};

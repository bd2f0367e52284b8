#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The base of our layout items: follows its children coming and going and their
// implicit sizes and visibility, and lays them out at polish.
class ChildLayoutItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ChildLayoutItem(QQuickItem *parent = nullptr);

    // Lays the children out now rather than at the next polish.
    Q_INVOKABLE void forceLayout();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void componentComplete() override;

    // A child came or went, or its implicit size or visibility changed: measure again.
    virtual void childrenChanged() {}
    // The visible children, in order, without a Repeater of our own.
    [[nodiscard]] QList<QQuickItem *> laidOutChildren() const;

    // Set while placing: our own placing sets children's sizes, which is no change of theirs.
    bool m_placing = false;
};

#pragma once

#include "EqualWidthLayout.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Places its visible children side by side, every one as wide as the others
// and as tall as the row. Its implicit width leaves room for each child at
// the widest child's implicit width.
class EqualWidthRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit EqualWidthRow(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal spacing() const { return m_layout.spacing; }
    void setSpacing(qreal spacing);

    Q_INVOKABLE void forceLayout();

Q_SIGNALS:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    void childrenChanged();
    [[nodiscard]] QList<QQuickItem *> laidOutChildren() const;

    EqualWidthLayout m_layout;
    bool m_placing = false;
};

#pragma once

#include "ChildLayoutItem.h"
#include "EqualWidthLayout.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Places its visible children side by side, every one as wide as the others
// and as tall as the row. Its implicit width leaves room for each child at
// the widest child's implicit width.
class EqualWidthRow : public ChildLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit EqualWidthRow(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal spacing() const { return m_layout.spacing; }
    void setSpacing(qreal spacing);

Q_SIGNALS:
    void spacingChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void childrenChanged() override;

    EqualWidthLayout m_layout;
};

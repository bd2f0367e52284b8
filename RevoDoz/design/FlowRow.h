#pragma once

#include "ChildLayoutItem.h"
#include "FlowLayout.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Marks a child of a FlowRow that stretches to the end of its row.
class FlowRowAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool fillsRow READ fillsRow WRITE setFillsRow NOTIFY fillsRowChanged)

public:
    explicit FlowRowAttached(QObject *parent);

    [[nodiscard]] bool fillsRow() const { return m_fillsRow; }
    void setFillsRow(bool fillsRow);

Q_SIGNALS:
    void fillsRowChanged();

private:
    bool m_fillsRow = false;
};

// Lays its visible children out left to right in rows by FlowLayout, each at
// its implicit size; a child with FlowRow.fillsRow takes the rest of its row.
// Unlike Flow, a child can fill the remainder of its row. Children are measured
// once per change of their implicit sizes; arrangements are kept per width.
class FlowRow : public ChildLayoutItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(FlowRowAttached)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)

public:
    explicit FlowRow(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal spacing() const { return m_layout.spacing; }
    void setSpacing(qreal spacing);
    [[nodiscard]] qreal lineSpacing() const { return m_layout.lineSpacing; }
    void setLineSpacing(qreal lineSpacing);

    static FlowRowAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void spacingChanged();
    void lineSpacingChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    friend class FlowRowAttached;
    void childrenChanged() override;
    void refreshImplicitSize();
    [[nodiscard]] qreal arrangementWidth() const;

    FlowLayout m_layout;
    FlowLayout::Cache m_cache;
    QList<QPointer<QQuickItem>> m_measured; // the children m_cache was built from
    bool m_cacheValid = false;
};

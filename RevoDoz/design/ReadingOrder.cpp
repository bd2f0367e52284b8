/*
 * Restacks sibling items to follow their index property or a given list.
 */
#include "ReadingOrder.h"

#include <QList>

#include <algorithm>
#include <utility>

ReadingOrder::ReadingOrder(QObject *parent)
    : QObject(parent)
{
}

void ReadingOrder::sort(QQuickItem *container)
{
    if (!container)
        return;
    QList<std::pair<int, QQuickItem *>> rows;
    for (QQuickItem *child : container->childItems()) {
        bool hasIndex = false;
        // Children without a number as index are left out of the sorting.
        const int index = child->property("index").toInt(&hasIndex);
        if (hasIndex)
            rows.append({index, child});
    }
    const auto byIndex = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (std::is_sorted(rows.cbegin(), rows.cend(), byIndex))
        return;
    std::stable_sort(rows.begin(), rows.end(), byIndex);
    // Working from the back, each row goes right before one already in place: 2, 0, 1 becomes 1,
    // 2, 0 and then 0, 1, 2.
    for (qsizetype i = rows.size() - 2; i >= 0; --i)
        rows.at(i).second->stackBefore(rows.at(i + 1).second);
}

void ReadingOrder::arrange(const QVariantList &items)
{
    for (qsizetype i = items.size() - 2; i >= 0; --i) {
        auto *item = qobject_cast<QQuickItem *>(items.at(i).value<QObject *>());
        auto *next = qobject_cast<QQuickItem *>(items.at(i + 1).value<QObject *>());
        // stackBefore works only between siblings, so other pairs are skipped.
        if (item && next && item->parentItem() == next->parentItem())
            item->stackBefore(next);
    }
}

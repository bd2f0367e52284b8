/*
 * Restacks a container's children so that their sibling order follows their numeric "index"
 * property. Children without one are not moved themselves, and an order already ascending is left
 * untouched.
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
        const int index = child->property("index").toInt(&hasIndex);
        if (hasIndex)
            rows.append({index, child});
    }
    const auto byIndex = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (std::is_sorted(rows.cbegin(), rows.cend(), byIndex))
        return;
    std::stable_sort(rows.begin(), rows.end(), byIndex);
    // From the end backwards: for 0, 1, 2, item 1 goes before 2, then 0 before 1.
    for (qsizetype i = rows.size() - 2; i >= 0; --i)
        rows.at(i).second->stackBefore(rows.at(i + 1).second);
}

#include "AccessibleItems.h"

#include <QAccessible>
#include <QQuickItem>

#include <private/qaccessiblequickitem_p.h>
#include <private/qquickitem_p.h>

namespace {

class StatefulQuickItem final : public QAccessibleQuickItem
{
public:
    explicit StatefulQuickItem(QQuickItem *item)
        : QAccessibleQuickItem(item)
    {
        // A screen reader hears of the change, as of any other state.
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        return state;
    }

    // Qt reads a range from properties named as in the first Qt Quick controls; ours,
    // like today's controls, call it `from` and `to`. Without it a screen reader hears
    // a range of 0 to 0 around the value.
    [[nodiscard]] QVariant minimumValue() const override
    {
        const QVariant minimum = QAccessibleQuickItem::minimumValue();
        return minimum.isValid() ? minimum : item()->property("from");
    }

    [[nodiscard]] QVariant maximumValue() const override
    {
        const QVariant maximum = QAccessibleQuickItem::maximumValue();
        return maximum.isValid() ? maximum : item()->property("to");
    }
};

// Asked before Qt Quick's own factory, and for the same items: those Qt makes
// accessible, when the class walk reaches QQuickItem.
QAccessibleInterface *accessibleItem(const QString &className, QObject *object)
{
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new StatefulQuickItem(item);
}

} // namespace

namespace AccessibleItems {

void install()
{
    // Factories installed later are asked first.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleItem);
        return true;
    }();
    (void)installed;
}

} // namespace AccessibleItems

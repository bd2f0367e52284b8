/*
 * Flattens a group header's category and optional values for QML; an empty optional becomes an
 * invalid QVariant, which QML reads as undefined.
 */
#include "OnboardingRows.h"

QString OnboardingPlanRow::categoryName() const
{
    return toString(header.category);
}

QVariant OnboardingPlanRow::olderThanDays() const
{
    const std::optional<int> &days = header.destination.olderThanDays;
    return days ? QVariant(*days) : QVariant();
}

QVariant OnboardingPlanRow::sourceTag() const
{
    return header.sourceTag ? QVariant(*header.sourceTag) : QVariant();
}


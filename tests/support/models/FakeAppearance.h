/*
 * Keeps the mode and animation flag of each call in order, repeats included.
 */
#pragma once

#include "AppServices.h"

#include <QList>

// Records each appearance applied.
class FakeAppearance final : public AppearanceApplying
{
public:
    struct Applied
    {
        AppearanceMode mode = AppearanceMode::system;
        bool animated = false;

        // Lets a test compare whole entries at once.
        friend bool operator==(const Applied &, const Applied &) = default;
    };

    void apply(AppearanceMode mode, bool animated) override;

    QList<Applied> applied;
};

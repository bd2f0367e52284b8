/*
 * Appends each request to a list, so repeated modes stay visible.
 */
#include "FakeAppearance.h"

void FakeAppearance::apply(AppearanceMode mode, bool animated)
{
    applied.append({.mode = mode, .animated = animated});
}

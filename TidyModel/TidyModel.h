#pragma once

#include <QString>

namespace TidyModel {
// Name of the resource that carries the models' translations.
inline constexpr auto translationResource = "Quillet_TidyModel";
}

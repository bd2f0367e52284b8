#pragma once

#include "text/EnumText.h"
#include "Navigation.h"

#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace SidebarSelectionEnums {
Q_NAMESPACE

enum class SelectionKind { screen, folder };
Q_ENUM_NS(SelectionKind)

} // namespace SidebarSelectionEnums

class ReviewModel;

// What the main window's sidebar selects: a screen, or one watched folder whose
// waiting files Review then shows alone. Showing a screen clears the folder filter;
// choosing a folder shows Review.
struct SidebarSelection
{
    using Kind = SidebarSelectionEnums::SelectionKind;

    Kind kind = Kind::screen;
    Screen screen = Screen::review; // screen only
    QString folder = {};            // folder only; compared as exact text

    [[nodiscard]] static SidebarSelection showing(Screen screen) { return {.kind = Kind::screen, .screen = screen}; }
    [[nodiscard]] static SidebarSelection limitedTo(const QString &folder)
    {
        return {.kind = Kind::folder, .folder = folder};
    }

    // The selection the sidebar shows for the current screen and folder filter; no
    // screen counts as Review. Applying a selection and reading it back gives it again.
    [[nodiscard]] static SidebarSelection current(const Navigation &navigation, const ReviewModel &review);

    // Settles Review's folder filter first, then the screen; each notifies only when
    // it changes.
    void apply(Navigation &navigation, ReviewModel &review) const;

    friend bool operator==(const SidebarSelection &, const SidebarSelection &) = default;
};

[[nodiscard]] size_t qHash(const SidebarSelection &selection, size_t seed = 0) noexcept;

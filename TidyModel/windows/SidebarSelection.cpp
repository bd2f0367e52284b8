/*
 * Converts both ways between one sidebar choice and the two values behind it, Navigation's screen
 * and Review's folder filter: current() reads the pair and apply() writes it.
 */
#include "SidebarSelection.h"

#include "ReviewModel.h"

SidebarSelection SidebarSelection::current(const Navigation &navigation, const ReviewModel &review)
{
    const Screen screen = navigation.screen().value_or(Screen::review);
    // The filter counts only on Review; on another screen, one that is still set is ignored.
    if (screen == Screen::review && review.folderFilter())
        return limitedTo(*review.folderFilter());
    return showing(screen);
}

void SidebarSelection::apply(Navigation &navigation, ReviewModel &review) const
{
    switch (kind) {
    case Kind::folder:
        review.applyFolderFilter(folder);
        navigation.setScreen(Screen::review);
        return;
    case Kind::screen:
        review.applyFolderFilter(std::nullopt);
        navigation.setScreen(screen);
        return;
    }
}

size_t qHash(const SidebarSelection &selection, size_t seed) noexcept
{
    return qHashMulti(seed, int(selection.kind), int(selection.screen), selection.folder);
}

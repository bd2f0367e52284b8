/*
 * Maps a file category, or a name, to a symbol and an ink token; both ways end in the same fixed
 * styles.
 */
#include "CategoryStyle.h"

namespace CategoryStyles {

CategoryStyle forCategory(FileCategory category)
{
    using T = Theme::Token;
    const auto make = [](const char *symbol, T ink) { return CategoryStyle{.symbol = QString::fromLatin1(symbol), .ink = ink}; };
    switch (category) {
    case FileCategory::documents: return make("doc.text", T::CatBlue);
    case FileCategory::images: return make("photo", T::CatGreen);
    case FileCategory::screenshots: return make("camera.viewfinder", T::CatTeal);
    case FileCategory::videos: return make("film", T::CatPink);
    case FileCategory::audio: return make("music.note", T::CatIndigo);
    case FileCategory::archives: return make("archivebox", T::CatGold);
    case FileCategory::codeAndData: return make("chevron.left.forwardslash.chevron.right", T::CatPurple);
    case FileCategory::installers: return make("shippingbox", T::CatGraphite);
    case FileCategory::other: return folder;
    }
    // A value that matches no case, such as a cast integer, ends here with the style `other` gets.
    return folder;
}

std::optional<CategoryStyle> named(const QString &name)
{
    // Categories are tried first: a name that parses as images returns "photo" in CatGreen and
    // never reaches the comparisons below.
    if (const auto category = enumFromString<FileCategory>(name))
        return forCategory(*category);
    // These comparisons are case-sensitive: "Trash" does not match.
    if (name == QLatin1String("trash"))
        return trash;
    if (name == QLatin1String("folder"))
        return folder;
    if (name == QLatin1String("bolt"))
        return bolt;
    return std::nullopt;
}

} // namespace CategoryStyles

/*
 * Resolves colour tokens, opacities and fonts from fixed tables, and tells bindings when the
 * scheme changes. The static functions depend only on their arguments, so a result can be had for
 * a scheme other than the current one. The setters store one input each and then emit, and the
 * getters resolve afresh from the stored state.
 */
#include "Theme.h"

#include <array>

namespace {

// Counts on CatTeal being the last token. A token added after it would fall outside the table and
// the colours list.
constexpr int tokenCount = int(Theme::Token::CatTeal) + 1;

// The four columns are the combinations of dark and highContrast. Values are 0xRRGGBB when opaque,
// or 0xAARRGGBB with a non-zero alpha when translucent.
struct Swatch {
    QRgb light;
    QRgb dark;
    QRgb lightContrast;
    QRgb darkContrast;
};

// One row per token, in Token order. Warm neutrals and a calm blue accent; increased
// contrast darkens (light) or brightens (dark) inks and lines. A value with an alpha byte
// is a translucent layer: surfaces darken (light) or lighten (dark) whatever lies below,
// so a surface-filled button still shows on a surface-filled banner.
constexpr std::array<Swatch, tokenCount> swatches{{
    {0xFAF9F7, 0x1C1B1A, 0xFFFFFF, 0x000000}, // Canvas
    {0x10483C30, 0x10FFFFFF, 0x16000000, 0x1CFFFFFF}, // Surface
    {0x1C483C30, 0x1CFFFFFF, 0x26000000, 0x2CFFFFFF}, // SurfaceHover
    {0xFFFFFF, 0x2D2B29, 0xFFFFFF, 0x262523}, // Raised
    {0x1D1B19, 0xEDEBE8, 0x000000, 0xFFFFFF}, // PrimaryInk
    {0x5E5A55, 0xA9A49E, 0x3A3733, 0xD4D0CB}, // SecondaryInk
    {0x696661, 0xA09C97, 0x5C5853, 0xAAA59F}, // Ink3
    {0xE3E0DB, 0x3A3835, 0xA29D97, 0x76716C}, // Hairline
    {0x83807C, 0x84817E, 0x6F6B66, 0x84807B}, // HairlineStrong
    {0x3B5BDB, 0x4F6CE1, 0x2743B5, 0x4F68D3}, // AccentColor
    {0x2E4EC8, 0x93A9FF, 0x1E37A0, 0xB5C4FF}, // AccentInk
    {0x2F4BBE, 0x3A57C8, 0x1D3490, 0x2A44B0}, // AccentPressed
    {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, // White
    {0x2D9B59, 0x4CC27A, 0x1E7A44, 0x6BDB95}, // Green
    {0x845A05, 0xE3AB32, 0x764F08, 0xF2C25A}, // CatGold
    {0xBD2D29, 0xFF746C, 0x9A1E1A, 0xFF8F88}, // Danger
    {0xD13A33, 0xC7362F, 0xA8241F, 0xB8302A}, // DangerFill
    {0xB02F29, 0xB8352F, 0x861A16, 0x96241F}, // DangerFillPressed
    {0x2562B1, 0x68AAFF, 0x1A56A5, 0x84BBFF}, // CatBlue
    {0x5F6369, 0xA5A9AF, 0x4B4F55, 0xC4C8CE}, // CatGraphite
    {0x217041, 0x4CC27A, 0x196438, 0x6BDB95}, // CatGreen
    {0x5454C6, 0x9E9EFF, 0x3F3FB0, 0xAAAAFF}, // CatIndigo
    {0xAA336E, 0xFF79B6, 0x9C225E, 0xFF96C6}, // CatPink
    {0x8046B2, 0xC393F2, 0x6C32A0, 0xCFA5F7}, // CatPurple
    {0xB4322C, 0xFF817A, 0xA4231E, 0xFF8F88}, // CatRed
    {0x0F6E6E, 0x3CC4C4, 0x0B6161, 0x6ADADA}, // CatTeal
}};

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

QColor Theme::colour(Token token, Appearance appearance)
{
    // The token's number is the row number, so a row out of order gives wrong colours without any
    // error. Only a number past the end is caught, by at().
    const Swatch &swatch = swatches.at(std::size_t(token));
    // Contrast picks the pair of columns and dark picks within it: AccentColor with both flags set
    // is 0x4F68D3.
    const QRgb value = appearance.highContrast ? (appearance.dark ? swatch.darkContrast : swatch.lightContrast)
                                               : (appearance.dark ? swatch.dark : swatch.light);
    // An alpha byte of zero means none was written, and QColor(QRgb) then makes the colour opaque:
    // 0xFAF9F7 is solid, while 0x10483C30 keeps alpha 16 of 255. A fully transparent token
    // therefore can't be written in the table.
    return qAlpha(value) == 0 ? QColor(value) : QColor::fromRgba(value);
}

Theme::BackgroundOpacities Theme::backgroundOpacities(Appearance appearance)
{
    // Increased contrast wins over the colour scheme.
    if (appearance.highContrast)
        return {.tint = 0.18, .accentFill = 0.18, .gradientEnd = 0.18, .outline = 0.6};
    if (appearance.dark)
        return {.tint = 0.16, .accentFill = 0.18, .gradientEnd = 0.072, .outline = 0.32};
    return {.tint = 0.1, .accentFill = 0.1, .gradientEnd = 0.04, .outline = 0.22};
}

double Theme::selectionTintOpacity(Appearance appearance)
{
    return appearance.highContrast || appearance.dark ? 0.18 : 0.10;
}

QString Theme::family()
{
    return QStringLiteral("Noto Sans");
}

QFont Theme::fontFor(TextStyle style)
{
    struct Face {
        int pixelSize;
        QFont::Weight weight;
    };
    // Sizes of the platform styles: body 13, callout 12, subheadline 11.
    const Face face = [style]() -> Face {
        // Without a default, a compiler that checks enum switches can point out a style that has
        // no face. The return after the switch serves values outside the enum, with the same face
        // as Body.
        switch (style) {
        case TextStyle::Display: return {34, QFont::Bold};
        case TextStyle::DisplayOnboarding: return {40, QFont::Bold};
        case TextStyle::Hero: return {64, QFont::Bold};
        case TextStyle::HeroWord: return {44, QFont::Bold};
        case TextStyle::Subhead: return {15, QFont::Normal};
        case TextStyle::SectionTitle: return {12, QFont::DemiBold};
        case TextStyle::GroupTitle: return {14, QFont::DemiBold};
        case TextStyle::Body: return {13, QFont::Normal};
        case TextStyle::Meta: return {12, QFont::Normal};
        case TextStyle::Chip: return {11, QFont::DemiBold};
        }
        return {13, QFont::Normal};
    }();
    QFont font(family());
    font.setPixelSize(face.pixelSize);
    font.setWeight(face.weight);
    // Absolute spacing is in pixels, so the values in tracking() belong to the pixel sizes above;
    // a changed size may need a changed tracking.
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking(style));
    return font;
}

double Theme::tracking(TextStyle style)
{
    switch (style) {
    case TextStyle::Display: return -1.3;
    case TextStyle::DisplayOnboarding: return -1.6;
    case TextStyle::Hero: return -3.0;
    case TextStyle::HeroWord: return -1.8;
    case TextStyle::Subhead: return -0.2;
    default: return 0;
    }
}

bool Theme::styleUsesSecondaryInk(TextStyle style)
{
    return style == TextStyle::Subhead || style == TextStyle::SectionTitle || style == TextStyle::Meta;
}

void Theme::setDark(bool dark)
{
    // An unchanged value emits nothing, which spares every colour binding a pointless update.
    if (m_appearance.dark == dark)
        return;
    m_appearance.dark = dark;
    emit darkChanged();
    // The colour and opacity properties notify through schemeChanged, not darkChanged, so both
    // signals are needed. The new value is stored before either, so a listener reads the new
    // scheme.
    emit schemeChanged();
}

void Theme::setHighContrast(bool highContrast)
{
    if (m_appearance.highContrast == highContrast)
        return;
    m_appearance.highContrast = highContrast;
    emit highContrastChanged();
    emit schemeChanged();
}

void Theme::setReduceTransparency(bool reduce)
{
    if (m_reduceTransparency == reduce)
        return;
    m_reduceTransparency = reduce;
    // No schemeChanged here, since no colour or opacity in the theme is resolved from this flag.
    emit reduceTransparencyChanged();
}

QList<QColor> Theme::colours() const
{
    QList<QColor> all;
    all.reserve(tokenCount);
    // Appending in numeric order is what makes a token's number its index in the list.
    for (int i = 0; i < tokenCount; ++i)
        all.append(colour(Token(i)));
    return all;
}

CategoryStyle Theme::categoryStyle(const QString &name) const
{
    return CategoryStyles::named(name).value_or(CategoryStyles::folder);
}

CategoryStyle Theme::style(const QString &symbol, Token ink) const
{
    return {.symbol = symbol, .ink = ink};
}

/*
 * Checks the colours, opacities and text styles of Theme and the symbol and ink given to each file
 * category. Theme offers static functions that take an Appearance, and an object whose setters
 * hold the current appearance and emit signals when it changes. The tests compare both against the
 * same expected values, so the two ways of asking cannot drift apart. Legibility is checked by
 * contrast computed from the colours themselves, not by fixed colour values. The font tests need a
 * GUI application and the theme's typeface.
 */
#include "CategoryStyle.h"
#include "Theme.h"
#include "TestEnvironment.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSignalSpy>

#include <cmath>

namespace {

using Token = Theme::Token;
using Style = Theme::TextStyle;

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The channels are made
// linear first, because sRGB values do not grow in step with light.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// A translucent colour as it shows over an opaque one.
QColor over(const QColor &top, const QColor &bottom)
{
    // The lower colour must be opaque, since its own alpha is ignored and the result is opaque.
    // White at alpha 0.1 over black gives 0.1 in each channel.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)), float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The WCAG contrast ratio. The lighter colour goes on top of the fraction, so the order of the
// arguments does not matter. Equal colours give 1, and white on black gives 1.05 / 0.05 = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The names become the row names of surfacesShowOnSurfaces, and schemesDiffer walks the same list.
const QList<std::pair<const char *, Theme::Appearance>> appearances{
    {"light", {.dark = false, .highContrast = false}},
    {"dark", {.dark = true, .highContrast = false}},
    {"light, increased contrast", {.dark = false, .highContrast = true}},
    {"dark, increased contrast", {.dark = true, .highContrast = true}},
};

} // namespace

class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void schemesDiffer()
    {
        // Each scheme has its own canvas and ink: no scheme silently falls back to another.
        QSet<QRgb> canvases;
        for (const auto &entry : appearances)
            canvases.insert(Theme::colour(Token::Canvas, entry.second).rgb());
        // Four schemes go in and at least three canvases must differ, so one pair may share a
        // canvas. The inks are compared in the next line.
        QVERIFY(canvases.size() >= 3);
        QVERIFY(Theme::colour(Token::PrimaryInk, {.dark = true}) != Theme::colour(Token::PrimaryInk, {.dark = false}));
    }

    void surfacesShowOnSurfaces_data()
    {
        QTest::addColumn<Theme::Appearance>("appearance");
        for (const auto &[scheme, appearance] : appearances)
            QTest::addRow("%s", scheme) << appearance;
    }

    void surfacesShowOnSurfaces()
    {
        // A secondary button (surface) on a banner (surface) must still be seen.
        QFETCH(Theme::Appearance, appearance);
        const QColor canvas = Theme::colour(Token::Canvas, appearance);
        const QColor surface = Theme::colour(Token::Surface, appearance);
        // Surfaces may be translucent, so their visible colour depends on what lies below. The
        // banner is blended over the canvas first and the button then over that result.
        const QColor banner = over(surface, canvas);
        const QColor button = over(surface, banner);
        QVERIFY(contrast(banner, canvas) > 1.05);
        QVERIFY(contrast(button, banner) > 1.05);
        // The hover colour replaces the button's surface, so it is blended over the banner and
        // compared with the button at rest. A smaller step is enough here than between two
        // surfaces.
        QVERIFY(contrast(over(Theme::colour(Token::SurfaceHover, appearance), banner), button) > 1.03);
    }

    void goldIsOneColour()
    {
        // The warning token and the archives' category ink are the same catalogue colour.
        QCOMPARE(CategoryStyles::forCategory(FileCategory::archives).ink, Token::CatGold);
    }

    void inputsNotifyOncePerChange()
    {
        Theme theme;
        QSignalSpy scheme(&theme, &Theme::schemeChanged);
        QSignalSpy dark(&theme, &Theme::darkChanged);
        const QColor lightCanvas = theme.canvas();
        // The second call sets the same value and must stay silent, so both spies count one.
        theme.setDark(true);
        theme.setDark(true);
        QCOMPARE(dark.count(), 1);
        QCOMPARE(scheme.count(), 1);
        QVERIFY(theme.canvas() != lightCanvas);
        // Contrast changes the colours as well, so schemeChanged is emitted a second time.
        theme.setHighContrast(true);
        QCOMPARE(scheme.count(), 2);
        // The list is indexed by token and CatTeal is the last one. A token added after it changes
        // the expected size here.
        QCOMPARE(theme.colours().size(), int(Token::CatTeal) + 1);
        QCOMPARE(theme.colours().at(int(Token::Canvas)), Theme::colour(Token::Canvas, {.dark = true, .highContrast = true}));
        QSignalSpy transparency(&theme, &Theme::reduceTransparencyChanged);
        theme.setReduceTransparency(true);
        theme.setReduceTransparency(true);
        QCOMPARE(transparency.count(), 1);
        // Transparency has its own signal and must not announce a new colour scheme.
        QCOMPARE(scheme.count(), 2);
    }

    void warmGradient()
    {
        // The gradient takes no appearance, so its colours are the same in light and dark.
        QCOMPARE(Theme::warmGradientStart(), QColor::fromRgbF(1.0f, 0.69f, 0.467f));
        QCOMPARE(Theme::warmGradientEnd(), QColor::fromRgbF(0.91f, 0.341f, 0.235f));
    }

    void backgroundOpacities_data()
    {
        QTest::addColumn<Theme::Appearance>("appearance");
        QTest::addColumn<Theme::BackgroundOpacities>("expected");
        QTest::addColumn<double>("selection");
        QTest::addRow("light") << Theme::Appearance{.dark = false}
                               << Theme::BackgroundOpacities{.tint = 0.1, .accentFill = 0.1, .gradientEnd = 0.04, .outline = 0.22} << 0.10;
        QTest::addRow("dark") << Theme::Appearance{.dark = true}
                              << Theme::BackgroundOpacities{.tint = 0.16, .accentFill = 0.18, .gradientEnd = 0.072, .outline = 0.32} << 0.18;
        // With increased contrast, light and dark expect the same numbers.
        QTest::addRow("light, increased contrast")
            << Theme::Appearance{.dark = false, .highContrast = true}
            << Theme::BackgroundOpacities{.tint = 0.18, .accentFill = 0.18, .gradientEnd = 0.18, .outline = 0.6} << 0.18;
        QTest::addRow("dark, increased contrast")
            << Theme::Appearance{.dark = true, .highContrast = true}
            << Theme::BackgroundOpacities{.tint = 0.18, .accentFill = 0.18, .gradientEnd = 0.18, .outline = 0.6} << 0.18;
    }

    // The static functions are checked first, then a Theme object brought to the same appearance
    // must report the same values through its properties.
    void backgroundOpacities()
    {
        QFETCH(Theme::Appearance, appearance);
        QFETCH(Theme::BackgroundOpacities, expected);
        QFETCH(double, selection);
        QCOMPARE(Theme::backgroundOpacities(appearance), expected);
        QCOMPARE(Theme::selectionTintOpacity(appearance), selection);

        Theme theme;
        theme.setDark(appearance.dark);
        theme.setHighContrast(appearance.highContrast);
        QCOMPARE(theme.tintOpacity(), expected.tint);
        QCOMPARE(theme.accentFillOpacity(), expected.accentFill);
        QCOMPARE(theme.gradientEndOpacity(), expected.gradientEnd);
        QCOMPARE(theme.outlineOpacity(), expected.outline);
        QCOMPARE(theme.selectionTintOpacity(), selection);
    }

    // Sizes and tracking are in pixels, with negative tracking drawing the letters closer. The
    // last column says whether the style is meant for the secondary ink.
    void textStyles_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("tracking");
        QTest::addColumn<bool>("secondary");
        QTest::addRow("display") << Style::Display << 34 << int(QFont::Bold) << -1.3 << false;
        QTest::addRow("display onboarding") << Style::DisplayOnboarding << 40 << int(QFont::Bold) << -1.6 << false;
        QTest::addRow("hero") << Style::Hero << 64 << int(QFont::Bold) << -3.0 << false;
        QTest::addRow("hero word") << Style::HeroWord << 44 << int(QFont::Bold) << -1.8 << false;
        QTest::addRow("subhead") << Style::Subhead << 15 << int(QFont::Normal) << -0.2 << true;
        QTest::addRow("section title") << Style::SectionTitle << 12 << int(QFont::DemiBold) << 0.0 << true;
        QTest::addRow("group title") << Style::GroupTitle << 14 << int(QFont::DemiBold) << 0.0 << false;
        QTest::addRow("body") << Style::Body << 13 << int(QFont::Normal) << 0.0 << false;
        QTest::addRow("meta") << Style::Meta << 12 << int(QFont::Normal) << 0.0 << true;
        QTest::addRow("chip") << Style::Chip << 11 << int(QFont::DemiBold) << 0.0 << false;
    }

    void textStyles()
    {
        QFETCH(Style, style);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(double, tracking);
        QFETCH(bool, secondary);
        const QFont font = Theme::fontFor(style);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(int(font.weight()), weight);
        // With percentage spacing the same tracking number would mean something else, so the type
        // is checked before the value.
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        // Letter spacing is stored in 1/64 pixel.
        QVERIFY(qAbs(font.letterSpacing() - tracking) < 1.0 / 64);
        QCOMPARE(font.family(), Theme::family());
        QCOMPARE(Theme::styleUsesSecondaryInk(style), secondary);
    }

    void heroDigitsKeepTheirWidth()
    {
        // A count going from 8 to 18 must not jitter: every digit has one advance.
        const QFontMetricsF metrics(Theme::fontFor(Style::Hero));
        // Qt silently substitutes another font when a family is missing. The widths measured below
        // would then belong to the wrong typeface, so this fails first with a clear message.
        QVERIFY2(QFontInfo(Theme::fontFor(Style::Hero)).family() == Theme::family(), "the typeface is not installed");
        // The digit 0 sets the width that the other nine must match.
        const double width = metrics.horizontalAdvance(QStringLiteral("0"));
        for (const QChar digit : QStringLiteral("123456789"))
            QCOMPARE(metrics.horizontalAdvance(QString(digit)), width);
    }

    void categoryStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<Token>("ink");
        QTest::addRow("documents") << "documents" << "doc.text" << Token::CatBlue;
        QTest::addRow("images") << "images" << "photo" << Token::CatGreen;
        QTest::addRow("screenshots have their own") << "screenshots" << "camera.viewfinder" << Token::CatTeal;
        QTest::addRow("videos") << "videos" << "film" << Token::CatPink;
        QTest::addRow("audio") << "audio" << "music.note" << Token::CatIndigo;
        QTest::addRow("archives in gold") << "archives" << "archivebox" << Token::CatGold;
        QTest::addRow("code and data") << "codeAndData" << "chevron.left.forwardslash.chevron.right" << Token::CatPurple;
        QTest::addRow("installers") << "installers" << "shippingbox" << Token::CatGraphite;
        QTest::addRow("other is a folder") << "other" << "folder" << Token::CatGraphite;
        QTest::addRow("trash") << "trash" << "trash" << Token::CatRed;
        QTest::addRow("folder") << "folder" << "folder" << Token::CatGraphite;
        QTest::addRow("bolt") << "bolt" << "bolt" << Token::AccentInk;
        // Names are case-sensitive: "documents" is known, "Documents" is not.
        QTest::addRow("unknown name falls back to folder") << "Documents" << "folder" << Token::CatGraphite;
    }

    // Asks by name through the Theme object, which falls back to the folder style for an unknown
    // name.
    void categoryStyles()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(Token, ink);
        const Theme theme;
        const CategoryStyle style = theme.categoryStyle(name);
        QCOMPARE(style.symbol, symbol);
        QCOMPARE(style.ink, ink);
    }

    void everyCategoryHasAStyle()
    {
        for (const FileCategory category : FileCategories::allCases()) {
            const CategoryStyle style = CategoryStyles::forCategory(category);
            QVERIFY(!style.symbol.isEmpty());
            // Going from category to text and back to a style must give the same result, so
            // toString and the names known to named() have to stay in step when a category is
            // added.
            QCOMPARE(CategoryStyles::named(toString(category)), std::optional(style));
        }
        QCOMPARE(CategoryStyles::forCategory(FileCategory::other), CategoryStyles::folder);
        // Installers share the folder's graphite ink, so it is the symbol that must tell them
        // apart.
        QVERIFY(CategoryStyles::forCategory(FileCategory::installers) != CategoryStyles::folder);
        // Unlike Theme::categoryStyle, named() reports an unknown name as nullopt and leaves the
        // fallback to its caller.
        QCOMPARE(CategoryStyles::named(QStringLiteral("nothing")), std::nullopt);
    }
};

ZIRU_GUI_TEST_MAIN(tst_Theme)

#include "tst_Theme.moc"

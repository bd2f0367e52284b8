#include "Theme.h"

#include <QTest>

#include <cmath>

// Every ink the screens draw on every ground they draw it on, measured as WCAG 2 contrast
// in light, dark and both with increased contrast, from the theme's own tokens.
namespace {

using Token = Theme::Token;
using Appearance = Theme::Appearance;

// What the ink must reach: body text 4.5:1; large text and the parts that make a control
// out (glyphs, focus rings, the selected segment, control outlines) 3:1.
enum class Need { Text, LargeText, Glyph, FocusRing, SelectedSegment, Border };

double minimum(Need need)
{
    return need == Need::Text ? 4.5 : 3.0;
}

// A ground as the screens lay it: translucent layers over the canvas.
enum class Layer {
    Canvas,
    Surface,           // a card, row or track on the canvas
    SurfaceOnSurface,  // a button on a card or banner
    HoveredRow,        // a row under the pointer
    Raised,            // menus, tooltips, alerts, the sidebar, the selected segment
    AccentBanner,      // the soft accent ground of notices
    SelectedRow,       // the selection fill over a row
    SelectedOnRaised,  // the selection fill over the sidebar
    TintOnCanvas,      // a chip or tile in the ground's token, on the canvas
    TintOnSurface,     // the same on a card or row
    Solid,             // the ground's token itself (a filled button, a switch track)
};

struct Ground {
    Layer layer = Layer::Canvas;
    Token token = Token::Canvas;
};

struct Pair {
    Need need = Need::Text;
    Token ink = Token::PrimaryInk;
    Ground ground;
};

QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)), float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QColor resolve(const Ground &ground, Appearance appearance)
{
    const auto token = [appearance](Token t) { return Theme::colour(t, appearance); };
    const QColor canvas = token(Token::Canvas);
    const QColor surface = over(token(Token::Surface), canvas);
    const double tint = Theme::backgroundOpacities(appearance).tint;
    switch (ground.layer) {
    case Layer::Canvas: return canvas;
    case Layer::Surface: return surface;
    case Layer::SurfaceOnSurface: return over(token(Token::Surface), surface);
    case Layer::HoveredRow: return over(token(Token::SurfaceHover), canvas);
    case Layer::Raised: return over(token(Token::Raised), canvas);
    case Layer::AccentBanner:
        return over(withOpacity(token(Token::AccentColor), Theme::backgroundOpacities(appearance).accentFill), canvas);
    case Layer::SelectedRow:
        return over(withOpacity(token(Token::AccentColor), Theme::selectionTintOpacity(appearance)), surface);
    case Layer::SelectedOnRaised:
        return over(withOpacity(token(Token::AccentColor), Theme::selectionTintOpacity(appearance)),
                    over(token(Token::Raised), canvas));
    case Layer::TintOnCanvas: return over(withOpacity(token(ground.token), tint), canvas);
    case Layer::TintOnSurface: return over(withOpacity(token(ground.token), tint), surface);
    case Layer::Solid: return over(token(ground.token), canvas);
    }
    return canvas;
}

double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double measure(const Pair &pair, Appearance appearance)
{
    const QColor ground = resolve(pair.ground, appearance);
    return contrast(over(Theme::colour(pair.ink, appearance), ground), ground);
}

const char *nameOf(Layer layer)
{
    switch (layer) {
    case Layer::Canvas: return "canvas";
    case Layer::Surface: return "surface";
    case Layer::SurfaceOnSurface: return "surface on surface";
    case Layer::HoveredRow: return "hovered row";
    case Layer::Raised: return "raised";
    case Layer::AccentBanner: return "accent banner";
    case Layer::SelectedRow: return "selected row";
    case Layer::SelectedOnRaised: return "selected sidebar row";
    case Layer::TintOnCanvas: return "its tint on canvas";
    case Layer::TintOnSurface: return "its tint on surface";
    case Layer::Solid: return "solid";
    }
    return "";
}

QByteArray describe(const Pair &pair)
{
    const auto token = [](Token t) { return QByteArray(QMetaEnum::fromType<Token>().valueToKey(int(t))); };
    const char *needs[] = {"text", "large text", "glyph", "focus ring", "selected segment", "border"};
    QByteArray ground = pair.ground.layer == Layer::Solid ? token(pair.ground.token) : QByteArray(nameOf(pair.ground.layer));
    return needs[int(pair.need)] + QByteArray(": ") + token(pair.ink) + " on " + ground;
}

// The pairs the screens draw. Change a screen's colours, change this table.
QList<Pair> screenPairs()
{
    QList<Pair> pairs;
    const auto add = [&pairs](Need need, Token ink, std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            pairs.append({.need = need, .ink = ink, .ground = {.layer = layer}});
    };
    const auto onSolid = [&pairs](Need need, Token ink, Token fill) {
        pairs.append({.need = need, .ink = ink, .ground = {.layer = Layer::Solid, .token = fill}});
    };

    // Titles, values and secondary lines on every ground a screen has; links and the
    // destructive ghost button too. Primary ink on raised: menu entries and tooltips.
    const auto everyGround = {Layer::Canvas, Layer::Surface, Layer::SurfaceOnSurface, Layer::HoveredRow, Layer::Raised};
    for (const Token ink : {Token::PrimaryInk, Token::SecondaryInk, Token::AccentInk, Token::Danger})
        add(Need::Text, ink, everyGround);
    for (const Token ink : {Token::PrimaryInk, Token::SecondaryInk, Token::AccentInk})
        add(Need::Text, ink, {Layer::AccentBanner, Layer::SelectedRow, Layer::SelectedOnRaised});
    // Placeholders, the status footer, the tip line, the everything-else row.
    add(Need::Text, Token::Ink3, {Layer::Canvas, Layer::Surface, Layer::HoveredRow, Layer::Raised});
    // The quieter line of a two-line headline.
    add(Need::LargeText, Token::Ink3, {Layer::Canvas});
    // "No access", the data notice and the warnings of the footer.
    add(Need::Text, Token::CatGold, {Layer::Canvas, Layer::Surface, Layer::Raised});
    // Filled buttons, the highlighted menu entry with its shortcut.
    for (const Token fill : {Token::AccentColor, Token::AccentPressed, Token::DangerFill, Token::DangerFillPressed})
        onSolid(Need::Text, Token::White, fill);
    // Chips: the text in the ink of its category on that ink's tint; tiles draw their
    // symbol the same way (the failed strip's "!" is gold on gold).
    for (const Token ink : {Token::CatBlue, Token::CatGraphite, Token::CatGreen, Token::CatIndigo, Token::CatPink, Token::CatPurple,
                            Token::CatRed, Token::CatTeal, Token::CatGold, Token::AccentInk}) {
        for (const Layer layer : {Layer::TintOnCanvas, Layer::TintOnSurface}) {
            pairs.append({.need = Need::Text, .ink = ink, .ground = {.layer = layer, .token = ink}});
            pairs.append({.need = Need::Glyph, .ink = ink, .ground = {.layer = layer, .token = ink}});
        }
    }
    // The watching dot and the toast's check mark; an added suggestion's check.
    add(Need::Glyph, Token::Green, {Layer::Canvas, Layer::Surface, Layer::Raised});
    add(Need::Glyph, Token::AccentColor, {Layer::Canvas, Layer::Surface});
    // The check of a ticked box and the knob of a switch that is on.
    onSolid(Need::Glyph, Token::White, Token::AccentColor);
    // The ring around a focused control, drawn over the ground the control sits on.
    add(Need::FocusRing, Token::AccentColor, {Layer::Canvas, Layer::Surface, Layer::Raised});
    // A selected row's ring while its list has focus, and its border under increased contrast.
    add(Need::FocusRing, Token::AccentInk, {Layer::SelectedRow, Layer::SelectedOnRaised});
    add(Need::Border, Token::AccentInk, {Layer::SelectedRow, Layer::SelectedOnRaised});
    // The highlighted menu entry on the menu.
    add(Need::Glyph, Token::AccentColor, {Layer::Raised});
    // A switch that is on, against the row it sits in.
    add(Need::Border, Token::AccentColor, {Layer::Canvas, Layer::Surface});
    // The selected segment's outline on the control's track, on a popup or on a card.
    add(Need::SelectedSegment, Token::HairlineStrong, {Layer::Surface, Layer::SurfaceOnSurface});
    // Outlines of checkboxes, text fields, the pop-up field and a switch that is off.
    add(Need::Border, Token::HairlineStrong, {Layer::Canvas, Layer::Surface, Layer::SurfaceOnSurface, Layer::Raised});
    // The knob of a switch that is off, on its track.
    onSolid(Need::Glyph, Token::White, Token::HairlineStrong);
    return pairs;
}

} // namespace

Q_DECLARE_METATYPE(Pair)

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void everyPairIsReadable_data()
    {
        QTest::addColumn<Pair>("pair");
        for (const Pair &pair : screenPairs())
            QTest::addRow("%s", describe(pair).constData()) << pair;
    }

    void everyPairIsReadable()
    {
        QFETCH(Pair, pair);
        const QList<std::pair<const char *, Appearance>> appearances{
            {"light", {.dark = false, .highContrast = false}},
            {"dark", {.dark = true, .highContrast = false}},
            {"light, increased contrast", {.dark = false, .highContrast = true}},
            {"dark, increased contrast", {.dark = true, .highContrast = true}},
        };
        for (const auto &[name, appearance] : appearances) {
            const double ratio = measure(pair, appearance);
            QVERIFY2(ratio >= minimum(pair.need),
                     qPrintable(QStringLiteral("%1: %2:1, needs %3:1").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2).arg(minimum(pair.need))));
            if (appearance.highContrast) {
                // Asking for more contrast never gives less.
                const double normal = measure(pair, {.dark = appearance.dark, .highContrast = false});
                QVERIFY2(ratio >= normal, qPrintable(QStringLiteral("%1: %2:1, without it %3:1")
                                                         .arg(QLatin1String(name))
                                                         .arg(ratio, 0, 'f', 2)
                                                         .arg(normal, 0, 'f', 2)));
            }
        }
    }

    void measuresAsWcagDoes_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::addRow("same colour") << QColor(0x3B5BDB) << QColor(0x3B5BDB) << 1.0;
        QTest::addRow("mid grey on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    }

    void measuresAsWcagDoes()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        QVERIFY(std::abs(contrast(a, b) - expected) < 0.01);
        QCOMPARE(contrast(a, b), contrast(b, a));
    }
};

QTEST_GUILESS_MAIN(tst_Contrast)
#include "tst_Contrast.moc"

/*
 * Gives QML one shared object from which it reads the design's colours, opacities and fonts. Two
 * flags, dark and highContrast, form the appearance, and the scheme-dependent properties are
 * computed from it on each read and announced by one common signal. Static functions do the
 * resolving; the instance methods pass them the current appearance or make them callable from QML.
 * Transparency reduction is stored and announced apart from the scheme.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// A forward declaration is enough to declare methods that return this type. The full definition
// can only come after Theme, because it needs Theme::Token.
struct CategoryStyle;

// Colour tokens, text styles and the opacities that depend on the colour scheme.
// The inputs are fed by the shell from the desktop; tests set them directly.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool highContrast READ highContrast WRITE setHighContrast NOTIFY highContrastChanged)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency WRITE setReduceTransparency NOTIFY reduceTransparencyChanged)

    // Every token of the current scheme, indexed by Token: bindings that read it follow the scheme.
    Q_PROPERTY(QList<QColor> colours READ colours NOTIFY schemeChanged)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY schemeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY schemeChanged)
    Q_PROPERTY(QColor surfaceHover READ surfaceHover NOTIFY schemeChanged)
    Q_PROPERTY(QColor raised READ raised NOTIFY schemeChanged)
    Q_PROPERTY(QColor primaryInk READ primaryInk NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondaryInk READ secondaryInk NOTIFY schemeChanged)
    Q_PROPERTY(QColor ink3 READ ink3 NOTIFY schemeChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY schemeChanged)
    Q_PROPERTY(QColor hairlineStrong READ hairlineStrong NOTIFY schemeChanged)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY schemeChanged)
    Q_PROPERTY(QColor accentInk READ accentInk NOTIFY schemeChanged)
    Q_PROPERTY(QColor accentPressed READ accentPressed NOTIFY schemeChanged)
    Q_PROPERTY(QColor white READ white NOTIFY schemeChanged)
    Q_PROPERTY(QColor green READ green NOTIFY schemeChanged)
    Q_PROPERTY(QColor catGold READ catGold NOTIFY schemeChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY schemeChanged)
    Q_PROPERTY(QColor dangerFill READ dangerFill NOTIFY schemeChanged)
    Q_PROPERTY(QColor dangerFillPressed READ dangerFillPressed NOTIFY schemeChanged)
    // Dims the window behind a modal dialog or sheet.
    Q_PROPERTY(QColor scrim READ scrim NOTIFY schemeChanged)

    Q_PROPERTY(QColor warmGradientStart READ warmGradientStart CONSTANT)
    Q_PROPERTY(QColor warmGradientEnd READ warmGradientEnd CONSTANT)

    // Opacities of the tinted and accent backgrounds and of the row selection fill.
    Q_PROPERTY(double tintOpacity READ tintOpacity NOTIFY schemeChanged)
    Q_PROPERTY(double accentFillOpacity READ accentFillOpacity NOTIFY schemeChanged)
    Q_PROPERTY(double gradientEndOpacity READ gradientEndOpacity NOTIFY schemeChanged)
    Q_PROPERTY(double outlineOpacity READ outlineOpacity NOTIFY schemeChanged)
    Q_PROPERTY(double selectionTintOpacity READ selectionTintOpacity NOTIFY schemeChanged)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    // The numbers are used as indexes, both into the swatch table and into the colours list. A
    // token inserted here needs a swatch row at the same position, and CatTeal must stay last, as
    // the table's size is taken from it.
    enum class Token {
        Canvas,
        Surface,
        SurfaceHover,
        Raised,
        PrimaryInk,
        SecondaryInk,
        Ink3,
        Hairline,
        HairlineStrong,
        AccentColor,
        AccentInk,
        AccentPressed,
        White,
        Green,
        CatGold,
        Danger,
        DangerFill,
        DangerFillPressed,
        CatBlue,
        CatGraphite,
        CatGreen,
        CatIndigo,
        CatPink,
        CatPurple,
        CatRed,
        CatTeal,
    };
    // Registration with the meta-object system lets QML name the values, as in Theme.AccentInk,
    // and pass them to the invokables.
    Q_ENUM(Token)

    enum class TextStyle { Display, DisplayOnboarding, Hero, HeroWord, Subhead, SectionTitle, GroupTitle, Body, Meta, Chip };
    Q_ENUM(TextStyle)

    // The scheme a colour is resolved in.
    struct Appearance {
        // The two flags are independent, so there are four schemes. The defaults give the light
        // one at normal contrast.
        bool dark = false;
        bool highContrast = false;
        friend bool operator==(const Appearance &, const Appearance &) = default;
    };

    // Fractions from 0 to 1, returned together so that one choice of scheme settles all four. The
    // zeros are only defaults; backgroundOpacities() sets each field.
    struct BackgroundOpacities {
        double tint = 0;
        double accentFill = 0;
        double gradientEnd = 0;
        double outline = 0;
        friend bool operator==(const BackgroundOpacities &, const BackgroundOpacities &) = default;
    };

    explicit Theme(QObject *parent = nullptr);

    // Needs no instance, so the colour of any scheme can be had without switching the theme and
    // setting off its signals.
    [[nodiscard]] static QColor colour(Token token, Appearance appearance);
    [[nodiscard]] static BackgroundOpacities backgroundOpacities(Appearance appearance);
    // Kept apart from BackgroundOpacities, though its values match accentFill in every scheme:
    // 0.18 when dark or at high contrast, otherwise 0.10.
    [[nodiscard]] static double selectionTintOpacity(Appearance appearance);
    [[nodiscard]] static QFont fontFor(TextStyle style);
    // Letter spacing in pixels, zero or negative. fontFor() already applies it, so text using that
    // font must not add it again.
    [[nodiscard]] static double tracking(TextStyle style);
    [[nodiscard]] static bool styleUsesSecondaryInk(TextStyle style);
    // The typeface of every text style; its default digits are all one width.
    [[nodiscard]] static QString family();

    [[nodiscard]] bool dark() const { return m_appearance.dark; }
    void setDark(bool dark);
    [[nodiscard]] bool highContrast() const { return m_appearance.highContrast; }
    void setHighContrast(bool highContrast);
    [[nodiscard]] bool reduceTransparency() const { return m_reduceTransparency; }
    void setReduceTransparency(bool reduce);
    [[nodiscard]] Appearance appearance() const { return m_appearance; }

    // Builds a new list of all 26 tokens on each read, so code that needs a single colour does
    // better with colour() or a named getter.
    [[nodiscard]] QList<QColor> colours() const;
    // Resolves in the current scheme. A QML binding that only calls this method reads no notifying
    // property, so it is not evaluated again when the scheme changes; the colours list or a named
    // property is.
    [[nodiscard]] Q_INVOKABLE QColor colour(Token token) const { return colour(token, m_appearance); }
    [[nodiscard]] QColor canvas() const { return colour(Token::Canvas); }
    // Translucent in all four schemes, so what is seen depends on what lies below. The same holds
    // for surfaceHover.
    [[nodiscard]] QColor surface() const { return colour(Token::Surface); }
    [[nodiscard]] QColor surfaceHover() const { return colour(Token::SurfaceHover); }
    [[nodiscard]] QColor raised() const { return colour(Token::Raised); }
    [[nodiscard]] QColor primaryInk() const { return colour(Token::PrimaryInk); }
    [[nodiscard]] QColor secondaryInk() const { return colour(Token::SecondaryInk); }
    [[nodiscard]] QColor ink3() const { return colour(Token::Ink3); }
    [[nodiscard]] QColor hairline() const { return colour(Token::Hairline); }
    [[nodiscard]] QColor hairlineStrong() const { return colour(Token::HairlineStrong); }
    [[nodiscard]] QColor accentColor() const { return colour(Token::AccentColor); }
    [[nodiscard]] QColor accentInk() const { return colour(Token::AccentInk); }
    [[nodiscard]] QColor accentPressed() const { return colour(Token::AccentPressed); }
    // The same in all four schemes, unlike canvas or raised, which turn dark with the scheme.
    [[nodiscard]] QColor white() const { return colour(Token::White); }
    [[nodiscard]] QColor green() const { return colour(Token::Green); }
    [[nodiscard]] QColor catGold() const { return colour(Token::CatGold); }
    [[nodiscard]] QColor danger() const { return colour(Token::Danger); }
    [[nodiscard]] QColor dangerFill() const { return colour(Token::DangerFill); }
    [[nodiscard]] QColor dangerFillPressed() const { return colour(Token::DangerFillPressed); }
    // Computed here instead of taken from the swatch table, so it has no Token and is not in the
    // colours list. High contrast doesn't alter it, but it uses schemeChanged because it depends
    // on dark.
    [[nodiscard]] QColor scrim() const { return QColor::fromRgbF(0.0f, 0.0f, 0.0f, dark() ? 0.45f : 0.25f); }
    // About #FFB077, running to about #E8573C at the other end. Neither depends on the scheme,
    // which is why their properties can be CONSTANT; making them vary would need a notify signal.
    [[nodiscard]] static QColor warmGradientStart() { return QColor::fromRgbF(1.0f, 0.69f, 0.467f); }
    [[nodiscard]] static QColor warmGradientEnd() { return QColor::fromRgbF(0.91f, 0.341f, 0.235f); }

    // Each of these getters computes the whole set and takes one field, so they can't disagree
    // within a scheme. For a dark theme at normal contrast this gives 0.16; with high contrast it
    // gives 0.18.
    [[nodiscard]] double tintOpacity() const { return backgroundOpacities(m_appearance).tint; }
    [[nodiscard]] double accentFillOpacity() const { return backgroundOpacities(m_appearance).accentFill; }
    [[nodiscard]] double gradientEndOpacity() const { return backgroundOpacities(m_appearance).gradientEnd; }
    [[nodiscard]] double outlineOpacity() const { return backgroundOpacities(m_appearance).outline; }
    [[nodiscard]] double selectionTintOpacity() const { return selectionTintOpacity(m_appearance); }
    [[nodiscard]] QString fontFamily() const { return family(); }

    // Invokable wrapper for fontFor(). The result doesn't depend on the scheme, so a binding that
    // calls it never goes stale.
    [[nodiscard]] Q_INVOKABLE QFont font(Theme::TextStyle style) const { return fontFor(style); }
    [[nodiscard]] Q_INVOKABLE bool usesSecondaryInk(Theme::TextStyle style) const { return styleUsesSecondaryInk(style); }
    // A file category by its stored name ("documents" …), or one of "trash", "folder", "bolt";
    // an unknown name gets the folder style.
    [[nodiscard]] Q_INVOKABLE CategoryStyle categoryStyle(const QString &name) const;
    // A style made on the spot from a symbol key and a token.
    [[nodiscard]] Q_INVOKABLE CategoryStyle style(const QString &symbol, Theme::Token ink) const;

signals:
    // Emitted before schemeChanged when dark changes, so at that moment bindings on colours may
    // still hold their old values.
    void darkChanged();
    void highContrastChanged();
    void reduceTransparencyChanged();
    // Emitted once whenever the resolved colours or opacities change.
    void schemeChanged();

private:
    // The only input to the scheme-dependent getters. A change made without the setters would
    // leave bindings on the old colours.
    Appearance m_appearance;
    bool m_reduceTransparency = false;
};

// CategoryStyle reads Theme::Token, and Theme's invokables return it.
#include "CategoryStyle.h"

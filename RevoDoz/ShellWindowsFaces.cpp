#include "ShellWindowsFaces.h"

#include "Theme.h"

#include <QFontMetricsF>

namespace ShellWindowsFaces {

QList<QFont> firstScreen()
{
    using Style = Theme::TextStyle;
    // The theme's styles, and the sizes and weights set beside them, as found by breaking
    // on font engine creation while the window is made.
    struct Face {
        Style style;
        int pixelSize = 0;
        QFont::Weight weight = QFont::Normal;
    };
    const Face faces[] = {
        {Style::Body},
        {Style::Body, 13, QFont::DemiBold},
        {Style::Body, 13, QFont::Medium},
        {Style::Body, 13, QFont::Bold},
        {Style::GroupTitle},
        {Style::Subhead},
        {Style::Subhead, 15, QFont::Medium},
        {Style::Body, 17, QFont::DemiBold},
        {Style::Chip},
        {Style::Meta, 12, QFont::Medium},
        {Style::Display},
        {Style::HeroWord},
        {Style::Meta},
    };
    QList<QFont> fonts;
    for (const Face &face : faces) {
        QFont font = Theme::fontFor(face.style);
        if (face.pixelSize > 0) {
            font.setPixelSize(face.pixelSize);
            font.setWeight(face.weight);
        }
        fonts.append(font);
    }
    return fonts;
}

void open(const QFont &face)
{
    // A text's layout asks for the common script's engine first, then its own script's.
    const QFontMetricsF metrics(face);
    (void)metrics.height();
    (void)metrics.horizontalAdvance(QStringLiteral("Ag"));
}

} // namespace ShellWindowsFaces

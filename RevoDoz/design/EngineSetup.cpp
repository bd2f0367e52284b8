#include "EngineSetup.h"

#include "AccessibleItems.h"
#include "FileIconProvider.h"
#include "LocalOnlyNetworkAccess.h"
#include "Motion.h"
#include "SymbolImageProvider.h"
#include "Theme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThreadPool>

#include <memory>

namespace {

QPalette paletteFor(const Theme &theme)
{
    // Every role is set: a partial palette mixes the desktop's colours with ours.
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor &colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, theme.canvas());
    set(QPalette::WindowText, theme.primaryInk());
    set(QPalette::Base, theme.raised());
    set(QPalette::AlternateBase, theme.surface());
    set(QPalette::ToolTipBase, theme.raised());
    set(QPalette::ToolTipText, theme.primaryInk());
    set(QPalette::PlaceholderText, theme.ink3());
    set(QPalette::Text, theme.primaryInk());
    set(QPalette::Button, theme.surface());
    set(QPalette::ButtonText, theme.primaryInk());
    set(QPalette::BrightText, theme.white());
    set(QPalette::Light, theme.raised());
    set(QPalette::Midlight, theme.surfaceHover());
    // Separators of menus and tool bars are hairlines.
    set(QPalette::Mid, theme.hairline());
    set(QPalette::Dark, theme.secondaryInk());
    set(QPalette::Shadow, QColor(0, 0, 0, theme.dark() ? 160 : 60));
    set(QPalette::Highlight, theme.accentColor());
    set(QPalette::HighlightedText, theme.white());
    set(QPalette::Link, theme.accentInk());
    set(QPalette::LinkVisited, theme.accentInk());
    QColor disabledText = theme.primaryInk();
    disabledText.setAlphaF(0.4f);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// A singleton of the module as the engine's QML sees it. Importing the module from QML
// registers its types, which a static module does only on first import.
QObject *singleton(QQmlEngine &engine, const char *name)
{
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQml\nimport Ziru.Design\nQtObject { readonly property QtObject instance: ")
                          + name + QByteArrayLiteral(" }"),
                      QUrl());
    const std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("instance").value<QObject *>() : nullptr;
}

} // namespace

namespace EngineSetup {

Theme *theme(QQmlEngine &engine)
{
    return qobject_cast<Theme *>(singleton(engine, "Theme"));
}

Motion *motion(QQmlEngine &engine)
{
    return qobject_cast<Motion *>(singleton(engine, "Motion"));
}

void prepare(QQmlEngine &engine)
{
    // Stateless and thread-safe; the engine does not own its factory.
    static LocalOnlyNetworkAccessFactory networkAccess;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    FileIconProvider::ensureIconTheme();
    engine.addImageProvider(QStringLiteral("fileicon"), new FileIconProvider);
    engine.setNetworkAccessManagerFactory(&networkAccess);
    AccessibleItems::install();
}

void warmUpFonts()
{
    // The font database is thread-safe; the global pool waits for the task at exit.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::styles(Theme::family()); });
}

void followTheme(QQmlEngine &engine)
{
    QFont font = Theme::fontFor(Theme::TextStyle::Body);
    QGuiApplication::setFont(font);
    Theme *theme = EngineSetup::theme(engine);
    if (!theme)
        return;
    QGuiApplication::setPalette(paletteFor(*theme));
    QObject::connect(theme, &Theme::schemeChanged, &engine, [theme] { QGuiApplication::setPalette(paletteFor(*theme)); });
}

} // namespace EngineSetup

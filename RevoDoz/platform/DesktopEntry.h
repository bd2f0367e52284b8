#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Writing values of freedesktop desktop entries (.desktop files).
namespace DesktopEntry {

// The application's identifier: its D-Bus name, desktop file and log categories.
inline const QString applicationId = QStringLiteral("app.larkspan.ziru");

// One argument of an Exec line: quoted when it holds a reserved character, with `"`,
// backquote, `$` and `\` escaped inside the quotes, `%` doubled, and then escaped
// once more as a string value (each `\` doubled). None for a newline or carriage
// return, which no Exec line can carry.
[[nodiscard]] std::optional<QString> execArgument(const QString &argument);

// The whole Exec value of `program` (an absolute path) followed by `arguments`; none
// when the path is relative or an argument cannot be written.
[[nodiscard]] std::optional<QString> execLine(const QString &program, const QStringList &arguments);

// The program to start at login: the AppImage file when running from an AppImage's
// mount (which is gone once it quits), else the running program itself.
[[nodiscard]] QString launchProgram(const QString &runningProgram, const QString &appImage,
                                    const QString &tempFolder);

} // namespace DesktopEntry

/*
 * Builds the text of a desktop entry's Exec line and picks the program it should start. execLine()
 * passes the program and each argument through execArgument() and fails as a whole if one of them
 * can't be written, so no partial command comes out.
 */
#include "DesktopEntry.h"

#include "InstallLocation.h"

namespace DesktopEntry {

namespace {

bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

} // namespace

// The two passes must stay in this order, as a reader undoes them in reverse. The argument a$b
// needs quotes and first becomes "a\$b"; the second pass doubles the backslash, giving "a\\$b". A
// line break gives nothing, since it would end the entry's line.
std::optional<QString> execArgument(const QString &argument)
{
    if (argument.contains(QLatin1Char('\n')) || argument.contains(QLatin1Char('\r')))
        return std::nullopt;
    // An empty argument needs quotes, or it would vanish between the spaces.
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || isReserved(c);

    // First the Exec quoting rules, then the escapes of a string value.
    QString quoted;
    if (quote)
        quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        // A single percent sign would start a field code such as %u.
        if (c == QLatin1Char('%')) {
            quoted += QStringLiteral("%%");
            continue;
        }
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    if (quote)
        quoted += QLatin1Char('"');

    QString value;
    for (const QChar c : std::as_const(quoted)) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

std::optional<QString> execLine(const QString &program, const QStringList &arguments)
{
    // Only an absolute path is taken, so the result does not depend on a search path or working
    // folder.
    if (!program.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringList parts;
    for (const QString &argument : QStringList{program} + arguments) {
        const std::optional<QString> written = execArgument(argument);
        if (!written)
            return std::nullopt;
        parts.append(*written);
    }
    return parts.join(QLatin1Char(' '));
}

QString launchProgram(const QString &runningProgram, const QString &appImage, const QString &tempFolder)
{
    // An AppImage's mount goes away when the program ends, so a path inside it would not work at
    // the next start. The image file itself is used when its path is absolute.
    if (InstallLocationPolicy::isAppImageMount(runningProgram, tempFolder) && appImage.startsWith(QLatin1Char('/')))
        return appImage;
    return runningProgram;
}

} // namespace DesktopEntry

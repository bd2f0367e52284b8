/*
 * Works out the home, data, trash and default watched folders, and answers questions about paths
 * against them. make derives them from a given home alone; standard starts from make and then
 * replaces what the environment or the user's folder settings place elsewhere. The methods on a
 * finished value compare text and do not read the disk.
 */
#include "TidyLocations.h"

#include "text/Text.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString trashFilesUnderDataHome = QStringLiteral("/Trash/files");

bool isAbsolute(const QString &path)
{
    return path.startsWith(QLatin1Char('/'));
}

// Empty when HOME is unset or relative, which tells callers to use their own fallback.
QString environmentHome()
{
    const QString home = qEnvironmentVariable("HOME");
    return isAbsolute(home) ? Text::standardized(home) : QString();
}

// The XDG user folder, unless user-dirs.dirs leaves it unset or points it at home.
QString userFolder(QStandardPaths::StandardLocation location, const QString &home, const QString &fallbackName)
{
    const QString folder = Text::standardized(QStandardPaths::writableLocation(location));
    // A setting that points at home would otherwise make the whole home folder a default watched
    // folder.
    if (folder.isEmpty() || folder == home || !isAbsolute(folder))
        return Text::appendingPathComponent(home, fallbackName);
    return folder;
}

// The added slash keeps /a/Trash2 from counting as inside /a/Trash.
bool startsWithFolder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

TidyLocations TidyLocations::make(const QString &home, const QString &dataFolder, const QString &trashDisplayName)
{
    const QString standardHome = Text::standardized(home);
    return TidyLocations{
        .home = standardHome,
        .dataFolder = Text::standardized(dataFolder),
        .trashDisplayName = trashDisplayName,
        .trashFolder = standardHome + QStringLiteral("/.local/share") + trashFilesUnderDataHome,
        .defaultWatchedFolders = {Text::appendingPathComponent(standardHome, QStringLiteral("Desktop")),
                                  Text::appendingPathComponent(standardHome, QStringLiteral("Downloads"))},
    };
}

// A relative XDG_DATA_HOME is ignored like an unset one. With HOME=/home/u the result is then
// /home/u/.local/share; without a usable HOME it is empty.
QString TidyLocations::standardDataHome()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (isAbsolute(dataHome))
        return Text::standardized(dataHome);
    const QString home = environmentHome();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/share");
}

TidyLocations TidyLocations::standard()
{
    QString home = environmentHome();
    if (home.isEmpty())
        home = Text::standardized(QDir::homePath());
    QString dataHome = standardDataHome();
    if (dataHome.isEmpty())
        dataHome = home + QStringLiteral("/.local/share");
    TidyLocations locations = make(home, dataHome + QStringLiteral("/app.larkspan.ziru"));
    // make placed the trash under home, but XDG_DATA_HOME may have moved it.
    locations.trashFolder = dataHome + trashFilesUnderDataHome;
    locations.defaultWatchedFolders = {userFolder(QStandardPaths::DesktopLocation, home, QStringLiteral("Desktop")),
                                       userFolder(QStandardPaths::DownloadLocation, home, QStringLiteral("Downloads"))};
    return locations;
}

QString TidyLocations::expandingTilde(const QString &path) const
{
    // Spaces and tabs only: a line break is part of the text.
    qsizetype first = 0;
    qsizetype end = path.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < end && blank(path.at(first)))
        ++first;
    while (end > first && blank(path.at(end - 1)))
        --end;
    const QString trimmed = path.mid(first, end - first);
    if (trimmed == QLatin1String("~"))
        return home;
    // Cutting only the tilde keeps the slash: "~/Docs" becomes /home/u/Docs. A form such as
    // "~name/Docs" is returned trimmed but unexpanded.
    if (trimmed.startsWith(QLatin1String("~/")))
        return home + trimmed.mid(1);
    return trimmed;
}

// The path is compared as given, so it should be standardised already. The slash in the test
// leaves /home/u2 alone when home is /home/u.
QString TidyLocations::abbreviatingWithTilde(const QString &path) const
{
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

// The parent of the trash's files folder is tested, so its info folder counts as trash too.
bool TidyLocations::isInTrash(const QString &path) const
{
    const QString standard = Text::standardized(path);
    if (startsWithFolder(standard, Text::parentPath(trashFolder)))
        return true;
    const QString uid = QString::number(::getuid());
    // With a closing slash the trash folder itself matches, and user 100 does not match
    // .Trash-1000.
    const QString withSlash = standard + QLatin1Char('/');
    return withSlash.contains(QStringLiteral("/.Trash/") + uid + QLatin1Char('/'))
        || withSlash.contains(QStringLiteral("/.Trash-") + uid + QLatin1Char('/'));
}

#pragma once

#include <QString>
#include <QStringList>

// Where the user's home, the application's data and the Trash are. Created once at
// start and passed down unchanged.
struct TidyLocations
{
    QString home;
    QString dataFolder;
    QString trashDisplayName;
    // The home trash's "files" folder: where Trash moves are planned to.
    QString trashFolder;
    // Desktop, then Downloads.
    QStringList defaultWatchedFolders;

    // From a home and data folder: the trash under home/.local/share/Trash and the
    // watched folders home/Desktop and home/Downloads. Paths are standardised.
    [[nodiscard]] static TidyLocations make(const QString &home, const QString &dataFolder,
                                            const QString &trashDisplayName = QStringLiteral("Trash"));

    // The running user's: $HOME, $XDG_DATA_HOME/app.larkspan.ziru, the home trash
    // under $XDG_DATA_HOME, and the XDG Desktop and Download folders (falling back to
    // home/Desktop and home/Downloads).
    [[nodiscard]] static TidyLocations standard();

    // $XDG_DATA_HOME when absolute, else $HOME/.local/share; empty when neither
    // names an absolute folder (never a folder relative to the working directory).
    [[nodiscard]] static QString standardDataHome();

    // "~" and a leading "~/" become the home folder; surrounding spaces and tabs trimmed.
    [[nodiscard]] QString expandingTilde(const QString &path) const;
    // The home folder itself becomes "~", a path inside it "~/…".
    [[nodiscard]] QString abbreviatingWithTilde(const QString &path) const;

    // Whether `path` lies in a trash (or is one): the home trash or a top-directory
    // trash of the running user ($topdir/.Trash/$uid or $topdir/.Trash-$uid).
    [[nodiscard]] bool isInTrash(const QString &path) const;

    friend bool operator==(const TidyLocations &, const TidyLocations &) = default;
};

#pragma once

#include "text/EnumText.h"
#include "fs/FsError.h"
#include "fs/TidyLocations.h"
#include "history/HistoryEntry.h"
#include "rules/TidySettings.h"
#include "store/JSONStoreFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace LegacyFileEnums {
Q_NAMESPACE

enum class MigrationErrorKind {
    couldNotWrite,      // writing a current store file failed
    verificationFailed, // a written store file did not read back the same
};
Q_ENUM_NS(MigrationErrorKind)

} // namespace LegacyFileEnums

// Why carrying the older data over stopped.
struct MigrationError
{
    using Kind = LegacyFileEnums::MigrationErrorKind;

    Kind kind = Kind::couldNotWrite;
    QString fileName = {};    // empty when the failing step was not the write itself
    QString description = {}; // couldNotWrite: the system's text

    [[nodiscard]] static MigrationError couldNotWrite(const QString &fileName, const QString &description)
    {
        return {.kind = Kind::couldNotWrite, .fileName = fileName, .description = description};
    }
    [[nodiscard]] static MigrationError verificationFailed(const QString &fileName)
    {
        return {.kind = Kind::verificationFailed, .fileName = fileName};
    }

    friend bool operator==(const MigrationError &, const MigrationError &) = default;
};

// Where the prototype's files and the current stores lie, and the file work of the
// one-time import. Runs off the main thread; nothing else writes the stores meanwhile.
struct LegacyFiles
{
    QString legacyFolder = {}; // the prototype's data folder
    TidyLocations locations = {};
    // How store files are written: JSONStoreFile::write unless a test stands in.
    std::function<FsStatus(const JSONStoreFile &file, const QByteArray &bytes)> writeFile = {};

    // What the file phase did; carried-over files get the new extension afterwards.
    struct Written
    {
        bool folderExists = false;
        std::optional<TidySettings> settings = {};
        QStringList carriedOver = {};  // legacy files whose content is in the stores now
        QStringList leftUntouched = {}; // legacy files that could not be read or carried over
        std::optional<MigrationError> failure = {};

        friend bool operator==(const Written &, const Written &) = default;
    };

    // $XDG_DATA_HOME/Cobbletop; empty without a data home.
    [[nodiscard]] static QString standardLegacyFolder();

    [[nodiscard]] QString legacyFile(const QString &name) const;

    // The settings, then the history; a failure of either ends the phase. A missing
    // legacy folder, or a file in its place, gives an empty result.
    [[nodiscard]] Written carryOver(const QDateTime &now) const;

    // "settings.json" into `settings`, its rules into "rules.json" unless the data
    // folder already has a rules file. None, or why the phase must stop.
    [[nodiscard]] std::optional<MigrationError> importSettings(Written &written) const;
    // The legacy history and undo log merged into "history.json" of the data folder.
    [[nodiscard]] std::optional<MigrationError> importHistory(Written &written, const QDateTime &now) const;

    // `existing`, then each incoming entry whose id is not in the list yet.
    [[nodiscard]] static QList<HistoryEntry> mergeEntries(QList<HistoryEntry> existing,
                                                          const QList<HistoryEntry> &incoming);

    // Through `writeFile` when set.
    [[nodiscard]] FsStatus write(const JSONStoreFile &file, const QByteArray &bytes) const;
};

#include "LegacyDataMigrator.h"

#include "fs/FileMoves.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

LegacyDataMigrator::LegacyDataMigrator(PreferencesStore preferences, const QString &legacyFolder,
                                       const TidyLocations &locations)
    : preferences(std::move(preferences))
    , files{.legacyFolder = legacyFolder, .locations = locations}
{
}

QCoro::Task<MigrationReport> LegacyDataMigrator::run(QDateTime now) const
{
    return runCopy(*this, std::move(now));
}

// The copy lives in the coroutine's frame, so the caller's migrator may go away.
QCoro::Task<MigrationReport> LegacyDataMigrator::runCopy(LegacyDataMigrator self, QDateTime now)
{
    if (self.preferences.dataSchemaVersion() >= schemaVersion)
        co_return MigrationReport{.outcome = MigrationReport::Outcome::alreadyDone()};

    // The futures are named: a capturing lambda may not be a temporary of the co_await
    // operand with g++ 12 (see SerialExecutor.cpp).
    const LegacyFiles files = self.files;
    QFuture<LegacyFiles::Written> phase = QtConcurrent::run([files, now] { return files.carryOver(now); });
    const LegacyFiles::Written written = co_await phase;

    // Also after a failure: the settings were read whole, and the next run reads them again.
    if (written.settings)
        self.preferences.saveSettings(*written.settings);

    if (written.failure) {
        MigrationReport report{
            .outcome = MigrationReport::Outcome::incomplete(*written.failure),
            .leftUntouched = written.leftUntouched,
        };
        if (written.settings)
            report.legacyRules = written.settings->rules;
        co_return report;
    }

    // Only what the renaming needs: the user defaults must not be released off the main thread.
    const MoveFile move = self.moveFile;
    const QStringList carriedOver = written.carriedOver;
    QFuture<Renamed> renaming =
        QtConcurrent::run([move, carriedOver] { return renameFiles(carriedOver, move); });
    const Renamed renamed = co_await renaming;

    self.preferences.setDataSchemaVersion(schemaVersion);
    co_return MigrationReport{
        .outcome = written.folderExists ? MigrationReport::Outcome::migrated()
                                        : MigrationReport::Outcome::nothingToMigrate(),
        .keptCopies = renamed.keptCopies,
        .leftUntouched = written.leftUntouched,
        .notRenamed = renamed.notRenamed,
    };
}

LegacyDataMigrator::Renamed LegacyDataMigrator::renameCarriedOver(const QStringList &carriedOver) const
{
    return renameFiles(carriedOver, moveFile);
}

LegacyDataMigrator::Renamed LegacyDataMigrator::renameFiles(const QStringList &carriedOver, const MoveFile &moveFile)
{
    Renamed renamed;
    for (const QString &path : carriedOver) {
        // The collision rule numbers before the last extension: "settings.json 2.migrated-v1".
        const QString target = path + QLatin1Char('.') + migratedExtension;
        const FsResult<QString> moved = moveFile ? moveFile(path, target) : FileMoves::moveToFreeName(path, target);
        if (moved)
            renamed.keptCopies.append(moved.value());
        else
            renamed.notRenamed.append(path);
    }
    return renamed;
}

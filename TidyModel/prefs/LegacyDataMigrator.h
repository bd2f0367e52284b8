#pragma once

#include "text/EnumText.h"
#include "LegacyFiles.h"
#include "PreferencesStore.h"

#include "fs/FsError.h"
#include "fs/TidyLocations.h"
#include "rules/Rule.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace LegacyMigrationEnums {
Q_NAMESPACE

enum class OutcomeKind { incomplete, alreadyDone, nothingToMigrate, migrated };
Q_ENUM_NS(OutcomeKind)

} // namespace LegacyMigrationEnums

// How the one-time import of the prototype's data ended.
struct MigrationReport
{
    struct Outcome
    {
        using Kind = LegacyMigrationEnums::OutcomeKind;

        Kind kind = Kind::alreadyDone;
        std::optional<MigrationError> error = {}; // incomplete: why

        [[nodiscard]] static Outcome incomplete(const MigrationError &error)
        {
            return {.kind = Kind::incomplete, .error = error};
        }
        [[nodiscard]] static Outcome alreadyDone() { return {.kind = Kind::alreadyDone}; }
        [[nodiscard]] static Outcome nothingToMigrate() { return {.kind = Kind::nothingToMigrate}; }
        [[nodiscard]] static Outcome migrated() { return {.kind = Kind::migrated}; }

        friend bool operator==(const Outcome &, const Outcome &) = default;
    };

    Outcome outcome = {};
    QStringList keptCopies = {};    // carried-over files at their new names
    QStringList leftUntouched = {}; // not carried over, left in place
    QStringList notRenamed = {};    // carried over, but still at their old names
    // Only after an incomplete run: the rules of the legacy settings, when read.
    std::optional<QList<Rule>> legacyRules = {};

    [[nodiscard]] bool finished() const { return outcome.kind != Outcome::Kind::incomplete; }

    friend bool operator==(const MigrationReport &, const MigrationReport &) = default;
};

// Carries the prototype's settings, rules, history and undo log over into the current
// stores once, at the first launch of this version, then keeps the legacy files under
// a new name. "dataSchemaVersion" records a finished run; until then every launch
// runs it again from the start, which is safe because each step looks at what the
// stores already hold.
struct LegacyDataMigrator
{
    static constexpr qint64 schemaVersion = 1;
    static inline const QString migratedExtension = QStringLiteral("migrated-v1");

    using MoveFile = std::function<FsResult<QString>(const QString &from, const QString &to)>;

    PreferencesStore preferences;
    LegacyFiles files;
    // How a carried-over file is renamed: FileMoves::moveToFreeName unless a test stands in.
    MoveFile moveFile = {};

    LegacyDataMigrator(PreferencesStore preferences, const QString &legacyFolder, const TidyLocations &locations);

    // Starts on the main thread, which stays free while the files are worked on.
    // Never fails; `now` prunes the history.
    [[nodiscard]] QCoro::Task<MigrationReport> run(QDateTime now) const;

    struct Renamed
    {
        QStringList keptCopies = {};
        QStringList notRenamed = {};

        friend bool operator==(const Renamed &, const Renamed &) = default;
    };

    // Each file to "<name>.migrated-v1", or the first free "<name> N.migrated-v1";
    // a failure leaves that file as it is and goes on with the next.
    [[nodiscard]] Renamed renameCarriedOver(const QStringList &carriedOver) const;

private:
    [[nodiscard]] static Renamed renameFiles(const QStringList &carriedOver, const MoveFile &moveFile);
    [[nodiscard]] static QCoro::Task<MigrationReport> runCopy(LegacyDataMigrator self, QDateTime now);
};

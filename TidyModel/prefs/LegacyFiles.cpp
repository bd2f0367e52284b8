/*
 * Imports the legacy settings file, history and undo log into the current rule and history stores.
 * carryOver runs the settings step and then the history step, both adding to one Written result:
 * the decoded settings, the legacy files carried over, those left untouched, and the first
 * failure. Legacy files are only read here; renaming them is left to the caller, which works from
 * the carriedOver list. Every store write goes through writeAndVerify, and data already in the
 * current stores takes precedence, so the import can be repeated.
 */
#include "LegacyFiles.h"

#include "RuleStore.h"

#include "fs/FileMoves.h"
#include "history/HistoryStore.h"
#include "history/LegacyUndoLog.h"
#include "text/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace {

const QLatin1String settingsFileName("settings.json");
const QLatin1String legacyFolderName("Cobbletop");

// A file that cannot be opened, fully read or parsed as a JSON object gives nullopt; the caller
// treats these cases alike.
std::optional<TidySettings> decodeSettings(const QString &path, const TidyLocations &locations)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so a partial read shows up only here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return TidySettings::fromJson(document.object(), locations);
}

// Writes `bytes`, then reads the file back and encodes what was read: a store file
// counts as written only when that gives the same bytes, so that nothing the store
// would drop on reading goes unnoticed.
template<typename Decode>
std::optional<MigrationError> writeAndVerify(const LegacyFiles &files, const JSONStoreFile &file,
                                             const QByteArray &bytes, const Decode &decode)
{
    const QString name = Text::lastPathComponent(file.url);
    if (const FsStatus written = files.write(file, bytes); !written)
        return MigrationError::couldNotWrite(name, written.error().message);
    const auto readBack = file.read(decode);
    if (readBack.kind != decltype(readBack.kind)::current || !readBack.content)
        return MigrationError::verificationFailed(name);
    if (StoreJson::encode(readBack.content->toJson()) != bytes)
        return MigrationError::verificationFailed(name);
    return std::nullopt;
}

} // namespace

QString LegacyFiles::standardLegacyFolder()
{
    const QString dataHome = TidyLocations::standardDataHome();
    // An empty data home gives an empty folder name, which carryOver takes as nothing to import.
    return dataHome.isEmpty() ? QString() : Text::appendingPathComponent(dataHome, legacyFolderName);
}

QString LegacyFiles::legacyFile(const QString &name) const
{
    return Text::appendingPathComponent(legacyFolder, name);
}

FsStatus LegacyFiles::write(const JSONStoreFile &file, const QByteArray &bytes) const
{
    // A set writeFile replaces only the writing; writeAndVerify still reads back through the store
    // file itself.
    return writeFile ? writeFile(file, bytes) : file.write(bytes);
}

LegacyFiles::Written LegacyFiles::carryOver(const QDateTime &now) const
{
    Written written;
    if (legacyFolder.isEmpty() || !QFileInfo(legacyFolder).isDir())
        return written;
    written.folderExists = true;
    written.failure = importSettings(written);
    // A failed settings step skips the history, and `written` still returns what was gathered up
    // to then.
    if (!written.failure)
        written.failure = importHistory(written, now);
    return written;
}

std::optional<MigrationError> LegacyFiles::importSettings(Written &written) const
{
    const QString path = legacyFile(settingsFileName);
    if (!FileMoves::exists(path))
        return std::nullopt;
    // Kept in the result before the rules are dealt with, so the caller gets the settings even
    // when the rules are not imported or their write fails.
    written.settings = decodeSettings(path, locations);
    // Undecodable settings are not a failure: the file stays in place and the import goes on to
    // the history.
    if (!written.settings) {
        written.leftUntouched.append(path);
        return std::nullopt;
    }

    const JSONStoreFile rulesFile = RulesFile::storeFile(locations.dataFolder);
    using Kind = JSONStoreFile::Contents<RulesFile::Envelope>::Kind;
    switch (RulesFile::read(rulesFile).kind) {
    case Kind::current:
        // The rules of this version win over the prototype's.
        written.carriedOver.append(path);
        return std::nullopt;
    // A rules file that exists but cannot be used here is not overwritten. The legacy file is
    // listed as untouched, since its rules were not taken over.
    case Kind::newer:
    case Kind::unreadable:
        written.leftUntouched.append(path);
        return std::nullopt;
    case Kind::missing:
        break;
    }

    // Returning on failure comes before the append below, so settings.json is listed as carried
    // over only once its rules are verified in the store.
    if (auto failure = writeAndVerify(*this, rulesFile, RulesFile::encode(written.settings->rules),
                                      &RulesFile::Envelope::fromJson))
        return failure;
    written.carriedOver.append(path);
    return std::nullopt;
}

std::optional<MigrationError> LegacyFiles::importHistory(Written &written, const QDateTime &now) const
{
    const auto decode = &HistoryFile::Envelope::fromJson;
    using Kind = JSONStoreFile::Contents<HistoryFile::Envelope>::Kind;
    const QString legacyHistoryPath = legacyFile(HistoryFile::fileName());
    const QString undoLogPath = legacyFile(LegacyUndoLog::fileName);

    const JSONStoreFile currentFile = HistoryFile::storeFile(locations.dataFolder);
    // Read before the legacy files, because its state decides whether anything can be merged at
    // all.
    const JSONStoreFile::Contents<HistoryFile::Envelope> current = currentFile.read(decode);
    QList<HistoryEntry> existing;
    switch (current.kind) {
    case Kind::newer:
    case Kind::unreadable:
        // Never written over: the legacy history waits for a history this version can read.
        for (const QString &path : {legacyHistoryPath, undoLogPath}) {
            if (FileMoves::exists(path))
                written.leftUntouched.append(path);
        }
        return std::nullopt;
    case Kind::missing:
        break;
    case Kind::current:
        existing = current.content->entries;
        break;
    }

    // `existing` stays unchanged beside the merged list, to tell at the end whether the store
    // needs writing.
    QList<HistoryEntry> merged = existing;
    QStringList imported;

    // The legacy history is read with the current schema version and decoder, so it goes through
    // the same checks as the store's own file.
    const JSONStoreFile legacyHistory{.url = legacyHistoryPath, .schemaVersion = HistoryFile::schemaVersion};
    const JSONStoreFile::Contents<HistoryFile::Envelope> legacy = legacyHistory.read(decode);
    switch (legacy.kind) {
    case Kind::current:
        // Merge order sets precedence. With A and B in the store, B and C in the legacy history,
        // and C and D in the undo log, the result is A, B, C, D, with B from the store and C from
        // the legacy history.
        merged = mergeEntries(std::move(merged), legacy.content->entries);
        imported.append(legacyHistoryPath);
        break;
    case Kind::newer:
    case Kind::unreadable:
        written.leftUntouched.append(legacyHistoryPath);
        break;
    case Kind::missing:
        break;
    }

    const LegacyUndoLog::Contents undoLog = LegacyUndoLog::read(undoLogPath);
    switch (undoLog.kind) {
    case LegacyUndoLog::Contents::Kind::entries:
        merged = mergeEntries(std::move(merged), undoLog.entries);
        imported.append(undoLogPath);
        break;
    case LegacyUndoLog::Contents::Kind::unreadable:
        written.leftUntouched.append(undoLogPath);
        break;
    case LegacyUndoLog::Contents::Kind::missing:
        break;
    }

    // With no legacy source read, the current history is left alone and not even pruned.
    if (imported.isEmpty())
        return std::nullopt;

    const QList<HistoryEntry> pruned = HistoryFile::prune(std::move(merged), now);
    // No write is needed when merging and pruning change nothing, as when an earlier run stored
    // the entries but did not finish. The sources still count as carried over.
    if (pruned != existing) {
        const QByteArray bytes = StoreJson::encode(HistoryFile::Envelope{.entries = pruned}.toJson());
        if (auto failure = writeAndVerify(*this, currentFile, bytes, decode))
            return failure;
    }
    // Both sources are added together, and only after the merged history is verified or found to
    // be already in place.
    written.carriedOver.append(imported);
    return std::nullopt;
}

// Appends the incoming entries whose id is not yet present, keeping the order of both lists; on a
// shared id the existing entry stays as it is.
QList<HistoryEntry> LegacyFiles::mergeEntries(QList<HistoryEntry> existing, const QList<HistoryEntry> &incoming)
{
    QSet<QUuid> ids;
    for (const HistoryEntry &entry : existing)
        ids.insert(entry.id);
    for (const HistoryEntry &entry : incoming) {
        if (ids.contains(entry.id))
            continue;
        // Recording the id at once also drops a repeat within `incoming` itself.
        ids.insert(entry.id);
        existing.append(entry);
    }
    return existing;
}

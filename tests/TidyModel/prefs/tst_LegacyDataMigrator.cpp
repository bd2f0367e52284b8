/*
 * Runs LegacyDataMigrator on fixture files in a temporary folder and checks what reaches the
 * preferences, the rules file and the history file. The checks follow the run through its steps:
 * the stores are written and read back, the old files are renamed, and schema version 1 marks the
 * work as done. A failed store write ends the run as incomplete with the version still 0, while
 * damaged old files or a failed renaming do not stop it from finishing. Tests that need a failure
 * replace the writeFile or moveFile function of the migrator before running it. A further run with
 * a new preferences store stands for the next launch.
 */
#include "LegacyDataMigrator.h"
#include "PreferencesStore.h"
#include "RuleStore.h"

#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "history/HistoryStore.h"
#include "fs/FileMoves.h"
#include "history/LegacyUndoLog.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;

// Lets QCOMPARE print a readable report when two differ. It must be visible beside the type and
// not in the unnamed namespace, since Qt Test finds it by the type of its argument.
char *toString(const MigrationReport &report)
{
    // Passing the kind picks a different toString overload, so this does not call itself.
    QString text = toString(report.outcome.kind);
    if (const auto &error = report.outcome.error)
        text += u" (%1 %2: %3)"_s.arg(toString(error->kind), error->fileName, error->description);
    text += u"\nkept: "_s + report.keptCopies.join(u", "_s);
    text += u"\nleft untouched: "_s + report.leftUntouched.join(u", "_s);
    text += u"\nnot renamed: "_s + report.notRenamed.join(u", "_s);
    // Missing rules print as "none" and an empty list as "0", because the report treats the two as
    // different.
    text += u"\nlegacy rules: "_s + (report.legacyRules ? QString::number(report.legacyRules->size()) : u"none"_s);
    // Qt Test frees the returned text with delete[], so it has to be a copy made by qstrdup and
    // not a pointer into the temporary byte array.
    return qstrdup(text.toUtf8().constData());
}

namespace {

// Adjacent literals are joined by the compiler, so ZIRU_TEST_DATA has to be defined as a string
// literal.
const QString fixtures = QStringLiteral(ZIRU_TEST_DATA "/legacy");

// The text needs its final Z to be read as UTC; without it Qt would take it as local time. Text
// that cannot be read gives an invalid date and no error.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// Handed to every run in place of the clock, so the 30-day limit falls on the same day, 11 October
// 2026, whenever the tests run.
const QDateTime now = utc(u"2026-11-10T12:00:00Z"_s);

// Which store files a write went to, and on which thread.
struct WriteLog
{
    // The writes are expected on another thread than the test's, so the log is locked while it is
    // changed.
    QMutex mutex;
    QStringList names;
    // Once true it stays true, so a single write on the main thread is enough to be noticed.
    bool onMainThread = false;
};

} // namespace

// The temporary folder holds "Cobbletop" with the old files, "data" with the rules and history,
// "home", and "config" with the preferences file. The helpers below build their paths from it, so
// they work only after init() has run.
class tst_LegacyDataMigrator : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Without a name this is the old folder itself, which some tests create or put a file in place
    // of.
    [[nodiscard]] QString legacy(const QString &name = {}) const
    {
        const QString folder = m_dir->filePath(u"Cobbletop"_s);
        return name.isEmpty() ? folder : folder + u'/' + name;
    }
    [[nodiscard]] QString data(const QString &name) const { return m_dir->filePath(u"data/"_s + name); }
    // Both roots lie in the temporary folder, so the stores under test use it rather than the
    // user's own folders.
    [[nodiscard]] TidyLocations locations() const
    {
        return TidyLocations::make(m_dir->filePath(u"home"_s), m_dir->filePath(u"data"_s));
    }
    // A fresh store over the same domain file, as the next launch would have.
    [[nodiscard]] PreferencesStore preferences() const
    {
        // A new UserDefaults object on each call, so checks that go through preferences() do not
        // reuse the object that the migrator was given.
        return PreferencesStore::make(std::make_shared<UserDefaults>(m_dir->filePath(u"config/preferences.json"_s)),
                                      locations());
    }
    // Returned by value, so that a test can replace its file functions before starting the run.
    [[nodiscard]] LegacyDataMigrator migrator(const PreferencesStore &store) const
    {
        return LegacyDataMigrator(store, legacy(), locations());
    }
    [[nodiscard]] MigrationReport run(const LegacyDataMigrator &migrator) const
    {
        // The run is a coroutine. waitFor keeps the event loop turning until it has finished,
        // which lets work done on another thread report back to this one.
        return QCoro::waitFor(migrator.run(now));
    }
    // New preferences and a new migrator every time, so calling it twice in one test acts as two
    // launches.
    [[nodiscard]] MigrationReport run() const { return run(migrator(preferences())); }

    // Copies a fixture; `from` is relative to the legacy fixtures, `to` a full path.
    static void copy(const QString &from, const QString &to)
    {
        // QFile::copy does not create folders, and it refuses to overwrite, so a target can be
        // filled only once unless the migrator has renamed it in between. A failed check returns
        // from this helper only; the test is marked as failed but carries on.
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(fixtures + u'/' + from, to));
    }
    // The variant is the fixture folder to copy from; the target name stays the same. With
    // "damaged", damaged/settings.json becomes the old folder's settings.json.
    void placeLegacy(const QStringList &names, const QString &variant = u"Cobbletop"_s) const
    {
        for (const QString &name : names)
            copy(variant + u'/' + name, legacy(name));
    }
    void placeAllLegacy() const { placeLegacy({u"settings.json"_s, u"history.json"_s, u"undo-log.json"_s}); }

    // Sorted by name, so expected lists begin with history, then settings, then undo-log, unlike
    // the order in which the report names them.
    [[nodiscard]] QStringList legacyFiles() const { return QDir(legacy()).entryList(QDir::Files, QDir::Name); }

    [[nodiscard]] static QList<Rule> legacyRules()
    {
        // The expected rules are read from the fixture with the same parser the settings use. The
        // result is used without a check, so the fixture must stay readable.
        const QJsonDocument document = QJsonDocument::fromJson(readFile(fixtures + u"/Cobbletop/settings.json"_s));
        return TidySettings::fromJson(document.object())->rules;
    }
    [[nodiscard]] QList<HistoryEntry> currentHistory() const
    {
        // A missing file and an unreadable one both give an empty list, so tests about a file's
        // absence ask QFile::exists instead.
        const auto read = HistoryFile::storeFile(m_dir->filePath(u"data"_s)).read(&HistoryFile::Envelope::fromJson);
        return read.content ? read.content->entries : QList<HistoryEntry>();
    }
    // Puts a history in place before the run, in the same envelope and encoding as the store file,
    // so the migrator finds it as current history.
    void writeCurrentHistory(const QList<HistoryEntry> &entries) const
    {
        const JSONStoreFile file = HistoryFile::storeFile(m_dir->filePath(u"data"_s));
        QVERIFY(file.write(StoreJson::encode(HistoryFile::Envelope{.entries = entries}.toJson())));
    }

private Q_SLOTS:
    // Runs before each test function and each data row. Replacing the pointer deletes the previous
    // folder, so no files carry over.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void importsEverythingOnceAndKeepsCopies()
    {
        placeAllLegacy();
        const PreferencesStore store = preferences();

        const MigrationReport report = run(migrator(store));

        // The fields left out must be empty: nothing left untouched, nothing that could not be
        // renamed, and no legacy rules, which are reported only for an incomplete run.
        QCOMPARE(report, (MigrationReport{
                             .outcome = MigrationReport::Outcome::migrated(),
                             .keptCopies = {legacy(u"settings.json.migrated-v1"_s),
                                            legacy(u"history.json.migrated-v1"_s),
                                            legacy(u"undo-log.json.migrated-v1"_s)},
                         }));
        QVERIFY(report.finished());
        QCOMPARE(legacyFiles(), (QStringList{u"history.json.migrated-v1"_s, u"settings.json.migrated-v1"_s,
                                             u"undo-log.json.migrated-v1"_s}));
        // Renaming must keep the old file byte for byte, since it is the only copy of what the
        // user had.
        QCOMPARE(readFile(legacy(u"settings.json.migrated-v1"_s)), readFile(fixtures + u"/Cobbletop/settings.json"_s));

        // The settings reached the user defaults.
        QCOMPARE(store.dataSchemaVersion(), 1);
        // Read through a fresh store, to show that the values were saved and not just held by the
        // store that the migrator used.
        const TidySettings settings = preferences().loadSettings({});
        QCOMPARE(toString(settings.mode), toString(OrganizeMode::byDate));
        QCOMPARE(settings.watchedFolders, (QStringList{u"/home/ana/Downloads"_s, u"/home/ana/Desktop"_s}));
        QVERIFY(settings.autoMove && !settings.watching && settings.subfoldersByMonth && !settings.notifyOnAutoTidy);
        QCOMPARE(settings.otherFolder, u"Misc"_s);

        // The rules file holds the prototype's rules, ids and all.
        const auto rules = RulesFile::read(RulesFile::storeFile(m_dir->filePath(u"data"_s)));
        // decltype names the enum through the variable, so the type does not have to be spelled
        // out.
        QVERIFY(rules.kind == decltype(rules.kind)::current);
        QCOMPARE(rules.content->rules, legacyRules());
        QCOMPARE(rules.content->rules.at(1).id, QUuid(u"7D2A9C40-1B3E-4F56-8A7B-9C0D1E2F3A42"_s));

        // History and undo log merged, oldest first; the batch older than 30 days is gone.
        const QList<HistoryEntry> history = currentHistory();
        // One entry comes from history.json and two from the undo log, 1 + 2 = 3, as the rows of
        // the damaged files test also show.
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.at(0).id, QUuid(u"6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21"_s));
        QCOMPARE(history.at(1).id, QUuid(u"A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D"_s));
        QCOMPARE(history.at(2).id, QUuid(u"2C9D8E7F-6A5B-4C3D-8E2F-1A0B9C8D7E6F"_s));
        // The second record went to the Trash folder and must be imported as trashed, not as an
        // ordinary move.
        QCOMPARE(history.at(0).records.at(1).to, std::optional(u"/home/ana/.Trash/old-setup.deb"_s));
        QCOMPARE(history.at(0).records.at(1).outcome, RecordOutcome::trashed());

        // Once: the next launch touches nothing.
        const QByteArray rulesBytes = readFile(data(u"rules.json"_s));
        const QByteArray historyBytes = readFile(data(u"history.json"_s));
        placeLegacy({u"settings.json"_s}, u"damaged"_s); // would be noticed if read
        QCOMPARE(run(), MigrationReport{.outcome = MigrationReport::Outcome::alreadyDone()});
        QCOMPARE(readFile(data(u"rules.json"_s)), rulesBytes);
        QCOMPARE(readFile(data(u"history.json"_s)), historyBytes);
        // The settings file placed after the first run keeps its name, so the second run did not
        // rename it either.
        QVERIFY(QFile::exists(legacy(u"settings.json"_s)));
    }

    void alreadyDoneTouchesNothing()
    {
        placeAllLegacy();
        // The version is set before the first run, so the old files are complete and readable but
        // must be ignored.
        preferences().setDataSchemaVersion(1);

        const MigrationReport report = run();

        QCOMPARE(report, MigrationReport{.outcome = MigrationReport::Outcome::alreadyDone()});
        QVERIFY(report.keptCopies.isEmpty() && report.leftUntouched.isEmpty() && !report.legacyRules);
        QCOMPARE(legacyFiles(), (QStringList{u"history.json"_s, u"settings.json"_s, u"undo-log.json"_s}));
        QVERIFY(!QFile::exists(data(u"rules.json"_s)));
        QVERIFY(!QFile::exists(data(u"history.json"_s)));
        // The fixture asks for byDate, so finding byType, the default, shows that the settings
        // were not imported.
        QCOMPARE(toString(preferences().loadSettings({}).mode), toString(OrganizeMode::byType));
    }

    void noLegacyFolderFinishesForGood_data()
    {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::addRow("no folder") << false;
        QTest::addRow("a file where the folder would be") << true;
    }

    void noLegacyFolderFinishesForGood()
    {
        QFETCH(bool, fileInItsPlace);
        // legacy() without a name is the folder's own path, so the fixture becomes a plain file
        // where the folder is expected.
        if (fileInItsPlace)
            copy(u"Cobbletop/settings.json"_s, legacy());

        QCOMPARE(run(), MigrationReport{.outcome = MigrationReport::Outcome::nothingToMigrate()});
        // The version is raised even though there was nothing to import, so later launches do not
        // look again.
        QCOMPARE(preferences().dataSchemaVersion(), 1);
        QCOMPARE(run(), MigrationReport{.outcome = MigrationReport::Outcome::alreadyDone()});
        QVERIFY(!QFile::exists(data(u"rules.json"_s)));
    }

    void onlySettingsWritesTheRules()
    {
        placeLegacy({u"settings.json"_s});

        QCOMPARE(run(), (MigrationReport{.outcome = MigrationReport::Outcome::migrated(),
                                         .keptCopies = {legacy(u"settings.json.migrated-v1"_s)}}));
        // The bytes are compared and not just the rules, so the migrator must write the file
        // exactly as RulesFile::encode does.
        QCOMPARE(readFile(data(u"rules.json"_s)), RulesFile::encode(legacyRules()));
        // Without old entries no history file is created, not even an empty one.
        QVERIFY(!QFile::exists(data(u"history.json"_s)));
        QCOMPARE(toString(preferences().loadSettings({}).appearance), toString(AppearanceMode::dark));
    }

    // The rules of this version are never replaced; unusable ones keep the legacy settings file.
    void existingRulesFileWins_data()
    {
        // Names a fixture that is copied to rules.json before the run. Only a usable one lets the
        // old settings file count as carried over.
        QTest::addColumn<QString>("rulesFixture");
        QTest::addColumn<bool>("carriedOver");

        QTest::addRow("current rules file") << u"rules.json"_s << true;
        // A history fixture serves here because it is the newer version number that matters, not
        // the contents.
        QTest::addRow("rules file of a newer version") << u"newer-history.json"_s << false;
        QTest::addRow("damaged rules file") << u"damaged/history.json"_s << false;
    }

    void existingRulesFileWins()
    {
        QFETCH(QString, rulesFixture);
        QFETCH(bool, carriedOver);
        placeLegacy({u"settings.json"_s});
        copy(rulesFixture, data(u"rules.json"_s));
        const QByteArray before = readFile(data(u"rules.json"_s));

        const MigrationReport report = run();

        QCOMPARE(toString(report.outcome.kind), u"migrated"_s);
        // True in all three rows: a usable, a newer and a damaged rules file each keep their
        // bytes.
        QCOMPARE(readFile(data(u"rules.json"_s)), before);
        QCOMPARE(QFile::exists(legacy(u"settings.json.migrated-v1"_s)), carriedOver);
        // The old settings file is either renamed or reported as left in place, so old rules that
        // could not be taken over remain where they were.
        QCOMPARE(report.leftUntouched, carriedOver ? QStringList() : QStringList{legacy(u"settings.json"_s)});
        // The settings themselves are imported either way.
        QCOMPARE(preferences().loadSettings({}).otherFolder, u"Misc"_s);
    }

    void damagedLegacyFilesStayInPlace_data()
    {
        QTest::addColumn<QString>("damaged");
        // The full import gives 3 entries, 1 from history.json and 2 from the undo log. Damaged
        // settings cost none, a damaged history leaves 2 and a damaged undo log leaves 1.
        QTest::addColumn<int>("historyEntries");

        QTest::addRow("settings") << u"settings.json"_s << 3;
        QTest::addRow("history") << u"history.json"_s << 2;
        QTest::addRow("undo log") << u"undo-log.json"_s << 1;
    }

    void damagedLegacyFilesStayInPlace()
    {
        QFETCH(QString, damaged);
        QFETCH(int, historyEntries);
        QStringList sound{u"settings.json"_s, u"history.json"_s, u"undo-log.json"_s};
        // What remains are the two files that come from the good fixtures; only the third is taken
        // from the damaged ones.
        sound.removeOne(damaged);
        placeLegacy(sound);
        placeLegacy({damaged}, u"damaged"_s);
        const QByteArray damagedBytes = readFile(legacy(damaged));

        const MigrationReport report = run();

        QCOMPARE(toString(report.outcome.kind), u"migrated"_s);
        QCOMPARE(report.leftUntouched, QStringList{legacy(damaged)});
        QCOMPARE(report.keptCopies.size(), 2);
        QCOMPARE(readFile(legacy(damaged)), damagedBytes);
        // One damaged file must not hold back the others: both readable files are imported and
        // renamed.
        for (const QString &name : std::as_const(sound))
            QVERIFY(QFile::exists(legacy(name + u".migrated-v1"_s)));
        QCOMPARE(currentHistory().size(), historyEntries);
        // The run counts as done, so the damaged file is not tried again at the next launch.
        QCOMPARE(preferences().dataSchemaVersion(), 1);
        // The rules come from settings.json, so the rules file is missing in just the row where
        // that file is damaged.
        QCOMPARE(QFile::exists(data(u"rules.json"_s)), damaged != u"settings.json"_s);
    }

    void newerCurrentHistoryLeavesLegacyHistoryAlone()
    {
        placeAllLegacy();
        // A history file of a newer version cannot be merged into, so it has to keep its bytes.
        copy(u"newer-history.json"_s, data(u"history.json"_s));
        const QByteArray before = readFile(data(u"history.json"_s));

        const MigrationReport report = run();

        // History and undo log both feed the one history file, so both stay behind, while the
        // settings are imported and renamed as usual.
        QCOMPARE(report, (MigrationReport{
                             .outcome = MigrationReport::Outcome::migrated(),
                             .keptCopies = {legacy(u"settings.json.migrated-v1"_s)},
                             .leftUntouched = {legacy(u"history.json"_s), legacy(u"undo-log.json"_s)},
                         }));
        QCOMPARE(readFile(data(u"history.json"_s)), before);
    }

    void undoLogOlderThanThirtyDaysIsKeptButNotWritten()
    {
        const QString path = legacy(LegacyUndoLog::fileName);
        // Opening a file for writing does not create its folder, and no fixture has been copied
        // here to create it.
        QVERIFY(QDir().mkpath(legacy()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The only batch is dated 1 August, 101 days before now, so it is well past the 30-day
        // limit.
        file.write(R"([{"id": "9E8D7C6B-5A4F-4E3D-8C2B-1A0F9E8D7C6B", "date": "2026-08-01T07:00:00Z", )"
                   R"("label": "Auto-tidy", "records": [{"from": "/h/a", "to": "/h/b/a"}]}])");
        file.close();

        // A file whose entries have all expired was still read properly, so it is renamed and not
        // left in place.
        QCOMPARE(run(), (MigrationReport{.outcome = MigrationReport::Outcome::migrated(),
                                         .keptCopies = {path + u".migrated-v1"_s}}));
        // Nothing was left to import, so no history file is created.
        QVERIFY(!QFile::exists(data(u"history.json"_s)));
    }

    void currentEntriesWinOverLegacyOnes()
    {
        placeLegacy({u"history.json"_s});
        // Has the id of the one entry in the old history.json, but is marked as undone. If the old
        // entry won, a tidy that was undone would appear as active again.
        HistoryEntry mine{.id = QUuid(u"A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D"_s),
                          .date = utc(u"2026-11-03T08:30:00Z"_s),
                          .kind = HistoryKind::automatic,
                          .state = HistoryState::undone(utc(u"2026-11-04T08:00:00Z"_s))};
        writeCurrentHistory({mine});
        const QByteArray before = readFile(data(u"history.json"_s));

        const MigrationReport report = run();

        // The old file is renamed even though it added nothing, because its entry is already in
        // the history.
        QCOMPARE(report.keptCopies, QStringList{legacy(u"history.json.migrated-v1"_s)});
        QCOMPARE(currentHistory(), QList<HistoryEntry>{mine});
        // Nothing new to add: the file was not rewritten.
        QCOMPARE(readFile(data(u"history.json"_s)), before);
    }

    void mergeKeepsFirstOfEachId()
    {
        const auto entry = [](const QString &id, HistoryKind kind) {
            return HistoryEntry{.id = QUuid(id), .kind = kind};
        };
        const QString a = u"00000000-0000-4000-8000-00000000000A"_s;
        const QString b = u"00000000-0000-4000-8000-00000000000B"_s;
        // The kind shows which copy survived. The automatic a loses to the earlier list, the
        // automatic b loses to the b before it in its own list, and the order of first appearance
        // is kept.
        QCOMPARE(LegacyFiles::mergeEntries({entry(a, HistoryKind::reviewed)},
                                           {entry(b, HistoryKind::reviewed), entry(a, HistoryKind::automatic),
                                            entry(b, HistoryKind::automatic)}),
                 (QList<HistoryEntry>{entry(a, HistoryKind::reviewed), entry(b, HistoryKind::reviewed)}));
    }

    // A failed write stops the run before anything is renamed; the next launch finishes
    // it from what the stores then hold, without writing the rules twice.
    void unfinishedRunIsRepeatedAtTheNextLaunch()
    {
        placeAllLegacy();
        // Shared ownership, because the function stored in the migrator keeps its own reference to
        // the log.
        auto log = std::make_shared<WriteLog>();
        LegacyDataMigrator failing = migrator(preferences());
        failing.files.writeFile = [log](const JSONStoreFile &file, const QByteArray &bytes) -> FsStatus {
            const QMutexLocker lock(&log->mutex);
            log->names.append(QFileInfo(file.url).fileName());
            // Files must be written away from the main thread, which runs the event loop; this
            // records whether that ever failed to hold.
            log->onMainThread = log->onMainThread || QThread::currentThread() == qApp->thread();
            // Only the history write fails, as if the disk were full. The rules go through, which
            // leaves the work half done for the second run.
            if (file.url.endsWith(u"history.json"_s))
                return FsError::fromErrno(ENOSPC, file.url);
            return file.write(bytes);
        };

        const MigrationReport first = run(failing);

        // Built from the same error number and path as in the replaced function, so the texts
        // match in any language.
        const QString description = FsError::fromErrno(ENOSPC, data(u"history.json"_s)).message;
        // No kept copies, since nothing has been renamed yet. The old rules come with the report
        // because the run did not finish.
        QCOMPARE(first, (MigrationReport{
                            .outcome = MigrationReport::Outcome::incomplete(
                                MigrationError::couldNotWrite(u"history.json"_s, description)),
                            .legacyRules = legacyRules(),
                        }));
        QVERIFY(!first.finished());
        QVERIFY(!log->onMainThread);
        // The order is part of the check: the rules are written before the history.
        QCOMPARE(log->names, (QStringList{u"rules.json"_s, u"history.json"_s}));
        QCOMPARE(legacyFiles(), (QStringList{u"history.json"_s, u"settings.json"_s, u"undo-log.json"_s}));
        // With the version still 0 the next launch tries again, and it can, because the old files
        // keep their names.
        QCOMPARE(preferences().dataSchemaVersion(), 0);
        // The settings are imported before the store files are written, so they hold even after
        // this incomplete run.
        QCOMPARE(toString(preferences().loadSettings({}).mode), toString(OrganizeMode::byDate));
        const QByteArray rulesBytes = readFile(data(u"rules.json"_s));
        QCOMPARE(rulesBytes, RulesFile::encode(legacyRules()));
        QVERIFY(!QFile::exists(data(u"history.json"_s)));

        // Cleared so that the log shows only what the second run writes.
        log->names.clear();
        LegacyDataMigrator next = migrator(preferences());
        next.files.writeFile = failing.files.writeFile;
        next.files.writeFile = [log](const JSONStoreFile &file, const QByteArray &bytes) -> FsStatus {
            const QMutexLocker lock(&log->mutex);
            log->names.append(QFileInfo(file.url).fileName());
            return file.write(bytes);
        };

        const MigrationReport second = run(next);

        QCOMPARE(toString(second.outcome.kind), u"migrated"_s);
        QCOMPARE(second.keptCopies.size(), 3);
        // The rules file already holds the right rules, so it is not written again; only the
        // missing history is.
        QCOMPARE(log->names, QStringList{u"history.json"_s});
        QCOMPARE(readFile(data(u"rules.json"_s)), rulesBytes);
        QCOMPARE(currentHistory().size(), 3);
        QCOMPARE(preferences().dataSchemaVersion(), 1);
    }

    void failedStoreWriteStopsThePhase_data()
    {
        QTest::addColumn<QString>("failingFile");
        QTest::addColumn<bool>("corrupt"); // writes other bytes instead of failing
        QTest::addColumn<MigrationError>("error");
        QTest::addColumn<bool>("rulesWritten");

        // The description has to come from the same call as in the replaced function below, with
        // EIO and an empty path.
        const QString description = FsError::fromErrno(EIO, {}).message;
        QTest::addRow("rules cannot be written")
            << u"rules.json"_s << false << MigrationError::couldNotWrite(u"rules.json"_s, description) << false;
        // The write itself reports success here. The difference is found only by reading the file
        // back, so a rules file exists afterwards.
        QTest::addRow("rules read back differently")
            << u"rules.json"_s << true << MigrationError::verificationFailed(u"rules.json"_s) << true;
        // The rules were written correctly before the history was reached, so their file exists
        // here too.
        QTest::addRow("history read back differently")
            << u"history.json"_s << true << MigrationError::verificationFailed(u"history.json"_s) << true;
    }

    void failedStoreWriteStopsThePhase()
    {
        QFETCH(QString, failingFile);
        QFETCH(bool, corrupt);
        QFETCH(MigrationError, error);
        QFETCH(bool, rulesWritten);
        placeAllLegacy();
        LegacyDataMigrator failing = migrator(preferences());
        failing.files.writeFile = [failingFile, corrupt](const JSONStoreFile &file,
                                                         const QByteArray &bytes) -> FsStatus {
            // Files other than the one under test are written normally, so the run gets as far as
            // that file.
            if (!file.url.endsWith(failingFile))
                return file.write(bytes);
            if (!corrupt)
                return FsError::fromErrno(EIO, {});
            // Well-formed, of this version, but not what was meant to be written.
            QByteArray other = bytes;
            // The first replacement is for the rules and the second for the history. Both depend
            // on the encoder writing one space after the colon; if the text were not found, the
            // bytes would stay the same and the run would succeed.
            other.replace("\"enabled\": false", "\"enabled\": true");
            other.replace("\"state\": \"active\"", "\"state\": \"undone\", \"date\": \"2026-11-05T00:00:00Z\"");
            return file.write(other);
        };

        const MigrationReport report = run(failing);

        QCOMPARE(report.outcome, MigrationReport::Outcome::incomplete(error));
        QCOMPARE(report.legacyRules, std::optional(legacyRules()));
        // Renaming starts only after the stores have been verified, so there are neither kept
        // copies nor failed renamings to report.
        QVERIFY(report.keptCopies.isEmpty() && report.notRenamed.isEmpty());
        QCOMPARE(QFile::exists(data(u"rules.json"_s)), rulesWritten);
        QCOMPARE(legacyFiles(), (QStringList{u"history.json"_s, u"settings.json"_s, u"undo-log.json"_s}));
        QCOMPARE(preferences().dataSchemaVersion(), 0);
        // When the rules fail, the run stops before it comes to the history.
        if (failingFile == u"rules.json"_s)
            QVERIFY(!QFile::exists(data(u"history.json"_s)));
    }

    void incompleteRunWithoutSettingsHasNoLegacyRules()
    {
        placeLegacy({u"history.json"_s});
        LegacyDataMigrator failing = migrator(preferences());
        // Every write fails, but with only an old history in place, that is the one file there is
        // to write.
        failing.files.writeFile = [](const JSONStoreFile &file, const QByteArray &) -> FsStatus {
            return FsError::fromErrno(EROFS, file.url);
        };

        const MigrationReport report = run(failing);

        QCOMPARE(toString(report.outcome.kind), u"incomplete"_s);
        // No settings file was read, so the rules are missing altogether, which is not the same as
        // an empty list.
        QCOMPARE(report.legacyRules, std::nullopt);
    }

    void takenNewNameGetsANumber()
    {
        placeLegacy({u"settings.json"_s});
        // Takes the name that the renamed file would get, with other contents, so that overwriting
        // it would show.
        copy(u"rules.json"_s, legacy(u"settings.json.migrated-v1"_s));

        // The number goes before the last extension: "settings.json.migrated-v1" is taken, so the
        // next name is "settings.json 2.migrated-v1".
        QCOMPARE(run().keptCopies, QStringList{legacy(u"settings.json 2.migrated-v1"_s)});
        QCOMPARE(readFile(legacy(u"settings.json.migrated-v1"_s)), readFile(fixtures + u"/rules.json"_s));
        QVERIFY(!QFile::exists(legacy(u"settings.json"_s)));
    }

    void failedRenamingStillFinishes()
    {
        placeAllLegacy();
        LegacyDataMigrator renaming = migrator(preferences());
        renaming.moveFile = [](const QString &from, const QString &to) -> FsResult<QString> {
            // Fails for history.json alone; "undo-log.json" does not end in that name, so it is
            // renamed like the settings.
            if (from.endsWith(u"history.json"_s))
                return FsError::fromErrno(EACCES, from);
            return FileMoves::moveToFreeName(from, to);
        };

        const MigrationReport report = run(renaming);

        // The file that kept its name is listed under notRenamed and not leftUntouched, because
        // its contents were imported.
        QCOMPARE(report, (MigrationReport{
                             .outcome = MigrationReport::Outcome::migrated(),
                             .keptCopies = {legacy(u"settings.json.migrated-v1"_s),
                                            legacy(u"undo-log.json.migrated-v1"_s)},
                             .notRenamed = {legacy(u"history.json"_s)},
                         }));
        // The stores already hold the data, so a failed renaming must not cause a second import.
        // The version is raised and the next run finds the work done.
        QCOMPARE(preferences().dataSchemaVersion(), 1);
        QCOMPARE(run(), MigrationReport{.outcome = MigrationReport::Outcome::alreadyDone()});
    }

    void standardLegacyFolderIsBesideTheDataFolder()
    {
        // The other tests pass their own folder, so this is the only check of the default path.
        QCOMPARE(LegacyFiles::standardLegacyFolder(), TidyLocations::standardDataHome() + u"/Cobbletop"_s);
        // Compares the parents of the two folders, so it fails if one of them moves to another
        // place without the other.
        QCOMPARE(Text::parentPath(LegacyFiles::standardLegacyFolder()),
                 Text::parentPath(TidyLocations::standard().dataFolder));
    }
};

ZIRU_TEST_MAIN(tst_LegacyDataMigrator)
#include "tst_LegacyDataMigrator.moc"

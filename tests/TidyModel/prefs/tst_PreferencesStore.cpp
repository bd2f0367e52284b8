/*
 * Checks that a preferences store reads, validates, migrates and writes its JSON file, using real
 * files in a temporary directory. Most tests have storeWith() put raw JSON on disk, build a store
 * over it, call one or two store methods, and then compare either the loaded values or the JSON
 * that fileContents() reads back. Input of the wrong form is expected to fall back to a default or
 * be dropped, and several saves are expected to remove a key instead of storing a default. The
 * tests share just the temporary directory, which is replaced before each test function and each
 * data row, so no stored state carries over.
 */
#include "DefaultsKey.h"
#include "OnboardingProgress.h"
#include "PreferencesStore.h"

#include "TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The texts end in Z, so the result is in UTC and does not depend on the machine's time zone. The
// format accepts a time with or without a fraction of a second.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// Builds one stored entry from raw values, with the kind as a plain number and the date as
// seconds, so that rows can also describe entries the store must refuse, such as kind 2 or count
// 0.
QJsonObject carriedJson(int kind, const QString &extension, const QString &word, qint64 count, double date)
{
    return {{u"kind"_s, kind}, {u"extension"_s, extension}, {u"word"_s, word}, {u"count"_s, count}, {u"date"_s, date}};
}

// The kind follows from the word: without one the suggestion is a file type, with one a name
// cluster. The date's quarter second shows that fractions survive the trip through the file.
CarriedSuggestion carried(const QString &extension, const QString &word = {}, qint64 count = 2)
{
    return {
        .kind = word.isEmpty() ? RuleSuggestion::Kind::fileType : RuleSuggestion::Kind::nameCluster,
        .fileExtension = extension,
        .word = word,
        .fileCount = count,
        .date = utc(u"2026-03-01T10:00:00.250Z"_s),
    };
}

} // namespace

class tst_PreferencesStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The config directory does not exist in a new temporary directory, so whoever writes this
    // file directly must create its parent first.
    [[nodiscard]] QString filePath() const { return m_dir->filePath(u"config/preferences.json"_s); }
    [[nodiscard]] TidyLocations locations() const
    {
        // Derived from m_dir on every call, so two calls within one test give equal locations,
        // while a call after init() gives different ones.
        return TidyLocations::make(m_dir->filePath(u"home"_s), m_dir->filePath(u"data"_s));
    }

    // A store over a domain that already holds `stored`, as an earlier run left it.
    [[nodiscard]] PreferencesStore storeWith(const QJsonObject &stored = {},
                                             const std::optional<QString> &domain = PreferencesStore::applicationDomain)
    {
        // With nothing stored no file is created, so the store starts from a missing file and not
        // from an empty object.
        if (!stored.isEmpty()) {
            QDir().mkpath(QFileInfo(filePath()).path());
            // The file object is local to this block, so it is flushed and closed before the store
            // below opens the same path.
            QFile file(filePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(stored).toJson()) < 0)
                qFatal("Cannot write the test's preferences file");
        }
        // Passing an empty optional as the domain builds a store that has no domain name, which
        // seedOnboarding() tests.
        return PreferencesStore::make(std::make_shared<UserDefaults>(filePath()), locations(), domain);
    }

    // What the file holds after the pending writes reached it.
    [[nodiscard]] QJsonObject fileContents(const PreferencesStore &store) const
    {
        // Without this, values still held in memory would be missing from the file read below.
        store.defaults->sync();
        QFile file(filePath());
        // A missing file gives an empty object, so tests can compare with {} whether or not a file
        // was ever written.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. Replacing the pointer also
    // deletes the previous directory and its files.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void freshDomainReadsFactoryValues()
    {
        const PreferencesStore store = storeWith();

        TidySettings expected = TidySettings::factory(locations());
        // Rules are not part of the store's factory settings: loadSettings() takes them as an
        // argument, and here it is given none.
        expected.rules = {};
        QCOMPARE(store.factory, expected);
        QCOMPARE(store.loadSettings({}), expected);
        QCOMPARE(store.factory.watchedFolders,
                 QStringList({m_dir->filePath(u"home/Desktop"_s), m_dir->filePath(u"home/Downloads"_s)}));
        QCOMPARE(store.dataSchemaVersion(), 0);
        QCOMPARE(store.loadOnboarding(), OnboardingProgress());
        // Lifetimes are in seconds: 7776000 is 90 days for dismissals, and 604800 on the next line
        // is 7 days for snoozes.
        QCOMPARE(store.loadDismissals(), (SuggestionDismissals{.dates = {}, .keyLifetime = 7776000}));
        QCOMPARE(store.loadSnoozes(), (SuggestionDismissals{.dates = {}, .keyLifetime = 604800}));
        QVERIFY(store.loadCarriedSuggestions().isEmpty());
        QCOMPARE(store.loadAutomaticCutoff(), std::nullopt);
        QVERIFY(!store.installHintShown());
        // Nothing is stored, so this value comes from the registered defaults. The check below
        // shows that domainHasKey() does not count such values.
        QCOMPARE(store.textValue(DefaultsKey::organizeMode), std::optional(u"byType"_s));

        // Registered values are never stored.
        QVERIFY(!store.domainHasKey(u"watching"_s));
        QVERIFY(fileContents(store).isEmpty());
    }

    void loadSettingsChecksEachValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        // An invalid QVariant stands for the factory value. The factory folders lie inside the
        // temporary directory, which init() replaces for each row after this function has run, so
        // the rows cannot spell them out.
        QTest::addColumn<QVariant>("expected");

        // A whole number outside 1 to 60 is clamped to the nearer end, while a value that is not a
        // whole number is discarded for the factory 5.
        QTest::addRow("wait 0 brought up to 1") << u"autoTidyWaitMinutes"_s << QJsonValue(0) << QVariant(qint64(1));
        QTest::addRow("wait 90 brought down to 60") << u"autoTidyWaitMinutes"_s << QJsonValue(90) << QVariant(qint64(60));
        QTest::addRow("wait 10.0 is whole") << u"autoTidyWaitMinutes"_s << QJsonValue(10.0) << QVariant(qint64(10));
        QTest::addRow("wait 7.5 is the factory 5") << u"autoTidyWaitMinutes"_s << QJsonValue(7.5) << QVariant(qint64(5));
        QTest::addRow("wait text 7 is the factory 5")
            << u"autoTidyWaitMinutes"_s << QJsonValue(u"7"_s) << QVariant(qint64(5));
        // A boolean is not taken as the number 1; otherwise this row would give 1 instead of 5.
        QTest::addRow("wait true is the factory 5") << u"autoTidyWaitMinutes"_s << QJsonValue(true) << QVariant(qint64(5));
        QTest::addRow("autoTidy true") << u"autoTidy"_s << QJsonValue(true) << QVariant(true);
        // For booleans the numbers 0 and 1 are accepted. Other numbers, and texts such as "1" or
        // "true", give the factory value.
        QTest::addRow("autoTidy number 1 is true") << u"autoTidy"_s << QJsonValue(1) << QVariant(true);
        QTest::addRow("autoTidy number 2 is the factory false") << u"autoTidy"_s << QJsonValue(2) << QVariant(false);
        QTest::addRow("autoTidy text 1 is the factory false") << u"autoTidy"_s << QJsonValue(u"1"_s) << QVariant(false);
        QTest::addRow("autoTidy text true is the factory false")
            << u"autoTidy"_s << QJsonValue(u"true"_s) << QVariant(false);
        // The factory value is true, so a false result proves that the stored 0 was read and not
        // skipped.
        QTest::addRow("watching number 0 is false") << u"watching"_s << QJsonValue(0) << QVariant(false);
        QTest::addRow("watching text false is the factory true")
            << u"watching"_s << QJsonValue(u"false"_s) << QVariant(true);
        QTest::addRow("notify false") << u"notifyAfterAutoTidy"_s << QJsonValue(false) << QVariant(false);
        QTest::addRow("group by month 0.5 is the factory false") << u"groupByMonth"_s << QJsonValue(0.5) << QVariant(false);
        // An empty text is a valid choice and must not be mistaken for a missing value, which
        // would give Other.
        QTest::addRow("unmatched folder empty stays empty") << u"unmatchedFolder"_s << QJsonValue(u""_s) << QVariant(u""_s);
        QTest::addRow("unmatched folder number is Other") << u"unmatchedFolder"_s << QJsonValue(4) << QVariant(u"Other"_s);
        QTest::addRow("mode byDate") << u"organizeMode"_s << QJsonValue(u"byDate"_s) << QVariant(u"byDate"_s);
        QTest::addRow("mode ByDate is byType") << u"organizeMode"_s << QJsonValue(u"ByDate"_s) << QVariant(u"byType"_s);
        QTest::addRow("appearance dark") << u"appearance"_s << QJsonValue(u"dark"_s) << QVariant(u"dark"_s);
        QTest::addRow("appearance Dark is system") << u"appearance"_s << QJsonValue(u"Dark"_s) << QVariant(u"system"_s);
        // An empty list means that no folders are watched, so it must not bring back the factory
        // folders.
        QTest::addRow("empty folder list stays empty")
            << u"watchedFolders"_s << QJsonValue(QJsonArray()) << QVariant(QStringList());
        // Paths are returned as written, without removing "./" or the trailing slash.
        QTest::addRow("folders kept as stored")
            << u"watchedFolders"_s << QJsonValue(QJsonArray{u"/a/./b/"_s, u"/c"_s})
            << QVariant(QStringList{u"/a/./b/"_s, u"/c"_s});
        // One element of the wrong type rejects the whole list; /a is not kept on its own.
        QTest::addRow("folder list with a number is the factory list")
            << u"watchedFolders"_s << QJsonValue(QJsonArray{u"/a"_s, 3}) << QVariant();
        QTest::addRow("folder text is the factory list") << u"watchedFolders"_s << QJsonValue(u"/a"_s) << QVariant();
    }

    void loadSettingsChecksEachValue()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        QFETCH(QVariant, expected);

        const PreferencesStore store = storeWith({{key, stored}});
        // registeredDefaults() turns settings into a map under their stored key names, which lets
        // one test body look up whichever key the row names.
        const QVariantMap read = PreferencesStore::registeredDefaults(store.loadSettings({}));
        const QVariantMap factory = PreferencesStore::registeredDefaults(store.factory);
        QCOMPARE(read.value(key), expected.isValid() ? expected : factory.value(key));
        // No other setting is disturbed.
        for (auto it = factory.begin(); it != factory.end(); ++it) {
            if (it.key() != key)
                QCOMPARE(read.value(it.key()), it.value());
        }
    }

    void loadSettingsKeepsTheGivenRules()
    {
        const PreferencesStore store = storeWith();
        // first(2) needs at least two default rules. Taking a part of them makes sure the result
        // is the given list and not a full default list.
        const QList<Rule> rules = Rule::defaults().first(2);
        QCOMPARE(store.loadSettings(rules).rules, rules);
        // The minimum age stays at 10 seconds here. Its field name, minAgeSeconds, is not a stored
        // key, as keysParseExactlyTheirNames() checks.
        QCOMPARE(store.loadSettings(rules).minAgeSeconds, 10.0);
    }

    void valuesKeepTheirTypesInTheFile()
    {
        const PreferencesStore store = storeWith();
        TidySettings settings = store.factory;
        settings.autoMove = true;
        settings.autoTidyWaitMinutes = 12;
        settings.watchedFolders = {u"/x"_s};
        store.saveSettings(settings);

        const QJsonObject file = fileContents(store);
        QVERIFY(file.value(u"autoTidy"_s).isBool());
        // toVariant() gives a 64-bit integer for a whole number, hence the qint64 on the expected
        // side.
        QCOMPARE(file.value(u"autoTidyWaitMinutes"_s).toVariant(), QVariant(qint64(12)));
        QCOMPARE(file.value(u"watchedFolders"_s), QJsonValue(QJsonArray{u"/x"_s}));

        // Another run reads them back with their types.
        const PreferencesStore reopened = PreferencesStore::make(std::make_shared<UserDefaults>(filePath()), locations());
        QCOMPARE(reopened.loadSettings({}), settings);
        QCOMPARE(reopened.boolValue(DefaultsKey::autoTidy), std::optional(true));
        QCOMPARE(reopened.integerValue(DefaultsKey::autoTidyWaitMinutes), std::optional(qint64(12)));
        // A stored integer can also be read as a double, but the next line shows that it is not
        // converted to text.
        QCOMPARE(reopened.doubleValue(DefaultsKey::autoTidyWaitMinutes), std::optional(12.0));
        QCOMPARE(reopened.textValue(DefaultsKey::autoTidyWaitMinutes), std::nullopt);
    }

    void saveSettingsRemovesFactoryValues()
    {
        // Nine settings are stored with values to be reset, along with installHintShown, which is
        // not a setting and so has to survive the save.
        const PreferencesStore store = storeWith({
            {u"watchedFolders"_s, QJsonArray{u"/elsewhere"_s}},
            {u"organizeMode"_s, u"byDate"_s},
            {u"autoTidy"_s, true},
            {u"watching"_s, false},
            {u"autoTidyWaitMinutes"_s, 30},
            {u"unmatchedFolder"_s, u"Misc"_s},
            {u"groupByMonth"_s, true},
            {u"appearance"_s, u"dark"_s},
            {u"notifyAfterAutoTidy"_s, false},
            {u"installHintShown"_s, true},
        });

        // A value equal to the factory one is removed from the file instead of written, so the
        // nine keys disappear.
        store.saveSettings(store.factory);
        QCOMPARE(fileContents(store), QJsonObject({{u"installHintShown"_s, true}}));
        QCOMPARE(store.loadSettings({}), store.factory);

        // With one field changed from 5 to 10, just that key returns to the file.
        TidySettings changed = store.factory;
        changed.autoTidyWaitMinutes = 10;
        store.saveSettings(changed);
        QCOMPARE(fileContents(store), QJsonObject({{u"installHintShown"_s, true}, {u"autoTidyWaitMinutes"_s, 10}}));
    }

    void saveChangesWritesOnlyWhatChanged()
    {
        const PreferencesStore store = storeWith({{u"autoTidyWaitMinutes"_s, 10}});
        TidySettings previous = store.loadSettings({});
        TidySettings current = previous;
        // 5 is also the factory wait. saveSettings() would remove the key here, but saveChanges()
        // compares with the previous settings, sees 10 become 5 and writes it.
        current.autoTidyWaitMinutes = 5;

        store.saveChanges(current, previous);

        // Kept even though it equals the factory value.
        QCOMPARE(fileContents(store), QJsonObject({{u"autoTidyWaitMinutes"_s, 5}}));
    }

    // In the rows that hold the old seconds key it is gone afterwards, whether or not its value
    // could be used.
    void migrateMinimumAge_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QJsonObject>("expected");

        // The result is stored even though 5 minutes is also the factory wait.
        QTest::addRow("300 seconds become 5 minutes")
            << QJsonObject{{u"minimumAgeSeconds"_s, 300}} << QJsonObject{{u"autoTidyWaitMinutes"_s, 5}};
        // 301.5 / 60 is 5.025 minutes, which is rounded up to 6 so that files never wait for less
        // time than before.
        QTest::addRow("seconds round up to a minute")
            << QJsonObject{{u"minimumAgeSeconds"_s, 301.5}} << QJsonObject{{u"autoTidyWaitMinutes"_s, 6}};
        // The old value would give 5 minutes, but a wait that is already stored wins.
        QTest::addRow("a stored wait is kept")
            << QJsonObject{{u"minimumAgeSeconds"_s, 300}, {u"autoTidyWaitMinutes"_s, 20}}
            << QJsonObject{{u"autoTidyWaitMinutes"_s, 20}};
        QTest::addRow("a text is only removed") << QJsonObject{{u"minimumAgeSeconds"_s, u"300"_s}} << QJsonObject{};
        QTest::addRow("nothing to convert") << QJsonObject{{u"watching"_s, false}}
                                            << QJsonObject{{u"watching"_s, false}};
    }

    void migrateMinimumAge()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QJsonObject, expected);

        const PreferencesStore store = storeWith(stored);
        store.migrateMinimumAge();
        QCOMPARE(fileContents(store), expected);
    }

    // Seeding marks onboarding as completed when no stage is stored and there are signs of earlier
    // use: either existing data or a setting stored in a named domain.
    void seedOnboarding_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("hasDomainName");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<bool>("seeds");

        // True is also the factory value of this setting; what counts is that the key is stored,
        // not that it differs from the default.
        QTest::addRow("stored setting") << QJsonObject{{u"watching"_s, true}} << true << false << true;
        // Existing data and a named domain would both allow seeding, but a stored stage takes
        // precedence, so an unfinished onboarding is not skipped.
        QTest::addRow("stored stage is kept") << QJsonObject{{u"onboardingStage"_s, u"folders"_s}} << true << true
                                              << false;
        QTest::addRow("empty domain without data") << QJsonObject{} << true << false << false;
        QTest::addRow("empty domain with data") << QJsonObject{} << true << true << true;
        QTest::addRow("other keys do not count") << QJsonObject{{u"installHintShown"_s, true}} << true << false
                                                 << false;
        QTest::addRow("without a domain name settings do not count")
            << QJsonObject{{u"watching"_s, true}} << false << false << false;
    }

    void seedOnboarding()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, hasDomainName);
        QFETCH(bool, hasData);
        QFETCH(bool, seeds);

        const PreferencesStore store =
            storeWith(stored, hasDomainName ? PreferencesStore::applicationDomain : std::optional<QString>());
        const QDateTime now = utc(u"2026-05-04T03:02:01Z"_s);
        store.seedOnboarding(hasData, now);

        if (seeds) {
            QCOMPARE(store.loadOnboarding(), (OnboardingProgress{.stage = OnboardingProgress::Stage::completed,
                                                                 .manualTidies = 0,
                                                                 .completedAt = now,
                                                                 .suggestionsShown = false}));
            QCOMPARE(fileContents(store).value(u"onboardingStage"_s).toString(), u"completed"_s);
        } else {
            // When nothing is seeded the file must be left exactly as it was, with no default
            // stage written to it.
            QCOMPARE(fileContents(store), stored);
        }
    }

    void stagesParseExactlyTheirNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: none

        QTest::addRow("notStarted") << u"notStarted"_s << int(OnboardingProgress::Stage::notStarted);
        QTest::addRow("folders") << u"folders"_s << int(OnboardingProgress::Stage::folders);
        QTest::addRow("preview") << u"preview"_s << int(OnboardingProgress::Stage::preview);
        QTest::addRow("completed") << u"completed"_s << int(OnboardingProgress::Stage::completed);
        QTest::addRow("other case") << u"Completed"_s << -1;
        QTest::addRow("surrounding space") << u" folders"_s << -1;
        QTest::addRow("empty") << u""_s << -1;
    }

    void stagesParseExactlyTheirNames()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);

        const auto stage = enumFromString<OnboardingProgress::Stage>(text);
        // -1 stands for a text that names no stage, since a data column of int cannot hold an
        // empty optional.
        QCOMPARE(stage ? int(*stage) : -1, expected);
        // The name must also convert back unchanged, because this text is what the file stores.
        if (stage)
            QCOMPARE(toString(*stage), text);
    }

    void onboardingRoundTrip()
    {
        const PreferencesStore store = storeWith();
        const OnboardingProgress progress{
            .stage = OnboardingProgress::Stage::completed,
            .manualTidies = 4,
            .completedAt = utc(u"2001-01-01T00:01:00.500Z"_s),
            .suggestionsShown = true,
        };
        store.saveOnboarding(progress);
        QCOMPARE(store.loadOnboarding(), progress);
        QCOMPARE(fileContents(store),
                 QJsonObject({{u"onboardingStage"_s, u"completed"_s},
                              {u"manualTidyCount"_s, 4},
                              {u"onboardingCompletedAt"_s, 60.5},
                              {u"suggestionsShown"_s, true}}));

        // Saving without a completion date has to remove the stored 60.5; if it stayed, the next
        // load would return the old date.
        const OnboardingProgress undated{.stage = OnboardingProgress::Stage::preview};
        store.saveOnboarding(undated);
        QVERIFY(!fileContents(store).contains(u"onboardingCompletedAt"_s));
        QCOMPARE(store.loadOnboarding(), undated);
    }

    void onboardingOfTheWrongForm()
    {
        // Each value is wrong in its own way: a name in the wrong case, a negative count, a date
        // as text and a flag as text. Each falls back to its default.
        const PreferencesStore store = storeWith({
            {u"onboardingStage"_s, u"Completed"_s},
            {u"manualTidyCount"_s, -3},
            {u"onboardingCompletedAt"_s, u"2026-01-01"_s},
            {u"suggestionsShown"_s, u"yes"_s},
        });
        QCOMPARE(store.loadOnboarding(), OnboardingProgress());
    }

    void datesBeforeTheReferenceDate()
    {
        // Negative seconds are valid: 86400 back from the reference date is 2000-12-31T00:00:00Z,
        // and another 0.25 gives 23:59:59.750 on December 30.
        const PreferencesStore store = storeWith({{u"automaticCutoff"_s, -86400.25}});
        QCOMPARE(store.loadAutomaticCutoff(), std::optional(utc(u"2000-12-30T23:59:59.750Z"_s)));
    }

    void suggestionMemoriesRoundTrip()
    {
        const PreferencesStore store = storeWith();
        // One date has a fraction and the other lies before 2001, so it is stored as a negative
        // number.
        const QMap<QString, QDateTime> dates{
            {u"type:pdf"_s, utc(u"2026-02-03T04:05:06.5Z"_s)},
            {u"name:invoice|pdf"_s, utc(u"1999-12-31T23:00:00Z"_s)},
        };
        store.saveDismissals(dates);
        store.saveSnoozes({{u"type:zip"_s, utc(u"2026-02-03T04:05:06Z"_s)}});

        QCOMPARE(store.loadDismissals(), (SuggestionDismissals{.dates = dates, .keyLifetime = 7776000}));
        QCOMPARE(store.loadSnoozes().dates.keys(), QStringList{u"type:zip"_s});
        QCOMPARE(store.loadSnoozes().keyLifetime, 604800.0);

        // Saving an empty map removes the key, and the snoozes, stored under a key of their own,
        // must not be touched by it.
        store.saveDismissals({});
        QVERIFY(!fileContents(store).contains(u"dismissedSuggestions"_s));
        QVERIFY(fileContents(store).contains(u"snoozedSuggestions"_s));
    }

    void suggestionMemoryDropsEntriesOfTheWrongForm()
    {
        // In an object a bad entry is dropped alone, so type:pdf stays and type:doc goes. An array
        // in place of the object makes the whole memory empty.
        const PreferencesStore store = storeWith({
            {u"dismissedSuggestions"_s, QJsonObject{{u"type:pdf"_s, 60}, {u"type:doc"_s, u"60"_s}}},
            {u"snoozedSuggestions"_s, QJsonArray{60}},
        });
        QCOMPARE(store.loadDismissals().dates,
                 (QMap<QString, QDateTime>{{u"type:pdf"_s, utc(u"2001-01-01T00:01:00Z"_s)}}));
        QVERIFY(store.loadSnoozes().dates.isEmpty());
    }

    void carriedSuggestionsStoreTheFirstThree()
    {
        const PreferencesStore store = storeWith();
        // The four entries differ in extension or word, so the comparison shows that the first
        // three are kept, in their order.
        const QList<CarriedSuggestion> four{carried(u"pdf"_s), carried(u"pdf"_s, u"Invoice"_s, 5), carried(u"zip"_s),
                                            carried(u"png"_s)};
        store.saveCarriedSuggestions(four);

        QCOMPARE(store.loadCarriedSuggestions(), four.first(3));
        const QJsonArray stored = fileContents(store).value(u"carriedSuggestions"_s).toArray();
        QCOMPARE(stored.size(), 3);
        // Comparing the raw entry fixes the stored format: 1 for a name cluster, the word with its
        // upper-case letter, and the date as seconds.
        QCOMPARE(stored.at(1).toObject(), carriedJson(1, u"pdf"_s, u"Invoice"_s, 5,
                                                      ReferenceDate::secondsSince(four.at(1).date)));

        store.saveCarriedSuggestions({});
        QVERIFY(!fileContents(store).contains(u"carriedSuggestions"_s));
    }

    // A stored entry must have each field in the right form: a known kind, an extension of
    // lower-case ASCII letters or digits, a count of at least 1 and a numeric date. A name cluster
    // also needs an acceptable word.
    void carriedSuggestionDecoding_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("word");

        QTest::addRow("file type") << carriedJson(0, u"pdf"_s, u""_s, 2, 100) << true << u""_s;
        // A file type has no use for a word, so a stray one is cleared and the entry is still
        // accepted.
        QTest::addRow("file type drops its word") << carriedJson(0, u"pdf"_s, u"Invoice"_s, 2, 100) << true << u""_s;
        QTest::addRow("name cluster") << carriedJson(1, u"pdf"_s, u"Invoice"_s, 2, 100) << true << u"Invoice"_s;
        QTest::addRow("digits in the extension") << carriedJson(0, u"mp3"_s, u""_s, 1, 100) << true << u""_s;
        QTest::addRow("upper-case extension") << carriedJson(0, u"PDF"_s, u""_s, 2, 100) << false << u""_s;
        QTest::addRow("extension with a dot") << carriedJson(0, u"tar.gz"_s, u""_s, 2, 100) << false << u""_s;
        QTest::addRow("empty extension") << carriedJson(0, u""_s, u""_s, 2, 100) << false << u""_s;
        QTest::addRow("non-ASCII extension") << carriedJson(0, u"pdé"_s, u""_s, 2, 100) << false << u""_s;
        QTest::addRow("word too short") << carriedJson(1, u"pdf"_s, u"ab"_s, 2, 100) << false << u""_s;
        QTest::addRow("word not its own leading word")
            << carriedJson(1, u"pdf"_s, u"invoice2"_s, 2, 100) << false << u""_s;
        QTest::addRow("count 0") << carriedJson(0, u"pdf"_s, u""_s, 0, 100) << false << u""_s;
        QTest::addRow("kind 2") << carriedJson(2, u"pdf"_s, u""_s, 2, 100) << false << u""_s;
        QJsonObject textDate = carriedJson(0, u"pdf"_s, u""_s, 2, 100);
        textDate.insert(u"date"_s, u"2026-01-01T00:00:00Z"_s);
        QTest::addRow("date as text") << textDate << false << u""_s;
        // The word field must be present even for a file type, where its text is ignored.
        QJsonObject noWord = carriedJson(0, u"pdf"_s, u""_s, 2, 100);
        noWord.remove(u"word"_s);
        QTest::addRow("missing word") << noWord << false << u""_s;
    }

    void carriedSuggestionDecoding()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, decodes);
        QFETCH(QString, word);

        // A good entry follows the one under test, which shows that a refused entry does not take
        // its neighbours with it.
        const QJsonObject valid = carriedJson(0, u"zip"_s, u""_s, 3, 200);
        const PreferencesStore store = storeWith({{u"carriedSuggestions"_s, QJsonArray{stored, valid}}});
        const QList<CarriedSuggestion> loaded = store.loadCarriedSuggestions();

        // A refused entry leaves just the zip one, so last() below finds it in both cases.
        QCOMPARE(loaded.size(), decodes ? 2 : 1);
        QCOMPARE(loaded.last().fileExtension, u"zip"_s);
        if (decodes) {
            QCOMPARE(loaded.first().word, word);
            QCOMPARE(loaded.first().fileExtension, stored.value(u"extension"_s).toString());
            // 100 seconds after the reference date is 00:01:40.
            QCOMPARE(loaded.first().date, utc(u"2001-01-01T00:01:40Z"_s));
        }
    }

    // Covers the list as a whole: more than three stored entries are cut to three on loading, even
    // though saving would not have written more.
    void carriedSuggestionArrays()
    {
        const QJsonObject valid = carriedJson(0, u"zip"_s, u""_s, 3, 200);
        QJsonArray five;
        for (const QString &extension : {u"a1"_s, u"b2"_s, u"c3"_s, u"d4"_s, u"e5"_s})
            five.append(carriedJson(0, extension, u""_s, 1, 0));
        QCOMPARE(storeWith({{u"carriedSuggestions"_s, five}}).loadCarriedSuggestions().size(), 3);

        // Called by hand to give the second half a new directory, without the file written for the
        // first.
        init();
        // An element that is not an object rejects the whole list, valid neighbours included,
        // unlike an object with bad fields, which is dropped alone.
        QVERIFY(storeWith({{u"carriedSuggestions"_s, QJsonArray{valid, u"text"_s, valid}}})
                    .loadCarriedSuggestions()
                    .isEmpty());
    }

    void cutoffHintAndSchemaVersion()
    {
        const PreferencesStore store = storeWith();
        const QDateTime cutoff = utc(u"2026-07-08T09:10:11.125Z"_s);
        store.saveAutomaticCutoff(cutoff);
        store.markInstallHintShown();
        store.setDataSchemaVersion(1);

        QCOMPARE(store.loadAutomaticCutoff(), std::optional(cutoff));
        QVERIFY(store.installHintShown());
        QCOMPARE(store.dataSchemaVersion(), 1);
        QCOMPARE(fileContents(store).value(u"installHintShown"_s), QJsonValue(true));

        // Saving no cutoff removes the key, so a later load finds none instead of the old date.
        store.saveAutomaticCutoff(std::nullopt);
        QCOMPARE(store.loadAutomaticCutoff(), std::nullopt);
        QVERIFY(!fileContents(store).contains(u"automaticCutoff"_s));
    }

    void keysParseExactlyTheirNames()
    {
        // Adding or removing a key means updating this number, and a new first or last key also
        // affects the two checks below the loop.
        QCOMPARE(allDefaultsKeys().size(), 20);
        for (DefaultsKey key : allDefaultsKeys())
            QCOMPARE(enumFromString<DefaultsKey>(toString(key)), std::optional(key));
        QVERIFY(allDefaultsKeys().first() == DefaultsKey::dataSchemaVersion);
        QVERIFY(allDefaultsKeys().last() == DefaultsKey::installHintShown);
        QCOMPARE(enumFromString<DefaultsKey>(u"Watching"_s), std::nullopt);
        QCOMPARE(enumFromString<DefaultsKey>(u"minAgeSeconds"_s), std::nullopt);
    }

    void damagedFileReadsAsEmpty()
    {
        QDir().mkpath(QFileInfo(filePath()).path());
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The object is cut off before its closing brace. Its autoTidy is true while the factory
        // value is false, so the final comparison would notice if part of the file were used.
        file.write("{\"autoTidy\": true,");
        file.close();

        // Must come before the store is made, since the warning is expected while the file is
        // read. Qt Test fails the test if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not a JSON object"_s));
        const PreferencesStore store = PreferencesStore::make(std::make_shared<UserDefaults>(filePath()), locations());
        QCOMPARE(store.loadSettings({}), store.factory);
    }
};

// The moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file and not in a header.
ZIRU_TEST_MAIN(tst_PreferencesStore)
#include "tst_PreferencesStore.moc"

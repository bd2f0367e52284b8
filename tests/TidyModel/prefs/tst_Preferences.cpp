/*
 * Exercises Preferences against a real JSON file in a temporary directory, checking three effects
 * of a change separately: the value in memory, the signals sent and what reaches the file. Each
 * case builds its object with make() or loaded(), acts on it, then compares m_reported, signal
 * spies and fileContents(). Loading divides the behaviour: before it, changes stay out of the file
 * and go unreported, and after it they are written and most are reported through
 * preferenceChanged. A fresh directory and an empty m_reported for every case and data row keep
 * them independent.
 */
#include "Preferences.h"

#include "TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse gives an invalid date rather than an error, so a typing slip here shows
// up only in a later comparison.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// Items differ only in their extension, so list comparisons in the tests depend on that and on
// order.
CarriedSuggestion carried(const QString &extension)
{
    return {.kind = RuleSuggestion::Kind::fileType,
            .fileExtension = extension,
            .word = {},
            .fileCount = 2,
            .date = utc(u"2026-03-01T10:00:00Z"_s)};
}

} // namespace

class tst_Preferences : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kinds received from preferenceChanged, in order and with repeats. The property signals, such
    // as watchingChanged, are not collected here and need their own spy.
    QList<Preference> m_reported;

    [[nodiscard]] QString filePath() const { return m_dir->filePath(u"preferences.json"_s); }
    [[nodiscard]] QString home() const { return m_dir->filePath(u"home"_s); }

    // Preferences over a domain holding `stored`, reporting into m_reported.
    [[nodiscard]] std::unique_ptr<Preferences> make(const QJsonObject &stored = {})
    {
        // With nothing to store, no file is created, so the default argument stands for a first
        // start.
        if (!stored.isEmpty()) {
            QFile file(filePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(stored).toJson()) < 0)
                qFatal("Cannot write the test's preferences file");
        }
        // The defaults object is created after the file is written, so it finds the stored values
        // whenever it reads them.
        const auto store = PreferencesStore::make(std::make_shared<UserDefaults>(filePath()),
                                                  TidyLocations::make(home(), m_dir->filePath(u"data"_s)));
        auto preferences = std::make_unique<Preferences>(store);
        // Connected before the caller can load, so that a report sent during load() would land in
        // m_reported and fail the cases that expect none.
        QObject::connect(&*preferences, &Preferences::preferenceChanged, [this](Preference kind) { m_reported.append(kind); });
        return preferences;
    }

    [[nodiscard]] std::unique_ptr<Preferences> loaded(const QJsonObject &stored = {})
    {
        auto preferences = make(stored);
        preferences->load();
        return preferences;
    }

    // Syncs the defaults first, so pending changes are on disk before the file is read separately.
    // A missing file, an unreadable one and invalid JSON all give an empty object, so an empty
    // result does not prove that a file exists.
    [[nodiscard]] QJsonObject fileContents(const Preferences &preferences) const
    {
        preferences.store().defaults->sync();
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private Q_SLOTS:
    // Qt Test calls this before every test slot and again for every data row. Replacing the
    // pointer deletes the previous directory with its file.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_reported.clear();
    }

    void startsWithFactoryValues()
    {
        // Uses make() and not loaded(), since the factory values must be in place before any load.
        const auto preferences = make();
        QCOMPARE(preferences->watchedFolders(), QStringList({home() + u"/Desktop"_s, home() + u"/Downloads"_s}));
        QVERIFY(preferences->mode() == OrganizeMode::byType);
        QCOMPARE(preferences->autoTidyWaitMinutes(), 5);
        QCOMPARE(preferences->unmatchedFolder(), u"Other"_s);
        QCOMPARE(preferences->onboarding(), OnboardingProgress());
        // The lifetimes are in seconds: 7776000 is 90 days for dismissals and 604800 is 7 days for
        // snoozes.
        QCOMPARE(preferences->suggestionDismissals().keyLifetime, 7776000.0);
        QCOMPARE(preferences->suggestionSnoozes().keyLifetime, 604800.0);
        QVERIFY(!preferences->isLoaded());
    }

    void changesBeforeTheLoadAreNeitherWrittenNorReported()
    {
        const auto preferences = make({{u"watching"_s, true}, {u"autoTidyWaitMinutes"_s, 7}});
        QSignalSpy watching(preferences.get(), &Preferences::watchingChanged);

        // Before the load a plain setter still changes the value in memory and sends its property
        // signal, but goes no further.
        preferences->setWatching(false);
        QCOMPARE(watching.size(), 1);
        preferences->turnOnAutomatic(utc(u"2026-01-01T00:00:00Z"_s));
        preferences->markInstallHintShown();
        // Unlike the plain setter above, these two calls leave even the values in memory
        // untouched.
        QVERIFY(!preferences->autoTidy());
        QVERIFY(!preferences->installHintShown());
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(fileContents(*preferences), QJsonObject({{u"watching"_s, true}, {u"autoTidyWaitMinutes"_s, 7}}));

        QSignalSpy loadedSpy(preferences.get(), &Preferences::isLoadedChanged);
        preferences->load();
        // The stored true replaces the false assigned earlier, which is why watchingChanged fires
        // a second time. Changes made before the load are lost, not merged.
        QVERIFY(preferences->watching());
        QCOMPARE(preferences->autoTidyWaitMinutes(), 7);
        QCOMPARE(watching.size(), 2);
        QCOMPARE(loadedSpy.size(), 1);
        QVERIFY(preferences->isLoaded());
        QVERIFY(m_reported.isEmpty());
    }

    void loadStandardisesFoldersButWritesNothing()
    {
        const QJsonObject stored{{u"watchedFolders"_s, QJsonArray{u"/a/./b/"_s, u"/c/d/../e"_s}}};
        const auto preferences = loaded(stored);
        // Dot segments and the trailing slash go: "/a/./b/" becomes "/a/b" and "/c/d/../e" becomes
        // "/c/e". Only the list in memory is cleaned, and the file keeps its original spelling.
        QCOMPARE(preferences->watchedFolders(), QStringList({u"/a/b"_s, u"/c/e"_s}));
        QCOMPARE(fileContents(*preferences), stored);

        // Another setting changing does not rewrite the folders.
        preferences->setGroupByMonth(true);
        QCOMPARE(fileContents(*preferences).value(u"watchedFolders"_s).toArray(),
                 stored.value(u"watchedFolders"_s).toArray());
    }

    void loadAssignsEveryStoredValue()
    {
        const auto preferences = loaded({
            {u"organizeMode"_s, u"byDate"_s},
            {u"appearance"_s, u"dark"_s},
            {u"unmatchedFolder"_s, u""_s},
            {u"onboardingStage"_s, u"preview"_s},
            {u"automaticCutoff"_s, 60},
            {u"installHintShown"_s, true},
            {u"snoozedSuggestions"_s, QJsonObject{{u"type:pdf"_s, 0}}},
            {u"carriedSuggestions"_s,
             QJsonArray{QJsonObject{
                 {u"kind"_s, 0}, {u"extension"_s, u"pdf"_s}, {u"word"_s, u""_s}, {u"count"_s, 2}, {u"date"_s, 0}}}},
        });
        QVERIFY(preferences->mode() == OrganizeMode::byDate);
        QVERIFY(preferences->appearance() == AppearanceMode::dark);
        // An empty stored name is a real value and must not fall back to the factory "Other".
        QCOMPARE(preferences->unmatchedFolder(), u""_s);
        QVERIFY(preferences->onboarding().stage == OnboardingProgress::Stage::preview);
        // Stored dates count seconds from 2001-01-01T00:00:00Z, so 60 is one minute past that
        // midnight.
        QCOMPARE(preferences->automaticCutoff(), std::optional(utc(u"2001-01-01T00:01:00Z"_s)));
        QVERIFY(preferences->installHintShown());
        QCOMPARE(preferences->suggestionSnoozes().dates.keys(), QStringList{u"type:pdf"_s});
        // The stored object holds only keys and dates, so the lifetime has to stay at its factory
        // value through a load.
        QCOMPARE(preferences->suggestionSnoozes().keyLifetime, 604800.0);
        QCOMPARE(preferences->carriedSuggestions().size(), 1);
        QVERIFY(m_reported.isEmpty());
    }

    void assigningTheSameValueDoesNothing()
    {
        const auto preferences = loaded();
        QSignalSpy watching(preferences.get(), &Preferences::watchingChanged);
        QSignalSpy onboarding(preferences.get(), &Preferences::onboardingChanged);

        // True is already the factory value of watching. An equal value must not create a key in
        // the file, which is still empty at the end.
        preferences->setWatching(true);
        preferences->setOnboarding(OnboardingProgress());
        preferences->setCarriedSuggestions({});

        QCOMPARE(watching.size(), 0);
        QCOMPARE(onboarding.size(), 0);
        QVERIFY(m_reported.isEmpty());
        QVERIFY(fileContents(*preferences).isEmpty());
    }

    void settingsChangesAreWrittenAndReported()
    {
        const auto preferences = loaded();
        preferences->setMode(OrganizeMode::byDate);
        // Only the changed key appears. The other settings stay out of the file while they hold
        // their factory values.
        QCOMPARE(fileContents(*preferences), QJsonObject({{u"organizeMode"_s, u"byDate"_s}}));
        preferences->setMode(OrganizeMode::byType);
        // Kept even though it is the factory value.
        QCOMPARE(fileContents(*preferences), QJsonObject({{u"organizeMode"_s, u"byType"_s}}));
        preferences->setUnmatchedFolder(u" "_s);
        preferences->setAppearance(AppearanceMode::light);
        preferences->setNotifyAfterAutoTidy(false);

        // Changing the mode twice gives two reports, since changes are not gathered into one.
        QCOMPARE(m_reported, (QList<Preference>{Preference::mode, Preference::mode, Preference::unmatchedFolder,
                                                Preference::appearance, Preference::notifyAfterAutoTidy}));
        const QJsonObject file = fileContents(*preferences);
        // A single space is stored as it is, without trimming.
        QCOMPARE(file.value(u"unmatchedFolder"_s).toString(), u" "_s);
        QCOMPARE(file.value(u"notifyAfterAutoTidy"_s), QJsonValue(false));
        // Five changes leave four keys, because both mode changes use the same one.
        QCOMPARE(file.size(), 4);
    }

    void waitIsClamped_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<bool>("written");

        // The allowed range is 1 to 60. A value outside it notifies twice and one inside it once,
        // even where the clamped result equals the starting value, as when 61 is set on 60. The
        // last column tells whether the file's contents differ afterwards.
        QTest::addRow("0 on 5 gives 1") << 5 << 0 << 1 << 2 << true;
        QTest::addRow("61 on 60 stays 60") << 60 << 61 << 60 << 2 << false;
        QTest::addRow("in range") << 5 << 30 << 30 << 1 << true;
        QTest::addRow("-100 on 1 stays 1") << 1 << -100 << 1 << 2 << false;
    }

    void waitIsClamped()
    {
        QFETCH(int, start);
        QFETCH(int, assigned);
        QFETCH(int, expected);
        QFETCH(int, notifications);
        QFETCH(bool, written);

        const auto preferences = loaded({{u"autoTidyWaitMinutes"_s, start}});
        // Taken after the load, so any difference found later comes from the assignment alone.
        const QJsonObject before = fileContents(*preferences);
        QSignalSpy changed(preferences.get(), &Preferences::autoTidyWaitMinutesChanged);

        preferences->setAutoTidyWaitMinutes(assigned);

        QCOMPARE(preferences->autoTidyWaitMinutes(), expected);
        QCOMPARE(changed.size(), notifications);
        // A clamped value still gives a single report, although its property signal fires twice.
        QCOMPARE(m_reported, QList<Preference>{Preference::autoTidyWaitMinutes});
        const QJsonObject after = fileContents(*preferences);
        QCOMPARE(after.value(u"autoTidyWaitMinutes"_s).toInt(), written ? expected : start);
        QCOMPARE(after != before, written);
    }

    void turnOnAutomaticOnlyMovesTheCutoffLater()
    {
        const QDateTime early = utc(u"2026-01-01T00:00:00Z"_s);
        // The half second checks that fractions survive the store, which is read back below.
        const QDateTime late = utc(u"2026-02-01T00:00:00.5Z"_s);
        const auto preferences = loaded();

        preferences->turnOnAutomatic(std::nullopt);
        QVERIFY(preferences->autoTidy());
        // Turning on without a cutoff is allowed and leaves none set.
        QCOMPARE(preferences->automaticCutoff(), std::nullopt);
        QCOMPARE(m_reported, QList<Preference>{Preference::autoTidy});

        preferences->turnOnAutomatic(late);
        QCOMPARE(preferences->automaticCutoff(), std::optional(late));
        preferences->setAutoTidy(false);
        preferences->turnOnAutomatic(early);
        // The earlier date turns the feature back on but cannot pull the cutoff back from February
        // to January.
        QCOMPARE(preferences->automaticCutoff(), std::optional(late));
        QVERIFY(preferences->autoTidy());
        QCOMPARE(preferences->store().loadAutomaticCutoff(), std::optional(late));
        // Four calls after the load turn the feature on and one turns it off, yet only three
        // reports arrive: the flag changes on the first call, on switching off and on switching on
        // again. The call with the later date finds it already on and moves just the cutoff, which
        // is not reported.
        QCOMPARE(m_reported, (QList<Preference>{Preference::autoTidy, Preference::autoTidy, Preference::autoTidy}));
    }

    void countManualTidyOnlyAfterOnboarding()
    {
        const auto preferences = loaded({{u"onboardingStage"_s, u"preview"_s}});
        preferences->countManualTidy();
        QCOMPARE(preferences->onboarding().manualTidies, 0);
        QVERIFY(m_reported.isEmpty());

        // Starts from a copy because setOnboarding() replaces the whole value, and fields left out
        // would return to their defaults.
        OnboardingProgress completed = preferences->onboarding();
        completed.stage = OnboardingProgress::Stage::completed;
        completed.completedAt = utc(u"2026-01-01T00:00:00Z"_s);
        preferences->setOnboarding(completed);
        preferences->countManualTidy();
        preferences->countManualTidy();

        QCOMPARE(preferences->onboarding().manualTidies, 2);
        QCOMPARE(preferences->store().loadOnboarding(), preferences->onboarding());
        // One report for setOnboarding() and one for each counted tidy. The tidy at the preview
        // stage adds none.
        QCOMPARE(m_reported, QList<Preference>(3, Preference::onboarding));
    }

    void installHintIsMarkedOnce()
    {
        const auto preferences = loaded();
        QSignalSpy shown(preferences.get(), &Preferences::installHintShownChanged);
        preferences->markInstallHintShown();
        preferences->markInstallHintShown();
        QCOMPARE(shown.size(), 1);
        // The hint is written to the file like a setting, but it reaches listeners only through
        // its own signal and never through preferenceChanged.
        QCOMPARE(fileContents(*preferences), QJsonObject({{u"installHintShown"_s, true}}));
        QVERIFY(m_reported.isEmpty());
    }

    void watchedFolders()
    {
        const auto preferences = loaded({{u"watchedFolders"_s, QJsonArray{u"/w/a"_s}}});
        // Both additions standardise to "/w/a", which is already in the list, so nothing changes
        // and nothing is reported.
        preferences->addWatchedFolder(u"/w/a/"_s);
        preferences->addWatchedFolder(u"/w/./a"_s);
        // Removal compares the text as given. The trailing slash prevents a match here, while
        // "/w/a" further down does remove the entry, so callers should pass a path taken from
        // watchedFolders().
        preferences->removeWatchedFolder(u"/w/a/"_s);
        QCOMPARE(preferences->watchedFolders(), QStringList{u"/w/a"_s});
        QVERIFY(m_reported.isEmpty());

        preferences->addWatchedFolder(u"/w/b/../c/"_s);
        QCOMPARE(preferences->watchedFolders(), QStringList({u"/w/a"_s, u"/w/c"_s}));
        preferences->removeWatchedFolder(u"/w/a"_s);
        QCOMPARE(fileContents(*preferences).value(u"watchedFolders"_s), QJsonValue(QJsonArray{u"/w/c"_s}));
        // One report for the addition and one for the removal.
        QCOMPARE(m_reported, QList<Preference>(2, Preference::watchedFolders));

        preferences->addWatchedFolder(u"relative"_s);
        // A relative path is made absolute against the current directory at the time of the call.
        QCOMPARE(preferences->watchedFolders().last(), QDir::currentPath() + u"/relative"_s);
    }

    void suggestionMemoriesAndCarriedSuggestions()
    {
        const auto preferences = loaded();
        const QDateTime date = utc(u"2026-04-01T12:00:00Z"_s);
        // dismissing() returns a changed memory and leaves its source as it was, so the result has
        // to be assigned back to take effect.
        preferences->setSuggestionDismissals(preferences->suggestionDismissals().dismissing(u"type:pdf"_s, date));
        preferences->setSuggestionSnoozes(preferences->suggestionSnoozes().dismissing(u"type:zip"_s, date));
        SuggestionDismissals longer = preferences->suggestionSnoozes();
        // Only the lifetime differs from the current value, with the dates unchanged, yet that is
        // enough to count as a change and be reported again.
        longer.keyLifetime = 1;
        preferences->setSuggestionSnoozes(longer);

        const QList<CarriedSuggestion> four{carried(u"pdf"_s), carried(u"zip"_s), carried(u"png"_s), carried(u"doc"_s)};
        preferences->setCarriedSuggestions(four);

        QCOMPARE(preferences->carriedSuggestions(), four);
        // Memory keeps all four suggestions while the store gives back only the first three, so
        // the two lists can differ until the next load.
        QCOMPARE(preferences->store().loadCarriedSuggestions(), four.first(3));
        QCOMPARE(preferences->store().loadDismissals().dates.value(u"type:pdf"_s), date);
        QCOMPARE(preferences->store().loadSnoozes().dates.value(u"type:zip"_s), date);
        QCOMPARE(m_reported, (QList<Preference>{Preference::suggestionDismissals, Preference::suggestionSnoozes,
                                                Preference::suggestionSnoozes, Preference::carriedSuggestions}));
    }

    void settingsCarryTheRulesAndFixedMinimumAge()
    {
        const auto preferences = loaded({{u"autoTidy"_s, true}, {u"groupByMonth"_s, true}});
        // A single rule differs from the full default list, which shows that the rules come from
        // the argument.
        const QList<Rule> rules = Rule::defaults().first(1);
        const TidySettings settings = preferences->settings(rules);
        QCOMPARE(settings.rules, rules);
        QVERIFY(settings.autoMove);
        QVERIFY(settings.subfoldersByMonth);
        // No stored value sets this age, so the ten seconds hold whatever the preferences contain.
        QCOMPARE(settings.minAgeSeconds, 10.0);
    }

    void appearanceSteps_data()
    {
        QTest::addColumn<AppearanceMode>("mode");
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<AppearanceMode>("expected");

        // The order is system, light, dark, and steps stop at either end without wrapping: five
        // back from light ends at system, and one on from dark stays dark.
        QTest::addRow("light by -5") << AppearanceMode::light << qint64(-5) << AppearanceMode::system;
        QTest::addRow("system by 1") << AppearanceMode::system << qint64(1) << AppearanceMode::light;
        QTest::addRow("dark by 1") << AppearanceMode::dark << qint64(1) << AppearanceMode::dark;
        QTest::addRow("system by 0") << AppearanceMode::system << qint64(0) << AppearanceMode::system;
        // Adding the largest qint64 directly to a position above zero would overflow, so this row
        // requires the step count to be limited before or during the sum.
        QTest::addRow("huge steps") << AppearanceMode::light << std::numeric_limits<qint64>::max()
                                    << AppearanceMode::dark;
    }

    void appearanceSteps()
    {
        QFETCH(AppearanceMode, mode);
        QFETCH(qint64, steps);
        QFETCH(AppearanceMode, expected);
        QVERIFY(stepped(mode, steps) == expected);
    }
};

ZIRU_TEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"

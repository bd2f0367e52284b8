/*
 * Pins down how tidy settings are read from JSON and written back. Most cases start from the
 * factory settings for a made-up home, apply one small change to get the expected result, and
 * compare that with what a JSON snippet reads as. Reading is expected to be forgiving: a missing,
 * mistyped or unknown value falls back on its own, while a JSON value that is not an object yields
 * no settings at all. The other tests cover the names of the enum values, the set of written keys,
 * and a write followed by a read.
 */
#include "rules/TidySettings.h"

#include "TestEnvironment.h"

#include "fs/TidyLocations.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

using namespace Qt::StringLiterals;

using Change = std::function<void(TidySettings &)>;
// Registers the function type under the name Change, so that a test data column can hold it.
Q_DECLARE_METATYPE(Change)

char *toString(const TidySettings &settings)
{
    // QCOMPARE calls this overload to print both sides of a failed comparison and frees the text
    // with delete[]. It has to be a copy from qstrdup, because the byte array it is taken from is
    // gone at the end of the statement.
    return qstrdup(QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact).constData());
}

namespace {

// Fixed paths, so that expected values such as /home/tester/Desktop do not depend on the machine
// running the test.
TidyLocations locations()
{
    return TidyLocations::make(u"/home/tester"_s, u"/home/tester/.local/share/app.larkspan.ziru"_s);
}

// QJsonDocument takes only an array or object at the top level, so the text is wrapped: "null" is
// parsed as "[null]" and taken out at index 0. Malformed text gives an empty array and thus an
// undefined value.
QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_TidySettings : public QObject
{
    Q_OBJECT

private slots:
    void rawValues();
    void emptyObject();
    void notAnObject_data();
    void notAnObject();
    void reading_data();
    void reading();
    void writesEveryKey();
    void roundTrip();
};

// Names match exactly, case included: "bydate" and "Dark" must give nothing although byDate and
// dark exist. The list comparisons also fix the order of the modes, so adding one means extending
// the list here.
void tst_TidySettings::rawValues()
{
    QVERIFY(allOrganizeModes() == (QList<OrganizeMode>{OrganizeMode::byType, OrganizeMode::byDate}));
    for (OrganizeMode mode : allOrganizeModes())
        QVERIFY(enumFromString<OrganizeMode>(toString(mode)) == mode);
    QCOMPARE(toString(OrganizeMode::byDate), u"byDate"_s);
    QVERIFY(!enumFromString<OrganizeMode>(u"bydate"_s));

    QVERIFY(allAppearanceModes()
            == (QList<AppearanceMode>{AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark}));
    for (AppearanceMode mode : allAppearanceModes())
        QVERIFY(enumFromString<AppearanceMode>(toString(mode)) == mode);
    QVERIFY(!enumFromString<AppearanceMode>(u"Dark"_s));
}

// Without locations there is nothing to derive default folders from, so the watched folders come
// out empty while the rest still equals the factory settings.
void tst_TidySettings::emptyObject()
{
    const TidyLocations here = locations();
    const TidySettings factory = TidySettings::factory(here);
    QCOMPARE(factory.watchedFolders, (QStringList{u"/home/tester/Desktop"_s, u"/home/tester/Downloads"_s}));
    QCOMPARE(factory.rules, Rule::defaults());
    QCOMPARE(factory.minAgeSeconds, TidySettings::defaultMinAgeSeconds);

    QCOMPARE(TidySettings::fromJson(QJsonObject{}, here), factory);

    TidySettings withoutFolders = factory;
    withoutFolders.watchedFolders.clear();
    QCOMPARE(TidySettings::fromJson(QJsonObject{}), withoutFolders);
}

void tst_TidySettings::notAnObject_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addRow("array") << "[]"_ba;
    QTest::addRow("string") << R"("settings")"_ba;
    QTest::addRow("null") << "null"_ba;
    QTest::addRow("number") << "1"_ba;
}

// The result must be nullopt rather than defaults, so that a caller can tell an unusable value
// from an empty object, which does read as defaults.
void tst_TidySettings::notAnObject()
{
    QFETCH(QByteArray, json);
    QCOMPARE(TidySettings::fromJson(parse(json), locations()), std::nullopt);
}

void tst_TidySettings::reading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("withLocations");
    QTest::addColumn<Change>("change"); // applied to the factory settings

    // For rows whose JSON value must have no effect: the expected result stays the plain factory
    // settings.
    const auto none = [](TidySettings &) {};
    const QByteArray rule0 = compact(Rule::defaults().at(0).toJson());
    const QByteArray rule1 = compact(Rule::defaults().at(1).toJson());

    QTest::addRow("watched folders as read") << R"({"watchedFolders": ["/srv/in"]})"_ba << true
                                             << Change([](TidySettings &s) { s.watchedFolders = {u"/srv/in"_s}; });
    // An empty list is a choice of its own and must not be taken for a missing key, which would
    // bring the default folders back.
    QTest::addRow("watched folders empty stays empty") << R"({"watchedFolders": []})"_ba << true
                                                       << Change([](TidySettings &s) { s.watchedFolders.clear(); });
    // One wrong element discards the whole list: "/srv/in" is not kept although it is a string.
    // Rules behave differently, as bad elements there are dropped one by one.
    QTest::addRow("watched folders with a number: defaults")
        << R"({"watchedFolders": ["/srv/in", 3]})"_ba << true << Change(none);
    QTest::addRow("watched folders with a number, no locations: none")
        << R"({"watchedFolders": ["/srv/in", 3]})"_ba << false
        << Change([](TidySettings &s) { s.watchedFolders.clear(); });
    QTest::addRow("watched folders as a string: defaults") << R"({"watchedFolders": "/srv/in"})"_ba << true
                                                           << Change(none);

    // Of the four elements, 7 and null are skipped, and the two good rules keep their order.
    QTest::addRow("rules: a number and a null dropped")
        << "{\"rules\": [" + rule0 + ", 7, null, " + rule1 + "]}" << true << Change([](TidySettings &s) {
               s.rules = {Rule::defaults().at(0), Rule::defaults().at(1)};
           });
    QTest::addRow("rules empty array: no rules") << R"({"rules": []})"_ba << true
                                                 << Change([](TidySettings &s) { s.rules.clear(); });
    QTest::addRow("rules as a string: defaults") << R"({"rules": "all"})"_ba << true << Change(none);
    QTest::addRow("rules null: defaults") << R"({"rules": null})"_ba << true << Change(none);

    QTest::addRow("mode byDate") << R"({"mode": "byDate"})"_ba << true
                                 << Change([](TidySettings &s) { s.mode = OrganizeMode::byDate; });
    QTest::addRow("mode unknown: byType") << R"({"mode": "byMonth"})"_ba << true << Change(none);
    QTest::addRow("mode as a number: byType") << R"({"mode": 1})"_ba << true << Change(none);
    QTest::addRow("appearance dark") << R"({"appearance": "dark"})"_ba << true
                                     << Change([](TidySettings &s) { s.appearance = AppearanceMode::dark; });
    QTest::addRow("appearance unknown: system") << R"({"appearance": "Dark"})"_ba << true << Change(none);

    // Each value is the opposite of its default, since a value equal to the default could not show
    // that it was read.
    QTest::addRow("booleans read") << R"({"autoMove": true, "watching": false, "subfoldersByMonth": true,
                                         "notifyOnAutoTidy": false})"_ba
                                   << true << Change([](TidySettings &s) {
                                          s.autoMove = true;
                                          s.watching = false;
                                          s.subfoldersByMonth = true;
                                          s.notifyOnAutoTidy = false;
                                      });
    // Nothing is converted: 0 does not switch watching off, and "true" in quotes does not switch
    // subfoldersByMonth on.
    QTest::addRow("booleans mistyped: defaults")
        << R"({"autoMove": "yes", "watching": 0, "subfoldersByMonth": "true", "notifyOnAutoTidy": null})"_ba << true
        << Change(none);

    QTest::addRow("other folder empty stays empty") << R"({"otherFolder": ""})"_ba << true
                                                    << Change([](TidySettings &s) { s.otherFolder.clear(); });
    QTest::addRow("other folder as a number: Other") << R"({"otherFolder": 5})"_ba << true << Change(none);

    // The minutes are captured by value, because the returned function runs later, in reading(),
    // when this call is long over.
    const auto wait = [](int minutes) { return Change([minutes](TidySettings &s) { s.autoTidyWaitMinutes = minutes; }); };
    // The wait is held within 1 to 60 minutes, so 0 is raised to 1 and 90 is lowered to 60.
    QTest::addRow("wait 0 gives 1") << R"({"autoTidyWaitMinutes": 0})"_ba << true << wait(1);
    QTest::addRow("wait 90 gives 60") << R"({"autoTidyWaitMinutes": 90})"_ba << true << wait(60);
    // A number that does not fit counts as unreadable, not as very large: the result is the
    // default 5, not the upper limit 60.
    QTest::addRow("wait beyond 64 bits is no integer: default") << R"({"autoTidyWaitMinutes": 1e30})"_ba << true
                                                                << wait(5);
    // A readable wait takes precedence: 60 seconds would give 1 minute, but 3 stays.
    QTest::addRow("wait 3 wins over min age 60, which is not kept")
        << R"({"autoTidyWaitMinutes": 3, "minAgeSeconds": 60})"_ba << true << wait(3);
    // Without a usable wait the minutes come from minAgeSeconds, here 300 / 60 = 5. The same
    // limits apply: 30 seconds gives 1, and 7200 / 60 = 120 gives 60.
    QTest::addRow("min age 300 gives 5") << R"({"minAgeSeconds": 300})"_ba << true << wait(5);
    QTest::addRow("min age 30 gives 1") << R"({"minAgeSeconds": 30})"_ba << true << wait(1);
    QTest::addRow("min age 7200 gives 60") << R"({"minAgeSeconds": 7200})"_ba << true << wait(60);
    // 10 is the default of minAgeSeconds, so it gives the default wait of 5 instead of being
    // converted and raised to 1. A 0 differs from that default and does become 1.
    QTest::addRow("min age 10 gives the default") << R"({"minAgeSeconds": 10})"_ba << true << wait(5);
    QTest::addRow("min age 0 gives 1") << R"({"minAgeSeconds": 0})"_ba << true << wait(1);
    QTest::addRow("min age as a string gives the default") << R"({"minAgeSeconds": "600"})"_ba << true << wait(5);
    // A fraction is not rounded but treated like a missing wait, so the result is 600 / 60 = 10.
    QTest::addRow("wait 2.5 is no integer: from min age")
        << R"({"autoTidyWaitMinutes": 2.5, "minAgeSeconds": 600})"_ba << true << wait(10);
    QTest::addRow("wait as a string: from min age")
        << R"({"autoTidyWaitMinutes": "7", "minAgeSeconds": 120})"_ba << true << wait(2);
    QTest::addRow("wait null: from min age") << R"({"autoTidyWaitMinutes": null, "minAgeSeconds": 180})"_ba << true
                                             << wait(3);
}

void tst_TidySettings::reading()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, withLocations);
    QFETCH(Change, change);

    const QJsonValue value = parse(json);
    // Catches a badly written row: malformed JSON would otherwise look like a failure of the
    // reading itself.
    QVERIFY2(value.isObject(), json.constData());

    TidySettings expected = TidySettings::factory(locations());
    change(expected);
    const std::optional<TidySettings> read =
        withLocations ? TidySettings::fromJson(value, locations()) : TidySettings::fromJson(value);
    QVERIFY(read);
    QCOMPARE(*read, expected);
    // Holds for rows that set minAgeSeconds too: the value only feeds the wait and is then
    // dropped.
    QCOMPARE(read->minAgeSeconds, TidySettings::defaultMinAgeSeconds);
}

void tst_TidySettings::writesEveryKey()
{
    const QJsonObject json = TidySettings::factory(locations()).toJson();
    // The count equals the number of keys checked below, so a newly written key fails here until
    // it gets its own check.
    QCOMPARE(json.keys().size(), 11);
    QCOMPARE(json.value("watchedFolders"_L1).toArray().size(), 2);
    // The number of default rules, which merely happens to equal the number of keys.
    QCOMPARE(json.value("rules"_L1).toArray().size(), 11);
    QCOMPARE(json.value("mode"_L1), QJsonValue(u"byType"_s));
    QCOMPARE(json.value("autoMove"_L1), QJsonValue(false));
    QCOMPARE(json.value("watching"_L1), QJsonValue(true));
    QCOMPARE(json.value("minAgeSeconds"_L1), QJsonValue(10));
    QCOMPARE(json.value("autoTidyWaitMinutes"_L1), QJsonValue(5));
    QCOMPARE(json.value("otherFolder"_L1), QJsonValue(u"Other"_s));
    QCOMPARE(json.value("subfoldersByMonth"_L1), QJsonValue(false));
    QCOMPARE(json.value("appearance"_L1), QJsonValue(u"system"_s));
    QCOMPARE(json.value("notifyOnAutoTidy"_L1), QJsonValue(true));
}

// The fields set below all differ from the factory values, so a key lost on the way would show up.
// minAgeSeconds is left alone because reading resets it to its default.
void tst_TidySettings::roundTrip()
{
    // A rule written by a newer version keeps its unknown action through a read and a write.
    const std::optional<Rule> newer = Rule::fromJson(parse(R"({"name": "Archive old", "extensions": ["log"],
        "folder": "Logs", "action": "archive"})"_ba));
    QVERIFY(newer);
    QVERIFY(newer->hasUnrecognizedValues());

    TidySettings settings = TidySettings::factory(locations());
    settings.watchedFolders = {u"/srv/in"_s, u"/home/tester/Inbox"_s};
    settings.rules = {Rule::defaults().at(4), *newer};
    settings.mode = OrganizeMode::byDate;
    settings.autoMove = true;
    settings.watching = false;
    settings.autoTidyWaitMinutes = 17;
    // A null string compares equal to an empty one, so this checks that an empty name does not
    // come back as Other.
    settings.otherFolder = QString();
    settings.subfoldersByMonth = true;
    settings.appearance = AppearanceMode::light;
    settings.notifyOnAutoTidy = false;

    const QByteArray written = QJsonDocument(settings.toJson()).toJson();
    // No locations are needed, since the folders are in the written text and no default has to be
    // filled in.
    const std::optional<TidySettings> read = TidySettings::fromJson(QJsonDocument::fromJson(written).object());
    QVERIFY(read);
    QCOMPARE(*read, settings);
    QCOMPARE(read->rules.at(1).toJson().value("action"_L1), QJsonValue(u"archive"_s));
}

ZIRU_TEST_MAIN(tst_TidySettings)
#include "tst_TidySettings.moc"

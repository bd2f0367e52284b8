/*
 * Pins down the built-in tidying rules that Rule::defaults() hands out: how many there are, their
 * order and the values they store. Order counts as much as content, because the first enabled rule
 * that matches a name takes the file, so moving a rule changes where files go. One table checks
 * the list rule by rule and a second runs file names through it. The remaining tests check that
 * the list stays the same within a run and comes back unchanged from JSON.
 */
#include "TestEnvironment.h"

#include "rules/Rule.h"

#include <QSet>
#include <QtConcurrent>
#include <QtTest>

// The action column of the rule table needs a meta type: addColumn and QFETCH store and read their
// cells through it.
Q_DECLARE_METATYPE(RuleAction)

class TestDefaultRules : public QObject
{
    Q_OBJECT

private slots:
    // Checks what holds for the list as a whole. A new built-in rule means changing the counts
    // here as well as the indexes in both tables below.
    void shape()
    {
        const QList<Rule> &rules = Rule::defaults();
        QCOMPARE(rules.size(), 11);

        // A set drops duplicates, so eleven rules leave eleven ids only if no two of them share
        // one.
        QSet<QUuid> ids;
        int enabled = 0;
        for (const Rule &rule : rules) {
            QVERIFY(!rule.id.isNull());
            ids.insert(rule.id);
            enabled += rule.enabled ? 1 : 0;
            QVERIFY(rule.destination.isEmpty());
            QVERIFY(!rule.hasUnrecognizedValues());
            QVERIFY(rule.match == RuleMatch::all);
            // Stored types are exactly what parsing them as typed text would store.
            QCOMPARE(Rule::parseExtensions(rule.extensions.join(QLatin1Char(','))), rule.extensions);
        }
        QCOMPARE(ids.size(), 11);
        // Ten of eleven: the one switched off is the trash rule for old installers.
        QCOMPARE(enabled, 10);
    }

    // The index is the rule's place in the list, not just a label. rows() fetches the rule by it,
    // so a rule inserted in the middle shifts the index of each row after it.
    void rows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("minAgeDays");
        QTest::addColumn<RuleAction>("action");

        const QStringList none;
        const QStringList installers{"dmg", "pkg", "iso"};
        // The one row with name starts and no types: what a file is called decides here, whatever
        // its extension.
        QTest::addRow("screenshots") << 0 << "Screenshots" << none
                                     << QStringList{"Screenshot", "Screen Shot", "Screen Recording"} << "Screenshots"
                                     << true << 0 << RuleAction::move;
        QTest::addRow("images") << 1 << "Images"
                                << QStringList{"jpg", "jpeg", "png", "gif", "heic", "heif", "webp", "tiff", "tif",
                                               "bmp", "svg", "avif", "raw", "cr2", "nef", "arw"}
                                << none << "Images" << true << 0 << RuleAction::move;
        QTest::addRow("videos") << 2 << "Videos" << QStringList{"mov", "mp4", "m4v", "avi", "mkv", "webm"} << none
                                << "Videos" << true << 0 << RuleAction::move;
        QTest::addRow("audio") << 3 << "Audio" << QStringList{"mp3", "wav", "aac", "m4a", "flac", "aiff", "ogg"}
                               << none << "Audio" << true << 0 << RuleAction::move;
        QTest::addRow("documents") << 4 << "Documents"
                                   << QStringList{"pdf", "doc", "docx", "txt", "rtf", "pages", "md", "odt", "epub"}
                                   << none << "Documents" << true << 0 << RuleAction::move;
        QTest::addRow("spreadsheets") << 5 << "Spreadsheets & Slides"
                                      << QStringList{"xls", "xlsx", "csv", "numbers", "key", "ppt", "pptx"} << none
                                      << "Spreadsheets & Slides" << true << 0 << RuleAction::move;
        QTest::addRow("archives") << 6 << "Archives"
                                  << QStringList{"zip", "rar", "7z", "tar", "gz", "tgz", "bz2", "xz"} << none
                                  << "Archives" << true << 0 << RuleAction::move;
        // Has the same types as the next row and stands before it. While it is off, a dmg falls
        // through to the plain installers rule; the order starts to matter once someone switches
        // it on.
        QTest::addRow("old installers") << 7 << "Old installers" << installers << none << "Installers" << false << 14
                                        << RuleAction::trash;
        QTest::addRow("installers") << 8 << "Installers" << installers << none << "Installers" << true << 0
                                    << RuleAction::move;
        QTest::addRow("design") << 9 << "Design" << QStringList{"psd", "ai", "fig", "sketch", "xd", "indd"} << none
                                << "Design" << true << 0 << RuleAction::move;
        QTest::addRow("code") << 10 << "Code & Data"
                              << QStringList{"json", "xml", "yaml", "yml", "py", "js", "ts", "swift", "html", "css",
                                             "sh", "sql", "log"}
                              << none << "Code & Data" << true << 0 << RuleAction::move;
    }

    void rows()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QStringList, types);
        QFETCH(QStringList, starts);
        QFETCH(QString, folder);
        QFETCH(bool, enabled);
        QFETCH(int, minAgeDays);
        QFETCH(RuleAction, action);

        const Rule &rule = Rule::defaults().at(index);
        QCOMPARE(rule.name, name);
        QCOMPARE(rule.extensions, types);
        QCOMPARE(rule.namePrefixes, starts);
        QCOMPARE(rule.folder, folder);
        QCOMPARE(rule.enabled, enabled);
        QCOMPARE(rule.minAgeDays, minAgeDays);
        QCOMPARE(toString(rule.action), toString(action));
    }

    void sameListWithinARun()
    {
        const QList<Rule> first = Rule::defaults();
        // Two calls give the same address: callers get a reference to one shared list, not a fresh
        // one each time.
        QCOMPARE(&Rule::defaults(), &Rule::defaults());
        QCOMPARE(Rule::defaults(), first);

        // Other threads see the same list, ids included.
        const QList<QList<Rule>> seen = QtConcurrent::blockingMapped(
            QList<int>{0, 1, 2, 3, 4, 5, 6, 7}, [](int) { return Rule::defaults(); });
        for (const QList<Rule> &rules : seen)
            QCOMPARE(rules, first);
    }

    void firstMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::addRow("recording goes with screenshots, not videos")
            << "Screen Recording 2024-05-01 at 10.00.00.mov" << 0;
        // The stored name starts are English only, yet this name is expected at rule 0. So
        // matches() has to recognise localised capture names by something other than that list;
        // otherwise the png would end at rule 1.
        QTest::addRow("screenshot named in another language") << "Bildschirmfoto 2024-05-01 um 10.00.00.png" << 0;
        QTest::addRow("spreadsheet") << "budget.xlsx" << 5;
        QTest::addRow("vector image") << "logo.svg" << 1;
        QTest::addRow("design file") << "mock.fig" << 9;
        // Rules 7 and 8 both list dmg. Rule 7 is off, so the search passes it and stops at 8.
        QTest::addRow("installer skips the disabled trash rule") << "Setup.dmg" << 8;
        QTest::addRow("upper-case type") << "SCAN.PDF" << 4;
        QTest::addRow("unknown type") << "thing.xyz" << -1;
        QTest::addRow("no extension") << "README" << -1;
    }

    // Applies the list the way order and switches demand: the loop itself skips disabled rules and
    // stops at the first match, since matches() is given nothing but the name. A result of -1
    // means that no rule wants the file.
    void firstMatch()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        const QList<Rule> &rules = Rule::defaults();
        int taken = -1;
        for (int i = 0; i < rules.size(); ++i) {
            if (rules.at(i).enabled && rules.at(i).matches(name)) {
                taken = i;
                break;
            }
        }
        QCOMPARE(taken, expected);
    }

    void jsonRoundTrip()
    {
        for (const Rule &rule : Rule::defaults()) {
            // The result may be empty, so it is tested before it is dereferenced. The disabled
            // trash rule goes through here too, which covers a second action and a minimum age
            // other than zero.
            const auto back = Rule::fromJson(rule.toJson());
            QVERIFY(back);
            QVERIFY(*back == rule);
        }
    }
};

ZIRU_TEST_MAIN(TestDefaultRules)
#include "tst_DefaultRules.moc"

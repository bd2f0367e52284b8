/*
 * Checks how rules are loaded, adopted from legacy data and saved, against real files in a
 * temporary folder. A test builds a store on its own fresh folder, runs the store's coroutines to
 * the end with QCoro::waitFor, then compares both the returned value and what is left on disk. The
 * rows of load_data share one path in load(): put the bytes, load, look for a kept copy, then
 * save. That order matters, because what load finds decides whether the later save is written or
 * refused.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "RuleStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <vector>

#include <qcoro/qcorotask.h>

namespace {

using IssueKind = StoreLoadIssue::Kind;
using Issue = RuleStore::Issue;

// Fixed and in UTC, so the name of a kept copy can be spelled out in load() whatever the time zone
// of the machine.
const QDateTime launchDate(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC);

// The name doubles as the target folder. The id is not set here, so tests that compare rules keep
// one list and reuse it instead of calling this twice.
Rule pdfRule(const QString &name = QStringLiteral("PDFs"))
{
    return {.name = name, .extensions = {QStringLiteral("pdf")}, .folder = name};
}

// The same rules (same ids) on every call.
const QList<Rule> &storedRules()
{
    // Built on the first call and then shared. load_data relies on there being three rules: it
    // spoils index 1 and expects 0 and 2 to survive.
    static const QList<Rule> rules{pdfRule(QStringLiteral("Invoices")),
                                   Rule{.name = QStringLiteral("Old installers"),
                                        .extensions = {QStringLiteral("dmg")},
                                        .minAgeDays = 30,
                                        .action = RuleAction::trash},
                                   pdfRule(QStringLiteral("Papers"))};
    return rules;
}

// Uses Rule::toJson, so the rows hold elements in the format the program itself writes, in list
// order.
QJsonArray toArray(const QList<Rule> &rules)
{
    QJsonArray array;
    for (const Rule &rule : rules)
        array.append(rule.toJson());
    return array;
}

// QJsonObject keeps its keys sorted, so the order in which a row lists them has no effect on the
// bytes.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// The names in `folder` other than "rules.json".
QStringList keptCopies(const QString &folder)
{
    // QDir::Files leaves out folders, and hidden files too since QDir::Hidden is not given. An
    // empty result means nothing was put aside.
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.removeAll(QStringLiteral("rules.json"));
    return names;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestRuleStore : public QObject
{
    Q_OBJECT

private slots:
    // The "data" folder does not exist either, so this covers a first start with neither folder
    // nor file.
    void missingFileGivesTheDefaults()
    {
        QTemporaryDir folder;
        RuleStore store(folder.path() + QStringLiteral("/data"));
        const RuleStore::Loaded loaded = QCoro::waitFor(store.load(launchDate));
        // Comparing the whole struct also shows that no issue is reported and that these defaults
        // are not marked as a fallback, unlike the defaults for a damaged file in load_data.
        QCOMPARE(loaded, (RuleStore::Loaded{.rules = Rule::defaults()}));
        QVERIFY(!QCoro::waitFor(store.isReadOnly()));
        // Nothing is written until the first change.
        QVERIFY(!QFileInfo::exists(store.file().url));
        QCOMPARE(store.file().url, folder.path() + QStringLiteral("/data/rules.json"));
        // load_data writes 2 as the current version and 3 as a newer one, so a new schema version
        // means changing those rows as well.
        QCOMPARE(store.file().schemaVersion, 2);
    }

    // What each state of the stored file loads as, and whether later saves are written.
    void load_data()
    {
        // Row values are matched to these columns by position, and load() fetches them by exactly
        // these names and types.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<std::optional<IssueKind>>("issue");
        QTest::addColumn<bool>("isFallback");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<bool>("readOnly");

        const QList<Rule> rules = storedRules();
        // The column type is the optional, so the rows need a typed empty value; a bare
        // std::nullopt or IssueKind would not match it.
        const std::optional<IssueKind> clean;
        QTest::addRow("current file")
            << json({{"schemaVersion", 2}, {"rules", toArray(rules)}}) << rules << clean << false << false << false;

        QJsonArray withNumber = toArray(rules);
        // The middle rule becomes the number 42. The rules around it still load, with no issue and
        // no kept copy.
        withNumber.replace(1, 42);
        QTest::addRow("an element that is no rule is dropped")
            << json({{"schemaVersion", 2}, {"rules", withNumber}}) << QList<Rule>{rules.at(0), rules.at(2)} << clean
            << false << false << false;
        // A list that is present but empty is a valid state, so the defaults must not replace it.
        QTest::addRow("empty rule list is no fallback")
            << json({{"schemaVersion", 2}, {"rules", QJsonArray()}}) << QList<Rule>{} << clean << false << false
            << false;

        // The damaged rows share one outcome: defaults marked as a fallback, the file set aside,
        // and saving still allowed.
        const std::optional<IssueKind> damaged = IssueKind::unreadable;
        // The rules in this row are well formed, yet none is used: without a version the whole
        // file counts as damaged.
        QTest::addRow("no schemaVersion: damaged")
            << json({{"rules", toArray(rules)}}) << Rule::defaults() << damaged << true << true << false;
        QTest::addRow("no rules: damaged")
            << json({{"schemaVersion", 2}}) << Rule::defaults() << damaged << true << true << false;
        QTest::addRow("rules not an array: damaged")
            << json({{"schemaVersion", 2}, {"rules", QJsonObject()}}) << Rule::defaults() << damaged << true << true
            << false;
        QTest::addRow("not JSON: damaged")
            << QByteArray("{\"rules\": [") << Rule::defaults() << damaged << true << true << false;
        // The key is there but holds no number, which is treated like a missing key.
        QTest::addRow("null schemaVersion: damaged")
            << json({{"schemaVersion", QJsonValue::Null}, {"rules", toArray(rules)}}) << Rule::defaults() << damaged
            << true << true << false;

        // A newer file is left where it is and blocks saving, so `setAside` is false and
        // `readOnly` true in both rows.
        const std::optional<IssueKind> newer = IssueKind::newerVersion;
        // The unknown "groups" key does not stop the rules from being used, so this is no
        // fallback.
        QTest::addRow("newer file that decodes: its rules, read-only")
            << json({{"schemaVersion", 3}, {"rules", toArray(rules)}, {"groups", QJsonArray()}}) << rules << newer
            << false << false << true;
        // A missing "rules" key makes a version 2 file damaged. Here the higher version decides:
        // the file is not moved, though its rules cannot be read.
        QTest::addRow("newer file that does not decode: defaults, read-only")
            << json({{"schemaVersion", 3}, {"ruleSets", QJsonArray()}}) << Rule::defaults() << newer << true << false
            << true;
    }

    void load()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QList<Rule>, rules);
        QFETCH(std::optional<IssueKind>, issue);
        QFETCH(bool, isFallback);
        QFETCH(bool, setAside);
        QFETCH(bool, readOnly);

        QTemporaryDir folder;
        RuleStore store(folder.path());
        // The store is built first to learn the path from it; the bytes are in place before load()
        // reads them.
        QVERIFY(put(store.file().url, stored));

        const RuleStore::Loaded loaded = QCoro::waitFor(store.load(launchDate));
        QCOMPARE(loaded.rules, rules);
        QCOMPARE(loaded.isFallback, isFallback);
        // A mismatch ends the test here, so the code below dereferences the loaded issue only when
        // there is one.
        QCOMPARE(loaded.issue.has_value(), issue.has_value());
        if (issue) {
            // Two levels: the outer kind says that the issue concerns the file, the inner one says
            // what is wrong with it.
            QCOMPARE(toString(loaded.issue->kind), QStringLiteral("file"));
            QCOMPARE(toString(loaded.issue->file.kind), toString(*issue));
        }
        QCOMPARE(QCoro::waitFor(store.issue()), loaded.issue);
        QCOMPARE(QCoro::waitFor(store.isReadOnly()), readOnly);

        if (setAside) {
            // The damaged file is kept, whole, beside the new one.
            const QStringList kept = keptCopies(folder.path());
            // The kind and the launch date make up the name: 14:03:22 becomes 14-03-22, without
            // colons. Comparing the full list also shows that there is just one copy.
            QCOMPARE(kept, QStringList{"rules.unreadable-2026-11-05T14-03-22Z.json"});
            QCOMPARE(loaded.issue->file.keptCopy, folder.filePath(kept.first()));
            QCOMPARE(readFile(folder.filePath(kept.first())), stored);
            // The file was moved, not copied, so rules.json is absent until the save below creates
            // it.
            QVERIFY(!QFileInfo::exists(store.file().url));
        } else {
            QVERIFY(keptCopies(folder.path()).isEmpty());
        }

        const QList<Rule> changed{pdfRule(QStringLiteral("Changed"))};
        const std::optional<RuleSaveError> error = QCoro::waitFor(store.save(changed));
        if (readOnly) {
            QCOMPARE(error, std::optional(RuleSaveError{.reason = StoreError::readOnly}));
            // Equal bytes show that the refused save did not touch the newer file.
            QCOMPARE(readFile(store.file().url), stored);
        } else {
            QCOMPARE(error, std::optional<RuleSaveError>());
            // Read straight from disk, not from the store, so a list held only in memory would not
            // pass.
            QCOMPARE(RulesFile::read(store.file()).content->rules, changed);
            // The issue stays recorded after the fresh file was written.
            QCOMPARE(QCoro::waitFor(store.issue()), loaded.issue);
        }
    }

    void adoptLegacyRules_data()
    {
        QTest::addColumn<std::optional<QList<Rule>>>("legacy");
        QTest::addColumn<QList<Rule>>("rules");
        QTest::addColumn<bool>("isFallback");

        QTest::addRow("legacy rules") << std::optional(storedRules()) << storedRules() << false;
        // An optional holding an empty list differs from an empty optional: the first gives no
        // rules, the second gives the defaults as a fallback.
        QTest::addRow("empty legacy list counts") << std::optional(QList<Rule>{}) << QList<Rule>{} << false;
        QTest::addRow("no legacy rules: defaults") << std::optional<QList<Rule>>() << Rule::defaults() << true;
    }

    // The legacy rules win over a readable rules.json, and the store then refuses saves, so the
    // file on disk keeps its content.
    void adoptLegacyRules()
    {
        QFETCH(std::optional<QList<Rule>>, legacy);
        QFETCH(QList<Rule>, rules);
        QFETCH(bool, isFallback);

        QTemporaryDir folder;
        RuleStore store(folder.path());
        // A valid file with one other rule: a store that read it would return "PDFs" and fail the
        // comparison.
        const QByteArray stored = json({{"schemaVersion", 2}, {"rules", toArray({pdfRule()})}});
        QVERIFY(put(store.file().url, stored));

        const RuleStore::Loaded loaded = QCoro::waitFor(store.adoptLegacyRules(legacy));
        QCOMPARE(loaded,
                 (RuleStore::Loaded{.rules = rules, .issue = Issue::migrationIncomplete(), .isFallback = isFallback}));
        QVERIFY(QCoro::waitFor(store.isReadOnly()));
        QCOMPARE(QCoro::waitFor(store.save(storedRules())), std::optional(RuleSaveError{.reason = StoreError::readOnly}));
        QCOMPARE(readFile(store.file().url), stored);
    }

    // Saves without loading first, into two folder levels that do not exist yet, so the save has
    // to create them.
    void writtenFileReadsBack()
    {
        QTemporaryDir folder;
        const QString data = folder.path() + QStringLiteral("/nested/data");
        RuleStore store(data);
        QCOMPARE(QCoro::waitFor(store.save(storedRules())), std::optional<RuleSaveError>());

        const QByteArray bytes = readFile(store.file().url);
        QCOMPARE(bytes, RulesFile::encode(storedRules()));
        // Sorted keys, pretty printed.
        QVERIFY(bytes.indexOf("\"rules\"") < bytes.indexOf("\"schemaVersion\": 2"));
        // Qt indents JSON by four spaces a level; compact output would have no line break followed
        // by spaces.
        QVERIFY(bytes.contains("\n    "));

        // A second store on the same folder can know the rules only from the file.
        RuleStore again(data);
        const RuleStore::Loaded loaded = QCoro::waitFor(again.load(launchDate));
        QCOMPARE(loaded, (RuleStore::Loaded{.rules = storedRules()}));
        QVERIFY(RulesFile::read(store.file()).kind == JSONStoreFile::Contents<RulesFile::Envelope>::Kind::current);
    }

    void savesReachTheFileInOrder()
    {
        QTemporaryDir folder;
        RuleStore store(folder.path());
        // Every save is asked for before any is awaited; the file must end with the last.
        std::vector<QCoro::Task<std::optional<RuleSaveError>>> saves;
        // The list grows by one rule per save: the first save carries 1 rule, the last 40. A late
        // earlier save would leave a shorter list in the file.
        QList<Rule> rules;
        for (int i = 0; i < 40; ++i) {
            rules.append(pdfRule(QStringLiteral("Rule %1").arg(i)));
            saves.push_back(store.save(rules));
        }
        // Tasks cannot be copied, so each is moved out of the vector to be awaited.
        for (auto &save : saves)
            QCOMPARE(QCoro::waitFor(std::move(save)), std::optional<RuleSaveError>());
        QCOMPARE(RulesFile::read(store.file()).content->rules, rules);
        QVERIFY(keptCopies(folder.path()).isEmpty());
    }

    void writeFailureIsPassedThrough()
    {
        QTemporaryDir folder;
        // A file where the data folder should be: no folder can be made below it, even as root.
        const QString blocker = folder.filePath(QStringLiteral("blocker"));
        QVERIFY(put(blocker, "x"));
        RuleStore store(blocker + QStringLiteral("/data"));
        const std::optional<RuleSaveError> error = QCoro::waitFor(store.save(storedRules()));
        QVERIFY(error);
        QVERIFY(!error->isReadOnly());
        // The reason holds either a StoreError or an FsError, and std::get throws if it is not the
        // latter. ENOTDIR is the system's answer when a part of the path is a file.
        QCOMPARE(std::get<FsError>(error->reason).code, ENOTDIR);
        // A failed write does not make the store read-only, so a later save is not refused for
        // that reason.
        QVERIFY(!QCoro::waitFor(store.isReadOnly()));
    }
};

ZIRU_TEST_MAIN(TestRuleStore)
#include "tst_RuleStore.moc"

/*
 * Checks how an undo log stored as JSON is read from disk and turned into history entries. Most
 * tests write bytes to one file in a temporary folder, read them back and compare the kind of
 * result and its entries; two call the conversion directly on a hand-built batch. That file is
 * shared and overwritten, so a test that needs certain content has to write it first. One test
 * reads a fixture from the test data instead and compares its first entry field by field.
 */
#include "history/LegacyUndoLog.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

// QTest keeps table values in QVariants, so a type used in addColumn and QFETCH has to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(LegacyUndoLog::Contents::Kind)
Q_DECLARE_METATYPE(RecordOutcome::Kind)
Q_DECLARE_METATYPE(HistoryKind)

namespace {

// The path is joined from adjacent string literals at compile time, so ZIRU_TEST_DATA has to
// expand to a literal, not to a variable.
const QString fixture = QStringLiteral(ZIRU_TEST_DATA "/legacy/Cobbletop/undo-log.json");

// The text has to end in "Z". Without a zone Qt would parse it as local time, and the comparisons
// would then depend on the time zone of the machine.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// One well-formed batch with `extra` spliced into its object.
QByteArray batch(const QByteArray &label = R"("label": "Tidy")", const QByteArray &extra = {})
{
    // The label argument is the whole key and value, so a row can pass a null or a number. The
    // extra text lands just before the closing brace and has to bring its own leading comma.
    return R"({"id": "6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21", "date": "2026-11-02T09:15:00Z", )" + label
           + R"(, "records": [{"from": "/h/a.pdf", "to": "/h/Docs/a.pdf"}])" + extra + "}";
}

} // namespace

class tst_LegacyUndoLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Each call reuses the same file name and truncates it, so the bytes of a longer earlier row
    // cannot trail behind a shorter one.
    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(u"undo-log.json"_s);
        QFile file(path);
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // QString, so a failed write aborts the run instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("Cannot write the test's undo log");
        // The file object is destroyed as the function returns, which flushes and closes it, so
        // the caller can read the complete bytes.
        return path;
    }

private Q_SLOTS:
    void fileNameIsThePrototypes() { QCOMPARE(QString(LegacyUndoLog::fileName), u"undo-log.json"_s); }

    void nothingAtThePathIsMissing()
    {
        // No test creates this name. A path with nothing there has a result of its own, apart from
        // a file that is there but cannot be used.
        QCOMPARE(LegacyUndoLog::read(m_dir.filePath(u"absent.json"_s)), LegacyUndoLog::Contents::missing());
    }

    // Something does exist at this path, so the answer is unreadable and not missing.
    void folderAtThePathIsUnreadable()
    {
        const QString path = m_dir.filePath(u"folder.json"_s);
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(toString(LegacyUndoLog::read(path).kind), toString(LegacyUndoLog::Contents::Kind::unreadable));
    }

    // Each row gives raw bytes, the expected kind and the number of entries. Rows that expect
    // unreadable also expect 0 entries, since one bad batch rejects the whole file.
    void readsWholeFileOrNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LegacyUndoLog::Contents::Kind>("kind");
        QTest::addColumn<int>("entries");

        using Kind = LegacyUndoLog::Contents::Kind;
        QTest::addRow("empty array is an empty list") << QByteArray("[]") << Kind::entries << 0;
        QTest::addRow("one batch") << "[" + batch() + "]" << Kind::entries << 1;
        QTest::addRow("unknown keys are ignored")
            << "[" + batch(R"("label": "Tidy")", R"(, "appVersion": "0.3")") + "]" << Kind::entries << 1;
        QTest::addRow("single object instead of array") << batch() << Kind::unreadable << 0;
        QTest::addRow("empty file") << QByteArray() << Kind::unreadable << 0;
        // A batch ends in "}]}". Cutting those three characters leaves the record, the record
        // list, the batch and the outer array all unclosed.
        QTest::addRow("truncated JSON") << "[" + batch().chopped(3) << Kind::unreadable << 0;
        QTest::addRow("enveloped like a store file")
            << QByteArray(R"({"schemaVersion": 1, "entries": []})") << Kind::unreadable << 0;
        // The first batch is well formed and the second has a null label. The expected count is 0
        // and not 1, so the good batch may not be returned alone.
        QTest::addRow("batch without label spoils the file")
            << "[" + batch() + "," + batch("\"label\": null") + "]" << Kind::unreadable << 0;
        QTest::addRow("label that is not text") << "[" + batch(R"("label": 3)") + "]" << Kind::unreadable << 0;
        QTest::addRow("batch without id")
            << QByteArray(R"([{"date": "2026-11-02T09:15:00Z", "label": "x", "records": []}])") << Kind::unreadable
            << 0;
        QTest::addRow("id that is no UUID")
            << QByteArray(R"([{"id": "42", "date": "2026-11-02T09:15:00Z", "label": "x", "records": []}])")
            << Kind::unreadable << 0;
        // Qt's own ISO date parsing accepts fractions of a second, so the reader has to be
        // stricter than that to turn this date down.
        QTest::addRow("date with fractions")
            << QByteArray(R"([{"id": "6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21", "date": "2026-11-02T09:15:00.5Z", )"
                          R"("label": "x", "records": []}])")
            << Kind::unreadable << 0;
        QTest::addRow("date as seconds")
            << QByteArray(R"([{"id": "6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21", "date": 783767700, )"
                          R"("label": "x", "records": []}])")
            << Kind::unreadable << 0;
        QTest::addRow("batch without records")
            << QByteArray(R"([{"id": "6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21", "date": "2026-11-02T09:15:00Z", )"
                          R"("label": "x"}])")
            << Kind::unreadable << 0;
        QTest::addRow("record without to")
            << QByteArray(R"([{"id": "6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21", "date": "2026-11-02T09:15:00Z", )"
                          R"("label": "x", "records": [{"from": "/h/a"}]}])")
            << Kind::unreadable << 0;
        // A plain string is refused here, although a missing or null value counts as an empty
        // list, as createdFoldersWhenMissingOrNull shows.
        QTest::addRow("createdDirs of another type")
            << "[" + batch(R"("label": "Tidy")", R"(, "createdDirs": "/h/Docs")") + "]" << Kind::unreadable << 0;
        QTest::addRow("element that is not a batch") << QByteArray(R"([1])") << Kind::unreadable << 0;
    }

    void readsWholeFileOrNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LegacyUndoLog::Contents::Kind, kind);
        QFETCH(int, entries);

        const LegacyUndoLog::Contents contents = LegacyUndoLog::read(write(bytes));
        QCOMPARE(toString(contents.kind), toString(kind));
        // For an unreadable file this is a check of its own: it catches a reader that reports the
        // failure but still hands over the batches it had parsed.
        QCOMPARE(contents.entries.size(), entries);
    }

    void unreadableFileIsLeftAsItWas()
    {
        // A lone batch without the surrounding array is valid JSON but not a valid log, so the
        // read fails after the content has been looked at.
        const QByteArray bytes = batch();
        const QString path = write(bytes);
        QCOMPARE(toString(LegacyUndoLog::read(path).kind), toString(LegacyUndoLog::Contents::Kind::unreadable));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // The reader may leave no backup or renamed copy beside the file. The folder that another
        // test makes here does not disturb the list, because QDir::Files leaves folders out.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"undo-log.json"_s});
    }

    void convertsThePrototypesLog()
    {
        const LegacyUndoLog::Contents contents = LegacyUndoLog::read(fixture);
        QCOMPARE(toString(contents.kind), toString(LegacyUndoLog::Contents::Kind::entries));
        QCOMPARE(contents.entries.size(), 3);

        // The members not named here keep their default values, so the expected entry is an active
        // one without rule names or identities.
        const HistoryEntry first{
            .id = QUuid(u"6F1C2A9E-3D4B-4C5A-9E8F-7A6B5C4D3E21"_s),
            .date = utc(u"2026-11-02T09:15:00Z"_s),
            .kind = HistoryKind::automatic,
            .records = {{.from = u"/home/ana/Downloads/invoice-0042.pdf"_s,
                         .to = u"/home/ana/Downloads/Invoices/invoice-0042.pdf"_s,
                         .outcome = RecordOutcome::moved()},
                        // Kept as the prototype stored it.
                        {.from = u"/home/ana/Downloads/old-setup.deb"_s,
                         .to = u"/home/ana/.Trash/old-setup.deb"_s,
                         .outcome = RecordOutcome::trashed()}},
            .createdDirectories = {u"/home/ana/Downloads/Invoices"_s},
        };
        QCOMPARE(contents.entries.at(0), first);

        // In the file's order, not sorted by date.
        QCOMPARE(contents.entries.at(1).id, QUuid(u"2C9D8E7F-6A5B-4C3D-8E2F-1A0B9C8D7E6F"_s));
        QCOMPARE(toString(contents.entries.at(1).kind), toString(HistoryKind::reviewed));
        QCOMPARE(contents.entries.at(2).date, utc(u"2026-08-01T07:00:00Z"_s));

        // The log has no data for identities, rule names or earlier restores. These stay empty for
        // each entry, and a record still has to count as undoable without an identity.
        for (const HistoryEntry &entry : contents.entries) {
            QCOMPARE(entry.state, HistoryState::active());
            QVERIFY(entry.ruleNames.isEmpty());
            for (const HistoryRecord &record : entry.records) {
                QVERIFY(!record.identity);
                QVERIFY(!record.restoredPath && !record.restoredAt && !record.restoredIdentity);
                QVERIFY(record.isUndoable());
            }
        }
    }

    void createdFoldersWhenMissingOrNull_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QStringList>("created");

        QTest::addRow("missing") << QByteArray() << QStringList();
        QTest::addRow("null") << QByteArray(R"(, "createdDirs": null)") << QStringList();
        QTest::addRow("empty") << QByteArray(R"(, "createdDirs": [])") << QStringList();
        // The paths keep their order, outer folder before inner.
        QTest::addRow("listed") << QByteArray(R"(, "createdDirs": ["/h/Docs", "/h/Docs/2026"])")
                                << QStringList{u"/h/Docs"_s, u"/h/Docs/2026"_s};
    }

    void createdFoldersWhenMissingOrNull()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QStringList, created);

        const LegacyUndoLog::Contents contents =
            LegacyUndoLog::read(write("[" + batch(R"("label": "Tidy")", extra) + "]"));
        QCOMPARE(toString(contents.kind), toString(LegacyUndoLog::Contents::Kind::entries));
        QCOMPARE(contents.entries.at(0).createdDirectories, created);
    }

    // The match is exact: a change of case or one trailing space already gives reviewed instead of
    // automatic.
    void kindFromTheExactLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<HistoryKind>("kind");

        QTest::addRow("Auto-tidy") << u"Auto-tidy"_s << HistoryKind::automatic;
        QTest::addRow("lower case") << u"auto-tidy"_s << HistoryKind::reviewed;
        QTest::addRow("with a space") << u"Auto-tidy "_s << HistoryKind::reviewed;
        QTest::addRow("another label") << u"Tidy Downloads"_s << HistoryKind::reviewed;
        QTest::addRow("empty") << QString() << HistoryKind::reviewed;
    }

    void kindFromTheExactLabel()
    {
        QFETCH(QString, label);
        QFETCH(HistoryKind, kind);

        // Only the label is set. The conversion works on the batch in memory, so no file is needed
        // and the other members may stay empty.
        QCOMPARE(toString(LegacyUndoLog::convert({.label = label}).kind), toString(kind));
    }

    // The rows fit a case-sensitive search for "/.Trash/" with both slashes. "~/.Trash/a.pdf" has
    // them, ".Trash/a.pdf" lacks the first, and "/.Trashcan/" has no slash right after the name.
    void trashedOnlyInsideAFolderNamedTrash_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<RecordOutcome::Kind>("outcome");

        using Kind = RecordOutcome::Kind;
        QTest::addRow("home .Trash") << u"/home/ana/.Trash/a.pdf"_s << Kind::trashed;
        QTest::addRow("tilde .Trash") << u"~/.Trash/a.pdf"_s << Kind::trashed;
        QTest::addRow("nested in .Trash") << u"/home/ana/.Trash/Folder/a.pdf"_s << Kind::trashed;
        QTest::addRow("folder beginning with .Trash") << u"/home/ana/.Trashcan/a.pdf"_s << Kind::moved;
        QTest::addRow("volume trash of a user") << u"/media/usb/.Trash-1000/files/a.pdf"_s << Kind::moved;
        QTest::addRow("relative .Trash without leading slash") << u".Trash/a.pdf"_s << Kind::moved;
        QTest::addRow("ordinary folder") << u"/home/ana/Documents/a.pdf"_s << Kind::moved;
        QTest::addRow("other case") << u"/home/ana/.trash/a.pdf"_s << Kind::moved;
    }

    void trashedOnlyInsideAFolderNamedTrash()
    {
        QFETCH(QString, to);
        QFETCH(RecordOutcome::Kind, outcome);

        const HistoryEntry entry = LegacyUndoLog::convert({.records = {{.from = u"/home/ana/a.pdf"_s, .to = to}}});
        QCOMPARE(entry.records.size(), 1);
        QCOMPARE(toString(entry.records.at(0).outcome.kind), toString(outcome));
        // The path is passed on unchanged whatever the outcome; even "~" is not expanded.
        QCOMPARE(entry.records.at(0).to, std::optional<QString>(to));
    }
};

ZIRU_TEST_MAIN(tst_LegacyUndoLog)
#include "tst_LegacyUndoLog.moc"

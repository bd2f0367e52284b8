/*
 * Tests JSONStoreFile, which keeps one versioned JSON document in a file, together with the pieces
 * around it: the streaming writer, dates, ids, integers and load issues. Reading is expected to
 * classify a file without changing it, loading to move an unreadable file aside but leave a newer
 * one alone, and writing to replace the file as a whole or leave things as they were. For the
 * writer, QJsonDocument and StoreJson::encode() serve as the reference, byte for byte. The stores
 * here expect schema version 2, so 1 stands for an older file and 3 for a newer one.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include "store/JSONStoreFile.h"

#include "text/Text.h"

#include <QDir>
#include <QJsonArray>
#include <QTimeZone>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <limits>

namespace {

// A stand-in content type: one required text.
struct Named
{
    QString name = {};

    // Has the form read() and load() take as a decoder: an object goes in, and nullopt means the
    // content does not decode. The version is not looked at here, which leaves judging it to
    // JSONStoreFile.
    [[nodiscard]] static std::optional<Named> fromJson(const QJsonObject &object)
    {
        const QJsonValue name = object.value(QLatin1String("name"));
        // A missing key gives an undefined value, which is not a string either, so absent and
        // wrongly typed names both fail. An empty name is accepted.
        if (!name.isString())
            return std::nullopt;
        return Named{.name = name.toString()};
    }

    // QCOMPARE needs this for the results that hold a Named.
    friend bool operator==(const Named &, const Named &) = default;
};

using Contents = JSONStoreFile::Contents<Named>;
using ContentsKind = Contents::Kind;
using IssueKind = StoreLoadIssue::Kind;
using OptionalDate = std::optional<QDateTime>;

// The 640 milliseconds must not show up in file names. They also leave room to add 300 more and
// stay within the same second.
const QDateTime setAsideAt(QDate(2026, 11, 5), QTime(14, 3, 22, 640), Qt::UTC);

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ZIRU_TEST_DATA "/store/") + name);
    // Stops the whole run. A fixture that quietly read as empty would pass for a damaged file,
    // which several rows expect, and hide the mistake.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray randomBytes()
{
    QByteArray bytes(512, Qt::Uninitialized);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(20261105);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    bytes[0] = '\x9b'; // never the start of a JSON text
    return bytes;
}

} // namespace

class JSONStoreFileTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Contents>("expected");
        // The version is left at its default: a result of kind current does not tell which version
        // the file named, even when that was an older one.
        const auto current = [](const char *name) {
            return Contents{.kind = ContentsKind::current, .content = Named{.name = QString::fromUtf8(name)}};
        };
        const Contents unreadable{.kind = ContentsKind::unreadable};
        QTest::addRow("no schemaVersion reads as current")
            << fixture(QStringLiteral("versionless.json")) << current("from before versions were written");
        QTest::addRow("a null schemaVersion is version 0")
            << QByteArray(R"({"name": "n", "schemaVersion": null})") << current("n");
        QTest::addRow("its own version") << fixture(QStringLiteral("current.json")) << current("today");
        QTest::addRow("an older version decodes as current")
            << QByteArray(R"({"name": "old", "schemaVersion": 1})") << current("old");
        // The version found in the file is reported only for newer files, along with whatever
        // content could be decoded.
        QTest::addRow("a newer version, decoded as far as it goes")
            << fixture(QStringLiteral("newer.json"))
            << Contents{.kind = ContentsKind::newer, .version = 3, .content = Named{.name = QStringLiteral("from a newer program")}};
        // Being newer outweighs not being decodable. If this counted as unreadable, loading would
        // move a newer program's file away.
        QTest::addRow("a newer version that does not decode")
            << fixture(QStringLiteral("newer-undecodable.json")) << Contents{.kind = ContentsKind::newer, .version = 3};
        // The object has "title" but no "name", so the decoder refuses it. At the store's own
        // version that makes the file unreadable.
        QTest::addRow("its own version that does not decode")
            << QByteArray(R"({"title": "n", "schemaVersion": 2})") << unreadable;
        QTest::addRow("schemaVersion as text") << fixture(QStringLiteral("version-as-text.json")) << unreadable;
        // A fractional version is refused, not rounded to 2 or 3.
        QTest::addRow("schemaVersion with a fraction") << QByteArray(R"({"name": "n", "schemaVersion": 2.5})")
                                                       << unreadable;
        QTest::addRow("an array") << fixture(QStringLiteral("array.json")) << unreadable;
        QTest::addRow("an empty file") << QByteArray() << unreadable;
        QTest::addRow("random bytes") << randomBytes() << unreadable;
        QTest::addRow("cut off in the middle") << fixture(QStringLiteral("current.json")).left(20) << unreadable;
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Contents, expected);
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("rules.json")), .schemaVersion = 2};
        QVERIFY(put(file.url, bytes));
        QCOMPARE(file.read(&Named::fromJson), expected);
        // Reading leaves even an unreadable file in place; moving it away is left to load().
        QCOMPARE(readFile(file.url), bytes);
    }

    void missingFile()
    {
        QTemporaryDir folder;
        // The folder "data" does not exist either. Neither call may create it, as the empty
        // listing at the end shows.
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("data/history.json")), .schemaVersion = 2};
        QCOMPARE(file.read(&Named::fromJson), Contents{.kind = ContentsKind::missing});
        // A default Loaded has no content and no issue, so a missing file is told apart from a
        // damaged one, which has an issue.
        QCOMPARE(file.load(setAsideAt, &Named::fromJson), JSONStoreFile::Loaded<Named>{});
        QCOMPARE(entries(folder.path()), QStringList());
    }

    void loadSetsDamagedFileAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("schemaVersion as text") << fixture(QStringLiteral("version-as-text.json"));
        QTest::addRow("an array") << fixture(QStringLiteral("array.json"));
        QTest::addRow("an empty file") << QByteArray();
        QTest::addRow("random bytes") << randomBytes();
    }

    void loadSetsDamagedFileAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("history.json")), .schemaVersion = 2};
        QVERIFY(put(file.url, bytes));

        const auto loaded = file.load(setAsideAt, &Named::fromJson);
        // The time goes between the base name and the extension, without milliseconds and with
        // dashes for the colons.
        const QString kept = folder.filePath(QStringLiteral("history.unreadable-2026-11-05T14-03-22Z.json"));
        QCOMPARE(loaded.content, std::nullopt);
        QCOMPARE(loaded.issue, StoreLoadIssue::unreadable(kept));
        // The listing shows that the file was moved and not copied: the old name is gone and only
        // the dated one is left.
        QCOMPARE(entries(folder.path()), QStringList({QStringLiteral("history.unreadable-2026-11-05T14-03-22Z.json")}));
        QCOMPARE(readFile(kept), bytes);
    }

    // A newer program's file is used but stays exactly where and as it was.
    void loadLeavesNewerFileAlone_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<std::optional<Named>>("content");
        QTest::addRow("content that decodes")
            << QStringLiteral("newer.json") << std::optional(Named{.name = QStringLiteral("from a newer program")});
        // The value has to be a typed empty optional, because QtTest checks each value against the
        // type of its column and would not accept a bare std::nullopt.
        QTest::addRow("content that does not") << QStringLiteral("newer-undecodable.json") << std::optional<Named>();
    }

    void loadLeavesNewerFileAlone()
    {
        QFETCH(QString, fixtureName);
        QFETCH(std::optional<Named>, content);
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("history.json")), .schemaVersion = 2};
        const QByteArray bytes = fixture(fixtureName);
        QVERIFY(put(file.url, bytes));

        const auto loaded = file.load(setAsideAt, &Named::fromJson);
        QCOMPARE(loaded.content, content);
        // The issue is the same whether or not the content decoded; only the content tells the two
        // rows apart.
        QCOMPARE(loaded.issue, StoreLoadIssue::newerVersion(3));
        QCOMPARE(entries(folder.path()), QStringList({QStringLiteral("history.json")}));
        QCOMPARE(readFile(file.url), bytes);
    }

    // Names are exact to the second, so a second file set aside within it must find another name
    // and not overwrite the first.
    void setAsideTwiceInOneSecond()
    {
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("rules.json")), .schemaVersion = 2};
        QVERIFY(put(file.url, "first"));
        QCOMPARE(file.setAside(setAsideAt),
                 StoreLoadIssue::unreadable(folder.filePath(QStringLiteral("rules.unreadable-2026-11-05T14-03-22Z.json"))));
        QVERIFY(put(file.url, "second"));
        const QString second = folder.filePath(QStringLiteral("rules.unreadable-2026-11-05T14-03-22Z 2.json"));
        // 640 + 300 milliseconds is 940, still second 22. The dated name is therefore taken, and a
        // 2 is added before the extension.
        QCOMPARE(file.setAside(setAsideAt.addMSecs(300)), StoreLoadIssue::unreadable(second));
        QCOMPARE(readFile(folder.filePath(QStringLiteral("rules.unreadable-2026-11-05T14-03-22Z.json"))),
                 QByteArray("first"));
        QCOMPARE(readFile(second), QByteArray("second"));
        QVERIFY(!QFile::exists(file.url));
    }

    // A name that leaves no room for the dated suffix cannot be moved aside; as
    // root, a read-only folder would not stop the move.
    void setAsideThatCannotMove()
    {
        QTemporaryDir folder;
        // The name has 235 characters, which common file systems allow with their limit of 255
        // bytes. The dated part adds 32 and makes 267, so the move fails while the file itself can
        // still be created.
        const JSONStoreFile file{.url = folder.filePath(QString(230, QLatin1Char('h')) + QStringLiteral(".json")),
                                 .schemaVersion = 2};
        QVERIFY(put(file.url, "{damaged"));
        const auto loaded = file.load(setAsideAt, &Named::fromJson);
        QCOMPARE(loaded.issue, StoreLoadIssue::unreadableLeftInPlace());
        // The damaged file is still at its path, so a later save would replace the only copy; this
        // issue has to forbid writing.
        QVERIFY(loaded.issue->blocksWriting());
        QCOMPARE(readFile(file.url), QByteArray("{damaged"));
        QCOMPARE(entries(folder.path()), QStringList({Text::lastPathComponent(file.url)}));
    }

    void writeCreatesTheFolder()
    {
        QTemporaryDir folder;
        // Neither level of the folder exists yet, so the write must create both.
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("share/ziru/history.json")), .schemaVersion = 2};
        const QByteArray bytes = StoreJson::encode(QJsonObject{{QStringLiteral("name"), QStringLiteral("new")},
                                                               {QStringLiteral("schemaVersion"), 2}});
        const FsStatus written = file.write(bytes);
        // error() may be asked for only after a failure, and the macro may evaluate its message on
        // success too, hence the test inside the argument.
        QVERIFY2(written, qPrintable(written ? QString() : written.error().message));
        QCOMPARE(readFile(file.url), bytes);
        QCOMPARE(entries(folder.filePath(QStringLiteral("share/ziru"))), QStringList({QStringLiteral("history.json")}));
        QCOMPARE(file.read(&Named::fromJson),
                 (Contents{.kind = ContentsKind::current, .content = Named{.name = QStringLiteral("new")}}));
    }

    void writeReplacesTheOldFile()
    {
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("history.json")), .schemaVersion = 2};
        // Much longer than the new content, so writing over it without cutting it off would leave
        // a tail of x's.
        QVERIFY(put(file.url, QByteArray(10000, 'x')));
        QVERIFY(file.write("{}\n"));
        QCOMPARE(readFile(file.url), QByteArray("{}\n"));
        QCOMPARE(entries(folder.path()), QStringList({QStringLiteral("history.json")}));
    }

    void writeFailures_data()
    {
        // A name ending in a slash is created as a folder, any other as a regular file.
        QTest::addColumn<QString>("blocker"); // what stands where the write needs room
        QTest::addColumn<QString>("name");
        QTest::addRow("a file where the folder should be") << QStringLiteral("data") << QStringLiteral("data/history.json");
        // The enclosing folder can be written to here, so what fails is putting the file under its
        // name. A temporary file may exist by then, which makes this the row where cleaning up
        // matters.
        QTest::addRow("a folder where the file should be") << QStringLiteral("history.json/") << QStringLiteral("history.json");
    }

    void writeFailures()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, name);
        QTemporaryDir folder;
        if (blocker.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(folder.path()).mkdir(blocker));
        else
            QVERIFY(put(folder.filePath(blocker), "keep me"));
        const QStringList before = entries(folder.path());

        const JSONStoreFile file{.url = folder.filePath(name), .schemaVersion = 2};
        const FsStatus written = file.write("{}");
        QVERIFY(!written);
        // The cause must come with a system error number, not just a bare failure.
        QVERIFY(written.error().code != 0);
        QCOMPARE(entries(folder.path()), before); // no temporary file left behind
        // Whatever stood in the way must be untouched: the file keeps its content, and the folder
        // stays empty.
        if (!blocker.endsWith(QLatin1Char('/')))
            QCOMPARE(readFile(folder.filePath(blocker)), QByteArray("keep me"));
        else
            QCOMPARE(entries(folder.filePath(blocker)), QStringList());
    }

    void encodeSortsAndIndents()
    {
        // The keys are given in reverse of their sorted order, so the check below cannot pass by
        // keeping the order of the input.
        const QByteArray bytes = StoreJson::encode(
            QJsonObject{{QStringLiteral("schemaVersion"), 2}, {QStringLiteral("entries"), QJsonArray()}});
        QVERIFY(bytes.indexOf("\"entries\"") < bytes.indexOf("\"schemaVersion\""));
        QVERIFY(bytes.contains("\n    \"entries\""));
    }

    // The writer gives QJsonDocument's bytes for every text, so a file it writes is
    // the file encode() would have written.
    void writerMatchesEncode_data()
    {
        QTest::addColumn<QString>("text");
        // Builds a text from single UTF-16 units. Some of those used below, such as lone
        // surrogates, form no valid text and cannot be written as UTF-8. The length is passed
        // along, so a unit of 0 does not end the text.
        const auto units = [](std::initializer_list<char16_t> list) {
            return QString(reinterpret_cast<const QChar *>(list.begin()), qsizetype(list.size()));
        };
        QTest::addRow("empty") << QString();
        QTest::addRow("plain path") << QStringLiteral("/home/ana/Downloads/scan 1.pdf");
        QTest::addRow("quote, backslash, slash") << QStringLiteral("a\"b\\c/d");
        QTest::addRow("named controls") << QStringLiteral("\b\f\n\r\t");
        QTest::addRow("other controls and DEL") << units({0x0, 0x1, 0x1f, 0x7f, u'x'});
        // Includes the edges of the encoding lengths: 0x80 and 0x7ff are the first and last units
        // that take two bytes in UTF-8, 0x800 and 0xffff the first and last that take three.
        QTest::addRow("two- and three-byte UTF-8") << units({0x80, 0xe9, 0x7ff, 0x800, 0x2028, 0xfffd, 0xfffe, 0xffff});
        QTest::addRow("a pair beyond the BMP") << QString::fromUtf8("\xF0\x9F\x93\x84 report.pdf");
        QTest::addRow("high surrogate alone at the end") << units({u'a', 0xd83d});
        QTest::addRow("high surrogate before a letter") << units({0xd83d, u'a'});
        QTest::addRow("low surrogate alone") << units({0xdcc4, u'a'});
        QTest::addRow("pair reversed") << units({0xdcc4, 0xd83d});
        // The first high surrogate has no partner, while the second forms a pair with the low one.
        // A writer that gave up on both, or paired the wrong two, would differ here.
        QTest::addRow("two highs, then a low") << units({0xd83d, 0xd83d, 0xdcc4});
        QTest::addRow("long text") << QString(5000, QChar(0xe9)) + QStringLiteral("\"");
        QTest::addRow("eight plain units") << QStringLiteral("12345678");
        QTest::addRow("nine plain units") << QStringLiteral("123456789");
        // Plain runs are copied in blocks, the last one overlapping the one before:
        // a unit that is not plain, at each place of a block, at its edges and in the
        // overlap, ends the block exactly there.
        for (const char16_t special : {char16_t(u'"'), char16_t(u'\\'), char16_t(0x1f), char16_t(0x7f), char16_t(0xe9),
                                       char16_t(0x8000), char16_t(0xd83d)}) {
            // The path has 27 units, so place 0 puts the special unit before the text and place 27
            // after it. Seven units at twelve places make 84 rows.
            for (const int place : {0, 1, 7, 8, 9, 15, 16, 17, 20, 24, 26, 27}) {
                QString text = QStringLiteral("/home/ana/Desktop/notes.txt");
                text.insert(place, QChar(special));
                // Unit and place are both in the name, which keeps the rows distinct and lets a
                // failure point to its exact position.
                QTest::addRow("U+%04X at %d", unsigned(special), place) << text;
            }
        }
    }

    void writerMatchesEncode()
    {
        QFETCH(QString, text);
        // Holds the numbers furthest from zero that qint64 allows, empty containers, a nested
        // object, and the text both as a member and as an element, so separators and indentation
        // are checked at several depths.
        const QJsonObject object{
            {QStringLiteral("big"), QJsonArray{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0}},
            {QStringLiteral("emptyArray"), QJsonArray()},
            {QStringLiteral("emptyObject"), QJsonObject()},
            {QStringLiteral("nested"), QJsonObject{{QStringLiteral("count"), -5}, {QStringLiteral("text"), text}}},
            {QStringLiteral("texts"), QJsonArray{text, text}},
        };

        // The keys must be written in sorted order, because QJsonObject gives them back that way
        // and the bytes are compared as they stand. The same calls serve both layouts.
        const auto write = [&text](StoreJson::IndentedWriter &writer) {
            writer.beginObject();
            writer.key(QLatin1String("big"));
            writer.beginArray();
            writer.value(std::numeric_limits<qint64>::min());
            writer.value(std::numeric_limits<qint64>::max());
            writer.value(0);
            writer.endArray();
            writer.key(QLatin1String("emptyArray"));
            // Opened and closed with nothing between, so the writer has to end a container without
            // having written an element.
            writer.beginArray();
            writer.endArray();
            writer.key(QLatin1String("emptyObject"));
            writer.beginObject();
            writer.endObject();
            writer.key(QLatin1String("nested"));
            writer.beginObject();
            writer.key(QLatin1String("count"));
            writer.value(-5);
            writer.key(QLatin1String("text"));
            writer.value(text);
            writer.endObject();
            writer.key(QLatin1String("texts"));
            writer.beginArray();
            writer.value(text);
            writer.value(text);
            writer.endArray();
            writer.endObject();
        };
        StoreJson::IndentedWriter writer;
        write(writer);
        QCOMPARE(writer.take(), StoreJson::encode(object));
        // Compact: as QJsonDocument's compact form, a line of its own.
        StoreJson::IndentedWriter compact(StoreJson::Layout::compact);
        // Two documents go into one writer, which must start afresh after the first is closed and
        // put each on its own line.
        write(compact);
        write(compact);
        // The compact form of QJsonDocument has no final line feed, so it is added here.
        const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        QCOMPARE(compact.take(), line + line);
    }

    // A key written in the program is copied whole when plain and written as any
    // other text otherwise: the same bytes either way, as QJsonDocument gives them.
    void keysWrittenInTheProgram()
    {
        // Taking the literal by reference keeps it an array, so its length comes from sizeof, less
        // one for the closing zero; "" gives a length of 0. The lambda returns a bool because
        // QVERIFY leaves its function without a value and so cannot be used inside it.
        const auto check = [](const auto &literal) {
            const QLatin1String text(literal, qsizetype(sizeof literal) - 1);
            const QJsonObject object{{QString(text), 1}};
            for (const auto layout : {StoreJson::Layout::indented, StoreJson::Layout::compact}) {
                StoreJson::IndentedWriter writer(layout);
                writer.beginObject();
                // The array itself is passed, not a QLatin1String as in the other tests, since
                // keys given as literals are what is being checked.
                writer.key(literal);
                writer.value(1);
                writer.endObject();
                const QByteArray expected = layout == StoreJson::Layout::compact
                    ? QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'
                    : StoreJson::encode(object);
                if (writer.take() != expected)
                    return false;
            }
            return true;
        };
        QVERIFY(check("schemaVersion"));
        QVERIFY(check("a"));
        QVERIFY(check(""));
        QVERIFY(check("say \"hi\""));
        QVERIFY(check("back\\slash"));
        QVERIFY(check("tab\there"));
        // Read as Latin-1, this single byte is an accented letter and takes two bytes in the UTF-8
        // output, so the key cannot be copied as it stands.
        QVERIFY(check("caf\xe9"));
        QVERIFY(check("\x7f and \x1f"));
    }

    // A document many times larger than the pieces the writer hands over arrives
    // whole, as the bytes encode() gives, with no temporary file left.
    void streamedWriteGivesTheEncodedFile()
    {
        QTemporaryDir folder;
        const JSONStoreFile file{.url = folder.filePath(QStringLiteral("share/ziru/history.json")), .schemaVersion = 2};
        // Each element has at least 19 characters repeated four times, so 76, and 5000 of them
        // come to at least 380000. The accented letter and the quotes keep the text from being
        // plain throughout.
        QStringList texts;
        for (int i = 0; i < 5000; ++i)
            texts.append(QStringLiteral("entry %1 \u00e9 \"quoted\" ").arg(i).repeated(4));

        // The callback receives the writer and fills it while the file is being written, so no
        // finished byte array is handed over. Its keys are in sorted order, as in the reference
        // below.
        const FsStatus written = file.write([&texts](StoreJson::IndentedWriter &writer) {
            writer.beginObject();
            writer.key(QLatin1String("schemaVersion"));
            writer.value(2);
            writer.key(QLatin1String("texts"));
            writer.beginArray();
            for (const QString &text : std::as_const(texts))
                writer.value(text);
            writer.endArray();
            writer.endObject();
        });

        QVERIFY2(written, qPrintable(written ? QString() : written.error().message));
        const QByteArray expected = StoreJson::encode(
            QJsonObject{{QStringLiteral("schemaVersion"), 2}, {QStringLiteral("texts"), QJsonArray::fromStringList(texts)}});
        // Guards the test itself: if the texts were made shorter, the document might fit into a
        // few pieces and no longer show that they join correctly.
        QVERIFY(expected.size() > 4 * 64 * 1024);
        QCOMPARE(readFile(file.url), expected);
        QCOMPARE(entries(folder.filePath(QStringLiteral("share/ziru"))), QStringList({QStringLiteral("history.json")}));
    }

    // Here the empty object is the whole document, not a member as above, so its closing brace is
    // followed directly by the end of the text.
    void writerOfEmptyObject()
    {
        StoreJson::IndentedWriter writer;
        writer.beginObject();
        writer.endObject();
        QCOMPARE(writer.take(), StoreJson::encode(QJsonObject()));
    }

    void blocksWriting_data()
    {
        QTest::addColumn<StoreLoadIssue>("issue");
        QTest::addColumn<bool>("blocks");
        // The damaged file has left its path, so nothing would be lost by writing there. In the
        // other rows the path still belongs to a file that must not be replaced.
        QTest::addRow("unreadable, set aside") << StoreLoadIssue::unreadable(QStringLiteral("/x.json")) << false;
        QTest::addRow("newer version") << StoreLoadIssue::newerVersion(3) << true;
        QTest::addRow("unreadable, left in place") << StoreLoadIssue::unreadableLeftInPlace() << true;
        QTest::addRow("in use by another instance") << StoreLoadIssue::inUse() << true;
    }

    void blocksWriting()
    {
        QFETCH(StoreLoadIssue, issue);
        QFETCH(bool, blocks);
        QCOMPARE(issue.blocksWriting(), blocks);
    }

    // One form alone is accepted: four-digit year, whole seconds and a capital Z. Other spellings
    // give nullopt, even where they name a valid moment.
    void dateReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalDate>("expected");
        QTest::addRow("whole seconds with Z") << QStringLiteral("2026-11-05T14:03:22Z")
                                              << OptionalDate(QDateTime(QDate(2026, 11, 5), QTime(14, 3, 22), Qt::UTC));
        QTest::addRow("the year 1") << QStringLiteral("0001-01-01T00:00:00Z")
                                    << OptionalDate(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
        QTest::addRow("a fraction") << QStringLiteral("2026-11-05T14:03:22.250Z") << OptionalDate();
        QTest::addRow("no zone") << QStringLiteral("2026-11-05T14:03:22") << OptionalDate();
        // The same instant as with Z, but still refused, so a date has only one spelling in the
        // file.
        QTest::addRow("an offset instead of Z") << QStringLiteral("2026-11-05T14:03:22+00:00") << OptionalDate();
        QTest::addRow("a lower-case z") << QStringLiteral("2026-11-05T14:03:22z") << OptionalDate();
        QTest::addRow("no seconds") << QStringLiteral("2026-11-05T14:03Z") << OptionalDate();
        // The shape is right and only the calendar is wrong, so checking the pattern is not
        // enough.
        QTest::addRow("a day that does not exist") << QStringLiteral("2026-02-30T14:03:22Z") << OptionalDate();
        // ISO 8601 knows this as the end of a day, and a lenient parser would turn it into
        // midnight of the next.
        QTest::addRow("hour 24") << QStringLiteral("2026-11-05T24:00:00Z") << OptionalDate();
        QTest::addRow("a space for the T") << QStringLiteral("2026-11-05 14:03:22Z") << OptionalDate();
        // These are digits in Unicode but not in ASCII, so a check for digits in general would let
        // them through.
        QTest::addRow("other digits") << QStringLiteral("٢٠٢٦-11-05T14:03:22Z") << OptionalDate();
        // "$" alone would take a final line feed for the end.
        QTest::addRow("a final line feed") << QStringLiteral("2026-11-05T14:03:22Z\n") << OptionalDate();
        QTest::addRow("a line feed first") << QStringLiteral("\n2026-11-05T14:03:22Z") << OptionalDate();
        // This text and the next are not valid UTF-16. Matching has to refuse them like any other
        // wrong character.
        QTest::addRow("a lone surrogate after the Z")
            << QStringLiteral("2026-11-05T14:03:22Z") + QChar(0xD800) << OptionalDate();
        QTest::addRow("a lone surrogate for the T")
            << QStringLiteral("2026-11-05") + QChar(0xDC00) + QStringLiteral("14:03:22Z") << OptionalDate();
    }

    void dateReading()
    {
        QFETCH(QString, text);
        QFETCH(OptionalDate, expected);
        QCOMPARE(StoreDates::fromText(text), expected);
    }

    void dateWriting()
    {
        // An hour ahead of UTC and a millisecond short of the next second: 15:03:22.999 becomes
        // 14:03:22Z, so the time is converted and the fraction cut off, not rounded up to 23.
        const QDateTime local(QDate(2026, 11, 5), QTime(15, 3, 22, 999), QTimeZone(3600));
        QCOMPARE(StoreDates::toText(local), QStringLiteral("2026-11-05T14:03:22Z"));
        // Going there and back loses just the 999 milliseconds. The two dates differ in zone, but
        // QDateTime compares the instants they stand for.
        QCOMPARE(StoreDates::fromText(StoreDates::toText(local)), local.addMSecs(-999));
    }

    // Ids are written in upper case and read in either case, with the dashes required and braces
    // refused.
    void ids()
    {
        const QUuid id = QUuid::fromString(QStringLiteral("8e3a4c2b-1f0d-4d6a-9b7e-2c5f8a1d3e90"));
        QCOMPARE(StoreIds::toText(id), QStringLiteral("8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90"));
        QCOMPARE(StoreIds::fromText(QStringLiteral("8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90")), id);
        QCOMPARE(StoreIds::fromText(QStringLiteral("8e3a4c2b-1f0d-4d6a-9b7e-2c5f8a1d3e90")), id);
        // QUuid itself reports a failed parse as the null id, so fromText() has to tell this
        // well-formed text from a bad one.
        QCOMPARE(StoreIds::fromText(QStringLiteral("00000000-0000-0000-0000-000000000000")), QUuid());
        QCOMPARE(StoreIds::fromText(QStringLiteral("{8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3E90}")), std::nullopt);
        QCOMPARE(StoreIds::fromText(QStringLiteral("8E3A4C2B-1F0D-4D6A-9B7E-2C5F8A1D3EZ0")), std::nullopt);
        QCOMPARE(StoreIds::fromText(QStringLiteral("8E3A4C2B1F0D4D6A9B7E2C5F8A1D3E90")), std::nullopt);
    }

    void integers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<qint64>>("expected");
        // 2^53 + 1, which a double would round to an even neighbour. The row after it is 2^63 - 1,
        // the largest qint64.
        QTest::addRow("above 2^53, exactly") << QByteArray(R"({"n": 9007199254740993})")
                                             << std::optional<qint64>(9007199254740993);
        QTest::addRow("the largest") << QByteArray(R"({"n": 9223372036854775807})")
                                     << std::optional<qint64>(9223372036854775807);
        QTest::addRow("zero") << QByteArray(R"({"n": 0})") << std::optional<qint64>(0);
        QTest::addRow("negative") << QByteArray(R"({"n": -4})") << std::optional<qint64>(-4);
        QTest::addRow("a fraction") << QByteArray(R"({"n": 0.5})") << std::optional<qint64>();
        // This is 2^64. It must give nullopt, neither wrapped round to 0 nor held at the largest
        // value.
        QTest::addRow("beyond 64 bits") << QByteArray(R"({"n": 18446744073709551616})") << std::optional<qint64>();
        // No conversion between types takes place: a number in quotes is refused, and true does
        // not count as 1.
        QTest::addRow("text") << QByteArray(R"({"n": "2"})") << std::optional<qint64>();
        QTest::addRow("true") << QByteArray(R"({"n": true})") << std::optional<qint64>();
    }

    void integers()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(StoreJson::integer(QJsonDocument::fromJson(json).object().value(QLatin1String("n"))), expected);
    }
};

ZIRU_TEST_MAIN(JSONStoreFileTest)
#include "tst_JSONStoreFile.moc"

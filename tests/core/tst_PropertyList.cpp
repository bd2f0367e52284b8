/*
 * Feeds hand-built binary and XML property lists to PropertyList::boolean and checks that it
 * returns true, false or nothing. The binary cases start from a well-formed list of a single
 * object and change one or two layout values, so a refusal can be traced to that change. The XML
 * cases wrap a body in a standard document or leave parts of it out. A last test cuts a valid
 * binary list at each shorter length and expects nothing every time.
 */
#include "files/PropertyList.h"

#include "TestEnvironment.h"

#include <optional>

namespace {

// Writes the highest byte first, so 8 with a width of 4 becomes 00 00 00 08. A width of 0 writes
// nothing.
void appendBigEndian(QByteArray &bytes, quint64 value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The defaults describe a correct list. The two optional fields stay empty unless a case sets
// them, because the true table position depends on the object's size and is known only while the
// bytes are built.
struct Layout
{
    int offsetIntSize = 1;
    int objectRefSize = 1;
    quint64 objectCount = 1;
    quint64 topObject = 0;
    std::optional<quint64> offsetTable;  // where the trailer says the table starts
    std::optional<quint64> objectOffset; // what the table says of the top object
};

// A binary property list of one object; `change` lets a case lie about its layout.
QByteArray binaryPlist(const QByteArray &object, void (*change)(Layout &) = nullptr)
{
    Layout layout;
    if (change)
        change(layout);
    QByteArray bytes("bplist00");
    bytes.append(object);
    const quint64 table = bytes.size();
    // The object follows the 8-byte header, so its honest offset is 8. One entry is written
    // whatever objectCount claims, which lets a case announce more objects than the table holds.
    appendBigEndian(bytes, layout.objectOffset.value_or(8), layout.offsetIntSize);
    bytes.append(QByteArray(6, '\0')); // unused and sort version
    bytes.append(static_cast<char>(layout.offsetIntSize));
    bytes.append(static_cast<char>(layout.objectRefSize));
    appendBigEndian(bytes, layout.objectCount, 8);
    appendBigEndian(bytes, layout.topObject, 8);
    appendBigEndian(bytes, layout.offsetTable.value_or(table), 8);
    return bytes;
}

QByteArray xmlPlist(const QByteArray &body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n")
        + body + "\n</plist>\n";
}

} // namespace

class TestPropertyList : public QObject
{
    Q_OBJECT

private slots:
    void boolean_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<bool>>("expected");

        // With a one-byte object the table starts at 9, the trailer at 10, and the whole list is
        // 42 bytes long.
        const QByteArray trueObject("\x09", 1);
        const QByteArray falseObject("\x08", 1);

        QTest::addRow("binary true") << binaryPlist(trueObject) << std::optional<bool>(true);
        QTest::addRow("binary false") << binaryPlist(falseObject) << std::optional<bool>(false);
        QTest::addRow("binary with wide offsets")
            << binaryPlist(trueObject, [](Layout &l) { l.offsetIntSize = 8; l.objectRefSize = 2; }) << std::optional<bool>(true);
        QTest::addRow("binary integer") << binaryPlist(QByteArray("\x10\x05", 2)) << std::optional<bool>();
        QTest::addRow("binary string") << binaryPlist(QByteArray("\x55hello")) << std::optional<bool>();
        // The explicit size matters here: without it the array would end at the zero byte and hold
        // no object at all.
        QTest::addRow("binary null object") << binaryPlist(QByteArray("\x00", 1)) << std::optional<bool>();
        // With one byte gone, the last 32 bytes start at 9 instead of 10, so each trailer field is
        // read one byte too early.
        QTest::addRow("binary truncated") << binaryPlist(trueObject).chopped(1) << std::optional<bool>();
        QTest::addRow("binary header only") << QByteArray("bplist00") << std::optional<bool>();
        QTest::addRow("binary of another version")
            << binaryPlist(trueObject).replace(6, 2, "15") << std::optional<bool>();
        QTest::addRow("offset table past the trailer")
            << binaryPlist(trueObject, [](Layout &l) { l.offsetTable = 4096; }) << std::optional<bool>();
        QTest::addRow("offset table inside the header")
            << binaryPlist(trueObject, [](Layout &l) { l.offsetTable = 2; }) << std::optional<bool>();
        // 200 still fits the one-byte table entry but lies beyond the 42 bytes of the list.
        QTest::addRow("object offset past the data")
            << binaryPlist(trueObject, [](Layout &l) { l.objectOffset = 200; }) << std::optional<bool>();
        QTest::addRow("object offset inside the header")
            << binaryPlist(trueObject, [](Layout &l) { l.objectOffset = 3; }) << std::optional<bool>();
        // With one object the only valid index is 0, so 1 is the first index out of range.
        QTest::addRow("top object not among the objects")
            << binaryPlist(trueObject, [](Layout &l) { l.topObject = 1; }) << std::optional<bool>();
        // The huge count lets the index pass a plain comparison with it, so the refusal has to
        // come from the table's real size.
        QTest::addRow("top object far out of range")
            << binaryPlist(trueObject, [](Layout &l) { l.objectCount = ~0ull; l.topObject = 1ull << 62; }) << std::optional<bool>();
        // 2^61 entries of 8 bytes make 2^64, which wraps to 0 in 64 bits, so a size check on the
        // bare product would see an empty table and accept it.
        QTest::addRow("object count wrapping the table size")
            << binaryPlist(trueObject, [](Layout &l) { l.offsetIntSize = 8; l.objectCount = 1ull << 61; }) << std::optional<bool>();
        QTest::addRow("no objects") << binaryPlist(trueObject, [](Layout &l) { l.objectCount = 0; }) << std::optional<bool>();
        QTest::addRow("offset size zero") << binaryPlist(trueObject, [](Layout &l) { l.offsetIntSize = 0; }) << std::optional<bool>();
        QTest::addRow("offset size nine") << binaryPlist(trueObject, [](Layout &l) { l.offsetIntSize = 9; }) << std::optional<bool>();
        // A boolean holds no references, yet a reference size of zero must still make the list
        // invalid.
        QTest::addRow("reference size zero")
            << binaryPlist(trueObject, [](Layout &l) { l.objectRefSize = 0; }) << std::optional<bool>();

        QTest::addRow("xml true") << xmlPlist("<true/>") << std::optional<bool>(true);
        QTest::addRow("xml false") << xmlPlist("<false/>") << std::optional<bool>(false);
        QTest::addRow("xml bare plist") << QByteArray("<plist><true></true></plist>") << std::optional<bool>(true);
        QTest::addRow("xml integer") << xmlPlist("<integer>1</integer>") << std::optional<bool>();
        QTest::addRow("xml dictionary") << xmlPlist("<dict><key>a</key><true/></dict>") << std::optional<bool>();
        QTest::addRow("xml two values") << xmlPlist("<true/><false/>") << std::optional<bool>();
        QTest::addRow("xml text inside the value") << xmlPlist("<true>yes</true>") << std::optional<bool>();
        QTest::addRow("xml text after the value") << xmlPlist("<true/> junk") << std::optional<bool>();
        // The ten bytes removed are exactly the closing tag and the newlines around it. The value
        // itself is complete, but its plist element never closes.
        QTest::addRow("xml truncated") << xmlPlist("<true/>").chopped(10) << std::optional<bool>();
        QTest::addRow("xml without plist") << QByteArray("<true/>") << std::optional<bool>();
        QTest::addRow("xml content after the document")
            << xmlPlist("<true/>") + "<extra/>" << std::optional<bool>();
        QTest::addRow("empty") << QByteArray() << std::optional<bool>();
        QTest::addRow("garbage") << QByteArray("\xff\xfe\x01garbage", 10) << std::optional<bool>();
        QTest::addRow("text") << QByteArray("true") << std::optional<bool>();
    }

    void boolean()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(PropertyList::boolean(bytes), expected);
    }

    // Every prefix of a valid list is malformed; none may read out of bounds.
    void everyTruncationGivesNothing()
    {
        const QByteArray whole = binaryPlist(QByteArray("\x09", 1), [](Layout &l) { l.offsetIntSize = 4; l.objectRefSize = 2; });
        // Proves that the uncut list is readable; otherwise the loop below would also pass for a
        // list that was refused for another reason.
        QCOMPARE(PropertyList::boolean(whole), std::optional<bool>(true));
        // The list is 45 bytes long here, so the lengths run from 0 to 44 and the full list is
        // left out.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            // A copy of exactly that length, so a read past the end is caught by sanitizers.
            const QByteArray prefix(whole.constData(), length);
            QCOMPARE(PropertyList::boolean(prefix), std::optional<bool>());
        }
    }
};

ZIRU_TEST_MAIN(TestPropertyList)
#include "tst_PropertyList.moc"

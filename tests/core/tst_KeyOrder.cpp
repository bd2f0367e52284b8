/*
 * Checks that the index order KeyOrder::stableOrder gives for a list of byte keys is the very one
 * std::stable_sort gives with NameCollator::compare. Rows of fixed keys and of keys drawn from a
 * small alphabet go through both routes, and the index lists are compared whole, so two equal keys
 * that changed places fail just as a wrong order does. A last test does the same with sort keys a
 * NameCollator makes from file names.
 */
#include "files/KeyOrder.h"
#include "files/NameCollator.h"

#include "TestEnvironment.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

// The plain order: a stable sort by whole keys.
std::vector<std::uint32_t> plainOrder(const QList<QByteArray> &keys)
{
    // Holds indices into keys, not the keys: "b", "a" starts as 0, 1 and ends as 1, 0.
    std::vector<std::uint32_t> order(std::size_t(keys.size()));
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return NameCollator::compare(keys[a], keys[b]) < 0; });
    return order;
}

std::vector<std::uint32_t> keyOrder(const QList<QByteArray> &keys)
{
    // The views borrow the bytes of keys, which outlives them; only indices leave this function.
    std::vector<QByteArrayView> views;
    for (const QByteArray &key : keys)
        views.emplace_back(key);
    return KeyOrder::stableOrder(views);
}

// Keys of a few letters, so that many share beginnings of every length and many are
// equal.
QList<QByteArray> randomKeys(int count, int maximumLength, const QByteArray &alphabet)
{
    // The fixed seed gives the same keys on every run, so a failing row can be repeated.
    QRandomGenerator random(20261217);
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i) {
        QByteArray key;
        // bounded() leaves out its upper limit, so the + 1 lets a key reach maximumLength. A
        // length of 0 gives an empty key.
        const int length = random.bounded(maximumLength + 1);
        for (int j = 0; j < length; ++j)
            key.append(alphabet[random.bounded(int(alphabet.size()))]);
        keys.append(key);
    }
    return keys;
}

} // namespace

class TestKeyOrder : public QObject
{
    Q_OBJECT

private slots:
    void ordersAsAStableSort_data()
    {
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::addRow("none") << QList<QByteArray>{};
        QTest::addRow("one") << QList<QByteArray>{"a"};
        QTest::addRow("empty keys among others") << QList<QByteArray>{"b", "", "a", ""};
        QTest::addRow("short keys") << QList<QByteArray>{"ba", "b", "a", "ab", "aa"};
        QTest::addRow("equal keys keep their order") << QList<QByteArray>{"same", "other", "same", "same", "a"};
        // With a beginning sorted before its longer keys, the order is 2, 1, 4, 0, 3; keys 1 and 4
        // are equal.
        QTest::addRow("a key before its longer, at eight bytes")
            << QList<QByteArray>{"abcdefghi", "abcdefgh", "abcdefg", "abcdefghij", "abcdefgh"};
        QTest::addRow("alike in the first 16 and 24 bytes")
            << QList<QByteArray>{"0123456789abcdefZ", "0123456789abcdefA", "0123456789abcdef0123456789abcdef",
                                 "0123456789abcdef01234567z", "0123456789abcdef01234567", "0123456789abcdef"};
        // Where char is signed, 0x80 and 0xff are negative and a plain char comparison would put
        // them before 0x01.
        QTest::addRow("bytes as unsigned")
            << QList<QByteArray>{"\xff", "\x7f", "\x80", "\x01", "\x80\x01", "\xff\xff\xff\xff\xff\xff\xff\xff\x01"};
        // The explicit lengths keep the zero bytes, at which a C string would end. Padding short
        // keys with zeros would make "a" and "a\0" look equal.
        QTest::addRow("zero bytes") << QList<QByteArray>{QByteArray("a\0", 2), "a", QByteArray("a\0\0", 3),
                                                         QByteArray("a\0b", 3), QByteArray(9, '\0'), QByteArray(8, '\0')};
        QTest::addRow("many, alike at every length") << randomKeys(3000, 30, "ab");
        QTest::addRow("many, with zero bytes") << randomKeys(3000, 20, QByteArray("\0\x01\xff", 3));
        QTest::addRow("many, long") << randomKeys(500, 70, "xy");
    }

    void ordersAsAStableSort()
    {
        QFETCH(QList<QByteArray>, keys);
        QCOMPARE(keyOrder(keys), plainOrder(keys));
    }

    // The keys of names that are alike for long stretches, as downloads are.
    void ordersNameKeysAsAStableSort()
    {
        const NameCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        QList<QByteArray> keys;
        const QStringList stems{QStringLiteral("Screenshot 2024-01-02 at "), QStringLiteral("IMG_"),
                                QStringLiteral("\u00e9t\u00e9 "), QStringLiteral("\u5199\u771f "),
                                QStringLiteral("Report ")};
        // 7919 and 600 share no factor, so the numbers come scattered. Stem, number and ending all
        // repeat every 600 rounds: 0 and 600 both give "Screenshot 2024-01-02 at 0.PNG", which
        // puts equal keys far apart.
        for (int i = 0; i < 2000; ++i) {
            const QString stem = stems[i % stems.size()];
            const QString name = stem + QString::number((i * 7919) % 600) + (i % 3 ? QStringLiteral(".png")
                                                                                    : QStringLiteral(".PNG"));
            keys.append(collator.sortKey(name));
        }
        QCOMPARE(keyOrder(keys), plainOrder(keys));
    }
};

ZIRU_TEST_MAIN(TestKeyOrder)
#include "tst_KeyOrder.moc"

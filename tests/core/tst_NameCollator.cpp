/*
 * Checks that the byte keys made by NameCollator sort names just as a case-insensitive, numeric
 * QCollator does, in nine locales. Further tests cover equal keys, long names, appending to an
 * existing buffer and the raw byte comparison. Each test builds the collator it needs, so they
 * share no state and can run in any order. Slots ending in _data fill the rows that Qt Test then
 * feeds, one at a time, to the slot of the same name.
 */
#include "files/NameCollator.h"

#include "TestEnvironment.h"

#include <QCollator>

namespace {

// Comparison results are reduced to their sign, because two comparers may agree on the order and
// still return different magnitudes.
int sign(int value)
{
    // For -7 this is 0 - 1 = -1, for 0 it is 0, and for 12 it is 1 - 0 = 1.
    return (value > 0) - (value < 0);
}

// Names that differ in case, accents, composition, digits, scripts and punctuation,
// and names that share long beginnings.
QStringList names()
{
    QStringList result;
    for (const char *name :
         {"file1.txt", "File2.txt", "file10.txt", "file\u0663.txt", "file 2.pdf", "file 10.pdf", "file02.txt",
          "file 12345678901234567890.txt", "file 9.txt", "0.txt", "00.txt", "\u00e9t\u00e9.txt", "ete.txt",
          "\u00c9t\u00e9.txt", "e\u0301te\u0301.txt", "zebra.txt", "\u00e4pple.txt", "apple.txt", "z.txt", "\u00e4.txt",
          "Report.txt", "REPORT.txt", "report.txt", "Screenshot 2024-01-02 at 10.11.12.png",
          "Screenshot 2024-01-02 at 10.11.3.png", "Screenshot 2024-01-02 at 10.11.12 (2).png", "\u5199\u771f.jpg",
          "\u65e5\u672c\u8a9e.pdf", "\u0131i.txt", "\u0130I.txt", "a-b.txt", "a b.txt", "a_b.txt", "ab.txt",
          "\U0001F600.txt", "\u00df.txt", "ss.txt", "\u0645\u0644\u0641.txt", "\u0444\u0430\u0439\u043b.txt",
          "\u00f8re.txt", "ore.txt", "\u00e5.txt", "a", "A", "~a.txt", "#1.txt"})
        result.append(QString::fromUtf8(name));
    return result;
}

} // namespace

class TestNameCollator : public QObject
{
    Q_OBJECT

private slots:
    // Every pair of names compares by its keys as QCollator compares the names, and as
    // QCollator's own keys compare them.
    void ordersAsQCollator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::addRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::addRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey);
        QTest::addRow("Danish") << QLocale(QLocale::Danish, QLocale::Denmark);
        QTest::addRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::addRow("Chinese, traditional") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
        QTest::addRow("Serbian, Latin") << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
        QTest::addRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void ordersAsQCollator()
    {
        QFETCH(QLocale, locale);
        QCollator plain(locale);
        plain.setCaseSensitivity(Qt::CaseInsensitive);
        // The reference needs numeric mode, or it would put "file10.txt" before "File2.txt".
        plain.setNumericMode(true);
        const NameCollator collator(locale);
        const QStringList all = names();
        for (const QString &a : all) {
            const QByteArray keyA = collator.sortKey(a);
            // A zero byte anywhere in the key fails, a terminator at its end included.
            QVERIFY2(!keyA.contains('\0'), qPrintable(a));
            // The inner loop covers the whole list again, so each pair is tried in both directions
            // and each name against itself, where the order must be 0.
            for (const QString &b : all) {
                const int order = sign(NameCollator::compare(keyA, collator.sortKey(b)));
                const QString pair = a + QStringLiteral(" | ") + b;
                QVERIFY2(order == sign(plain.compare(a, b)), qPrintable(pair));
                // The direct comparison and Qt's own keys are two separate references; the order
                // has to match both.
                QVERIFY2(order == sign(plain.sortKey(a).compare(plain.sortKey(b))), qPrintable(pair));
            }
        }
    }

    // Names the listing must keep in their listing order collate the same.
    void equalNamesHaveEqualKeys_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addRow("case") << QStringLiteral("Report.txt") << QStringLiteral("REPORT.txt");
        QTest::addRow("composed and decomposed") << QStringLiteral("\u00e9t\u00e9.txt")
                                                 << QStringLiteral("e\u0301te\u0301.txt");
        QTest::addRow("case of an accented letter") << QStringLiteral("\u00c9.txt") << QStringLiteral("\u00e9.txt");
    }

    void equalNamesHaveEqualKeys()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const NameCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        // Stricter than a comparison that yields 0: the keys must be the same byte for byte.
        QCOMPARE(collator.sortKey(a), collator.sortKey(b));
        // Without this, a collator that returned empty keys for everything would pass the line
        // above.
        QVERIFY(!collator.sortKey(a).isEmpty());
    }

    // A name longer than the key's first buffer gets its whole key.
    void longNames()
    {
        const NameCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        // The two names differ only in character 301, so a key cut short would lose the difference
        // and compare as equal.
        const QString stem(300, QLatin1Char('x'));
        const QByteArray a = collator.sortKey(stem + QStringLiteral("a"));
        const QByteArray b = collator.sortKey(stem + QStringLiteral("b"));
        // At least one byte per character is expected here, which a truncated key would not reach.
        QVERIFY(a.size() > 300);
        QVERIFY(NameCollator::compare(a, b) < 0);
        QVERIFY(NameCollator::compare(b, a) > 0);
    }

    // Appending a key leaves what was there and adds exactly the name's key.
    void appendsTheSameKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("ASCII") << QStringLiteral("file10.txt");
        QTest::addRow("decomposed accents") << QStringLiteral("e\u0301te\u0301.txt");
        QTest::addRow("outside the BMP") << QStringLiteral("\U0001F600.txt");
        QTest::addRow("CJK") << QStringLiteral("\u65e5\u672c\u8a9e.pdf");
        // The accented letter comes last, so it is lost if the end of a long name is dropped.
        QTest::addRow("longer than the first buffer") << QString(300, QLatin1Char('x')) + QStringLiteral("\u00e9");
        // Whatever key an empty name has, appending must add exactly that.
        QTest::addRow("empty") << QString();
    }

    void appendsTheSameKey()
    {
        QFETCH(QString, name);
        const NameCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        const QByteArray before = collator.sortKey(QStringLiteral("before.txt"));
        // Starts with another name's key, so overwriting the buffer instead of appending shows up.
        // `before` keeps its own value when `keys` grows.
        QByteArray keys = before;
        collator.appendSortKey(name, keys);
        QCOMPARE(keys.first(before.size()), before);
        // Together the two slices cover the whole buffer, so a separator or a stray byte after the
        // key fails as well.
        QCOMPARE(keys.sliced(before.size()), collator.sortKey(name));
    }

    void compareBytes_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("expected");
        QTest::addRow("equal") << QByteArray("abc") << QByteArray("abc") << 0;
        QTest::addRow("both empty") << QByteArray() << QByteArray() << 0;
        QTest::addRow("empty first") << QByteArray() << QByteArray("a") << -1;
        // When one key is the beginning of the other, the shorter sorts first.
        QTest::addRow("a key before its longer") << QByteArray("ab") << QByteArray("abc") << -1;
        // 0x7f is 127 and 0x80 is 128. Read as signed bytes, 0x80 would be -128 and the order
        // would flip.
        QTest::addRow("bytes as unsigned") << QByteArray("\x7f") << QByteArray("\x80") << -1;
        // "b" is greater than "a" at the first byte, so the longer length of "az" has no say.
        QTest::addRow("first difference decides") << QByteArray("b") << QByteArray("az") << 1;
    }

    void compareBytes()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, expected);
        QCOMPARE(sign(NameCollator::compare(a, b)), expected);
        // Swapping the arguments must flip the sign, which a sort relies on; 0 stays 0.
        QCOMPARE(sign(NameCollator::compare(b, a)), -expected);
    }
};

ZIRU_TEST_MAIN(TestNameCollator)
#include "tst_NameCollator.moc"

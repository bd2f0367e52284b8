/*
 * Checks the shortening of long texts in the middle, and the character count it depends on. A
 * character here is what a reader sees as one, however many code points or UTF-16 units it takes.
 * Texts of up to 24 characters stay whole; longer ones keep the first 11 and the last 12 around an
 * ellipsis, and 11 + 1 + 12 is 24 again.
 */
#include "MiddleTruncation.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// `n` copies of `character`.
QString repeated(const QString &character, int n)
{
    return character.repeated(n);
}

} // namespace

class tst_MiddleTruncation : public QObject
{
    Q_OBJECT

private slots:
    void truncation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString ellipsis = u"…"_s;
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("24 letters stay") << repeated(u"a"_s, 24) << repeated(u"a"_s, 24);
        // One character too many drops two, "l" and "m", because the ellipsis takes a place of its
        // own.
        QTest::addRow("25 letters are shortened")
            << u"abcdefghijklmnopqrstuvwxy"_s << u"abcdefghijk"_s + ellipsis + u"nopqrstuvwxy"_s;
        // 30 - 23 = 7 characters go, from "L" to "R".
        QTest::addRow("30 letters") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"_s
                                    << u"ABCDEFGHIJK"_s + ellipsis + u"STUVWXYZ0123"_s;

        // Characters as the user sees them: units and code points would cut these apart.
        const QString family = u"👨‍👩‍👧‍👦"_s; // 7 code points, 11 units
        const QString flag = u"🇯🇵"_s;         // two regional indicators
        const QString accented = u"e\u0301\u0323"_s; // a letter and two combining marks
        const QString thumb = u"👍🏽"_s;         // with a skin-tone modifier
        const QString hangul = u"\u1100\u1161\u11A8"_s; // one syllable of conjoining jamo

        // Each family is four emoji of two units plus three joiners, 11 units, so 24 of them are
        // 264 units yet only 24 characters.
        QTest::addRow("24 family emoji stay (264 units)") << repeated(family, 24) << repeated(family, 24);
        QTest::addRow("25 family emoji") << repeated(family, 25)
                                         << repeated(family, 11) + ellipsis + repeated(family, 12);
        QTest::addRow("24 flags stay") << repeated(flag, 24) << repeated(flag, 24);
        // A flag is a pair of indicators. A cut after an odd number of them would pair up the rest
        // wrongly and show other flags.
        QTest::addRow("25 flags keep their pairs") << repeated(flag, 25)
                                                   << repeated(flag, 11) + ellipsis + repeated(flag, 12);
        QTest::addRow("24 marked letters stay") << repeated(accented, 24) << repeated(accented, 24);
        QTest::addRow("25 marked letters keep their marks")
            << repeated(accented, 25) << repeated(accented, 11) + ellipsis + repeated(accented, 12);
        QTest::addRow("skin tones") << repeated(thumb, 30) << repeated(thumb, 11) + ellipsis + repeated(thumb, 12);
        QTest::addRow("conjoining jamo") << repeated(hangul, 25)
                                         << repeated(hangul, 11) + ellipsis + repeated(hangul, 12);
        // The head is ten letters and the family, 11 characters; the tail is the flag, the marked
        // letter and ten digits, 12. Both cuts fall right beside a character of several code
        // points.
        QTest::addRow("a mix, cut next to each kind")
            << u"abcdefghij"_s + family + u"MIDDLE"_s + flag + accented + u"0123456789"_s
            << u"abcdefghij"_s + family + ellipsis + flag + accented + u"0123456789"_s;
        // 13 pairs make 26 characters, so three are dropped: "6%7". The head may end on a lone
        // percent sign.
        QTest::addRow("placeholders are plain characters")
            << u"%1%2%3%4%5%6%7%8%9%1%2%3%4"_s << u"%1%2%3%4%5%"_s + ellipsis + u"%8%9%1%2%3%4"_s;
    }

    void truncation()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString shortened = MiddleTruncation::middleTruncated(text);
        QCOMPARE(shortened, expected);
        // Also measures the result, ellipsis included, against the limit without relying on the
        // expected string.
        QVERIFY(MiddleTruncation::characterCount(shortened) <= 24);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("count");

        QTest::addRow("empty") << QString() << qsizetype(0);
        QTest::addRow("letters") << u"abc"_s << qsizetype(3);
        QTest::addRow("a family is one") << u"👨‍👩‍👧‍👦"_s << qsizetype(1);
        // Four indicators in a row are split into pairs from the start.
        QTest::addRow("two flags are two") << u"🇫🇷🇩🇪"_s << qsizetype(2);
        QTest::addRow("a rainbow flag is one") << u"🏳️‍🌈"_s << qsizetype(1);
        QTest::addRow("marks join their letter") << u"e\u0301\u0302x"_s << qsizetype(2);
        QTest::addRow("CR LF is one") << u"\r\n"_s << qsizetype(1);
    }

    void counts()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, count);
        QCOMPARE(MiddleTruncation::characterCount(text), count);
    }
};

QTEST_GUILESS_MAIN(tst_MiddleTruncation)
#include "tst_MiddleTruncation.moc"

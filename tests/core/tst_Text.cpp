/*
 * Checks the text and path helpers: ordering, lower case, composition, prefixes, and taking paths
 * apart and cleaning them. Text is compared by its composed form and by code point instead of by
 * UTF-16 unit, so the rows concentrate on decomposed accents, characters outside the BMP and lone
 * surrogates. The path functions work on strings, with "/" as the separator. Several tests check
 * two functions against each other, since callers may use either one.
 */
#include "TestEnvironment.h"

#include "text/Text.h"

using namespace Qt::StringLiterals;

namespace {

// A text of the given UTF-16 units, lone surrogates included (a literal cannot hold one).
QString fromUnits(std::initializer_list<char16_t> units)
{
    // The size is passed, so a zero unit would not end the text. QString copies the units, which
    // matters because the list lives only as long as the call.
    return QString(reinterpret_cast<const QChar *>(units.begin()), qsizetype(units.size()));
}

// "D800 0041": the UTF-16 units of a text, for messages.
QString units(const QString &text)
{
    QStringList hex;
    // Goes unit by unit, so a surrogate pair gives two groups: U+1F600 becomes "D83D DE00".
    for (const QChar c : text)
        hex.append(QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    return hex.join(QLatin1Char(' '));
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void plainCompare_data();
    void plainCompare();
    void plainCompareIsATotalOrder();
    void lowercased();
    void composed();
    void hasCanonicalPrefix_data();
    void hasCanonicalPrefix();
    void pathExtension_data();
    void pathExtension();
    void pathComponents_data();
    void pathComponents();
    void appendingPathComponent();
    void textBeforeName_data();
    void textBeforeName();
    void standardized_data();
    void standardized();
    void standardizedAgreesWithCleanPathAtEveryPlace();
};

// The expected value is only a sign; plainCompare may return any number of that sign.
void TestText::plainCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");

    QTest::addRow("equal") << u"Report"_s << u"Report"_s << 0;
    QTest::addRow("both empty") << QString() << QString() << 0;
    QTest::addRow("prefix sorts first") << u"Rep"_s << u"Report"_s << -1;
    QTest::addRow("longer sorts after") << u"Report"_s << u"Rep"_s << 1;
    QTest::addRow("upper case before lower") << u"Z"_s << u"a"_s << -1;
    // In UTF-16 U+FFFD (0xFFFD) is above the surrogate 0xD83D; as scalars it is below U+1F600.
    QTest::addRow("BMP below astral") << u"\uFFFD"_s << u"\U0001F600"_s << -1;
    QTest::addRow("astral above BMP") << u"x\U0001F600"_s << u"x\uFFFD"_s << 1;
    // U+10000 is stored as D800 DC00. Compared by unit, 0xD800 would come before 0xE000 and give
    // the opposite answer.
    QTest::addRow("U+E000 below U+10000") << u"\uE000"_s << u"\U00010000"_s << -1;
    // Both share the high half D83D; the low halves DE00 and DE01 decide.
    QTest::addRow("astral by low half") << u"\U0001F600"_s << u"\U0001F601"_s << -1;
    QTest::addRow("composed and decomposed are one name") << u"\u00E9"_s << u"e\u0301"_s << 0;
    // The composed é is U+00E9, above "f" at U+0066. Compared undecoded, the plain "e" at U+0065
    // would have come first.
    QTest::addRow("decomposed sorts as its composed form") << u"e\u0301"_s << u"f"_s << 1;
    // Both begin with the same word once composed, so the last letter decides and "b" comes after
    // "a". Without composition the second unit, "e" against é, would have given -1.
    QTest::addRow("decomposed names among composed ones")
        << u"Re\u0301sume\u0301 b"_s << u"R\u00E9sum\u00E9 a"_s << 1;
    // Lone surrogates come only from \udXXX escapes in a store file; each stands for itself.
    QTest::addRow("lone high surrogate below a pair it starts")
        << fromUnits({0xD800}) << u"\U00010000"_s << -1;
    // The lone D800 counts as the value 0xD800, below 0x10000, so the unit that follows it never
    // matters.
    QTest::addRow("pair above a lone high surrogate and more")
        << u"\U00010000"_s << fromUnits({0xD800, 0xE000}) << 1;
    // As a value of its own 0xDC00 is below 0xE000.
    QTest::addRow("lone low surrogate below U+E000") << fromUnits({'a', 0xDC00}) << u"a\uE000"_s << -1;
    // The shared "x" is skipped, then 0xD800 is compared with the whole of U+10000. Stopping at
    // the shared unit D800 would compare "A" with half a character.
    QTest::addRow("lone high surrogate after the shared part")
        << fromUnits({'x', 0xD800, 'A'}) << u"x\U00010000"_s << -1;
    QTest::addRow("a text ending in a lone high surrogate before its pair")
        << fromUnits({'x', 0xD800}) << u"x\U00010000"_s << -1;
    // The longer text sorts after its own prefix, even if the extra character is a line feed.
    QTest::addRow("line feed is a character like any other") << u"a\n"_s << u"a"_s << 1;
}

// Every triple of texts, lone surrogates among them, keeps the order consistent: a
// sort given an inconsistent order may read outside its range.
void TestText::plainCompareIsATotalOrder()
{
    // The texts differ in where a surrogate stands: alone, as half of a pair, doubled, in the
    // wrong order, or after a letter. The 15 texts give 3375 triples.
    const QList<QString> texts = {QString(),
                                  fromUnits({0xD800}),
                                  fromUnits({0xDC00}),
                                  fromUnits({0xD800, 0xDC00}),
                                  fromUnits({0xD800, 0xE000}),
                                  fromUnits({0xD800, 'A'}),
                                  fromUnits({0xDC00, 0xD800}),
                                  fromUnits({0xE000}),
                                  fromUnits({0xFFFD}),
                                  u"\U0001F600"_s,
                                  fromUnits({0xD83D}),
                                  fromUnits({0xD83D, 0xD83D}),
                                  u"A"_s,
                                  u"e\u0301"_s,
                                  fromUnits({0x00E9, 0xD800})};
    // Results are reduced to -1, 0 or 1, because the two directions need opposite signs but not
    // opposite numbers.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const QString &a : texts) {
        QCOMPARE(Text::plainCompare(a, a), 0);
        for (const QString &b : texts) {
            // Swapping the arguments must turn the sign round, and equal texts must be equal both
            // ways.
            QCOMPARE(sign(Text::plainCompare(a, b)), -sign(Text::plainCompare(b, a)));
            for (const QString &c : texts) {
                // If a is not after b and b is not after c, then a may not be after c. The message
                // shows units in hex, since lone surrogates cannot be printed.
                if (Text::plainCompare(a, b) <= 0 && Text::plainCompare(b, c) <= 0)
                    QVERIFY2(Text::plainCompare(a, c) <= 0, qPrintable(units(a) + u" ≤ "_s + units(b) + u" ≤ "_s + units(c)));
            }
        }
    }
}

void TestText::plainCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = Text::plainCompare(a, b);
    QCOMPARE((result > 0) - (result < 0), sign);
    // plainLess must give the same order, as a sort by one and a search by the other would
    // otherwise disagree.
    QCOMPARE(Text::plainLess(a, b), sign < 0);
}

void TestText::lowercased()
{
    QCOMPARE(Text::lowercased(u"REPORT.PDF"_s), u"report.pdf"_s);
    // Full mapping: one capital becomes two code points.
    QCOMPARE(Text::lowercased(u"\u0130"_s), u"i\u0307"_s);
    // Letters outside ASCII are mapped too: five Greek capitals give five small letters.
    QCOMPARE(Text::lowercased(u"\u0394\u0395\u039B\u03A4\u0391"_s), u"\u03B4\u03B5\u03BB\u03C4\u03B1"_s);
}

void TestText::composed()
{
    // The plain "e" and its combining accent become one character, so five units become four. A
    // text that is composed already comes back as it was.
    QCOMPARE(Text::composed(u"Cafe\u0301"_s), u"Caf\u00E9"_s);
    QCOMPARE(Text::composed(u"Caf\u00E9"_s), u"Caf\u00E9"_s);
}

// A start counts if it matches whole characters of the text, whichever way the accents of either
// are stored.
void TestText::hasCanonicalPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("expected");

    QTest::addRow("plain prefix") << u"Screenshot 2026"_s << u"Screen"_s << true;
    QTest::addRow("empty start") << u"x"_s << QString() << true;
    QTest::addRow("whole text") << u"abc"_s << u"abc"_s << true;
    QTest::addRow("longer start") << u"ab"_s << u"abc"_s << false;
    QTest::addRow("NFD text, NFC start") << u"Cafe\u0301 menu"_s << u"Caf\u00E9"_s << true;
    QTest::addRow("NFC text, NFD start") << u"Caf\u00E9 menu"_s << u"Cafe\u0301"_s << true;
    // Composed, the text ends in é, which is not the "e" of the start. A comparison of the raw
    // units would have said true.
    QTest::addRow("start ends inside a character") << u"Cafe\u0301"_s << u"Cafe"_s << false;
    // "q" with a dot above has no composed form, so the first unit does equal the start even after
    // composition. The mark that follows belongs to the "q", and that is what makes the answer
    // false.
    QTest::addRow("start ends before a mark without composition") << u"q\u0307x"_s << u"q"_s << false;
    // The start is the first half of the pair, so it is no whole character of the text.
    QTest::addRow("start ends inside a surrogate pair") << u"\U0001F600"_s << QString(QChar(0xD83D)) << false;
    QTest::addRow("case matters") << u"Invoice"_s << u"invoice"_s << false;
}

void TestText::hasCanonicalPrefix()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(bool, expected);
    QCOMPARE(Text::hasCanonicalPrefix(text, start), expected);
    // The same answer for texts composed beforehand.
    QCOMPARE(Text::hasComposedPrefix(Text::composed(text), Text::composed(start)), expected);
}

// The extension is what follows the last dot of the last path component, and a dot that begins the
// name does not count.
void TestText::pathExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");

    QTest::addRow("simple") << u"Report.pdf"_s << u"pdf"_s << u"Report"_s;
    QTest::addRow("only the last dot") << u"archive.tar.gz"_s << u"gz"_s << u"archive.tar"_s;
    QTest::addRow("hidden name has none") << u".profile"_s << QString() << u".profile"_s;
    // The extension is empty just as for "README", yet the dot is removed with it. An empty
    // extension therefore does not tell whether the name had a trailing dot.
    QTest::addRow("trailing dot is an empty one") << u"notes."_s << QString() << u"notes"_s;
    QTest::addRow("no dot") << u"README"_s << QString() << u"README"_s;
    QTest::addRow("hidden with extension") << u".config.json"_s << u"json"_s << u".config"_s;
    QTest::addRow("in a path") << u"/home/ada/a.b/Report.pdf"_s << u"pdf"_s << u"/home/ada/a.b/Report"_s;
    // The dot belongs to a folder, so nothing is cut off; searching the whole path for the last
    // dot would have left "/home/a".
    QTest::addRow("dot only in the folder") << u"/home/a.b/README"_s << QString() << u"/home/a.b/README"_s;
    QTest::addRow("hidden name in a path") << u"/home/ada/.profile"_s << QString() << u"/home/ada/.profile"_s;
    QTest::addRow("dotted version") << u"settings.json.migrated-v1"_s << u"migrated-v1"_s << u"settings.json"_s;
}

void TestText::pathExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, withoutExtension);
    QCOMPARE(Text::pathExtension(name), extension);
    QCOMPARE(Text::deletingPathExtension(name), withoutExtension);
}

void TestText::pathComponents_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("parent");

    QTest::addRow("file") << u"/home/ada/Report.pdf"_s << u"Report.pdf"_s << u"/home/ada"_s;
    // The trailing slash is ignored, so the last component is "ada" and not an empty name.
    QTest::addRow("trailing slash") << u"/home/ada/"_s << u"ada"_s << u"/home"_s;
    QTest::addRow("top level") << u"/tmp"_s << u"tmp"_s << u"/"_s;
    // The root is its own last component and its own parent, so a walk up through parents must
    // stop when the path no longer changes.
    QTest::addRow("root") << u"/"_s << u"/"_s << u"/"_s;
    // The path is cleaned first: "." disappears and "x" cancels with "..", which leaves
    // /home/ada/Report.pdf.
    QTest::addRow("dot segments") << u"/home/ada/./x/../Report.pdf"_s << u"Report.pdf"_s << u"/home/ada"_s;
}

void TestText::pathComponents()
{
    QFETCH(QString, path);
    QFETCH(QString, last);
    QFETCH(QString, parent);
    QCOMPARE(Text::lastPathComponent(path), last);
    QCOMPARE(Text::parentPath(path), parent);
}

// One slash stands between the parts whether or not the folder already ends in one; the root must
// not give "//tmp".
void TestText::appendingPathComponent()
{
    QCOMPARE(Text::appendingPathComponent(u"/home/ada"_s, u"Desktop"_s), u"/home/ada/Desktop"_s);
    QCOMPARE(Text::appendingPathComponent(u"/home/ada/"_s, u"Desktop"_s), u"/home/ada/Desktop"_s);
    QCOMPARE(Text::appendingPathComponent(u"/"_s, u"tmp"_s), u"/tmp"_s);
}

// The result is the path's own text up to its last slash, not cleaned. There is none when the part
// after the slash is empty, "." or "..", or when there is no slash.
void TestText::textBeforeName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("before");
    QTest::addRow("a file") << u"/home/ana/Report.pdf"_s << true << u"/home/ana"_s;
    // Found, but with nothing before the slash. That differs from not found, although both columns
    // hold an empty text.
    QTest::addRow("in the root") << u"/Report.pdf"_s << true << QString();
    QTest::addRow("non-ASCII") << u"/home/ana/Übersicht/写真 1.png"_s << true << u"/home/ana/Übersicht"_s;
    // Only the last of the two slashes is cut off, so the first stays in the result.
    QTest::addRow("doubled slash before the name") << u"/home/ana//Report.pdf"_s << true << u"/home/ana/"_s;
    QTest::addRow("dot segments before the name")
        << u"/home/ana/./x/../Report.pdf"_s << true << u"/home/ana/./x/.."_s;
    // Only the exact names "." and ".." are refused, not names that begin with them.
    QTest::addRow("a name that starts with dots") << u"/home/ana/..hidden"_s << true << u"/home/ana"_s;
    QTest::addRow("trailing slash") << u"/home/ana/"_s << false << QString();
    QTest::addRow("dot") << u"/home/ana/."_s << false << QString();
    QTest::addRow("dot dot") << u"/home/ana/.."_s << false << QString();
    QTest::addRow("no slash") << u"Report.pdf"_s << false << QString();
    QTest::addRow("empty") << QString() << false << QString();
}

// Paths with the same text before a plain name are in the same folder.
void TestText::textBeforeName()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QFETCH(QString, before);
    // A view does not own its characters, so it must not be used after the path it points into has
    // gone.
    const QStringView view = Text::textBeforeName(path);
    // Tested with isNull and not isEmpty: for "/Report.pdf" the view is empty but not null, and
    // the name was found.
    QCOMPARE(!view.isNull(), found);
    if (!found)
        return;
    QCOMPARE(view.toString(), before);
    // Any other plain name put after the same text has the same parent, so a parent worked out
    // once can be used again. For a file in the root the text is empty and "/other.txt" gives "/".
    for (const QString &name : {u"other.txt"_s, u"..x"_s, u"é"_s})
        QCOMPARE(Text::parentPath(view.toString() + u'/' + name), Text::parentPath(path));
}

void TestText::standardized_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::addRow("dot and trailing slash") << u"/Users/ada/./"_s << u"/Users/ada"_s;
    QTest::addRow("dot-dot") << u"/a/b/../c"_s << u"/a/c"_s;
    QTest::addRow("doubled slashes") << u"//x//y/"_s << u"/x/y"_s;
    // The root has no parent, so ".." there is dropped instead of being kept.
    QTest::addRow("above the root") << u"/../x"_s << u"/x"_s;
    QTest::addRow("parent of the root") << u"/.."_s << u"/"_s;
    QTest::addRow("root") << u"/"_s << u"/"_s;
    QTest::addRow("empty") << QString() << QString();
    // A backslash is allowed in a Linux file name and must not be turned into a slash.
    QTest::addRow("backslash is a name character") << u"/a\\b"_s << u"/a\\b"_s;
    // Names that merely begin or end with dots are no "." or ".." component.
    QTest::addRow("dot names kept") << u"/a/.hidden/..b/c../d."_s << u"/a/.hidden/..b/c../d."_s;
    QTest::addRow("ends in dot") << u"/a/b/."_s << u"/a/b"_s;
    QTest::addRow("ends in dot-dot") << u"/a/b/.."_s << u"/a"_s;
    QTest::addRow("doubled slash inside") << u"/a//b"_s << u"/a/b"_s;
    // A relative path is cleaned as well but stays relative; no current folder is put in front.
    QTest::addRow("relative") << u"a/./b"_s << u"a/b"_s;
    QTest::addRow("relative, already clean") << u"a/b"_s << u"a/b"_s;
    QTest::addRow("dot-dot at the root") << u"/../.."_s << u"/"_s;
    QTest::addRow("non-ASCII") << u"/Users/\u00e9/./x"_s << u"/Users/\u00e9/x"_s;
}

void TestText::standardized()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Text::standardized(path), expected);
}

// The check for an already standard path reads the path in blocks: a doubled slash
// or a dot component is found wherever it falls.
void TestText::standardizedAgreesWithCleanPathAtEveryPlace()
{
    // 28 characters with slashes at 0, 8, 16 and 24, so the inserted parts fall at many different
    // offsets.
    const QString base = u"/0123456/89abcde/ghijklm/opq"_s;
    // Place 28 puts the part at the very end. At place 8, "/.." makes "/0123456/../89abcde/…",
    // which shortens to "/89abcde/…"; at place 3, "/." makes "/01/.23456/…", where the dot merely
    // begins a name and stays.
    for (qsizetype place = 1; place <= base.size(); ++place) {
        for (const QString &inserted : {u"/"_s, u"/."_s, u"/.."_s, u"/./"_s, u"/../"_s}) {
            // insert changes the string it is called on, so each round works on a fresh copy of
            // the base.
            const QString path = QString(base).insert(place, inserted);
            const QString clean = QDir::cleanPath(path);
            // Above the root cleanPath keeps "..", which has its own rows above.
            if (clean.startsWith(u"/../"_s))
                continue;
            QVERIFY2(Text::standardized(path) == clean, qPrintable(path));
        }
    }
    // The untouched base contains nothing to clean and must come back unchanged.
    QCOMPARE(Text::standardized(base), base);
}

ZIRU_TEST_MAIN(TestText)
#include "tst_Text.moc"

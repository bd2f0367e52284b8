/*
 * Checks that control characters in a name are swapped one for one with visible symbols, so that
 * the name fits on one line, while spaces, accents and emoji stay untouched; this needs no
 * application object.
 */
#include "NameTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_NameTexts : public QObject
{
    Q_OBJECT

private slots:
    void oneLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addRow("a plain name stays") << u"Rechnung 1.pdf"_s << u"Rechnung 1.pdf"_s;
        QTest::addRow("a line break") << u"line\nbreak.pdf"_s << u"line\u240Abreak.pdf"_s;
        QTest::addRow("a tab and a carriage return") << u"a\tb\r.pdf"_s << u"a\u2409b\u240D.pdf"_s;
        // Escape 0x1B maps to 0x2400 + 0x1B, but delete 0x7F has its own symbol, U+2421.
        QTest::addRow("escape and delete") << u"\x1B[31m\x7F.txt"_s << u"\u241B[31m\u2421.txt"_s;
        QTest::addRow("spaces, emoji and marks stay") << u"  café 😀 e\u0301.pdf"_s << u"  café 😀 e\u0301.pdf"_s;
        QTest::addRow("empty") << QString() << QString();
    }

    void oneLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(NameTexts::oneLine(name), shown);
    }
};

QTEST_APPLESS_MAIN(tst_NameTexts)

#include "tst_NameTexts.moc"

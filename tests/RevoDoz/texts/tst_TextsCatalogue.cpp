#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Message
{
    QString context = {};
    QString comment = {};
    bool numerus = false;
    QStringList forms = {};

    friend bool operator==(const Message &, const Message &) = default;
};

// Source text to message, read from a .ts file.
QHash<QString, Message> readCatalogue(const QString &path)
{
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == "context"_L1) {
                context.clear();
            } else if (name == "name"_L1) {
                context = xml.readElementText();
            } else if (name == "message"_L1) {
                message = {.context = context, .numerus = xml.attributes().value("numerus"_L1) == "yes"_L1};
                source.clear();
            } else if (name == "source"_L1) {
                source = xml.readElementText();
            } else if (name == "extracomment"_L1) {
                message.comment = xml.readElementText();
            } else if (name == "numerusform"_L1) {
                message.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && name == "message"_L1) {
            messages.insert(source, message);
        }
    }
    return messages;
}

} // namespace

// The English plural catalogue matches what the sources ask for, as lupdate reads them.
class tst_TextsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir sources(QStringLiteral(TEXTS_SOURCE_DIR));
        QStringList arguments{u"-no-obsolete"_s, u"-locations"_s, u"none"_s, u"-silent"_s};
        for (const QString &name : sources.entryList({u"*.cpp"_s, u"*.h"_s}, QDir::Files))
            arguments.append(sources.filePath(name));
        arguments << u"-ts"_s << m_dir.filePath(u"extracted_en.ts"_s);
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE_PROGRAM), arguments);
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QVERIFY2(!lupdate.readAllStandardError().contains("Discarding"), "a translator comment lupdate cannot place");

        m_extracted = readCatalogue(m_dir.filePath(u"extracted_en.ts"_s));
        QDir catalogues(sources.filePath(u"i18n"_s));
        for (const QString &name : catalogues.entryList({u"*_en.ts"_s}, QDir::Files))
            m_english.insert(readCatalogue(catalogues.filePath(name)));
        QVERIFY(!m_extracted.isEmpty());
        QVERIFY(!m_english.isEmpty());
    }

    void oneContext()
    {
        for (auto it = m_extracted.cbegin(); it != m_extracted.cend(); ++it)
            QVERIFY2(it->context == "ViewTexts"_L1, qPrintable(it.key()));
    }

    // Every plural text has its English singular, under the same comment.
    void everyPluralHasEnglishForms()
    {
        for (auto it = m_extracted.cbegin(); it != m_extracted.cend(); ++it) {
            if (!it->numerus)
                continue;
            const auto english = m_english.constFind(it.key());
            QVERIFY2(english != m_english.cend(), qPrintable(u"no English forms for "_s + it.key()));
            const QByteArray key = it.key().toUtf8();
            QVERIFY2(english->comment == it->comment, key + " has another comment: " + english->comment.toUtf8());
            QVERIFY2(english->forms.size() == 2, key + " needs a singular and a plural form");
            QVERIFY2(english->forms.at(1) == it.key(), key + " has another plural form");
            // A text that shows no number uses it only to pick its wording ("Ziru It Now").
            const auto showsNumber = [](const QString &text) {
                return text.contains(u"%Ln"_s) || text.contains(u"%n"_s);
            };
            QVERIFY2(showsNumber(english->forms.at(0)) == showsNumber(it.key()),
                     key + " shows the number in one form only");
        }
    }

    // No English entry is left over from a text the code no longer has, or that is not plural there.
    void noStaleEntries()
    {
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
            const auto extracted = m_extracted.constFind(it.key());
            QVERIFY2(extracted != m_extracted.cend() && extracted->numerus, qPrintable(it.key()));
        }
    }

private:
    QTemporaryDir m_dir;
    QHash<QString, Message> m_extracted;
    QHash<QString, Message> m_english;
};

QTEST_GUILESS_MAIN(tst_TextsCatalogue)
#include "tst_TextsCatalogue.moc"

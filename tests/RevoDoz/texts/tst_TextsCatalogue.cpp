#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Message
{
    QString context = {};
    QString source = {};
    QString disambiguation = {};
    QString comment = {};
    bool numerus = false;
    QStringList forms = {};
    // Where lupdate found it; empty in the stored catalogues.
    QStringList files = {};

    [[nodiscard]] QString key() const { return context + u'\n' + source + u'\n' + disambiguation; }
};

// The messages of a .ts file by key; locations resolved against the file's folder.
QHash<QString, Message> readCatalogue(const QString &path)
{
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    const QDir folder = QFileInfo(path).absoluteDir();
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == "context"_L1) {
                context.clear();
            } else if (name == "name"_L1 && !inMessage) {
                context = xml.readElementText();
            } else if (name == "message"_L1) {
                message = {.context = context, .numerus = xml.attributes().value("numerus"_L1) == "yes"_L1};
                inMessage = true;
            } else if (name == "location"_L1) {
                const QString location = xml.attributes().value("filename"_L1).toString();
                message.files.append(QFileInfo(folder.filePath(location)).canonicalFilePath());
            } else if (name == "source"_L1) {
                message.source = xml.readElementText();
            } else if (name == "comment"_L1) {
                message.disambiguation = xml.readElementText();
            } else if (name == "extracomment"_L1) {
                message.comment = xml.readElementText();
            } else if (name == "numerusform"_L1) {
                message.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && name == "message"_L1) {
            messages.insert(message.key(), message);
            inMessage = false;
        }
    }
    return messages;
}

struct Catalogue
{
    QString storedPath = {};
    QHash<QString, Message> stored = {};
    QHash<QString, Message> extracted = {};
    QStringList sources = {};
    QString lupdateOutput = {};
};

// What the sources look translations up under, and what they do that lupdate cannot read.
struct Lookups
{
    // Contexts named as literals: translate("Context", …), QT_TRANSLATE_NOOP("Context", …)
    // and QML files, whose qsTr() uses the file's name.
    QSet<QString> named = {};
    // Classes whose tr() is their own context (Q_OBJECT, Q_DECLARE_TR_FUNCTIONS).
    QSet<QString> classes = {};
    // "file: call" for every call whose context or text is not a literal.
    QStringList hidden = {};
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Lookups lookupsOf(const QStringList &sources)
{
    static const QRegularExpression translate(uR"re(\btranslate\(\s*("[^"]*"|[^,)]*)\s*,\s*("|[^,)\s]+))re"_s);
    static const QRegularExpression noop(uR"re(\bQT_TRANSLATE_NOOP3?\(\s*"([^"]*)")re"_s);
    static const QRegularExpression trCall(uR"re((?<![\w])tr\(\s*("|[^,)\s]+))re"_s);
    static const QRegularExpression qsTrCall(uR"re(\bqsTr\(\s*("|[^,)\s]+))re"_s);
    static const QRegularExpression declared(uR"re(\bQ_DECLARE_TR_FUNCTIONS\((\w+)\))re"_s);
    static const QRegularExpression objectClass(uR"re(\b(?:class|struct)\s+(\w+)\b[^;{]*\{\s*Q_OBJECT\b)re"_s);

    Lookups lookups;
    for (const QString &path : sources) {
        const QString text = readText(path);
        const QString name = QFileInfo(path).fileName();
        if (path.endsWith(u".qml"_s)) {
            for (const auto &match : qsTrCall.globalMatch(text)) {
                lookups.named.insert(QFileInfo(path).completeBaseName());
                if (match.captured(1) != u"\""_s)
                    lookups.hidden.append(name + u": qsTr("_s + match.captured(1));
            }
            continue;
        }
        QSet<QString> noopContexts;
        for (const auto &match : noop.globalMatch(text)) {
            lookups.named.insert(match.captured(1));
            noopContexts.insert(match.captured(1));
        }
        for (const auto &match : translate.globalMatch(text)) {
            const QString context = match.captured(1);
            if (!context.startsWith(u'"')) {
                lookups.hidden.append(name + u": translate("_s + context);
                continue;
            }
            const QString bare = context.mid(1, context.size() - 2);
            lookups.named.insert(bare);
            // A text marked elsewhere with QT_TRANSLATE_NOOP may be looked up by its variable.
            if (match.captured(2) != u"\""_s && !noopContexts.contains(bare))
                lookups.hidden.append(name + u": translate("_s + context + u", "_s + match.captured(2));
        }
        for (const auto &match : trCall.globalMatch(text)) {
            if (match.captured(1) != u"\""_s)
                lookups.hidden.append(name + u": tr("_s + match.captured(1));
        }
        for (const auto &match : declared.globalMatch(text))
            lookups.classes.insert(match.captured(1));
        for (const auto &match : objectClass.globalMatch(text))
            lookups.classes.insert(match.captured(1));
    }
    return lookups;
}

QSet<QString> contextsOf(const QHash<QString, Message> &messages)
{
    QSet<QString> contexts;
    for (const Message &message : messages)
        contexts.insert(message.context);
    return contexts;
}

} // namespace

// The catalogues of the program's and the models' texts hold exactly what the sources
// ask for, as lupdate reads them (and as `update_translations` writes them), under the
// contexts the code looks them up by, with the English plural forms.
class tst_TextsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QStringList catalogues = QStringLiteral(ZIRU_CATALOGUES).split(u',', Qt::SkipEmptyParts);
        QCOMPARE(catalogues.size(), 2);
        for (const QString &entry : catalogues) {
            const QString storedPath = entry.section(u'|', 0, 0);
            const QString projectPath = entry.section(u'|', 1, 1);
            const QString name = QFileInfo(storedPath).completeBaseName();

            QFile project(projectPath);
            QVERIFY2(project.open(QIODevice::ReadOnly), qPrintable(projectPath));
            Catalogue catalogue{.storedPath = storedPath, .stored = readCatalogue(storedPath)};
            for (const QJsonValue &source : QJsonDocument::fromJson(project.readAll())["sources"_L1].toArray())
                catalogue.sources.append(source.toString());

            // The project that update_translations runs, into a file of our own.
            const QString extractedPath = m_dir.filePath(QFileInfo(storedPath).fileName());
            QProcess lupdate;
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                          {u"-project"_s, projectPath, u"-no-obsolete"_s, u"-locations"_s, u"absolute"_s, u"-ts"_s,
                           extractedPath});
            QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish within a minute");
            catalogue.lupdateOutput = QString::fromUtf8(lupdate.readAll());
            QVERIFY2(lupdate.exitCode() == 0, qPrintable(catalogue.lupdateOutput));
            catalogue.extracted = readCatalogue(extractedPath);

            QVERIFY2(!catalogue.stored.isEmpty(), qPrintable(storedPath));
            QVERIFY2(!catalogue.extracted.isEmpty(), qPrintable(name));
            m_catalogues.insert(name, catalogue);
        }
    }

    // Nothing in our sources that lupdate cannot read: a tr() outside a class of its
    // own, a translator comment it cannot place, …
    void lupdateReadsEverything_data() { addCatalogues(); }
    void lupdateReadsEverything()
    {
        QFETCH(QString, name);
        const QString root = QDir(QStringLiteral(PROJECT_SOURCE_DIR)).canonicalPath() + u'/';
        for (const QString &line : m_catalogues[name].lupdateOutput.split(u'\n'))
            QVERIFY2(!line.startsWith(root), qPrintable(line));
    }

    // Every text the sources ask for is in the catalogue, with the comment and the
    // plural form the sources give it.
    void everyTextIsInTheCatalogue_data() { addCatalogues(); }
    void everyTextIsInTheCatalogue()
    {
        QFETCH(QString, name);
        const Catalogue &catalogue = m_catalogues[name];
        for (const Message &message : catalogue.extracted) {
            const QByteArray what = (message.context + u": "_s + message.source).toUtf8();
            const auto stored = catalogue.stored.constFind(message.key());
            QVERIFY2(stored != catalogue.stored.cend(), what + " is not in the catalogue: run update_translations");
            QVERIFY2(stored->comment == message.comment, what + " has another comment: " + stored->comment.toUtf8());
            QVERIFY2(stored->numerus == message.numerus, what + " is plural in one place only");
        }
    }

    // No entry is left over from a text the code no longer has.
    void noStaleEntries_data() { addCatalogues(); }
    void noStaleEntries()
    {
        QFETCH(QString, name);
        const Catalogue &catalogue = m_catalogues[name];
        for (const Message &message : catalogue.stored) {
            QVERIFY2(catalogue.extracted.contains(message.key()),
                     qPrintable(message.context + u": "_s + message.source));
        }
    }

    // Every plural text has its English singular and plural.
    void everyPluralHasEnglishForms_data() { addCatalogues(); }
    void everyPluralHasEnglishForms()
    {
        QFETCH(QString, name);
        for (const Message &message : m_catalogues[name].stored) {
            if (!message.numerus)
                continue;
            const QByteArray key = message.source.toUtf8();
            QVERIFY2(message.forms.size() == 2, key + " needs a singular and a plural form");
            QVERIFY2(message.forms.at(1) == message.source, key + " has another plural form");
            // A text that shows no number uses it only to pick its wording ("Ziru It Now").
            const auto showsNumber = [](const QString &text) {
                return text.contains(u"%Ln"_s) || text.contains(u"%n"_s);
            };
            QVERIFY2(showsNumber(message.forms.at(0)) == showsNumber(message.source),
                     key + " shows the number in one form only");
        }
    }

    // The code looks every text up under a context the catalogue has: a translate() or
    // qsTr() call names its context and text as they stand, never through a variable or
    // a tr() of a class that is not one, where lupdate would file it elsewhere.
    void textsAreLookedUpAsWritten_data() { addCatalogues(); }
    void textsAreLookedUpAsWritten()
    {
        QFETCH(QString, name);
        const Catalogue &catalogue = m_catalogues[name];
        const Lookups lookups = lookupsOf(catalogue.sources);
        QVERIFY2(lookups.hidden.isEmpty(), qPrintable(lookups.hidden.join(u"; "_s)));

        const QSet<QString> contexts = contextsOf(catalogue.stored);
        for (const QString &context : lookups.named)
            QVERIFY2(contexts.contains(context), qPrintable(u"no context "_s + context));
        for (const QString &context : contexts) {
            QVERIFY2(lookups.named.contains(context) || lookups.classes.contains(context),
                     qPrintable(u"the code never looks up "_s + context));
        }
    }

    // The shared texts are all looked up under one context.
    void sharedTextsHaveOneContext()
    {
        const QString folder = QDir(QStringLiteral(PROJECT_SOURCE_DIR "/RevoDoz/texts")).canonicalPath() + u'/';
        qsizetype shared = 0;
        for (const Message &message : m_catalogues[u"Ziru_en"_s].extracted) {
            if (message.files.isEmpty() || !message.files.first().startsWith(folder))
                continue;
            ++shared;
            QVERIFY2(message.context == "ViewTexts"_L1, qPrintable(message.source));
        }
        QVERIFY(shared > 0);
    }

private:
    void addCatalogues()
    {
        QTest::addColumn<QString>("name");
        for (auto it = m_catalogues.cbegin(); it != m_catalogues.cend(); ++it)
            QTest::addRow("%s", qPrintable(it.key())) << it.key();
    }

    QTemporaryDir m_dir;
    QMap<QString, Catalogue> m_catalogues;
};

QTEST_GUILESS_MAIN(tst_TextsCatalogue)
#include "tst_TextsCatalogue.moc"

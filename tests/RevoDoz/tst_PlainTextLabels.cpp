// Every text in the program's QML that can show data is plain text: a file, folder, rule
// or token name is shown exactly as written and never read as markup.
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// The QML with comments and the insides of string literals blanked, so that neither
// can look like code. Offsets stay the same.
QString codeOnly(const QString &source)
{
    // Walks a copy once as a state machine and overwrites characters in place. Nothing is inserted
    // or removed, so an offset found in the result can be used on the source as well.
    QString code = source;
    enum class State { Code, LineComment, BlockComment, String } state = State::Code;
    QChar quote;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            // Only the first slash is blanked here; the next pass is already in LineComment and
            // blanks the second.
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = State::LineComment;
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = State::BlockComment;
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                state = State::String;
                // Remembers which quote opened the string, so the apostrophe in "it's" does not
                // close it. The quotes themselves stay in the result, which lets literalText
                // recognise a literal later.
                quote = c;
            }
            break;
        case State::LineComment:
            // The newline ends the comment and stays in place, as lineOf() counts newlines.
            if (c == QLatin1Char('\n'))
                state = State::Code;
            else
                code[i] = QLatin1Char(' ');
            break;
        case State::BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = State::Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        case State::String:
            if (c == QLatin1Char('\\')) {
                // A backslash and the character after it are taken as a pair, so an escaped quote
                // does not end the string: "a\"b" becomes "xxxx".
                code[i] = QLatin1Char('x');
                if (i + 1 < code.size())
                    code[++i] = QLatin1Char('x');
            } else if (c == quote) {
                state = State::Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char('x');
            }
            break;
        }
    }
    return code;
}

// The text of one object block without its nested blocks: only its own bindings.
QString ownBindings(const QString &code, qsizetype open, qsizetype *end)
{
    // Expects open to be the offset of the block's opening brace, which raises depth to 1, and
    // expects blanked code, since a brace inside a string would upset the count. For "{ text: a;
    // Item { id: b } }" the result keeps "text: a; Item" and drops "id: b". If the braces never
    // balance, the walk stops at the end of the code.
    QString own;
    int depth = 0;
    qsizetype i = open;
    for (; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('{')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (--depth == 0)
                break;
            continue;
        }
        if (depth == 1)
            own.append(c);
    }
    *end = i;
    return own;
}

// Problems found in one QML source, each as "line N: what".
QStringList plainTextProblems(const QString &source)
{
    QStringList problems;
    const QString code = codeOnly(source);
    // The line is one more than the newlines before the offset, so the first line is 1.
    const auto lineOf = [&code](qsizetype offset) { return code.left(offset).count(QLatin1Char('\n')) + 1; };

    // Types that guess rich text unless told otherwise.
    static const QRegularExpression object(QStringLiteral(R"((?<![\w.])(Text|Label|ToolTip|MenuItem|TextEdit|TextArea)\s*\{)"));
    // A text that is a fixed literal, translated or not, holds no data.
    static const QRegularExpression literalText(QStringLiteral(R"(^\s*(qsTr\s*\(\s*)?"x*"\s*\)?\s*;?\s*$)"));
    // The name must follow the start, a space or a semicolon, so a longer name such as
    // placeholderText does not match. The value ends at a newline or semicolon: "text: model.name;
    // textFormat: …" captures "model.name".
    static const QRegularExpression textBinding(QStringLiteral(R"((?:^|[\s;])text\s*:\s*([^\n;]*))"));
    static const QRegularExpression plainFormat(QStringLiteral(R"((?:^|[\s;])textFormat\s*:\s*Text\.PlainText\b)"));
    // Each object found passes if it binds no text of its own, if that text is a fixed literal, or
    // if the same object sets the plain format; otherwise it is reported.
    for (auto match = object.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        qsizetype end = 0;
        // The pattern ends with the opening brace, so the last captured character is where
        // ownBindings() has to start.
        const QString own = ownBindings(code, found.capturedEnd() - 1, &end);
        const auto text = textBinding.match(own);
        if (!text.hasMatch())
            continue;
        // Keep the literal's quotes but not its contents, which were blanked.
        const QString value = text.captured(1);
        // The pattern has to cover the whole value: qsTr("Move"), blanked to qsTr("xxxx"), passes,
        // while qsTr("Move %1").arg(name) goes on to the format check because of what follows the
        // bracket.
        if (literalText.match(value).hasMatch())
            continue;
        if (!plainFormat.match(own).hasMatch())
            problems.append(QStringLiteral("line %1: %2 shows data without textFormat: Text.PlainText")
                                .arg(lineOf(found.capturedStart()))
                                .arg(found.captured(1)));
    }
    // The attached tooltip cannot be made plain: PlainToolTip takes its place.
    static const QRegularExpression attachedToolTip(QStringLiteral(R"((?<![\w.])ToolTip\.text\s*:)"));
    // Reported whatever the value is, even a fixed literal, and listed after the object problems
    // rather than in line order.
    for (auto match = attachedToolTip.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        problems.append(QStringLiteral("line %1: attached ToolTip.text (use PlainToolTip)").arg(lineOf(found.capturedStart())));
    }
    return problems;
}

} // namespace

// Tries the scanner on small samples as well as on the real files, because a scanner that finds
// nothing would let the sweep over the program's QML pass.
class tst_PlainTextLabels : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsMarkupRisks_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<int>("problems");
        QTest::addRow("text bound to data") << R"(Item { Text { text: model.name } })" << 1;
        QTest::addRow("label bound to data") << R"(Item { Label { text: root.folder } })" << 1;
        QTest::addRow("tooltip bound to data") << R"(Item { ToolTip { text: root.tag } })" << 1;
        QTest::addRow("menu item bound to data") << R"(Menu { MenuItem { text: modelData } })" << 1;
        QTest::addRow("plain text") << R"(Text { text: model.name; textFormat: Text.PlainText })" << 0;
        QTest::addRow("plain text on its own line") << "Text {\n  text: model.name\n  textFormat: Text.PlainText\n}" << 0;
        // Setting a format is not enough; only Text.PlainText is accepted.
        QTest::addRow("rich text bound to data") << "Text {\n  text: model.name\n  textFormat: Text.RichText\n}" << 1;
        QTest::addRow("fixed literal") << R"(Text { text: "Watching" })" << 0;
        QTest::addRow("translated literal") << R"(Text { text: qsTr("Move") })" << 0;
        QTest::addRow("translation with a name") << R"(Text { text: qsTr("Move %1").arg(name) })" << 1;
        QTest::addRow("plain format of a nested object does not count")
            << "Text {\n  text: name\n  Text { text: \"x\"; textFormat: Text.PlainText }\n}" << 1;
        // Counts once: the object pattern wants a brace right after the type name, so only the
        // attached tooltip pattern matches.
        QTest::addRow("attached tooltip") << R"(Button { ToolTip.text: model.name })" << 1;
        QTest::addRow("a commented-out text") << "Item {\n  // Text { text: name }\n}" << 0;
        QTest::addRow("a type name inside a string") << R"(Item { property string s: "Text { text: name }" })" << 0;
        // The lookbehind in the object pattern keeps the "Text" at the end of PlainText from
        // matching.
        QTest::addRow("our own plain label") << R"(PlainText { text: model.name })" << 0;
        // Item is not one of the types the scanner looks at, so its properties are not examined.
        QTest::addRow("a property merely named text") << R"(Item { property string text: name })" << 0;
    }

    void scannerFindsMarkupRisks()
    {
        QFETCH(QString, qml);
        QFETCH(int, problems);
        QCOMPARE(plainTextProblems(qml).size(), problems);
    }

    void everyQmlTextIsPlain()
    {
        const QString root = QDir::cleanPath(QStringLiteral(ZIRU_TEST_DATA "/../../RevoDoz"));
        QDirIterator files(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        int scanned = 0;
        QStringList problems;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++scanned;
            for (const QString &problem : plainTextProblems(QString::fromUtf8(file.readAll())))
                problems.append(QDir(root).relativeFilePath(path) + QLatin1Char(' ') + problem);
        }
        // A wrong root folder would give no files and therefore no problems, and the test would
        // pass without having looked at anything.
        QVERIFY2(scanned > 0, "no QML found");
        // Checked after the loop so that one failure lists the problems of all files, with paths
        // relative to the root.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

ZIRU_TEST_MAIN(tst_PlainTextLabels)

#include "tst_PlainTextLabels.moc"

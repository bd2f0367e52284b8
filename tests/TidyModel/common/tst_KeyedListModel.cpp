/*
 * Checks that KeyedListModel turns one list into another by removing, inserting, moving and
 * changing rows, so that views keep their place instead of being reset. Lists are written as short
 * texts: lines() parses them, LineModel feeds them to the model, and shown() reads the rows back
 * through data() for comparison. Each step is also checked by Qt's model tester, and the model's
 * own Diff is compared with the expected counts.
 */
#include "HistoryListModel.h"
#include "KeyedListModel.h"

#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

struct Line
{
    QString id = {};
    int value = 0;

    // Compares id and value, so "b" and "b=5" have the same key but are not equal: a changed row,
    // not a new one.
    friend bool operator==(const Line &, const Line &) = default;
};

// "b=2" is the line "b" with value 2; a bare "b" has value 0.
QList<Line> lines(const QString &text)
{
    QList<Line> list;
    // Skipping empty parts makes "" an empty list instead of one line with an empty id.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u'=');
        list.append({.id = parts.first(), .value = parts.size() > 1 ? parts.at(1).toInt() : 0});
    }
    return list;
}

// The lines back as text, so that a failure shows them.
QString text(const QList<Line> &list)
{
    // A value of 0 is left out, so "b=0" would come back as "b". Expected texts have to use the
    // bare form.
    QStringList words;
    for (const Line &line : list)
        words.append(line.value == 0 ? line.id : u"%1=%2"_qs.arg(line.id).arg(line.value));
    return words.join(u' ');
}

} // namespace

class LineModel : public KeyedListModel<Line, QString>
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ValueRole,
    };
    // The constructor reads the roles through QMetaEnum, which needs this registration.
    Q_ENUM(Role)

    LineModel()
        : KeyedListModel(
              QMetaEnum::fromType<Role>(), [](const Line &line) -> const QString & { return line.id; }, &value,
              nullptr)
    {
    }

    void setLines(const QList<Line> &lines) { applyItems(lines); }

    // Static because the constructor hands it to the base class as a plain function. A role it
    // doesn't know gives an invalid QVariant.
    [[nodiscard]] static QVariant value(const Line &line, int role)
    {
        switch (role) {
        case IdRole:
            return line.id;
        case ValueRole:
            return line.value;
        default:
            return {};
        }
    }

    // What the view sees, read back through data().
    [[nodiscard]] QString shown() const
    {
        QList<Line> list;
        for (int row = 0; row < rowCount(); ++row)
            list.append({.id = data(index(row), IdRole).toString(), .value = data(index(row), ValueRole).toInt()});
        return text(list);
    }
};

class tst_KeyedListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applyingANewList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<LineModel::Diff>("diff");
        QTest::addColumn<int>("removals"); // rowsRemoved signals: one per run of neighbours

        QTest::addRow("first fill") << u""_qs << u"a b c"_qs << LineModel::Diff{.inserted = 3} << 0;
        QTest::addRow("equal list") << u"a b=1 c"_qs << u"a b=1 c"_qs << LineModel::Diff{} << 0;
        QTest::addRow("emptied") << u"a b c"_qs << u""_qs << LineModel::Diff{.removed = 3} << 1;
        // b and c are neighbours and go in one signal, e goes in another: three rows, two signals.
        QTest::addRow("two removal runs") << u"a b c d e f"_qs << u"a d f"_qs << LineModel::Diff{.removed = 3} << 2;
        QTest::addRow("insert between") << u"a d"_qs << u"a b c d"_qs << LineModel::Diff{.inserted = 2} << 0;
        QTest::addRow("value changed") << u"a b c"_qs << u"a b=5 c"_qs << LineModel::Diff{.changed = 1} << 0;
        QTest::addRow("last to front") << u"a b c d"_qs << u"d a b c"_qs << LineModel::Diff{.moved = 1} << 0;
        // Rows only move up, so the first row sinking costs one move per row that passes it.
        QTest::addRow("first to end") << u"a b c d"_qs << u"b c d a"_qs << LineModel::Diff{.moved = 3} << 0;
        // c moves up to give "c a b", then b moves up to give "c b a".
        QTest::addRow("reversed") << u"a b c"_qs << u"c b a"_qs << LineModel::Diff{.moved = 2} << 0;
        // a and c go separately because b stands between them, leaving "b d". Then d moves above
        // b, x is inserted and b gets its new value.
        QTest::addRow("all at once") << u"a b c d"_qs << u"d x b=7"_qs
                                     << LineModel::Diff{.inserted = 1, .removed = 2, .moved = 1, .changed = 1} << 2;
    }

    void applyingANewList()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(LineModel::Diff, diff);
        QFETCH(int, removals);
        LineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLines(lines(before));
        // Created after the first fill, so only the second list is counted.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setLines(lines(after));

        QCOMPARE(model.shown(), after);
        QCOMPARE(model.lastDiff(), diff);
        QCOMPARE(removed.size(), removals);
        QCOMPARE(reset.size(), 0);
    }

    void aKeptRowFollowsItsLine()
    {
        LineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLines(lines(u"a b c d"_qs));
        const QPersistentModelIndex b = model.index(1);

        model.setLines(lines(u"d x b=7"_qs));

        // A persistent index follows its row: b started at row 1 and ends below d and x.
        QCOMPARE(b.row(), 2);
        QCOMPARE(b.data(LineModel::ValueRole), QVariant(7));
    }

    void repeatedIdsReset()
    {
        LineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLines(lines(u"a b"_qs));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setLines(lines(u"a a=1 c"_qs));

        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.shown(), u"a a=1 c"_qs);
        // With a repeated id, rows cannot be matched by key, so the diff counts both old rows as
        // removed and all three new ones as inserted.
        QCOMPARE(model.lastDiff(), (LineModel::Diff{.inserted = 3, .removed = 2}));
    }

    void roleNamesDropTheSuffix()
    {
        const LineModel lineModel;
        QCOMPARE(lineModel.roleNames(),
                 (QHash<int, QByteArray>{{LineModel::IdRole, "id"}, {LineModel::ValueRole, "value"}}));

        const HistoryListModel history;
        const QHash<int, QByteArray> names = history.roleNames();
        // Holds only while the roles from EntryIdRole to FilesRole are numbered without gaps and
        // FilesRole stays last.
        QCOMPARE(int(names.size()), HistoryListModel::FilesRole - HistoryListModel::EntryIdRole + 1);
        QCOMPARE(names.value(HistoryListModel::UndoneDateRole), QByteArray("undoneDate"));
        QCOMPARE(names.value(HistoryListModel::IsTrashOnlyRole), QByteArray("isTrashOnly"));
    }
};

ZIRU_TEST_MAIN(tst_KeyedListModel)
#include "tst_KeyedListModel.moc"

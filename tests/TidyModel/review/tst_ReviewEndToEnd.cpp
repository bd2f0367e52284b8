// The Review model over the real engine, on temporary folders: files appear, are
// listed, are selected and moved, and the history holds the tidy.

#include "ReviewModel.h"

#include "TestEnvironment.h"

#include "engine/TidyEngine.h"
#include "fs/Trashing.h"
#include "text/Text.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

#include <qcoro/qcorotask.h>

namespace {

void touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

QStringList names(const QList<PlannedMove> &moves)
{
    QStringList names;
    for (const PlannedMove &move : moves)
        names.append(Text::lastPathComponent(move.source));
    names.sort();
    return names;
}

} // namespace

class tst_ReviewEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filesAreListedSelectedMovedAndRecorded()
    {
        const QString home = QDir::homePath();
        const TidyLocations locations = TidyLocations::make(home, home + u"/.local/share/app.larkspan.ziru"_qs);
        const QString downloads = Text::appendingPathComponent(home, u"Downloads"_qs);
        QVERIFY(QDir().mkpath(downloads));
        // An hour ahead, so that no file is too new to be planned.
        const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(3600);
        TidyEngine engine(locations, std::make_shared<FolderTrash>(home + u"/bin"_qs), [now] { return now; });
        QVERIFY(QCoro::waitFor(engine.history()).entries.isEmpty());

        ReviewModel model(engine, locations);
        QAbstractItemModelTester tester(model.rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<std::pair<TidyResult, HistoryKind>> tidied;
        QObject::connect(&model, &ReviewModel::tidied, [&tidied](const TidyResult &result, HistoryKind kind) { tidied.append({result, kind}); });
        ScanRequest request{.settings = TidySettings::factory(locations)};
        request.settings.watchedFolders = {downloads};
        model.setScanRequest(request);
        model.watch(QStringList{downloads});

        // Files appear: the watcher's tick scans.
        for (const QString &name : {u"Invoice.pdf"_qs, u"photo.png"_qs, u"Song.mp3"_qs})
            touch(Text::appendingPathComponent(downloads, name));
        QTRY_COMPARE_WITH_TIMEOUT(names(model.pending()), (QStringList{u"Invoice.pdf"_qs, u"Song.mp3"_qs, u"photo.png"_qs}),
                                  10000);
        QTRY_VERIFY(!model.isScanning());

        // Listed: one header per group, a row per file, all selected.
        QVERIFY(model.hasScanned());
        QCOMPARE(model.visibleCount(), 3);
        QCOMPARE(model.selectedCount(), 3);
        QCOMPARE(model.rowModel()->rowCount(), int(model.groups().size()) + 3);
        QCOMPARE(model.folderCounts().value(downloads), 3);

        // Selected: the song stays behind.
        const QString song = Text::appendingPathComponent(downloads, u"Song.mp3"_qs);
        model.toggleFile(song);
        QCOMPARE(model.selectedCount(), 2);
        const QList<PlannedMove> selected = model.selectedMoves();

        QCoro::waitFor(model.move(true, HistoryKind::reviewed));
        if (model.confirmation())
            QCoro::waitFor(model.confirmTrash(*model.confirmation()));

        // Moved on disk, and out of the list.
        for (const PlannedMove &move : selected) {
            QVERIFY2(!QFile::exists(move.source), qPrintable(move.source));
            QVERIFY2(QFile::exists(move.destination), qPrintable(move.destination));
        }
        QVERIFY(QFile::exists(song));
        QCOMPARE(names(model.pending()), QStringList{u"Song.mp3"_qs});
        QVERIFY(model.toast());
        QCOMPARE(model.toast()->moved, 2);
        QCOMPARE(model.failure(), std::nullopt);

        // The history holds the tidy, as the engine stored it and as the callback had it.
        const HistorySnapshot history = QCoro::waitFor(engine.history());
        QCOMPARE(history.entries.size(), 1);
        const HistoryEntry &entry = history.entries.first();
        QCOMPARE(entry.id, model.toast()->id);
        QVERIFY(entry.kind == HistoryKind::reviewed);
        QCOMPARE(entry.tidiedCount(), 2);
        QCOMPARE(tidied.size(), 1);
        QCOMPARE(tidied.first().first.history, history.entries);

        // The rescan after the tidy finds the song still waiting, still deselected.
        QTRY_VERIFY(!model.isScanning());
        QCOMPARE(names(model.pending()), QStringList{u"Song.mp3"_qs});
        QVERIFY(!model.isIncluded(song));
        QCOMPARE(model.selectedCount(), 0);
        model.stop();
    }
};

ZIRU_TEST_MAIN(tst_ReviewEndToEnd)
#include "tst_ReviewEndToEnd.moc"

#pragma once

// Small builders of planned moves, scan outcomes and tidy results for the Review tests.

#include "FakeEngine.h"
#include "PreferencesStore.h"
#include "ReviewModel.h"

#include "text/Text.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace ReviewFixtures {

inline const QString home = QStringLiteral("/home/ada");
inline const QString downloads = QStringLiteral("/home/ada/Downloads");
inline const QString desktop = QStringLiteral("/home/ada/Desktop");

inline TidyLocations locations()
{
    return TidyLocations::make(home, home + QStringLiteral("/.local/share/app.larkspan.ziru"));
}

// Preferences kept in a file of `folder`, for the home above.
inline PreferencesStore preferencesStore(const QTemporaryDir &folder)
{
    return PreferencesStore::make(std::make_shared<UserDefaults>(folder.filePath(QStringLiteral("prefs.json"))),
                                  locations());
}

// A file of `folder` going into the group folder `groupFolder` (under Downloads when relative).
inline PlannedMove folderMove(const QString &folder, const QString &name, const QString &group,
                              FileCategory category = FileCategory::documents, QString groupFolder = {})
{
    if (groupFolder.isEmpty())
        groupFolder = Text::appendingPathComponent(downloads, group);
    return {.source = Text::appendingPathComponent(folder, name),
            .destination = Text::appendingPathComponent(groupFolder, name),
            .group = group,
            .reason = QStringLiteral("rule"),
            .action = RuleAction::move,
            .groupDirectory = groupFolder,
            .category = category};
}

inline PlannedMove trashMove(const QString &folder, const QString &name, int ageDays = 30)
{
    PlannedMove move = folderMove(folder, name, QStringLiteral("Old"), FileCategory::archives)
                           .trashing(locations());
    move.ageDays = ageDays;
    return move;
}

// `count` files named "<prefix> <n>.pdf" in Downloads, all into one group.
inline QList<PlannedMove> documents(int count, const QString &prefix = QStringLiteral("Report"),
                                    const QString &group = QStringLiteral("Documents"))
{
    QList<PlannedMove> moves;
    for (int i = 1; i <= count; ++i)
        moves.append(folderMove(downloads, QStringLiteral("%1 %2.pdf").arg(prefix).arg(i), group));
    return moves;
}

inline ScanOutcome outcome(const QList<PlannedMove> &pending, const QStringList &watched = {downloads},
                           std::optional<QDateTime> nextEligible = std::nullopt)
{
    ScanOutcome outcome{.pending = pending};
    for (const QString &folder : watched)
        outcome.plan.access.insert(folder, FolderAccess::ok());
    outcome.plan.nextEligibleDate = nextEligible;
    return outcome;
}

// A tidy of `moves` in which the files named in `failures` failed for that reason.
inline TidyResult result(const QList<PlannedMove> &moves, const QHash<QString, FailureReason> &failures = {},
                         HistoryKind kind = HistoryKind::reviewed)
{
    TidyResult result{.entry = {.id = QUuid::createUuid(), .date = QDateTime::currentDateTimeUtc(), .kind = kind},
                      .moves = moves};
    for (const PlannedMove &move : moves) {
        const auto failure = failures.constFind(move.source);
        if (failure != failures.cend()) {
            result.entry.records.append({.from = move.source, .outcome = RecordOutcome::failed(*failure)});
        } else {
            result.entry.records.append(
                {.from = move.source,
                 .to = move.destination,
                 .outcome = move.action == RuleAction::trash ? RecordOutcome::trashed() : RecordOutcome::moved()});
        }
    }
    result.history = {result.entry};
    return result;
}

// Starts a scan and answers it with `answer`; true once the model has been handed it.
inline bool scanAndAnswer(ReviewModel &model, FakeEngine &engine, const std::optional<ScanOutcome> &answer)
{
    const qsizetype before = engine.scans.size();
    model.rescan();
    if (!QTest::qWaitFor([&] { return engine.scans.size() > before; }, 5000))
        return false;
    const auto call = engine.scans.last();
    call->release(answer);
    return QTest::qWaitFor([&] { return call->isAnswered(); }, 5000);
}

// The scans the engine was asked for that are still waiting.
inline qsizetype waitingScans(const FakeEngine &engine)
{
    return engine.waitingScans().size();
}

// A model over the fake engine whose row model is checked after every change.
struct TestedReviewModel
{
    FakeEngine engine;
    ReviewModel model{engine, locations()};
    QAbstractItemModelTester tester{model.rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace ReviewFixtures

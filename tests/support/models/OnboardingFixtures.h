#pragma once

// The onboarding model wired as the application wires it, over the fake engine, the
// fake folder check and real Review, History, rule book and preferences.

#include "DataHealth.h"
#include "FakeActivationPolicy.h"
#include "FakeEngine.h"
#include "FakeFolderAccess.h"
#include "FakeSystemSettings.h"
#include "HistoryModel.h"
#include "Navigation.h"
#include "NoRuleSaving.h"
#include "OnboardingModel.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "WindowPresence.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <memory>

namespace OnboardingFixtures {

using namespace ReviewFixtures;

struct Setup
{
    OnboardingProgress::Stage stage = OnboardingProgress::Stage::notStarted;
    QStringList watched = {desktop, downloads};
};

// `model` is made by `start`, after the preferences were loaded and given the setup's
// stage and watched folders, as at launch. The engine keeps a history: each tidy
// appends its entry; an undo puts back `restores` files (all tidied files by default)
// of an entry not undone yet, and nothing of one already undone.
struct Fixture
{
    QTemporaryDir folder;
    QDateTime now = QDateTime::currentDateTimeUtc();
    const TidyLocations locations = ReviewFixtures::locations();
    FakeEngine engine;
    FakeFolderAccess prober;
    std::shared_ptr<FakeSystemSettings> systemSettings = std::make_shared<FakeSystemSettings>();
    std::shared_ptr<FakeActivationPolicy> activation = std::make_shared<FakeActivationPolicy>();
    std::unique_ptr<Preferences> preferences;
    DataHealth health;
    ReviewModel review{engine, locations};
    HistoryModel history{engine, review, health, locations, QTimeZone::utc(), [this] { return now; }};
    Navigation navigation;
    WindowPresence presence{activation};
    RuleBook rules{std::make_shared<NoRuleSaving>(), locations, &health};
    std::unique_ptr<OnboardingModel> model;

    QList<HistoryEntry> stored;
    std::optional<int> restores;
    QStringList log; // what the application callbacks saw, in order

    explicit Fixture(const Setup &setup = {})
    {
        preferences = std::make_unique<Preferences>(PreferencesStore::make(
            std::make_shared<UserDefaults>(folder.filePath(QStringLiteral("preferences.json"))), locations));
        preferences->load();
        preferences->setWatchedFolders(setup.watched);
        preferences->setOnboarding({.stage = setup.stage});
        rules.apply(RuleStore::Loaded{});

        engine.answerTidy = [this](const FakeEngine::TidyArguments &arguments) {
            TidyResult tidied = ReviewFixtures::result(arguments.moves, {}, arguments.kind);
            stored.append(tidied.entry);
            tidied.history = stored;
            return std::optional(tidied);
        };
        engine.answerUndo = [this](const QUuid &id) { return undoInStore(id); };

        review.setScanRequest(ScanRequest{});
        QObject::connect(&review, &ReviewModel::tidied, [this](const TidyResult &result, HistoryKind) { history.replaceEntries(result.history); });
    }

    ~Fixture() { QCoro::waitFor(rules.waitForSaves()); }

    void start()
    {
        model = std::make_unique<OnboardingModel>(*preferences, review, history, navigation, presence, prober,
                                                  systemSettings, locations, rules, [this] { return now; });
        QObject::connect(&*model, &OnboardingModel::foldersProbed, [this] {
            log.append(QStringLiteral("probed"));
            review.rescan();
        });
        QObject::connect(&*model, &OnboardingModel::reviewHandedOff, [this] { log.append(QStringLiteral("handOff")); });
        QObject::connect(&review, &ReviewModel::planReceived, [this] { model->planReceived(); });
    }

    // Answers the newest waiting scan, or starts one, with `pending` found in Downloads.
    bool deliver(const QList<PlannedMove> &pending, std::optional<QDateTime> wake = std::nullopt,
                 const QStringList &watched = {downloads})
    {
        const ScanOutcome answer = outcome(pending, watched, wake);
        if (engine.waitingScans().isEmpty())
            return scanAndAnswer(review, engine, answer);
        const auto call = engine.waitingScans().last();
        call->release(answer);
        return QTest::qWaitFor([&] { return call->isAnswered(); }, 5000);
    }

    // From a fresh start through the folders step to a preview showing `pending`.
    bool reachPreview(const QList<PlannedMove> &pending)
    {
        if (!model)
            start();
        model->continueFromWelcome();
        QCoro::waitFor(model->continueFromFoldersTask());
        return model->step() == OnboardingStep::preview && deliver(pending);
    }

    std::optional<UndoOutcome> undoInStore(const QUuid &id)
    {
        for (HistoryEntry &entry : stored) {
            if (entry.id != id)
                continue;
            int restored = 0;
            if (entry.state.kind != HistoryState::Kind::undone) {
                restored = restores.value_or(entry.tidiedCount());
                for (HistoryRecord &record : entry.records) {
                    record.restoredPath = record.from;
                    record.restoredAt = now;
                }
                entry.state = HistoryState::undone(now);
            }
            return UndoOutcome{.report = UndoReport{.restored = restored}, .history = stored};
        }
        return std::nullopt;
    }
};

// `count` loose files "<stem> <n>.<extension>" in Downloads, each going to `group`.
inline QList<PlannedMove> files(int count, const QString &stem, const QString &extension, const QString &group)
{
    QList<PlannedMove> moves;
    for (int i = 1; i <= count; ++i)
        moves.append(folderMove(downloads, QStringLiteral("%1 %2.%3").arg(stem).arg(i).arg(extension), group));
    return moves;
}

} // namespace OnboardingFixtures

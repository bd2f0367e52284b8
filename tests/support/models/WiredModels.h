#pragma once

// The models most model tests wire together, as the application model wires them:
// preferences kept in a temporary folder, a rule book that saves nowhere, History and
// Review on one fake engine, navigation and window presence, and a clock the test sets.

#include "DataHealth.h"
#include "FakeActivationPolicy.h"
#include "FakeEngine.h"
#include "FakeScanControl.h"
#include "HistoryModel.h"
#include "Navigation.h"
#include "NoRuleSaving.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"
#include "RuleBook.h"
#include "WindowPresence.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

struct WiredModels
{
    struct Setup
    {
        bool preferencesLoaded = true;
        // Set after the load; none: left as stored.
        std::optional<OnboardingProgress::Stage> onboarding = OnboardingProgress::Stage::completed;
        // None: the book is not loaded.
        std::optional<QList<Rule>> rules = QList<Rule>();
    };

    explicit WiredModels(const QDateTime &start, const Setup &setup)
        : now(start)
    {
        const TidyLocations places = ReviewFixtures::locations();
        preferences = std::make_unique<Preferences>(ReviewFixtures::preferencesStore(dir));
        if (setup.preferencesLoaded)
            preferences->load();
        if (setup.onboarding)
            preferences->setOnboarding({.stage = *setup.onboarding});
        rules = std::make_unique<RuleBook>(std::make_shared<NoRuleSaving>(), places, &health);
        if (setup.rules)
            rules->apply(RuleStore::Loaded{.rules = *setup.rules});
        history = std::make_unique<HistoryModel>(engine, scans, health, places, QTimeZone::utc(), clock());
        review = std::make_unique<ReviewModel>(engine, places);
    }
    explicit WiredModels(const QDateTime &start)
        : WiredModels(start, Setup())
    {
    }

    // Reads `now` at each call.
    [[nodiscard]] std::function<QDateTime()> clock()
    {
        return [this] { return now; };
    }

    QTemporaryDir dir;
    QDateTime now;
    FakeEngine engine;
    FakeScanControl scans;
    DataHealth health;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<RuleBook> rules;
    std::unique_ptr<HistoryModel> history;
    std::unique_ptr<ReviewModel> review;
    Navigation navigation;
    WindowPresence presence{std::make_shared<FakeActivationPolicy>()};
};

#pragma once

// The set-up most model tests start from: a temporary folder, Review on a fake engine,
// and preferences kept in a file of that folder. A test adds the models it checks.

#include "FakeEngine.h"
#include "Preferences.h"
#include "ReviewFixtures.h"
#include "ReviewModel.h"

#include <QTemporaryDir>

#include <memory>

struct ReviewAndPreferences
{
    // The home and data folders: ReviewFixtures' home, which nothing reads from disk, or
    // real folders inside the temporary one.
    enum class Home { fixed, temporary };
    enum class Prefs { loaded, notLoaded, none };

    struct Setup
    {
        Home home = Home::fixed;
        Prefs preferences = Prefs::loaded;
    };

    explicit ReviewAndPreferences(const Setup &setup)
        : home(setup.home)
    {
        if (setup.preferences != Prefs::none)
            preferences = makePreferences();
        if (setup.preferences == Prefs::loaded)
            preferences->load();
    }
    ReviewAndPreferences()
        : ReviewAndPreferences(Setup())
    {
    }

    [[nodiscard]] TidyLocations locations() const
    {
        if (home == Home::fixed)
            return ReviewFixtures::locations();
        return TidyLocations::make(dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("data")));
    }

    // The preferences' stored file, read afresh.
    [[nodiscard]] PreferencesStore store() const
    {
        return PreferencesStore::make(std::make_shared<UserDefaults>(dir.filePath(QStringLiteral("prefs.json"))),
                                      locations());
    }

    // New preferences over the same file, not loaded.
    [[nodiscard]] std::unique_ptr<Preferences> makePreferences() const { return std::make_unique<Preferences>(store()); }

    QTemporaryDir dir;
    Home home;
    FakeEngine engine;
    ReviewModel review{engine, locations()};
    std::unique_ptr<Preferences> preferences;
};

/*
 * Keeps the settings in memory and passes real changes on to the store. Setters go through assign,
 * which compares, stores and emits the property's own signal; mayWrite then decides whether the
 * change is also saved and reported. Ordinary settings are saved as a difference against
 * m_written, while onboarding, suggestion memories and carried suggestions have save calls of
 * their own. Until load has finished, setters still change fields and emit their signals, but
 * nothing reaches the store.
 */
#include "Preferences.h"

#include "text/Text.h"

#include <QDir>

#include <algorithm>

const QList<Preference> &allPreferences()
{
    static const QList<Preference> kinds{
        Preference::watchedFolders,       Preference::mode,
        Preference::autoTidy,             Preference::watching,
        Preference::autoTidyWaitMinutes,  Preference::unmatchedFolder,
        Preference::groupByMonth,         Preference::appearance,
        Preference::notifyAfterAutoTidy,  Preference::onboarding,
        Preference::suggestionDismissals, Preference::suggestionSnoozes,
        Preference::carriedSuggestions,
    };
    return kinds;
}

// With the order system, light, dark, last is 2: light is at 1, five steps are cut to 2, and the
// sum 3 is cut to 2, which is dark.
AppearanceMode stepped(AppearanceMode mode, qint64 steps)
{
    const QList<AppearanceMode> &modes = allAppearanceModes();
    const qint64 last = modes.size() - 1;
    const qint64 position = modes.indexOf(mode);
    // Clamped before adding, so that no step count can overflow.
    const qint64 step = std::clamp<qint64>(steps, -last, last);
    return modes.at(std::clamp<qint64>(position + step, 0, last));
}

// Only the watched folders come from the factory settings here; the other fields keep their
// initialisers from the header until load.
Preferences::Preferences(const PreferencesStore &store, QObject *parent)
    : QObject(parent)
    , m_watchedFolders(store.factory.watchedFolders)
    , m_store(store)
    , m_written(store.factory)
{
}

// Returns whether the field changed. The signal goes out after the field holds the new value but
// before anything is saved, so a directly connected slot reads the new value while the store still
// has the old one.
template<typename T>
bool Preferences::assign(T &field, const T &value, void (Preferences::*changed)())
{
    if (field == value)
        return false;
    field = value;
    Q_EMIT(this->*changed)();
    return true;
}

template<typename T>
void Preferences::assignSetting(T &field, const T &value, void (Preferences::*changed)(), Preference kind)
{
    didChange(kind, assign(field, value, changed));
}

void Preferences::setWatchedFolders(const QStringList &folders)
{
    assignSetting(m_watchedFolders, folders, &Preferences::watchedFoldersChanged, Preference::watchedFolders);
}

void Preferences::setMode(OrganizeMode mode)
{
    assignSetting(m_mode, mode, &Preferences::modeChanged, Preference::mode);
}

void Preferences::setAutoTidy(bool autoTidy)
{
    assignSetting(m_autoTidy, autoTidy, &Preferences::autoTidyChanged, Preference::autoTidy);
}

void Preferences::setWatching(bool watching)
{
    assignSetting(m_watching, watching, &Preferences::watchingChanged, Preference::watching);
}

// With the wait at 60, a request for 90 sets 90, finds the clamped 60 different and calls itself
// once more. That call sees 90 as the old value, sets 60 and reports a change. The change signal
// is therefore emitted twice, and 90 itself is not saved.
void Preferences::setAutoTidyWaitMinutes(int minutes)
{
    const int old = m_autoTidyWaitMinutes;
    assign(m_autoTidyWaitMinutes, minutes, &Preferences::autoTidyWaitMinutesChanged);
    const int clamped = AutoTidyWait::clamp(minutes);
    if (m_autoTidyWaitMinutes == clamped) {
        didChange(Preference::autoTidyWaitMinutes, old != clamped);
        return;
    }
    // The out-of-range value was assigned: putting the clamped one back always counts
    // as a change, so the request is reported even when the wait ends where it was.
    setAutoTidyWaitMinutes(clamped);
}

void Preferences::setUnmatchedFolder(const QString &folder)
{
    assignSetting(m_unmatchedFolder, folder, &Preferences::unmatchedFolderChanged, Preference::unmatchedFolder);
}

void Preferences::setGroupByMonth(bool groupByMonth)
{
    assignSetting(m_groupByMonth, groupByMonth, &Preferences::groupByMonthChanged, Preference::groupByMonth);
}

void Preferences::setAppearance(AppearanceMode appearance)
{
    assignSetting(m_appearance, appearance, &Preferences::appearanceChanged, Preference::appearance);
}

void Preferences::setNotifyAfterAutoTidy(bool notify)
{
    assignSetting(m_notifyAfterAutoTidy, notify, &Preferences::notifyAfterAutoTidyChanged,
                  Preference::notifyAfterAutoTidy);
}

void Preferences::setOnboarding(const OnboardingProgress &progress)
{
    // The assignment must stay on the left: the field has to change during load too, when mayWrite
    // is false.
    if (!assign(m_onboarding, progress, &Preferences::onboardingChanged) || !mayWrite())
        return;
    m_store.saveOnboarding(m_onboarding);
    report(Preference::onboarding);
}

void Preferences::setSuggestionDismissals(const SuggestionDismissals &dismissals)
{
    setSuggestionMemory(m_suggestionDismissals, dismissals, &Preferences::suggestionDismissalsChanged,
                        Preference::suggestionDismissals);
}

void Preferences::setSuggestionSnoozes(const SuggestionDismissals &snoozes)
{
    setSuggestionMemory(m_suggestionSnoozes, snoozes, &Preferences::suggestionSnoozesChanged,
                        Preference::suggestionSnoozes);
}

void Preferences::setSuggestionMemory(SuggestionDismissals &field, const SuggestionDismissals &memory,
                                      void (Preferences::*changed)(), Preference kind)
{
    if (!assign(field, memory, changed) || !mayWrite())
        return;
    // Each memory has its own key in the store. Only the dates are saved; the lifetime is supplied
    // again on loading.
    if (kind == Preference::suggestionDismissals)
        m_store.saveDismissals(field.dates);
    else
        m_store.saveSnoozes(field.dates);
    report(kind);
}

void Preferences::setCarriedSuggestions(const QList<CarriedSuggestion> &suggestions)
{
    if (!assign(m_carriedSuggestions, suggestions, &Preferences::carriedSuggestionsChanged) || !mayWrite())
        return;
    m_store.saveCarriedSuggestions(m_carriedSuggestions);
    report(Preference::carriedSuggestions);
}

void Preferences::load()
{
    TidySettings stored = m_store.loadSettings({});
    // Brings stored folders into the form addWatchedFolder compares with, so the same folder in
    // another spelling is not added twice.
    for (QString &folder : stored.watchedFolders)
        folder = standardizedFolder(folder);

    // On a repeated load m_isLoaded is already true, so this flag alone keeps the setters below
    // from writing the values straight back.
    m_isApplying = true;
    setWatchedFolders(stored.watchedFolders);
    setMode(stored.mode);
    setAutoTidy(stored.autoMove);
    setWatching(stored.watching);
    setAutoTidyWaitMinutes(stored.autoTidyWaitMinutes);
    setUnmatchedFolder(stored.otherFolder);
    setGroupByMonth(stored.subfoldersByMonth);
    setAppearance(stored.appearance);
    setNotifyAfterAutoTidy(stored.notifyOnAutoTidy);
    setOnboarding(m_store.loadOnboarding());
    setAutomaticCutoff(m_store.loadAutomaticCutoff());
    setInstallHintShown(m_store.installHintShown());
    setSuggestionDismissals(m_store.loadDismissals());
    setSuggestionSnoozes(m_store.loadSnoozes());
    setCarriedSuggestions(m_store.loadCarriedSuggestions());
    m_isApplying = false;

    // Holds the standardised folders, so a spelling changed above is not written back until the
    // watched folders next change.
    m_written = stored;
    // Comes last, so that a slot which changes a setting in response is saved, and compared with
    // the values just loaded.
    assign(m_isLoaded, true, &Preferences::isLoadedChanged);
}

TidySettings Preferences::settings(const QList<Rule> &rules) const
{
    return {
        .watchedFolders = m_watchedFolders,
        .rules = rules,
        .mode = m_mode,
        .autoMove = m_autoTidy,
        .watching = m_watching,
        .minAgeSeconds = TidySettings::defaultMinAgeSeconds,
        .autoTidyWaitMinutes = m_autoTidyWaitMinutes,
        .otherFolder = m_unmatchedFolder,
        .subfoldersByMonth = m_groupByMonth,
        .appearance = m_appearance,
        .notifyOnAutoTidy = m_notifyAfterAutoTidy,
    };
}

void Preferences::turnOnAutomatic(const std::optional<QDateTime> &cutoff)
{
    if (!m_isLoaded)
        return;
    if (cutoff) {
        // A stored cutoff of 10:00 stays when 9:00 is asked for and moves when 11:00 is. Without a
        // stored one the given cutoff is taken as it is.
        const QDateTime later = m_automaticCutoff ? std::max(*cutoff, *m_automaticCutoff) : *cutoff;
        if (later != m_automaticCutoff) {
            setAutomaticCutoff(later);
            // Saved by hand because setAutomaticCutoff does not write. Both come before
            // setAutoTidy, so listeners to that change already find the new cutoff.
            m_store.saveAutomaticCutoff(later);
        }
    }
    setAutoTidy(true);
}

void Preferences::countManualTidy()
{
    if (m_onboarding.stage != OnboardingProgress::Stage::completed)
        return;
    // A copy is changed because assign compares with the field: raising the count in place would
    // look like no change and would not be saved.
    OnboardingProgress counted = m_onboarding;
    counted.manualTidies += 1;
    setOnboarding(counted);
}

void Preferences::markInstallHintShown()
{
    if (!m_isLoaded || m_installHintShown)
        return;
    setInstallHintShown(true);
    m_store.markInstallHintShown();
}

void Preferences::addWatchedFolder(const QString &path)
{
    const QString folder = standardizedFolder(path);
    if (m_watchedFolders.contains(folder))
        return;
    setWatchedFolders(m_watchedFolders + QStringList{folder});
}

void Preferences::removeWatchedFolder(const QString &path)
{
    QStringList rest = m_watchedFolders;
    rest.removeAll(path);
    setWatchedFolders(rest);
}

QString Preferences::standardizedFolder(const QString &path)
{
    // With the current folder /home/u, "Docs/../Inbox" becomes "/home/u/Docs/../Inbox" and then
    // "/home/u/Inbox".
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    return Text::standardized(absolute);
}

void Preferences::didChange(Preference kind, bool changed)
{
    if (!changed || !mayWrite())
        return;
    // Takes in all fields, not just the one named by kind. If a slot of the first change set
    // another preference, that inner call has already saved both; the outer one then finds no
    // difference but still reports its own kind.
    const TidySettings current = settings({});
    m_store.saveChanges(current, m_written);
    // Updated before the report, so a listener that sets a further preference is compared with
    // what was just saved.
    m_written = current;
    report(kind);
}

void Preferences::report(Preference kind)
{
    Q_EMIT preferenceChanged(kind);
}

// Changes the field and signals only. Saving is left to turnOnAutomatic, as load uses this as
// well.
void Preferences::setAutomaticCutoff(const std::optional<QDateTime> &cutoff)
{
    assign(m_automaticCutoff, cutoff, &Preferences::automaticCutoffChanged);
}

void Preferences::setInstallHintShown(bool shown)
{
    assign(m_installHintShown, shown, &Preferences::installHintShownChanged);
}

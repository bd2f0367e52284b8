/*
 * Holds the choices of the suggestions window as a working copy and applies them on save.
 * resetChoices fills the copy from preferences and the login item, the setters change it, and
 * saveTask hands it to AutomaticModeSwitch and SettingsModel. The derived values are worked out on
 * each call from the stored settings and the working copy, and displayChanged tells that they may
 * differ.
 */
#include "SuggestionsModel.h"

#include "Navigation.h"
#include "Preferences.h"
#include "ReviewModel.h"
#include "SettingsModel.h"
#include "WindowPresence.h"

#include <QPointer>
#include <QTimeZone>

SuggestionsModel::SuggestionsModel(Preferences &preferences, SettingsModel &settings, Navigation &navigation,
                                   WindowPresence &presence, AutomaticModeSwitch &automatic,
                                   std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_settings(settings)
    , m_navigation(navigation)
    , m_presence(presence)
    , m_now(std::move(now))
    , m_automatic(automatic)
{
    // A derived value that starts to read another input needs that input's signal joined to
    // displayChanged here.
    for (const auto changed : {&Preferences::autoTidyWaitMinutesChanged, &Preferences::autoTidyChanged,
                               &Preferences::installHintShownChanged})
        connect(&m_preferences, changed, this, &SuggestionsModel::displayChanged);
    connect(&m_settings.review(), &ReviewModel::automaticDueChanged, this, &SuggestionsModel::displayChanged);
    connect(this, &SuggestionsModel::tidyAutomaticallyChanged, this, &SuggestionsModel::displayChanged);
    connect(this, &SuggestionsModel::openAtLoginChanged, this, &SuggestionsModel::displayChanged);
}

// MARK: - Choices

void SuggestionsModel::setTidyAutomatically(bool on)
{
    if (m_tidyAutomatically == on)
        return;
    m_tidyAutomatically = on;
    // Switching on puts the backlog answer back to onlyNewFiles before tidyAutomaticallyChanged
    // goes out, so its listeners do not see an old answer. Switching off leaves the answer alone.
    if (on)
        setBacklogAnswer(BacklogAnswer::onlyNewFiles);
    Q_EMIT tidyAutomaticallyChanged();
}

void SuggestionsModel::setBacklogAnswer(BacklogAnswer answer)
{
    if (m_backlogAnswer == answer)
        return;
    m_backlogAnswer = answer;
    Q_EMIT backlogAnswerChanged();
}

void SuggestionsModel::setNotifyAfterTidy(bool on)
{
    if (m_notifyAfterTidy == on)
        return;
    m_notifyAfterTidy = on;
    Q_EMIT notifyAfterTidyChanged();
}

void SuggestionsModel::setOpenAtLogin(bool on)
{
    if (m_openAtLogin == on)
        return;
    m_openAtLogin = on;
    Q_EMIT openAtLoginChanged();
}

// MARK: - Derived values

int SuggestionsModel::waitMinutes() const
{
    return m_preferences.autoTidyWaitMinutes();
}

int SuggestionsModel::waitingCount() const
{
    if (m_preferences.autoTidy())
        return 0;
    // A count not known yet is reported as 0.
    return static_cast<int>(m_automatic.dueCount().value_or(0));
}

// The question matters only when saving would switch automatic tidying on: on in the window, still
// off in preferences. An unknown count hides it just as 0 does.
bool SuggestionsModel::showsBacklogChoice() const
{
    if (!m_tidyAutomatically || m_preferences.autoTidy())
        return false;
    const std::optional<qsizetype> due = m_automatic.dueCount();
    return due && *due > 0;
}

bool SuggestionsModel::showsInstallHint() const
{
    // A program lying elsewhere and a temporary one both bring up the hint.
    return m_openAtLogin && m_settings.installLocation() != InstallLocation::applications
        && !m_preferences.installHintShown();
}

InstallLocation SuggestionsModel::installLocation() const
{
    return m_settings.installLocation();
}

// MARK: - Operations

void SuggestionsModel::requestIfDue()
{
    if (!m_preferences.isLoaded())
        return;
    if (m_presence.isVisible(AppWindow::onboarding) || m_presence.isVisible(AppWindow::suggestions))
        return;
    if (!m_preferences.onboarding().isSuggestionsPromptDue(m_now(), QTimeZone::systemTimeZone()))
        return;
    // Filled before the request is set, so the window opens on current values.
    resetChoices();
    m_navigation.setSuggestionsRequested(true);
}

// Resets the choices as well, so it belongs before the user's first change: anything picked
// earlier is overwritten.
void SuggestionsModel::markShown()
{
    OnboardingProgress progress = m_preferences.onboarding();
    progress.suggestionsShown = true;
    m_preferences.setOnboarding(progress);
    resetChoices();
}

// Notification starts on whatever the preference says, and open at login starts on for a program
// in an applications folder even without a login item. Both are only proposals until saved.
void SuggestionsModel::resetChoices()
{
    setTidyAutomatically(m_preferences.autoTidy());
    setNotifyAfterTidy(true);
    // The Settings screen may not have shown yet: its view of the login item is read here.
    m_settings.readLoginItem();
    setOpenAtLogin(m_settings.isOpenAtLogin() || m_settings.installLocation() == InstallLocation::applications);
}

void SuggestionsModel::save()
{
    // Without this test saveTask would return at once, its task would count as finished, and
    // `saved` would go out while the first save is still waiting.
    if (m_isSaving)
        return;
    QCoro::connect(saveTask(), this, [this] { Q_EMIT saved(); });
}

void SuggestionsModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

QCoro::Task<> SuggestionsModel::saveTask()
{
    // A second Save while the first waits for the permission prompt would apply the
    // same choices twice and change the login item before the user answered.
    if (m_isSaving)
        co_return;
    setSaving(true);
    // The model can be destroyed while the task is suspended. The pointer then turns null, and no
    // member may be touched after the wait before it is checked.
    const QPointer<SuggestionsModel> self(this);
    // The choices as they were when Save was pressed.
    const bool tidyAutomatically = m_tidyAutomatically;
    const BacklogAnswer backlogAnswer = m_backlogAnswer;
    const bool notify = m_notifyAfterTidy;
    const bool openAtLogin = m_openAtLogin;

    if (tidyAutomatically != m_preferences.autoTidy())
        m_automatic.applyChoice(tidyAutomatically, backlogAnswer);

    // Skipped only when notifications are off and stay off. Off in the window but on in
    // preferences still runs, to switch them off.
    if (notify || m_preferences.notifyAfterAutoTidy()) {
        co_await m_settings.setNotifyAfterTidyTask(notify);
        if (!self)
            co_return;
    }

    // Read again here because the login item can have changed during the wait.
    m_settings.readLoginItem();
    if (openAtLogin != m_settings.isOpenAtLogin()) {
        if (openAtLogin && m_settings.installLocation() != InstallLocation::applications
            && !m_preferences.installHintShown()) {
            // The window's hint stood in for the install-location question.
            m_preferences.markInstallHintShown();
            m_settings.applyOpenAtLogin(true);
        } else {
            m_settings.setOpenAtLogin(openAtLogin);
        }
    }
    // Comes before `saved`, which is emitted once the task has ended, so its listeners find saving
    // already over.
    setSaving(false);
}

#pragma once

#include "AutomaticModeSwitch.h"
#include "InstallLocation.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>

// QML names the backlog answers BacklogAnswers.BacklogAnswer.tidyNow and so on.
namespace AutomaticModeEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AutomaticModeEnums)
QML_NAMED_ELEMENT(BacklogAnswers)
} // namespace AutomaticModeEnumsForeign

class Navigation;
class Preferences;
class SettingsModel;
class WindowPresence;

// The "Keep it this way?" window, offered once some time after onboarding: tidy
// automatically, notify after an automatic tidy, open at login. It holds the choices
// while the window is open and applies them, in that order, only on Save. Main
// thread only.
class SuggestionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(bool tidyAutomatically READ tidyAutomatically WRITE setTidyAutomatically NOTIFY
                   tidyAutomaticallyChanged)
    Q_PROPERTY(AutomaticModeEnums::BacklogAnswer backlogAnswer READ backlogAnswer WRITE setBacklogAnswer NOTIFY backlogAnswerChanged)
    Q_PROPERTY(bool notifyAfterTidy READ notifyAfterTidy WRITE setNotifyAfterTidy NOTIFY notifyAfterTidyChanged)
    Q_PROPERTY(bool openAtLogin READ openAtLogin WRITE setOpenAtLogin NOTIFY openAtLoginChanged)
    // Derived on every read; `displayChanged` follows a change of what they read.
    Q_PROPERTY(int waitMinutes READ waitMinutes NOTIFY displayChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY displayChanged)
    Q_PROPERTY(bool showsBacklogChoice READ showsBacklogChoice NOTIFY displayChanged)
    Q_PROPERTY(bool showsInstallHint READ showsInstallHint NOTIFY displayChanged)
    Q_PROPERTY(InstallLocationEnums::InstallLocation installLocation READ installLocation CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    // Every collaborator must outlive the model; `now` is the application's clock.
    SuggestionsModel(Preferences &preferences, SettingsModel &settings, Navigation &navigation,
                     WindowPresence &presence, AutomaticModeSwitch &automatic, std::function<QDateTime()> now,
                     QObject *parent = nullptr);

    [[nodiscard]] bool tidyAutomatically() const { return m_tidyAutomatically; }
    // Choosing Automatic starts again from only new files.
    void setTidyAutomatically(bool on);
    [[nodiscard]] BacklogAnswer backlogAnswer() const { return m_backlogAnswer; }
    void setBacklogAnswer(BacklogAnswer answer);
    [[nodiscard]] bool notifyAfterTidy() const { return m_notifyAfterTidy; }
    void setNotifyAfterTidy(bool on);
    [[nodiscard]] bool openAtLogin() const { return m_openAtLogin; }
    void setOpenAtLogin(bool on);

    [[nodiscard]] int waitMinutes() const;
    // Files already due; 0 while Automatic is on or before the first scan.
    [[nodiscard]] int waitingCount() const;
    [[nodiscard]] bool showsBacklogChoice() const;
    [[nodiscard]] bool showsInstallHint() const;
    [[nodiscard]] InstallLocation installLocation() const;
    // A Save is applying the choices; another Save is turned away meanwhile.
    [[nodiscard]] bool isSaving() const { return m_isSaving; }

    // Asks the screens for the window when it is due.
    Q_INVOKABLE void requestIfDue();
    // The window is on screen: it is not offered again.
    void markShown();
    Q_INVOKABLE void resetChoices();
    // Automatic first, then notifications (which may wait for the system's prompt),
    // then Open at login.
    QCoro::Task<> saveTask();
    // Starts saveTask; `saved` follows once it has applied the choices. Ignored while
    // a save runs.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void tidyAutomaticallyChanged();
    void backlogAnswerChanged();
    void notifyAfterTidyChanged();
    void openAtLoginChanged();
    void displayChanged();
    void isSavingChanged();
    void saved();

private:
    void setSaving(bool saving);

    bool m_tidyAutomatically = false;
    BacklogAnswer m_backlogAnswer = BacklogAnswer::onlyNewFiles;
    bool m_notifyAfterTidy = true;
    bool m_openAtLogin = false;
    Preferences &m_preferences;
    SettingsModel &m_settings;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    std::function<QDateTime()> m_now;
    AutomaticModeSwitch &m_automatic;
    bool m_isSaving = false;
};

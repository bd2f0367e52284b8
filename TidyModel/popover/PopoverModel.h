#pragma once

#include "AppServices.h"
#include "AutomaticModeSwitch.h"
#include "MoveFeedback.h"
#include "Navigation.h"
#include "PopoverState.h"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class HistoryModel;
class Preferences;
class ReviewModel;
class WindowPresence;

// The model behind the menu-bar popover. It keeps two short-lived notices of its own
// and hands every action to the model that owns the matter: Review moves, History
// undoes, the Automatic switch switches, window presence opens windows (the shell
// draws them). `state` and `lastTidy` are derived on every read; their change
// signals follow a change of what they read. Main thread only.
class PopoverModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(PopoverState state READ state NOTIFY stateChanged)
    Q_PROPERTY(std::optional<PopoverState::LastTidy> lastTidy READ lastTidy NOTIFY lastTidyChanged)
    Q_PROPERTY(std::optional<PopoverUndone> undone READ undone NOTIFY undoneChanged)
    Q_PROPERTY(std::optional<PopoverKeptNotice> keptNotice READ keptNotice NOTIFY keptNoticeChanged)

public:
    using Undone = PopoverUndone;
    using KeptNotice = PopoverKeptNotice;

    // Every reference must outlive the model.
    PopoverModel(Preferences &preferences, ReviewModel &review, HistoryModel &history, Navigation &navigation,
                 WindowPresence &presence, std::shared_ptr<SystemSettingsOpening> settings,
                 AutomaticModeSwitch &automatic, QObject *parent = nullptr);

    [[nodiscard]] PopoverState state() const;
    [[nodiscard]] std::optional<PopoverState::LastTidy> lastTidy() const;
    [[nodiscard]] const std::optional<Undone> &undone() const { return m_undone; }
    [[nodiscard]] const std::optional<KeptNotice> &keptNotice() const { return m_keptNotice; }

    // The main button for tidy and resume watching; decides on the state as it is now.
    // Nothing before the preferences are loaded or with nothing selected.
    QCoro::Task<> performPrimary();
    QCoro::Task<> confirmTrash(MoveConfirmation question);
    Q_INVOKABLE void cancelConfirmation();
    // May raise the question about waiting files instead of switching.
    Q_INVOKABLE void setAutomatic(bool on);
    // How many waiting files stay in Review; a positive number raises the kept notice.
    int answerBacklog(BacklogAnswer answer);
    // Leaves a question raised from Settings alone.
    Q_INVOKABLE void dismissBacklogQuestion();
    // Without an id the notice goes whatever it is; with one, only that notice goes.
    void dismissKeptNotice(const std::optional<QUuid> &id = std::nullopt);
    void dismissUndone(const std::optional<QUuid> &id = std::nullopt);
    // Undoes the undo target. A second call while one runs is turned away.
    QCoro::Task<> undoLastTidy();
    Q_INVOKABLE void openFolderAccessSettings();
    // Shows `screen` with no folder filter and asks for the main window.
    void openMainWindow(Screen screen);
    Q_INVOKABLE void openOnboarding();
    // Drops the failure line and shows History in the main window.
    Q_INVOKABLE void showFailureDetails();
    // Each time the popover opens: clears both notices and refreshes the undo target
    // through the History model, whose request counter lets the latest refresh win.
    QCoro::Task<> refreshOnOpen();

Q_SIGNALS:
    void stateChanged();
    void lastTidyChanged();
    void undoneChanged();
    void keptNoticeChanged();

private:
    void setUndone(const std::optional<Undone> &undone);
    void setKeptNotice(const std::optional<KeptNotice> &notice);
    void inputChanged();

    Preferences &m_preferences;
    ReviewModel &m_review;
    HistoryModel &m_history;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    std::shared_ptr<SystemSettingsOpening> m_settings;
    AutomaticModeSwitch &m_automatic;

    std::optional<Undone> m_undone;
    std::optional<KeptNotice> m_keptNotice;
    bool m_undoing = false;

    // Only to leave out notifications that would change nothing.
    PopoverState m_notifiedState;
    std::optional<PopoverState::LastTidy> m_notifiedLastTidy;
};

#pragma once

#include "AppServices.h"
#include "AutomaticModeSwitch.h"
#include "MoveFeedback.h"
#include "Navigation.h"
#include "PopoverState.h"

#include <QObject>
#include <QUuid>
#include <QVariant>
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
    // QML forms of the optional values: undefined when absent (see README.md).
    Q_PROPERTY(QVariant lastTidy READ lastTidyValue NOTIFY lastTidyChanged)
    Q_PROPERTY(QVariant undone READ undoneValue NOTIFY undoneChanged)
    Q_PROPERTY(QVariant keptNotice READ keptNoticeValue NOTIFY keptNoticeChanged)
    // True from an Undo of the strip until its report is in; Undo is turned away meanwhile.
    Q_PROPERTY(bool isUndoing READ isUndoing NOTIFY isUndoingChanged)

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
    [[nodiscard]] QVariant lastTidyValue() const;
    [[nodiscard]] QVariant undoneValue() const;
    [[nodiscard]] QVariant keptNoticeValue() const;
    [[nodiscard]] bool isUndoing() const { return m_undoing; }

    // The main button for tidy and resume watching; decides on the state as it is now.
    // Nothing before the preferences are loaded or with nothing selected.
    QCoro::Task<> performPrimaryTask();
    Q_INVOKABLE void performPrimary();
    QCoro::Task<> confirmTrashTask(MoveConfirmation question);
    // `presented` is the confirmation the view showed (PopoverState.confirmation);
    // anything else is ignored.
    Q_INVOKABLE void confirmTrash(const QVariant &presented);
    Q_INVOKABLE void cancelConfirmation();
    // May raise the question about waiting files instead of switching.
    Q_INVOKABLE void setAutomatic(bool on);
    // How many waiting files stay in Review; a positive number raises the kept notice.
    int answerBacklog(BacklogAnswer answer);
    // `answer` is a case name ("tidyNow", "onlyNewFiles"). Gives how many waiting files
    // stay in Review, or undefined when the answer changed nothing: no question was
    // waiting, or its due count was not known yet.
    Q_INVOKABLE QVariant answerBacklog(const QString &answer);
    // Leaves a question raised from Settings alone.
    Q_INVOKABLE void dismissBacklogQuestion();
    // Without an id the notice goes whatever it is; with one, only that notice goes.
    void dismissKeptNotice(const std::optional<QUuid> &id = std::nullopt);
    void dismissUndone(const std::optional<QUuid> &id = std::nullopt);
    // QML forms: `id` is the notice's id text; an id that is no UUID dismisses nothing.
    Q_INVOKABLE void dismissKeptNotice(const QString &id);
    Q_INVOKABLE void dismissUndone(const QString &id);
    // Undoes the last tidy as the strip counts it (the undo target, with the automatic
    // tidies its notification merged). A second call while one runs is turned away, and
    // so is a call when nothing of it can be put back.
    QCoro::Task<> undoLastTidyTask();
    Q_INVOKABLE void undoLastTidy();
    Q_INVOKABLE void openFolderAccessSettings();
    // Shows `screen` with no folder filter and asks for the main window.
    void openMainWindow(Screen screen);
    // `screen` is a case name ("review", "rules", "history", "settings"); others are ignored.
    Q_INVOKABLE void openMainWindow(const QString &screen);
    Q_INVOKABLE void openOnboarding();
    // Drops the failure line and shows History in the main window.
    Q_INVOKABLE void showFailureDetails();
    // Each time the popover opens: clears both notices and refreshes the undo target
    // through the History model, whose request counter lets the latest refresh win.
    QCoro::Task<> refreshOnOpenTask();
    Q_INVOKABLE void refreshOnOpen();

Q_SIGNALS:
    void stateChanged();
    void lastTidyChanged();
    void undoneChanged();
    void keptNoticeChanged();
    void isUndoingChanged();
    // After an Undo of the strip, whether or not it put anything back.
    void undoFinished();
    // After each refresh on opening; the view may then ask for the optional settings.
    void refreshed();

private:
    void setUndone(const std::optional<Undone> &undone);
    void setKeptNotice(const std::optional<KeptNotice> &notice);
    void setUndoing(bool undoing);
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

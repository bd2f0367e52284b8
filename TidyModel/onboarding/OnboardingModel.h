#pragma once

#include "MoveFeedback.h"
#include "OnboardingProgress.h"
#include "OnboardingRows.h"
#include "OnboardingSteps.h"
#include "ReviewRows.h"

#include "fs/TidyLocations.h"
#include "suggest/RuleSuggestion.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class FolderAccessProbing;
class HistoryModel;
class Navigation;
class Preferences;
class ReviewModel;
class RuleBook;
class SystemSettingsOpening;
class WindowPresence;

// The model behind the first-run window: welcome, the folders to watch with an access
// check of each, a preview of the first scan with suggested rules and a first tidy,
// and that tidy's result with Undo. Keeps nothing across launches: the progress and
// the watched folders live in Preferences. The preview has no plan of its own; it
// reads the Review model and moves through it. Main thread only.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(OnboardingEnums::OnboardingStep step READ step NOTIFY stepChanged)
    Q_PROPERTY(QList<OnboardingFolder> folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(bool isProbing READ isProbing NOTIFY isProbingChanged)
    // The first tidy, undefined while none is recorded.
    Q_PROPERTY(QVariant tidied READ tidiedValue NOTIFY tidiedChanged)
    Q_PROPERTY(OnboardingUndo undo READ undo NOTIFY undoChanged)
    // An undo of the first tidy runs; Undo waits for it.
    Q_PROPERTY(bool isUndoing READ isUndoing NOTIFY isUndoingChanged)
    Q_PROPERTY(int suggestionCount READ suggestionCount NOTIFY suggestionsChanged)
    // The suggestions in display order, each with its added state and folders.
    Q_PROPERTY(QList<OnboardingSuggestionRow> suggestionRows READ suggestionRows NOTIFY suggestionRowsChanged)
    Q_PROPERTY(bool isAwaitingPlan READ isAwaitingPlan NOTIFY isAwaitingPlanChanged)
    // Derived on every read.
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY canContinueChanged)
    Q_PROPERTY(bool allSelectedDenied READ allSelectedDenied NOTIFY foldersChanged)
    Q_PROPERTY(bool isPlanPending READ isPlanPending NOTIFY previewChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY previewChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY previewChanged)
    Q_PROPERTY(QList<OnboardingPlanRow> previewGroups READ previewRows NOTIFY previewChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY previewChanged)
    Q_PROPERTY(int hiddenGroupCount READ hiddenGroupCount NOTIFY previewChanged)
    Q_PROPERTY(bool isBlocked READ isBlocked NOTIFY previewChanged)
    Q_PROPERTY(bool isAllTidy READ isAllTidy NOTIFY previewChanged)
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY isMovingChanged)
    // Review's pending Trash question (a MoveConfirmation), undefined while none waits.
    Q_PROPERTY(QVariant confirmation READ confirmationValue NOTIFY confirmationChanged)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY isCompleteChanged)

public:
    using Clock = std::function<QDateTime()>;

    static constexpr int suggestionLimit = 3;
    static constexpr int previewGroupLimit = 6;
    static constexpr int carriedLimit = 3;
    // An empty plan whose next wake is at most this far away is still coming.
    static constexpr std::chrono::seconds planWakeWindow{11};

    // Every reference must outlive the model. Ends with `refresh`.
    OnboardingModel(Preferences &preferences, ReviewModel &review, HistoryModel &history, Navigation &navigation,
                    WindowPresence &presence, FolderAccessProbing &prober,
                    std::shared_ptr<SystemSettingsOpening> systemSettings, const TidyLocations &locations,
                    RuleBook &rules, Clock now, QObject *parent = nullptr);

    [[nodiscard]] OnboardingStep step() const { return m_step; }
    [[nodiscard]] const QList<OnboardingFolder> &folders() const { return m_folders; }
    [[nodiscard]] bool isProbing() const { return m_isProbing; }
    [[nodiscard]] const std::optional<OnboardingTidy> &tidied() const { return m_tidied; }
    [[nodiscard]] QVariant tidiedValue() const;
    [[nodiscard]] OnboardingUndo undo() const { return m_undo; }
    [[nodiscard]] bool isUndoing() const { return m_isUndoing; }
    [[nodiscard]] const QList<RuleSuggestion> &suggestions() const { return m_suggestions; }
    [[nodiscard]] int suggestionCount() const { return int(m_suggestions.size()); }
    [[nodiscard]] QList<OnboardingSuggestionRow> suggestionRows() const;
    [[nodiscard]] const SuggestionFolderNames &watchedFolderNames() const { return m_watchedFolderNames; }
    [[nodiscard]] const AddedRuleIDs &addedRules() const { return m_addedRules; }
    [[nodiscard]] bool isAwaitingPlan() const { return m_isAwaitingPlan; }
    // The standardised default watched folders, Desktop then Downloads.
    [[nodiscard]] const QStringList &candidates() const { return m_candidates; }

    // Rebuilds the model from the stored progress and watched folders; nothing before
    // the preferences are loaded.
    Q_INVOKABLE void refresh();
    // A scan outcome reached the Review model.
    void planReceived();

    // Steps and folders.
    Q_INVOKABLE void continueFromWelcome();
    // Moves the stored stage forward only; a later stored stage stays.
    void advance(OnboardingProgress::Stage stage);
    Q_INVOKABLE void goBack();
    // Also resets the row's check when the value is unchanged.
    Q_INVOKABLE void setFolderOn(const QString &id, bool on);
    [[nodiscard]] bool canContinue() const;
    // The continue button then reads "Continue Without Access"; it does the same.
    [[nodiscard]] bool allSelectedDenied() const;
    // The first press after a change of selection stops at any folder problem; the
    // next one goes on to the preview with those folders still watched.
    QCoro::Task<> continueFromFoldersTask();
    // Starts `continueFromFoldersTask`; `isProbing` tells its progress.
    Q_INVOKABLE void continueFromFolders();
    Q_INVOKABLE void openSystemSettings();

    // The preview, read from the Review model.
    [[nodiscard]] bool isPlanPending() const;
    [[nodiscard]] int visibleCount() const;
    [[nodiscard]] int selectedCount() const;
    [[nodiscard]] QList<GroupHeader> previewGroups() const;
    [[nodiscard]] QList<OnboardingPlanRow> previewRows() const;
    [[nodiscard]] int groupCount() const;
    [[nodiscard]] int hiddenGroupCount() const;
    [[nodiscard]] bool isBlocked() const;
    [[nodiscard]] bool isAllTidy() const;
    [[nodiscard]] bool isMoving() const;
    [[nodiscard]] std::optional<MoveConfirmation> confirmation() const;
    [[nodiscard]] QVariant confirmationValue() const;
    [[nodiscard]] bool isComplete() const;

    // Per suggestion row.
    [[nodiscard]] bool isAdded(const RuleSuggestion &suggestion) const;
    [[nodiscard]] std::optional<QString> addedRuleFolder(const RuleSuggestion &suggestion) const;
    [[nodiscard]] std::optional<QString> watchedFolderName(const RuleSuggestion &suggestion) const;

    // Frozen once a suggested rule was added.
    void refreshSuggestions();
    Q_INVOKABLE void toggleGroup(const QString &groupID);
    // Whether anything changed; refused while the Review model moves.
    bool addSuggestion(const RuleSuggestion &suggestion);
    bool removeSuggestion(const RuleSuggestion &suggestion);
    // The same by `RuleSuggestion::id`; false for an id not offered.
    Q_INVOKABLE bool addSuggestion(const QString &id);
    Q_INVOKABLE bool removeSuggestion(const QString &id);

    // The first tidy: moves the Review model's selection without a toast, or raises
    // the Trash question. A tidy that added a history entry shows the success step.
    QCoro::Task<> tidyTask();
    QCoro::Task<> confirmTrashTask(MoveConfirmation confirmation);
    // Start the tasks above; `isMoving` tells their progress. `presented` is the
    // question the dialog showed (its `confirmation`); anything else moves nothing.
    Q_INVOKABLE void tidy();
    Q_INVOKABLE void confirmTrash(const QVariant &presented);
    Q_INVOKABLE void cancelConfirmation();
    // Ignored while an undo of this model is still waiting (`isUndoing`).
    QCoro::Task<> undoTidyTask();
    Q_INVOKABLE void undoTidy();
    // Marks onboarding completed; completing again keeps the first completion time.
    Q_INVOKABLE void complete();
    // "Review All": hands the waiting files to Review, completes onboarding and asks
    // for the main window. False, doing nothing, while a move runs or the Trash
    // question waits; the window then stays open.
    Q_INVOKABLE bool handOffToReview();

Q_SIGNALS:
    // The folders step is done; the application then rescans the new folders.
    void foldersProbed();
    // First thing when onboarding hands the waiting files over to Review.
    void reviewHandedOff();
    void stepChanged();
    void foldersChanged();
    void isProbingChanged();
    void tidiedChanged();
    void undoChanged();
    void isUndoingChanged();
    void suggestionsChanged();
    void watchedFolderNamesChanged();
    void addedRulesChanged();
    void isAwaitingPlanChanged();
    void canContinueChanged();
    void previewChanged();
    void isMovingChanged();
    void confirmationChanged();
    void isCompleteChanged();
    // A suggestion row's added state, rule folder or folder name may have changed.
    void suggestionRowsChanged();

private:
    void setStep(OnboardingStep step);
    // Onto the preview step, with Review showing all of its files.
    void showPreview();
    void setFolders(const QList<OnboardingFolder> &folders);
    // In place, by id; notifies even when nothing differs. False when no row has the id.
    bool changeFolder(const QString &id, const std::function<void(OnboardingFolder &)> &change);
    void setProbing(bool probing);
    void setTidied(const std::optional<OnboardingTidy> &tidied);
    void setUndo(const OnboardingUndo &undo);
    void setUndoing(bool undoing);
    void setSuggestions(const QList<RuleSuggestion> &suggestions);
    void setWatchedFolderNames(const SuggestionFolderNames &names);
    void setAddedRules(const AddedRuleIDs &rules);
    void setAwaitingPlan(bool awaiting);

    void carrySuggestions();
    [[nodiscard]] std::optional<QUuid> lastTidyID() const;
    void recordTidy(const std::optional<QUuid> &before);

    Preferences &m_preferences;
    ReviewModel &m_review;
    HistoryModel &m_history;
    Navigation &m_navigation;
    WindowPresence &m_presence;
    FolderAccessProbing &m_prober;
    const std::shared_ptr<SystemSettingsOpening> m_systemSettings;
    RuleBook &m_rules;
    const Clock m_now;
    QStringList m_candidates;

    OnboardingStep m_step = OnboardingStep::welcome;
    QList<OnboardingFolder> m_folders;
    bool m_isProbing = false;
    std::optional<OnboardingTidy> m_tidied;
    OnboardingUndo m_undo;
    QList<RuleSuggestion> m_suggestions;
    SuggestionFolderNames m_watchedFolderNames;
    AddedRuleIDs m_addedRules;
    bool m_isAwaitingPlan = false;

    // The folder problems were shown once since the last toggle or refresh.
    bool m_showedProblems = false;
    // An undo of this model waits: a second press would find the entry already put
    // back and turn "undone" into "unavailable".
    bool m_isUndoing = false;
    bool m_wasComplete = false;
};

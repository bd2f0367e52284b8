#pragma once

#include "DataHealth.h"
#include "text/EnumText.h"
#include "MoveFeedback.h"
#include "MoveGroup.h"
#include "ReviewDisplay.h"
#include "ReviewRowModel.h"
#include "ReviewRows.h"
#include "ScanControlling.h"

#include "engine/EngineInterfaces.h"
#include "engine/EngineTypes.h"
#include "files/FolderScanner.h"
#include "fs/TidyLocations.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace ReviewModelEnums {
Q_NAMESPACE

enum class ReviewActivity { idle, moving };
Q_ENUM_NS(ReviewActivity)

} // namespace ReviewModelEnums

class FolderWatcher;
class OwnChangeLog;
class ScanScheduler;

// Whether a tidy started by the Review model is running.
using ReviewModelEnums::ReviewActivity;

// Source path to the date its automatic wait ends.
using AutomaticDueDates = QHash<QString, QDateTime>;
// Watched-folder path to its access, for folders that could not be read.
using FolderAccessMap = QHash<QString, FolderAccess>;
using FolderCountMap = QHash<QString, int>;
using SourceTagMap = QHash<QString, QString>;
using PathSet = QSet<QString>;

// The files waiting to be tidied, as the Review screen, the popover and the sidebar
// show them: every scan's outcome arrives here, is filtered and grouped, and Move
// tidies the selection. Selection is kept negatively, as the source paths the user
// deselected, so new files arrive selected. Owns the scan scheduler and the folder
// watcher. Every property notifies only on a real change, once per operation, after
// the whole operation's state is in place. Main thread only.
class ReviewModel final : public QObject, public ScanControlling
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")
    Q_PROPERTY(QList<PlannedMove> pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
    Q_PROPERTY(std::optional<AutomaticDueDates> automaticDue READ automaticDue NOTIFY automaticDueChanged)
    // Folder path to "denied", "missing" or "unreadable".
    Q_PROPERTY(QVariantMap unreadableFolders READ unreadableFoldersValue NOTIFY unreadableFoldersChanged)
    Q_PROPERTY(std::optional<AutoTidyPause> autoTidyPause READ autoTidyPause NOTIFY autoTidyPauseChanged)
    Q_PROPERTY(std::optional<QDateTime> nextWake READ nextWake NOTIFY nextWakeChanged)
    Q_PROPERTY(ReviewActivity activity READ activity NOTIFY activityChanged)
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY activityChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(bool hasScanned READ hasScanned NOTIFY hasScannedChanged)
    Q_PROPERTY(bool hasSettled READ hasSettled NOTIFY hasSettledChanged)
    Q_PROPERTY(int watchedFolderCount READ watchedFolderCount NOTIFY watchedFolderCountChanged)
    Q_PROPERTY(PathSet excluded READ excluded NOTIFY excludedChanged)
    Q_PROPERTY(PathSet expandedGroups READ expandedGroups NOTIFY expandedGroupsChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    // The folder's path, or undefined.
    Q_PROPERTY(QVariant folderFilter READ folderFilterValue WRITE setFolderFilterValue NOTIFY folderFilterChanged)
    Q_PROPERTY(std::optional<FailureSummary> failure READ failure WRITE setFailure NOTIFY failureChanged)
    // A MoveToast, or undefined.
    Q_PROPERTY(QVariant toast READ toastValue NOTIFY toastChanged)
    // A MoveConfirmation, or undefined.
    Q_PROPERTY(QVariant confirmation READ confirmationValue NOTIFY confirmationChanged)
    Q_PROPERTY(bool showsMenuBarTip READ showsMenuBarTip WRITE setShowsMenuBarTip NOTIFY showsMenuBarTipChanged)
    Q_PROPERTY(QList<MoveGroup> groups READ groups NOTIFY groupsChanged)
    Q_PROPERTY(SourceTagMap sourceTags READ sourceTags NOTIFY sourceTagsChanged)
    Q_PROPERTY(QList<ReviewRow> rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(ReviewRowModel *rowModel READ rowModel CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)
    Q_PROPERTY(int trashSelectedCount READ trashSelectedCount NOTIFY trashSelectedCountChanged)
    Q_PROPERTY(QList<GroupCount> groupCounts READ groupCounts NOTIFY groupCountsChanged)
    Q_PROPERTY(FolderCountMap folderCounts READ folderCounts NOTIFY folderCountsChanged)
    // Derived on every read; `displayChanged` follows any change of what they read.
    Q_PROPERTY(ReviewPhase phase READ phase NOTIFY displayChanged)
    Q_PROPERTY(ReviewHeadline headline READ headline NOTIFY displayChanged)
    Q_PROPERTY(ReviewSubhead subhead READ subhead NOTIFY displayChanged)
    // "filesWaiting", "allClear", or undefined.
    Q_PROPERTY(QVariant menuBarTip READ menuBarTipValue NOTIFY displayChanged)
    Q_PROPERTY(QList<ReviewNotice> notices READ notices NOTIFY displayChanged)

public:
    static constexpr int bigBatchThreshold = ReviewDisplayState::bigBatchThreshold;
    // An empty first scan counts as settled unless a wake comes sooner than this.
    static constexpr std::chrono::milliseconds settleWindow{11'000};
    // Of the folder watcher.
    static constexpr double watchLatencySeconds = 2.0;

    // `engine` must outlive the model.
    ReviewModel(TidyPerforming &engine, TidyLocations locations, QObject *parent = nullptr);
    ~ReviewModel() override;

    [[nodiscard]] const QList<PlannedMove> &pending() const { return m_pending; }
    // The number of waiting files, whatever the filters: the sidebar's and the tray's count.
    [[nodiscard]] int pendingCount() const { return int(m_pending.size()); }
    // Present only while Automatic is off.
    [[nodiscard]] const std::optional<AutomaticDueDates> &automaticDue() const { return m_automaticDue; }
    [[nodiscard]] const FolderAccessMap &unreadableFolders() const { return m_unreadableFolders; }
    [[nodiscard]] QVariantMap unreadableFoldersValue() const;
    [[nodiscard]] const std::optional<AutoTidyPause> &autoTidyPause() const { return m_autoTidyPause; }
    [[nodiscard]] const std::optional<QDateTime> &nextWake() const { return m_nextWake; }
    [[nodiscard]] ReviewActivity activity() const { return m_activity; }
    [[nodiscard]] bool isMoving() const { return m_activity == ReviewActivity::moving; }
    [[nodiscard]] bool isScanning() const { return m_isScanning; }
    [[nodiscard]] bool hasScanned() const { return m_hasScanned; }
    [[nodiscard]] bool hasSettled() const { return m_hasSettled; }
    [[nodiscard]] int watchedFolderCount() const { return m_watchedFolderCount; }
    [[nodiscard]] const PathSet &excluded() const { return m_excluded; }
    [[nodiscard]] const PathSet &expandedGroups() const { return m_expandedGroups; }
    [[nodiscard]] const QString &filterText() const { return m_filterText; }
    [[nodiscard]] const std::optional<QString> &folderFilter() const { return m_folderFilter; }
    [[nodiscard]] QVariant folderFilterValue() const;
    // Undefined, null or an empty text clear the folder filter.
    void setFolderFilterValue(const QVariant &folder);
    [[nodiscard]] const std::optional<FailureSummary> &failure() const { return m_failure; }
    [[nodiscard]] const std::optional<MoveToast> &toast() const { return m_toast; }
    [[nodiscard]] QVariant toastValue() const;
    [[nodiscard]] const std::optional<MoveConfirmation> &confirmation() const { return m_confirmation; }
    [[nodiscard]] QVariant confirmationValue() const;
    [[nodiscard]] bool showsMenuBarTip() const { return m_showsMenuBarTip; }
    [[nodiscard]] const QList<MoveGroup> &groups() const { return m_groups; }
    [[nodiscard]] const SourceTagMap &sourceTags() const { return m_sourceTags; }
    [[nodiscard]] const QList<ReviewRow> &rows() const { return m_rows; }
    [[nodiscard]] ReviewRowModel *rowModel() const { return m_rowModel; }
    [[nodiscard]] int visibleCount() const { return m_visibleCount; }
    [[nodiscard]] int selectedCount() const { return m_selectedCount; }
    [[nodiscard]] int trashSelectedCount() const { return m_trashSelectedCount; }
    [[nodiscard]] const QList<GroupCount> &groupCounts() const { return m_groupCounts; }
    [[nodiscard]] const FolderCountMap &folderCounts() const { return m_folderCounts; }

    // Each change rebuilds the visible groups.
    void setFilterText(const QString &text);
    void applyFolderFilter(const std::optional<QString> &folder);
    void setFailure(const std::optional<FailureSummary> &failure);
    void setShowsMenuBarTip(bool shows);

    // Display values (see ReviewDisplayState).
    [[nodiscard]] ReviewDisplayState displayState() const;
    [[nodiscard]] ReviewPhase phase() const { return displayState().phase(); }
    [[nodiscard]] ReviewHeadline headline() const { return displayState().headline(); }
    [[nodiscard]] ReviewSubhead subhead() const { return displayState().subhead(); }
    [[nodiscard]] std::optional<MenuBarTip> menuBarTip() const { return displayState().menuBarTip(); }
    [[nodiscard]] QVariant menuBarTipValue() const;
    [[nodiscard]] QList<ReviewNotice> notices() const { return displayState().notices(); }

    // Plain settings of the application model; setting them has no other effect.
    [[nodiscard]] const std::optional<AutoTidyPause> &pauseReason() const { return m_pauseReason; }
    void setPauseReason(const std::optional<AutoTidyPause> &reason) { m_pauseReason = reason; }
    [[nodiscard]] bool trashAcknowledged() const { return m_trashAcknowledged; }

    // Scanning. The scheduler is created on first use and lives as long as the model.
    [[nodiscard]] ScanScheduler &scheduler();
    void scan(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    [[nodiscard]] std::optional<ScanRequest> scanRequest() const;
    // A different request drops `automaticDue`; starts no scan.
    void setScanRequest(const std::optional<ScanRequest> &request);
    // Replaces the folder watcher: one for `folders` (also for none), or none at all.
    void watch(const std::optional<QStringList> &folders);
    // The application's own changes on disk, which the next watcher ignores.
    void setOwnChanges(std::shared_ptr<const OwnChangeLog> ownChanges) { m_ownChanges = std::move(ownChanges); }
    // Ends watching, the running scan and the wake; the request stays.
    void stop();
    void cancelScan() override;
    Q_INVOKABLE void rescan() override;

    // Takes in one scan outcome; the scheduler's delivery.
    void receive(const ScanOutcome &outcome, bool isCurrent);
    // Replaces the waiting list; an equal list changes nothing.
    void applyPending(const QList<PlannedMove> &moves);
    void rebuild();
    void recount();
    void refreshRows();

    // Selection.
    // The visible moves that are selected, in group order.
    [[nodiscard]] QList<PlannedMove> selectedMoves() const;
    [[nodiscard]] bool isIncluded(const QString &sourcePath) const { return !m_excluded.contains(sourcePath); }
    void setIncluded(bool include, const QStringList &sourcePaths);
    // Every visible file; deselections outside the filters stay.
    void setAllIncluded(bool include);
    Q_INVOKABLE void toggleFile(const QString &sourcePath);
    // Selects the whole group when any of its files is deselected, else deselects it.
    Q_INVOKABLE void toggleGroup(const QString &groupID);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectNone();
    Q_INVOKABLE void toggleExpanded(const QString &groupID);
    Q_INVOKABLE void expandAll();
    Q_INVOKABLE void collapseAll();

    [[nodiscard]] static QList<ReviewRow> buildRows(const QList<MoveGroup> &groups, const SourceTagMap &sourceTags,
                                                    const PathSet &excluded, const PathSet &expanded)
    {
        return ReviewRows::build(groups, sourceTags, excluded, expanded);
    }

    // Move. While a tidy runs every new request is turned away, not queued.
    // Tidies the selection, asking first when it holds Trash files not yet confirmed.
    QCoro::Task<> move(bool announce, HistoryKind kind);
    QCoro::Task<> confirmTrash(MoveConfirmation question);
    Q_INVOKABLE void cancelConfirmation();
    // Asks to send the group's selected files to the Trash, whatever their plan.
    Q_INVOKABLE void askToTrashGroup(const QString &groupID);
    // Needs a scan request and something to move; ends with a rescan.
    QCoro::Task<> tidy(QList<PlannedMove> moves, bool announce, HistoryKind kind);
    // Only the toast with this id goes: an older toast's timer never removes a newer one.
    void dismissToast(const std::optional<QUuid> &id);

    // The same actions for QML, which cannot await a task: each starts it and returns.
    // Move of the selection from the Review screen: with a toast, as a reviewed tidy.
    Q_INVOKABLE void moveSelection();
    // "Move to Trash" on the question that was shown: `presented` is the MoveConfirmation
    // the dialog showed, which may have been cleared or replaced since.
    Q_INVOKABLE void confirmTrash(const QVariant &presented);
    // An id that is no UUID dismisses nothing.
    Q_INVOKABLE void dismissToast(const QString &id);
    Q_INVOKABLE void dismissFailure();

Q_SIGNALS:
    // Every tidy's result: Move's and the automatic tidy of any scan, also a stale one.
    void tidied(const TidyResult &result, HistoryKind kind);
    // After each current outcome has been taken in.
    void planReceived();
    void pendingChanged();
    void pendingCountChanged();
    void automaticDueChanged();
    void unreadableFoldersChanged();
    void autoTidyPauseChanged();
    void nextWakeChanged();
    void activityChanged();
    void isScanningChanged();
    void hasScannedChanged();
    void hasSettledChanged();
    void watchedFolderCountChanged();
    void excludedChanged();
    void expandedGroupsChanged();
    void filterTextChanged();
    void folderFilterChanged();
    void failureChanged();
    void toastChanged();
    void confirmationChanged();
    void showsMenuBarTipChanged();
    void groupsChanged();
    void sourceTagsChanged();
    void rowsChanged();
    void visibleCountChanged();
    void selectedCountChanged();
    void trashSelectedCountChanged();
    void groupCountsChanged();
    void folderCountsChanged();
    void displayChanged();

private:
    using Signal = void (ReviewModel::*)();

    // Holds the model's notifications until the outermost operation has put all of
    // its state in place, so that no observer sees the pending list without its groups.
    class Batch
    {
    public:
        explicit Batch(ReviewModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~Batch()
        {
            if (--m_model.m_batchDepth == 0)
                m_model.flushSignals();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ReviewModel &m_model;
    };

    // Stores `value` into `field` and notifies `changed` only when they differ.
    template<typename T>
    void assign(T &field, const T &value, Signal changed)
    {
        if (field == value)
            return;
        field = value;
        notify(changed);
    }
    void notify(Signal changed);
    void flushSignals();

    void setExcluded(const PathSet &excluded);
    void setExpandedGroups(const PathSet &expanded);
    void setActivity(ReviewActivity activity);
    void setScanning(bool scanning);

    TidyPerforming &m_engine;
    const TidyLocations m_locations;
    ScanScheduler *m_scheduler = nullptr;
    std::unique_ptr<FolderWatcher> m_watcher;
    std::shared_ptr<const OwnChangeLog> m_ownChanges;
    ReviewRowModel *m_rowModel = nullptr;

    QList<PlannedMove> m_pending;
    // The standardised containing folders of the pending moves, each once, and per
    // pending move the position of its own there.
    QStringList m_pendingFolderNames;
    QList<int> m_pendingFolders;
    std::optional<AutomaticDueDates> m_automaticDue;
    FolderAccessMap m_unreadableFolders;
    std::optional<AutoTidyPause> m_autoTidyPause;
    std::optional<QDateTime> m_nextWake;
    ReviewActivity m_activity = ReviewActivity::idle;
    bool m_isScanning = false;
    bool m_hasScanned = false;
    bool m_hasSettled = false;
    int m_watchedFolderCount = 0;
    PathSet m_excluded;
    PathSet m_expandedGroups;
    QString m_filterText;
    std::optional<QString> m_folderFilter;
    std::optional<FailureSummary> m_failure;
    std::optional<MoveToast> m_toast;
    std::optional<MoveConfirmation> m_confirmation;
    bool m_showsMenuBarTip = false;
    QList<MoveGroup> m_groups;
    SourceTagMap m_sourceTags;
    QList<ReviewRow> m_rows;
    int m_visibleCount = 0;
    int m_selectedCount = 0;
    int m_trashSelectedCount = 0;
    QList<GroupCount> m_groupCounts;
    FolderCountMap m_folderCounts;

    std::optional<AutoTidyPause> m_pauseReason;
    bool m_trashAcknowledged = false;
    bool m_confirmationAnnounces = true;
    HistoryKind m_confirmationKind = HistoryKind::reviewed;

    int m_batchDepth = 0;
    QList<Signal> m_queuedSignals;
};

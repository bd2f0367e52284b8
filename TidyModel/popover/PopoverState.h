#pragma once

#include "text/EnumText.h"
#include "MoveFeedback.h"
#include "MoveGroup.h"
#include "SidebarFooterModel.h"

#include "engine/EngineTypes.h"
#include "files/FileCategory.h"
#include "files/FolderScanner.h"
#include "history/HistoryEntry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace PopoverEnums {
Q_NAMESPACE

enum class HeadlineKind { count, allTidy, looking, paused, setup };
Q_ENUM_NS(HeadlineKind)

enum class PrimaryKind { tidy, resumeWatching, finishSetup };
Q_ENUM_NS(PrimaryKind)

enum class StripKind { undone, failed, keptInReview, lastTidy };
Q_ENUM_NS(StripKind)

} // namespace PopoverEnums

// The strip's notice after an Undo from the popover. A fresh id per notice, so that
// only this notice's display timer removes it.
struct PopoverUndone
{
    Q_GADGET
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(int restored MEMBER restored CONSTANT)
    Q_PROPERTY(int notRestored MEMBER notRestored CONSTANT)

public:
    QUuid id = {};
    int restored = 0;
    int notRestored = 0;

    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const PopoverUndone &, const PopoverUndone &) = default;
};

// The strip's notice that waiting files stayed in Review after the Automatic question.
struct PopoverKeptNotice
{
    Q_GADGET
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)

public:
    QUuid id = {};
    int count = 0;

    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const PopoverKeptNotice &, const PopoverKeptNotice &) = default;
};

// The big line.
struct PopoverHeadline
{
    Q_GADGET
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)

public:
    using Kind = PopoverEnums::HeadlineKind;

    Kind kind = Kind::looking;
    int count = 0; // count only: the waiting files

    [[nodiscard]] static PopoverHeadline waiting(int count) { return {Kind::count, count}; }
    [[nodiscard]] static PopoverHeadline allTidy() { return {Kind::allTidy, 0}; }
    [[nodiscard]] static PopoverHeadline looking() { return {Kind::looking, 0}; }
    [[nodiscard]] static PopoverHeadline paused() { return {Kind::paused, 0}; }
    [[nodiscard]] static PopoverHeadline setup() { return {Kind::setup, 0}; }

    [[nodiscard]] QString kindName() const { return toString(kind); }

    friend bool operator==(const PopoverHeadline &, const PopoverHeadline &) = default;
};

// One destination group, copied from its group count.
struct PopoverChip
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(qint64 count MEMBER count CONSTANT)
    Q_PROPERTY(QString category READ categoryName CONSTANT)
    Q_PROPERTY(bool isTrash MEMBER isTrash CONSTANT)

public:
    QString name = {};
    qint64 count = 0;
    FileCategory category = FileCategory::other;
    bool isTrash = false;

    [[nodiscard]] static PopoverChip of(const GroupCount &group)
    {
        return {.name = group.name, .count = group.count, .category = group.category, .isTrash = group.isTrash};
    }

    [[nodiscard]] QString categoryName() const { return toString(category); }

    friend bool operator==(const PopoverChip &, const PopoverChip &) = default;
};

// The main button.
struct PopoverPrimary
{
    Q_GADGET
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(bool now MEMBER now CONSTANT)

public:
    using Kind = PopoverEnums::PrimaryKind;

    Kind kind = Kind::tidy;
    int count = 0;    // tidy only: the selected files, possibly none
    bool now = false; // tidy only: Automatic is on

    [[nodiscard]] static PopoverPrimary tidy(int count, bool now) { return {Kind::tidy, count, now}; }
    [[nodiscard]] static PopoverPrimary resumeWatching() { return {Kind::resumeWatching, 0, false}; }
    [[nodiscard]] static PopoverPrimary finishSetup() { return {Kind::finishSetup, 0, false}; }

    [[nodiscard]] QString kindName() const { return toString(kind); }

    friend bool operator==(const PopoverPrimary &, const PopoverPrimary &) = default;
};

// The newest tidy that can still be undone, as the strip names it. An automatic one
// counts together with the automatic tidies just before it that its notification
// merged with it (each less than the notification's merge window before the next), so
// that the strip says and undoes what the notification said and undoes.
struct PopoverLastTidy
{
    Q_GADGET
    Q_PROPERTY(int moved MEMBER moved CONSTANT)
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)
    Q_PROPERTY(int folders MEMBER folders CONSTANT)
    // "all", "some" or "none", with the counts of the availability.
    Q_PROPERTY(QString availability READ availabilityName CONSTANT)
    Q_PROPERTY(int availableCount READ availableCount CONSTANT)
    Q_PROPERTY(int availableOf READ availableOf CONSTANT)

public:
    int moved = 0; // moved or trashed
    HistoryKind kind = HistoryKind::reviewed;
    QDateTime date = {};
    int folders = 0; // distinct destination folders of the moved files; trashed ones count none
    UndoAvailability availability = {};
    QList<QUuid> entryIDs = {}; // the tidies it counts, newest first

    // None when `target` is absent or names no entry of `entries`.
    [[nodiscard]] static std::optional<PopoverLastTidy> of(const std::optional<UndoTarget> &target,
                                                           const QList<HistoryEntry> &entries);

    [[nodiscard]] QString kindName() const { return toString(kind); }
    [[nodiscard]] QString availabilityName() const;
    [[nodiscard]] int availableCount() const { return availability.count; }
    [[nodiscard]] int availableOf() const { return availability.of; }
    // Something of it can still be put back.
    [[nodiscard]] bool canUndo() const { return availability.kind != UndoAvailability::Kind::none; }

    friend bool operator==(const PopoverLastTidy &, const PopoverLastTidy &) = default;
};

// The line under the buttons.
struct PopoverStrip
{
    Q_GADGET
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(int notRestored MEMBER notRestored CONSTANT)
    Q_PROPERTY(PopoverLastTidy last MEMBER last CONSTANT)

public:
    using Kind = PopoverEnums::StripKind;

    Kind kind = Kind::lastTidy;
    int count = 0;          // failed, keptInReview; undone: files put back
    int notRestored = 0;    // undone only
    PopoverLastTidy last = {}; // lastTidy only

    [[nodiscard]] static PopoverStrip undone(int restored, int notRestored)
    {
        return {.kind = Kind::undone, .count = restored, .notRestored = notRestored};
    }
    [[nodiscard]] static PopoverStrip failed(int count) { return {.kind = Kind::failed, .count = count}; }
    [[nodiscard]] static PopoverStrip keptInReview(int count) { return {.kind = Kind::keptInReview, .count = count}; }
    [[nodiscard]] static PopoverStrip lastTidy(const PopoverLastTidy &tidy)
    {
        return {.kind = Kind::lastTidy, .last = tidy};
    }

    [[nodiscard]] QString kindName() const { return toString(kind); }

    friend bool operator==(const PopoverStrip &, const PopoverStrip &) = default;
};

// Everything the menu-bar popover shows, derived from plain inputs and never stored.
// QML reads it as one value per change: optional parts are undefined when absent.
struct PopoverState
{
    Q_GADGET
    Q_PROPERTY(QString status READ statusName CONSTANT)
    Q_PROPERTY(QStringList blockedFolders READ blockedFolders CONSTANT)
    Q_PROPERTY(PopoverHeadline headline MEMBER headline CONSTANT)
    Q_PROPERTY(QStringList folderNames MEMBER folderNames CONSTANT)
    Q_PROPERTY(QVariantList chips READ chipValues CONSTANT)
    Q_PROPERTY(int moreFiles MEMBER moreFiles CONSTANT)
    Q_PROPERTY(QVariant primary READ primaryValue CONSTANT)
    Q_PROPERTY(bool showsReview MEMBER showsReview CONSTANT)
    Q_PROPERTY(bool reviewIsDefault READ reviewIsDefault CONSTANT)
    Q_PROPERTY(bool isMoving MEMBER isMoving CONSTANT)
    Q_PROPERTY(bool autoTidy MEMBER autoTidy CONSTANT)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled CONSTANT)
    Q_PROPERTY(QVariant strip READ stripValue CONSTANT)
    // The MoveConfirmation itself, handed back to confirmTrash and to the texts.
    Q_PROPERTY(QVariant confirmation READ confirmationValue CONSTANT)
    Q_PROPERTY(QVariant backlogQuestion READ backlogQuestionValue CONSTANT)

public:
    using Status = SidebarFooterState::Status;
    using Headline = PopoverHeadline;
    using Chip = PopoverChip;
    using Primary = PopoverPrimary;
    using LastTidy = PopoverLastTidy;
    using Strip = PopoverStrip;

    // What the state is derived from, as plain values.
    struct Inputs
    {
        bool watching = true;
        bool autoTidy = false;
        bool preferencesLoaded = false;
        bool scanning = false;
        QStringList watchedFolders = {}; // as stored
        QHash<QString, FolderAccess> unreadableFolders = {};
        int waitingCount = 0;
        int selectedCount = 0;
        QList<GroupCount> groupCounts = {}; // largest first
        bool moving = false;
        std::optional<MoveConfirmation> confirmation = {};
        std::optional<PopoverUndone> undone = {};
        std::optional<FailureSummary> failure = {};
        std::optional<LastTidy> lastTidy = {};
        bool setupComplete = false;
        bool hasScanned = false;
        std::optional<PopoverKeptNotice> keptNotice = {};
        // Only while the Automatic question raised from the popover waits and the due count is known.
        std::optional<int> backlogCount = {};
    };

    Status status = {};
    Headline headline = {};
    QStringList folderNames = {}; // watched folders not denied, in the stored order
    QList<Chip> chips = {};       // at most two
    int moreFiles = 0;            // waiting files the chips do not count
    std::optional<Primary> primary = {};
    bool showsReview = false;
    bool isMoving = false;
    bool autoTidy = false;
    bool isEnabled = false; // the mode switch works only once the preferences are loaded
    std::optional<Strip> strip = {};
    std::optional<MoveConfirmation> confirmation = {};
    std::optional<int> backlogQuestion = {};

    [[nodiscard]] static PopoverState of(const Inputs &inputs);

    // The folder names of a blocked status; empty otherwise.
    [[nodiscard]] QStringList blockedFolders() const;
    // Ask first with files waiting: Review is the default button.
    [[nodiscard]] bool reviewIsDefault() const;

    [[nodiscard]] QString statusName() const { return toString(status.kind); }
    [[nodiscard]] QVariantList chipValues() const;
    [[nodiscard]] QVariant primaryValue() const;
    [[nodiscard]] QVariant stripValue() const;
    [[nodiscard]] QVariant confirmationValue() const;
    [[nodiscard]] QVariant backlogQuestionValue() const;

    friend bool operator==(const PopoverState &, const PopoverState &) = default;
};

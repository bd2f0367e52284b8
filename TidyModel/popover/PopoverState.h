#pragma once

#include "EnumText.h"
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
    QUuid id = {};
    int restored = 0;
    int notRestored = 0;

    friend bool operator==(const PopoverUndone &, const PopoverUndone &) = default;
};

// The strip's notice that waiting files stayed in Review after the Automatic question.
struct PopoverKeptNotice
{
    QUuid id = {};
    int count = 0;

    friend bool operator==(const PopoverKeptNotice &, const PopoverKeptNotice &) = default;
};

// Everything the menu-bar popover shows, derived from plain inputs and never stored.
struct PopoverState
{
    using Status = SidebarFooterState::Status;

    // The big line.
    struct Headline
    {
        using Kind = PopoverEnums::HeadlineKind;

        Kind kind = Kind::looking;
        int count = 0; // count only: the waiting files

        [[nodiscard]] static Headline waiting(int count) { return {Kind::count, count}; }
        [[nodiscard]] static Headline allTidy() { return {Kind::allTidy, 0}; }
        [[nodiscard]] static Headline looking() { return {Kind::looking, 0}; }
        [[nodiscard]] static Headline paused() { return {Kind::paused, 0}; }
        [[nodiscard]] static Headline setup() { return {Kind::setup, 0}; }

        friend bool operator==(const Headline &, const Headline &) = default;
    };

    // One destination group, copied from its group count.
    struct Chip
    {
        QString name = {};
        qint64 count = 0;
        FileCategory category = FileCategory::other;
        bool isTrash = false;

        [[nodiscard]] static Chip of(const GroupCount &group)
        {
            return {.name = group.name, .count = group.count, .category = group.category, .isTrash = group.isTrash};
        }

        friend bool operator==(const Chip &, const Chip &) = default;
    };

    // The main button.
    struct Primary
    {
        using Kind = PopoverEnums::PrimaryKind;

        Kind kind = Kind::tidy;
        int count = 0;    // tidy only: the selected files, possibly none
        bool now = false; // tidy only: Automatic is on

        [[nodiscard]] static Primary tidy(int count, bool now) { return {Kind::tidy, count, now}; }
        [[nodiscard]] static Primary resumeWatching() { return {Kind::resumeWatching, 0, false}; }
        [[nodiscard]] static Primary finishSetup() { return {Kind::finishSetup, 0, false}; }

        friend bool operator==(const Primary &, const Primary &) = default;
    };

    // The newest tidy that can still be undone, as the strip names it.
    struct LastTidy
    {
        int moved = 0; // moved or trashed
        HistoryKind kind = HistoryKind::reviewed;
        QDateTime date = {};
        int folders = 0; // distinct destination folders of the moved files; trashed ones count none
        UndoAvailability availability = {};

        // None when `target` is absent or names no entry of `entries`.
        [[nodiscard]] static std::optional<LastTidy> of(const std::optional<UndoTarget> &target,
                                                        const QList<HistoryEntry> &entries);

        friend bool operator==(const LastTidy &, const LastTidy &) = default;
    };

    // The line under the buttons.
    struct Strip
    {
        using Kind = PopoverEnums::StripKind;

        Kind kind = Kind::lastTidy;
        int count = 0;        // failed, keptInReview; undone: files put back
        int notRestored = 0;  // undone only
        LastTidy last = {};   // lastTidy only

        [[nodiscard]] static Strip undone(int restored, int notRestored)
        {
            return {.kind = Kind::undone, .count = restored, .notRestored = notRestored};
        }
        [[nodiscard]] static Strip failed(int count) { return {.kind = Kind::failed, .count = count}; }
        [[nodiscard]] static Strip keptInReview(int count) { return {.kind = Kind::keptInReview, .count = count}; }
        [[nodiscard]] static Strip lastTidy(const LastTidy &tidy) { return {.kind = Kind::lastTidy, .last = tidy}; }

        friend bool operator==(const Strip &, const Strip &) = default;
    };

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

    friend bool operator==(const PopoverState &, const PopoverState &) = default;
};

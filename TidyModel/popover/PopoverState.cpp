/*
 * Turns plain inputs into everything the popover shows, with no access to the models themselves.
 * PopoverLastTidy::of works first, joining the undo target with the history entries to describe
 * what an undo would cover. Its result then goes into PopoverState::of as one input among many,
 * where fixed orders of precedence choose the headline, the main button and the strip. The
 * remaining methods give QML its forms of the result, with an invalid variant for an absent part.
 */
#include "PopoverState.h"

#include "TidyNotificationBatcher.h"
#include "text/Text.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {

// What of `entry` can still be put back: exact for the undo target, else its own records' word.
UndoAvailability availabilityOf(const HistoryEntry &entry, const UndoTarget &target)
{
    if (entry.id == target.entryID)
        return target.availability;
    const auto undoable = std::count_if(entry.records.cbegin(), entry.records.cend(),
                                        [](const HistoryRecord &record) { return record.isUndoable(); });
    // Only undoable records are counted, so an entry other than the target never yields `some`:
    // with 2 undoable records out of 3 it gives all of 2.
    return undoable > 0 ? UndoAvailability::all(int(undoable)) : UndoAvailability::none();
}

} // namespace

std::optional<PopoverLastTidy> PopoverLastTidy::of(const std::optional<UndoTarget> &target,
                                                   const QList<HistoryEntry> &entries)
{
    if (!target)
        return std::nullopt;
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&target](const HistoryEntry &candidate) {
        return candidate.id == target->entryID;
    });
    // Without its entry the target has no date, kind or records to describe, so there is no last
    // tidy to show.
    if (entry == entries.cend())
        return std::nullopt;

    QList<const HistoryEntry *> counted{&*entry};
    if (entry->kind == HistoryKind::automatic) {
        QList<const HistoryEntry *> earlier;
        for (const HistoryEntry &candidate : entries) {
            if (candidate.id != entry->id && candidate.kind == HistoryKind::automatic && candidate.isUndoable()
                && candidate.date <= entry->date)
                earlier.append(&candidate);
        }
        // Newest first is what the loop below relies on. The stable sort keeps entries with equal
        // dates in their list order.
        std::stable_sort(earlier.begin(), earlier.end(),
                         [](const HistoryEntry *a, const HistoryEntry *b) { return a->date > b->date; });
        for (const HistoryEntry *candidate : std::as_const(earlier)) {
            // The gap is measured from the tidy counted last, not from the newest one, so tidies
            // can chain. With gaps of 0.6 windows each, a third tidy 1.2 windows before the first
            // still counts. The first gap of a full window ends the search, as everything after it
            // is older still.
            if (candidate->date.msecsTo(counted.constLast()->date) >= TidyNotificationBatcher::mergeWindowMs)
                break;
            counted.append(candidate);
        }
    }

    PopoverLastTidy last{.kind = entry->kind, .date = entry->date};
    QSet<QString> folders;
    int available = 0;
    int availableOf = 0;
    for (const HistoryEntry *tidy : std::as_const(counted)) {
        last.moved += tidy->tidiedCount();
        last.entryIDs.append(tidy->id);
        for (const HistoryRecord &record : tidy->records) {
            // The set counts a folder once however many files went there.
            if (record.outcome.kind == RecordOutcome::Kind::moved && record.to)
                folders.insert(Text::parentPath(*record.to));
        }
        const UndoAvailability availability = availabilityOf(*tidy, *target);
        available += availability.count;
        // A tidy with nothing left adds all its files to the total, so the sum shows the loss. A
        // target with none of 3 files available plus an earlier tidy with all of 4 gives some, 4
        // of 7.
        availableOf += availability.kind == UndoAvailability::Kind::some   ? availability.of
                       : availability.kind == UndoAvailability::Kind::all ? availability.count
                                                                           : tidy->tidiedCount();
    }
    last.folders = int(folders.size());
    // A single tidy keeps the target's own availability unchanged; only a merged one is summed up.
    last.availability = counted.size() == 1 ? target->availability
                        : available == 0    ? UndoAvailability::none()
                        : available == availableOf ? UndoAvailability::all(available)
                                                   : UndoAvailability::some(available, availableOf);
    return last;
}

PopoverState PopoverState::of(const Inputs &inputs)
{
    PopoverState state;
    state.status = Status::of(inputs.watching, inputs.scanning, inputs.unreadableFolders);
    state.isMoving = inputs.moving;
    state.autoTidy = inputs.autoTidy;
    state.isEnabled = inputs.preferencesLoaded;
    state.confirmation = inputs.confirmation;
    state.backlogQuestion = inputs.backlogCount;

    const bool filesWait = inputs.waitingCount > 0;
    // Waiting files come before the paused state: with watching off and 5 files waiting, the
    // headline says 5 while the main button offers to resume watching.
    if (!inputs.setupComplete)
        state.headline = Headline::setup();
    else if (filesWait)
        state.headline = Headline::waiting(inputs.waitingCount);
    else if (!inputs.watching)
        state.headline = Headline::paused();
    else if (inputs.hasScanned)
        state.headline = Headline::allTidy();
    else
        state.headline = Headline::looking();

    // Missing or otherwise unreadable folders stay listed; only denied ones are left out.
    for (const QString &folder : inputs.watchedFolders) {
        const auto access = inputs.unreadableFolders.constFind(folder);
        if (access != inputs.unreadableFolders.cend() && access->state == FolderAccess::State::denied)
            continue;
        state.folderNames.append(Text::lastPathComponent(folder));
    }

    qint64 chipped = 0;
    for (const GroupCount &group : inputs.groupCounts) {
        if (state.chips.size() == 2)
            break;
        state.chips.append(Chip::of(group));
        chipped += group.count;
    }
    // With 10 files waiting and chips of 4 and 3, 3 remain. The lower bound keeps the number from
    // going negative if the groups add up to more than the waiting count.
    state.moreFiles = int(std::max<qint64>(0, inputs.waitingCount - chipped));

    if (!inputs.setupComplete) {
        state.showsReview = false;
        state.primary = Primary::finishSetup();
    } else {
        state.showsReview = filesWait;
        // With watching on and no files waiting, `primary` stays empty. With files waiting but
        // none selected, the tidy button is still there with a count of 0.
        if (!inputs.watching)
            state.primary = Primary::resumeWatching();
        else if (filesWait)
            state.primary = Primary::tidy(inputs.selectedCount, inputs.autoTidy);
    }

    // The strip has room for one message, so the first present wins: kept files, then an undo,
    // then a failure, then the last tidy.
    if (inputs.keptNotice)
        state.strip = Strip::keptInReview(inputs.keptNotice->count);
    else if (inputs.undone)
        state.strip = Strip::undone(inputs.undone->restored, inputs.undone->notRestored);
    else if (inputs.failure)
        state.strip = Strip::failed(inputs.failure->count);
    else if (inputs.lastTidy)
        state.strip = Strip::lastTidy(*inputs.lastTidy);
    return state;
}

QStringList PopoverState::blockedFolders() const
{
    return status.kind == Status::Kind::blocked ? status.folders : QStringList();
}

bool PopoverState::reviewIsDefault() const
{
    // While watching is paused the main button is resumeWatching, so Review is not the default
    // even with files waiting.
    return showsReview && !autoTidy && primary && primary->kind == Primary::Kind::tidy;
}

QString PopoverLastTidy::availabilityName() const
{
    switch (availability.kind) {
    case UndoAvailability::Kind::all:
        return QStringLiteral("all");
    case UndoAvailability::Kind::some:
        return QStringLiteral("some");
    case UndoAvailability::Kind::none:
        break;
    }
    return QStringLiteral("none");
}

QVariantList PopoverState::chipValues() const
{
    QVariantList values;
    values.reserve(chips.size());
    for (const Chip &chip : chips)
        values.append(QVariant::fromValue(chip));
    return values;
}

QVariant PopoverState::primaryValue() const
{
    return primary ? QVariant::fromValue(*primary) : QVariant();
}

QVariant PopoverState::stripValue() const
{
    return strip ? QVariant::fromValue(*strip) : QVariant();
}

QVariant PopoverState::confirmationValue() const
{
    return confirmation ? QVariant::fromValue(*confirmation) : QVariant();
}

QVariant PopoverState::backlogQuestionValue() const
{
    // A count of 0 still makes a valid variant, so QML can tell it from no question at all.
    return backlogQuestion ? QVariant(*backlogQuestion) : QVariant();
}

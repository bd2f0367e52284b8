#include "PopoverState.h"

#include "text/Text.h"

#include <QSet>

#include <algorithm>
#include <array>

std::optional<PopoverLastTidy> PopoverLastTidy::of(const std::optional<UndoTarget> &target,
                                                                 const QList<HistoryEntry> &entries)
{
    if (!target)
        return std::nullopt;
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&target](const HistoryEntry &candidate) {
        return candidate.id == target->entryID;
    });
    if (entry == entries.cend())
        return std::nullopt;

    QSet<QString> folders;
    for (const HistoryRecord &record : entry->records) {
        if (record.outcome.kind == RecordOutcome::Kind::moved && record.to)
            folders.insert(Text::parentPath(*record.to));
    }
    return PopoverLastTidy{.moved = entry->tidiedCount(),
                    .kind = entry->kind,
                    .date = entry->date,
                    .folders = int(folders.size()),
                    .availability = target->availability};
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
    state.moreFiles = int(std::max<qint64>(0, inputs.waitingCount - chipped));

    if (!inputs.setupComplete) {
        state.showsReview = false;
        state.primary = Primary::finishSetup();
    } else {
        state.showsReview = filesWait;
        if (!inputs.watching)
            state.primary = Primary::resumeWatching();
        else if (filesWait)
            state.primary = Primary::tidy(inputs.selectedCount, inputs.autoTidy);
    }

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
    return backlogQuestion ? QVariant(*backlogQuestion) : QVariant();
}

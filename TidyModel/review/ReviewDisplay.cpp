#include "ReviewDisplay.h"

#include "text/Text.h"

#include <algorithm>
#include <array>

namespace {

QStringList sortedFolders(const QStringList &folders)
{
    QStringList sorted = folders;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return Text::plainLess(Text::composed(a), Text::composed(b));
    });
    return sorted;
}

bool isFilterSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

template<typename Kind, std::size_t N>
std::optional<Kind> kindFromString(const std::array<Kind, N> &kinds, const QString &text)
{
    for (const Kind kind : kinds) {
        if (toString(kind) == text)
            return kind;
    }
    return std::nullopt;
}

} // namespace

QString ReviewFilter::trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isFilterSpace(text.at(begin)))
        ++begin;
    while (end > begin && isFilterSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

ReviewPhase ReviewDisplayState::phase() const
{
    if (!hasScanned)
        return ReviewPhase::loading();
    if (pendingCount == 0 && watchedFolderCount >= 1 && unreadableFolders.size() == watchedFolderCount)
        return ReviewPhase::blocked(sortedFolders(unreadableFolders));
    if (visibleCount >= 1)
        return ReviewPhase::files();
    if (pendingCount > 0) {
        const QString text = ReviewFilter::trimmed(filterText);
        if (!text.isEmpty())
            return ReviewPhase::noMatches(text);
        if (folderFilter)
            return ReviewPhase::folderClear(*folderFilter);
        return ReviewPhase::allTidy();
    }
    return hasSettled ? ReviewPhase::allTidy() : ReviewPhase::loading();
}

ReviewHeadline ReviewDisplayState::headline() const
{
    switch (phase().kind) {
    case ReviewPhase::Kind::loading:
        return ReviewHeadline::looking();
    case ReviewPhase::Kind::allTidy:
        return ReviewHeadline::allTidy();
    default:
        break;
    }
    if (folderFilter)
        return ReviewHeadline::filesInFolder(visibleCount, *folderFilter);
    return ReviewHeadline::files(visibleCount);
}

ReviewSubhead ReviewDisplayState::subhead() const
{
    if (phase().kind != ReviewPhase::Kind::files)
        return ReviewSubhead::none();
    if (autoTidyOn)
        return autoTidyPause ? ReviewSubhead::autoTidyPaused() : ReviewSubhead::heldBack();
    if (visibleCount < bigBatchThreshold)
        return ReviewSubhead::goingInto(folderGroupCount, hasTrashGroup);
    return ReviewSubhead::bigBatch(folderGroupCount, hasTrashGroup);
}

std::optional<MenuBarTip> ReviewDisplayState::menuBarTip() const
{
    if (!showsMenuBarTip)
        return std::nullopt;
    switch (phase().kind) {
    case ReviewPhase::Kind::files:
        return MenuBarTip::filesWaiting;
    case ReviewPhase::Kind::allTidy:
    case ReviewPhase::Kind::folderClear:
        return MenuBarTip::allClear;
    case ReviewPhase::Kind::loading:
    case ReviewPhase::Kind::blocked:
    case ReviewPhase::Kind::noMatches:
        break;
    }
    return std::nullopt;
}

QList<ReviewNotice> ReviewDisplayState::notices() const
{
    QList<ReviewNotice> notices;
    if (!unreadableFolders.isEmpty() && (unreadableFolders.size() < watchedFolderCount || pendingCount > 0))
        notices.append(ReviewNotice::blockedFolders(sortedFolders(unreadableFolders)));
    if (autoTidyPause)
        notices.append(ReviewNotice::autoTidyPaused(*autoTidyPause));
    if (failure)
        notices.append(ReviewNotice::failed(*failure));
    return notices;
}

QString ReviewNotice::id() const
{
    switch (kind) {
    case Kind::blockedFolders:
        return QStringLiteral("blocked");
    case Kind::autoTidyPaused:
        return QStringLiteral("paused");
    case Kind::failed:
        return QStringLiteral("failed");
    }
    return {};
}

QString toString(ReviewPhase::Kind kind)
{
    using Kind = ReviewPhase::Kind;
    switch (kind) {
    case Kind::blocked:
        return QStringLiteral("blocked");
    case Kind::noMatches:
        return QStringLiteral("noMatches");
    case Kind::folderClear:
        return QStringLiteral("folderClear");
    case Kind::loading:
        return QStringLiteral("loading");
    case Kind::allTidy:
        return QStringLiteral("allTidy");
    case Kind::files:
        return QStringLiteral("files");
    }
    return {};
}

std::optional<ReviewPhase::Kind> reviewPhaseKindFromString(const QString &text)
{
    using Kind = ReviewPhase::Kind;
    return kindFromString(std::array{Kind::blocked, Kind::noMatches, Kind::folderClear, Kind::loading,
                                     Kind::allTidy, Kind::files},
                          text);
}

QString toString(ReviewHeadline::Kind kind)
{
    using Kind = ReviewHeadline::Kind;
    switch (kind) {
    case Kind::files:
        return QStringLiteral("files");
    case Kind::filesInFolder:
        return QStringLiteral("filesInFolder");
    case Kind::looking:
        return QStringLiteral("looking");
    case Kind::allTidy:
        return QStringLiteral("allTidy");
    }
    return {};
}

std::optional<ReviewHeadline::Kind> reviewHeadlineKindFromString(const QString &text)
{
    using Kind = ReviewHeadline::Kind;
    return kindFromString(std::array{Kind::files, Kind::filesInFolder, Kind::looking, Kind::allTidy}, text);
}

QString toString(ReviewSubhead::Kind kind)
{
    using Kind = ReviewSubhead::Kind;
    switch (kind) {
    case Kind::goingInto:
        return QStringLiteral("goingInto");
    case Kind::bigBatch:
        return QStringLiteral("bigBatch");
    case Kind::heldBack:
        return QStringLiteral("heldBack");
    case Kind::autoTidyPaused:
        return QStringLiteral("autoTidyPaused");
    case Kind::none:
        return QStringLiteral("none");
    }
    return {};
}

std::optional<ReviewSubhead::Kind> reviewSubheadKindFromString(const QString &text)
{
    using Kind = ReviewSubhead::Kind;
    return kindFromString(std::array{Kind::goingInto, Kind::bigBatch, Kind::heldBack, Kind::autoTidyPaused, Kind::none},
                          text);
}

QString toString(MenuBarTip tip)
{
    switch (tip) {
    case MenuBarTip::filesWaiting:
        return QStringLiteral("filesWaiting");
    case MenuBarTip::allClear:
        return QStringLiteral("allClear");
    }
    return {};
}

std::optional<MenuBarTip> menuBarTipFromString(const QString &text)
{
    return kindFromString(std::array{MenuBarTip::filesWaiting, MenuBarTip::allClear}, text);
}

QString toString(ReviewNotice::Kind kind)
{
    using Kind = ReviewNotice::Kind;
    switch (kind) {
    case Kind::blockedFolders:
        return QStringLiteral("blockedFolders");
    case Kind::autoTidyPaused:
        return QStringLiteral("autoTidyPaused");
    case Kind::failed:
        return QStringLiteral("failed");
    }
    return {};
}

std::optional<ReviewNotice::Kind> reviewNoticeKindFromString(const QString &text)
{
    using Kind = ReviewNotice::Kind;
    return kindFromString(std::array{Kind::blockedFolders, Kind::autoTidyPaused, Kind::failed}, text);
}

/*
 * Works out the Review screen's phase, headline, subhead, menu bar tip and notices from one
 * snapshot, keeping nothing between calls. phase() tests its cases in a fixed order and the first
 * that fits wins; headline, subhead and tip ask it again, so they agree with the screen shown. The
 * notices read the snapshot directly and cover what the blocked phase leaves out.
 */
#include "ReviewDisplay.h"

#include "text/Text.h"

#include <algorithm>
#include <array>

namespace {

QStringList sortedFolders(const QStringList &folders)
{
    // The result must not depend on the order the caller lists the folders in: phases and notices
    // compare by value, so another order would count as a change.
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
    // At least one watched folder is required, since 0 unreadable of 0 watched would otherwise
    // count as blocked. With 3 of 3 unreadable and one file still pending this case is passed
    // over, and notices() names the folders instead.
    if (pendingCount == 0 && watchedFolderCount >= 1 && unreadableFolders.size() == watchedFolderCount)
        return ReviewPhase::blocked(sortedFolders(unreadableFolders));
    if (visibleCount >= 1)
        return ReviewPhase::files();
    // Files wait but none is visible. With both filters set the text is named first; a filter of
    // spaces alone counts as no text.
    if (pendingCount > 0) {
        const QString text = ReviewFilter::trimmed(filterText);
        if (!text.isEmpty())
            return ReviewPhase::noMatches(text);
        if (folderFilter)
            return ReviewPhase::folderClear(*folderFilter);
        return ReviewPhase::allTidy();
    }
    // Nothing waits: until the scans have settled, an empty result still reads as loading.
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
    // The blocked, noMatches and folderClear phases come here as well as files.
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

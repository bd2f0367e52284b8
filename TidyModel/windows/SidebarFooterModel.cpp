/*
 * Derives the sidebar footer's status, mode and folder names from the preferences and the Review
 * model, and passes on its button's actions. A change of any input that the state is built from
 * runs into inputChanged, which derives the whole state again and notifies only if it differs from
 * the last one announced. Toggling writes to the preferences alone; the new status comes back
 * through their watchingChanged signal.
 */
#include "SidebarFooterModel.h"

#include "Preferences.h"
#include "ReviewModel.h"

#include "text/Text.h"

#include <algorithm>

SidebarFooterState::Status SidebarFooterState::Status::of(bool watching, bool scanning,
                                                          const QHash<QString, FolderAccess> &unreadableFolders)
{
    QStringList denied;
    for (auto it = unreadableFolders.cbegin(); it != unreadableFolders.cend(); ++it) {
        if (it.value().state == FolderAccess::State::denied)
            denied.append(Text::lastPathComponent(it.key()));
    }
    // Tested before the two flags, so a single denied folder gives blocked even with watching off
    // or a scan running.
    if (!denied.isEmpty()) {
        // QHash iterates in no fixed order. Unsorted, the same denied folders could come out in
        // another order, and inputChanged would take that for a change.
        std::sort(denied.begin(), denied.end(), Text::plainLess);
        return blocked(denied);
    }
    // A running scan counts only while watching: with watching off and scanning on, the result is
    // paused.
    if (watching)
        return scanning ? checking() : Status::watching();
    return paused();
}

SidebarFooterState SidebarFooterState::of(bool watching, bool autoTidy, bool scanning,
                                          const QStringList &watchedFolders,
                                          const QHash<QString, FolderAccess> &unreadableFolders)
{
    QStringList names;
    names.reserve(watchedFolders.size());
    for (const QString &folder : watchedFolders)
        names.append(Text::lastPathComponent(folder));
    return {.status = Status::of(watching, scanning, unreadableFolders),
            .mode = autoTidy ? Mode::automatic : Mode::askFirst,
            .watchedFolderNames = names};
}

SidebarFooterModel::SidebarFooterModel(Preferences &preferences, ReviewModel &review,
                                       std::shared_ptr<SystemSettingsOpening> settings, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_review(review)
    , m_settings(std::move(settings))
{
    Q_ASSERT(m_settings);
    // Taken at construction so that the first inputChanged compares with the real state, not with
    // a default one.
    m_notified = state();
    connect(&m_preferences, &Preferences::watchingChanged, this, &SidebarFooterModel::inputChanged);
    connect(&m_preferences, &Preferences::autoTidyChanged, this, &SidebarFooterModel::inputChanged);
    connect(&m_review, &ReviewModel::isScanningChanged, this, &SidebarFooterModel::inputChanged);
    connect(&m_preferences, &Preferences::watchedFoldersChanged, this, &SidebarFooterModel::inputChanged);
    connect(&m_review, &ReviewModel::unreadableFoldersChanged, this, &SidebarFooterModel::inputChanged);
    connect(&m_preferences, &Preferences::isLoadedChanged, this, &SidebarFooterModel::isLoadedChanged);
}

SidebarFooterState SidebarFooterModel::state() const
{
    return SidebarFooterState::of(m_preferences.watching(), m_preferences.autoTidy(), m_review.isScanning(),
                                  m_preferences.watchedFolders(), m_review.unreadableFolders());
}

bool SidebarFooterModel::isLoaded() const
{
    return m_preferences.isLoaded();
}

void SidebarFooterModel::toggleWatching()
{
    if (!m_preferences.isLoaded())
        return;
    m_preferences.setWatching(!m_preferences.watching());
}

void SidebarFooterModel::openFolderAccessSettings()
{
    m_settings->openFilesAndFolders();
}

void SidebarFooterModel::inputChanged()
{
    const SidebarFooterState now = state();
    if (now == m_notified)
        return;
    // Stored before the signal, so that a slot which changes an input and gets back here compares
    // with the state being announced.
    m_notified = now;
    Q_EMIT stateChanged();
}

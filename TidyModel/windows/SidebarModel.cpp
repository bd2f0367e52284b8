/*
 * Turns the navigation, Review's counts, the rules and the watched folders into rows, badges and a
 * selected key, and turns a chosen key back into a screen and folder filter. Choosing a row
 * doesn't set the selection here: it changes Navigation and ReviewModel, whose signals lead to
 * refreshSelection, which reads the selection back from them. Folder rows are served from the
 * cached list, so refreshFolders has to run whenever their inputs change; the selection and both
 * counts are read live, and their cached values serve only for comparison.
 */
#include "SidebarModel.h"

#include "Preferences.h"
#include "ReviewModel.h"
#include "RuleBook.h"

#include "text/Text.h"

#include <QCoreApplication>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

// Shared by key(), selectionFor() and refreshFolders(). All three must use the same prefix, or a
// folder row's key would no longer match the selection.
const QString folderPrefix = u"folder:"_s;

} // namespace

SidebarModel::SidebarModel(Navigation &navigation, ReviewModel &review, RuleBook &rules, Preferences &preferences,
                           QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_review(review)
    , m_rules(rules)
    , m_preferences(preferences)
{
    m_selection = selection();
    m_ruleCount = ruleCount();
    refreshFolders();
    connect(&m_navigation, &Navigation::screenChanged, this, &SidebarModel::refreshSelection);
    connect(&m_review, &ReviewModel::folderFilterChanged, this, &SidebarModel::refreshSelection);
    connect(&m_review, &ReviewModel::pendingCountChanged, this, &SidebarModel::reviewCountChanged);
    connect(&m_review, &ReviewModel::folderCountsChanged, this, &SidebarModel::refreshFolders);
    connect(&m_preferences, &Preferences::watchedFoldersChanged, this, &SidebarModel::refreshFolders);
    connect(&m_rules, &RuleBook::rulesChanged, this, &SidebarModel::refreshRuleCount);
    // An event filter on the application object sees the events of other objects in its thread
    // too, which is why eventFilter also tests the receiver.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool SidebarModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        localeChanged();
    return QObject::eventFilter(watched, event);
}

void SidebarModel::localeChanged()
{
    // The counts are the same, but the badge texts are rebuilt, so the rows differ if a badge now
    // reads differently. The other two badges are formatted on each read and have no cached text
    // to compare, so their signals go out unconditionally.
    refreshFolders();
    Q_EMIT reviewCountChanged();
    Q_EMIT ruleCountChanged();
}

QString SidebarModel::selection() const
{
    return key(SidebarSelection::current(m_navigation, m_review));
}

int SidebarModel::reviewCount() const
{
    return m_review.pendingCount();
}

int SidebarModel::ruleCount() const
{
    // Every rule, enabled or not.
    return int(m_rules.rules().size());
}

void SidebarModel::select(const QString &key)
{
    if (const std::optional<SidebarSelection> chosen = selectionFor(key))
        chosen->apply(m_navigation, m_review);
}

void SidebarModel::showScreen(Screen screen)
{
    if (isScreen(screen))
        SidebarSelection::showing(screen).apply(m_navigation, m_review);
}

void SidebarModel::showFolder(const QString &path)
{
    if (!path.isEmpty())
        SidebarSelection::limitedTo(path).apply(m_navigation, m_review);
}

QString SidebarModel::key(const SidebarSelection &selection)
{
    switch (selection.kind) {
    case SidebarSelection::Kind::screen:
        return EnumText::toString(selection.screen);
    case SidebarSelection::Kind::folder:
        return folderPrefix + selection.folder;
    }
    Q_UNREACHABLE();
}

std::optional<SidebarSelection> SidebarModel::selectionFor(const QString &key)
{
    // "folder:/a/Downloads" gives the path "/a/Downloads"; "folder:" alone gives none. Any other
    // text has to be a screen's case name.
    if (key.startsWith(folderPrefix)) {
        const QString path = key.mid(folderPrefix.size());
        if (path.isEmpty())
            return std::nullopt;
        return SidebarSelection::limitedTo(path);
    }
    if (const std::optional<Screen> screen = enumFromString<Screen>(key))
        return SidebarSelection::showing(*screen);
    return std::nullopt;
}

QString SidebarModel::folderSymbol(const QString &path)
{
    // The slash is part of the test: "/a/Downloads" matches, "/a/OldDownloads" and "/a/Downloads/"
    // don't.
    return path.endsWith(u"/Downloads"_s) ? u"arrow.down.circle"_s : u"desktopcomputer"_s;
}

QString SidebarModel::badgeText(qint64 count, const QLocale &locale)
{
    QLocale grouping = locale;
    // Clears only the option that leaves out group separators and keeps the locale's others, so
    // 1234 reads "1,234" in US English.
    grouping.setNumberOptions(grouping.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(count);
}

void SidebarModel::refreshSelection()
{
    const QString now = selection();
    if (now == m_selection)
        return;
    m_selection = now;
    Q_EMIT selectionChanged();
}

void SidebarModel::refreshFolders()
{
    const FolderCountMap &counts = m_review.folderCounts();
    QList<SidebarFolder> folders;
    const QStringList watched = m_preferences.watchedFolders();
    folders.reserve(watched.size());
    for (const QString &path : watched) {
        // Review counts by the standardised folder a file lies in.
        const int count = counts.value(Text::standardized(path), 0);
        // The key holds the path as stored, not the standardised form used to look up the count,
        // because selections compare folders as exact text.
        folders.append({.key = folderPrefix + path,
                        .path = path,
                        .title = Text::lastPathComponent(path),
                        .symbol = folderSymbol(path),
                        .count = count,
                        .badge = badgeText(count)});
    }
    if (folders == m_folders)
        return;
    m_folders = folders;
    Q_EMIT foldersChanged();
}

void SidebarModel::refreshRuleCount()
{
    // Only the number matters: replacing one rule among five with another sends no signal.
    const int now = ruleCount();
    if (now == m_ruleCount)
        return;
    m_ruleCount = now;
    Q_EMIT ruleCountChanged();
}

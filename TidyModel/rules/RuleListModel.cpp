/*
 * Turns the book's rules into finished display rows, filtered by the typed text, and answers
 * questions about them by rule id. A new book, a rule change and a new filter each lead to a full
 * rebuild. A preference change goes through a reader that rebuilds only when the rows' texts
 * depend on it. The rebuild compares its results with the state kept from the last one, so counts,
 * ids and subhead are announced only when they differ. Selection steps and move targets are worked
 * out from the rows as last built.
 */
#include "RuleListModel.h"

#include "Preferences.h"
#include "RuleBook.h"
#include "RuleDraft.h"
#include "text/Text.h"

#include <QCoreApplication>

RowPosition rowPosition(const QString &id, const QStringList &ids)
{
    // The first and last element may only be read from a list that has one, so this check comes
    // first.
    if (ids.isEmpty())
        return RowPosition::middle;
    const bool first = ids.constFirst() == id;
    const bool last = ids.constLast() == id;
    if (first && last)
        return RowPosition::only;
    if (first)
        return RowPosition::first;
    if (last)
        return RowPosition::last;
    return RowPosition::middle;
}

namespace {

const QString &keyOf(const RuleListRow &row)
{
    return row.id;
}

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

} // namespace

RuleListModel::RuleListModel(QObject *parent)
    : KeyedListModel(QMetaEnum::fromType<Role>(), keyOf, value, parent)
{
    // Set without a signal: the filter is still empty here, so this is the plain sentence, and the
    // first rebuild has a value to compare with.
    m_subhead = subheadText();
}

void RuleListModel::setBook(RuleBook *book)
{
    if (m_book == book)
        return;
    if (m_book)
        disconnect(m_book, nullptr, this, nullptr);
    m_book = book;
    if (m_book)
        connect(m_book, &RuleBook::rulesChanged, this, &RuleListModel::rebuild);
    Q_EMIT bookChanged();
    // Runs after the signal, so a handler of bookChanged still sees the previous book's rows.
    rebuild();
}

void RuleListModel::setPreferences(Preferences *preferences)
{
    if (m_preferences == preferences)
        return;
    if (m_preferences)
        disconnect(m_preferences, nullptr, this, nullptr);
    m_preferences = preferences;
    if (m_preferences) {
        // All four signals share one slot, which finds out by comparison what really changed.
        for (const auto signal : {&Preferences::watchedFoldersChanged, &Preferences::groupByMonthChanged,
                                  &Preferences::modeChanged, &Preferences::unmatchedFolderChanged}) {
            connect(m_preferences, signal, this, &RuleListModel::readPreferences);
        }
    }
    Q_EMIT preferencesChanged();
    readPreferences();
}

void RuleListModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    // Read before the filter is replaced, since it is derived from it. Going from "" to a single
    // space changes the filter but not whether it filters.
    const bool wasFiltering = isFiltering();
    m_filter = filter;
    Q_EMIT filterChanged();
    if (wasFiltering != isFiltering())
        Q_EMIT isFilteringChanged();
    rebuild();
}

QStringList RuleListModel::shownIds() const
{
    QStringList ids;
    ids.reserve(rows().size());
    for (const RuleListRow &row : rows())
        ids.append(row.id);
    return ids;
}

QString RuleListModel::subheadText() const
{
    if (!isFiltering())
        return QCoreApplication::translate("RulesScreen", "The first rule that matches a file wins. Drag to reorder.");
    //: Rules subhead while filtering. Plural by the number of all rules; then how many match, then the filter text.
    return QCoreApplication::translate("RulesScreen", "%n rules. Showing %1 that match “%2”.", nullptr, m_totalCount)
        .arg(QString::number(m_shownCount), m_filter);
}

int RuleListModel::rowOf(const QString &id) const
{
    return int(shownIds().indexOf(id));
}

QString RuleListModel::step(const QString &selection, int offset) const
{
    QList<QUuid> ids;
    for (const RuleListRow &row : rows())
        ids.append(QUuid::fromString(row.id));
    // No selection is passed on as an absent value, not as a null id that would be looked up in
    // the list.
    const std::optional<QUuid> current = selection.isEmpty() ? std::nullopt : std::optional(QUuid::fromString(selection));
    const std::optional<QUuid> next = RuleSelection::step(current, ids, offset);
    return next ? idText(*next) : QString();
}

QString RuleListModel::resolve(const QString &selection) const
{
    return rowOf(selection) >= 0 ? selection : QString();
}

// With book indexes 0, 3 and 5 shown, moving the first row by 1 gives 3: once the rule has left
// index 0, its neighbour slides to 2 and the rule lands right behind it. Moving the last row by -1
// also gives 3, and there the neighbour slides to 4.
int RuleListModel::moveTarget(const QString &id, int offset) const
{
    const int row = rowOf(id);
    const int target = row + offset;
    if (row < 0 || offset == 0 || target < 0 || target >= rows().size())
        return -1;
    // Taking the place of the shown neighbour puts the rule just past it, whatever
    // hidden rules lie between.
    return rows().at(target).bookIndex;
}

QVariant RuleListModel::value(const RuleListRow &row, int role)
{
    switch (Role(role)) {
    case RuleIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case TitleRole:
        return row.title;
    case IsEnabledRole:
        return row.enabled;
    case NeedsNewerVersionRole:
        return row.needsNewerVersion;
    case IsInactiveRole:
        return !row.enabled || row.needsNewerVersion;
    case IsTrashRole:
        return row.isTrash;
    case CategoryRole:
        return row.category;
    case DestinationTextRole:
        return row.destinationText;
    case SummaryRole:
        return row.summary;
    case AccessibilityLabelRole:
        return row.accessibilityLabel;
    case PositionRole:
        return int(row.position);
    case IsFirstRuleRole:
        return row.isFirstRule;
    case BookIndexRole:
        return row.bookIndex;
    }
    // Reached for a role outside the enumeration: the view gets an invalid value.
    return {};
}

void RuleListModel::readPreferences()
{
    // These values stand when no preferences are set, so taking the preferences away resets the
    // properties and the row texts.
    bool byMonth = false;
    QStringList parents;
    bool monthFolders = false;
    QString unmatched;
    if (m_preferences) {
        byMonth = m_preferences->groupByMonth();
        for (const QString &folder : m_preferences->watchedFolders())
            parents.append(Text::lastPathComponent(folder));
        monthFolders = m_preferences->mode() == OrganizeMode::byDate;
        unmatched = m_preferences->unmatchedFolder();
    }
    if (m_monthFolders != monthFolders) {
        m_monthFolders = monthFolders;
        Q_EMIT monthFoldersChanged();
    }
    if (m_unmatchedFolder != unmatched) {
        m_unmatchedFolder = unmatched;
        Q_EMIT unmatchedFolderChanged();
    }
    // Only these two go into the row texts. The month folders mode and the unmatched folder have
    // properties of their own and need no rebuild.
    if (m_byMonth != byMonth || m_parents != parents) {
        m_byMonth = byMonth;
        m_parents = parents;
        rebuild();
    }
}

void RuleListModel::rebuild()
{
    // Held for the whole function because the pointers collected below point into this list.
    const QList<Rule> rules = m_book ? m_book->rules() : QList<Rule>();
    const TidyLocations locations = m_book ? m_book->locations() : TidyLocations();
    // Taken before the rows are replaced, to tell at the end whether the shown ids or their order
    // changed.
    const QStringList before = shownIds();

    QList<const Rule *> shown;
    QList<int> indexes;
    for (int index = 0; index < rules.size(); ++index) {
        if (RuleFilter::matches(rules.at(index), m_filter, locations)) {
            shown.append(&rules.at(index));
            indexes.append(index);
        }
    }
    // The full id list must exist before the first row is made, since a row's position depends on
    // which id comes last.
    QStringList ids;
    for (const Rule *rule : std::as_const(shown))
        ids.append(idText(rule->id));

    QList<RuleListRow> items;
    items.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Rule &rule = *shown.at(i);
        const RuleTarget target = RuleTarget::of(rule, locations);
        // Position counts the shown rows, the last two fields the whole list. If the filter hides
        // rule 0 and shows rules 1 and 4, rule 1 gets the first position, but isFirstRule is false
        // and bookIndex is 1.
        items.append({
            .id = ids.at(i),
            .name = rule.name,
            .title = RuleRowText::title(rule),
            .enabled = rule.enabled,
            .needsNewerVersion = RuleRowText::needsNewerVersion(rule),
            .isTrash = rule.action == RuleAction::trash,
            .category = rule.action == RuleAction::trash ? QStringLiteral("trash") : toString(rule.category()),
            .destinationText = RuleRowText::destinationText(target, m_byMonth, m_parents),
            .summary = RuleMatchSummary::of(rule).text(),
            .accessibilityLabel = RuleRowText::accessibilityLabel(rule, target, m_byMonth),
            .position = rowPosition(ids.at(i), ids),
            .isFirstRule = indexes.at(i) == 0,
            .bookIndex = indexes.at(i),
        });
    }

    // The rows go in before the signals below, so their handlers can already read the new ones.
    applyItems(items);
    if (m_totalCount != rules.size()) {
        m_totalCount = int(rules.size());
        Q_EMIT totalCountChanged();
    }
    if (m_shownCount != items.size()) {
        m_shownCount = int(items.size());
        Q_EMIT shownCountChanged();
    }
    // Compares ids and not counts, so a reorder or a swap of one rule for another is announced
    // too.
    if (before != ids)
        Q_EMIT shownIdsChanged();
    // The subhead names the filter as typed, even when the rows stay the same.
    if (const QString subhead = subheadText(); subhead != m_subhead) {
        // Comes last because the text is built from both counts, which have to be up to date by
        // then.
        m_subhead = subhead;
        Q_EMIT subheadChanged();
    }
}

#pragma once

#include "KeyedListModel.h"
#include "RuleRowTexts.h"
#include "rules/Rule.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Preferences;
class RuleBook;

// The meta-object of this header's enumerations: their case names are their texts.
namespace RuleListEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(RuleRowPosition)

// A row's place among the rows shown: gives it its corners and its divider.
enum class RowPosition { only, first, middle, last };
Q_ENUM_NS(RowPosition)

} // namespace RuleListEnums

using RowPosition = RuleListEnums::RowPosition;

// One rule as its row on the Rules screen shows it.
struct RuleListRow
{
    QString id{};
    QString name{};
    QString title{};
    bool enabled = true;
    bool needsNewerVersion = false;
    bool isTrash = false;
    QString category{};
    QString destinationText{};
    QString summary{};
    QString accessibilityLabel{};
    RowPosition position = RowPosition::middle;
    // First of all rules, not only of those shown: no "Move to Top".
    bool isFirstRule = false;
    // Its place in the whole list, for reordering.
    int bookIndex = 0;

    friend bool operator==(const RuleListRow &, const RuleListRow &) = default;
};

// The place of `id` among `ids`; middle for an empty list or an id not in it.
[[nodiscard]] RowPosition rowPosition(const QString &id, const QStringList &ids);

// The rules the Rules screen lists: all of them, or those the filter lets through,
// in their order, keyed by rule id. Follows the book and the preferences it is given.
class RuleListModel : public KeyedListModel<RuleListRow, QString>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RuleBook *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(Preferences *preferences READ preferences WRITE setPreferences NOTIFY preferencesChanged)
    // As typed; only its trimmed form filters.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool isFiltering READ isFiltering NOTIFY isFilteringChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)
    // The rule ids shown, in order.
    Q_PROPERTY(QStringList shownIds READ shownIds NOTIFY shownIdsChanged)
    Q_PROPERTY(QString subhead READ subhead NOTIFY subheadChanged)
    // Month folders are on: rules are paused.
    Q_PROPERTY(bool monthFolders READ monthFolders NOTIFY monthFoldersChanged)
    // Where files no rule matches go; empty: they stay.
    Q_PROPERTY(QString unmatchedFolder READ unmatchedFolder NOTIFY unmatchedFolderChanged)

public:
    enum Role {
        RuleIdRole = Qt::UserRole + 1,
        NameRole,
        TitleRole,
        IsEnabledRole,
        NeedsNewerVersionRole,
        IsInactiveRole,
        IsTrashRole,
        CategoryRole,
        DestinationTextRole,
        SummaryRole,
        AccessibilityLabelRole,
        PositionRole,
        IsFirstRuleRole,
        BookIndexRole,
    };
    Q_ENUM(Role)

    explicit RuleListModel(QObject *parent = nullptr);

    [[nodiscard]] RuleBook *book() const { return m_book; }
    void setBook(RuleBook *book);
    [[nodiscard]] Preferences *preferences() const { return m_preferences; }
    void setPreferences(Preferences *preferences);
    [[nodiscard]] const QString &filter() const { return m_filter; }
    void setFilter(const QString &filter);

    [[nodiscard]] bool isFiltering() const { return !m_filter.trimmed().isEmpty(); }
    [[nodiscard]] int totalCount() const { return m_totalCount; }
    [[nodiscard]] int shownCount() const { return m_shownCount; }
    [[nodiscard]] QStringList shownIds() const;
    [[nodiscard]] const QString &subhead() const { return m_subhead; }
    [[nodiscard]] bool monthFolders() const { return m_monthFolders; }
    [[nodiscard]] const QString &unmatchedFolder() const { return m_unmatchedFolder; }

    [[nodiscard]] const QList<RuleListRow> &rows() const { return currentItems(); }
    // The shown row of `id`, -1 when it is not shown.
    Q_INVOKABLE int rowOf(const QString &id) const;
    // The selection `offset` rows away among those shown, clamped; "" when none is shown.
    Q_INVOKABLE QString step(const QString &selection, int offset) const;
    // The selection while it is shown, else "".
    Q_INVOKABLE QString resolve(const QString &selection) const;
    // Where in the whole list the rule goes to move `offset` rows among those shown
    // (its index once moved); -1 when no shown row is there.
    Q_INVOKABLE int moveTarget(const QString &id, int offset) const;

    [[nodiscard]] static QVariant value(const RuleListRow &row, int role);

Q_SIGNALS:
    void bookChanged();
    void preferencesChanged();
    void filterChanged();
    void isFilteringChanged();
    void totalCountChanged();
    void shownCountChanged();
    void shownIdsChanged();
    void subheadChanged();
    void monthFoldersChanged();
    void unmatchedFolderChanged();

private:
    void rebuild();
    void readPreferences();
    [[nodiscard]] QString subheadText() const;

    QPointer<RuleBook> m_book;
    QPointer<Preferences> m_preferences;
    QString m_filter;
    int m_totalCount = 0;
    int m_shownCount = 0;
    QString m_subhead;
    bool m_byMonth = false;
    QStringList m_parents;
    bool m_monthFolders = false;
    QString m_unmatchedFolder;
};

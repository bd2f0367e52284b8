#pragma once

#include "ReviewRows.h"

#include <QAbstractListModel>
#include <QList>

// The Review list as the screen draws it. Each new list is applied as a diff keyed
// by row id, so that rows that stay keep their place in the view (selection, focus,
// scroll position) and only what changed is announced. Main thread only.
class ReviewRowModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        GroupIdRole,
        KindRole, // "header", "file" or "more"
        IsLastInGroupRole,
        // header
        NameRole,
        CategoryRole, // header and file
        IsTrashRole,
        DestinationPathRole,
        ByMonthRole,
        OlderThanDaysRole, // null when absent
        FileCountRole,
        SelectedCountRole,
        SelectionStateRole,
        SourceTagRole, // null when absent
        // file
        FileNameRole,
        SourcePathRole,
        ReasonRole,
        ActionRole,
        IsIncludedRole,
        // more
        HiddenRole,
        IsExpandedRole,
    };
    Q_ENUM(Role)

    // What the last `setRows` announced.
    struct Diff
    {
        int inserted = 0;
        int removed = 0;
        int moved = 0;
        int changed = 0;

        [[nodiscard]] int total() const { return inserted + removed + moved + changed; }

        friend bool operator==(const Diff &, const Diff &) = default;
    };

    explicit ReviewRowModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<ReviewRow> &rows() const { return m_rows; }
    // Turns the current rows into `rows` with the fewest inserts, removals, moves and
    // changes the keyed walk finds; rows are matched by id.
    void setRows(const QList<ReviewRow> &rows);
    [[nodiscard]] Diff lastDiff() const { return m_lastDiff; }

    // The value a row gives for a role; invalid when the role does not apply to its kind.
    [[nodiscard]] static QVariant value(const ReviewRow &row, int role);

private:
    QList<ReviewRow> m_rows;
    Diff m_lastDiff;
};

#pragma once

#include "KeyedListModel.h"
#include "ReviewRows.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The Review list as the screen draws it. Each new list is applied as a diff keyed
// by row id, so that rows that stay keep their place in the view (selection, focus,
// scroll position) and only what changed is announced. Main thread only.
class ReviewRowModel : public KeyedListModel<ReviewRow, QString>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")

public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        GroupIdRole,
        KindRole, // a RowContentKind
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
        SelectionStateRole, // a SelectionState
        SourceTagRole, // null when absent
        // file
        FileNameRole,
        SourcePathRole,
        ReasonRole,
        ActionRole,
        IsIncludedRole,
        SizeRole,       // bytes
        FolderNameRole, // the name of the folder that holds the file
        // more
        HiddenRole,
        IsExpandedRole,
    };
    Q_ENUM(Role)

    explicit ReviewRowModel(QObject *parent = nullptr);

    [[nodiscard]] const QList<ReviewRow> &rows() const { return currentItems(); }
    // Turns the current rows into `rows` with the fewest inserts, removals, moves and
    // changes the keyed walk finds; rows are matched by id.
    void setRows(const QList<ReviewRow> &rows) { applyItems(rows); }

    // The index of the row with this id, or -1: where focus and scrolling go.
    Q_INVOKABLE int indexOf(const QString &id) const;

    // The value a row gives for a role; invalid when the role does not apply to its kind.
    [[nodiscard]] static QVariant value(const ReviewRow &row, int role);
};

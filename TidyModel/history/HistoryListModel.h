#pragma once

#include "HistoryRows.h"
#include "KeyedListModel.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// One line of the History list: a tidy, the day section it belongs to, and its
// file list while the row is open.
struct HistoryListItem
{
    HistoryRow row = {};
    QDateTime day = {}; // the start of the row's local day: the section it shows under
    QString dayKey = {}; // that day's local date, "yyyy-MM-dd"
    bool isExpanded = false;
    bool isUndoing = false;
    QList<HistoryItem> files = {}; // the open row's file list; empty while closed

    friend bool operator==(const HistoryListItem &, const HistoryListItem &) = default;
};

// The History list as the screen draws it: every row of every day, newest first, with
// its day as the section. Each new list is applied as a diff keyed by entry id, so
// rows that stay keep their place in the view and only what changed is announced.
// Main thread only.
class HistoryListModel : public KeyedListModel<HistoryListItem, QUuid>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppModel creates every model")

public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1, // without braces; "id" is no name for QML
        DayRole,
        DayKeyRole, // the local date of the day, "yyyy-MM-dd": the section
        DateRole,
        KindRole, // HistoryEnums::HistoryKind
        FileCountRole,
        FailedCountRole,
        DestinationsRole, // list of HistoryDestination
        SourcesRole,      // list of HistorySource
        TidyStateRole,    // "active", "undone" or "partiallyUndone"
        UndoneDateRole,   // null unless undone
        RestoredCountRole, // partiallyUndone: files put back ...
        StateTotalRole,    // ... of this many
        IsUndoneRole,
        UndoRole, // HistoryRowEnums::UndoOfferKind
        UndoCountRole,
        UndoOfRole,
        IsTrashOnlyRole,
        MatchesRole, // list of HistoryItem
        IsExpandedRole,
        IsUndoingRole, // an undo of this row runs
        FilesRole, // list of HistoryItem
    };
    Q_ENUM(Role)

    explicit HistoryListModel(QObject *parent = nullptr);

    [[nodiscard]] const QList<HistoryListItem> &items() const { return currentItems(); }
    // Applies `items` as a diff keyed by entry id; `lastDiff` tells what it announced.
    void setItems(const QList<HistoryListItem> &items) { applyItems(items); }

    // The lines for these days, in order, with the open rows' file lists; days are
    // local to `timeZone`.
    [[nodiscard]] static QList<HistoryListItem> itemsFor(const QList<HistoryDay> &days, const QSet<QUuid> &expanded,
                                                         const HistoryItemsByEntry &expandedFiles,
                                                         const QList<QUuid> &undoing, const QTimeZone &timeZone);
    // The value of a role for one line; invalid for an unknown role.
    [[nodiscard]] static QVariant value(const HistoryListItem &item, int role);
};

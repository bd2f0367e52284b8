#pragma once

#include "text/EnumText.h"
#include "history/FailureReason.h"
#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace MoveFeedbackEnums {
Q_NAMESPACE
QML_ELEMENT

enum class ConfirmationKind {
    trashInSelection, // the selection holds Trash moves not yet confirmed; `moves` is the whole selection
    trashGroup,       // one group is to go to the Trash; `moves` are its selected moves as planned
};
Q_ENUM_NS(ConfirmationKind)

} // namespace MoveFeedbackEnums

// The Trash question that waits for the user's answer before a Move goes on.
struct MoveConfirmation
{
    Q_GADGET
    QML_VALUE_TYPE(moveConfirmation)
    Q_PROPERTY(MoveFeedbackEnums::ConfirmationKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString groupID MEMBER groupID CONSTANT)
    Q_PROPERTY(QString groupName MEMBER groupName CONSTANT)
    Q_PROPERTY(int trashCount READ trashCount CONSTANT)

public:
    using Kind = MoveFeedbackEnums::ConfirmationKind;

    Kind kind = Kind::trashInSelection;
    QString groupID = {};   // trashGroup only
    QString groupName = {}; // trashGroup only
    QList<PlannedMove> moves = {};

    [[nodiscard]] static MoveConfirmation trashInSelection(const QList<PlannedMove> &moves)
    {
        return {.kind = Kind::trashInSelection, .moves = moves};
    }
    [[nodiscard]] static MoveConfirmation trashGroup(const QString &id, const QString &name,
                                                     const QList<PlannedMove> &moves)
    {
        return {.kind = Kind::trashGroup, .groupID = id, .groupName = name, .moves = moves};
    }

    // How many files the question is about sending to the Trash.
    [[nodiscard]] int trashCount() const;

    friend bool operator==(const MoveConfirmation &, const MoveConfirmation &) = default;
};

// The toast after a Move from the Review screen. `id` is the tidy's history entry,
// so that its Undo names the entry and only this toast's timer removes it.
struct MoveToast
{
    Q_GADGET
    QML_VALUE_TYPE(moveToast)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(int moved MEMBER moved CONSTANT)
    Q_PROPERTY(int failed MEMBER failed CONSTANT)

public:
    QUuid id = {};
    int moved = 0;  // moved or trashed
    int failed = 0;

    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const MoveToast &, const MoveToast &) = default;
};

// What went wrong in one tidy.
struct FailureSummary
{
    Q_GADGET
    QML_VALUE_TYPE(failureSummary)
    Q_PROPERTY(int count MEMBER count CONSTANT)

public:
    int count = 0;
    // The most frequent; on a tie the one that failed first.
    FailureReason reason = {};
    std::optional<QString> fileName = {}; // only when exactly one file failed

    // None when no file of the entry failed.
    [[nodiscard]] static std::optional<FailureSummary> of(const HistoryEntry &entry);

    friend bool operator==(const FailureSummary &, const FailureSummary &) = default;
};

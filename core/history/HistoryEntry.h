#pragma once

#include "files/FileIdentity.h"
#include "history/FailureReason.h"
#include "text/EnumText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <optional>

// The meta-object of the free enumerations below: their case names are their stored texts.
namespace HistoryEnums {
Q_NAMESPACE

// How a tidy was started. Stored as its case name.
enum class HistoryKind { reviewed, automatic, onboarding };
Q_ENUM_NS(HistoryKind)

} // namespace HistoryEnums

using HistoryEnums::HistoryKind;

inline constexpr std::array<HistoryKind, 3> allHistoryKinds = {HistoryKind::reviewed, HistoryKind::automatic,
                                                               HistoryKind::onboarding};

// The lenient read of a stored kind.
[[nodiscard]] inline HistoryKind historyKindFromString(QStringView text)
{
    return enumFromString<HistoryKind>(text).value_or(HistoryKind::reviewed);
}

// What happened to one file of a tidy.
struct RecordOutcome
{
    Q_GADGET

public:
    enum class Kind { moved, trashed, failed };
    Q_ENUM(Kind)

    Kind kind = Kind::moved;
    std::optional<FailureReason> failure = {}; // present exactly when failed

    [[nodiscard]] static RecordOutcome moved() { return {.kind = Kind::moved}; }
    [[nodiscard]] static RecordOutcome trashed() { return {.kind = Kind::trashed}; }
    [[nodiscard]] static RecordOutcome failed(const FailureReason &reason)
    {
        return {.kind = Kind::failed, .failure = reason};
    }

    [[nodiscard]] bool isTidied() const { return kind != Kind::failed; }

    [[nodiscard]] static std::optional<RecordOutcome> fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const RecordOutcome &, const RecordOutcome &) = default;
};

// One file of a tidy. The first four fields are set when it is recorded; the
// restored ones only by an undo.
struct HistoryRecord
{
    QString from = {};
    std::optional<QString> to = {};            // absent when the move failed
    std::optional<FileIdentity> identity = {}; // read at the new place right after the move
    RecordOutcome outcome = {};
    std::optional<QString> restoredPath = {}; // differs from `from` when put back under another name
    std::optional<QDateTime> restoredAt = {};
    std::optional<FileIdentity> restoredIdentity = {};

    // Tidied, with a place to take it back from, and not put back yet.
    [[nodiscard]] bool isUndoable() const { return outcome.isTidied() && to.has_value() && !restoredAt.has_value(); }

    // "from" and "outcome" are required; the rest may be absent or null.
    [[nodiscard]] static std::optional<HistoryRecord> fromJson(const QJsonValue &value);
    // A field without a value is left out, never written as null.
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const HistoryRecord &, const HistoryRecord &) = default;
};

// How far an entry has been undone.
struct HistoryState
{
    Q_GADGET

public:
    enum class Kind { active, undone, partiallyUndone };
    Q_ENUM(Kind)

    Kind kind = Kind::active;
    QDateTime date = {}; // undone: the undo that completed it
    int restored = 0;    // partiallyUndone: records put back ...
    int of = 0;          // ... of the entry's tidied count

    [[nodiscard]] static HistoryState active() { return {}; }
    [[nodiscard]] static HistoryState undone(const QDateTime &date) { return {.kind = Kind::undone, .date = date}; }
    [[nodiscard]] static HistoryState partiallyUndone(int restored, int of)
    {
        return {.kind = Kind::partiallyUndone, .restored = restored, .of = of};
    }

    [[nodiscard]] static std::optional<HistoryState> fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const HistoryState &, const HistoryState &) = default;
};

// One tidy. Its identity is `id`.
struct HistoryEntry
{
    QUuid id = {};
    QDateTime date = {};
    HistoryKind kind = HistoryKind::reviewed;
    QStringList ruleNames = {};
    QList<HistoryRecord> records = {}; // in the order processed; an undo fills in the restored fields
    QStringList createdDirectories = {};
    HistoryState state = {};

    [[nodiscard]] int tidiedCount() const;
    [[nodiscard]] int failedCount() const { return int(records.size()) - tidiedCount(); }
    [[nodiscard]] int restoredCount() const;
    [[nodiscard]] bool isUndoable() const;

    // All seven keys are required; none when one is missing, null or unreadable.
    [[nodiscard]] static std::optional<HistoryEntry> fromJson(const QJsonValue &value);
    [[nodiscard]] QJsonObject toJson() const;
    // The same object as toJson(), written straight out.
    void writeJson(StoreJson::IndentedWriter &writer) const;

    friend bool operator==(const HistoryEntry &, const HistoryEntry &) = default;
};

// How much of an entry can still be put back. Not stored.
struct UndoAvailability
{
    Q_GADGET

public:
    enum class Kind { all, some, none };
    Q_ENUM(Kind)

    Kind kind = Kind::none;
    int count = 0; // all, some: undoable files still where the tidy left them
    int of = 0;    // some: all undoable files

    [[nodiscard]] static UndoAvailability all(int count) { return {.kind = Kind::all, .count = count}; }
    [[nodiscard]] static UndoAvailability some(int count, int of)
    {
        return {.kind = Kind::some, .count = count, .of = of};
    }
    [[nodiscard]] static UndoAvailability none() { return {}; }

    friend bool operator==(const UndoAvailability &, const UndoAvailability &) = default;
};

// What one undo did, keyed by each record's `from`. Not stored.
struct UndoReport
{
    int restored = 0;
    QMap<QString, FailureReason> notRestored = {};
    QMap<QString, QString> renamed = {}; // put back under another name: the path it now has

    friend bool operator==(const UndoReport &, const UndoReport &) = default;
};

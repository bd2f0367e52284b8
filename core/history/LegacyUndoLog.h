#pragma once

#include "history/HistoryEntry.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The prototype's "undo-log.json": a plain JSON array of tidies, read once by the
// import of older data so that those tidies show in the history and can be undone.
// Only reads; nothing is written, moved or set aside.
namespace LegacyUndoLog {

inline constexpr QLatin1String fileName{"undo-log.json"};
// The prototype marked an automatic tidy with exactly this label.
inline constexpr QLatin1String automaticLabel{"Auto-tidy"};

// One file of a tidy: both keys required.
struct Record
{
    QString from = {};
    QString to = {};

    [[nodiscard]] static std::optional<Record> fromJson(const QJsonValue &value);

    friend bool operator==(const Record &, const Record &) = default;
};

// One tidy. "createdDirs" may be missing or null; every other key is required.
struct Batch
{
    QUuid id = {};
    QDateTime date = {};
    QString label = {};
    QList<Record> records = {};
    std::optional<QStringList> createdDirs = {};

    [[nodiscard]] static std::optional<Batch> fromJson(const QJsonValue &value);

    friend bool operator==(const Batch &, const Batch &) = default;
};

// What reading found.
struct Contents
{
    Q_GADGET

public:
    enum class Kind { entries, missing, unreadable };
    Q_ENUM(Kind)

    Kind kind = Kind::missing;
    QList<HistoryEntry> entries = {}; // entries: one per batch, in the file's order

    [[nodiscard]] static Contents fromEntries(QList<HistoryEntry> entries)
    {
        return {.kind = Kind::entries, .entries = std::move(entries)};
    }
    [[nodiscard]] static Contents missing() { return {.kind = Kind::missing}; }
    [[nodiscard]] static Contents unreadable() { return {.kind = Kind::unreadable}; }

    friend bool operator==(const Contents &, const Contents &) = default;
};

// Never fails: nothing at `path` is missing; a file that cannot be read, or one batch
// or record that does not decode, makes the whole file unreadable.
[[nodiscard]] Contents read(const QString &path);

// An active entry without rule names; records without identity, trashed when "to"
// contains "/.Trash/". Whether they can be put back rests on their files at "to".
[[nodiscard]] HistoryEntry convert(const Batch &batch);

} // namespace LegacyUndoLog

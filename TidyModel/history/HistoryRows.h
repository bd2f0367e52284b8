#pragma once

#include "text/EnumText.h"
#include "engine/EngineTypes.h"
#include "files/FileCategory.h"
#include "fs/TidyLocations.h"
#include "history/HistoryEntry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace HistoryRowEnums {
Q_NAMESPACE
QML_ELEMENT

enum class UndoOfferKind { all, some, none };
Q_ENUM_NS(UndoOfferKind)

} // namespace HistoryRowEnums

// QML names core's history enumerations as C++ does: HistoryEnums.HistoryKind.automatic.
namespace HistoryEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(HistoryEnums)
QML_NAMED_ELEMENT(HistoryEnums)
} // namespace HistoryEnumsForeign

// What a History row offers to undo; the same cases and counts as UndoAvailability.
struct UndoOffer
{
    Q_GADGET
    QML_VALUE_TYPE(undoOffer)
    Q_PROPERTY(HistoryRowEnums::UndoOfferKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(int of MEMBER of CONSTANT)

public:
    using Kind = HistoryRowEnums::UndoOfferKind;

    Kind kind = Kind::none;
    int count = 0; // all, some: files that can go back
    int of = 0;    // some: of how many

    [[nodiscard]] static UndoOffer all(int count) { return {.kind = Kind::all, .count = count}; }
    [[nodiscard]] static UndoOffer some(int count, int of) { return {.kind = Kind::some, .count = count, .of = of}; }
    [[nodiscard]] static UndoOffer none() { return {}; }
    [[nodiscard]] static UndoOffer from(const UndoAvailability &availability);

    friend bool operator==(const UndoOffer &, const UndoOffer &) = default;
};

// Where some of a tidy's files went; identified by `name`.
struct HistoryDestination
{
    Q_GADGET
    QML_VALUE_TYPE(historyDestination)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString category READ categoryName CONSTANT)
    Q_PROPERTY(bool isTrash MEMBER isTrash CONSTANT)

public:
    QString name = {}; // the folder's name, or the Trash's display name
    int count = 0;
    FileCategory category = FileCategory::other; // of the first file that went there
    bool isTrash = false;                        // the first file that went there was trashed

    [[nodiscard]] QString categoryName() const { return toString(category); }

    friend bool operator==(const HistoryDestination &, const HistoryDestination &) = default;
};

// Where some of a tidy's files came from; identified by `name`.
struct HistorySource
{
    Q_GADGET
    QML_VALUE_TYPE(historySource)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)

public:
    QString name = {}; // the name of the folder they were in
    int count = 0;

    friend bool operator==(const HistorySource &, const HistorySource &) = default;
};

// One file of a tidy, for an opened row and for search matches.
struct HistoryItem
{
    Q_GADGET
    QML_VALUE_TYPE(historyItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString destination READ destinationText CONSTANT)
    Q_PROPERTY(QString currentPath READ currentPathText CONSTANT)
    Q_PROPERTY(bool isRestored MEMBER isRestored CONSTANT)
    Q_PROPERTY(bool failed MEMBER failed CONSTANT)

public:
    QString id = {};   // the path the file was taken from
    QString name = {}; // its file name
    // For display: the Trash's name, or the folder relative to home ("Downloads › Images").
    std::optional<QString> destination = {};
    std::optional<QString> currentPath = {}; // where it was put back, else where the tidy put it
    bool isRestored = false;
    bool failed = false;

    [[nodiscard]] QString destinationText() const { return destination.value_or(QString()); }
    [[nodiscard]] QString currentPathText() const { return currentPath.value_or(QString()); }

    friend bool operator==(const HistoryItem &, const HistoryItem &) = default;
};

using HistoryItemsByEntry = QHash<QUuid, QList<HistoryItem>>;

// One tidy in the History list; identified by `id`. QML reads it as a value where one
// row stands alone (the last tidy); the list gives the same fields as roles.
struct HistoryRow
{
    Q_GADGET
    QML_VALUE_TYPE(historyRow)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)
    Q_PROPERTY(HistoryEnums::HistoryKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int fileCount MEMBER fileCount CONSTANT)
    Q_PROPERTY(int failedCount MEMBER failedCount CONSTANT)
    Q_PROPERTY(QVariantList destinations READ destinationList CONSTANT)
    Q_PROPERTY(QVariantList sources READ sourceList CONSTANT)
    Q_PROPERTY(QString state READ stateName CONSTANT)
    Q_PROPERTY(int restoredCount READ restoredCount CONSTANT)
    Q_PROPERTY(int stateTotal READ stateTotal CONSTANT)
    Q_PROPERTY(UndoOffer undo MEMBER undo CONSTANT)
    Q_PROPERTY(bool isTrashOnly MEMBER isTrashOnly CONSTANT)
    Q_PROPERTY(bool isUndone READ isUndone CONSTANT)
    Q_PROPERTY(QVariantList matches READ matchList CONSTANT)

public:
    QUuid id = {};
    QDateTime date = {};
    HistoryKind kind = HistoryKind::reviewed;
    int fileCount = 0;   // moved or trashed
    int failedCount = 0;
    QList<HistoryDestination> destinations = {}; // most files first, then by name
    QList<HistorySource> sources = {};           // likewise
    HistoryState state = {};
    UndoOffer undo = {};
    bool isTrashOnly = false;       // every tidied file went to a trash
    QList<HistoryItem> matches = {}; // files whose names match the search; empty without one

    [[nodiscard]] bool isUndone() const { return state.kind == HistoryState::Kind::undone; }
    [[nodiscard]] QString idText() const { return id.toString(QUuid::WithoutBraces); }
    [[nodiscard]] QString stateName() const { return toString(state.kind); }
    [[nodiscard]] int restoredCount() const { return state.restored; }
    [[nodiscard]] int stateTotal() const { return state.of; }
    [[nodiscard]] QVariantList destinationList() const;
    [[nodiscard]] QVariantList sourceList() const;
    [[nodiscard]] QVariantList matchList() const;

    friend bool operator==(const HistoryRow &, const HistoryRow &) = default;
};

// The tidy an "Undo" without a row puts back, for QML.
struct HistoryUndoTarget
{
    Q_GADGET
    QML_VALUE_TYPE(historyUndoTarget)
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(UndoOffer availability MEMBER availability CONSTANT)

public:
    QString entryId = {}; // without braces
    UndoOffer availability = {};

    [[nodiscard]] static HistoryUndoTarget from(const UndoTarget &target);

    friend bool operator==(const HistoryUndoTarget &, const HistoryUndoTarget &) = default;
};

// What one undo did, counted, for QML.
struct HistoryUndoReport
{
    Q_GADGET
    QML_VALUE_TYPE(historyUndoReport)
    Q_PROPERTY(int restored MEMBER restored CONSTANT)
    Q_PROPERTY(int notRestored MEMBER notRestored CONSTANT)
    Q_PROPERTY(int renamed MEMBER renamed CONSTANT)

public:
    int restored = 0;
    int notRestored = 0;
    int renamed = 0; // put back under another name

    [[nodiscard]] static HistoryUndoReport from(const UndoReport &report);

    friend bool operator==(const HistoryUndoReport &, const HistoryUndoReport &) = default;
};

// One day section of the History list; identified by `id`, the day's start.
struct HistoryDay
{
    QDateTime id = {};
    QList<HistoryRow> entries = {}; // newest first

    friend bool operator==(const HistoryDay &, const HistoryDay &) = default;
};

// The facts strip above the History list.
struct HistoryFacts
{
    Q_GADGET
    QML_VALUE_TYPE(historyFacts)
    Q_PROPERTY(int weekCount MEMBER weekCount CONSTANT)
    Q_PROPERTY(QString mostCommon READ mostCommonName CONSTANT)
    Q_PROPERTY(int keptDays MEMBER keptDays CONSTANT)

public:
    int weekCount = 0; // files tidied in the last seven days and still where the tidy put them
    std::optional<FileCategory> mostCommon = {}; // absent when weekCount is 0
    int keptDays = 30;

    // Empty when absent.
    [[nodiscard]] QString mostCommonName() const
    {
        return mostCommon ? toString(*mostCommon) : QString();
    }

    friend bool operator==(const HistoryFacts &, const HistoryFacts &) = default;
};

// The History list's rows, days and facts, derived from the history entries. The
// time zone stands for the user's calendar: days and weeks are local ones.
namespace HistoryRows {

// The search field's text trimmed of spaces and tabs (not line breaks).
[[nodiscard]] QString searchQuery(const QString &searchText);
// Case-insensitive containment; accents are not folded away.
[[nodiscard]] bool nameMatches(const QString &name, const QString &query);

// What a row offers: none when nothing can be undone, else the known availability,
// else every undoable file.
[[nodiscard]] UndoOffer undoOffer(const HistoryEntry &entry, const std::optional<UndoAvailability> &availability);

// One item per record, in record order, failed files included.
[[nodiscard]] QList<HistoryItem> fileItems(const HistoryEntry &entry, const TidyLocations &locations);
// The items of `fileItems` whose names match `query`; none for an empty query.
[[nodiscard]] QList<HistoryItem> matchingItems(const HistoryEntry &entry, const QString &query,
                                               const TidyLocations &locations);

[[nodiscard]] HistoryRow makeRow(const HistoryEntry &entry, const std::optional<UndoAvailability> &availability,
                                 const QString &query, const TidyLocations &locations);

// The start of the local day that holds `date`, in UTC.
[[nodiscard]] QDateTime startOfDay(const QDateTime &date, const QTimeZone &timeZone);

// Rows grouped by local day, newest day first, each day's rows newest first
// (rows with equal dates keep their order).
[[nodiscard]] QList<HistoryDay> groupByDay(const QList<HistoryRow> &rows, const QTimeZone &timeZone);

// Counts files of entries dated within seven local calendar days before `now`.
[[nodiscard]] HistoryFacts computeFacts(const QList<HistoryEntry> &entries, const QDateTime &now,
                                        const QTimeZone &timeZone);

} // namespace HistoryRows

#pragma once

#include "DataHealth.h"
#include "text/EnumText.h"
#include "MoveFeedback.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The meta-object of this header's enumerations: their case names are their texts.
namespace ReviewDisplayEnums {
Q_NAMESPACE
QML_ELEMENT
// Several kinds share case names (files, allTidy): QML reaches each through its enum's name.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class PhaseKind {
    blocked,     // every watched folder is unreadable and nothing waits; `folders` sorted
    noMatches,   // files wait, the filter text (`text`, trimmed) matches none
    folderClear, // files wait, none in the filtered `folder`
    loading,
    allTidy,
    files,
};
Q_ENUM_NS(PhaseKind)

enum class HeadlineKind { files, filesInFolder, looking, allTidy };
Q_ENUM_NS(HeadlineKind)

enum class SubheadKind {
    goingInto,      // `folders` visible folder groups, `toTrash` whether a visible group goes to the Trash
    bigBatch,       // the same, for a batch of at least the big-batch threshold
    heldBack,       // Automatic is on: these files are held back from it
    autoTidyPaused, // Automatic is on but paused: every planned file is listed
    none,
};
Q_ENUM_NS(SubheadKind)

enum class MenuBarTip { filesWaiting, allClear };
Q_ENUM_NS(MenuBarTip)

enum class NoticeKind { blockedFolders, autoTidyPaused, failed };
Q_ENUM_NS(NoticeKind)

} // namespace ReviewDisplayEnums

// Which Review screen is shown.
struct ReviewPhase
{
    Q_GADGET
    QML_VALUE_TYPE(reviewPhase)
    Q_PROPERTY(ReviewDisplayEnums::PhaseKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(QStringList folders MEMBER folders CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)

public:
    using Kind = ReviewDisplayEnums::PhaseKind;

    Kind kind = Kind::loading;
    QStringList folders = {};
    QString text = {};
    QString folder = {};

    [[nodiscard]] static ReviewPhase blocked(const QStringList &folders) { return {.kind = Kind::blocked, .folders = folders}; }
    [[nodiscard]] static ReviewPhase noMatches(const QString &text) { return {.kind = Kind::noMatches, .text = text}; }
    [[nodiscard]] static ReviewPhase folderClear(const QString &folder)
    {
        return {.kind = Kind::folderClear, .folder = folder};
    }
    [[nodiscard]] static ReviewPhase loading() { return {.kind = Kind::loading}; }
    [[nodiscard]] static ReviewPhase allTidy() { return {.kind = Kind::allTidy}; }
    [[nodiscard]] static ReviewPhase files() { return {.kind = Kind::files}; }


    friend bool operator==(const ReviewPhase &, const ReviewPhase &) = default;
};

struct ReviewHeadline
{
    Q_GADGET
    QML_VALUE_TYPE(reviewHeadline)
    Q_PROPERTY(ReviewDisplayEnums::HeadlineKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QString folder MEMBER folder CONSTANT)

public:
    using Kind = ReviewDisplayEnums::HeadlineKind;

    Kind kind = Kind::looking;
    int count = 0;       // files, filesInFolder: the visible files
    QString folder = {}; // filesInFolder

    [[nodiscard]] static ReviewHeadline files(int count) { return {.kind = Kind::files, .count = count}; }
    [[nodiscard]] static ReviewHeadline filesInFolder(int count, const QString &folder)
    {
        return {.kind = Kind::filesInFolder, .count = count, .folder = folder};
    }
    [[nodiscard]] static ReviewHeadline looking() { return {.kind = Kind::looking}; }
    [[nodiscard]] static ReviewHeadline allTidy() { return {.kind = Kind::allTidy}; }


    friend bool operator==(const ReviewHeadline &, const ReviewHeadline &) = default;
};

struct ReviewSubhead
{
    Q_GADGET
    QML_VALUE_TYPE(reviewSubhead)
    Q_PROPERTY(ReviewDisplayEnums::SubheadKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int folders MEMBER folders CONSTANT)
    Q_PROPERTY(bool toTrash MEMBER toTrash CONSTANT)

public:
    using Kind = ReviewDisplayEnums::SubheadKind;

    Kind kind = Kind::none;
    int folders = 0;
    bool toTrash = false;

    [[nodiscard]] static ReviewSubhead goingInto(int folders, bool toTrash)
    {
        return {.kind = Kind::goingInto, .folders = folders, .toTrash = toTrash};
    }
    [[nodiscard]] static ReviewSubhead bigBatch(int folders, bool toTrash)
    {
        return {.kind = Kind::bigBatch, .folders = folders, .toTrash = toTrash};
    }
    [[nodiscard]] static ReviewSubhead heldBack() { return {.kind = Kind::heldBack}; }
    [[nodiscard]] static ReviewSubhead autoTidyPaused() { return {.kind = Kind::autoTidyPaused}; }
    [[nodiscard]] static ReviewSubhead none() { return {}; }


    friend bool operator==(const ReviewSubhead &, const ReviewSubhead &) = default;
};

// The first-run line about the menu bar.
using ReviewDisplayEnums::MenuBarTip;

// One notice above the Review list; a list holds each kind at most once.
struct ReviewNotice
{
    Q_GADGET
    QML_VALUE_TYPE(reviewNotice)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(ReviewDisplayEnums::NoticeKind kind MEMBER kind CONSTANT)
    Q_PROPERTY(QStringList folders MEMBER folders CONSTANT)
    Q_PROPERTY(AutoTidyPause pause MEMBER pause CONSTANT)
    Q_PROPERTY(FailureSummary failure MEMBER failure CONSTANT)

public:
    using Kind = ReviewDisplayEnums::NoticeKind;

    Kind kind = Kind::failed;
    QStringList folders = {};    // blockedFolders, sorted
    AutoTidyPause pause = {};    // autoTidyPaused
    FailureSummary failure = {}; // failed

    [[nodiscard]] static ReviewNotice blockedFolders(const QStringList &folders)
    {
        return {.kind = Kind::blockedFolders, .folders = folders};
    }
    [[nodiscard]] static ReviewNotice autoTidyPaused(const AutoTidyPause &pause)
    {
        return {.kind = Kind::autoTidyPaused, .pause = pause};
    }
    [[nodiscard]] static ReviewNotice failed(const FailureSummary &failure)
    {
        return {.kind = Kind::failed, .failure = failure};
    }

    // "blocked", "paused" or "failed", whatever the payload.
    [[nodiscard]] QString id() const;

    friend bool operator==(const ReviewNotice &, const ReviewNotice &) = default;
};

// What the Review screen's display values are computed from: a snapshot of the
// Review model's state, so that the rules also apply without a model.
struct ReviewDisplayState
{
    // From this many visible files on, the subhead asks the user to check first.
    static constexpr int bigBatchThreshold = 500;

    bool hasScanned = false;
    bool hasSettled = false;
    int pendingCount = 0;
    int visibleCount = 0;
    int watchedFolderCount = 0;
    QStringList unreadableFolders = {}; // in any order
    QString filterText = {};            // as typed
    std::optional<QString> folderFilter = {};
    bool autoTidyOn = false; // the scan request asks for automatic tidying
    std::optional<AutoTidyPause> autoTidyPause = {};
    std::optional<FailureSummary> failure = {};
    int folderGroupCount = 0; // visible groups bound for a folder
    bool hasTrashGroup = false;
    bool showsMenuBarTip = false;

    [[nodiscard]] ReviewPhase phase() const;
    [[nodiscard]] ReviewHeadline headline() const;
    [[nodiscard]] ReviewSubhead subhead() const;
    [[nodiscard]] std::optional<MenuBarTip> menuBarTip() const;
    [[nodiscard]] QList<ReviewNotice> notices() const;

    friend bool operator==(const ReviewDisplayState &, const ReviewDisplayState &) = default;
};

namespace ReviewFilter {

// Without the Unicode space separators (the no-break space among them) and tabs at
// either end; line breaks stay.
[[nodiscard]] QString trimmed(const QString &text);

} // namespace ReviewFilter

#pragma once

#include "MoveFeedback.h"

#include "history/HistoryEntry.h"
#include "plan/PlannedMove.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

// One automatic tidy, or several merged ones, as a notification sums them up.
struct NotifiedTidy
{
    QList<QUuid> entryIDs = {}; // oldest first
    int moved = 0;              // into folders
    int trashed = 0;
    std::optional<FailureSummary> failure = {};
    // Name of the folder each file came from -> files; Trash moves included.
    QMap<QString, int> sources = {};
    // Group name -> files moved into it; Trash moves left out.
    QMap<QString, int> destinations = {};

    // `moves` are the moves the tidy carried out, `entry` its history entry.
    [[nodiscard]] static NotifiedTidy of(const QList<PlannedMove> &moves, const HistoryEntry &entry);

    [[nodiscard]] int total() const { return moved + trashed; }
    // This batch with a later tidy folded in.
    [[nodiscard]] NotifiedTidy merging(const NotifiedTidy &later) const;

    friend bool operator==(const NotifiedTidy &, const NotifiedTidy &) = default;
};

// The texts of the tidy and undo notifications. Plain text: the notifier escapes them
// for servers that read markup.
class TidyMessages
{
    Q_DECLARE_TR_FUNCTIONS(TidyMessages)

public:
    struct Text
    {
        QString title = {};
        QString body = {};

        friend bool operator==(const Text &, const Text &) = default;
    };

    [[nodiscard]] static Text title(const NotifiedTidy &tidy);
    // `count` files were put back.
    [[nodiscard]] static Text undone(int count);

    [[nodiscard]] static QString summaryBody(const NotifiedTidy &tidy);
    // `fileName` only when exactly one file failed; `others` files were tidied besides.
    [[nodiscard]] static QString failureBody(const FailureReason &reason, const std::optional<QString> &fileName,
                                             int others);
    // Largest first; at most three names, then how many more.
    [[nodiscard]] static QString folderList(const QMap<QString, int> &counts);
};

// Folds automatic tidies that follow each other closely into one notification, so
// that files becoming due one after another do not raise a notification each.
class TidyNotificationBatcher
{
public:
    // A tidy less than this after the batch's newest tidy joins the batch.
    static constexpr qint64 mergeWindowMs = 60'000;

    struct Current
    {
        NotifiedTidy tidy = {};
        QDateTime postedAt = {}; // the time of the batch's newest tidy

        friend bool operator==(const Current &, const Current &) = default;
    };

    // The notification to post; it replaces a delivered one with the same identifier.
    struct Outgoing
    {
        QString identifier = {};
        TidyMessages::Text text = {};
        QList<QUuid> entryIDs = {}; // oldest first

        friend bool operator==(const Outgoing &, const Outgoing &) = default;
    };

    // The identifier of the notification posted after an undo.
    static inline const QString undoneIdentifier = QStringLiteral("tidy.undone");

    [[nodiscard]] const std::optional<Current> &current() const { return m_current; }

    Outgoing add(const NotifiedTidy &tidy, const QDateTime &now);
    // The next tidy starts a batch of its own.
    void reset() { m_current.reset(); }

private:
    std::optional<Current> m_current;
};

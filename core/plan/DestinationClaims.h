#pragma once

#include "plan/SharedTexts.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// The destinations one plan has taken, for a plan of many files: what a set of
// destination paths would do (Planner::plan's claimed set), without a path text per
// file. A destination is a folder, known by a number, and a name; two destinations are
// the same exactly when their paths are the same text (the folder's text, a slash
// unless it ends with one, then the name, which holds no slash). Only each folder's
// text is kept, once; a name is a view that must outlive the claims (a scanned file's
// path), or a name of the collision rule, which the claims keep themselves.
// Measured by bench_Planner; Planner::plan against Planner::decide with a set of paths
// is its oracle (tst_Planner).
class DestinationClaims
{
public:
    // The folders numbered by some claims, to number them alike in others.
    struct Folders
    {
        std::vector<QString> texts;  // each folder's text, with a slash unless it ends with one
        QHash<QString, int> numbers; // by that text
    };

    // `folders`: numbered as in the claims they came from; more are numbered after them.
    // `paths`: where path() makes the paths, which must outlive the claims; the claims'
    // own when none.
    explicit DestinationClaims(qsizetype expected, Folders folders = {}, SharedTexts *paths = nullptr);
    // Not copied: the paths may be the claims' own.
    DestinationClaims(const DestinationClaims &) = delete;
    DestinationClaims &operator=(const DestinationClaims &) = delete;

    // The number of the folder `directory`; the same for the same text.
    int folder(const QString &directory);
    // The folders numbered so far.
    [[nodiscard]] Folders folders() const { return {.texts = m_folders, .numbers = m_folderNumbers}; }

    // The hash claim() and prefetch() take for the destination `name` in `folder`.
    [[nodiscard]] std::size_t hashOf(int folder, QStringView name) const;
    // Fetches the slot of a destination about to be claimed into the cache.
    void prefetch(std::size_t hash) const { __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]); }
    // False when the destination was claimed before.
    bool claim(int folder, QStringView name, std::size_t hash);

    // Planner::uniqueURL of the taken destination `name` in `folder`, against these
    // claims, and claimed: the first free name of the collision rule ("B 2.E", "B 3.E"
    // …, in the destination's standardised parent folder), as a folder and a name the
    // claims keep. None when the rule runs out of names.
    struct Free
    {
        int folder = 0;
        QStringView name;
    };
    [[nodiscard]] std::optional<Free> claimFreeName(int folder, QStringView name);

    // The destination's path. Paths share their text's allocations (SharedTexts).
    [[nodiscard]] QString path(int folder, QStringView name);

private:
    struct Slot
    {
        std::uint32_t tag = 0;
        std::uint32_t index = 0; // into m_claimed, plus one; 0: free
    };
    // Half the size of a hash and a QStringView beside the folder: a plan writes one per
    // move, and each plan's fresh memory costs page faults (bench_Planner). A slot's
    // tag holds enough of the hash to turn away nearly every other destination.
    struct Claimed
    {
        const char16_t *name = nullptr;
        std::uint32_t nameSize = 0;
        int folder = 0;

        [[nodiscard]] QStringView nameView() const { return QStringView(name, qsizetype(nameSize)); }
    };
    [[nodiscard]] std::size_t find(int folder, QStringView name, std::size_t hash) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> m_slots;
    std::vector<Claimed> m_claimed;
    std::vector<QString> m_folders;      // each folder's text, with a slash unless it ends with one
    std::vector<int> m_parents;          // each folder's standardised form; -1 until a collision asks
    QHash<QString, int> m_folderNumbers; // by prefix
    std::deque<QString> m_freeNames;     // the collision rule's names, which views point into
    SharedTexts m_ownPaths;
    SharedTexts *m_paths = nullptr; // the caller's or m_ownPaths
};

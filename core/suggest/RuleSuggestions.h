#pragma once

#include "suggest/RuleSuggestion.h"

#include <QList>

struct PlannedMove;
struct Rule;

// Rules to offer for waiting files that no rule expresses yet. Pure: reads no files,
// keeps no state.
namespace RuleSuggestions {

inline constexpr qsizetype minimumFiles = 3;
inline constexpr qsizetype exampleCount = 2;

// At most `limit` suggestions, largest groups first; none for a limit of 0 or less.
[[nodiscard]] QList<RuleSuggestion> suggest(const QList<PlannedMove> &moves, const QList<Rule> &rules,
                                            qsizetype limit);

// Whether a file name reads as a screen capture (only for capture-capable extensions);
// `lowerExtension` is the name's extension, lower-cased.
[[nodiscard]] bool isCaptureName(const QString &name, const QString &lowerExtension);

// The first `count` names in plain text order, found without sorting the whole list.
[[nodiscard]] QStringList firstNames(const QStringList &names, qsizetype count);

} // namespace RuleSuggestions

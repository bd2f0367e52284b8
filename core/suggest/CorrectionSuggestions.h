#pragma once

#include "suggest/RuleSuggestion.h"
#include "suggest/SuggestionDismissals.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct HistoryEntry;
struct Rule;

// A rule to offer when the user keeps putting back similar files (same leading word
// and extension) across several tidies: the rules evidently send them somewhere
// unwanted. Pure: a function of the history, the rules, the dismissals and the date.
namespace CorrectionSuggestions {

inline constexpr qsizetype minimumFiles = 3;
inline constexpr qsizetype minimumTidies = 2;

// "invoice|pdf": the word and the extension, both lower-cased. The dismissal key.
[[nodiscard]] QString key(const QString &word, const QString &extension);
[[nodiscard]] QString key(const RuleSuggestion &suggestion);

// At most one name-cluster suggestion that remembers the folder the undone moves went to.
[[nodiscard]] std::optional<RuleSuggestion> suggest(const QList<HistoryEntry> &entries, const QList<Rule> &rules,
                                                    const SuggestionDismissals &dismissals, const QDateTime &now);

} // namespace CorrectionSuggestions

#pragma once

#include <QStringList>

namespace Text {

enum class ListKind { conjunction, disjunction };
enum class ListWidth { wide, narrow };

// "A, B, and C" / "A, B, or C" in the current locale's words (ICU); Qt only makes
// "and" lists. Without the locale's list data the items are joined with ", ".
[[nodiscard]] QString formatList(const QStringList &items, ListKind kind, ListWidth width = ListWidth::wide);

} // namespace Text

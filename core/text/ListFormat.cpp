/*
 * Joins items in the language of the default QLocale by copying them into ICU strings and
 * converting the result back. One status value runs through creating the formatter and using it,
 * so a failure in either step ends at the plain join.
 */
#include "ListFormat.h"

#include "IcuText.h"

#include <QLocale>

#include <unicode/listformatter.h>
#include <unicode/locid.h>

#include <memory>
#include <vector>

namespace Text {

QString formatList(const QStringList &items, ListKind kind, ListWidth width)
{
    // An empty list gives an empty string, because value(0) tolerates a missing item; a single
    // item comes back unchanged.
    if (items.size() < 2)
        return items.value(0);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().bcp47Name().toLatin1().constData());
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        locale, kind == ListKind::conjunction ? ULISTFMT_TYPE_AND : ULISTFMT_TYPE_OR,
        width == ListWidth::wide ? ULISTFMT_WIDTH_WIDE : ULISTFMT_WIDTH_NARROW, status));
    if (U_SUCCESS(status) && formatter) {
        std::vector<icu::UnicodeString> pieces;
        pieces.reserve(size_t(items.size()));
        for (const QString &item : items)
            pieces.push_back(toIcu(item));
        icu::UnicodeString joined;
        formatter->format(pieces.data(), int32_t(pieces.size()), joined, status);
        if (U_SUCCESS(status))
            return fromIcu(joined);
    }
    return items.join(QStringLiteral(", "));
}

} // namespace Text

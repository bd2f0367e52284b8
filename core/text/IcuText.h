#pragma once

#include <QString>

#include <unicode/unistr.h>

// QString and ICU's UnicodeString hold the same UTF-16 code units: each converts by a copy.
namespace Text {

[[nodiscard]] inline icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

[[nodiscard]] inline QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace Text

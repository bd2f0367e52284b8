#include "NameCollator.h"

#include <QVarLengthArray>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>

NameCollator::NameCollator(const QLocale &locale)
{
    // QCollator's own set-up for this locale: the same ICU collator and attributes, so
    // the keys order names exactly as its keys do.
    QByteArray name = locale.bcp47Name().toLatin1();
    name.replace('-', '_');
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        m_collator = nullptr;
        return;
    }
    const auto set = [this](UColAttribute attribute, UColAttributeValue value) {
        UErrorCode ignored = U_ZERO_ERROR;
        ucol_setAttribute(m_collator, attribute, value, &ignored);
    };
    set(UCOL_NORMALIZATION_MODE, UCOL_ON);
    set(UCOL_STRENGTH, UCOL_SECONDARY);
    set(UCOL_NUMERIC_COLLATION, UCOL_ON);
    set(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE);
}

NameCollator::~NameCollator()
{
    if (m_collator)
        ucol_close(m_collator);
}

QByteArray NameCollator::sortKey(QStringView name) const
{
    QByteArray key;
    appendSortKey(name, key);
    // Kept at its exact size: a listing keeps a key per name.
    key.squeeze();
    return key;
}

void NameCollator::appendSortKey(QStringView name, QByteArray &keys) const
{
    if (!m_collator)
        return;
    // Made on the stack, then appended.
    QVarLengthArray<std::uint8_t, 256> buffer(256);
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t size = ucol_getSortKey(m_collator, name.utf16(), length, buffer.data(), std::int32_t(buffer.size()));
    if (size > buffer.size()) {
        buffer.resize(size);
        size = ucol_getSortKey(m_collator, name.utf16(), length, buffer.data(), std::int32_t(buffer.size()));
    }
    // The size counts the closing NUL.
    if (size > 1)
        keys.append(reinterpret_cast<const char *>(buffer.constData()), size - 1);
}

int NameCollator::compare(const QByteArray &a, const QByteArray &b)
{
    const std::size_t common = std::size_t(std::min(a.size(), b.size()));
    if (const int order = common ? std::memcmp(a.constData(), b.constData(), common) : 0)
        return order;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

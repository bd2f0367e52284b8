#include "plan/SharedTexts.h"

#include <cstring>
#include <utility>

namespace {

// Small enough that a few texts kept long after their plan hold little memory.
constexpr qsizetype blockUnits = 2048;

} // namespace

QString SharedTexts::joined(QStringView first, QStringView second)
{
    const qsizetype size = first.size() + second.size();
    // Every text ends with a 0, as QString's own do: utf16() hands its units out as they are.
    const qsizetype units = size + 1;
    if (units > m_left) {
        // A long text gets a block of its own.
        if (units > blockUnits / 4) {
            QString text(size, Qt::Uninitialized);
            std::memcpy(text.data(), first.data(), std::size_t(first.size()) * sizeof(char16_t));
            std::memcpy(text.data() + first.size(), second.data(), std::size_t(second.size()) * sizeof(char16_t));
            return text;
        }
        QString::DataPointer block(QTypedArrayData<char16_t>::allocate(blockUnits));
        Q_CHECK_PTR(block.data());
        m_next = block.data();
        m_left = blockUnits;
        m_block = std::move(block);
    }
    char16_t *const out = m_next;
    std::memcpy(out, first.data(), std::size_t(first.size()) * sizeof(char16_t));
    std::memcpy(out + first.size(), second.data(), std::size_t(second.size()) * sizeof(char16_t));
    out[size] = 0;
    m_next += units;
    m_left -= units;
    // A reference to the block, viewing this text's units.
    QString::DataPointer text(m_block);
    text.ptr = out;
    text.size = size;
    return QString(std::move(text));
}

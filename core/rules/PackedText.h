#pragma once

#include <QStringView>

#include <cstddef>
#include <cstdint>

// A text of at most four UTF-16 units as one word, a unit in each 16-bit lane, beside
// its length: two such texts are equal exactly when their words and lengths are.
// File types are this short, and the rule matcher looks one up for every file: a
// word compared and hashed at once instead of unit by unit (bench_Planner).
// Oracle: tst_RuleMatcher's packedTextAgreesWithTexts, against comparing the texts.
namespace PackedText {

inline constexpr qsizetype maxUnits = 4;

struct Key
{
    std::uint64_t units = 0;
    qsizetype size = 0;

    friend bool operator==(const Key &, const Key &) = default;
};

// `text` holds at most maxUnits units.
[[nodiscard]] inline Key of(QStringView text)
{
    Key key{.units = 0, .size = text.size()};
    for (qsizetype i = 0; i < text.size(); ++i)
        key.units |= std::uint64_t(text[i].unicode()) << (16 * i);
    return key;
}

[[nodiscard]] inline std::size_t hash(Key key)
{
    // Fibonacci hashing: the high half of the product mixes every unit.
    return std::size_t(((key.units ^ std::uint64_t(key.size)) * 0x9E3779B97F4A7C15ull) >> 32);
}

} // namespace PackedText

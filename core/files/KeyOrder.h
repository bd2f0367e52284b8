#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

namespace KeyOrder {

// The places of `keys` in their order under NameCollator::compare (bytes as unsigned,
// a key before any key it begins), equal keys in their given order: what a stable sort
// by full comparison gives. Sorts eight bytes of each key at a time, held beside its
// index, so that most comparisons read no key's memory: a plain sort's comparisons
// each chase keys far apart, which made a first listing's cost per file grow with the
// folder (bench_Scaling's first listing). tst_KeyOrder compares it with std::stable_sort.
[[nodiscard]] std::vector<std::uint32_t> stableOrder(std::span<const QByteArrayView> keys);

} // namespace KeyOrder

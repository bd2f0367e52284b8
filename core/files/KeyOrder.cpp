#include "KeyOrder.h"

#include <algorithm>
#include <cstring>

namespace KeyOrder {

namespace {

struct Item
{
    std::uint64_t digit = 0; // eight bytes of the key from the current depth, big-endian
    std::uint32_t index = 0;
    std::uint8_t length = 0; // the key's bytes from that depth, at most 8
};

bool operator<(const Item &a, const Item &b)
{
    if (a.digit != b.digit)
        return a.digit < b.digit;
    // Zero bytes padding a shorter key might equal real ones: the length decides.
    if (a.length != b.length)
        return a.length < b.length;
    return a.index < b.index;
}

void load(Item &item, QByteArrayView key, qsizetype depth)
{
    const qsizetype left = std::max<qsizetype>(key.size() - depth, 0);
    const auto length = static_cast<std::size_t>(std::min<qsizetype>(left, 8));
    unsigned char bytes[8] = {};
    if (length)
        std::memcpy(bytes, key.data() + depth, length);
    std::uint64_t digit = 0;
    for (const unsigned char byte : bytes)
        digit = (digit << 8) | byte;
    item.digit = digit;
    item.length = static_cast<std::uint8_t>(length);
}

// Sorts [first, last), whose keys agree on their bytes before `depth` and are loaded
// from there.
void sortFrom(Item *first, Item *last, std::span<const QByteArrayView> keys, qsizetype depth)
{
    const auto loadFrom = [&keys](Item *from, Item *to, qsizetype at) {
        for (Item *item = from; item != to; ++item)
            load(*item, keys[item->index], at);
    };
    for (;;) {
        std::sort(first, last);
        // Runs of keys alike in all eight bytes go on to the next eight; the other
        // runs are in order already. The last such run loops here rather than recursing.
        Item *deeper = nullptr;
        Item *deeperEnd = nullptr;
        for (Item *run = first; run != last;) {
            Item *end = run + 1;
            while (end != last && end->digit == run->digit && end->length == run->length)
                ++end;
            if (end - run > 1 && run->length == 8) {
                if (deeper) {
                    loadFrom(deeper, deeperEnd, depth + 8);
                    sortFrom(deeper, deeperEnd, keys, depth + 8);
                }
                deeper = run;
                deeperEnd = end;
            }
            run = end;
        }
        if (!deeper)
            return;
        depth += 8;
        loadFrom(deeper, deeperEnd, depth);
        first = deeper;
        last = deeperEnd;
    }
}

} // namespace

std::vector<std::uint32_t> stableOrder(std::span<const QByteArrayView> keys)
{
    std::vector<Item> items(keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        items[index].index = static_cast<std::uint32_t>(index);
        load(items[index], keys[index], 0);
    }
    if (!items.empty())
        sortFrom(items.data(), items.data() + items.size(), keys, 0);
    std::vector<std::uint32_t> order;
    order.reserve(items.size());
    for (const Item &item : items)
        order.push_back(item.index);
    return order;
}

} // namespace KeyOrder

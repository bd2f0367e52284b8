/*
 * Checks which whole huge pages lie inside a block of memory and which blocks are large enough to
 * be advised. The table tests use invented addresses that serve only as numbers; results of
 * within() are compared with fixed values and with a slow page-by-page count, and advised() is
 * then measured against within(). The last test gives advice on a real block and checks its bytes.
 */
#include "TestEnvironment.h"

#include "plan/HugePages.h"

#include <QtTest>

#include <cstring>
#include <vector>

// Lets QtTest carry a Range in a table column. It must stand outside any namespace and before the
// type is first used as a column.
Q_DECLARE_METATYPE(HugePages::Range)

namespace {

constexpr std::uintptr_t huge = HugePages::size;

// The whole huge pages inside [start, start + bytes), page by page; the block must
// not reach the address space's top.
HugePages::Range plainWithin(std::uintptr_t start, std::size_t bytes)
{
    std::uintptr_t first = 0;
    std::size_t count = 0;
    // Visits each page from the one holding the start to the one holding the end, and keeps those
    // that fit entirely. With start 4 * huge + 16 and 2 * huge bytes it looks at pages 4, 5 and 6:
    // 4 begins too early, 6 ends too late, so page 5 alone remains.
    for (std::uintptr_t index = start / huge; index <= (start + bytes) / huge; ++index) {
        const std::uintptr_t page = index * huge;
        if (page >= start && page + huge <= start + bytes) {
            // Pages that fit follow one another without gaps, so the first address and a count
            // describe them completely.
            if (count == 0)
                first = page;
            ++count;
        }
    }
    return count == 0 ? HugePages::Range{} : HugePages::Range{.begin = first, .bytes = count * huge};
}

} // namespace

class TestHugePages : public QObject
{
    Q_OBJECT

private slots:
    void within_data();
    void within();
    void advised_data();
    void advised();
    void adviceKeepsTheContents();
};

void TestHugePages::within_data()
{
    QTest::addColumn<quintptr>("start");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<HugePages::Range>("expected");

    const HugePages::Range none;
    QTest::addRow("empty block") << quintptr(4 * huge) << quint64(0) << none;
    QTest::addRow("smaller than a page") << quintptr(4 * huge) << quint64(huge - 1) << none;
    QTest::addRow("exactly one aligned page") << quintptr(4 * huge) << quint64(huge)
                                              << HugePages::Range{.begin = 4 * huge, .bytes = huge};
    QTest::addRow("one page and a bit") << quintptr(4 * huge) << quint64(huge + 4096)
                                        << HugePages::Range{.begin = 4 * huge, .bytes = huge};
    QTest::addRow("a page's size, unaligned") << quintptr(4 * huge + 16) << quint64(huge) << none;
    QTest::addRow("two pages' size, unaligned: one whole inside")
        << quintptr(4 * huge + 16) << quint64(2 * huge) << HugePages::Range{.begin = 5 * huge, .bytes = huge};
    // The block ends at 14 * huge + 4101, so pages 5 to 13 are whole, which makes nine.
    QTest::addRow("a large unaligned block") << quintptr(4 * huge + 4096) << quint64(10 * huge + 5)
                                             << HugePages::Range{.begin = 5 * huge, .bytes = 9 * huge};
    QTest::addRow("ending exactly on a boundary") << quintptr(4 * huge + 8) << quint64(3 * huge - 8)
                                                  << HugePages::Range{.begin = 5 * huge, .bytes = 2 * huge};
    // The page is aligned and complete, but start + bytes wraps round to 0, and such a block
    // yields nothing.
    QTest::addRow("at the address space's top") << quintptr(UINTPTR_MAX - huge + 1) << quint64(huge) << none;
    QTest::addRow("running past the address space's top")
        << quintptr(UINTPTR_MAX - 3 * huge) << quint64(8 * huge) << none;
}

void TestHugePages::within()
{
    QFETCH(quintptr, start);
    QFETCH(quint64, bytes);
    QFETCH(HugePages::Range, expected);

    const HugePages::Range range = HugePages::within(reinterpret_cast<const void *>(start), std::size_t(bytes));
    QCOMPARE(range, expected);
    // Asks whether start + bytes fits without computing the sum, which could itself wrap. Rows at
    // the top of the address space skip the slow count, as it cannot handle them.
    if (start <= UINTPTR_MAX - bytes)
        QCOMPARE(range, plainWithin(start, std::size_t(bytes)));
}

// Only blocks that malloc maps on their own are advised.
void TestHugePages::advised_data()
{
    QTest::addColumn<quintptr>("start");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<bool>("asked");

    const std::size_t smallest = HugePages::smallestBlock;
    QTest::addRow("empty block") << quintptr(64 * huge) << quint64(0) << false;
    // Holds four whole huge pages and is still not advised: the size of the block decides, not
    // what fits inside it.
    QTest::addRow("a few huge pages, aligned") << quintptr(64 * huge) << quint64(4 * huge) << false;
    QTest::addRow("a byte short of the smallest") << quintptr(64 * huge) << quint64(smallest - 1) << false;
    QTest::addRow("the smallest, aligned") << quintptr(64 * huge) << quint64(smallest) << true;
    QTest::addRow("the smallest, unaligned") << quintptr(64 * huge + 16) << quint64(smallest) << true;
    QTest::addRow("far larger, unaligned") << quintptr(64 * huge + 4096) << quint64(8 * smallest + 7) << true;
}

void TestHugePages::advised()
{
    QFETCH(quintptr, start);
    QFETCH(quint64, bytes);
    QFETCH(bool, asked);

    const auto *data = reinterpret_cast<const void *>(start);
    const HugePages::Range range = HugePages::advised(data, std::size_t(bytes));
    QCOMPARE(range, asked ? HugePages::within(data, std::size_t(bytes)) : HugePages::Range{});
    // Without this check, a large block for which within() wrongly found nothing would still pass
    // the comparison above.
    QCOMPARE(range.bytes != 0, asked);
}

void TestHugePages::adviceKeepsTheContents()
{
    // Written before the advice and after it, at both ends and across the huge pages.
    std::vector<unsigned char> block(HugePages::smallestBlock + 3 * huge + 123);
    // Makes sure the block is large enough to be advised; otherwise the test would pass without
    // any advice being given.
    QVERIFY(HugePages::advised(block.data(), block.size()).bytes != 0);
    for (std::size_t i = 0; i < block.size() / 2; ++i)
        block[i] = static_cast<unsigned char>(i * 7);
    HugePages::advise(block.data(), block.size());
    // A length of zero must be accepted and change nothing.
    HugePages::advise(block.data() + 1, 0);
    for (std::size_t i = block.size() / 2; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 7);

    for (std::size_t i = 0; i < block.size(); ++i) {
        // Compared by hand so that a message is built only for a byte that differs, not for each
        // of the many bytes in the block.
        if (block[i] != static_cast<unsigned char>(i * 7))
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
}

ZIRU_TEST_MAIN(TestHugePages)

#include "tst_HugePages.moc"

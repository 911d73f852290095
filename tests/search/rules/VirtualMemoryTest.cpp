#include "IndexWriter.h"

#include "search/rules/vmem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class VirtualMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VM_term();
        VM_set_swap_factory([this] { return std::make_unique<MemorySwapFile>(swap); });
    }
    void TearDown() override
    {
        VM_term();
        VM_set_swap_factory(nullptr);
    }

    MemorySwapFile::Counters swap;
};

TEST_F(VirtualMemoryTest, PoolIsFilledInChunksUpToItsBound)
{
    EXPECT_EQ(VM_init(0), 0);
    EXPECT_EQ(VM_init(1), 200000);
    EXPECT_EQ(VM_stats().poolLimit, 200000u);
    // Every chunk keeps an 8-byte header.
    EXPECT_EQ(VM_stats().poolFree, 200000u - 4 * 8);
}

TEST_F(VirtualMemoryTest, BlockSizesAndHandles)
{
    VM_init(1);
    EXPECT_EQ(VM_alloc(63001, 0), 0);
    const VMHANDLE first = VM_alloc(14, 0);
    EXPECT_EQ(first, 0x0001);
    const std::uint32_t freeAfterPage = VM_stats().poolFree;  // the first handle page came from the pool
    const VMHANDLE fifteen = VM_alloc(15, 0);
    EXPECT_EQ(freeAfterPage - VM_stats().poolFree, 16u);
    const VMHANDLE big = VM_alloc(63000, 0);
    EXPECT_NE(big, 0);
    VM_free(fifteen);
    EXPECT_EQ(VM_alloc(100, 0), fifteen) << "a freed handle is given out next";
    EXPECT_EQ(VM_addr(0, 0, 0), nullptr);
}

TEST_F(VirtualMemoryTest, ImmediateAndRealloc)
{
    VM_init(1);
    const VMHANDLE small = VM_alloc(14, 1);
    auto* bytes = static_cast<char*>(VM_addr(small, 1, 0));
    std::memcpy(bytes, "fourteen bytes", 14);
    EXPECT_EQ(VM_realloc(small, 10), small);
    const VMHANDLE grown = VM_realloc(small, 100);
    ASSERT_NE(grown, 0);
    EXPECT_NE(grown, small);
    EXPECT_EQ(std::memcmp(VM_addr(grown, 0, 0), "fourteen bytes", 14), 0);
}

TEST_F(VirtualMemoryTest, LeastRecentlyUsedBlocksArePagedOutAndComeBackIntact)
{
    VM_init(1);
    VMHANDLE blocks[5];
    for (int k = 0; k < 5; ++k) {
        blocks[k] = VM_alloc(60000, 0);
        ASSERT_NE(blocks[k], 0) << k;
        std::memset(VM_addr(blocks[k], 1, 0), 'a' + k, 60000);
    }
    EXPECT_EQ(VM_stats().onDisk, 2u);
    for (int k = 0; k < 5; ++k) {
        const auto* data = static_cast<const char*>(VM_addr(blocks[k], 0, 0));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data[0], 'a' + k);
        EXPECT_EQ(data[59999], 'a' + k);
    }
}

TEST_F(VirtualMemoryTest, LockedBlocksStayAndCleanBlocksAreNotRewritten)
{
    VM_init(1);
    const VMHANDLE a = VM_alloc(60000, 1);
    const VMHANDLE b = VM_alloc(60000, 1);
    const VMHANDLE c = VM_alloc(60000, 1);
    ASSERT_NE(VM_addr(a, 0, 1), nullptr);
    ASSERT_NE(VM_addr(a, 0, 1), nullptr);  // locking twice ...
    VM_addr(b, 0, 1);
    VM_addr(c, 0, 1);
    EXPECT_EQ(VM_alloc(60000, 0), 0) << "only locked blocks are left";
    VM_addr(a, 0, 0);  // ... and unlocking once
    EXPECT_EQ(VM_stats().locked, 2u);
    const VMHANDLE d = VM_alloc(60000, 0);
    ASSERT_NE(d, 0);
    EXPECT_EQ(VM_stats().onDisk, 1u) << "a was paged out";
    const int writes = swap.writes;
    ASSERT_NE(VM_addr(a, 0, 0), nullptr);  // d (never written) goes out, a is read back
    ASSERT_NE(VM_addr(d, 0, 0), nullptr);  // a goes out again, unchanged
    EXPECT_EQ(swap.writes, writes) << "the unchanged copy in the swap file is kept";
}

TEST_F(VirtualMemoryTest, AdjacentFreedSwapCopiesJoin)
{
    VM_init(1);
    VMHANDLE blocks[5];
    for (VMHANDLE& block : blocks)
        block = VM_alloc(60000, 1);
    ASSERT_EQ(VM_stats().onDisk, 2u);
    VM_free(blocks[0]);
    VM_free(blocks[1]);
    EXPECT_EQ(VM_stats().swapExtents, 1u);
    EXPECT_EQ(VM_stats().swapFree, 120000u);
}

TEST_F(VirtualMemoryTest, WithSwappingOffThePoolAloneServesAndOverflowFails)
{
    VM_swap_off();
    EXPECT_EQ(VM_open_swap(), 0);
    VM_init(1);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_EQ(VM_alloc(60000, 0), 0);
    EXPECT_EQ(swap.files, 0);
}

TEST_F(VirtualMemoryTest, WhileTheSwapFileCannotBeMadeNoBlockIsGivenAndEachAllocationTriesAgain)
{
    int asked = 0;
    VM_set_swap_factory([&]() -> std::unique_ptr<ScratchFile> {
        if (++asked <= 3)
            return nullptr;
        return std::make_unique<MemorySwapFile>(swap);
    });
    EXPECT_EQ(VM_open_swap(), 2);
    VM_init(1);
    EXPECT_EQ(VM_alloc(60000, 0), 0);
    EXPECT_EQ(VM_alloc(10, 0), 0) << "not even an immediate block";
    EXPECT_EQ(asked, 3);
    EXPECT_NE(VM_alloc(10, 0), 0) << "the fourth try makes the file";
    EXPECT_EQ(swap.files, 1);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_EQ(VM_open_swap(), 0);
    EXPECT_EQ(asked, 4) << "an open swap file is kept";
}

TEST_F(VirtualMemoryTest, OpeningTheSwapFileStartsTheBlockCountersAfresh)
{
    VM_swap_off();
    VM_init(1);
    const VMHANDLE a = VM_alloc(100, 0);
    VM_alloc(10, 0);
    ASSERT_NE(VM_addr(a, 0, 1), nullptr);
    ASSERT_EQ(VM_stats().inMemory, 2u);
    ASSERT_EQ(VM_stats().locked, 1u);
    EXPECT_EQ(VM_open_swap(), 0);
    EXPECT_EQ(VM_stats().inMemory, 0u);
    EXPECT_EQ(VM_stats().onDisk, 0u);
    EXPECT_EQ(VM_stats().locked, 0u);
    EXPECT_EQ(VM_stats().swapCompactions, 0u);
}

// Says at its destruction that the swap file was closed.
class ClosedSwapFile : public ScratchFile {
public:
    explicit ClosedSwapFile(bool& closed) : m_closed(closed) {}
    ~ClosedSwapFile() override { m_closed = true; }
    std::size_t ReadAt(std::uint64_t, void*, std::size_t) override { return 0; }
    std::size_t WriteAt(std::uint64_t, const void*, std::size_t count) override { return count; }

private:
    bool& m_closed;
};

bool g_swapClosed = false;

TEST(VirtualMemoryExitTest, TheSwapFileIsClosedAtTheProcessEnd)
{
    // A child process of its own, in which the handler below is registered
    // before the swap file is opened: it runs after what the opening
    // registered for the process's end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            VM_set_swap_factory([] { return std::make_unique<ClosedSwapFile>(g_swapClosed); });
            std::atexit([] { std::fputs(g_swapClosed ? "closed\n" : "still open\n", stderr); });
            VM_open_swap();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^closed");
}

TEST_F(VirtualMemoryTest, SwapErrorsAreRecordedAndTheStepCarriesOn)
{
    VM_init(1);
    VMHANDLE blocks[3];
    for (VMHANDLE& block : blocks)
        block = VM_alloc(60000, 1);
    swap.failWrites = true;
    EXPECT_NE(VM_alloc(60000, 0), 0) << "the oldest block went out although its write failed";
    EXPECT_TRUE(VM_io_failed());
    EXPECT_EQ(VM_stats().onDisk, 1u);
    EXPECT_EQ(VM_stats().swapEnd, 60000u) << "its copy keeps its place";
    VM_clear_io_failure();
    swap.failWrites = false;
    ASSERT_NE(VM_alloc(60000, 0), 0);
    EXPECT_EQ(VM_stats().swapEnd, 120000u) << "the next copy goes after it";
    swap.failReads = true;
    EXPECT_NE(VM_addr(blocks[1], 0, 0), nullptr) << "a block that cannot be read comes back undefined";
    EXPECT_TRUE(VM_io_failed());
    EXPECT_EQ(VM_stats().onDisk, 2u);
}

TEST_F(VirtualMemoryTest, CompactionJoinsTheFreeSpaceAroundLockedBlocks)
{
    VM_swap_off();
    VM_init(1);
    VMHANDLE small[8];
    for (VMHANDLE& block : small)
        block = VM_alloc(20000, 0);
    std::memset(VM_addr(small[1], 1, 0), 'x', 20000);
    for (int k = 0; k < 8; k += 2)
        VM_free(small[k]);
    // The free space is in 20,000-byte holes; a 40,000-byte block needs two.
    EXPECT_NE(VM_alloc(40000, 0), 0);
    EXPECT_GE(VM_stats().poolCompactions, 1u);
    const auto* moved = static_cast<const char*>(VM_addr(small[1], 0, 0));
    EXPECT_EQ(moved[0], 'x');
    EXPECT_EQ(moved[19999], 'x');
}

} // namespace

namespace {

// Blocks of a size, each filled with its own byte.
struct Filled {
    VMHANDLE handle = 0;
    unsigned length = 0;
    std::uint8_t fill = 0;
};

Filled MakeFilled(unsigned length, std::uint8_t fill)
{
    Filled block{VM_alloc(length, 0), length, fill};
    if (void* data = block.handle ? VM_addr(block.handle, 1, 0) : nullptr)
        std::memset(data, fill, length);
    return block;
}

bool Intact(const Filled& block)
{
    const auto* data = static_cast<const std::uint8_t*>(VM_addr(block.handle, 0, 0));
    if (!data)
        return false;
    for (unsigned k = 0; k < block.length; ++k)
        if (data[k] != block.fill)
            return false;
    return true;
}

// A pool of one chunk of 64,000 bytes: six blocks of 25,000 go out to the
// swap file one after the other as two of 29,000 take the pool; then the
// first, third and fifth are freed, leaving three free extents of 25,000
// between the others.
class SwapCompactionTest : public VirtualMemoryTest {
protected:
    void Fill()
    {
        VM_settings(64000, 8000, -1);
        ASSERT_EQ(VM_init(1), 64000);
        for (int k = 0; k < 6; ++k)
            small.push_back(MakeFilled(25000, static_cast<std::uint8_t>(k + 1)));
        for (int k = 0; k < 2; ++k)
            large.push_back(MakeFilled(29000, static_cast<std::uint8_t>(k + 11)));
        ASSERT_EQ(VM_stats().onDisk, 6u);
        ASSERT_EQ(VM_stats().swapEnd, 150000u);
        for (int k : {0, 2, 4})
            VM_free(small[static_cast<std::size_t>(k)].handle);
        ASSERT_EQ(VM_stats().swapExtents, 3u);
        ASSERT_EQ(VM_stats().swapFree, 75000u);
    }

    void ExpectKeptIntact()
    {
        for (int k : {1, 3, 5})
            EXPECT_TRUE(Intact(small[static_cast<std::size_t>(k)])) << k;
        for (const Filled& block : large)
            EXPECT_TRUE(Intact(block)) << int(block.fill);
        EXPECT_FALSE(VM_io_failed());
    }

    std::vector<Filled> small;
    std::vector<Filled> large;
};

TEST_F(SwapCompactionTest, AFullDiskIsMadeRoomOnByCompactingTheSwapFileInPlace)
{
    Fill();
    swap.capacity = VM_stats().swapEnd;  // the disk is full
    // A block of 29,000 must go out, and no free extent takes it whole.
    const Filled next = MakeFilled(29000, 21);
    ASSERT_NE(next.handle, 0);
    EXPECT_EQ(VM_stats().swapCompactions, 1u);
    EXPECT_EQ(VM_stats().swapEnd, 150000u) << "the file is not shortened";
    EXPECT_EQ(VM_stats().swapExtents, 1u);
    EXPECT_EQ(VM_stats().swapFree, 75000u - 29000u);
    EXPECT_EQ(swap.files, 1);
    swap.capacity = 0;  // room again for reading every block back
    ExpectKeptIntact();
    EXPECT_TRUE(Intact(next));
}

TEST_F(SwapCompactionTest, AFullDiskWithoutFreeExtentsIsReportedAndTheBlockGoesOutAllTheSame)
{
    VM_settings(64000, 8000, -1);
    VM_init(1);
    std::vector<Filled> blocks;
    for (int k = 0; k < 5; ++k)
        blocks.push_back(MakeFilled(25000, static_cast<std::uint8_t>(k + 1)));
    swap.capacity = VM_stats().swapEnd;
    EXPECT_NE(VM_alloc(25000, 0), 0);
    EXPECT_TRUE(VM_io_failed());
    EXPECT_EQ(VM_stats().swapCompactions, 0u);
    EXPECT_EQ(VM_stats().swapEnd, 100000u) << "the copy that did not fit keeps its place";
}

// A copy into the new swap file that fails part way (the disk fills) keeps
// every block in the old file, where it still is.
TEST_F(SwapCompactionTest, ACopyingCompactionThatFailsKeepsTheBlocksInTheOldFile)
{
    VM_settings(-1, -1, -1, 50000, 0, 1);
    ASSERT_NO_FATAL_FAILURE(Fill());
    swap.capacity = 30000;  // the new file takes the first block only
    ASSERT_NE(VM_alloc(100, 0), 0);
    EXPECT_TRUE(VM_io_failed());
    EXPECT_EQ(VM_stats().swapEnd, 150000u) << "the old file stays";
    swap.capacity = 0;
    VM_clear_io_failure();
    ExpectKeptIntact();
}

// An in-place compaction whose copy fails part way has moved some blocks
// into what was free space: blocks written out afterwards must not land on
// them.
TEST_F(SwapCompactionTest, AnInPlaceCompactionThatFailsLeavesTheMovedBlocksTheirPlace)
{
    VM_settings(-1, -1, -1, 50000, 0, 0);
    ASSERT_NO_FATAL_FAILURE(Fill());
    // The first block moves down whole (13 pieces of 2,048 bytes), the
    // second fails at its second piece.
    swap.writesLeft = 14;
    ASSERT_NE(VM_alloc(100, 0), 0);
    ASSERT_TRUE(VM_io_failed());
    swap.writesLeft = -1;
    VM_clear_io_failure();
    VM_settings(-1, -1, -1, 0, 0, -1);
    // New blocks of the freed ones' size go out to the free space.
    std::vector<Filled> added;
    for (int k = 0; k < 4; ++k)
        added.push_back(MakeFilled(25000, static_cast<std::uint8_t>(31 + k)));
    ExpectKeptIntact();
    for (const Filled& block : added)
        EXPECT_TRUE(Intact(block)) << int(block.fill);
}

TEST_F(SwapCompactionTest, ThresholdsCompactAGrownSwapFile)
{
    const struct {
        long freeBytes;
        long freeExtents;
        int method;
        std::uint32_t swapEnd;     // after the compaction
        std::uint32_t extents;
        int files;
    } cases[] = {
        {50000, 0, 0, 150000, 1, 1},   // too many free bytes, in place
        {0, 2, 0, 150000, 1, 1},       // too many free extents, in place
        {50000, 0, 1, 75000, 0, 2},    // copied to a new file
        {100000, 5, 0, 150000, 3, 1},  // under both thresholds: nothing
    };
    for (const auto& c : cases) {
        VM_term();
        swap = {};
        small.clear();
        large.clear();
        VM_settings(-1, -1, -1, c.freeBytes, c.freeExtents, c.method);
        ASSERT_NO_FATAL_FAILURE(Fill());
        ASSERT_NE(VM_alloc(100, 0), 0);  // the check runs before an allocation
        const bool compacted = c.extents != 3;
        EXPECT_EQ(VM_stats().swapCompactions, compacted ? 1u : 0u) << c.method;
        EXPECT_EQ(VM_stats().swapEnd, c.swapEnd) << c.method;
        EXPECT_EQ(VM_stats().swapExtents, c.extents) << c.method;
        EXPECT_EQ(VM_stats().swapMethod, static_cast<std::uint32_t>(c.method));
        EXPECT_EQ(swap.files, c.files) << c.method;
        ExpectKeptIntact();
    }
}

} // namespace

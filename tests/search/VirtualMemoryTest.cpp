/*
 * Exercises the handle-based memory pool, which moves blocks out to a swap file when its memory
 * runs short. Blocks are allocated to a handle, and VM_addr turns the handle into an address,
 * reading the block back if needed. The pool's state is global, so the fixture resets it around
 * each test and supplies an in-memory swap file whose counters and failure switches the tests
 * share. Most limits follow from the 200,000-byte pool, in which three blocks of 60,000 bytes fit
 * but not four.
 */
#include "IndexWriter.h"

#include "search/vmem.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class VirtualMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ends whatever an earlier user left in the global pool before the new factory is put in
        // place.
        VM_term();
        VM_set_swap_factory([this] { return std::make_unique<MemorySwapFile>(swap); });
    }
    void TearDown() override
    {
        VM_term();
        // The factory holds this fixture's address, so it must not stay installed after the
        // fixture is gone.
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
    // One byte over the limit is refused with handle 0; 63,000 bytes are accepted below.
    EXPECT_EQ(VM_alloc(63001, 0), 0);
    const VMHANDLE first = VM_alloc(14, 0);
    EXPECT_EQ(first, 0x0001);
    const std::uint32_t freeAfterPage = VM_stats().poolFree;  // the first handle page came from the pool
    const VMHANDLE fifteen = VM_alloc(15, 0);
    // The 15 bytes take 16 from the pool.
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
    // Growing may answer a new handle with the contents copied, so the caller has to go on with
    // the returned one. Shrinking to 10 kept the old one.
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
        // The second argument is 1 where the test writes to the block. A distinct letter per block
        // shows whether the right contents come back.
        std::memset(VM_addr(blocks[k], 1, 0), 'a' + k, 60000);
    }
    // Five blocks need 300,000 bytes and three stay in memory, so two must be on disk.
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
    // Locks do not nest: this single call undoes both locks on a, leaving b and c locked.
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
    // The copies of the first two blocks lie side by side, 60,000 bytes each, and must merge into
    // one extent of 120,000.
    EXPECT_EQ(VM_stats().swapExtents, 1u);
    EXPECT_EQ(VM_stats().swapFree, 120000u);
}

TEST_F(VirtualMemoryTest, WithoutSwapFileThePoolAloneServesAndOverflowFails)
{
    VM_set_swap_factory([] { return std::unique_ptr<ScratchFile>(); });
    EXPECT_EQ(VM_open_swap(), 2);
    VM_init(1);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    EXPECT_NE(VM_alloc(60000, 0), 0);
    // A fourth block would bring the total to 240,000 bytes, and there is nowhere to page out to.
    EXPECT_EQ(VM_alloc(60000, 0), 0);
}

TEST_F(VirtualMemoryTest, SwapErrorsAreRecordedAndTheBlockKept)
{
    VM_init(1);
    VMHANDLE blocks[3];
    for (VMHANDLE& block : blocks)
        block = VM_alloc(60000, 1);
    swap.failWrites = true;
    EXPECT_EQ(VM_alloc(60000, 0), 0);
    EXPECT_TRUE(VM_io_failed());
    // This access also makes the first block recently used, so the next one to be paged out is
    // blocks[1].
    EXPECT_NE(VM_addr(blocks[0], 0, 0), nullptr) << "a block that could not be written stays in memory";
    // The failure is remembered until cleared; otherwise the last check would pass on the old
    // write error.
    VM_clear_io_failure();
    swap.failWrites = false;
    ASSERT_NE(VM_alloc(60000, 0), 0);
    swap.failReads = true;
    EXPECT_EQ(VM_addr(blocks[1], 0, 0), nullptr) << "the block paged out last cannot come back";
    EXPECT_TRUE(VM_io_failed());
}

TEST_F(VirtualMemoryTest, CompactionJoinsTheFreeSpaceAroundLockedBlocks)
{
    // Without swapping, room for the large block has to come from the pool itself.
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
    // The address is asked for again, because compaction may have moved the block since it was
    // filled.
    const auto* moved = static_cast<const char*>(VM_addr(small[1], 0, 0));
    EXPECT_EQ(moved[0], 'x');
    EXPECT_EQ(moved[19999], 'x');
}

} // namespace

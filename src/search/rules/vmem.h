#pragma once
// The keyword engine's private virtual memory: a bounded pool (at most
// 204,800 bytes, taken once), blocks named by 16-bit handles, an LRU list of
// the unlocked blocks in the pool, and a swap file to which the oldest
// unlocked blocks are paged out when the pool is full. Callers keep a raw
// address across calls only while the block is locked.
//
// Handle entries are 16-byte records inside handle pages that live in the
// pool; they hold pool offsets, never addresses, so the pool can slide its
// blocks together (compaction) without stale pointers. Blocks of 14 bytes or
// less live inside their entry ("immediate") and use no pool memory.
//
// The swap file is a private scratch file (created exclusively with mode
// 0600, its name removed at once) in the "TFL" folder of the preferences,
// else VMPATH, TEMP, TMPDIR or /tmp. It is opened before the first block is
// given out; while it cannot be made no block is given, and the next
// allocation tries again. It is closed at the process's end (VM_term). A
// read or write error of the swap file is reported ("VM system error") and
// the step carries on, the block concerned holding undefined content; the
// error is recorded (VM_io_failed) so that the engine can drop the
// evaluation instead of using that content.
//
// One thread only; the module state is file-level, as the engine expects.

#include <cstdint>
#include <functional>
#include <memory>

class ScratchFile;

using VMHANDLE = std::uint16_t;

inline constexpr unsigned kVmMaxBlock = 63000;
inline constexpr unsigned kVmImmediateMax = 14;

struct VmStats {
    std::uint32_t poolSize = 0;
    std::uint32_t poolFree = 0;
    std::uint32_t poolLimit = 0;
    std::uint32_t chunkUnit = 0;
    std::uint32_t poolCompactions = 0;
    std::uint32_t inMemory = 0;
    std::uint32_t onDisk = 0;
    std::uint32_t allocated = 0;
    std::uint32_t locked = 0;
    std::uint32_t swapEnd = 0;
    std::uint32_t swapFree = 0;
    std::uint32_t swapFreeThreshold = 0;
    std::uint32_t swapMethod = 0;
    std::uint32_t swapCompactions = 0;
    std::uint32_t swapExtents = 0;
    std::uint32_t swapExtentThreshold = 0;
};

// Fills the pool (enable non-zero) and returns its size; 0 with enable 0.
long VM_init(int enable);
// Limit, unit, compaction factor, and for the swap file the free bytes and
// free extents past which it is compacted when it has grown (0: never) and
// how (0 in place, other: copied to a new file); -1 (factor: negative)
// keeps a value. The limit and unit apply to the next VM_init (tests use a
// small pool). A full disk compacts the swap file in place whatever the
// thresholds say.
void VM_settings(long limit, long unit, int factor, long freeBytes = -1, long freeExtents = -1, int method = -1);
const VmStats& VM_stats();
// Opens the swap file unless it is open: registers VM_term for the
// process's end (the first time), starts the swap state and the block
// counters afresh and, with swapping on, makes the file. 0 on success or
// with swapping off; 1 no unique name; 2 no file.
int VM_open_swap();
// Turns swapping off: no swap file is made and the pool alone serves.
void VM_swap_off();
// A new block of length bytes (zero-filled and dirty when zero is set), or 0
// (also while swapping is on and the swap file cannot be made).
VMHANDLE VM_alloc(unsigned length, int zero);
// The block's address, paged in when needed; null for handle 0, a free
// entry or a block that cannot be brought in. write marks it dirty; lock 1
// pins it, lock 0 unpins it (locking is a state, not a count).
void* VM_addr(VMHANDLE handle, int write, int lock);
void VM_free(VMHANDLE handle);
// The handle that now holds the data (the same one when it did not move),
// or 0 with the old handle intact.
VMHANDLE VM_realloc(VMHANDLE handle, unsigned length);
// The block's length in bytes; 0 for handle 0 or a free entry.
unsigned VM_length(VMHANDLE handle);
// False for a block that went out to the swap file clean and without a
// copy there: its content did not survive and comes back undefined (a
// caller that keeps a copy elsewhere, as the engine does of the index,
// leaves such blocks clean and fills them again). True otherwise.
bool VM_has_content(VMHANDLE handle);
// Frees every block and handle page and drops the swap file.
void VM_end();
// Clears a pending flush of the swap file after it grew.
void VM_swap_flush();
// VM_end, then returns the pool.
void VM_term();

// True once a read or write of the swap file has failed since the last
// VM_clear_io_failure.
bool VM_io_failed();
void VM_clear_io_failure();

// How the swap file is made; the default makes a ScratchFile in the swap
// folder. Tests give files that fail on purpose. An empty function restores
// the default.
using VmSwapFactory = std::function<std::unique_ptr<ScratchFile>()>;
void VM_set_swap_factory(VmSwapFactory factory);

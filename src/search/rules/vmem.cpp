#include "search/rules/vmem.h"

#include "search/rules/KeywordMessages.h"
#include "search/rules/VmSwapFolder.h"

#include "platform/core/ScratchFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kPoolBound = 204800;
constexpr std::uint32_t kChunkHeader = 8;
constexpr std::uint32_t kPageBytes = 4096;
constexpr int kSlotsPerPage = 256;
constexpr int kPages = 256;

enum Kind : std::uint8_t {
    kImmediate = 0x01,
    kMemory = 0x02,
    kDisk = 0x04,
    kDirty = 0x08,
    kLocked = 0x10,
};

// A handle entry as stored in its page: 16 bytes, offsets not pointers.
// Immediate data takes bytes 2..15 in place of the link, length, block and
// swap fields.
struct Entry {
    std::uint8_t kind;
    std::uint8_t spare;
    VMHANDLE newer;
    VMHANDLE older;  // in a free entry: the next free handle
    std::uint16_t length;
    std::uint32_t block;      // pool offset while in memory
    std::int32_t swapOffset;  // -1: no copy in the swap file
};
static_assert(sizeof(Entry) == 16);

struct Chunk {
    std::uint32_t start;  // pool offset of the chunk header
    std::uint32_t size;
};

struct Extent {
    std::uint32_t offset;
    std::uint32_t length;
};

struct State {
    std::vector<std::uint8_t> pool;
    std::vector<Chunk> chunks;
    std::map<std::uint32_t, std::uint32_t> freeBlocks;  // offset -> size, ascending
    std::array<std::uint32_t, kPages> pages{};           // pool offset of each handle page
    std::array<bool, kPages> pagePresent{};
    VMHANDLE freeHead = 0;
    VMHANDLE lruOldest = 0;
    VMHANDLE lruNewest = 0;
    std::uint32_t unit = 8000;
    int factor = 2;
    int lockedImmediates = 0;
    bool swapping = true;
    bool exitRegistered = false;  // VM_term runs at the process's end
    bool ioFailed = false;
    std::unique_ptr<ScratchFile> swap;
    std::uint32_t swapEnd = 0;
    bool swapGrew = false;      // since the last compaction
    bool flushPending = false;
    std::uint32_t freeThreshold = 0;    // 0: off
    std::uint32_t extentThreshold = 0;  // 0: off
    int method = 0;                     // 0 in place, other: copy to a new file
    std::vector<Extent> extents;
    VmSwapFactory factory;
    VmStats stats;
};

State& S()
{
    static State state;
    return state;
}

std::uint32_t Round8(std::uint32_t size) { return (size + 7) & ~7u; }

void VM_error(const char* function, const char* cause)
{
    char text[81];
    std::snprintf(text, sizeof text, "\nVM system error - %s, %s\n", function, cause);
    ShowKeywordMessage(text);
}

// A read or write of the swap file failed: it is reported and recorded, and
// the step carries on; the block concerned has undefined content.
void VM_io_error(const char* function, const char* cause)
{
    S().ioFailed = true;
    VM_error(function, cause);
}

constexpr const char* kWriteFailed = "write - possibly out of disk space.";

Entry* EntryOf(VMHANDLE handle)
{
    State& s = S();
    const int page = handle >> 8;
    if (handle == 0 || !s.pagePresent[page])
        return nullptr;
    return reinterpret_cast<Entry*>(s.pool.data() + s.pages[page] + (handle & 0xFF) * sizeof(Entry));
}

std::uint8_t* ImmediateData(Entry* entry) { return reinterpret_cast<std::uint8_t*>(entry) + 2; }

// ---- pool ----

void rfree(std::uint32_t offset, std::uint32_t size)
{
    State& s = S();
    size = Round8(size);
    s.stats.poolFree += size;
    auto next = s.freeBlocks.lower_bound(offset);
    if (next != s.freeBlocks.end() && offset + size == next->first) {
        size += next->second;
        next = s.freeBlocks.erase(next);
    }
    if (next != s.freeBlocks.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == offset) {
            before->second += size;
            return;
        }
    }
    s.freeBlocks.emplace(offset, size);
}

bool TakeFreeBlock(std::uint32_t size, std::uint32_t& offset)
{
    State& s = S();
    auto best = s.freeBlocks.end();
    for (auto it = s.freeBlocks.begin(); it != s.freeBlocks.end(); ++it) {
        if (it->second == size) {
            best = it;
            break;
        }
        if (it->second > size && (best == s.freeBlocks.end() || it->second < best->second))
            best = it;
    }
    if (best == s.freeBlocks.end())
        return false;
    offset = best->first;
    const std::uint32_t rest = best->second - size;
    s.freeBlocks.erase(best);
    if (rest)
        s.freeBlocks.emplace(offset + size, rest);
    s.stats.poolFree -= size;
    return true;
}

void lru_unlink(VMHANDLE handle);
void lru_link(VMHANDLE handle);

// Slides handle pages and unlocked blocks down over the free space in front
// of them, chunk by chunk; a locked block (or a page while an immediate
// block is locked) stays where it is.
void compact_core()
{
    State& s = S();
    struct Object {
        std::uint32_t offset;
        std::uint32_t size;
        int page;          // >= 0: a handle page
        VMHANDLE handle;   // else: a block
        bool movable;
    };
    std::vector<Object> objects;
    for (int page = 0; page < kPages; ++page) {
        if (s.pagePresent[page])
            objects.push_back({s.pages[page], kPageBytes, page, 0, s.lockedImmediates == 0});
    }
    for (int page = 0; page < kPages; ++page) {
        if (!s.pagePresent[page])
            continue;
        for (int slot = 0; slot < kSlotsPerPage; ++slot) {
            const auto handle = static_cast<VMHANDLE>(page << 8 | slot);
            const Entry* entry = EntryOf(handle);
            if (handle != 0 && (entry->kind & kMemory))
                objects.push_back({entry->block, Round8(entry->length), -1, handle, !(entry->kind & kLocked)});
        }
    }
    std::sort(objects.begin(), objects.end(), [](const Object& a, const Object& b) { return a.offset < b.offset; });
    s.freeBlocks.clear();
    s.stats.poolFree = 0;
    std::size_t next = 0;
    for (const Chunk& chunk : s.chunks) {
        std::uint32_t cursor = chunk.start + kChunkHeader;
        const std::uint32_t end = chunk.start + chunk.size;
        for (; next < objects.size() && objects[next].offset < end; ++next) {
            Object& object = objects[next];
            if (object.movable && object.offset > cursor) {
                std::memmove(s.pool.data() + cursor, s.pool.data() + object.offset, object.size);
                object.offset = cursor;
                if (object.page >= 0)
                    s.pages[object.page] = cursor;
                else
                    EntryOf(object.handle)->block = cursor;
            } else if (object.offset > cursor) {
                rfree(cursor, object.offset - cursor);
            }
            cursor = object.offset + object.size;
        }
        if (cursor < end)
            rfree(cursor, end - cursor);
    }
    ++s.stats.poolCompactions;
}

bool page_out(VMHANDLE handle);

// Pages out the oldest unlocked blocks until size bytes have gone; false
// when nothing more can go.
bool make_room(std::uint32_t size)
{
    State& s = S();
    if (!s.swap || s.lruOldest == 0)
        return false;
    std::uint32_t freed = 0;
    while (freed < size && s.lruOldest != 0) {
        const VMHANDLE oldest = s.lruOldest;
        const std::uint32_t length = EntryOf(oldest)->length;
        if (!page_out(oldest))
            return false;
        freed += Round8(length);
    }
    return true;
}

bool rmalloc(std::uint32_t size, std::uint32_t& offset)
{
    State& s = S();
    size = Round8(size);
    bool mayCompact = true;
    bool lastResort = false;
    for (;;) {
        if (TakeFreeBlock(size, offset))
            return true;
        if (mayCompact && s.factor != 0 && size * static_cast<std::uint32_t>(s.factor) < s.stats.poolFree) {
            mayCompact = false;
            compact_core();
            continue;
        }
        if (!make_room(size)) {
            // Nothing more can go out: the free pieces may still add up.
            if (s.stats.poolFree < size || lastResort)
                return false;
            lastResort = true;
            compact_core();
            continue;
        }
        mayCompact = true;
    }
}

// ---- handles ----

VMHANDLE vmget_head()
{
    State& s = S();
    if (s.freeHead == 0) {
        int page = 0;
        while (page < kPages && s.pagePresent[page])
            ++page;
        if (page == kPages)
            return 0;
        std::uint32_t offset = 0;
        if (!rmalloc(kPageBytes, offset))
            return 0;
        s.pages[page] = offset;
        s.pagePresent[page] = true;
        std::memset(s.pool.data() + offset, 0, kPageBytes);
        const int first = page == 0 ? 1 : 0;
        for (int slot = first; slot < kSlotsPerPage; ++slot) {
            Entry* entry = EntryOf(static_cast<VMHANDLE>(page << 8 | slot));
            entry->swapOffset = -1;
            entry->older = slot + 1 < kSlotsPerPage ? static_cast<VMHANDLE>(page << 8 | (slot + 1)) : 0;
        }
        s.freeHead = static_cast<VMHANDLE>(page << 8 | first);
    }
    const VMHANDLE handle = s.freeHead;
    s.freeHead = EntryOf(handle)->older;
    return handle;
}

void vmput_head(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    std::memset(entry, 0, sizeof(Entry));
    entry->swapOffset = -1;
    entry->older = s.freeHead;
    s.freeHead = handle;
}

// ---- LRU list: unlocked in-memory blocks, oldest to newest ----

void lru_unlink(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (entry->newer)
        EntryOf(entry->newer)->older = entry->older;
    else if (s.lruNewest == handle)
        s.lruNewest = entry->older;
    if (entry->older)
        EntryOf(entry->older)->newer = entry->newer;
    else if (s.lruOldest == handle)
        s.lruOldest = entry->newer;
    entry->newer = entry->older = 0;
}

void lru_link(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    entry->newer = 0;
    entry->older = s.lruNewest;
    if (s.lruNewest)
        EntryOf(s.lruNewest)->newer = handle;
    s.lruNewest = handle;
    if (s.lruOldest == 0)
        s.lruOldest = handle;
}

// ---- swap space ----

void free_disk(std::uint32_t offset, std::uint32_t length)
{
    State& s = S();
    if (!s.swap || length == 0)
        return;
    s.stats.swapFree += length;
    auto right = std::find_if(s.extents.begin(), s.extents.end(), [&](const Extent& e) { return e.offset == offset + length; });
    if (right != s.extents.end()) {
        length += right->length;
        s.extents.erase(right);
    }
    auto left = std::find_if(s.extents.begin(), s.extents.end(), [&](const Extent& e) { return e.offset + e.length == offset; });
    if (left != s.extents.end())
        left->length += length;
    else
        s.extents.push_back({offset, length});
    s.stats.swapExtents = static_cast<std::uint32_t>(s.extents.size());
}

// Every used handle entry, in page and slot order.
template <typename Visit>
void ForEachEntry(Visit visit)
{
    State& s = S();
    for (int page = 0; page < kPages; ++page) {
        if (!s.pagePresent[page])
            continue;
        for (int slot = page == 0 ? 1 : 0; slot < kSlotsPerPage; ++slot) {
            const auto handle = static_cast<VMHANDLE>((page << 8) | slot);
            Entry* entry = EntryOf(handle);
            if (entry->kind != 0)
                visit(handle, entry);
        }
    }
}

// Blocks in the pool give up their swap copies (they are written again
// when they go out), so that only the blocks on disk hold swap space.
template <typename Drop>
void DropMemoryCopies(Drop drop)
{
    ForEachEntry([&](VMHANDLE, Entry* entry) {
        if ((entry->kind & kMemory) && entry->swapOffset >= 0) {
            drop(static_cast<std::uint32_t>(entry->swapOffset), entry->length);
            entry->swapOffset = -1;
            entry->kind |= kDirty;
        }
    });
}

// The blocks on disk that hold a copy at or above the offset, by offset.
std::vector<VMHANDLE> DiskBlocksFrom(std::uint32_t from)
{
    std::vector<std::pair<std::uint32_t, VMHANDLE>> found;
    ForEachEntry([&](VMHANDLE handle, Entry* entry) {
        if ((entry->kind & kDisk) && entry->swapOffset >= 0 && static_cast<std::uint32_t>(entry->swapOffset) >= from)
            found.emplace_back(static_cast<std::uint32_t>(entry->swapOffset), handle);
    });
    std::sort(found.begin(), found.end());
    std::vector<VMHANDLE> handles;
    for (const auto& [offset, handle] : found)
        handles.push_back(handle);
    return handles;
}

// Copies a block's swap copy in pieces of 2,048 bytes, front to back (so a
// copy down within one file may overlap itself).
bool CopySwapBytes(ScratchFile& from, std::uint32_t source, ScratchFile& to, std::uint32_t target,
                   std::uint32_t length, const char* function)
{
    std::array<std::uint8_t, 2048> piece{};
    for (std::uint32_t done = 0; done < length;) {
        const std::uint32_t n = std::min<std::uint32_t>(piece.size(), length - done);
        if (from.ReadAt(source + done, piece.data(), n) != n) {
            VM_io_error(function, "read");
            return false;
        }
        if (to.WriteAt(target + done, piece.data(), n) != n) {
            VM_io_error(function, kWriteFailed);
            return false;
        }
        done += n;
    }
    return true;
}

// The free extents found again as the gaps between the blocks on disk,
// below the end of the file.
void RebuildExtents()
{
    State& s = S();
    s.extents.clear();
    s.stats.swapFree = 0;
    std::uint32_t at = 0;
    for (VMHANDLE handle : DiskBlocksFrom(0)) {
        const Entry* entry = EntryOf(handle);
        const auto offset = static_cast<std::uint32_t>(entry->swapOffset);
        if (offset > at)
            s.extents.push_back({at, offset - at});
        at = std::max(at, offset + entry->length);
    }
    if (s.swapEnd > at)
        s.extents.push_back({at, s.swapEnd - at});
    for (const Extent& extent : s.extents)
        s.stats.swapFree += extent.length;
    s.stats.swapExtents = static_cast<std::uint32_t>(s.extents.size());
}

// In-place compaction: the blocks on disk slide down over the free space
// in offset order, which then lies in one extent after them. The file is
// not shortened.
void d_compact1()
{
    State& s = S();
    DropMemoryCopies([](std::uint32_t offset, std::uint32_t length) { free_disk(offset, length); });
    std::uint32_t write = s.swapEnd;
    for (const Extent& extent : s.extents)
        write = std::min(write, extent.offset);
    for (VMHANDLE handle : DiskBlocksFrom(write)) {
        Entry* entry = EntryOf(handle);
        const auto from = static_cast<std::uint32_t>(entry->swapOffset);
        if (from != write && !CopySwapBytes(*s.swap, from, *s.swap, write, entry->length, "d_compact1")) {
            // The blocks moved so far lie in what was free space.
            RebuildExtents();
            return;
        }
        entry->swapOffset = static_cast<std::int32_t>(write);
        write += entry->length;
    }
    s.extents.clear();
    if (s.stats.swapFree > 0)
        s.extents.push_back({write, s.stats.swapFree});
    s.stats.swapExtents = static_cast<std::uint32_t>(s.extents.size());
}

std::unique_ptr<ScratchFile> MakeSwapFile();

// Copying compaction: the blocks on disk are copied one after another into
// a new swap file, which replaces the old one (removed as it is closed).
void d_compact2()
{
    State& s = S();
    std::unique_ptr<ScratchFile> fresh = MakeSwapFile();
    if (!fresh) {
        VM_error("d_compact2", "make_swap");
        return;
    }
    // Nothing changes until every copy is made: a copy that fails leaves
    // each block where it is in the old file.
    std::vector<std::pair<VMHANDLE, std::uint32_t>> copied;
    std::uint32_t end = 0;
    for (VMHANDLE handle : DiskBlocksFrom(0)) {
        const Entry* entry = EntryOf(handle);
        if (!CopySwapBytes(*s.swap, static_cast<std::uint32_t>(entry->swapOffset), *fresh, end, entry->length,
                           "d_compact2"))
            return;
        copied.emplace_back(handle, end);
        end += entry->length;
    }
    for (const auto& [handle, offset] : copied)
        EntryOf(handle)->swapOffset = static_cast<std::int32_t>(offset);
    DropMemoryCopies([](std::uint32_t, std::uint32_t) {});
    s.swap = std::move(fresh);
    s.swapEnd = end;
    s.extents.clear();
    s.stats.swapEnd = end;
    s.stats.swapFree = 0;
    s.stats.swapExtents = 0;
}

void disk_compact()
{
    State& s = S();
    if (s.method == 0)
        d_compact1();
    else
        d_compact2();
    ++s.stats.swapCompactions;
    s.swapGrew = false;
    s.flushPending = true;
    VM_swap_flush();
}

// Before every allocation and page-in: a file that grew since the last
// compaction and holds more free bytes or free extents than the thresholds
// allow is compacted.
void check_compact()
{
    State& s = S();
    if (!s.swap || !s.swapGrew)
        return;
    const bool bytes = s.freeThreshold != 0 && s.stats.swapFree > s.freeThreshold;
    const bool extents = s.extentThreshold != 0 && s.extents.size() > s.extentThreshold;
    if (bytes || extents)
        disk_compact();
}

// Writes a new copy of length bytes into the swap file: into the free
// extent of that length, else the smallest larger one, else at the end.
// When the end cannot take it (a full disk) while free extents exist, what
// was written joins the free space, the file is compacted in place and the
// search runs once more. A write that still fails is reported and the copy
// keeps the place it was given, its content undefined: no other block is
// ever put there. The copy's offset.
std::uint32_t disk_next(const std::uint8_t* data, std::uint32_t length)
{
    State& s = S();
    for (int attempt = 0;; ++attempt) {
        auto best = s.extents.end();
        for (auto it = s.extents.begin(); it != s.extents.end(); ++it) {
            if (it->length == length) {
                best = it;
                break;
            }
            if (it->length > length && (best == s.extents.end() || it->length < best->length))
                best = it;
        }
        if (best != s.extents.end()) {
            const std::uint32_t offset = best->offset;
            if (s.swap->WriteAt(offset, data, length) != length)
                VM_io_error("disk_next", kWriteFailed);
            if (best->length == length) {
                s.extents.erase(best);
            } else {
                best->offset += length;
                best->length -= length;
            }
            s.stats.swapFree -= length;
            s.stats.swapExtents = static_cast<std::uint32_t>(s.extents.size());
            s.swapGrew = false;
            return offset;
        }
        const std::uint32_t offset = s.swapEnd;
        const std::size_t written = s.swap->WriteAt(offset, data, length);
        if (written != length && attempt == 0 && !s.extents.empty()) {
            if (written > 0) {
                s.swapEnd += static_cast<std::uint32_t>(written);
                s.stats.swapEnd = s.swapEnd;
                free_disk(offset, static_cast<std::uint32_t>(written));
            }
            d_compact1();
            ++s.stats.swapCompactions;
            continue;
        }
        if (written != length)
            VM_io_error("disk_next", kWriteFailed);
        s.swapEnd += length;
        s.stats.swapEnd = s.swapEnd;
        s.swapGrew = true;
        s.flushPending = true;
        return offset;
    }
}

// Only an unlocked block in the pool goes out; false (reported) for any
// other. A dirty block is written (a failed write is reported and the block
// goes out all the same), a clean one keeps the copy it had, or none.
bool page_out(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (!(entry->kind & kMemory)) {
        VM_error("page_out", "not MT_MEMORY");
        return false;
    }
    if (entry->kind & kLocked) {
        VM_error("page_out", "can't page out frozen memory");
        return false;
    }
    const std::uint8_t* data = s.pool.data() + entry->block;
    if (entry->kind & kDirty) {
        if (entry->swapOffset < 0)
            entry->swapOffset = static_cast<std::int32_t>(disk_next(data, entry->length));
        else if (s.swap->WriteAt(static_cast<std::uint32_t>(entry->swapOffset), data, entry->length) != entry->length)
            VM_io_error("page_out", kWriteFailed);
    }
    lru_unlink(handle);
    rfree(entry->block, entry->length);
    entry->block = 0;
    entry->kind = kDisk;
    --s.stats.inMemory;
    ++s.stats.onDisk;
    return true;
}

// Brings a block on disk back into the pool, clean, its swap copy kept;
// false when it is not on disk, there is no swap file (both reported) or
// the pool cannot take it. A failed read is reported and the block comes
// back with undefined content.
bool page_in(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (!(entry->kind & kDisk)) {
        VM_error("page_in", "not MT_DISK");
        return false;
    }
    if (!s.swap) {
        VM_error("page_in", "no swap file");
        return false;
    }
    std::uint32_t offset = 0;
    if (!rmalloc(entry->length, offset))
        return false;
    entry = EntryOf(handle);
    if (entry->swapOffset >= 0
        && s.swap->ReadAt(static_cast<std::uint32_t>(entry->swapOffset), s.pool.data() + offset, entry->length)
               != entry->length)
        VM_io_error("page_in", "read");
    entry->block = offset;
    entry->kind = kMemory;
    --s.stats.onDisk;
    ++s.stats.inMemory;
    return true;
}

std::unique_ptr<ScratchFile> DefaultSwapFile()
{
    const CString folder = ChooseSwapFolder();
    return folder.IsEmpty() ? nullptr : ScratchFile::Create(folder, "vm");
}

std::unique_ptr<ScratchFile> MakeSwapFile()
{
    State& s = S();
    return s.factory ? s.factory() : DefaultSwapFile();
}

} // namespace

long VM_init(int enable)
{
    State& s = S();
    if (!enable)
        return 0;
    if (!s.chunks.empty())
        return static_cast<long>(s.stats.poolSize);
    const std::uint32_t bound = s.stats.poolLimit ? std::min(s.stats.poolLimit, kPoolBound) : kPoolBound;
    const std::uint32_t unit = std::min(Round8(s.unit), bound);
    std::uint32_t units = 65536 / unit;
    std::uint32_t size = 0;
    while (units >= 1) {
        const std::uint32_t chunk = units * unit;
        if (size + chunk <= bound) {
            s.chunks.push_back({size, chunk});
            size += chunk;
        } else if (--units == 0) {
            break;
        }
    }
    s.pool.assign(size, 0);
    for (const Chunk& chunk : s.chunks)
        rfree(chunk.start + kChunkHeader, chunk.size - kChunkHeader);
    s.stats.poolSize = size;
    s.stats.poolLimit = size;
    s.stats.chunkUnit = unit;
    return static_cast<long>(size);
}

void VM_settings(long limit, long unit, int factor, long freeBytes, long freeExtents, int method)
{
    State& s = S();
    if (freeBytes >= 0)
        s.stats.swapFreeThreshold = s.freeThreshold = static_cast<std::uint32_t>(freeBytes);
    if (freeExtents >= 0)
        s.stats.swapExtentThreshold = s.extentThreshold = static_cast<std::uint32_t>(freeExtents);
    if (method != -1)
        s.stats.swapMethod = static_cast<std::uint32_t>(s.method = method);
    if (unit != -1 && unit > 0 && s.chunks.empty())
        s.unit = static_cast<std::uint32_t>(unit);
    if (limit != -1 && limit >= 0 && s.chunks.empty())
        s.stats.poolLimit = static_cast<std::uint32_t>(limit);  // VM_init fills at most this much
    if (factor >= 0)
        s.factor = factor;
}

const VmStats& VM_stats() { return S().stats; }

int VM_open_swap()
{
    State& s = S();
    if (s.swap)
        return 0;
    if (!s.exitRegistered) {
        s.exitRegistered = true;
        std::atexit(VM_term);
    }
    s.swapEnd = 0;
    s.swapGrew = s.flushPending = false;
    s.extents.clear();
    s.stats.swapEnd = s.stats.swapFree = s.stats.swapExtents = s.stats.swapCompactions = 0;
    s.stats.inMemory = s.stats.onDisk = s.stats.locked = 0;
    if (!s.swapping)
        return 0;
    s.swap = MakeSwapFile();
    return s.swap ? 0 : 2;
}

void VM_swap_off() { S().swapping = false; }

VMHANDLE VM_alloc(unsigned length, int zero)
{
    State& s = S();
    if (length == 0 || length > kVmMaxBlock || s.chunks.empty())
        return 0;
    if (s.swapping && !s.swap && VM_open_swap() != 0)
        return 0;
    check_compact();
    const VMHANDLE handle = vmget_head();
    if (!handle)
        return 0;
    if (length <= kVmImmediateMax) {
        Entry* entry = EntryOf(handle);
        entry->kind = kImmediate;
        std::memset(ImmediateData(entry), 0, kVmImmediateMax);
        ++s.stats.inMemory;
        return handle;
    }
    std::uint32_t offset = 0;
    if (!rmalloc(length, offset)) {
        vmput_head(handle);
        return 0;
    }
    Entry* entry = EntryOf(handle);
    entry->kind = kMemory;
    entry->length = static_cast<std::uint16_t>(length);
    entry->block = offset;
    entry->swapOffset = -1;
    if (zero) {
        std::memset(s.pool.data() + offset, 0, length);
        entry->kind |= kDirty;
    }
    lru_link(handle);
    s.stats.allocated += length;
    ++s.stats.inMemory;
    return handle;
}

void* VM_addr(VMHANDLE handle, int write, int lock)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (!entry || entry->kind == 0)
        return nullptr;
    if (entry->kind & kImmediate) {
        const bool wasLocked = entry->kind & kLocked;
        if (lock && !wasLocked) {
            entry->kind |= kLocked;
            ++s.lockedImmediates;
        } else if (!lock && wasLocked) {
            entry->kind &= ~kLocked;
            --s.lockedImmediates;
        }
        return ImmediateData(entry);
    }
    if (entry->kind & kDisk) {
        check_compact();
        entry = EntryOf(handle);
        if (!page_in(handle))
            return nullptr;
        entry = EntryOf(handle);
        if (!lock)
            lru_link(handle);
    } else {
        const bool wasLocked = entry->kind & kLocked;
        if (!wasLocked && (s.lruNewest != handle || lock))
            lru_unlink(handle);
        if (!lock && (wasLocked || s.lruNewest != handle))
            lru_link(handle);
    }
    if (write)
        entry->kind |= kDirty;
    const bool wasLocked = entry->kind & kLocked;
    if (lock && !wasLocked) {
        entry->kind |= kLocked;
        ++s.stats.locked;
    } else if (!lock && wasLocked) {
        entry->kind &= ~kLocked;
        --s.stats.locked;
    }
    return s.pool.data() + entry->block;
}

void VM_free(VMHANDLE handle)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (!entry || entry->kind == 0)
        return;
    if (entry->kind & kImmediate) {
        if (entry->kind & kLocked)
            --s.lockedImmediates;
        --s.stats.inMemory;
    } else {
        if (entry->kind & kMemory) {
            if (entry->kind & kLocked)
                --s.stats.locked;
            else
                lru_unlink(handle);
            rfree(entry->block, entry->length);
            --s.stats.inMemory;
        } else {
            --s.stats.onDisk;
        }
        if (entry->swapOffset >= 0)
            free_disk(static_cast<std::uint32_t>(entry->swapOffset), entry->length);
        s.stats.allocated -= entry->length;
    }
    vmput_head(handle);
}

unsigned VM_length(VMHANDLE handle)
{
    Entry* entry = EntryOf(handle);
    if (!entry || entry->kind == 0)
        return 0;
    return (entry->kind & kImmediate) ? kVmImmediateMax : entry->length;
}

bool VM_has_content(VMHANDLE handle)
{
    const Entry* entry = EntryOf(handle);
    return entry && entry->kind != 0 && !((entry->kind & kDisk) && entry->swapOffset < 0);
}

VMHANDLE VM_realloc(VMHANDLE handle, unsigned length)
{
    State& s = S();
    Entry* entry = EntryOf(handle);
    if (!entry || entry->kind == 0 || length == 0 || length > kVmMaxBlock)
        return 0;
    if ((entry->kind & kImmediate) && length <= kVmImmediateMax)
        return handle;
    if ((entry->kind & kMemory) && length > kVmImmediateMax && Round8(length) <= Round8(entry->length)) {
        // Shrinks in place: the tail goes back to the pool (and to the swap file).
        const std::uint32_t oldRounded = Round8(entry->length);
        const std::uint32_t newRounded = Round8(length);
        if (newRounded < oldRounded)
            rfree(entry->block + newRounded, oldRounded - newRounded);
        if (entry->swapOffset >= 0 && length < entry->length)
            free_disk(static_cast<std::uint32_t>(entry->swapOffset) + length, entry->length - length);
        s.stats.allocated -= entry->length - length;
        entry->length = static_cast<std::uint16_t>(length);
        return handle;
    }
    const unsigned oldLength = VM_length(handle);
    const bool wasLocked = entry->kind & kLocked;
    if (!VM_addr(handle, 0, 1))
        return 0;
    const VMHANDLE fresh = VM_alloc(length, 0);
    if (!fresh) {
        VM_addr(handle, 0, wasLocked);
        return 0;
    }
    void* from = VM_addr(handle, 0, 1);
    void* to = VM_addr(fresh, 1, wasLocked);
    std::memcpy(to, from, std::min(oldLength, length));
    VM_free(handle);
    return fresh;
}

void VM_swap_flush()
{
    // Every write here records the file's length with the system at once,
    // so a pending flush only has to be cleared.
    S().flushPending = false;
}

void VM_end()
{
    State& s = S();
    s.swap.reset();
    s.swapEnd = 0;
    s.swapGrew = s.flushPending = false;
    s.extents.clear();
    s.freeBlocks.clear();
    s.pagePresent = {};
    s.freeHead = s.lruOldest = s.lruNewest = 0;
    s.lockedImmediates = 0;
    s.stats.inMemory = s.stats.onDisk = s.stats.allocated = s.stats.locked = 0;
    s.stats.swapEnd = s.stats.swapFree = s.stats.swapExtents = 0;
    s.stats.poolFree = 0;
    for (const Chunk& chunk : s.chunks)
        rfree(chunk.start + kChunkHeader, chunk.size - kChunkHeader);
}

void VM_term()
{
    State& s = S();
    VM_end();
    s.chunks.clear();
    s.pool.clear();
    s.pool.shrink_to_fit();
    s.freeBlocks.clear();
    s.stats = {};
    s.unit = 8000;
    s.factor = 2;
    s.freeThreshold = s.extentThreshold = 0;
    s.method = 0;
    s.swapping = true;
    s.ioFailed = false;
}

bool VM_io_failed() { return S().ioFailed; }
void VM_clear_io_failure() { S().ioFailed = false; }

void VM_set_swap_factory(VmSwapFactory factory) { S().factory = std::move(factory); }

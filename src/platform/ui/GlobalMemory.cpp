/*
 * Hands out zeroed byte blocks whose handle is the address of their first byte, and keeps each in
 * a table under that address until GlobalFree erases it. Lookups and changes run under one mutex,
 * and an unknown handle is answered from the table without touching memory behind it. The lock
 * count only decides what GlobalUnlock returns.
 */
#include "platform/ui/GlobalMemory.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

struct Block {
    std::unique_ptr<BYTE[]> bytes;
    std::size_t size = 0;
    int locks = 0;
};

struct Blocks {
    std::mutex mutex;
    std::map<HGLOBAL, Block> live;
};

Blocks& AllBlocks()
{
    static Blocks blocks;
    return blocks;
}

} // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes)
{
    Block block;
    // A block of no bytes still has an address of its own.
    block.bytes.reset(new (std::nothrow) BYTE[bytes ? bytes : 1]());
    if (!block.bytes)
        return nullptr;
    block.size = bytes;
    // Must be read before the move below empties block.bytes; the move leaves the bytes at the
    // same address.
    HGLOBAL handle = block.bytes.get();
    Blocks& blocks = AllBlocks();
    std::lock_guard lock(blocks.mutex);
    blocks.live.emplace(handle, std::move(block));
    return handle;
}

LPVOID GlobalLock(HGLOBAL handle)
{
    Blocks& blocks = AllBlocks();
    std::lock_guard lock(blocks.mutex);
    const auto found = blocks.live.find(handle);
    if (found == blocks.live.end())
        return nullptr;
    ++found->second.locks;
    return handle;
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    Blocks& blocks = AllBlocks();
    std::lock_guard lock(blocks.mutex);
    const auto found = blocks.live.find(handle);
    if (found == blocks.live.end() || found->second.locks == 0)
        return FALSE;
    // After two locks, the first unlock gives TRUE and the second FALSE.
    return --found->second.locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    Blocks& blocks = AllBlocks();
    std::lock_guard lock(blocks.mutex);
    return blocks.live.erase(handle) ? nullptr : handle;
}

std::size_t GlobalSize(HGLOBAL handle)
{
    Blocks& blocks = AllBlocks();
    std::lock_guard lock(blocks.mutex);
    const auto found = blocks.live.find(handle);
    return found == blocks.live.end() ? 0 : found->second.size;
}

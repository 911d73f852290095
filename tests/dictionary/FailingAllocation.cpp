/*
 * Keeps one size per thread that the replaced operator new refuses once: the constructor sets it,
 * the first matching request clears it and throws, and the destructor clears it if none came.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t t_refusedSize = 0;
thread_local bool t_refused = false;

} // namespace

FailingAllocation::FailingAllocation(std::size_t size)
{
    t_refusedSize = size;
    t_refused = false;
}

FailingAllocation::~FailingAllocation()
{
    t_refusedSize = 0;
}

bool FailingAllocation::Refused() const
{
    return t_refused;
}

void* operator new(std::size_t size)
{
    if (size != 0 && size == t_refusedSize) {
        // Cleared before the throw, so a second request of this size succeeds.
        t_refusedSize = 0;
        t_refused = true;
        throw std::bad_alloc();
    }
    // malloc may answer null for zero bytes, which would look like a shortage.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

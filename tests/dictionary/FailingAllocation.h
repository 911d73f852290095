#pragma once
// A memory shortage on demand: while a FailingAllocation lives, the next
// allocation of exactly its size on this thread throws std::bad_alloc, as
// a failed `new` does. The test executable's own operator new does this;
// every other allocation goes through as usual.

#include <cstddef>

class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t size);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether the allocation was refused.
    bool Refused() const;
};

/*
 * Answers text and selection queries through buffers and pointers that arrive as plain message
 * parameters.
 */
#include "platform/ui/TextMessageAnswers.h"

#include <algorithm>
#include <cstring>

LRESULT CopyTextOut(const CString& text, WPARAM capacity, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || capacity == 0)
        return 0;
    // One place is kept for the terminator: 10 characters into a capacity of 8 copies 7 and
    // returns 7.
    const size_t count = std::min<size_t>(static_cast<size_t>(text.GetLength()), capacity - 1);
    std::memcpy(out, text.GetString(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT SelectionAnswer(long start, long end, WPARAM startOut, LPARAM endOut)
{
    if (auto* first = reinterpret_cast<DWORD*>(startOut))
        *first = static_cast<DWORD>(start);
    if (auto* last = reinterpret_cast<DWORD*>(endOut))
        *last = static_cast<DWORD>(end);
    // Each half stops at 0xFFFF instead of wrapping: 70000 is answered as 65535, while the stored
    // DWORD holds 70000.
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(std::min(start, 0xFFFFL)), static_cast<WORD>(std::min(end, 0xFFFFL))));
}

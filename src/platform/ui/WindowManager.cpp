#include "platform/ui/WindowManager.h"

#include "platform/ui/WindowState.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

HWND WindowManager::focus = nullptr;
HWND WindowManager::capture = nullptr;
HWND WindowManager::active = nullptr;
HWND WindowManager::locked = nullptr;
HWND WindowManager::lastMouse = nullptr;
POINT WindowManager::cursorPos{};

namespace {

std::unordered_map<HWND, CWnd*>& Table()
{
    static std::unordered_map<HWND, CWnd*> table;
    return table;
}

// Windows with drawn scroll bars take the low 16 bits of (handle + 1280)
// as the id of their repeat timer; no two live windows share that key.
WORD TimerKey(std::uintptr_t handle)
{
    return static_cast<WORD>((handle + 1280) & 0xFFFF);
}

std::unordered_set<WORD>& LiveTimerKeys()
{
    static std::unordered_set<WORD> keys;
    return keys;
}

// Handles are multiples of 4, so there are this many keys.
constexpr int kTimerKeyCount = 0x10000 / 4;

} // namespace

HWND WindowManager::Register(CWnd* wnd)
{
    // Handles are multiples of 4 from 0x10000 on, well clear of the
    // insert-after markers (0, 1, -1, -2), and never given out twice; a
    // number whose timer key a live window holds is passed over.
    static std::uintptr_t next = 0x10000;
    for (int tries = 0; tries < kTimerKeyCount && LiveTimerKeys().count(TimerKey(next)); ++tries)
        next += 4;
    const HWND handle = reinterpret_cast<HWND>(next);
    next += 4;
    Table()[handle] = wnd;
    LiveTimerKeys().insert(TimerKey(reinterpret_cast<std::uintptr_t>(handle)));
    return handle;
}

void WindowManager::Unregister(HWND handle)
{
    if (Table().erase(handle))
        LiveTimerKeys().erase(TimerKey(reinterpret_cast<std::uintptr_t>(handle)));
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), handle), tops.end());
    for (HWND* slot : {&focus, &capture, &active, &locked, &lastMouse})
        if (*slot == handle)
            *slot = nullptr;
}

CWnd* WindowManager::Lookup(HWND handle)
{
    if (!handle)
        return nullptr;
    auto it = Table().find(handle);
    return it == Table().end() ? nullptr : it->second;
}

std::vector<HWND>& WindowManager::TopLevels()
{
    static std::vector<HWND> tops;
    return tops;
}

void WindowManager::RaiseTopLevel(HWND handle)
{
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), handle), tops.end());
    tops.insert(tops.begin(), handle);
}

void WindowManager::LowerTopLevel(HWND handle)
{
    auto& tops = TopLevels();
    tops.erase(std::remove(tops.begin(), tops.end(), handle), tops.end());
    tops.push_back(handle);
}

bool WindowManager::IsLocked(HWND window)
{
    if (!locked)
        return false;
    for (const WindowState* s = StateOf(window); s; s = s->IsChild() ? StateOf(s->parent) : nullptr)
        if (s->handle == locked)
            return true;
    return false;
}

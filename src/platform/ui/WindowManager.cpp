#include "platform/ui/WindowManager.h"

#include "platform/ui/WindowState.h"

#include <algorithm>
#include <unordered_map>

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

} // namespace

HWND WindowManager::Register(CWnd* wnd)
{
    // Handles are multiples of 4 from 0x10000 on, well clear of the
    // insert-after markers (0, 1, -1, -2), and never given out twice.
    static std::uintptr_t next = 0x10000;
    const HWND handle = reinterpret_cast<HWND>(next);
    next += 4;
    Table()[handle] = wnd;
    return handle;
}

void WindowManager::Unregister(HWND handle)
{
    Table().erase(handle);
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

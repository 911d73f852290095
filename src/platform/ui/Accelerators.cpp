/*
 * Keeps key tables on the heap and turns a matching key message into a WM_COMMAND. A table lives
 * until DestroyAcceleratorTable deletes it; translation just reads it, stops at the first entry
 * that matches and answers 0 when none does.
 */
#include "platform/ui/Accelerators.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualKeys.h"

#include <cctype>
#include <vector>

struct HACCEL__ {
    std::vector<ACCEL> entries;
};

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    if (!entries || count <= 0)
        return nullptr;
    auto* table = new HACCEL__;
    table->entries.assign(entries, entries + count);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    delete table;
    return table ? TRUE : FALSE;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg)
{
    CWnd* target = CWnd::FromHandle(window);
    if (!table || !msg || !target || !target->IsWindowEnabled())
        return 0;
    const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!keyDown && !character)
        return 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = (msg->lParam & KF_ALTDOWN_BIT) != 0;
    for (const ACCEL& entry : table->entries) {
        if (entry.fVirt & FVIRTKEY) {
            if (!keyDown || entry.key != msg->wParam)
                continue;
            // Modifiers must match exactly, held or not: an entry for Ctrl+S does not fire on
            // Ctrl+Shift+S, which stays free for another entry.
            if (((entry.fVirt & FSHIFT) != 0) != shift || ((entry.fVirt & FCONTROL) != 0) != control ||
                ((entry.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            // Shift is already part of the character's value, so Alt is the one modifier compared.
            if (!character || entry.key != msg->wParam || ((entry.fVirt & FALT) != 0) != alt)
                continue;
        }
        target->SendMessage(WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}

/*
 * Keeps one process-wide table of keys and mouse buttons that are held, indexed by virtual-key
 * code, and beside it the code pressed last. The Note functions write this state and `IsKeyDown`,
 * `GetKeyState` and `LastPress` read it, so an answer is as fresh as the last event noted.
 * `TrackMouseEvent` stands apart and sets a flag in the window's own state.
 */
#include "platform/ui/KeyState.h"

#include "platform/ui/Input.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowState.h"

#include <array>

namespace {

std::array<bool, 256>& KeysDown()
{
    static std::array<bool, 256> keys{};
    return keys;
}

} // namespace

void NoteKeyState(UINT virtualKey, bool down)
{
    if (virtualKey < 256)
        KeysDown()[virtualKey] = down;
}

bool IsKeyDown(UINT virtualKey)
{
    return virtualKey < 256 && KeysDown()[virtualKey];
}

namespace {

UINT& LastPressed()
{
    static UINT key = 0;
    return key;
}

} // namespace

void NoteLastPress(UINT virtualKey)
{
    LastPressed() = virtualKey;
}

UINT LastPress()
{
    return LastPressed();
}

void NoteButtonState(UINT keyFlags)
{
    NoteKeyState(VK_LBUTTON, keyFlags & MK_LBUTTON);
    NoteKeyState(VK_RBUTTON, keyFlags & MK_RBUTTON);
    NoteKeyState(VK_MBUTTON, keyFlags & MK_MBUTTON);
}

void NoteModifierState(Qt::KeyboardModifiers modifiers)
{
    NoteKeyState(VK_SHIFT, modifiers & Qt::ShiftModifier);
    NoteKeyState(VK_CONTROL, modifiers & Qt::ControlModifier);
    NoteKeyState(VK_MENU, modifiers & Qt::AltModifier);
}

SHORT GetKeyState(int virtualKey)
{
    // The high bit makes the SHORT negative, which is what callers test with `< 0`. The toggle bit
    // is not reported.
    return IsKeyDown(static_cast<UINT>(virtualKey)) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    if (!track)
        return FALSE;
    WindowState* s = StateOf(track->hwndTrack);
    if (!s)
        return FALSE;
    // TME_CANCEL together with TME_LEAVE withdraws the request; without TME_LEAVE the flag stays
    // as it is.
    if (track->dwFlags & TME_LEAVE)
        s->trackLeave = !(track->dwFlags & TME_CANCEL);
    return TRUE;
}

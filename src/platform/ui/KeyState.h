#pragma once
// Platform code only: what the input routing records of key and button
// states for GetKeyState.

#include "platform/ui/WinTypes.h"

#include <Qt>

void NoteKeyState(UINT virtualKey, bool down);
bool IsKeyDown(UINT virtualKey);
// The key (or mouse button, VK_LBUTTON ...) pressed last, so that a key's
// release can tell whether anything was pressed while it was held.
void NoteLastPress(UINT virtualKey);
UINT LastPress();
// MK_* flags of a mouse event (buttons held after it).
void NoteButtonState(UINT keyFlags);
void NoteModifierState(Qt::KeyboardModifiers modifiers);

#pragma once
// Platform code only: what the input routing records of key and button
// states for GetKeyState.

#include "platform/ui/WinTypes.h"

#include <Qt>

void NoteKeyState(UINT virtualKey, bool down);
bool IsKeyDown(UINT virtualKey);
// MK_* flags of a mouse event (buttons held after it).
void NoteButtonState(UINT keyFlags);
void NoteModifierState(Qt::KeyboardModifiers modifiers);

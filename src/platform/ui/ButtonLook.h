#pragma once
// Platform code only: the standard look of the button kinds, drawn with a
// device context: raised push buttons, check boxes, radio buttons and
// group boxes, in the system colours.

#include "platform/core/CString.h"
#include "platform/ui/CDC.h"

struct ButtonLook {
    CString text;
    DWORD style = 0;    // the button's BS_* style
    int check = 0;      // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;
    bool focused = false;
    bool enabled = true;
    bool isDefault = false;
};

void DrawPushButton(CDC& dc, const CRect& rect, const ButtonLook& look);
// Check boxes and radio buttons: the box (or circle) and the caption.
void DrawCheckButton(CDC& dc, const CRect& rect, const ButtonLook& look, bool radio);
void DrawGroupBox(CDC& dc, const CRect& rect, const ButtonLook& look);

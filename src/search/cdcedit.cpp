/*
 * Sorts keyboard input between the edit box and its parent: navigation keys are posted on, the
 * rest goes to CEdit.
 */
#include "search/cdcedit.h"

#include "toolkit/DropControlParts.h"

bool CDictionaryEdit::IsHandedOn(UINT key)
{
    return IsNavigationKey(key);
}

void CDictionaryEdit::HandOn(UINT message, UINT ch, UINT repeatCount, UINT flags)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(message, ch, KeyMessageParam(repeatCount, flags));
}

void CDictionaryEdit::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsHandedOn(ch))
        HandOn(WM_KEYDOWN, ch, repeatCount, flags);
    else
        CEdit::OnKeyDown(ch, repeatCount, flags);
}

void CDictionaryEdit::OnKeyUp(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsHandedOn(ch))
        HandOn(WM_KEYUP, ch, repeatCount, flags);
    else
        CEdit::OnKeyUp(ch, repeatCount, flags);
}

void CDictionaryEdit::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    // Characters need their own test: 0x26 is the Up key in a key message but "&" in WM_CHAR.
    if (IsNavigationChar(ch))
        HandOn(WM_CHAR, ch, repeatCount, flags);
    else
        CEdit::OnChar(ch, repeatCount, flags);
}

void CDictionaryEdit::OnLButtonDown(UINT flags, CPoint point)
{
    // Read before the base handles the click, which gives the box the focus; the selection
    // follows, as the click sets the caret.
    const bool hadFocus = GetFocus() == this;
    CEdit::OnLButtonDown(flags, point);
    if (!hadFocus) {
        SetSel(0, -1);
    }
}

/*
 * Draws a roll-over picture in place of the button's usual face. OnMouseMove and OnLButtonUp
 * change the mouse capture and then call Invalidate, and DrawItem reads the capture back to pick
 * the face, so there is no separate hover flag to keep in step.
 */
#include "toolkit/crollbtn.h"

#include "platform/ui/CDC.h"
#include "toolkit/palsel.h"

CRollButton::CRollButton() = default;

CRollButton::~CRollButton()
{
    // Done here, while the overrides and m_roll still exist; from a base destructor, virtual calls
    // would no longer reach this class.
    DestroyWindow();
}

BOOL CRollButton::LoadStateBitmaps(UINT normal, UINT pressed, UINT focused, UINT disabled, UINT checked,
                                   UINT checkedPressed, UINT checkedFocused, UINT checkedDisabled)
{
    m_roll.Reset();
    return CDibButton::LoadStateBitmaps(normal, pressed, focused, disabled, checked, checkedPressed, checkedFocused,
                                        checkedDisabled);
}

BOOL CRollButton::LoadRollImage(UINT id)
{
    return m_roll.Assign(id);
}

void CRollButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    const CDib* roll = dc && !(item->itemState & ODS_SELECTED) && GetCapture() == this ? m_roll.Get() : nullptr;
    if (roll) {
        {
            // The inner scope puts the old palette back before the focus mark is drawn.
            CAppPaletteDC palette(dc);
            roll->Draw(dc, 0, 0);
        }
        DrawFocusMark(dc, *item);
        return;
    }
    CDibButton::DrawItem(item);
}

void CRollButton::OnMouseMove(UINT flags, CPoint point)
{
    CDibButton::OnMouseMove(flags, point);
    // Without the capture, no move outside the window would arrive and the hover would stay on.
    if (GetCapture() != this) {
        SetCapture();
        Invalidate();
        return;
    }
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        ReleaseCapture();
        Invalidate();
    }
}

void CRollButton::OnLButtonUp(UINT flags, CPoint point)
{
    CDibButton::OnLButtonUp(flags, point);
    if (!IsWindow(m_hWnd))
        return;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
}

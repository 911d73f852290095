/*
 * Draws three small child windows and hands their input to the parent. Clicks and keys are posted,
 * not sent, so the handler here has returned before the parent acts on them. What the caption
 * shows depends on its text, its font and the current focus, all read afresh at each paint.
 */
#include "browser/cjlpanel.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

namespace {

constexpr int kBackdropEntry = 45;

} // namespace

BOOL CZozuZavadavChoiceWnd::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, "CZozuZavadavChoiceWnd",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_BORDER, rect, parent, id);
}

void CZozuZavadavChoiceWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // Without a font, old stays null: the caption is drawn in the font the DC already has, and
    // nothing is restored.
    CFont* old = m_font ? dc.SelectObject(m_font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(m_text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() == this) {
        CRect mark = client;
        mark.DeflateRect(2, 2);
        dc.DrawFocusRect(&mark);
    }
    if (old)
        dc.SelectObject(old);
}

void CZozuZavadavChoiceWnd::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    // The focus mark is drawn only in OnPaint, so gaining or losing the focus must ask for a
    // repaint.
    Invalidate();
}

void CZozuZavadavChoiceWnd::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    Invalidate();
}

void CZozuZavadavChoiceWnd::OnLButtonDown(UINT, CPoint)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CZozuZavadavEditListSearch::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    CEdit::OnKeyDown(ch, repeatCount, flags);
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, 0);
}

BOOL CZozuZavadavBackdropWnd::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, "JL Close Window",
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, rect, parent, id);
}

void CZozuZavadavBackdropWnd::OnPaint()
{
    CPaintDC dc(this);
    // PALETTEINDEX picks an entry of the DC's selected palette, so this object must exist before
    // the fill and outlive it.
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, PALETTEINDEX(kBackdropEntry));
}

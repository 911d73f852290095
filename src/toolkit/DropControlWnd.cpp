/*
 * Implements the window behaviour common to the drop-down controls, for each list type
 * instantiated at the end. Button presses, single or double, go through PressButton, which toggles
 * the list, while ChooseLine records a choice and closes it. Because the list is a sibling and not
 * a child, the show, move and size handlers carry it along by hand. They test its handle first,
 * since messages can arrive before the list has a window.
 */
#include "toolkit/DropControlWnd.h"

#include "platform/ui/WindowDC.h"
#include "toolkit/CListWin.h"
#include "toolkit/DropControlParts.h"
#include "toolkit/cdroplst.h"
#include "toolkit/palsel.h"

template <class List>
CDropControlWnd<List>::~CDropControlWnd()
{
    DestroyWindow();
}

template <class List>
BOOL CDropControlWnd<List>::CreateBox(DWORD style, const CRect& area, CWnd* parent, UINT id)
{
    m_button = std::make_unique<CBitmap>();
    m_buttonWidth = CreateDropControlWindow(*this, style, area, parent, id, *m_button);
    // A width of 0 stands for a failed window or a failed bitmap. The font comes last because it
    // is made for the window's device context.
    return m_buttonWidth != 0 && CreateDropControlFont(m_font, *this);
}

template <class List>
void CDropControlWnd<List>::HideList()
{
    // Unlike CloseList, this asks for no repaint of the parent.
    if (m_list.GetSafeHwnd())
        m_list.ShowWindow(SW_HIDE);
}

template <class List>
bool CDropControlWnd<List>::IsListDropped() const
{
    return m_list.GetSafeHwnd() && m_list.IsWindowVisible();
}

template <class List>
BOOL CDropControlWnd<List>::CloseList()
{
    if (!IsListDropped())
        return FALSE;
    ToggleDropList(m_list);
    return TRUE;
}

template <class List>
BOOL CDropControlWnd<List>::PressButton(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!IsInDropButton(client, m_buttonWidth, point))
        return FALSE;
    // The list is toggled first, so OnDropButtonPressed finds it in its new state.
    ToggleDropList(m_list);
    OnDropButtonPressed();
    return TRUE;
}

template <class List>
void CDropControlWnd<List>::InvalidateText()
{
    CRect client;
    GetClientRect(&client);
    const CRect text = DropTextArea(client, m_buttonWidth);
    InvalidateRect(&text, TRUE);
}

template <class List>
void CDropControlWnd<List>::ChooseLine(int index, const CString& line)
{
    m_text = line;
    InvalidateText();
    m_list.SetCurSel(index);
    m_selection = index;
    CloseList();
}

template <class List>
void CDropControlWnd<List>::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    if (m_button)
        PaintDropButton(dc, *m_button, client, m_buttonWidth);
    PaintText(dc, client);
}

template <class List>
void CDropControlWnd<List>::OnLButtonDown(UINT flags, CPoint point)
{
    if (!PressButton(point))
        CWnd::OnLButtonDown(flags, point);
}

template <class List>
void CDropControlWnd<List>::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (!PressButton(point))
        CWnd::OnLButtonDblClk(flags, point);
}

template <class List>
void CDropControlWnd<List>::OnShowWindow(BOOL show, UINT status)
{
    CWnd::OnShowWindow(show, status);
    HideList();
}

template <class List>
void CDropControlWnd<List>::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    if (!m_list.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The position is in the parent's client coordinates, which the sibling list shares. A control
    // moved to (10, 50) with a client width of 120 and a button of 16 puts the list at (10, 70),
    // 104 wide.
    m_list.MoveWindow(x, y + kDropControlHeight, client.Width() - m_buttonWidth, DroppedListHeight(), TRUE);
}

template <class List>
void CDropControlWnd<List>::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_list.GetSafeHwnd())
        m_list.SetWindowPos(nullptr, 0, 0, cx - m_buttonWidth, DroppedListHeight(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    Invalidate(TRUE);
}

// The member bodies are in this source file, so a control with another list type needs its own
// instantiation here.
template class CDropControlWnd<CDropListBox>;
template class CDropControlWnd<CVTListWnd>;

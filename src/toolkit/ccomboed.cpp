/*
 * Routes keys, text and focus between an entry line, a drop-down list and the parent window. The
 * line posts its navigation keys to the control, which offers key presses to the dropped list
 * first and posts those it does not take to its own parent. A choice by click or Enter ends in
 * TakeEntry, which copies the entry into the line, closes the list and returns the focus. The
 * control's box has to exist before the line, which is its child.
 */
#include "toolkit/ccomboed.h"

#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/DropControlParts.h"

#include <algorithm>

// --- CComboEditField -------------------------------------------------------

CComboEditField::CComboEditField() = default;

// Destroys the window while the object is still a CComboEditField, before the base destructors
// run.
CComboEditField::~CComboEditField()
{
    DestroyWindow();
}

// A navigation key is posted instead of being passed to the base class, so the edit control never
// acts on it itself. KeyMessageParam packs the repeat count and flags back into one message
// parameter.
void CComboEditField::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (!IsNavigationKey(ch)) {
        CWnd::OnKeyDown(ch, repeatCount, flags);
        return;
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, KeyMessageParam(repeatCount, flags));
}

void CComboEditField::OnKeyUp(UINT ch, UINT repeatCount, UINT flags)
{
    if (!IsNavigationKey(ch)) {
        CWnd::OnKeyUp(ch, repeatCount, flags);
        return;
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYUP, ch, KeyMessageParam(repeatCount, flags));
}

// Characters arrive as messages separate from the key presses, so they need their own filter;
// otherwise a key already sent to the control would still reach the edit control as a character.
void CComboEditField::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    if (!IsNavigationChar(ch)) {
        CWnd::OnChar(ch, repeatCount, flags);
        return;
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_CHAR, ch, KeyMessageParam(repeatCount, flags));
}

void CComboEditField::OnLButtonDown(UINT flags, CPoint point)
{
    // Read before the base handler, because the click itself brings the focus.
    const bool hadFocus = GetFocus() == this;
    CWnd::OnLButtonDown(flags, point);
    if (hadFocus || !IsWindow(m_hWnd))
        return;
    // Selects the text after the base handler, which places the caret and would undo an earlier
    // selection. A click in a line that already had the focus just moves the caret.
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
}

// --- CComboEditWnd -----------------------------------------------------------

CComboEditWnd::CComboEditWnd() = default;

// For a rectangle from 0,0 to 200,120 and a button 16 wide, the line is 184 by 20 and the list
// runs from y 20 to 120, so m_listHeight is 100.
BOOL CComboEditWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const CRect area(rect);
    if (!CreateBox(style, area, parent, id))
        return FALSE;
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | ES_AUTOHSCROLL,
                       CRect(0, 0, area.Width() - m_buttonWidth, kDropControlHeight), this, kComboEditId))
        return FALSE;
    m_editHandle = m_edit.GetSafeHwnd();
    m_edit.LimitText(kTextLimit);
    const CRect list(area.left, area.top + kDropControlHeight, area.right - m_buttonWidth, area.bottom);
    // A rectangle shorter than the control itself gives a list height of 0, not a negative one.
    m_listHeight = std::max(0, list.Height());
    // Created without WS_VISIBLE, so it stays hidden until dropped. It is a child of the parent
    // window because the control's own area would clip it.
    if (!m_list.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, list, parent,
                       kDropListId))
        return FALSE;
    // Makes this control the owner, so that the list's notifications come to the message map below
    // and not to the parent.
    m_list.SetOwner(this);
    m_list.SetBorderWidth(0);
    return TRUE;
}

const CMessageMap* CComboEditWnd::GetMessageMap() const
{
    using M = CMessageMap;
    // Built on the first call and shared by all controls of this class; it is chained to the map
    // of the base class.
    static const CMessageMap map(CDropControlWnd::GetMessageMap(),
                                 {
                                     M::Notify(TVN_SELCHANGED, kDropListId, &CComboEditWnd::OnListSelChanged),
                                     M::Control(EN_CHANGE, kComboEditId, &CComboEditWnd::OnEditChanged),
                                 });
    return &map;
}

int CComboEditWnd::AddString(LPCTSTR text)
{
    return m_list.AddString(text);
}

void CComboEditWnd::SetText(LPCTSTR text)
{
    if (!text || !*text)
        return;
    m_text = text;
    m_edit.SetWindowText(text);
    m_edit.Invalidate();
}

void CComboEditWnd::ClearText()
{
    m_selection = 0;
    m_text.Empty();
    m_edit.SetWindowText("");
    m_edit.UpdateWindow();
}

void CComboEditWnd::SetSel(int start, int end, BOOL noScroll)
{
    m_edit.SetSel(start, end, noScroll);
}

void CComboEditWnd::SetSel(DWORD selection, BOOL noScroll)
{
    m_edit.SetSel(selection, noScroll);
}

void CComboEditWnd::SetFocusToEdit()
{
    m_edit.SetFocus();
}

void CComboEditWnd::OnSetFocus(CWnd*)
{
    if (m_edit.GetSafeHwnd())
        m_edit.SetFocus();
}

void CComboEditWnd::SetFonts(CFont* font, BOOL redraw)
{
    m_edit.SetFont(font, redraw);
    m_list.SetFont(font, redraw);
}

void CComboEditWnd::GetEditText(CString& text) const
{
    m_edit.GetWindowText(text);
}

// Changes only the window's text; m_text keeps the last entry, unlike in SetText.
void CComboEditWnd::SetEditText(const CString& text)
{
    m_edit.SetWindowText(text);
}

// An index of -1 empties the line and returns -1. A missing item or an empty entry also returns -1
// but leaves the line as it was, and success returns 1, not the index.
int CComboEditWnd::SetCurSel(int index)
{
    if (index == -1) {
        m_text.Empty();
        m_edit.SetWindowText("");
        return -1;
    }
    const HTREEITEM item = m_list.GetItemAt(index);
    const CString line = item ? m_list.GetItemText(item) : CString();
    if (line.IsEmpty())
        return -1;
    m_edit.SetWindowText(line);
    ChooseLine(index, line);
    return 1;
}

void CComboEditWnd::OnListSelChanged(NMHDR* header, LRESULT* result)
{
    const auto* record = reinterpret_cast<const NM_TREEVIEW*>(header);
    TakeEntry(record ? record->itemNew.hItem : nullptr);
    if (result)
        *result = 0;
}

// Without an item the text and selection stay as they are and only the closing and focus steps
// run. The focus moves only if the list holds it, so it is not taken from another window.
void CComboEditWnd::TakeEntry(HTREEITEM item)
{
    if (item) {
        m_text = m_list.GetItemText(item);
        m_edit.SetWindowText(m_text);
        InvalidateText();
        m_selection = m_list.GetCurSel();
    }
    CloseList();
    if (GetFocus() == &m_list)
        m_edit.SetFocus();
}

void CComboEditWnd::OnEditChanged() { CloseList(); }

void CComboEditWnd::OnDropButtonPressed()
{
    // The keys of a dropped list arrive through the line, so the line needs the focus only when
    // the press has left the list open.
    if (IsListDropped())
        m_edit.SetFocus();
}

// TRUE tells OnKeyDown that the key is used up and must not go on to the parent.
BOOL CComboEditWnd::TakeDroppedListKey(UINT ch)
{
    if (!IsListDropped())
        return FALSE;
    switch (ch) {
    case VK_ESCAPE: CloseList(); return TRUE;
    case VK_RETURN: {
        const int line = m_list.GetCurSel();
        // With no current line, TakeEntry gets null and Enter merely closes the list.
        TakeEntry(line >= 0 ? m_list.GetItemAt(line) : nullptr);
        return TRUE;
    }
    // An ordinary selection notification would run TakeEntry and close the list at the first arrow
    // key, hence the quiet move.
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: m_list.MoveSelectionQuietly(ch); return TRUE;
    default: return FALSE;
    }
}

void CComboEditWnd::OnShowWindow(BOOL show, UINT status)
{
    CDropControlWnd::OnShowWindow(show, status);
    if (m_edit.GetSafeHwnd())
        m_edit.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CComboEditWnd::OnSize(UINT type, int cx, int cy)
{
    // Size messages can arrive while the control is being created, before the line has a window.
    if (m_edit.GetSafeHwnd())
        m_edit.SetWindowPos(nullptr, 0, 0, cx - m_buttonWidth, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    CDropControlWnd::OnSize(type, cx, cy);
}

void CComboEditWnd::PostToParent(UINT message, UINT ch, UINT repeatCount, UINT flags)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(message, ch, KeyMessageParam(repeatCount, flags));
}

void CComboEditWnd::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsNavigationKey(ch) && !TakeDroppedListKey(ch))
        PostToParent(WM_KEYDOWN, ch, repeatCount, flags);
}

void CComboEditWnd::OnKeyUp(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsNavigationKey(ch))
        PostToParent(WM_KEYUP, ch, repeatCount, flags);
}

void CComboEditWnd::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    // Needs no filter of its own: the line has already kept the characters it wants.
    PostToParent(WM_CHAR, ch, repeatCount, flags);
}

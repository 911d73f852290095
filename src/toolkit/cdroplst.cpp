/*
 * Ties a text box and its sibling list together so that each can set the other's choice. A click
 * in the list comes back to it as a reflected notification, and OnSelChange hands it to the
 * owner's TakeListChoice; SetCurSel makes the choice from code instead. Create has to succeed
 * before lines are added, because AddString measures and resizes the list window.
 */
#include "toolkit/cdroplst.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/DropControlParts.h"

// --- CDropListBox --------------------------------------------------------------

CDropListBox::CDropListBox() = default;

CDropListBox::~CDropListBox()
{
    // Destroyed here, while the font the list uses still exists.
    DestroyWindow();
}

const CMessageMap* CDropListBox::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CListBox::GetMessageMap(), {
                                                                M::ReflectedControl(LBN_SELCHANGE, &CDropListBox::OnSelChange),
                                                            });
    return &map;
}

int CDropListBox::OnCreate(LPCREATESTRUCT cs)
{
    if (CListBox::OnCreate(cs) == -1)
        return -1;
    // A font that cannot be made is no failure: the list keeps its default one.
    if (CreateDropControlFont(m_font, *this))
        SetFont(&m_font, FALSE);
    return 0;
}

void CDropListBox::OnSelChange()
{
    if (auto* control = dynamic_cast<CDropListWnd*>(GetOwner()))
        control->TakeListChoice();
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
}

// --- CDropListWnd --------------------------------------------------------------

CDropListWnd::CDropListWnd() = default;

BOOL CDropListWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const CRect area(rect);
    if (!CreateBox(style, area, parent, id))
        return FALSE;
    // Without WS_VISIBLE the list starts closed. For a rect of 10, 10, 110, 150 and a button 16
    // wide, it spans 10 to 94 across and 30 to 150 down.
    if (!m_list.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | LBS_NOTIFY,
                       CRect(area.left, area.top + kDropControlHeight, area.right - m_buttonWidth, area.bottom),
                       parent, kDropListId))
        return FALSE;
    // The list's parent is the control's parent, so without this owner the cast in OnSelChange
    // would not find the control.
    m_list.SetOwner(this);
    return TRUE;
}

int CDropListWnd::DroppedListHeight()
{
    CClientDC dc(this);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // Five lines of height 13 with no external leading give 65.
    return m_list.GetCount() * (metrics.tmHeight + metrics.tmExternalLeading);
}

int CDropListWnd::AddString(LPCTSTR text)
{
    const int index = m_list.AddString(text);
    // The list keeps its place and width and grows to show every line.
    CRect list;
    // These are screen coordinates, but only the width is used and the move is suppressed, so no
    // conversion is needed.
    m_list.GetWindowRect(&list);
    m_list.SetWindowPos(nullptr, 0, 0, list.Width(), DroppedListHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return index;
}

int CDropListWnd::SetCurSel(int index)
{
    if (index == -1) {
        m_text.Empty();
        InvalidateText();
        return -1;
    }
    CString line;
    if (index < 0 || index >= m_list.GetCount())
        return -1;
    m_list.GetText(index, line);
    if (line.IsEmpty())
        return -1;
    ChooseLine(index, line);
    return 1;
}

void CDropListWnd::TakeListChoice()
{
    // With nothing selected, the text and m_selection stay as they were. Unlike SetCurSel, this
    // accepts an empty line, which blanks the box.
    const int chosen = m_list.GetCurSel();
    if (chosen == LB_ERR)
        return;
    m_list.GetText(chosen, m_text);
    InvalidateText();
    m_selection = chosen;
}

void CDropListWnd::PaintText(CDC& dc, const CRect& client)
{
    CRect text = DropTextArea(client, m_buttonWidth);
    CBrush black(RGB(0, 0, 0));
    dc.FrameRect(&text, &black);
    // The inside is always cleared, so that an emptied text leaves nothing behind.
    text.DeflateRect(2, 2);
    dc.FillSolidRect(&text, RGB(255, 255, 255));
    if (m_text.IsEmpty())
        return;
    CFont* oldFont = dc.SelectObject(&m_font);
    dc.DrawText(m_text, &text, 0);
    dc.SelectObject(oldFont);
}

void CDropListWnd::OnDropButtonPressed()
{
    if (CWnd* parent = GetParent()) {
        NMHDR header{};
        header.hwndFrom = m_hWnd;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        header.code = NM_CLICK;
        // SendMessage returns only after the parent has handled the notification, so the header
        // can live on the stack; posting it would leave the parent a dead pointer.
        parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
}

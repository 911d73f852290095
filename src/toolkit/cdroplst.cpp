#include "toolkit/cdroplst.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/DropControlParts.h"
#include "toolkit/palsel.h"

// --- CDropListBox --------------------------------------------------------------

CDropListBox::CDropListBox() = default;

CDropListBox::~CDropListBox()
{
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

CDropListWnd::~CDropListWnd()
{
    DestroyWindow();
}

BOOL CDropListWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const CRect area(rect);
    m_button = std::make_unique<CBitmap>();
    m_buttonWidth = CreateDropControlWindow(*this, style, area, parent, id, *m_button);
    if (m_buttonWidth == 0)
        return FALSE;
    if (!CreateDropControlFont(m_font, *this))
        return FALSE;
    if (!m_list.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | LBS_NOTIFY,
                       CRect(area.left, area.top + kDropControlHeight, area.right - m_buttonWidth, area.bottom),
                       parent, kDropListId))
        return FALSE;
    m_list.SetOwner(this);
    return TRUE;
}

int CDropListWnd::ListHeight()
{
    CClientDC dc(this);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return m_list.GetCount() * (metrics.tmHeight + metrics.tmExternalLeading);
}

int CDropListWnd::AddString(LPCTSTR text)
{
    const int index = m_list.AddString(text);
    // The list keeps its place and width and grows to show every line.
    CRect list;
    m_list.GetWindowRect(&list);
    m_list.SetWindowPos(nullptr, 0, 0, list.Width(), ListHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return index;
}

void CDropListWnd::InvalidateText()
{
    CRect client;
    GetClientRect(&client);
    const CRect text = DropTextArea(client, m_buttonWidth);
    InvalidateRect(&text, TRUE);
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
    m_text = line;
    InvalidateText();
    m_list.SetCurSel(index);
    m_selection = index;
    if (m_list.IsWindowVisible())
        ToggleDropList(m_list);
    return 1;
}

void CDropListWnd::HideList()
{
    if (m_list.GetSafeHwnd())
        m_list.ShowWindow(SW_HIDE);
}

void CDropListWnd::TakeListChoice()
{
    const int chosen = m_list.GetCurSel();
    if (chosen == LB_ERR)
        return;
    m_list.GetText(chosen, m_text);
    InvalidateText();
    m_selection = chosen;
}

void CDropListWnd::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    if (m_button)
        PaintDropButton(dc, *m_button, client, m_buttonWidth);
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

BOOL CDropListWnd::PressButton(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!IsInDropButton(client, m_buttonWidth, point))
        return FALSE;
    ToggleDropList(m_list);
    if (CWnd* parent = GetParent()) {
        NMHDR header{};
        header.hwndFrom = m_hWnd;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        header.code = NM_CLICK;
        parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    return TRUE;
}

void CDropListWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (!PressButton(point))
        CWnd::OnLButtonDown(flags, point);
}

void CDropListWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (!PressButton(point))
        CWnd::OnLButtonDblClk(flags, point);
}

void CDropListWnd::OnShowWindow(BOOL show, UINT status)
{
    CWnd::OnShowWindow(show, status);
    HideList();
}

void CDropListWnd::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    if (!m_list.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // The list keeps its height: as many lines as it has.
    m_list.MoveWindow(x, y + kDropControlHeight, client.Width() - m_buttonWidth, ListHeight(), TRUE);
}

void CDropListWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_list.GetSafeHwnd())
        m_list.SetWindowPos(nullptr, 0, 0, cx - m_buttonWidth, ListHeight(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    Invalidate(TRUE);
}

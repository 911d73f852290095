/*
 * Implements a tab page whose list hands record offsets to its parent, and an owner-drawn list box
 * with its own font. AddRecord stores each record's file offset as item data; a double click reads
 * it back through OpenItem and posts it, so the page itself never opens a record. The list box
 * creates its font before anything measures or draws with it, and cuts texts only while drawing,
 * so the stored strings keep their full length.
 */
#include "online/cvtplist.h"

#include "online/PlusMessages.h"
#include "onlinerules/CPipeRecord.h"
#include "platform/ui/CDC.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/ClientFill.h"
#include "toolkit/ListItemAppend.h"
#include "toolkit/TreeViewDefs.h"
#include "toolkit/palsel.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CVTPlusTabWin, CGenericTabWin)
IMPLEMENT_DYNAMIC(CVTPlusListBox, CListBox)

namespace {

constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr WORD kPageCaption = 57;

} // namespace

CVTPlusTabWin::CVTPlusTabWin() = default;

CVTPlusTabWin::~CVTPlusTabWin()
{
    DestroyWindow();
}

LPCTSTR CVTPlusTabWin::WindowClass()
{
    // The static makes the registration happen once; later calls return the same name.
    static const LPCTSTR name = AfxRegisterWndClass(CS_DBLCLKS);
    return name;
}

COLORREF CVTPlusTabWin::GetCaptionColor()
{
    return PALETTEINDEX(kPageCaption);
}

int CVTPlusTabWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CGenericTabWin::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    client.top = 0;
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, client,
                       this, kListId))
        return -1;
    return 0;
}

void CVTPlusTabWin::OnSize(UINT type, int cx, int cy)
{
    CGenericTabWin::OnSize(type, cx, cy);
    // A size message can come before OnCreate has made the list, so its window is checked first.
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, 0, cx, cy);
}

BOOL CVTPlusTabWin::OnEraseBkgnd(CDC* dc) { return FillClientInAppPalette(*this, dc, kWhite); }

void CVTPlusTabWin::OnClose()
{
    CGenericTabWin::OnClose();
    // Sent after the base class has closed the page; being posted, it reaches the parent once this
    // call is over.
    NotifyParent(kPlusPageClosed, 0);
}

const CMessageMap* CVTPlusTabWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericTabWin::GetMessageMap(), {
        M::Notify(NM_DBLCLK, kListId, &CVTPlusTabWin::OnListDblClk),
    });
    return &map;
}

void CVTPlusTabWin::OnListDblClk(NMHDR*, LRESULT*)
{
    OpenItem(m_list.GetSelectedItem());
}

void CVTPlusTabWin::OpenItem(HTREEITEM item)
{
    // Offset 0 stands for no record: a double click without a selection, or on an item carrying 0,
    // posts nothing.
    const DWORD offset = item ? m_list.GetItemData(item) : 0;
    if (offset != 0)
        NotifyParent(kPlusItemOpened, static_cast<LPARAM>(offset));
}

void CVTPlusTabWin::NotifyParent(WPARAM code, LPARAM value)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(PlusParentNotifyMessage(), code, value);
}

void CVTPlusTabWin::AddRecord(const CPipeRecord& record)
{
    CString title;
    record.GetTitleField(title);
    AppendListItem(m_list, title, static_cast<DWORD>(record.GetOffset()));
}

void CVTPlusTabWin::ResetContent()
{
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
}

CVTPlusListBox::CVTPlusListBox() = default;

CVTPlusListBox::~CVTPlusListBox()
{
    DestroyWindow();
}

int CVTPlusListBox::OnCreate(LPCREATESTRUCT cs)
{
    CClientDC dc(this);
    LOGFONT description{};
    // CreatePointFontIndirect takes tenths of a point, so 85 is 8.5 points. The font is made
    // before the base class handles creation, so MeasureItem can already use it.
    description.lfHeight = 85;
    description.lfWeight = FW_BOLD;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", "Arial");
    if (!m_font.CreatePointFontIndirect(&description, &dc))
        return -1;
    return CListBox::OnCreate(cs);
}

void CVTPlusListBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&m_font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The old font goes back in before the DC is released, so that m_font is not left selected in
    // it.
    dc.SelectObject(previous);
    item->itemHeight = static_cast<UINT>(metrics.tmHeight);
}

CString CVTPlusListBox::ShownText(const CString& text)
{
    // For "June\x1bx" Find gives 4 and "June" is shown; a text that starts with ESC shows as
    // empty.
    const int escape = text.Find('\x1b');
    return escape < 0 ? text : text.Left(escape);
}

void CVTPlusListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle(item->hDC);
    if (!dc)
        return;
    CAppPaletteDC palette(dc);
    CRect rect(item->rcItem);
    // Filling the whole item first also wipes an earlier focus rectangle, which is drawn by XOR
    // and would vanish if drawn twice.
    dc->FillSolidRect(&rect, kWhite);
    dc->SetTextColor(kBlack);
    dc->SetBkMode(TRANSPARENT);
    // An empty list with the focus is drawn with itemID -1, which would pass the second test
    // alone; the count test keeps GetText from being called for it.
    if (GetCount() > 0 && static_cast<int>(item->itemID) < GetCount()) {
        CString text;
        GetText(static_cast<int>(item->itemID), text);
        CFont* previous = dc->SelectObject(&m_font);
        dc->TextOut(rect.left + 5, rect.top, ShownText(text));
        dc->SelectObject(previous);
    }
    if (item->itemState & ODS_FOCUS)
        dc->DrawFocusRect(&rect);
}

BOOL CVTPlusListBox::OnEraseBkgnd(CDC* dc) { return FillClientInAppPalette(*this, dc, kWhite); }

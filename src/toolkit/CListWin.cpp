/*
 * Shows a tree as an owner-drawn list box and speaks to its parent in tree-view notifications. The
 * model holds the items and decides which lines exist; the list box holds one item handle per
 * line, which MeasureItem and DrawItem look up again in the model. Both pass through LayoutLine,
 * so the measured height and the drawn text break at the same places. A new selection is reported
 * when its line is drawn, and the model remembers the line last reported, which the mouse and key
 * methods compare with or update.
 */
#include "toolkit/CListWin.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Resources.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNCREATE(CVTListWindow, CVTListCtrl)
IMPLEMENT_DYNCREATE(CVTListWnd, CVTListWindow)

namespace {

constexpr int kIconAdvance = 17;
constexpr int kContinuationIndent = 5;

// The line's font selected into a DC in MM_TEXT for the length of a scope.
class LineFont {
public:
    // SetMapMode returns the old mode, so this both switches to MM_TEXT and saves what the
    // destructor restores.
    LineFont(CDC& dc, int tenths, bool bold) : m_dc(dc), m_mode(dc.SetMapMode(MM_TEXT))
    {
        // The size is in tenths of a point, and bold is made one tenth smaller: 90 gives 9 points
        // regular or 8.9 bold.
        m_font.CreatePointFont(bold ? tenths - 1 : tenths, bold ? "Arial Bold" : "Arial", &dc);
        m_previous = dc.SelectObject(&m_font);
    }
    ~LineFont()
    {
        // The font must leave the DC here, because m_font is destroyed right after this body.
        m_dc.SelectObject(m_previous);
        m_dc.SetMapMode(m_mode);
    }
    LineFont(const LineFont&) = delete;
    LineFont& operator=(const LineFont&) = delete;

private:
    CDC& m_dc;
    int m_mode;
    CFont m_font;
    CFont* m_previous = nullptr;
};

} // namespace

CVTListWindow::CVTListWindow() : m_model(*this) {}

BOOL CVTListWindow::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The list box stores handles, not strings, so it cannot sort by text itself; the wish is kept
    // for AddString, where the model is told of it.
    m_sorted = (style & LBS_SORT) != 0;
    return CVTListCtrl::Create((style & ~(LBS_SORT | LBS_HASSTRINGS)) | LBS_OWNERDRAWVARIABLE, rect, parent, id);
}

BOOL CVTListWnd::Create(DWORD style, DWORD, const RECT& rect, CWnd* parent, UINT id)
{
    return CVTListWindow::Create(style | WS_VSCROLL, rect, parent, id);
}

HTREEITEM CVTListWindow::GetLineItem(int line)
{
    return reinterpret_cast<HTREEITEM>(CListBox::GetItemData(line));
}

void CVTListWindow::InsertLine(int line, HTREEITEM item)
{
    // Without LBS_HASSTRINGS the list box keeps the lParam itself as the line's data, which is how
    // GetLineItem gets the handle back.
    SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(item));
}

HTREEITEM CVTListWindow::InsertItem(const TV_INSERTSTRUCT* insert)
{
    return m_model.InsertItem(insert);
}

int CVTListWindow::AddString(LPCTSTR text)
{
    return m_model.AddString(text, m_sorted != FALSE);
}

BOOL CVTListWindow::DeleteItem(HTREEITEM item)
{
    return m_model.DeleteItem(item);
}

void CVTListWindow::DeleteAllItems()
{
    m_model.DeleteAllItems();
}

BOOL CVTListWindow::Expand(HTREEITEM item, UINT code)
{
    return m_model.Expand(item, code);
}

BOOL CVTListWindow::SelectItem(HTREEITEM item)
{
    const int line = m_model.LineOf(item);
    // A line of -1, for an item that is not on show, clears the selection.
    SetCurSel(line);
    return line >= 0;
}

void CVTListWindow::MoveSelectionQuietly(UINT key)
{
    SendMessage(WM_KEYDOWN, key, 0);
    // Once noted here, the line is no longer a change when DrawItem draws it later, so no
    // TVN_SELCHANGED goes out.
    if (const int line = GetCurSel(); line >= 0)
        m_model.NoteSelectedLineDrawn(line);
}

HTREEITEM CVTListWindow::GetSelectedItem()
{
    return m_model.GetSelectedItem();
}

HTREEITEM CVTListWindow::GetItemAt(int line)
{
    return m_model.GetItemAt(line);
}

DWORD CVTListWindow::GetItemData(HTREEITEM item)
{
    const CVTListItem* found = m_model.FindItem(item);
    // An unknown item also answers 0, so a caller cannot tell it from an item whose data is 0.
    return found ? found->m_data : 0;
}

BOOL CVTListWindow::SetItemData(HTREEITEM item, DWORD data)
{
    CVTListItem* found = m_model.FindItem(item);
    if (!found)
        return FALSE;
    found->m_data = data;
    return TRUE;
}

CString CVTListWindow::GetItemText(HTREEITEM item)
{
    const CVTListItem* found = m_model.FindItem(item);
    return found ? found->m_text : CString();
}

int CVTListWindow::GetItemImage(HTREEITEM item)
{
    const CVTListItem* found = m_model.FindItem(item);
    return found ? found->m_image : 0;
}

UINT CVTListWindow::GetItemState(HTREEITEM item, UINT mask)
{
    const CVTListItem* found = m_model.FindItem(item);
    return found ? found->m_state & mask : 0;
}

BOOL CVTListWindow::ItemHasChildren(HTREEITEM item)
{
    const CVTListItem* found = m_model.FindItem(item);
    return found && found->HasChildList();
}

HTREEITEM CVTListWindow::GetChildItem(HTREEITEM item)
{
    return m_model.GetChildItem(item);
}

HTREEITEM CVTListWindow::GetRootItem()
{
    return m_model.GetRootItem();
}

HTREEITEM CVTListWindow::GetNextItem(HTREEITEM item, UINT code)
{
    return m_model.GetNextItem(item, code);
}

int CVTListWindow::GetItemCount()
{
    return m_model.GetItemCount();
}

int CVTListWindow::SetFontSize(int tenths)
{
    const int previous = m_fontSize;
    // Lines keep the heights measured with the old size until RefillList measures them again.
    m_fontSize = tenths;
    return previous;
}

void CVTListWindow::RefillList()
{
    m_model.RefillList();
}

void CVTListWindow::SendTreeNotify(POINT point, UINT code)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // A double click that comes before the newly selected line was drawn
    // concerns that line: drawing it now makes it the remembered selection
    // (and reports the change first), as when the paint came in between.
    if (code == NM_DBLCLK && GetCurSel() != m_model.GetSelectionIndex())
        UpdateWindow();
    const auto record =
        m_model.MakeNotification(code, point, GetSafeHwnd(), static_cast<UINT_PTR>(GetDlgCtrlID()),
                                 m_toggleOnDoubleClick != FALSE);
    if (!record)
        return;
    CWnd* owner = GetOwner();
    // An owner that differs from the parent gets the notification in its place, not in addition.
    CWnd* target = owner && owner != parent ? owner : parent;
    NM_TREEVIEW message = *record;
    target->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&message));
}

CRect CVTListWindow::LineArea()
{
    CRect client;
    GetClientRect(&client);
    // While no scroll bar is shown, its width is set aside anyway, so lines wrap the same with and
    // without it.
    if (!(GetStyle() & WS_VSCROLL))
        client.right -= GetVScrollWidth();
    return client;
}

// Lays out one line, wrapping its text, and draws it only when asked. When measuring, it hands the
// needed height back through rect.bottom.
void CVTListWindow::LayoutLine(CDC& dc, const CVTListItem& item, CRect& rect, bool draw)
{
    LineFont font(dc, m_fontSize, (item.m_state & TVIS_BOLD) != 0);
    const CRect original = rect;
    int left = rect.left + 2 + m_indent * item.m_level;
    const int right = rect.right - 1;
    const int top = rect.top + 1;
    // Each leading space shifts the line by half an indent until room runs short. With an indent
    // of 10, a level 1 item with two spaces starts at 2 + 10 + 5 + 5 = 22 pixels.
    for (int i = 0; i < item.m_text.GetLength() && item.m_text[i] == ' ' && left + 4 * item.m_level < right; ++i)
        left += m_indent / 2;
    if (item.m_image != 0) {
        if (draw)
            if (const HICON icon = LoadIconResource(static_cast<UINT>(item.m_image)))
                dc.DrawIcon(left, top, icon);
        // The text moves over even when nothing is drawn or the icon fails to load, which keeps
        // measuring and drawing in step.
        left += kIconAdvance;
    }
    CString rest = item.m_text;
    rest.Trim();
    int x = left;
    int height = 0;
    while (!rest.IsEmpty()) {
        CString piece = rest;
        // Drops words from the end until the piece fits, or single characters when no space is
        // left. One character is always accepted, so the outer loop moves on even in a very narrow
        // list.
        while (piece.GetLength() > 1 && dc.GetTextExtent(piece).cx > right - x) {
            const int space = piece.ReverseFind(' ');
            piece = space > 0 ? piece.Left(space) : piece.Left(piece.GetLength() - 1);
        }
        if (draw)
            dc.TextOut(x, top + height, piece);
        height += dc.GetTextExtent(piece).cy;
        // Later rows start 5 pixels further in, so they also have less width to fill.
        x = left + kContinuationIndent;
        rest = rest.Mid(piece.GetLength());
        rest.TrimLeft(' ');
    }
    rect = original;
    // Two rows of 14 pixels in a rectangle starting at 0 give 1 + 28, and the line below adds the
    // last pixel for 30.
    if (!draw)
        rect.bottom = top + height;
    rect.bottom += 1;
}

void CVTListWindow::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    if (!item)
        return;
    const CVTListItem* shown = m_model.FindItem(reinterpret_cast<HTREEITEM>(item->itemData));
    if (!shown)
        return;
    CClientDC dc(this);
    CRect rect = LineArea();
    LayoutLine(dc, *shown, rect, false);
    item->itemWidth = static_cast<UINT>(rect.Width());
    item->itemHeight = static_cast<UINT>(rect.Height());
}

void CVTListWindow::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (!item)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    const CVTListItem* shown = m_model.FindItem(reinterpret_cast<HTREEITEM>(item->itemData));
    if (!dc || !shown)
        return;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    {
        // The block ends the palette's scope before the notification below lets other code run.
        CAppPaletteDC palette(dc, TRUE);
        const COLORREF background = selected ? PALETTERGB(0, 0, 0) : GetItemBkColor();
        const COLORREF oldText = dc->SetTextColor(selected ? PALETTERGB(255, 255, 255) : PALETTERGB(0, 0, 0));
        const COLORREF oldBack = dc->SetBkColor(background);
        const CRect itemRect(item->rcItem);
        CBrush brush(background);
        dc->FillRect(&itemRect, &brush);
        // The width comes from LineArea, as in MeasureItem; the width of rcItem could wrap the
        // text differently and overrun the measured height.
        const CRect area = LineArea();
        CRect rect(area.left, itemRect.top, area.right, itemRect.bottom);
        LayoutLine(*dc, *shown, rect, true);
        dc->SetTextColor(oldText);
        dc->SetBkColor(oldBack);
        if (item->itemState & ODS_FOCUS)
            dc->DrawFocusRect(&itemRect);
    }
    // The model answers true only for a line it had not yet noted, so repainting the same
    // selection sends nothing.
    if (selected && m_model.NoteSelectedLineDrawn(static_cast<int>(item->itemID)))
        SendTreeNotify(POINT{0, 0}, TVN_SELCHANGED);
}

void CVTListWindow::OnLButtonDown(UINT flags, CPoint point)
{
    CVTListCtrl::OnLButtonDown(flags, point);
    // A press on the line already selected leaves DrawItem no change to report, so it is sent from
    // here, with the real point.
    if (GetCurSel() == m_model.GetSelectionIndex())
        SendTreeNotify(point, TVN_SELCHANGED);
}

void CVTListWindow::OnLButtonDblClk(UINT flags, CPoint point)
{
    SendTreeNotify(point, NM_DBLCLK);
    CVTListCtrl::OnLButtonDblClk(flags, point);
}

void CVTListWindow::OnSize(UINT type, int cx, int cy)
{
    CVTListCtrl::OnSize(type, cx, cy);
    if (cx == m_lastWidth && cy == m_lastHeight)
        return;
    // Wrapping depends on the width alone, so a change of height needs no new measuring.
    if (cx != m_lastWidth)
        RefillList(); // every line is measured again
    m_lastWidth = cx;
    m_lastHeight = cy;
}

// CListBox: the LB_* messages and the changes of the list's content.

#include "platform/ui/CListBox.h"

#include "platform/ui/ControlSupport.h"

#include <algorithm>
#include <cstring>

namespace {

// Goes through the signed LPARAM so that a -1 sent as a WPARAM arrives as -1.
int IndexOf(WPARAM wParam)
{
    return static_cast<int>(static_cast<LPARAM>(wParam));
}

// A null pointer counts as an empty text, for adding as well as for searching.
const char* TextOf(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text ? text : "";
}

} // namespace

// Lets the owner order a new line against an existing one in a sorted list without strings. A
// negative answer puts the new line first; without an owner the answer is 0, which places it
// behind the existing lines.
int CListBox::ComparePlaced(int existing, const ListBoxItems::Item& item)
{
    COMPAREITEMSTRUCT compare;
    compare.CtlType = ODT_LISTBOX;
    compare.CtlID = static_cast<UINT>(GetDlgCtrlID());
    compare.hwndItem = m_hWnd;
    // The new line has no index yet, so -1 stands for it and the owner has to go by the item data.
    compare.itemID1 = static_cast<UINT>(-1);
    compare.itemData1 = item.data;
    compare.itemID2 = static_cast<UINT>(existing);
    compare.itemData2 = m_items.At(existing).data;
    CWnd* target = NotificationTarget(*this);
    return target ? static_cast<int>(target->SendMessage(WM_COMPAREITEM, compare.CtlID,
                                                         reinterpret_cast<LPARAM>(&compare)))
                  : 0;
}

// Asks the owner for the height of a line that is already in the list. The list's common height is
// filled in beforehand and stands if the owner does not answer; the result is at least 1.
int CListBox::MeasureLine(int index)
{
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID());
    measure.itemID = static_cast<UINT>(index);
    CRect client;
    GetClientRect(&client);
    measure.itemWidth = static_cast<UINT>(client.Width());
    measure.itemHeight = static_cast<UINT>(m_itemHeight);
    const ListBoxItems::Item& item = m_items.At(index);
    // A list with strings passes a pointer into the stored text, which is good only while that
    // line and its text stay unchanged.
    measure.itemData = HasStrings() ? reinterpret_cast<UINT_PTR>(item.text.GetString()) : item.data;
    if (CWnd* target = NotificationTarget(*this))
        target->SendMessage(WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    return std::max(1, static_cast<int>(measure.itemHeight));
}

void CListBox::SendDeleteItem(int index)
{
    const ListBoxItems::Item& item = m_items.At(index);
    // An owner-drawn list reports every line that goes; other lists report only lines with
    // non-zero item data, since there is nothing else for the owner to release.
    if (!IsOwnerDrawn() && item.data == 0)
        return;
    DELETEITEMSTRUCT gone;
    gone.CtlType = ODT_LISTBOX;
    gone.CtlID = static_cast<UINT>(GetDlgCtrlID());
    gone.itemID = static_cast<UINT>(index);
    gone.hwndItem = m_hWnd;
    gone.itemData = item.data;
    if (CWnd* target = NotificationTarget(*this))
        target->SendMessage(WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
}

// Adds a line and answers its index. `value` is a text or the item data, depending on the style.
// For a sorted list the position found by the search replaces `index`.
LRESULT CListBox::Add(int index, LPARAM value, bool sorted)
{
    ListBoxItems::Item item;
    if (HasStrings())
        item.text = TextOf(value);
    else
        item.data = static_cast<UINT_PTR>(value);
    // A negative index appends. Otherwise the index may be at most the count: with 3 lines, 3
    // appends and 4 is refused with LB_ERR.
    int position = index < 0 ? m_items.Count() : index;
    if (sorted && HasStrings())
        position = m_items.SortedPosition(
            [&](int existing) { return item.text.CompareNoCase(m_items.At(existing).text) < 0; });
    else if (sorted)
        position = m_items.SortedPosition([&](int existing) { return ComparePlaced(existing, item) < 0; });
    else if (position > m_items.Count())
        return LB_ERR;
    const HWND self = m_hWnd;
    // The line goes in before it is measured, because `MeasureLine` reads it from the list.
    m_items.Insert(position, std::move(item));
    if (IsVariable()) {
        const int height = MeasureLine(position);
        // The owner runs during the measuring and may destroy the list or remove lines, so both
        // the window and the position are checked again before the height is stored.
        if (!IsWindow(self))
            return LB_ERR;
        if (m_items.IsValid(position))
            m_items.At(position).height = height;
    }
    UpdateScrollState();
    Invalidate();
    return position;
}

LRESULT CListBox::Remove(int index)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    // The owner hears of the line while it is still there, so it can read its data. Its handler
    // may change the list, hence the second check of the index.
    SendDeleteItem(index);
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_items.Erase(index);
    UpdateScrollState();
    Invalidate();
    return m_items.Count();
}

void CListBox::RemoveAll()
{
    // Goes from the last line to the first and checks the index each time, because the owner's
    // handler can shorten the list in between. The lines stay until all have been reported.
    for (int i = m_items.Count() - 1; i >= 0 && m_items.IsValid(i); --i)
        SendDeleteItem(i);
    m_items.Clear();
    m_top = 0;
    UpdateScrollState();
    Invalidate();
}

// Answers whether the message was one of the list's own; only then is `result` set. `index` is
// taken from wParam in advance, though some messages carry a flag or a count there.
bool CListBox::HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const int index = IndexOf(wParam);
    const bool valid = m_items.IsValid(index);
    switch (message) {
    case LB_ADDSTRING: result = Add(-1, lParam, (GetStyle() & LBS_SORT) != 0); return true;
    case LB_INSERTSTRING: result = Add(index, lParam, false); return true;
    case LB_DELETESTRING: result = Remove(index); return true;
    case LB_RESETCONTENT: RemoveAll(); result = LB_OKAY; return true;
    case LB_GETCOUNT: result = m_items.Count(); return true;
    case LB_GETTOPINDEX: result = m_top; return true;
    case LB_SETTOPINDEX: result = OnSetTopIndex(index); return true;
    case LB_GETITEMDATA: result = valid ? static_cast<LRESULT>(m_items.At(index).data) : LB_ERR; return true;
    case LB_SETITEMDATA: result = OnSetItemData(index, lParam); return true;
    case LB_GETTEXT: result = OnGetText(index, lParam); return true;
    case LB_GETTEXTLEN: result = OnGetTextLength(index); return true;
    case LB_GETITEMRECT: result = OnGetItemRect(index, reinterpret_cast<RECT*>(lParam)); return true;
    case LB_SETITEMHEIGHT: result = OnSetItemHeight(index, LOWORD(static_cast<DWORD>(lParam))); return true;
    case LB_GETITEMHEIGHT: result = OnGetItemHeight(index); return true;
    case LB_ITEMFROMPOINT: result = OnItemFromPoint(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return true;
    // A multiple-selection list can have many selected lines, so it answers the caret; a
    // single-selection list answers its selected line or -1.
    case LB_GETCURSEL: result = IsMultiple() ? m_items.caret : m_items.FirstSelected(); return true;
    case LB_SETCURSEL: result = OnSetCurSel(index); return true;
    case LB_GETSEL: result = valid ? (m_items.At(index).selected ? 1 : 0) : LB_ERR; return true;
    // Here wParam is the flag and lParam the line, the reverse of most messages above.
    case LB_SETSEL: result = OnSetSel(wParam != 0, static_cast<int>(lParam)); return true;
    case LB_SELITEMRANGE: result = OnSelItemRange(wParam != 0, static_cast<DWORD>(lParam)); return true;
    case LB_GETSELCOUNT: result = IsMultiple() ? m_items.SelectedCount() : LB_ERR; return true;
    case LB_GETSELITEMS: result = OnGetSelItems(index, reinterpret_cast<int*>(lParam)); return true;
    case LB_GETCARETINDEX: result = m_items.caret; return true;
    case LB_SETCARETINDEX: result = OnSetCaretIndex(index, LOWORD(static_cast<DWORD>(lParam)) != 0); return true;
    case LB_GETANCHORINDEX: result = m_items.anchor; return true;
    case LB_SETANCHORINDEX: result = OnSetAnchorIndex(index); return true;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: result = OnFind(message, index, lParam); return true;
    default: return false;
    }
}

LRESULT CListBox::OnSetTopIndex(int index)
{
    // Index 0 is accepted for an empty list, so a caller can reset the view without asking for the
    // count first.
    if (!m_items.IsValid(index) && !(index == 0 && m_items.Count() == 0))
        return LB_ERR;
    ScrollTo(index);
    return LB_OKAY;
}

LRESULT CListBox::OnSetItemData(int index, LPARAM data)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_items.At(index).data = static_cast<UINT_PTR>(data);
    return LB_OKAY;
}

// The caller's buffer must have room for the text and its terminating zero, one more than
// `OnGetTextLength` answers, or for a UINT_PTR in a list without strings. The answer leaves out
// the zero.
LRESULT CListBox::OnGetText(int index, LPARAM buffer) const
{
    if (!m_items.IsValid(index) || !buffer)
        return LB_ERR;
    const ListBoxItems::Item& item = m_items.At(index);
    if (!HasStrings()) {
        // A list without strings hands out the item data.
        std::memcpy(reinterpret_cast<void*>(buffer), &item.data, sizeof(item.data));
        return static_cast<LRESULT>(sizeof(item.data));
    }
    std::memcpy(reinterpret_cast<char*>(buffer), item.text.GetString(), static_cast<size_t>(item.text.GetLength()) + 1);
    return item.text.GetLength();
}

LRESULT CListBox::OnGetTextLength(int index) const
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    return HasStrings() ? m_items.At(index).text.GetLength() : static_cast<LRESULT>(sizeof(UINT_PTR));
}

LRESULT CListBox::OnGetItemRect(int index, RECT* rect) const
{
    const bool valid = m_items.IsValid(index);
    if (!rect || !(valid || (index == 0 && m_items.Count() == 0)))
        return LB_ERR;
    *rect = valid ? LineRect(index) : CRect();
    return LB_OKAY;
}

// With variable heights this sets one line; otherwise `index` is ignored and the height holds for
// the whole list.
LRESULT CListBox::OnSetItemHeight(int index, int height)
{
    if (height <= 0)
        return LB_ERR;
    if (IsVariable()) {
        if (!m_items.IsValid(index))
            return LB_ERR;
        m_items.At(index).height = height;
    } else {
        m_itemHeight = height;
    }
    UpdateScrollState();
    Invalidate();
    return LB_OKAY;
}

// With a fixed height any index gets the common height, even one that is no line.
LRESULT CListBox::OnGetItemHeight(int index) const
{
    if (!IsVariable())
        return m_itemHeight;
    return m_items.IsValid(index) ? m_items.At(index).height : LB_ERR;
}

LRESULT CListBox::OnItemFromPoint(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    int line = client.PtInRect(point) ? LineAt(point.y) : -1;
    const bool outside = line < 0;
    if (outside)
        line = point.y < 0 ? m_top : std::max(0, m_items.Count() - 1);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(line), outside ? 1 : 0));
}

// An index that is no line, usually -1, clears the selection and answers LB_ERR, leaving caret and
// anchor where they were. The owner gets no LBN_SELCHANGE, which is sent only for changes by the
// user.
LRESULT CListBox::OnSetCurSel(int index)
{
    if (IsMultiple())
        return LB_ERR;
    const bool valid = m_items.IsValid(index);
    // Must come before `SelectOnly`, while the old selection can still be read.
    InvalidateLines(m_items.SelectedLines());
    m_items.SelectOnly(valid ? index : -1);
    if (!valid)
        return LB_ERR;
    InvalidateLine(m_items.caret);
    m_items.caret = index;
    m_items.anchor = index;
    InvalidateLine(index);
    EnsureVisible(index);
    return index;
}

LRESULT CListBox::OnSetSel(bool select, int line)
{
    if (!IsMultiple())
        return LB_ERR;
    // Line -1 means the whole list.
    if (line == -1) {
        m_items.SelectAll(select);
        Invalidate();
    } else if (m_items.IsValid(line)) {
        m_items.SetSelected(line, select);
        InvalidateLine(line);
    } else {
        return LB_ERR;
    }
    return LB_OKAY;
}

LRESULT CListBox::OnSelItemRange(bool select, DWORD range)
{
    if (!IsMultiple())
        return LB_ERR;
    m_items.SetRange(LOWORD(range), HIWORD(range), select);
    Invalidate();
    return LB_OKAY;
}

LRESULT CListBox::OnGetSelItems(int maxItems, int* items) const
{
    if (!IsMultiple() || !items)
        return LB_ERR;
    const std::vector<int> lines = m_items.SelectedLines();
    // Never writes more than the caller has room for: 5 selected lines with a maximum of 3 copy
    // the first 3 and answer 3. A negative maximum counts as 0.
    const int count = std::min(static_cast<int>(lines.size()), std::max(0, maxItems));
    std::copy_n(lines.begin(), count, items);
    return count;
}

// Moves only the caret; selection and anchor stay as they are.
LRESULT CListBox::OnSetCaretIndex(int index, bool scrollIntoView)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    InvalidateLine(m_items.caret);
    m_items.caret = index;
    InvalidateLine(index);
    if (scrollIntoView)
        EnsureVisible(index);
    return LB_OKAY;
}

LRESULT CListBox::OnSetAnchorIndex(int index)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_items.anchor = index;
    return LB_OKAY;
}

// Serves three messages. A list without strings compares item data for all of them; with strings
// LB_FINDSTRINGEXACT needs the whole text and the other two a prefix. The search begins after
// `startAfter` and wraps, and -1 begins at the first line.
LRESULT CListBox::OnFind(UINT message, int startAfter, LPARAM wanted)
{
    int found = -1;
    if (!HasStrings())
        found = m_items.FindData(startAfter, static_cast<UINT_PTR>(wanted));
    else if (message == LB_FINDSTRINGEXACT)
        found = m_items.FindExact(startAfter, TextOf(wanted));
    else
        found = m_items.FindPrefix(startAfter, TextOf(wanted));
    if (found >= 0 && message == LB_SELECTSTRING) {
        // Selecting by text is for single-selection lists; a multiple-selection one gets LB_ERR
        // even though a line was found.
        if (IsMultiple())
            return LB_ERR;
        SetCurSel(found);
    }
    return found;
}

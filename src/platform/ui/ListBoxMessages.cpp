// CListBox: the LB_* messages and the changes of the list's content.

#include "platform/ui/CListBox.h"

#include "platform/ui/ControlSupport.h"

#include <algorithm>
#include <cstring>

namespace {

int IndexOf(WPARAM wParam)
{
    return static_cast<int>(static_cast<LPARAM>(wParam));
}

const char* TextOf(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text ? text : "";
}

} // namespace

int CListBox::ComparePlaced(int existing, const ListBoxItems::Item& item)
{
    COMPAREITEMSTRUCT compare;
    compare.CtlType = ODT_LISTBOX;
    compare.CtlID = static_cast<UINT>(GetDlgCtrlID());
    compare.hwndItem = m_hWnd;
    compare.itemID1 = static_cast<UINT>(-1);
    compare.itemData1 = item.data;
    compare.itemID2 = static_cast<UINT>(existing);
    compare.itemData2 = m_items.At(existing).data;
    CWnd* target = NotificationTarget(*this);
    return target ? static_cast<int>(target->SendMessage(WM_COMPAREITEM, compare.CtlID,
                                                         reinterpret_cast<LPARAM>(&compare)))
                  : 0;
}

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
    measure.itemData = HasStrings() ? reinterpret_cast<UINT_PTR>(item.text.GetString()) : item.data;
    if (CWnd* target = NotificationTarget(*this))
        target->SendMessage(WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    return std::max(1, static_cast<int>(measure.itemHeight));
}

void CListBox::SendDeleteItem(int index)
{
    const ListBoxItems::Item& item = m_items.At(index);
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

LRESULT CListBox::Add(int index, LPARAM value, bool sorted)
{
    ListBoxItems::Item item;
    if (HasStrings())
        item.text = TextOf(value);
    else
        item.data = static_cast<UINT_PTR>(value);
    int position = index < 0 ? m_items.Count() : index;
    if (sorted && HasStrings())
        position = m_items.SortedPosition(
            [&](int existing) { return item.text.CompareNoCase(m_items.At(existing).text) < 0; });
    else if (sorted)
        position = m_items.SortedPosition([&](int existing) { return ComparePlaced(existing, item) < 0; });
    else if (position > m_items.Count())
        return LB_ERR;
    const HWND self = m_hWnd;
    m_items.Insert(position, std::move(item));
    if (IsVariable()) {
        const int height = MeasureLine(position);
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
    for (int i = m_items.Count() - 1; i >= 0 && m_items.IsValid(i); --i)
        SendDeleteItem(i);
    m_items.Clear();
    m_top = 0;
    UpdateScrollState();
    Invalidate();
}

bool CListBox::HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const int index = IndexOf(wParam);
    const bool valid = m_items.IsValid(index);
    result = LB_ERR;
    switch (message) {
    case LB_ADDSTRING: result = Add(-1, lParam, (GetStyle() & LBS_SORT) != 0); return true;
    case LB_INSERTSTRING: result = Add(index, lParam, false); return true;
    case LB_DELETESTRING: result = Remove(index); return true;
    case LB_RESETCONTENT: RemoveAll(); result = LB_OKAY; return true;
    case LB_GETCOUNT: result = m_items.Count(); return true;
    case LB_GETTOPINDEX: result = m_top; return true;
    case LB_SETTOPINDEX:
        if (valid || (index == 0 && m_items.Count() == 0)) {
            ScrollTo(index);
            result = LB_OKAY;
        }
        return true;
    case LB_GETITEMDATA:
        if (valid)
            result = static_cast<LRESULT>(m_items.At(index).data);
        return true;
    case LB_SETITEMDATA:
        if (valid) {
            m_items.At(index).data = static_cast<UINT_PTR>(lParam);
            result = LB_OKAY;
        }
        return true;
    case LB_GETTEXT:
        if (valid && lParam) {
            const ListBoxItems::Item& item = m_items.At(index);
            if (HasStrings()) {
                std::memcpy(reinterpret_cast<char*>(lParam), item.text.GetString(),
                            static_cast<size_t>(item.text.GetLength()) + 1);
                result = item.text.GetLength();
            } else {
                // A list without strings hands out the item data.
                std::memcpy(reinterpret_cast<void*>(lParam), &item.data, sizeof(item.data));
                result = static_cast<LRESULT>(sizeof(item.data));
            }
        }
        return true;
    case LB_GETTEXTLEN:
        if (valid)
            result = HasStrings() ? m_items.At(index).text.GetLength() : static_cast<LRESULT>(sizeof(UINT_PTR));
        return true;
    case LB_GETITEMRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam); rect && (valid || (index == 0 && m_items.Count() == 0))) {
            *rect = valid ? LineRect(index) : CRect();
            result = LB_OKAY;
        }
        return true;
    case LB_SETITEMHEIGHT: {
        const int height = LOWORD(static_cast<DWORD>(lParam));
        if (height <= 0)
            return true;
        if (IsVariable()) {
            if (!valid)
                return true;
            m_items.At(index).height = height;
        } else {
            m_itemHeight = height;
        }
        UpdateScrollState();
        Invalidate();
        result = LB_OKAY;
        return true;
    }
    case LB_GETITEMHEIGHT:
        if (!IsVariable())
            result = m_itemHeight;
        else if (valid)
            result = m_items.At(index).height;
        return true;
    case LB_ITEMFROMPOINT: {
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        CRect client;
        GetClientRect(&client);
        int line = client.PtInRect(point) ? LineAt(point.y) : -1;
        const bool outside = line < 0;
        if (outside)
            line = point.y < 0 ? m_top : std::max(0, m_items.Count() - 1);
        result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(line), outside ? 1 : 0));
        return true;
    }
    case LB_GETCURSEL:
        result = IsMultiple() ? m_items.caret : m_items.FirstSelected();
        return true;
    case LB_SETCURSEL:
        if (IsMultiple())
            return true;
        InvalidateLines(m_items.SelectedLines());
        m_items.SelectOnly(valid ? index : -1);
        if (valid) {
            InvalidateLine(m_items.caret);
            m_items.caret = index;
            m_items.anchor = index;
            InvalidateLine(index);
            EnsureVisible(index);
            result = index;
        }
        return true;
    case LB_GETSEL:
        if (valid)
            result = m_items.At(index).selected ? 1 : 0;
        return true;
    case LB_SETSEL: {
        if (!IsMultiple())
            return true;
        const int line = static_cast<int>(lParam);
        if (line == -1) {
            m_items.SelectAll(wParam != 0);
            Invalidate();
        } else if (m_items.IsValid(line)) {
            m_items.SetSelected(line, wParam != 0);
            InvalidateLine(line);
        } else {
            return true;
        }
        result = LB_OKAY;
        return true;
    }
    case LB_SELITEMRANGE:
        if (IsMultiple()) {
            m_items.SetRange(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)), wParam != 0);
            Invalidate();
            result = LB_OKAY;
        }
        return true;
    case LB_GETSELCOUNT:
        if (IsMultiple())
            result = m_items.SelectedCount();
        return true;
    case LB_GETSELITEMS:
        if (IsMultiple() && lParam) {
            const std::vector<int> lines = m_items.SelectedLines();
            const int count = std::min(static_cast<int>(lines.size()), std::max(0, index));
            std::copy_n(lines.begin(), count, reinterpret_cast<int*>(lParam));
            result = count;
        }
        return true;
    case LB_GETCARETINDEX: result = m_items.caret; return true;
    case LB_SETCARETINDEX:
        if (valid) {
            InvalidateLine(m_items.caret);
            m_items.caret = index;
            InvalidateLine(index);
            if (LOWORD(static_cast<DWORD>(lParam)))
                EnsureVisible(index);
            result = LB_OKAY;
        }
        return true;
    case LB_GETANCHORINDEX: result = m_items.anchor; return true;
    case LB_SETANCHORINDEX:
        if (valid) {
            m_items.anchor = index;
            result = LB_OKAY;
        }
        return true;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        int found = -1;
        if (!HasStrings())
            found = m_items.FindData(index, static_cast<UINT_PTR>(lParam));
        else if (message == LB_FINDSTRINGEXACT)
            found = m_items.FindExact(index, TextOf(lParam));
        else
            found = m_items.FindPrefix(index, TextOf(lParam));
        if (found >= 0 && message == LB_SELECTSTRING) {
            if (IsMultiple())
                return true;
            SetCurSel(found);
        }
        result = found;
        return true;
    }
    default: return false;
    }
}

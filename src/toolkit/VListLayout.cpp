/*
 * Stacks items downwards from a start index, giving each the height of its wrapped text, and
 * stores the resulting rectangles in m_lines. Scroll derives a new start from the lines of the
 * last layout, calls Layout again and keeps the clamped position. The visible-item queries only
 * read m_lines, so they answer for the latest layout.
 */
#include "toolkit/VListLayout.h"

#include "platform/ui/WinStyles.h"

#include <algorithm>

// Cuts the first line at its last blank until it fits, noting the cut as an offset into the full
// text. For "  ab cd ef" with room for "ab", the cuts fall at offsets 7 and 4, leaving "cd ef" as
// the rest.
VListLineText LayoutLineText(const CString& itemText, int width, VListTextMeasure& measure)
{
    VListLineText line;
    CString full = itemText;
    full.TrimRight();
    CString first = full;
    first.TrimLeft();
    const int leading = full.GetLength() - first.GetLength();
    int breakAt = -1;
    while (measure.GetTextExtent(first).cx > width) {
        const int blank = first.ReverseFind(' ');
        if (blank < 0)
            break; // a single word wider than the line stays whole
        first = first.Left(blank);
        breakAt = leading + blank;
    }
    line.first = first;
    line.firstHeight = measure.GetTextExtent(first).cy;
    if (breakAt >= 0) {
        line.rest = full.Mid(breakAt);
        line.rest.TrimLeft();
        line.restHeight = measure.GetWrappedHeight(line.rest, width - kContinuationIndent);
    }
    return line;
}

int VirtualListLayout::Layout(int start, const CRect& client, VListTextMeasure& measure, int firstLineNarrowing)
{
    m_lines.DeleteAll();
    const int count = m_source ? m_source->GetCount() : 0;
    // An empty list takes start to -1 and then 0; the loop does not run and the result is -1.
    if (start >= count)
        start = count - 1;
    if (start < 0)
        start = 0;
    int top = client.top + 1;
    for (int i = start; i < count; ++i) {
        TV_ITEM item;
        // Keys are the index plus one, which leaves 0 free to mean no item.
        item.hItem = HandleOfKey(i + 1);
        if (!m_source->GetItem(&item))
            break;
        const CRect rect(client.left + 1, top, client.right - 1, top);
        const int narrowing = i == start ? firstLineNarrowing : 0;
        const int height =
            LayoutLineText(CString(item.pszText ? item.pszText : ""), rect.Width() - narrowing, measure).Height();
        const int bottom = top + height;
        // With client.bottom 100, a line from 90 to 110 is kept and ends the layout. Without the
        // flag it is left out.
        if ((m_listFlags & kShowPartialLastLine) && bottom >= client.bottom - 1) {
            m_lines.Add(std::make_unique<CVisibleItemRect>(rect.left, top, rect.right, bottom, i + 1, i));
            break;
        }
        if (bottom >= client.bottom)
            break;
        m_lines.Add(std::make_unique<CVisibleItemRect>(rect.left, top, rect.right, bottom, i + 1, i));
        top = bottom;
    }
    // Keeps the largest value so far; page up uses it as its step, as the items above are not laid
    // out yet.
    m_largestLastLine = std::max(m_largestLastLine, m_lines.GetSize() - 1);
    return GetFirstVisibleIndex();
}

std::optional<int> VirtualListLayout::Scroll(UINT code, int thumbPosition, int rangeMin, int rangeMax,
                                             const CRect& client, VListTextMeasure& measure)
{
    const int n = (m_source ? m_source->GetCount() : 0) - 1;
    const int v = m_lines.GetSize() - 1;
    const int f = GetFirstVisibleIndex();
    int position = m_scrollPosition;
    switch (code) {
    case SB_LINEUP:
        if (f > 0) {
            Layout(f - 1, client, measure);
            position -= 1;
        }
        break;
    case SB_LINEDOWN:
        Layout(f + 1 < n ? f + 1 : n, client, measure);
        position = f + 1 < n ? position + 1 : n;
        break;
    case SB_PAGEUP:
        // Layout clamps the start, so first index 3 with a step of 5 begins at 0, and the position
        // follows the index returned.
        position = Layout(f - m_largestLastLine, client, measure);
        break;
    case SB_PAGEDOWN:
        // The last line shown becomes the first: from index 10 with 6 lines, the next page starts
        // at 15.
        Layout(f + v, client, measure);
        position += v;
        break;
    case SB_THUMBPOSITION:
        Layout(thumbPosition, client, measure);
        position = thumbPosition;
        break;
    // Dragging lays out nothing and gives back the kept position, clamped to the range.
    case SB_THUMBTRACK:
        break;
    case SB_TOP:
        Layout(0, client, measure);
        position = 0;
        break;
    case SB_BOTTOM:
        Layout(n, client, measure);
        position = n;
        break;
    default:
        return std::nullopt;
    }
    // std::clamp needs its lower bound first, so the range's ends are put in order here.
    position = std::clamp(position, std::min(rangeMin, rangeMax), std::max(rangeMin, rangeMax));
    m_scrollPosition = position;
    return position;
}

int VirtualListLayout::GetFirstVisibleIndex() const
{
    return m_lines.GetSize() > 0 ? m_lines.GetAt(0).index : -1;
}

int VirtualListLayout::GetFirstVisibleKey() const
{
    return m_lines.GetSize() > 0 ? m_lines.GetAt(0).key : 0;
}

int VirtualListLayout::GetLastVisibleIndex() const
{
    for (int i = m_lines.GetSize() - 1; i >= 0; --i)
        if (m_lines.GetAt(i).key != 0)
            return m_lines.GetAt(i).index;
    return -1;
}

int VirtualListLayout::GetNextVisibleKey(int key) const
{
    bool found = false;
    for (int i = 0; i < m_lines.GetSize(); ++i) {
        const CVisibleItemRect& line = m_lines.GetAt(i);
        if (found && line.key != 0)
            return line.key;
        if (line.key == key)
            found = true;
    }
    return 0;
}

// Walks upwards from the bottom and returns an index, unlike GetNextVisibleKey, which returns a
// key.
int VirtualListLayout::GetPrevVisibleIndex(int key) const
{
    bool found = false;
    for (int i = m_lines.GetSize() - 1; i >= 0; --i) {
        const CVisibleItemRect& line = m_lines.GetAt(i);
        if (found && line.key != 0)
            return line.index;
        if (line.key == key)
            found = true;
    }
    return 0;
}

int VirtualListLayout::GetSelectedKey() const
{
    if (!m_source || m_selectedIndex < 0)
        return 0;
    return m_source->CacheItem(m_selectedIndex);
}

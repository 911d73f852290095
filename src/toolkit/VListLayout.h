#pragma once
// The layout and scrolling of a virtual list, without a window: which
// items fit in the client area from a given first item, how each item's
// text wraps (its first line holds as many whole words as fit, the rest
// follows indented by 5 pixels), and what each scroll code does.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "toolkit/CVTLSDAT.h"
#include "toolkit/VisibleRects.h"

#include <optional>

// The list flag that lets the line crossing the bottom edge be shown.
inline constexpr DWORD kShowPartialLastLine = 0x100;
// Continuation lines start this far right of the first line.
inline constexpr int kContinuationIndent = 5;

// Text measurement in the list's font.
class VListTextMeasure {
public:
    virtual ~VListTextMeasure() = default;
    virtual CSize GetTextExtent(const CString& text) = 0;
    // The height of the text word-wrapped to `width`.
    virtual int GetWrappedHeight(const CString& text, int width) = 0;
};

// How one item's text is laid out in a line rectangle.
struct VListLineText {
    CString first;      // the first line
    CString rest;       // the continuation; empty when the text fits
    int firstHeight = 0;
    int restHeight = 0;
    int Height() const { return firstHeight + restHeight; }
};

VListLineText LayoutLineText(const CString& itemText, int width, VListTextMeasure& measure);

class VirtualListLayout {
public:
    explicit VirtualListLayout(CVListDataSource* source = nullptr) : m_source(source) {}

    CVListDataSource* GetSource() const { return m_source; }
    void SetListFlags(DWORD flags) { m_listFlags = flags; }

    // Lays out the items that fit in `client` from item `start` (clamped
    // to the items there are); returns the first visible index, -1 when
    // none. `firstLineNarrowing` is taken off the first line's measuring
    // width.
    int Layout(int start, const CRect& client, VListTextMeasure& measure, int firstLineNarrowing = 0);
    // The scroll action of a code on a bar with the given range: lays out
    // anew and gives the new scroll position; none when the code does
    // nothing.
    std::optional<int> Scroll(UINT code, int thumbPosition, int rangeMin, int rangeMax, const CRect& client,
                              VListTextMeasure& measure);

    const CVirtualVisibleRectArray& Lines() const { return m_lines; }
    int GetFirstVisibleIndex() const;
    int GetFirstVisibleKey() const;
    int GetLastVisibleIndex() const;
    int GetNextVisibleKey(int key) const;
    int GetPrevVisibleIndex(int key) const;
    int GetLargestLastLine() const { return m_largestLastLine; }

    int GetSelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int index) { m_selectedIndex = index; }
    int GetScrollPosition() const { return m_scrollPosition; }
    void SetScrollPosition(int position) { m_scrollPosition = position; }
    // The selected item's key (CacheItem of the selected index); 0 when
    // nothing is selected.
    int GetSelectedKey() const;

private:
    CVListDataSource* m_source; // not owned
    DWORD m_listFlags = 0;
    CVirtualVisibleRectArray m_lines;
    int m_largestLastLine = 0;
    int m_selectedIndex = -1;
    int m_scrollPosition = 0;
};

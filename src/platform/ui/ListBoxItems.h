#pragma once
// Platform code only: the lines of a list box and their selection, with
// no window behind them. Lines hold a text (lists with strings) or only
// item data, a height and a selected flag; the caret is the line that
// has (or would have) the focus rectangle, the anchor where an extended
// selection started.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <vector>

class ListBoxItems {
public:
    struct Item {
        CString text;
        UINT_PTR data = 0;
        int height = 0;
        bool selected = false;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    const Item& At(int index) const { return m_items[static_cast<size_t>(index)]; }
    Item& At(int index) { return m_items[static_cast<size_t>(index)]; }

    // Inserts before `index` (Count() appends); the caret, the anchor and
    // the selection keep their lines.
    void Insert(int index, Item item);
    void Erase(int index);
    void Clear();

    // The index where `goesBefore` first answers true for an existing line
    // (the end when it never does): the place of a new line in a sorted list.
    int SortedPosition(const std::function<bool(int existing)>& goesBefore) const;
    // Lines whose text begins with `prefix` (or equals `text`), compared
    // without regard to case, searched from the line after `start` round to
    // `start` itself (from the first line when `start` is -1); -1 when none.
    int FindPrefix(int start, const CString& prefix) const;
    int FindExact(int start, const CString& text) const;
    // The same for lists without strings: lines with this item data.
    int FindData(int start, UINT_PTR data) const;

    // Selection.
    int SelectedCount() const;
    // The first selected line, -1 when none.
    int FirstSelected() const;
    std::vector<int> SelectedLines() const;
    // Sets every line's flag; answers whether any changed.
    bool SelectOnly(int index);
    bool SetSelected(int index, bool selected);
    bool SetRange(int first, int last, bool selected);
    bool SelectAll(bool selected);

    int caret = -1;
    int anchor = -1;

private:
    int Find(int start, const std::function<bool(const Item&)>& matches) const;

    std::vector<Item> m_items;
};

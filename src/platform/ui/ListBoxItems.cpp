/*
 * Holds the lines of a list in a vector and keeps the caret and the anchor on their lines as
 * others come and go. The text and data searches share one loop that wraps round. The selection
 * functions all work through `SetSelected`, which reports whether a flag really changed, so their
 * combined answer can decide whether the owner is notified. Apart from `At`, which needs a valid
 * index, positions out of range are clamped, ignored or answered with false.
 */
#include "platform/ui/ListBoxItems.h"

#include <algorithm>

void ListBoxItems::Insert(int index, Item item)
{
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, std::move(item));
    // Marks at or behind the new line move with their lines; a mark of -1 stays, since `index` is
    // at least 0 here.
    for (int* mark : {&caret, &anchor})
        if (*mark >= index)
            ++*mark;
}

void ListBoxItems::Erase(int index)
{
    if (!IsValid(index))
        return;
    m_items.erase(m_items.begin() + index);
    for (int* mark : {&caret, &anchor}) {
        if (*mark > index)
            --*mark;
        else if (*mark == index)
            *mark = std::min(index, Count() - 1);
    }
}

void ListBoxItems::Clear()
{
    m_items.clear();
    caret = -1;
    anchor = -1;
}

// A line for which `goesBefore` answers false stays ahead of the new one, so equal lines keep the
// order in which they were added.
int ListBoxItems::SortedPosition(const std::function<bool(int)>& goesBefore) const
{
    // Binary search: the lines are in order already.
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (goesBefore(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int ListBoxItems::Find(int start, const std::function<bool(const Item&)>& matches) const
{
    const int count = Count();
    if (count == 0)
        return -1;
    const int first = IsValid(start) ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(At(index)))
            return index;
    }
    return -1;
}

int ListBoxItems::FindPrefix(int start, const CString& prefix) const
{
    const int length = prefix.GetLength();
    return Find(start, [&](const Item& item) {
        // An empty prefix matches every line.
        return item.text.GetLength() >= length && item.text.Left(length).CompareNoCase(prefix) == 0;
    });
}

int ListBoxItems::FindExact(int start, const CString& text) const
{
    return Find(start, [&](const Item& item) { return item.text.CompareNoCase(text) == 0; });
}

int ListBoxItems::FindData(int start, UINT_PTR data) const
{
    return Find(start, [&](const Item& item) { return item.data == data; });
}

int ListBoxItems::SelectedCount() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; }));
}

int ListBoxItems::FirstSelected() const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; });
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

std::vector<int> ListBoxItems::SelectedLines() const
{
    std::vector<int> lines;
    for (int i = 0; i < Count(); ++i)
        if (At(i).selected)
            lines.push_back(i);
    return lines;
}

bool ListBoxItems::SetSelected(int index, bool selected)
{
    if (!IsValid(index) || At(index).selected == selected)
        return false;
    At(index).selected = selected;
    return true;
}

// An index that is no line, such as -1, clears the whole selection.
bool ListBoxItems::SelectOnly(int index)
{
    bool changed = false;
    for (int i = 0; i < Count(); ++i)
        changed |= SetSelected(i, i == index);
    return changed;
}

bool ListBoxItems::SetRange(int first, int last, bool selected)
{
    if (first > last)
        std::swap(first, last);
    bool changed = false;
    // The bounds are cut to the existing lines. For an empty list `SelectAll` passes 0 and -1,
    // which are swapped to -1 and 0 and then cut to 0 and -1, so the loop does not run.
    for (int i = std::max(first, 0); i <= std::min(last, Count() - 1); ++i)
        changed |= SetSelected(i, selected);
    return changed;
}

bool ListBoxItems::SelectAll(bool selected)
{
    return SetRange(0, Count() - 1, selected);
}

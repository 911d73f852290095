#pragma once
// ZozuZavadavFilter: what the browser's two choices select. It keeps the
// Content choice (letter and content slot) and the Category choice (digit
// and index), whether each changed since the filter was last applied, the
// offsets of the records the pair lists (read from the data base's filter
// index, ascending), the number of items that match and the total of the
// merged file. The browser window asks it what to show; the find list's
// item source reads its offsets. No windows, no files of its own.

#include "browser/rules/BrowserCodes.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

class CZozuZavadavDataBase;

class ZozuZavadavFilter {
public:
    // The Content list's line `position` (out of range: all content). The
    // slot is always taken; the choice is returned when its letter differs
    // from the one before, null when the letter stays.
    const zozu::ContentChoice* ChooseContent(std::size_t position);
    // The Category list's line `line`: 1 .. 8 a category, anything else all
    // categories. True when the digit differs from the one before.
    bool ChooseCategory(int line);
    // The choices of a Go Back entry. A content letter that no choice has
    // becomes all content; a category index is kept within 0 .. 8. True
    // when the choice differs from the current one (it is taken then).
    bool RestoreContent(char letter);
    bool RestoreCategory(char digit, long index);
    // Both choices count as changed, so the next apply reads the list anew.
    void MarkChanged() { m_contentChanged = m_categoryChanged = true; }
    // True when a choice changed since the last call; clears the flags.
    bool TakeChange();

    // All content in all categories: no list is read, every item matches.
    bool IsEverything() const { return m_contentLetter == '0' && m_categoryDigit == '0'; }
    // Reads the current pair's list from `base`: FALSE when the list cannot
    // be read or is not in ascending order (the offsets are empty then and
    // nothing matches); an empty list is read well and matches nothing.
    BOOL Load(const CZozuZavadavDataBase& base);
    // Every item of the merged file matches.
    void MatchEverything() { m_itemCount = m_total; }
    // The find list opens on everything or on a filter that lists items.
    bool OpensFindList() const { return IsEverything() || !m_offsets.empty(); }

    char ContentLetter() const { return m_contentLetter; }
    long ContentSlot() const { return m_contentSlot; }
    char CategoryDigit() const { return m_categoryDigit; }
    long CategoryIndex() const { return m_categoryIndex; }
    // The choice of the current letter; null for a letter no choice has.
    const zozu::ContentChoice* ContentChoice() const;

    const std::vector<LONG>& Offsets() const { return m_offsets; }
    LONG OffsetCount() const { return static_cast<LONG>(m_offsets.size()); }
    int ItemCount() const { return m_itemCount; }
    int Total() const { return m_total; }
    void SetTotal(int total) { m_total = total; }

private:
    char m_contentLetter = '0';
    long m_contentSlot = 0;
    char m_categoryDigit = '0';
    long m_categoryIndex = 0;
    bool m_contentChanged = false;
    bool m_categoryChanged = false;
    std::vector<LONG> m_offsets;
    int m_itemCount = 0;
    int m_total = 0;
};

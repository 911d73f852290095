#pragma once
// CTitleOffsetList: the online records of the extras index as the browser's
// merge takes them: each record's title with the file offset of its line,
// sorted by title without regard to case. Equal titles keep the order in
// which they were added (the order of flag.upd).

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CTitleOffsetList {
public:
    void Add(const CString& title, LONG offset);
    void Sort();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const CString& GetTitle(int i) const { return m_entries[static_cast<std::size_t>(i)].title; }
    LONG GetOffset(int i) const { return m_entries[static_cast<std::size_t>(i)].offset; }

private:
    struct Entry {
        CString title;
        LONG offset = 0;
    };
    std::vector<Entry> m_entries;
};

// Thinning of a full result list: every article keeps its first
// occurrences up to one common number, chosen so that about half of the
// list is free again, and from then on the list takes no more than that
// number of occurrences of an article. No article is ever left out, so a
// result holds every article it matches while its occurrences fit in what a
// list can hold only as far as they must.

#include "search/rules/KeywordInternals.h"

#include <algorithm>

namespace {

// Entries of a list read and written in place through locked pages; the
// writer never runs ahead of the reader.
class ListWalk {
public:
    explicit ListWalk(KwList* list) : m_list(list) {}
    ~ListWalk()
    {
        Unlock(m_readPage);
        if (m_writePage != m_readPage)
            Unlock(m_writePage);
    }
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

    const BYTE* Read(DWORD index) { return Page(index, m_readPage, m_readData, m_writePage) + Offset(index); }
    BYTE* Write(DWORD index) { return Page(index, m_writePage, m_writeData, m_readPage) + Offset(index); }

private:
    static DWORD Offset(DWORD index) { return (index % kKwPageEntries) * kKwEntryBytes; }

    BYTE* Page(DWORD index, int& page, BYTE*& data, int otherPage)
    {
        const int wanted = static_cast<int>(index / kKwPageEntries);
        if (wanted != page) {
            if (page != otherPage)
                Unlock(page);
            data = static_cast<BYTE*>(VM_addr(m_list->pages[wanted], 1, 1));
            if (!data)
                kw_out_of_memory();
            page = wanted;
        }
        return data;
    }

    void Unlock(int page)
    {
        if (page >= 0 && m_list->pages[page])
            VM_addr(m_list->pages[page], 0, 0);
    }

    KwList* m_list;
    int m_readPage = -1;
    int m_writePage = -1;
    BYTE* m_readData = nullptr;
    BYTE* m_writeData = nullptr;
};

// The number of occurrences of each article of the list, in order.
std::vector<DWORD> ArticleRuns(KwList* list)
{
    std::vector<DWORD> runs;
    ListWalk walk(list);
    WORD article = 0;
    for (DWORD i = 0; i < list->count; ++i) {
        const WORD a = ReadLE16(walk.Read(i));
        if (runs.empty() || a != article)
            runs.push_back(0);
        ++runs.back();
        article = a;
    }
    return runs;
}

DWORD KeptWith(const std::vector<DWORD>& runs, DWORD level)
{
    DWORD kept = 0;
    for (DWORD run : runs)
        kept += std::min(run, level);
    return kept;
}

// The largest number of occurrences per article that keeps the list at
// half of what it holds or less, one at the least.
DWORD ChooseLevel(const std::vector<DWORD>& runs)
{
    DWORD low = 1;
    DWORD high = *std::max_element(runs.begin(), runs.end());
    while (low < high) {
        const DWORD mid = low + (high - low + 1) / 2;
        if (KeptWith(runs, mid) <= kKwMaxEntries / 2)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

} // namespace

bool kw_thin_list(KwList* list)
{
    if (list->count == 0)
        return false;
    const std::vector<DWORD> runs = ArticleRuns(list);
    const DWORD level = ChooseLevel(runs);
    if (KeptWith(runs, level) >= list->count) {
        // Every entry is the only one of its article: nothing more fits.
        list->level = 1;
        return false;
    }
    DWORD written = 0;
    {
        ListWalk walk(list);
        WORD article = 0;
        DWORD run = 0;
        for (DWORD i = 0; i < list->count; ++i) {
            const BYTE* entry = walk.Read(i);
            const WORD a = ReadLE16(entry);
            run = (i > 0 && a == article) ? run + 1 : 1;
            article = a;
            if (run > level)
                continue;
            if (written != i) {
                BYTE copy[kKwEntryBytes];
                std::copy(entry, entry + kKwEntryBytes, copy);
                std::copy(copy, copy + kKwEntryBytes, walk.Write(written));
            }
            ++written;
        }
        list->runArticle = article;
        list->runLength = std::min(run, level);
    }
    const DWORD pagesUsed = (written + kKwPageEntries - 1) / kKwPageEntries;
    for (DWORD page = pagesUsed; page < static_cast<DWORD>(kKwListPages); ++page) {
        VM_free(list->pages[page]);
        list->pages[page] = 0;
    }
    list->dropped += list->count - written;
    list->count = written;
    list->level = level;
    return true;
}

void kw_inherit_dropped(KwList* result, const KwList* from)
{
    if (result && from && result != from)
        result->dropped += from->dropped;
}

#pragma once
// CKeywordSearch: the link manager's Word Search and date search over the
// keyword engine. It starts the engine, runs a query, groups the
// occurrences by item, ranks the groups (most hits first, the smaller item
// number on ties), keeps 100 of them and a further 100 overflowing table
// items, and turns each row into a CMediaItemReference that carries the
// hits to mark in its article. Item numbers become content numbers and
// parent articles through TITLELNK.DAT in the program folder. The link
// manager owns the front end; the references belong to the caller's list.

#include "content/csrchfe.h"
#include "search/rules/TitleLinkFile.h"

#include <map>
#include <memory>
#include <vector>

class CHitList;
struct KwList;

class CKeywordSearch : public CKeywordSearchBase {
public:
    static constexpr int kRankedRows = 100;
    static constexpr int kOverflowRows = 100;
    static constexpr WORD kEmptyRow = 0xFFFF;

    // One row of the group tables.
    struct HitGroup {
        DWORD firstEntry = 0;
        DWORD hits = 0;
        DWORD total = 0;
        DWORD further[3] = {};
        DWORD word = 0;
        WORD link = 0;
        WORD article = kEmptyRow;
        std::unique_ptr<CHitList> hitList;
    };

    CKeywordSearch();
    ~CKeywordSearch() override;

    BOOL Open() override;
    void Close() override;
    BOOL Search(const CString& text, CReferenceList& result, int interactive) override;

private:
    void BuildHitList(KwList* list, CReferenceList& result);
    void MakeHitReferences(std::vector<HitGroup>& table, CReferenceList& result, std::size_t rows);
    WORD ReadTitleLink(WORD article);
    void ResetHitTables();
    void RankGroup(HitGroup group, std::vector<HitGroup> children);
    CString ShownTitle(DWORD rin, const TitleLinkRecord& item, const std::vector<HitGroup>::value_type& row);

    BOOL m_engineStarted = FALSE;
    TitleLinkFile m_titles;
    std::vector<HitGroup> m_ranked;
    std::vector<HitGroup> m_overflow;
    // The shown titles: TITLELNK.DAT holds only their beginnings, so an
    // article's title and its tables' titles are read from the article
    // (content number -> title, then table titles), once per engine run.
    std::map<DWORD, std::vector<CString>> m_titleCache;
    BOOL m_articlesReadable = TRUE;
};

/*
 * Runs a query through the keyword engine and turns its flat list of entries into references with
 * titles and hits. Open starts the engine and the title file, and Search calls it each time.
 * BuildHitList gathers the entries into groups, an article with the tables linked to it, and
 * RankGroup places each group in the ranked table. MakeHitReferences then turns the rows into
 * references, taking their hit lists away. The hit tables are rebuilt for each search, while the
 * title cache lasts until Close.
 */
#include "search/rules/CKeywordSearch.h"

#include "search/rules/KeywordMessages.h"
#include "search/rules/SearchLinks.h"
#include "search/rules/keyword.h"

#include "content/CHITLST.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/chit.h"
#include "content/cmitmref.h"
#include "content/creflst.h"
#include "content/mediakind.h"

#include <string>

namespace {

constexpr UINT kSearchTablePart = 220;  // parts of the index at and above it are tables
constexpr UINT kViewerTablePart = 200;  // where the article viewer numbers its tables
constexpr int kHitListGrowth = 1000;

bool InTable(DWORD hit) { return (hit & 0xFF) >= kSearchTablePart; }
// The length sits in the top 7 bits: 0x06000000 gives 3.
DWORD WordLength(DWORD hit) { return hit >> 25; }

// The hit as the article viewer reads it: a table is part 200 + its number.
CHit ViewerHit(DWORD hit)
{
    CHit viewer(hit);
    // Part 222 of the index becomes part 202 for the viewer; parts below 220 stay as they are.
    if (viewer.GetPart() >= kSearchTablePart)
        viewer.SetPart(viewer.GetPart() - kSearchTablePart + kViewerTablePart);
    return viewer;
}

// Said when a result had more occurrences than it can hold.
std::string LeftOutNotice(DWORD dropped)
{
    return "This search found more hits than one result can hold. Every article that matches is listed, but "
           + std::to_string(dropped) + " of the hits are not marked in them.";
}

std::unique_ptr<CHitList> NewHitList()
{
    auto list = std::make_unique<CHitList>();
    list->SetSize(0, kHitListGrowth);
    return list;
}

}  // namespace

CKeywordSearch::CKeywordSearch() = default;

CKeywordSearch::~CKeywordSearch()
{
    Close();
}

BOOL CKeywordSearch::Open()
{
    // The two steps are remembered separately. When the title file fails, the engine stays started
    // and the next call tries only the file again.
    if (!m_engineStarted) {
        if (kw_init() != 1)
            return FALSE;
        m_engineStarted = TRUE;
    }
    if (!m_titles.IsOpen()) {
        if (!m_titles.Open(AppendFileName(ContentServices().GetAppDir(), "TITLELNK.DAT"))) {
            ShowKeywordMessage("Cannot open TITLELNK.DAT");
            return FALSE;
        }
    }
    return TRUE;
}

void CKeywordSearch::Close()
{
    ResetHitTables();
    if (m_engineStarted)
        kw_close();
    // Clearing the flag keeps a second Close, such as the destructor's, from closing the engine
    // twice.
    m_engineStarted = FALSE;
    m_titles.Close();
    m_titleCache.clear();
}

BOOL CKeywordSearch::Search(const CString& text, CReferenceList& result, int interactive)
{
    // Open starts only what is not running yet.
    if (!Open())
        return FALSE;
    KwList* list = interactive ? kw_search(text.GetString()) : kw_evaluate_query(text.GetString());
    if (!list)
        return FALSE;
    m_overflow.clear();
    // One unreadable article stops further loading for this search only; the next search tries
    // again.
    m_articlesReadable = TRUE;
    BuildHitList(list, result);
    if (interactive && list->dropped > 0)
        ShowKeywordMessage(LeftOutNotice(list->dropped).c_str());
    return TRUE;
}

void CKeywordSearch::ResetHitTables()
{
    m_ranked.clear();
    m_overflow.clear();
}

WORD CKeywordSearch::ReadTitleLink(WORD article)
{
    TitleLinkRecord record;
    if (!m_titles.Read(article, record)) {
        ShowKeywordMessage("Cannot read TITLELNK.DAT");
        return 0;
    }
    return record.link;
}

// The ranked table is flat: a head row with link 0, followed by its table rows with a link other
// than 0. Groups stand by falling total, and equal totals by rising article number. The scan from
// the end looks for the last head that ranks before the new group and steps over that head's
// tables. With heads of 9 (one table) and 4, a group of 6 gets position 2, between the table and
// the 4.
void CKeywordSearch::RankGroup(HitGroup group, std::vector<HitGroup> children)
{
    std::size_t position = 0;
    for (std::size_t k = m_ranked.size(); k-- > 0;) {
        const HitGroup& row = m_ranked[k];
        if (row.link != 0)
            continue;
        if (row.total > group.total || (row.total == group.total && row.article < group.article)) {
            position = k + 1;
            while (position < m_ranked.size() && m_ranked[position].link != 0)
                ++position;
            break;
        }
    }
    if (position >= static_cast<std::size_t>(kRankedRows)) {
        for (HitGroup& child : children) {
            if (m_overflow.size() >= static_cast<std::size_t>(kOverflowRows))
                break;
            m_overflow.push_back(std::move(child));
        }
        return;
    }
    auto insert = [&](HitGroup row) {
        // A full table gives up its last row first, so it never grows past kRankedRows.
        if (m_ranked.size() >= static_cast<std::size_t>(kRankedRows))
            m_ranked.pop_back();
        m_ranked.insert(m_ranked.begin() + static_cast<std::ptrdiff_t>(position), std::move(row));
    };
    // Each insert goes to the same position and pushes the earlier ones down. Working backwards
    // and putting the head in last gives head, first table, second table.
    for (std::size_t k = children.size(); k-- > 0;)
        insert(std::move(children[k]));
    insert(std::move(group));
}

// Each round of the outer loop takes one article's run of entries and then the table entries
// linked to the same article. If article 12 has 3 entries and table 13, linked to 12, has 2, the
// head gets 3 hits and a total of 5, and the table row gets 2 hits and link 12. The total decides
// the rank.
void CKeywordSearch::BuildHitList(KwList* list, CReferenceList& result)
{
    ResetHitTables();
    DWORD groups = 0;
    DWORD totalHits = 0;
    DWORD index = 0;
    KwEntry entry = kw_get_entry(list, index);
    // Article 0 marks the end of the list; the inner loop stops there too, because its own article
    // is not 0.
    while (entry.article != 0) {
        HitGroup group;
        group.article = entry.article;
        group.firstEntry = index;
        group.hitList = NewHitList();
        const WORD article = entry.article;
        while (entry.article == article) {
            // An entry with word length 0 is passed over without a count or a mark; a group whose
            // first run counts nothing is left out below.
            if (WordLength(entry.hit) > 0) {
                ++group.hits;
                group.hitList->Add(ViewerHit(entry.hit));
            }
            entry = kw_get_entry(list, ++index);
        }
        group.total = group.hits;
        ++groups;
        std::vector<HitGroup> children;
        // Looks at the run's first entry again, since the loop above has already moved on to the
        // next article.
        const bool tableGroup = InTable(kw_get_entry(list, group.firstEntry).hit);
        if (tableGroup) {
            HitGroup child;
            child.article = article;
            child.firstEntry = group.firstEntry;
            child.link = ReadTitleLink(article);
            child.hits = group.hits;
            child.total = group.hits;
            child.hitList = std::move(group.hitList);
            children.push_back(std::move(child));
        }
        entry = kw_get_entry(list, index);
        while (entry.article != 0 && InTable(entry.hit)) {
            if (children.empty() || children.back().article != entry.article) {
                const WORD link = ReadTitleLink(entry.article);
                // A table stays in the group only if it links to the same article: the parent of
                // the first table in a table group, else the article itself. Any other one is left
                // for the next round.
                if (link != (tableGroup ? children.front().link : article))
                    break;
                HitGroup child;
                child.article = entry.article;
                child.firstEntry = index;
                child.link = link;
                child.hitList = NewHitList();
                children.push_back(std::move(child));
                ++groups;
            }
            HitGroup& child = children.back();
            child.hitList->Add(ViewerHit(entry.hit));
            ++child.hits;
            ++child.total;
            ++group.total;
            entry = kw_get_entry(list, ++index);
        }
        if (group.hits == 0)
            continue;
        // Must come before the block below, which sets the head's hits to 0 in a table group.
        totalHits += group.hits;
        if (tableGroup) {
            group.hits = 0;
            // The run was itself a table, so its hits now belong to the child row. The head stands
            // for the article it links to and has no hits of its own.
            group.article = children.front().link;
            group.hitList.reset();
        }
        group.link = 0;
        RankGroup(std::move(group), std::move(children));
    }
    kw_release_entry();
    MakeHitReferences(m_ranked, result, m_ranked.size());
    MakeHitReferences(m_overflow, result, m_overflow.size());
    if (!m_ranked.empty()) {
        list->articles = groups;
        list->hits = totalHits;
    }
}

// Finds the title in the article itself and falls back on the title file's text. Slot 0 of the
// cached titles is the article's own and the tables follow from slot 1. A rin that gave no titles
// is cached with an empty list, so it is not loaded again.
CString CKeywordSearch::ShownTitle(DWORD rin, const TitleLinkRecord& item, const HitGroup& row)
{
    auto found = m_titleCache.find(rin);
    if (found == m_titleCache.end() && !m_articlesReadable)
        return CString(item.title.c_str());
    if (found == m_titleCache.end()) {
        std::vector<CString> titles;
        auto reference = std::make_unique<CMediaItemReference>();
        LinkRecord link;
        if (FindKnownLinkRecord(rin, link) && link.GetMediaType() == MEDIA_ARTICLE) {
            ApplyLinkRecord(*reference, link);
            CArticleDocument document;
            if (document.LoadArticle(std::move(reference))) {
                titles.push_back(document.GetTitle());
                if (const auto tables = document.GetTableTitles())
                    for (int k = 0; k < tables->GetSize(); ++k)
                        titles.push_back(tables->GetAt(k));
            } else {
                // The loader has said why; the rest of this search keeps the
                // short titles instead of saying it again.
                m_articlesReadable = FALSE;
            }
        }
        found = m_titleCache.emplace(rin, std::move(titles)).first;
    }
    const std::vector<CString>& titles = found->second;
    std::size_t slot = 0;
    if (row.link != 0 && row.hitList && row.hitList->GetCount() > 0) {
        const UINT part = row.hitList->GetAt(0)->GetPart();
        // Viewer part 200 is the first table and takes slot 1; part 202 takes slot 3.
        if (part >= kViewerTablePart)
            slot = part - kViewerTablePart + 1;
    }
    if (slot < titles.size() && !titles[slot].IsEmpty())
        return titles[slot];
    return CString(item.title.c_str());
}

void CKeywordSearch::MakeHitReferences(std::vector<HitGroup>& table, CReferenceList& result, std::size_t rows)
{
    for (std::size_t k = 0; k < rows && k < table.size(); ++k) {
        HitGroup& row = table[k];
        if (row.article == kEmptyRow)
            break;
        TitleLinkRecord item;
        // A row without a title record or a known link record is passed over, and the rows after
        // it still come through.
        if (!m_titles.Read(row.article, item))
            continue;
        LinkRecord link;
        if (!FindKnownLinkRecord(item.GetRin(), link))
            continue;
        auto reference = std::make_unique<CMediaItemReference>();
        ApplyLinkRecord(*reference, link);
        // Has to run before the hit list is moved out in the next statement, because ShownTitle
        // reads the first hit's part to choose the table.
        reference->SetTitle(ShownTitle(item.GetRin(), item, row));
        reference->SetHitList(std::move(row.hitList));
        if (reference->GetType() != MEDIA_ARTICLE)
            reference->SetLevel(3);
        // The position in this array is the value's index in the reference: 0 holds the word, 7
        // the link and 8 the article. The order must match what the readers of these values
        // expect.
        const DWORD values[CMediaItemReference::kValueCount] = {
            item.word, row.firstEntry, row.hits, row.total, row.further[0], row.further[1], row.further[2],
            row.link, row.article};
        for (int v = 0; v < CMediaItemReference::kValueCount; ++v)
            reference->SetValue(v, values[v]);
        result.AddReference(std::move(reference));
    }
}

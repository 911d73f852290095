#pragma once
// CSearchResultList: the list (id 101) at the foot of the search tab. It
// shows the references of a search as the rows the rules make of them
// (SearchResultRows.h): articles and subject headings bold and expandable,
// their sub-entries and media hits beneath, each with the icon of its media
// kind. A double click, or Enter, sends
// 0x7EA (0, the item's reference, still owned by the list) to the tab. It
// is a tab stop: Up, Down, Page Up, Page Down, Home and End move the
// selection, a typed letter selects the next line that begins with it;
// Esc and F2 go on to the tab, every other key is ignored. The list owns the
// reference list it shows until the next fill; items keep their place in
// it as item data. It prints the references with the query as heading.

#include "content/creflst.h"
#include "search/rules/SearchResultRows.h"
#include "toolkit/CListWin.h"

#include <memory>
#include <vector>

inline constexpr UINT kSearchOpenItemMessage = 0x7EA;

class CSearchResultList : public CVTListWnd {
public:
    static constexpr UINT kListId = 101;

    CSearchResultList();
    ~CSearchResultList() override;

    BOOL CreateList(const RECT& rect, CWnd* parent);
    // Shows the references (the list takes them; none empties it).
    void FillList(std::unique_ptr<CReferenceList> references);
    // The first available article in tree order, at whatever depth, the
    // items above it expanded and its line selected; none when there is
    // none.
    CReference* GetFirstArticle();
    const CReferenceList* GetReferences() const { return m_references.get(); }
    // Prints the references under the query; nothing with fewer than two
    // lines. The pages printed.
    int Print(const CString& query, int mode);

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;

private:
    // Its own double click, reflected back by the tab.
    void OnDblClk(NMHDR* header, LRESULT* result);
    CReference* ReferenceOf(HTREEITEM item) const;
    // Esc and F2 go on to the tab.
    static bool IsHandedToTab(UINT key);
    // The keys that move the selection as in any list.
    static bool MovesSelection(UINT key);

    std::unique_ptr<CReferenceList> m_references;
    std::vector<SearchResultRow> m_rows;
    std::vector<HTREEITEM> m_items; // one per row

};

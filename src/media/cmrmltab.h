#pragma once
// CReferenceListTabWin: a titled popup panel (a CGenericTabWin) that lists a
// CReferenceList with the icons of the items' kinds and opens the item
// double-clicked: articles and tables with 0x401 (8001), maps with 0x401
// (8003), media with 0x402 (8005, a MediaPositionEntry of the panel's list
// with selected value 1), each posted to the top-level frame. Under a
// 35-pixel header band with a close button (command 2, which hides the
// panel) sits the list (control 16000). The panel owns its list; each list
// line carries the index of its reference in that list, so a line stays
// valid until the next SetReferences.
//
// CMediaWindowTab gives the media window's tabs their caption and shadow
// colours. CMediaListTab is the media window's "Media List" (sorted by
// title); CMediaOverlaysTab its "Overlays", which opens nothing on a double
// click and posts 0x402 (-1, an entry) to its parent, the media window, when
// a picture is selected, to be shown in place. The atlas derives a tab of
// its own from the base.

#include "content/creflst.h"
#include "toolkit/CGENTAB.h"
#include "toolkit/CListWin.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CReferenceListTabWin : public CGenericTabWin {
    DECLARE_DYNAMIC(CReferenceListTabWin)
public:
    static constexpr UINT kListId = 16000;
    static constexpr UINT kCloseId = 2;
    static constexpr int kHeaderHeight = 35;
    static constexpr int kWidth = 188;

    CReferenceListTabWin();
    ~CReferenceListTabWin() override;

    using CGenericTabWin::Create;
    // Hidden, at (x, y), 188 wide, its bottom at the parent's client height
    // - 12 or at y + 247, whichever is smaller. FALSE when the window, the
    // close button's bitmaps or the list could not be made.
    BOOL Create(LPCTSTR title, int x, int y, CWnd* parent, UINT id);
    // Takes the list (null changes nothing) and shows one line per
    // reference, in list order at the insert position.
    void SetReferences(std::unique_ptr<CReferenceList> references);
    CReferenceList* GetReferences() const { return m_references.get(); }
    CVTListWnd& GetList() { return m_list; }
    // The reference of a list line; none for a line without one.
    CReference* GetItemReference(HTREEITEM item);

protected:
    // The icon of an item's kind; 0 for none (maps).
    static int IconForType(int type);
    // The list's double click and selection on a line with a reference.
    virtual void OnItemDoubleClicked(const CReference& reference);
    virtual void OnItemSelected(const CReference&) {}

    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    const CMessageMap* GetMessageMap() const override;
    // The close button: hides the panel.
    virtual void OnCloseButton();

    // TVI_LAST in the base, TVI_SORT for a sorted tab.
    HTREEITEM m_insertAfter;

private:
    void OnListSelChanged(NMHDR* header, LRESULT* result);
    void OnListDblClk(NMHDR* header, LRESULT* result);

    CVTListWnd m_list;
    std::unique_ptr<CReferenceList> m_references;
    CDibButton m_closeButton;
};

class CMediaWindowTab : public CReferenceListTabWin {
    DECLARE_DYNAMIC(CMediaWindowTab)
public:
    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;
    COLORREF GetShadowColor() override;
};

class CMediaListTab : public CMediaWindowTab {
    DECLARE_DYNAMIC(CMediaListTab)
public:
    CMediaListTab();
    // Copies of the list's media become the tab's list; none changes nothing.
    void SetMediaReferences(const CReferenceList* list);
};

class CMediaOverlaysTab : public CMediaWindowTab {
    DECLARE_DYNAMIC(CMediaOverlaysTab)
protected:
    void OnItemDoubleClicked(const CReference&) override {}
    void OnItemSelected(const CReference& reference) override;
};

#pragma once
// CTimeFrameThumbnailView: the view above the time-frame panel that shows
// the items of a time frame as thumbnails, media and articles interleaved
// (at most 100 in all, see TimeFrameLayout), on a tiled background, with its
// own drawn vertical scroll bar. A thumbnail window is made through the
// application's thumbnail factory only when its place comes into view.
//
// A press on a thumbnail (0x403 with a copy of its reference) records the
// frame on show (the panel's Go Back entry) and opens the item through the
// frame: articles and tables in the article window (0x401, 8001), maps in
// the atlas (0x401, 8003), media in the media window (0x402, 8005) with all
// the media the view shows. At creation the view shows the items of the
// 1990's. The view owns its lists, its slots and their thumbnails.

#include "timeline/rules/TimeFrameLayout.h"
#include "timeline/rules/TimeFrameResults.h"
#include "toolkit/Cscrlwn.h"

#include <functional>
#include <memory>
#include <vector>

class CDib;
class CReference;
class CReferenceList;
class CThumbnail;

class CTimeFrameThumbnailView : public CVTScrollWnd, public TimeFrameResults {
public:
    CTimeFrameThumbnailView();
    ~CTimeFrameThumbnailView() override;

    BOOL Create(const RECT& rect, CWnd* parent);
    // Called before a thumbnail's item is opened (the panel records its frame).
    void SetRecordPosition(std::function<void()> record) { m_recordPosition = std::move(record); }

    // Keeps copies of the media and articles of the list (other kinds are
    // left out) and gives them slots.
    void SetReferences(const CReferenceList& references);
    // Places the slots for the client width and sets the scroll range.
    void Layout();
    // Makes the thumbnails whose place is in view; with `reposition` moves
    // the ones made before to their places as well.
    void CreateVisibleThumbnails(bool reposition);
    // Destroys every thumbnail and frees the slots; the lists stay.
    void Clear();

    void ClearForQuery() override;
    void ShowReferences(const CReferenceList& references) override;

    void DoVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
    COLORREF GetBarBackgroundColor() override;
    COLORREF GetThumbColor() override;

    struct Slot {
        std::unique_ptr<CThumbnail> thumbnail;
        const CReference* reference = nullptr; // in the view's list of its kind
        CPoint at;                             // content coordinates
    };
    const std::vector<Slot>& GetMediaSlots() const { return m_mediaSlots; }
    const std::vector<Slot>& GetArticleSlots() const { return m_articleSlots; }
    int GetScrollPosition() const { return m_scrollPosition; }
    int GetScrollMaximum() const { return m_scrollMaximum; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    const CMessageMap* GetMessageMap() const override;

private:
    void ShowStartQuery();
    LRESULT OnThumbnailClick(WPARAM wParam, LPARAM lParam);
    void OpenReference(std::unique_ptr<CReference> reference);
    void CreateThumbnailFor(Slot& slot, const CRect& area, bool& waiting);

    std::unique_ptr<CDib> m_background;
    std::unique_ptr<CReferenceList> m_media;
    std::unique_ptr<CReferenceList> m_articles;
    std::vector<Slot> m_mediaSlots;
    std::vector<Slot> m_articleSlots;
    int m_scrollPosition = 0;
    int m_scrollMaximum = 0;
    std::function<void()> m_recordPosition;
};

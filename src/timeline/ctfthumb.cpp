/*
 * Sorts a list of references into media slots and article slots, gives each slot a place in
 * content coordinates and creates a thumbnail window once that place comes into view. The steps
 * build on each other: SetReferences fills the slots, Layout places them and
 * CreateVisibleThumbnails makes the windows, the order ShowReferences keeps. m_scrollPosition
 * links content to window: it is subtracted from a slot's y wherever a thumbnail is created or
 * moved. A click comes back from a thumbnail as a message carrying a reference, which is recorded
 * and then opened through the navigation service.
 */
#include "timeline/ctfthumb.h"

#include "content/clinkmgr.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "navigation/NavigationService.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/WindowDC.h"
#include "shell/Cthmbn.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ServiceBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <optional>

namespace {

constexpr UINT kBackgroundBitmap = 7433;
constexpr const char* kStartQuery = "199#";

// Null until the application object exists; the start query then simply finds nothing.
CLinkManager* LinkManager()
{
    const CVTApp* app = CVTApp::Get();
    return app ? app->GetLinkManager() : nullptr;
}

CThumbnailFactoryBase* ThumbnailFactory()
{
    const CVTApp* app = CVTApp::Get();
    return app ? app->GetThumbnailFactory() : nullptr;
}

} // namespace

CTimeFrameThumbnailView::CTimeFrameThumbnailView()
    : m_media(std::make_unique<CReferenceList>()), m_articles(std::make_unique<CReferenceList>())
{
}

// The slots drop their thumbnails before the view's window goes, because destroying a parent
// window destroys its child windows too.
CTimeFrameThumbnailView::~CTimeFrameThumbnailView()
{
    Clear();
    DestroyWindow();
}

BOOL CTimeFrameThumbnailView::Create(const RECT& rect, CWnd* parent)
{
    return CWnd::Create(nullptr, "Thumbnail View",
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL, rect, parent, 0);
}

COLORREF CTimeFrameThumbnailView::GetBarBackgroundColor() { return PALETTERGB(255, 249, 224); }

COLORREF CTimeFrameThumbnailView::GetThumbColor() { return PALETTERGB(255, 238, 166); }

// Returning -1 makes the creation of the window fail. Only the base class can cause that here; a
// missing picture cannot.
int CTimeFrameThumbnailView::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTScrollWnd::OnCreate(cs) == -1)
        return -1;
    try {
        m_background = std::make_unique<CDib>(kBackgroundBitmap);
    } catch (CException* e) {
        // Without its picture the view is drawn on its plain colour.
        e->Delete();
    }
    ShowStartQuery();
    return 0;
}

void CTimeFrameThumbnailView::ShowStartQuery()
{
    CWaitCursor wait;
    CReferenceList found;
    if (CLinkManager* links = LinkManager())
        links->SearchKeywords(kStartQuery, &found);
    ShowReferences(found);
}

// UpdateWindow repaints the emptied view at once, so the old thumbnails are gone before the caller
// starts its search. The scroll position is reset here because ShowReferences does not reset it.
void CTimeFrameThumbnailView::ClearForQuery()
{
    Clear();
    m_scrollPosition = 0;
    SetScrollPos(SB_VERT, 0, TRUE);
    Invalidate();
    UpdateWindow();
}

void CTimeFrameThumbnailView::ShowReferences(const CReferenceList& references)
{
    SetReferences(references);
    Layout();
    CreateVisibleThumbnails(false);
}

void CTimeFrameThumbnailView::Clear()
{
    m_mediaSlots.clear();
    m_articleSlots.clear();
}

// Each slot points into m_media or m_articles without owning the reference, so the slots are
// cleared before the lists are replaced, and the lists must stay unchanged while slots exist.
// CutToSlots sets how many references get a slot; those past its counts stay in the lists but are
// not shown.
void CTimeFrameThumbnailView::SetReferences(const CReferenceList& references)
{
    Clear();
    m_media = std::make_unique<CReferenceList>();
    m_articles = std::make_unique<CReferenceList>();
    references.AppendMatching(m_media.get(), MEDIA_ALL_MEDIA);
    references.AppendMatching(m_articles.get(), MEDIA_ARTICLE);
    const TimeFrameSlotCounts counts = CutToSlots(m_media->GetCount(), m_articles->GetCount());
    m_mediaSlots.resize(static_cast<std::size_t>(counts.media));
    m_articleSlots.resize(static_cast<std::size_t>(counts.articles));
    for (int i = 0; i < counts.media; ++i)
        m_mediaSlots[static_cast<std::size_t>(i)].reference = m_media->GetAt(i);
    for (int i = 0; i < counts.articles; ++i)
        m_articleSlots[static_cast<std::size_t>(i)].reference = m_articles->GetAt(i);
}

// A cell's index counts within its own kind, so cell.article must choose the vector before the
// index is used. This only stores places; windows already made stay where they are until
// CreateVisibleThumbnails(true) moves them.
void CTimeFrameThumbnailView::Layout()
{
    CRect client;
    GetClientRect(&client);
    const TimeFrameSlotCounts counts{static_cast<int>(m_mediaSlots.size()), static_cast<int>(m_articleSlots.size())};
    const std::vector<TimeFrameCell> cells = PlaceSlots(counts, client.Width());
    for (const TimeFrameCell& cell : cells) {
        std::vector<Slot>& slots = cell.article ? m_articleSlots : m_mediaSlots;
        slots[static_cast<std::size_t>(cell.index)].at = CPoint(cell.x, cell.y);
    }
    m_scrollMaximum = TimeFrameScrollMaximum(cells, client.Height());
    SetScrollRange(SB_VERT, 0, m_scrollMaximum, TRUE);
}

// Does nothing for a slot that is already filled, has no reference or lies outside the area. The
// first thumbnail to be made turns on the wait cursor and sets waiting, so the caller can end it
// once for the whole pass. If creation fails the slot stays empty, and a later pass tries it
// again.
void CTimeFrameThumbnailView::CreateThumbnailFor(Slot& slot, const CRect& area, bool& waiting)
{
    if (slot.thumbnail || !slot.reference || !area.PtInRect(slot.at))
        return;
    CThumbnailFactoryBase* factory = ThumbnailFactory();
    if (!factory)
        return;
    if (!waiting) {
        AfxBeginWaitCursor();
        waiting = true;
    }
    std::unique_ptr<CThumbnail> thumbnail(factory->CreateThumbnail(*slot.reference));
    // The slot's place is in content coordinates: at y 500 with the view scrolled by 200, the
    // window is created at y 300.
    if (!thumbnail || !thumbnail->Create(this, slot.at.x, slot.at.y - m_scrollPosition))
        return;
    thumbnail->UpdateWindow();
    slot.thumbnail = std::move(thumbnail);
}

// Walks both kinds by a common index so that they appear in turn: three media and one article are
// visited as media 0, article 0, media 1, media 2.
void CTimeFrameThumbnailView::CreateVisibleThumbnails(bool reposition)
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const CRect area = TimeFrameThumbnailArea(client, m_scrollPosition);
    bool waiting = false;
    const std::size_t count = std::max(m_mediaSlots.size(), m_articleSlots.size());
    for (std::size_t i = 0; i < count; ++i)
        for (std::vector<Slot>* slots : {&m_mediaSlots, &m_articleSlots}) {
            if (i >= slots->size())
                continue;
            Slot& slot = (*slots)[i];
            if (slot.thumbnail) {
                if (reposition)
                    slot.thumbnail->SetWindowPos(nullptr, slot.at.x, slot.at.y - m_scrollPosition, 0, 0,
                                                 SWP_NOSIZE | SWP_NOZORDER);
                continue;
            }
            CreateThumbnailFor(slot, area, waiting);
        }
    if (waiting)
        AfxEndWaitCursor();
}

void CTimeFrameThumbnailView::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    const TimeFrameScrollStep step =
        TimeFrameScrollBy(code, m_scrollPosition, static_cast<int>(position), m_scrollMaximum, client.Height());
    m_scrollPosition = step.position;
    SetScrollPos(SB_VERT, m_scrollPosition, TRUE);
    // ScrollWindow takes positive amounts as downward, hence the minus sign: scrolling on by 40
    // moves the content up by 40. It carries the child windows along, so the pass that follows
    // passes false and only fills places newly in view.
    if (step.delta != 0) {
        ScrollWindow(0, -step.delta);
        UpdateWindow();
    }
    CreateVisibleThumbnails(false);
}

// A new width can change the place of every slot, so the thumbnails already made are moved too.
void CTimeFrameThumbnailView::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    Layout();
    CreateVisibleThumbnails(true);
}

BOOL CTimeFrameThumbnailView::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    // A picture without width or height cannot be tiled, so it is treated like a missing one.
    if (!m_background || m_background->GetWidth() <= 0 || m_background->GetHeight() <= 0) {
        dc->FillSolidRect(&client, PALETTERGB(255, 249, 224));
        return TRUE;
    }
    CSecondPaletteDC palette(dc);
    const CSize tile(m_background->GetWidth(), m_background->GetHeight());
    for (const CPoint& corner : TimeFrameTileCorners(client.Size(), tile, m_scrollPosition))
        m_background->Draw(dc, corner.x, corner.y);
    return TRUE;
}

// Nothing is drawn here, since the background is painted in OnEraseBkgnd and the thumbnails are
// windows of their own. The CPaintDC is still needed: it validates the update region, without
// which WM_PAINT would keep coming.
void CTimeFrameThumbnailView::OnPaint()
{
    CPaintDC dc(this);
    CSecondPaletteDC palette(&dc);
}

// The parent learns only that a press took place; flags and position are sent as zero.
void CTimeFrameThumbnailView::OnLButtonDown(UINT, CPoint)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_LBUTTONDOWN, 0, 0);
}

const CMessageMap* CTimeFrameThumbnailView::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CVTScrollWnd::GetMessageMap(), {
        M::Message(VTM_THUMBCLICK, &CTimeFrameThumbnailView::OnThumbnailClick),
    });
    return &map;
}

// The payload is taken out of lParam into a unique_ptr, so the reference is owned here and freed
// even if it is never opened.
LRESULT CTimeFrameThumbnailView::OnThumbnailClick(WPARAM, LPARAM lParam)
{
    if (std::unique_ptr<CReference> reference = TakeMessagePayload<VTM_THUMBCLICK>(lParam))
        OpenReference(std::move(reference));
    return 1;
}

void CTimeFrameThumbnailView::OpenReference(std::unique_ptr<CReference> reference)
{
    // Recording comes first, so that the history receives the time frame before the opened item
    // can add anything of its own.
    if (m_recordPosition)
        m_recordPosition();
    if (!FrameOf(*this))
        return;
    OpenOptions options;
    // A media item offers every medium of the view, on show or not.
    options.makeMedia = [this] {
        // Clones go into the list, so it stays valid after the slots are cleared. The function
        // itself holds this and must be called while the view exists.
        auto shown = std::make_unique<CReferenceList>();
        for (const Slot& slot : m_mediaSlots)
            if (slot.reference)
                shown->Add(slot.reference->Clone());
        return shown;
    };
    options.untitledMedia = "No Title";
    NavigationOf(*this)->OpenReference(std::move(reference), options);
}

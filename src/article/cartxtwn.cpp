// The article text view: creation, the article's lifecycle, layout passes,
// idle growth, resizing and the thumbnails beside the text.

#include "article/cartxtwn.h"

#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotations/csnmnwn.h"
#include "article/rules/ArticleColours.h"
#include "article/ArticleDcDrawing.h"
#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleNavigation.h"
#include "article/ArticleTextOwner.h"
#include "shell/Cthmbn.h"
#include "content/CHITLST.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CArticleTextWin, CVTScrollWnd)

namespace {

// Online extras beside paragraphs are this wide while the article window
// is in its compact layout.
constexpr int kNarrowExtraWidth = 161;

} // namespace

CArticleTextWin::CArticleTextWin() : m_driver(GetSystemMetrics(SM_CXICON)) {}

CArticleTextWin::~CArticleTextWin()
{
    DestroyWindow();
}

const CMessageMap* CArticleTextWin::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once, at the first call, and chained to the base class's map, so messages not listed
    // here go on to CVTScrollWnd. The registered messages are entered by name because their
    // numbers are assigned at run time.
    static const CMessageMap map(CVTScrollWnd::GetMessageMap(),
                                 {
                                     M::Message(VTM_THUMBCLICK, &CArticleTextWin::OnActivateLink),
                                     M::Registered(kArticleLinkRequestDoneMessage, &CArticleTextWin::OnLinkRequestDone),
                                     M::Registered(kArticleTextSizedMessage, &CArticleTextWin::OnSizedBeforeLayout),
                                     M::Message(kPrintText, &CArticleTextWin::OnPrint),
                                     M::Message(WM_STICKY_NOTES_REPLY, &CArticleTextWin::OnNotesReply),
                                     M::Message(WM_STICKY_ARTICLE_NOTE_GONE, &CArticleTextWin::OnNoteGone),
                                 });
    return &map;
}

COLORREF CArticleTextWin::GetBarBackgroundColor()
{
    return kPageColour;
}

ArticleTextOwner* CArticleTextWin::GetOwner() const
{
    // Gives null when the parent is missing or does not implement ArticleTextOwner. The document
    // and the extras are both reached this way, so callers have to allow for null.
    return dynamic_cast<ArticleTextOwner*>(GetParent());
}

CArticleDocument* CArticleTextWin::GetDocument() const
{
    ArticleTextOwner* owner = GetOwner();
    return owner ? owner->GetArticleDocument() : nullptr;
}

int CArticleTextWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTScrollWnd::OnCreate(cs) == -1)
        return -1;
    ResetArticle();
    CClientDC dc(this);
    for (int i = 0; i < kArticleFontCount; ++i) {
        const ArticleFontSpec& spec = GetArticleFontSpec(i);
        // Sizes are in tenths of a point, so 120 means 12 points, converted to pixels at the
        // resolution of this DC.
        m_fonts[static_cast<std::size_t>(i)].CreatePointFont(spec.tenthsOfPoint, spec.face, &dc);
    }
    m_notes = std::make_unique<CStickyNoteManagerWin>();
    // A manager whose window could not be created is dropped, so a non-null m_notes means a
    // working one.
    if (!m_notes->Create(this))
        m_notes.reset();
    m_marks = std::make_unique<CHiliteRecordSet>();
    return 0;
}

void CArticleTextWin::OnDestroy()
{
    // Deleting the mark store saves "hilite.dat" once more (every marking
    // and clearing has written it already).
    m_marks.reset();
    m_noteIcons.Clear();
    m_notes.reset();
    DestroyThumbnails();
    CVTScrollWnd::OnDestroy();
}

BOOL CArticleTextWin::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CArticleTextWin::ResetArticle()
{
    // The empty rectangle is the sign that nothing is laid out yet; OnIdle and OnSize both test it
    // before they touch the layout.
    m_documentRect.SetRectEmpty();
    m_driver.Reset();
    m_pictures.Clear();
    m_scrollOffset = 0;
    m_appliedOffset = 0;
    m_topLine = 0;
    if (GetSafeHwnd())
        SetScrollPos(SB_VERT, 0);
    m_statusSuppressed = false;
    DestroyThumbnails();
    m_noteIcons.Clear();
    m_pointer.Reset();
    ShowMarkingMode();
    m_hasMarks = FALSE;
    // No press of the old article goes on: a pointer captured over one of
    // its links (or for a selection) is let go, so that the next click
    // reaches the window under it even when this view is hidden meanwhile.
    if (GetSafeHwnd() && GetCapture() == this)
        ReleaseCapture();
    ArticleTextOwner* owner = GetOwner();
    // Extras are narrow in the compact layout and also when there is no owner to ask. The choice
    // is made here, per article, before any line is laid out.
    Layout().SetNarrowExtras(!(owner && owner->IsTallLayout()));
    m_links.ArticleShown();
}

void CArticleTextWin::DestroyThumbnails()
{
    // Destroying the objects empties the slots, and an empty slot is what makes
    // PlaceMediaThumbnail and PlaceOnlineExtra create a thumbnail for the next article.
    for (auto& thumbnail : m_media)
        thumbnail.reset();
    for (auto& thumbnail : m_extras)
        thumbnail.reset();
}

int CArticleTextWin::GetPageLines() const
{
    CRect client;
    GetClientRect(&client);
    // The division drops a line that fits in part: a client height of 330 with lines of 16 gives
    // 20.
    return client.Height() / Layout().GetLineHeight();
}

// Lays out further sections up to the target when addSections is set, otherwise keeps the lines
// and refreshes the line height; either way the scroll range is then set anew. The idle pass, with
// kOneMoreSection as its target, leaves the reader's position alone, while other passes may scroll
// to a placed line.
void CArticleTextWin::LayoutArticle(BOOL addSections, BOOL restorePosition, int target)
{
    CArticleDocument* document = GetDocument();
    if (!document)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = CArticleLayout::GetTextWidth(client.right);
    {
        CClientDC dc(this);
        DcArticleMetrics metrics(dc, m_fonts.data());
        if (addSections) {
            // The notes are asked for once per layout, before its first section is added.
            if (Layout().GetSectionsLaidOut() == 0)
                QueryNotes();
            m_driver.AddSections(*document, target, width - client.left, metrics, *this);
        } else {
            Layout().UpdateLineHeight(metrics);
        }
    }

    const int lineHeight = Layout().GetLineHeight();
    const int lineCount = Layout().GetLineCount();
    m_documentRect = CRect(client.left, 0, width, lineCount * lineHeight);
    const int pageLines = client.Height() / lineHeight;
    const int pageHeight = pageLines * lineHeight;
    const int total = lineCount * lineHeight;
    // The page is rounded down to whole lines, so the last position also starts on a line. With
    // 100 lines of 16 and a client height of 330, the page is 320 and the range ends at 1600 - 320
    // = 1280.
    const int rangeMax = total > pageHeight ? total - pageHeight : total;
    SetScrollRange(SB_VERT, 0, rangeMax);

    if (target == CArticleLayout::kOneMoreSection) {
        // PositionThumbnails adds m_documentRect.top to positions already reckoned from the top
        // line, so it must run while that top is still 0. After the shift below, the scroll
        // distance would count twice.
        PositionThumbnails(m_topLine);
        m_documentRect.OffsetRect(0, -GetScrollPos(SB_VERT));
    } else if (rangeMax > 0) {
        // A pass that places the text anew scrolls from a whole line.
        const std::optional<int> placed = m_driver.PlacedTop(addSections, restorePosition, pageLines);
        if (placed)
            m_scrollOffset = m_appliedOffset = 0;
        DoVScroll(SB_THUMBTRACK, static_cast<UINT>(placed.value_or(0) * lineHeight), nullptr);
    }
    m_links.Ready();
}

void CArticleTextWin::InitialLayout()
{
    const CArticleDocument* document = GetDocument();
    if (!document)
        return;
    const CHitList* hits = document->GetHitList();
    // The driver has to know whether there are search hits before it chooses the first pass,
    // because that choice decides how far to lay out and whether to restore a position.
    m_driver.NoteHits(hits && hits->GetCount() > 0);
    const ArticleLayoutDriver::Pass pass = m_driver.FirstPass(document->GetSectionCount(),
                                                              static_cast<int>(document->GetFirstHitPart()));
    LayoutArticle(TRUE, pass.restorePosition, pass.target);
}

BOOL CArticleTextWin::OnIdle(LONG count)
{
    const CArticleDocument* document = GetDocument();
    // Nothing grows before the first paint has laid the article out.
    if (!document || m_documentRect.IsRectEmpty() || Layout().GetSectionsLaidOut() >= document->GetSectionCount())
        return FALSE;
    // Growth is limited to certain idle calls, and each adds one section. TRUE is returned on the
    // calls in between as well, since a FALSE would tell the message loop that no more idle time
    // is wanted and the article would stop growing.
    if (CArticleLayout::IsIdleLayoutCall(count))
        LayoutArticle(TRUE, FALSE, CArticleLayout::kOneMoreSection);
    return TRUE;
}

void CArticleTextWin::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    // The top line is saved before anything else because ClearLayoutKeepingPosition sets m_topLine
    // to 0.
    m_driver.KeepTopLine(m_topLine);
    if (!m_driver.WidthChanged(cx)) {
        // A change of height alone leaves the line breaks valid, so no sections are added; the
        // page size and scroll range are worked out again. An article not laid out yet has nothing
        // to adjust.
        if (!m_documentRect.IsRectEmpty())
            LayoutArticle(FALSE, TRUE, m_driver.SavedSection());
        return;
    }
    // Text on the screen is laid out and painted again at once. Text not
    // laid out yet (no paint since the article came) is painted by a
    // message the view posts itself: the sizes queued before it have come
    // by then, so that a frame sized several times as it comes up lays the
    // article out once, at the size it settles at, and the view is still
    // painted ahead of the windows waiting for the paint pass, as at once
    // (its first layout asks for the notes, whose reply takes the focus).
    const bool laidOut = !m_documentRect.IsRectEmpty();
    // This empties m_documentRect, so laidOut had to be read beforehand.
    ClearLayoutKeepingPosition();
    Invalidate();
    if (laidOut)
        UpdateWindow();
    else if (!m_sizedBeforeLayout) {
        // The flag keeps one message in the queue however many sizes arrive before it is handled.
        m_sizedBeforeLayout = true;
        PostMessage(RegisterWindowMessage(kArticleTextSizedMessage));
    }
}

LRESULT CArticleTextWin::OnSizedBeforeLayout(WPARAM, LPARAM)
{
    // Cleared before the painting, so that a size arriving in the course of it can post a new
    // message.
    m_sizedBeforeLayout = false;
    UpdateWindow();
    return 0;
}

void CArticleTextWin::ClearLayoutKeepingPosition()
{
    m_documentRect.SetRectEmpty();
    // The same article is about to be laid out again, so unlike ResetArticle this keeps the
    // thumbnails, the pictures and the driver's reading position, and drops just what depends on
    // the width.
    m_driver.ClearLinesKeepingPosition();
    m_noteIcons.Clear();
    m_topLine = 0;
    m_statusSuppressed = false;
}

void CArticleTextWin::ScrollToElement(int kind, int key)
{
    const CArticleDocument* document = GetDocument();
    if (!document)
        return;
    const int pageLines = GetPageLines();
    int target = FindElementLine(Layout().GetLines(), kind, key);
    const int section = target >= 0 ? Layout().GetLine(target).section : 0;
    target = std::max(target, 0);
    // The scroll range covers only the text laid out so far, so the element's section and the five
    // after it are laid out first, giving the element text below it. For section 10 of 12, min(16,
    // 12) stops at 12.
    const int end = std::min(section + 6, document->GetSectionCount());
    if (Layout().GetSectionsLaidOut() < end)
        LayoutArticle(TRUE, FALSE, end);
    const int top = QuarterPageTop(Layout().GetLines(), target, pageLines);
    // Set before the scroll so that it already holds while DoVScroll runs.
    m_statusSuppressed = true;
    DoVScroll(SB_THUMBTRACK, static_cast<UINT>(top * Layout().GetLineHeight()), nullptr);
}

CSize CArticleTextWin::GetPictureSize(const BYTE* data, DWORD length)
{
    const CArticleDocument* document = GetDocument();
    const BYTE* base = document ? document->GetPictureDataBase() : nullptr;
    // The pointer must lie at or after the base: a smaller one would give a negative difference
    // that wraps to a huge offset in the DWORD below. Such a picture, or a document without
    // picture data, takes no room.
    if (!base || data < base)
        return CSize(0, 0);
    return m_pictures.GetSize(data, length, static_cast<DWORD>(data - base));
}

CSize CArticleTextWin::PlaceMediaThumbnail(int slot, DWORD rin, CPoint topLeft)
{
    auto& thumbnail = m_media[static_cast<std::size_t>(slot)];
    // A thumbnail is created the first time its slot is placed and reused by later layouts, which
    // then ignore topLeft; PositionThumbnails moves it to its real place.
    if (!thumbnail) {
        ArticleTextOwner* owner = GetOwner();
        CReferenceFactory* factory = ContentServices().GetReferenceFactory();
        if (!owner || !factory)
            return CSize(0, 0);
        std::unique_ptr<CReference> reference;
        try {
            reference = factory->CreateReference(rin);
        } catch (CException* error) {
            // A reference that cannot be made counts as no thumbnail, and the size of 0 by 0 tells
            // the layout so.
            error->Delete();
        }
        if (!reference)
            return CSize(0, 0);
        thumbnail = owner->CreateThumbnail(*reference);
        // An object without a window is dropped, which leaves the slot empty for a later layout to
        // try again.
        if (thumbnail && !thumbnail->Create(this, topLeft.x, topLeft.y))
            thumbnail.reset();
    }
    return thumbnail ? CSize(thumbnail->GetWidth(), thumbnail->GetHeight()) : CSize(0, 0);
}

int CArticleTextWin::GetOnlineExtraCount()
{
    ArticleTextOwner* owner = GetOwner();
    const CReferenceList* extras = owner ? owner->GetOnlineExtras() : nullptr;
    return extras ? extras->GetCount() : 0;
}

CSize CArticleTextWin::PlaceOnlineExtra(int slot, CPoint topLeft, bool narrow)
{
    auto& thumbnail = m_extras[static_cast<std::size_t>(slot)];
    if (!thumbnail) {
        ArticleTextOwner* owner = GetOwner();
        CReferenceList* extras = owner ? owner->GetOnlineExtras() : nullptr;
        const CReference* reference = extras ? extras->GetAt(slot) : nullptr;
        if (!reference)
            return CSize(0, 0);
        thumbnail = owner->CreateThumbnail(*reference);
        if (thumbnail && !thumbnail->Create(this, topLeft.x, topLeft.y))
            thumbnail.reset();
        // Narrowing happens once, at creation, and keeps the height: with its left edge at 20 the
        // thumbnail ends at 20 + 161 = 181.
        if (thumbnail && narrow)
            thumbnail->MoveTo(CRect(topLeft.x, topLeft.y, topLeft.x + kNarrowExtraWidth,
                                    topLeft.y + thumbnail->GetHeight()));
    }
    return thumbnail ? CSize(thumbnail->GetWidth(), thumbnail->GetHeight()) : CSize(0, 0);
}

void CArticleTextWin::InvalidateThumbnail(bool media, int slot)
{
    const auto& thumbnail = media ? m_media[static_cast<std::size_t>(slot)] : m_extras[static_cast<std::size_t>(slot)];
    if (thumbnail && thumbnail->GetSafeHwnd())
        thumbnail->Invalidate();
}

void CArticleTextWin::PositionThumbnails(int top)
{
    CRect client;
    GetClientRect(&client);
    const int lineHeight = Layout().GetLineHeight();
    for (int i = 0; i < Layout().GetLineCount(); ++i) {
        const ArticleLine& line = Layout().GetLine(i);
        // A thumbnail covers several lines of its element; the first of them alone places it, so
        // it is moved once per pass.
        if (line.lineInElement != 0 || !(line.IsMediaThumbnail() || line.IsExtraThumbnail()))
            continue;
        const auto& thumbnail = line.IsMediaThumbnail() ? m_media[static_cast<std::size_t>(line.thumbnail)]
                                                        : m_extras[static_cast<std::size_t>(line.thumbnail)];
        if (!thumbnail || !thumbnail->GetSafeHwnd())
            continue;
        const int y = (i - top) * lineHeight + m_documentRect.top;
        // At the right the thumbnail ends 7 pixels from the edge: in a client 500 wide, one of 120
        // starts at 373. Below 268 the width counts as 268, so in a narrow view the thumbnail runs
        // off the right instead of moving over the text.
        const int x = line.IsThumbnailAtRight() ? std::max<int>(client.Width(), 268) - thumbnail->GetWidth() - 7
                                                : Layout().GetIconMargin();
        thumbnail->MoveTo(CRect(x, y, x + thumbnail->GetWidth(), y + thumbnail->GetHeight()));
        // Shown while its top is less than 200 pixels above the view and not below it: -150 is
        // shown, -200 is hidden.
        thumbnail->ShowWindow(y + 200 > 0 && y < client.Height() ? SW_SHOW : SW_HIDE);
    }
}

bool CArticleTextWin::FindHighlight(int section, DWORD offset, DWORD count, DWORD& start, DWORD& length)
{
    start = length = 0;
    const CArticleDocument* document = GetDocument();
    if (!m_marks || !document || !document->GetReference())
        return false;
    CHiliteList* marks = m_marks->GetArticleMarks(document->GetReference()->GetRin());
    for (int i = 0; marks && i < marks->GetCount(); ++i) {
        const CStoredHilite* mark = marks->GetAt(i);
        // Negative values are passed over because the casts below would turn them into huge
        // unsigned numbers that seem to overlap everything.
        if (mark->GetElement() != section || mark->GetStart() < 0 || mark->GetLength() < 0)
            continue;
        const DWORD markStart = static_cast<DWORD>(mark->GetStart());
        const DWORD markLength = static_cast<DWORD>(mark->GetLength());
        // Set for a mark in this section even when it misses the range asked about, so it tells
        // that the article has marks, not that this text is marked.
        m_hasMarks = TRUE;
        // Both comparisons include the ends, so a mark that merely touches the range counts: one
        // from 10 with length 5 matches a range starting at 15. The first match in list order is
        // returned, with the mark's full extent and not its overlap, so the caller has to clip it.
        if (markStart <= offset + count && markStart + markLength >= offset) {
            start = markStart;
            length = markLength;
            return true;
        }
    }
    return false;
}

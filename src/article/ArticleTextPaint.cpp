// The article text view: painting and whole-line scrolling.

#include "article/cartxtwn.h"

#include "article/rules/ArticleColours.h"
#include "article/ArticleDcDrawing.h"
#include "article/rules/ArticleNavigation.h"
#include "article/ArticleTextOwner.h"
#include "content/CHITLST.h"
#include "content/cartdoc.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

// Collects what colours the text of a line. The result holds pointers to this view and to the
// document's hit list, so it is made afresh for each use and must not be kept.
LineColouring CArticleTextWin::GetColouring()
{
    LineColouring colouring;
    colouring.marking = &m_pointer.Marking();
    colouring.selection = &m_pointer.Selection();
    colouring.highlights = this;
    const CArticleDocument* document = GetDocument();
    colouring.hits = document ? document->GetHitList() : nullptr;
    return colouring;
}

void CArticleTextWin::OnPaint()
{
    CPaintDC dc(this);
    CSecondPaletteDC palette(&dc);
    // Each paint collects the link areas anew, so areas from an earlier scroll position cannot
    // catch a click.
    m_links.ClearAreas();
    CRect client;
    GetClientRect(&client);
    const CArticleDocument* document = GetDocument();
    if (!document) {
        dc.FillSolidRect(&client, kPageColour);
        return;
    }
    const CHitList* hits = document->GetHitList();
    m_driver.NoteHits(hits && hits->GetCount() > 0);
    // While this is set, DoVScroll only updates its figures; scrolling the window or forcing an
    // update from within a paint would interfere with the drawing in progress.
    m_inPaint = true;
    if (m_documentRect.IsRectEmpty())
        InitialLayout();
    m_inPaint = false;
    // Thumbnails and note icons are placed after the layout, because their places depend on its
    // lines and on the document rectangle.
    PositionThumbnails(0);
    m_noteIcons.Place(Layout().GetLines(), Layout().GetLineHeight(), m_documentRect.top);

    DcArticlePainter painter(dc, m_fonts.data(), m_pictures, document->GetPictureDataBase(),
                             document->GetPictureDataLength());
    CArticlePaintPass pass(painter, painter, this);
    ArticlePaintRequest request;
    request.document = document;
    request.layout = &Layout();
    request.topLine = m_topLine;
    request.client = client;
    request.colouring = GetColouring();
    request.selecting = m_pointer.IsSelecting();
    // Fills the link areas while drawing and returns what the mouse handling needs to recognise
    // the opening picture.
    m_links.SetOpeningPicture(pass.Paint(request, m_links.Rects(), m_driver.ClearOnNextDraw()));
}

// Scrolls by whole lines. `position` is a pixel offset from the top of the text, and
// ComputeArticleScroll turns it, or the scroll code, into a new top line.
void CArticleTextWin::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    ArticleScrollState state;
    state.lineCount = Layout().GetLineCount();
    state.lineHeight = Layout().GetLineHeight();
    state.clientHeight = client.Height();
    state.rangeMax = maximum;
    state.offset = m_scrollOffset;
    state.applied = m_appliedOffset;
    state.top = m_topLine;
    const ArticleScrollStep step = ComputeArticleScroll(state, code, position);
    if (step.ignored)
        return;
    if (step.delta != 0) {
        // A positive delta moves the text up, so the document rectangle shifts by the same number
        // of pixels as the window contents.
        m_documentRect.OffsetRect(0, -step.delta);
        m_topLine = step.top;
        // Inside a paint the whole window is being drawn from the new top.
        if (!m_inPaint && GetSafeHwnd()) {
            ScrollWindow(0, -step.delta);
            if (step.stripBottom > step.stripTop) {
                const CRect strip(0, step.stripTop, client.right, step.stripBottom);
                InvalidateRect(&strip, FALSE);
            }
            UpdateWindow();
        }
    }
    m_scrollOffset = m_appliedOffset = m_topLine * Layout().GetLineHeight();
    SetScrollPos(SB_VERT, m_scrollOffset);
    if (!m_statusSuppressed && Layout().GetLineCount() > 0) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(kSectionShown, 0, GetStatusSection(Layout().GetLines(), m_topLine, GetPageLines()));
    }
    // The suppression holds for one scroll only; an ignored step returns earlier and leaves it in
    // force.
    m_statusSuppressed = false;
}

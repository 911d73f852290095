// The article text view: links, word selection, dragging words to the
// look-up tabs, keys, Find Next and the items of the thumbnails.

#include "article/cartxtwn.h"

#include "annotationrules/chltrcst.h"
#include "article/ArticleDcDrawing.h"
#include "article/rules/ArticleLinks.h"
#include "article/rules/ArticleMarks.h"
#include "article/rules/ArticleNavigation.h"
#include "article/ArticleTextOwner.h"
#include "article/rules/SelectedText.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "navigation/NavigationService.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "shell/Cthmbn.h"
#include "shell/FrameMessages.h"
#include "shell/rules/DroppedWord.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

#include <algorithm>

namespace {

constexpr UINT kPointingHandCursor = 106;
constexpr UINT kTimeFrameCursor = 176;

} // namespace

int CArticleTextWin::LineAtY(int y) const
{
    const int count = Layout().GetLineCount();
    if (count == 0)
        return -1;
    const int line = std::max(0, y) / Layout().GetLineHeight() + m_topLine;
    return std::min(line, count - 1);
}

// Gives the text position in the line's section under x. The result 0 also stands for a missing
// document or a bad index, so callers that must tell these apart check the index themselves.
DWORD CArticleTextWin::HitTest(int index, int x)
{
    const CArticleDocument* document = GetDocument();
    if (!document || index < 0 || index >= Layout().GetLineCount())
        return 0;
    const ArticleLine& line = Layout().GetLine(index);
    const std::unique_ptr<CArticleSection> section = document->GetSection(line.section);
    const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(line.element);
    // The line is measured with the view's own fonts on a screen DC, so that x is matched against
    // the widths used on screen.
    CClientDC dc(this);
    DcArticleMetrics metrics(dc, m_fonts.data());
    return HitTestLine(Layout().GetLines(), index, *section, element && element->IsPreformatted(), x, GetColouring(),
                       Layout().GetLineHeight(), metrics);
}

// Builds a selection end from a line and an x, with the bounds of the word around it. The index
// must be valid, because the line is read before any check. The word is looked for between the
// start of the line's element and the end of the line; without a document the word bounds keep
// their defaults.
SelectionEnd CArticleTextWin::MakeSelectionEnd(int index, int x)
{
    const ArticleLine& line = Layout().GetLine(index);
    SelectionEnd end;
    end.section = line.section;
    end.position = HitTest(index, x);
    if (const CArticleDocument* document = GetDocument()) {
        const std::unique_ptr<CArticleSection> section = document->GetSection(line.section);
        const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(line.element);
        const DWORD elementStart = element ? static_cast<DWORD>(element->GetTextOffset()) : 0;
        GetWordBounds(*section, end.position, elementStart, line.End(), end.wordStart, end.wordEnd);
    }
    return end;
}

bool CArticleTextWin::IsPointInSelection(CPoint point)
{
    const int index = LineAtY(point.y);
    const ArticleSelection& selection = m_pointer.Selection();
    if (index < 0 || !selection.Exists() || Layout().GetLine(index).IsPicture())
        return false;
    return selection.IsSelected(Layout().GetLine(index).section, HitTest(index, point.x), 0);
}

// Starts `target` at the point and returns true only if it did. A press on a picture clears the
// old selection, while a press inside the existing selection leaves it alone, which is what lets
// OnLButtonDown treat that press as the possible start of a drag.
bool CArticleTextWin::BeginSelectionAt(CPoint point, ArticleSelection& target, int& lastLine)
{
    const int index = LineAtY(point.y);
    if (index < 0)
        return false;
    if (Layout().GetLine(index).IsPicture()) {
        target.Clear();
        return false;
    }
    const SelectionEnd end = MakeSelectionEnd(index, point.x);
    if (target.IsSelected(end.section, end.position, 0))
        return false;
    target.StartAt(end);
    // ExtendSelectionTo repaints from this line, so it has to be set together with the new start.
    lastLine = index;
    return true;
}

void CArticleTextWin::StartSelection(CPoint point)
{
    if (!BeginSelectionAt(point, m_pointer.Selection(), m_pointer.LastSelectedLine()))
        return;
    m_pointer.SelectionStarted();
    if (ArticleTextOwner* owner = GetOwner())
        owner->SetArticleCopy(1);
    // The capture keeps the moves and the release coming when the pointer leaves the view.
    SetCapture();
    Invalidate(FALSE);
}

void CArticleTextWin::StartMarking(CPoint point)
{
    if (!BeginSelectionAt(point, m_pointer.Marking(), m_pointer.LastMarkedLine()))
        return;
    m_pointer.MarkingStarted();
    m_hasMarks = true;
    SetCapture();
    Invalidate(FALSE);
}

// Turns the finished marking into stored marks, one per span, and saves them. The marking state is
// ended and the view repainted even when there was nothing to store.
void CArticleTextWin::FinishMarking()
{
    CArticleDocument* document = GetDocument();
    if (m_marks && document && document->GetReference() && m_pointer.Marking().Exists()) {
        m_hasMarks = true;
        const DWORD rin = document->GetReference()->GetRin();
        // Gives the text length of a section, which MarksFromMarking asks for by section number; a
        // section that cannot be had counts as empty.
        const auto lengths = [document](int s) {
            const std::unique_ptr<CArticleSection> section = document->GetSection(s);
            return section ? static_cast<DWORD>(section->GetTextLength()) : 0;
        };
        for (const MarkSpan& mark : MarksFromMarking(m_pointer.Marking(), lengths))
            m_marks->AddMark(rin, mark.section, mark.start, mark.length);
        m_marks->Save();
    }
    m_pointer.MarkingFinished();
    Invalidate(FALSE);
}

void CArticleTextWin::ExtendSelection(CPoint point)
{
    ExtendSelectionTo(point, m_pointer.Selection(), m_pointer.LastSelectedLine());
}

// Moves the free end of a selection or marking to the point and repaints only the lines between
// the previous end and the new one. `lastLine` carries the previous end from one move to the next.
void CArticleTextWin::ExtendSelectionTo(CPoint point, ArticleSelection& target, int& lastLine)
{
    // Must come before the line is worked out, since everything below uses the adjusted point.
    point = ScrollDragPoint(point);
    int index = LineAtY(point.y);
    if (index < 0)
        return;
    const ArticleLine& line = Layout().GetLine(index);
    // Over a picture only the section follows the pointer; the position stays as it was, because a
    // picture line has no text to hit.
    target.moving.section = line.section;
    if (line.IsPicture())
        return;
    const SelectionEnd end = MakeSelectionEnd(index, point.x);
    target.moving = end;
    const int lineHeight = Layout().GetLineHeight();
    const int first = std::min(lastLine, index) - m_topLine;
    const int last = std::max(lastLine, index) - m_topLine;
    CRect client;
    GetClientRect(&client);
    const CRect changed(0, first * lineHeight, client.right, (last + 1) * lineHeight);
    InvalidateRect(&changed, FALSE);
    while (index > 0 && Layout().GetLine(index).characters == 0)
        --index;
    lastLine = index;
    // Paints at once, so the shown selection keeps up with the pointer during fast moves.
    UpdateWindow();
}

void CArticleTextWin::FollowLink(int link)
{
    CWnd* frame = FrameOf(*this);
    const std::optional<CString> target = FindLinkTarget(GetDocument(), link);
    if (!target || !frame)
        return;
    if (ArticleLinkState::IsTimeFrameLink(*target)) {
        // The message takes ownership of the copied target, since this method has returned by the
        // time the frame handles it.
        PostOwnedMessage<VTM_SHOWTIMEFRAME>(frame, IDW_TIMEFRAME, std::make_unique<CString>(*target));
        return;
    }
    std::unique_ptr<CReference> reference = CreateLinkReference(*target);
    if (!reference)
        return;
    // If the request is refused, RequestSent is not called and no note is posted, so the links are
    // not made to wait.
    if (!NavigationOf(*this)->OpenArticle(std::move(reference)))
        return;
    // Clicks wait for the new article; this note, handled after the frame
    // has dealt with the request, lets them count again if none came.
    PostMessage(RegisterWindowMessage(kArticleLinkRequestDoneMessage), m_links.RequestSent(), 0);
}

LRESULT CArticleTextWin::OnLinkRequestDone(WPARAM generation, LPARAM)
{
    // The number that RequestSent gave comes back here and tells RequestDone which request has
    // ended.
    m_links.RequestDone(static_cast<unsigned>(generation));
    return 0;
}

// Tries the meanings of a press in a fixed order. A link comes first and ends the handling, so
// following it changes neither the selection nor the marks. Marking mode comes next, and only then
// selecting, dragging, the opening picture and the notes.
void CArticleTextWin::OnLButtonDown(UINT, CPoint point)
{
    if (m_links.IsBusy())
        return;
    m_pointer.Press();
    const int link = m_links.LinkAt(point);
    if (link >= 0) {
        FollowLink(link);
        return;
    }
    if (m_pointer.IsMarkingMode()) {
        StartMarking(point);
        OpenNoteAt(point);
        SetFocus();
        return;
    }
    StartSelection(point);
    // StartSelection does nothing for a press inside the existing selection. Not selecting after
    // that call, with the point still in the selection, therefore means that a drag may follow.
    if (m_pointer.PressedInSelection(!m_pointer.IsSelecting() && IsPointInSelection(point)))
        SetCapture(); // the move that starts the drag may land outside the view
    const CArticleDocument* document = GetDocument();
    if (document && m_links.IsOnOpeningPicture(point, Layout().GetOpeningPictureNumber())) {
        ActivateLink(std::make_unique<CReference>(Layout().GetOpeningPictureNumber(), CString()));
    }
    OpenNoteAt(point);
    SetFocus();
}

// Lets the pointer state choose the step first; only a plain hover goes on to the link cursor
// below.
void CArticleTextWin::OnMouseMove(UINT flags, CPoint point)
{
    if (m_links.IsBusy())
        return;
    switch (m_pointer.MoveWith((flags & MK_LBUTTON) != 0)) {
    case ArticlePointerState::MoveStep::ExtendMarking:
        ExtendSelectionTo(point, m_pointer.Marking(), m_pointer.LastMarkedLine());
        return;
    case ArticlePointerState::MoveStep::ExtendSelection: ExtendSelection(point); return;
    case ArticlePointerState::MoveStep::BeginDrag:
        SetCapture();
        SetCursor(LoadCursor(nullptr, IDC_UPARROW));
        return;
    case ArticlePointerState::MoveStep::Hold: return;
    case ArticlePointerState::MoveStep::Hover: break;
    }
    const CArticleDocument* document = GetDocument();
    // The targets are fetched only when CursorAt first asks for one, and then kept for the rest of
    // this move.
    std::unique_ptr<CStringArray> targets;
    const auto targetOf = [&](int link) {
        if (!targets)
            targets = document->GetLinkTargets();
        return targets && link < targets->GetSize() ? targets->GetAt(link) : CString();
    };
    const ArticleLinkState::Cursor cursor = m_links.CursorAt(point, Layout().GetOpeningPictureNumber(),
                                                             document ? document->GetLinkCount() : 0, targetOf);
    if (cursor == ArticleLinkState::Cursor::None) {
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    // Holding the capture over a link means that a move out of the view still arrives here, so the
    // capture is given up again there.
    SetCapture();
    const UINT shape = cursor == ArticleLinkState::Cursor::TimeFrame ? kTimeFrameCursor : kPointingHandCursor;
    SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(shape)));
}

void CArticleTextWin::OnLButtonUp(UINT, CPoint point)
{
    if (m_links.IsBusy()) {
        // The press followed a link: the release ends the capture that the
        // pointer over the link took, whatever the new article does.
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    switch (m_pointer.Release()) {
    case ArticlePointerState::ReleaseStep::FinishMarking:
        if (GetCapture() == this)
            ReleaseCapture();
        FinishMarking();
        return;
    case ArticlePointerState::ReleaseStep::ReselectAtPoint:
        if (IsPointInSelection(point)) {
            // A press inside the selection that never became a drag starts a new selection at the
            // release point. The old one has to be cleared first, or BeginSelectionAt would refuse
            // a point inside it.
            m_pointer.Selection().Clear();
            StartSelection(point);
        }
        break;
    case ArticlePointerState::ReleaseStep::DropSelection: DropSelection(point); break;
    case ArticlePointerState::ReleaseStep::Nothing: break;
    }
    // Comes after the switch because StartSelection above may have begun selecting and taken the
    // capture again, and both must end with this release.
    m_pointer.EndPress();
    if (GetCapture() == this)
        ReleaseCapture();
}

void CArticleTextWin::DropSelection(CPoint point)
{
    ArticleTextOwner* owner = GetOwner();
    if (!owner)
        return;
    ClientToScreen(&point);
    const std::unique_ptr<CString> text = GetSelectedText(kLookUpLength);
    if (!text)
        return;
    owner->DeliverDroppedWord(TakeDroppedWord(*text, owner->DropTargetAt(point), LookUpCut::AtLength));
}

// Looks up the current selection and ignores the point, so it relies on the first click of the
// pair having selected the word.
void CArticleTextWin::OnLButtonDblClk(UINT, CPoint)
{
    if (m_links.IsBusy())
        return;
    ArticleTextOwner* owner = GetOwner();
    const std::unique_ptr<CString> text = GetSelectedText(kLookUpLength);
    if (owner && text && !text->IsEmpty())
        owner->LookUpWord(*text);
}

void CArticleTextWin::OnKeyDown(UINT key, UINT, UINT)
{
    // Scroll positions are in pixels: 200 lines of height 16 give 3200. This is the bottom edge of
    // the text, not the top of a page, and ComputeArticleScroll decides where the view ends up.
    const UINT end = static_cast<UINT>(Layout().GetLineCount() * Layout().GetLineHeight());
    switch (key) {
    case VK_PRIOR: DoVScroll(SB_PAGEUP, 0, nullptr); break;
    case VK_NEXT: DoVScroll(SB_PAGEDOWN, 0, nullptr); break;
    case VK_END: DoVScroll(SB_THUMBTRACK, end, nullptr); break;
    case VK_HOME: DoVScroll(SB_THUMBTRACK, 0, nullptr); break;
    case VK_UP: DoVScroll(SB_LINEUP, 0, nullptr); break;
    case VK_DOWN: DoVScroll(SB_LINEDOWN, 0, nullptr); break;
    default: break;
    }
}

std::unique_ptr<CString> CArticleTextWin::GetSelectedText(int maximum) const
{
    const CArticleDocument* document = GetDocument();
    return document ? GetSelectedArticleText(*document, m_pointer.Selection(), maximum) : nullptr;
}

void CArticleTextWin::NextSearchHit()
{
    const CArticleDocument* document = GetDocument();
    if (!document)
        return;
    const int top = FindNextSearchHitTop(Layout().GetLines(), document->GetHitList(), m_topLine, GetPageLines());
    // A negative result leaves the view where it is; otherwise the line index is turned into the
    // pixel offset that DoVScroll expects.
    if (top >= 0)
        DoVScroll(SB_THUMBTRACK, static_cast<UINT>(top * Layout().GetLineHeight()), nullptr);
}

LRESULT CArticleTextWin::OnActivateLink(WPARAM, LPARAM lParam)
{
    return ActivateLink(TakeMessagePayload<VTM_THUMBCLICK>(lParam));
}

// Serves both the thumbnails' message and a press on the opening picture. Marking mode ends even
// if there is nothing to open, and the result is 1 in every case.
LRESULT CArticleTextWin::ActivateLink(std::unique_ptr<CReference> reference)
{
    LeaveMarkingMode();
    if (!reference || !FrameOf(*this))
        return 1;
    OpenOptions options;
    // The list is built only if the navigation calls this function. It captures the view, so it
    // must not be called after the view is gone.
    options.makeMedia = [this] { return MediaOfArticle(); };
    NavigationOf(*this)->OpenReference(std::move(reference), options);
    return 1;
}

// Lists copies of the thumbnails' references, which the caller owns. The list is empty, never
// null, when there is no document.
std::unique_ptr<CReferenceList> CArticleTextWin::MediaOfArticle() const
{
    auto media = std::make_unique<CReferenceList>();
    const CArticleDocument* document = GetDocument();
    if (!document)
        return media;
    const std::unique_ptr<CStringArray> titles = document->GetMediaTitles();
    for (int i = 0; i < Layout().GetMediaCount() && i < kMaxMediaThumbnails; ++i) {
        const auto& thumbnail = m_media[static_cast<std::size_t>(i)];
        if (!thumbnail)
            continue;
        std::unique_ptr<CReference> copy = thumbnail->CloneReference();
        // Titles go by thumbnail slot, not by place in the list, so a gap does not shift them:
        // with slots 0 and 2 filled, the two items get titles 0 and 2.
        if (titles && i < titles->GetSize())
            copy->SetTitle(titles->GetAt(i));
        media->Add(std::move(copy));
    }
    return media;
}

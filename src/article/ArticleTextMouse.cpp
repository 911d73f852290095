// The article text view: links, word selection, dragging words to the
// look-up tabs, keys, Find Next and the items of the thumbnails.

#include "article/cartxtwn.h"

#include "annotations/rules/chltrcst.h"
#include "article/ArticleDcDrawing.h"
#include "article/rules/ArticleLinks.h"
#include "article/rules/ArticleMarks.h"
#include "article/rules/ArticleNavigation.h"
#include "article/ArticleTextOwner.h"
#include "shell/Cthmbn.h"
#include "article/rules/SelectedText.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"

#include <algorithm>

namespace {

constexpr UINT kPointingHandCursor = 106;
constexpr UINT kTimeFrameCursor = 176;
constexpr int kLookUpLength = 40;

bool IsTimeFrameLink(const CString& target)
{
    return target.Left(3).CompareNoCase("tf:") == 0;
}

bool StrictlyInside(const CRect& rect, CPoint point)
{
    return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

} // namespace

int CArticleTextWin::LineAtY(int y) const
{
    const int count = m_layout.GetLineCount();
    if (count == 0)
        return -1;
    const int line = std::max(0, y) / m_layout.GetLineHeight() + m_topLine;
    return std::min(line, count - 1);
}

DWORD CArticleTextWin::HitTest(int index, int x)
{
    const CArticleDocument* document = GetDocument();
    if (!document || index < 0 || index >= m_layout.GetLineCount())
        return 0;
    const ArticleLine& line = m_layout.GetLine(index);
    const std::unique_ptr<CArticleSection> section = document->GetSection(line.section);
    const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(line.element);
    CClientDC dc(this);
    DcArticleMetrics metrics(dc, m_fonts.data());
    return HitTestLine(m_layout.GetLines(), index, *section, element && element->IsPreformatted(), x, GetColouring(),
                       m_layout.GetLineHeight(), metrics);
}

SelectionEnd CArticleTextWin::MakeSelectionEnd(int index, int x)
{
    const ArticleLine& line = m_layout.GetLine(index);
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
    if (index < 0 || !m_selection.Exists() || m_layout.GetLine(index).IsPicture())
        return false;
    return m_selection.IsSelected(m_layout.GetLine(index).section, HitTest(index, point.x), 0);
}

bool CArticleTextWin::BeginSelectionAt(CPoint point, ArticleSelection& target, int& lastLine)
{
    const int index = LineAtY(point.y);
    if (index < 0)
        return false;
    if (m_layout.GetLine(index).IsPicture()) {
        target.Clear();
        return false;
    }
    const SelectionEnd end = MakeSelectionEnd(index, point.x);
    if (target.IsSelected(end.section, end.position, 0))
        return false;
    target.StartAt(end);
    lastLine = index;
    return true;
}

void CArticleTextWin::StartSelection(CPoint point)
{
    if (!BeginSelectionAt(point, m_selection, m_lastExtendedLine))
        return;
    m_selecting = true;
    if (ArticleTextOwner* owner = GetOwner())
        owner->SetArticleCopy(1);
    SetCapture();
    Invalidate(FALSE);
}

void CArticleTextWin::StartMarking(CPoint point)
{
    if (!BeginSelectionAt(point, m_marking, m_lastMarkedLine))
        return;
    m_markingDrag = true;
    m_hasMarks = true;
    SetCapture();
    Invalidate(FALSE);
}

void CArticleTextWin::FinishMarking()
{
    CArticleDocument* document = GetDocument();
    if (m_marks && document && document->GetReference() && m_marking.Exists()) {
        m_hasMarks = true;
        const DWORD rin = document->GetReference()->GetRin();
        const auto lengths = [document](int s) {
            const std::unique_ptr<CArticleSection> section = document->GetSection(s);
            return section ? static_cast<DWORD>(section->GetTextLength()) : 0;
        };
        for (const MarkSpan& mark : MarksFromMarking(m_marking, lengths))
            m_marks->AddMark(rin, mark.section, mark.start, mark.length);
    }
    m_marking.Clear();
    m_markingDrag = false;
    m_lastMarkedLine = 0;
    Invalidate(FALSE);
}

void CArticleTextWin::ExtendSelection(CPoint point)
{
    ExtendSelectionTo(point, m_selection, m_lastExtendedLine);
}

void CArticleTextWin::ExtendSelectionTo(CPoint point, ArticleSelection& target, int& lastLine)
{
    point = ScrollDragPoint(point);
    int index = LineAtY(point.y);
    if (index < 0)
        return;
    const ArticleLine& line = m_layout.GetLine(index);
    target.moving.section = line.section;
    if (line.IsPicture())
        return;
    const SelectionEnd end = MakeSelectionEnd(index, point.x);
    target.moving = end;
    const int lineHeight = m_layout.GetLineHeight();
    const int first = std::min(lastLine, index) - m_topLine;
    const int last = std::max(lastLine, index) - m_topLine;
    CRect client;
    GetClientRect(&client);
    const CRect changed(0, first * lineHeight, client.right, (last + 1) * lineHeight);
    InvalidateRect(&changed, FALSE);
    while (index > 0 && m_layout.GetLine(index).characters == 0)
        --index;
    lastLine = index;
    UpdateWindow();
}

void CArticleTextWin::FollowLink(int link)
{
    CWnd* frame = GetTopLevelParent();
    const std::optional<CString> target = FindLinkTarget(GetDocument(), link);
    if (!target || !frame)
        return;
    if (IsTimeFrameLink(*target)) {
        PostOwnedMessage<CString>(frame, VTM_SHOWTIMEFRAME, IDW_TIMEFRAME, std::make_unique<CString>(*target));
        return;
    }
    std::unique_ptr<CReference> reference = CreateLinkReference(*target);
    if (!reference)
        return;
    if (!PostOwnedMessage<CReference>(frame, VTM_SHOWITEM, IDW_ARTICLE, std::move(reference)))
        return;
    // Clicks wait for the new article; this note, handled after the frame
    // has dealt with the request, lets them count again if none came.
    m_busy = TRUE;
    PostMessage(RegisterWindowMessage(kLinkRequestDone), m_articleGeneration, 0);
}

LRESULT CArticleTextWin::OnLinkRequestDone(WPARAM generation, LPARAM)
{
    if (generation == m_articleGeneration)
        m_busy = FALSE;
    return 0;
}

void CArticleTextWin::OnLButtonDown(UINT, CPoint point)
{
    if (m_busy)
        return;
    m_dragging = false;
    const int link = m_linkRects.FindLink(point);
    if (link >= 0) {
        FollowLink(link);
        return;
    }
    if (m_markingMode) {
        StartMarking(point);
        OpenNoteAt(point);
        SetFocus();
        return;
    }
    StartSelection(point);
    m_pressInSelection = !m_selecting && IsPointInSelection(point);
    if (m_pressInSelection)
        SetCapture(); // the move that starts the drag may land outside the view
    const CArticleDocument* document = GetDocument();
    if (document && m_layout.GetOpeningPictureNumber() != 0 && StrictlyInside(m_openingPicture, point)) {
        ActivateLink(std::make_unique<CReference>(m_layout.GetOpeningPictureNumber(), CString()));
    }
    OpenNoteAt(point);
    SetFocus();
}

void CArticleTextWin::OnMouseMove(UINT flags, CPoint point)
{
    if (m_busy)
        return;
    const bool buttonDown = (flags & MK_LBUTTON) != 0;
    if (m_markingDrag && buttonDown) {
        ExtendSelectionTo(point, m_marking, m_lastMarkedLine);
        return;
    }
    if (m_selecting && buttonDown) {
        ExtendSelection(point);
        return;
    }
    if (buttonDown) {
        if (!m_dragging && m_pressInSelection) {
            SetCapture();
            m_dragging = true;
            SetCursor(LoadCursor(nullptr, IDC_UPARROW));
        }
        return;
    }
    const int link = m_linkRects.FindLink(point);
    const bool onPicture = m_layout.GetOpeningPictureNumber() != 0 && StrictlyInside(m_openingPicture, point);
    if (link < 0 && !onPicture) {
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    const CArticleDocument* document = GetDocument();
    if (link >= 0 && (!document || link >= document->GetLinkCount())) {
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    bool timeFrame = false;
    if (link >= 0) {
        const std::unique_ptr<CStringArray> targets = document->GetLinkTargets();
        timeFrame = targets && link < targets->GetSize() && IsTimeFrameLink(targets->GetAt(link));
    }
    SetCapture();
    SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(timeFrame ? kTimeFrameCursor : kPointingHandCursor)));
}

void CArticleTextWin::OnLButtonUp(UINT, CPoint point)
{
    if (m_busy) {
        // The press followed a link: the release ends the capture that the
        // pointer over the link took, whatever the new article does.
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    if (m_markingMode) {
        if (GetCapture() == this)
            ReleaseCapture();
        FinishMarking();
        return;
    }
    if (!m_selecting && !m_dragging) {
        if (IsPointInSelection(point)) {
            m_selection.Clear();
            StartSelection(point);
        }
    } else if (m_dragging) {
        m_dragging = false;
        DropSelection(point);
    }
    m_selecting = false;
    m_pressInSelection = false;
    if (GetCapture() == this)
        ReleaseCapture();
}

void CArticleTextWin::DropSelection(CPoint point)
{
    ArticleTextOwner* owner = GetOwner();
    if (!owner)
        return;
    ClientToScreen(&point);
    CWnd* target = CWnd::WindowFromPoint(point);
    const HWND window = target ? target->GetSafeHwnd() : nullptr;
    int kind = owner->GetLookupButtonKind(window);
    if (kind != 1 && kind != 2) {
        if (owner->IsDictionaryWindow(window))
            kind = 1;
        else if (owner->IsSearchControl(window))
            kind = 2;
    }
    if (kind != 1 && kind != 2)
        return;
    std::unique_ptr<CString> text = GetSelectedText(kLookUpLength);
    if (!text || text->IsEmpty())
        return;
    if (kind == 1)
        owner->LookUpWord(*text);
    else
        owner->SetSearchText(std::move(text));
}

void CArticleTextWin::OnLButtonDblClk(UINT, CPoint)
{
    if (m_busy)
        return;
    ArticleTextOwner* owner = GetOwner();
    const std::unique_ptr<CString> text = GetSelectedText(kLookUpLength);
    if (owner && text && !text->IsEmpty())
        owner->LookUpWord(*text);
}

void CArticleTextWin::OnKeyDown(UINT key, UINT, UINT)
{
    const UINT end = static_cast<UINT>(m_layout.GetLineCount() * m_layout.GetLineHeight());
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
    return document ? GetSelectedArticleText(*document, m_selection, maximum) : nullptr;
}

void CArticleTextWin::NextSearchHit()
{
    const CArticleDocument* document = GetDocument();
    if (!document)
        return;
    const int top = FindNextSearchHitTop(m_layout.GetLines(), document->GetHitList(), m_topLine, GetPageLines());
    if (top >= 0)
        DoVScroll(SB_THUMBTRACK, static_cast<UINT>(top * m_layout.GetLineHeight()), nullptr);
}

LRESULT CArticleTextWin::OnActivateLink(WPARAM, LPARAM lParam)
{
    return ActivateLink(TakeMessagePayload<CReference>(lParam));
}

LRESULT CArticleTextWin::ActivateLink(std::unique_ptr<CReference> reference)
{
    m_markingMode = FALSE;
    CWnd* frame = GetTopLevelParent();
    if (!reference || !frame)
        return 1;
    const int type = reference->GetType();
    if (type == MEDIA_ARTICLE || type == MEDIA_TABLE || type == MEDIA_MAP) {
        const WPARAM window = type == MEDIA_MAP ? IDW_ATLAS : IDW_ARTICLE;
        PostOwnedMessage<CReference>(frame, VTM_SHOWITEM, window, std::move(reference));
    } else if (IsMediaWindowKind(type)) {
        ShowMediaOfArticle(std::move(reference));
    } else {
        AfxMessageBox(CString("Bad Media Type in Topic ") + reference->GetUrl(), MB_ICONSTOP);
    }
    return 1;
}

void CArticleTextWin::ShowMediaOfArticle(std::unique_ptr<CReference> reference)
{
    ArticleTextOwner* owner = GetOwner();
    const CArticleDocument* document = GetDocument();
    if (!owner || !document)
        return;
    auto media = std::make_unique<CReferenceList>();
    const std::unique_ptr<CStringArray> titles = document->GetMediaTitles();
    for (int i = 0; i < m_layout.GetMediaCount() && i < kMaxMediaThumbnails; ++i) {
        const auto& thumbnail = m_media[static_cast<std::size_t>(i)];
        if (!thumbnail)
            continue;
        std::unique_ptr<CReference> copy = thumbnail->CloneReference();
        if (titles && i < titles->GetSize())
            copy->SetTitle(titles->GetAt(i));
        media->Add(std::move(copy));
    }
    owner->ShowMedia(std::move(reference), std::move(media), 0);
}

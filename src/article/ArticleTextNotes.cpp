// The article text view's sticky notes: asking for the article's notes,
// their icons, opening a note by its icon and placing a new one.
#include "article/cartxtwn.h"

#include "annotations/csnmnwn.h"
#include "article/rules/ArticleColours.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "toolkit/OwnedMessages.h"

#include <memory>

namespace {

constexpr UINT kMarkerCursor = 178;

} // namespace

// Asks for the notes of the article on show, by title and number; the answer arrives later in
// OnNotesReply.
void CArticleTextWin::QueryNotes()
{
    const CArticleDocument* document = GetDocument();
    if (!m_notes || !document || !document->GetReference())
        return;
    m_notes->QueryArticleNotes(document->GetTitle(), document->GetReference()->GetRin());
}

LRESULT CArticleTextWin::OnNotesReply(WPARAM wParam, LPARAM lParam)
{
    const std::unique_ptr<BYTE[]> positions = TakeMessagePayload<WM_STICKY_NOTES_REPLY>(lParam);
    // Read before Take replaces the places, so that losing the last icon still causes a repaint.
    const bool hadIcons = !m_noteIcons.GetPlaces().empty();
    // The buffer is freed when this handler returns, so the icons must not keep the pointer.
    m_noteIcons.Take(*this, static_cast<int>(wParam), positions.get());
    SetFocus();
    // The next paint places the icons. Every article asks for its notes at
    // its first layout; most have none, and for them the view stays as its
    // first paint left it.
    if (hadIcons || !m_noteIcons.GetPlaces().empty())
        Invalidate(FALSE);
    return 0;
}

LRESULT CArticleTextWin::OnNoteGone(WPARAM, LPARAM lParam)
{
    // Only a note of the article on show matters. The whole set is asked for again, so the icons
    // are rebuilt from the reply.
    const CArticleDocument* document = GetDocument();
    if (document && document->GetReference() && document->GetReference()->GetRin() == static_cast<DWORD>(lParam))
        QueryNotes();
    return 0;
}

void CArticleTextWin::OpenNoteAt(CPoint point)
{
    // Before the first layout there may be no line height, and then no icon can be matched to a
    // line.
    if (!m_notes || Layout().GetLineHeight() <= 0)
        return;
    const CSize icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    const int note = FindPressedNote(m_noteIcons.GetPlaces(), Layout().GetLines(), m_topLine, GetPageLines(),
                                     Layout().GetLineHeight(), icon, point);
    if (note >= 0)
        m_notes->PostMessage(WM_STICKY_SHOW_NOTE, static_cast<WPARAM>(note), 0);
}

void CArticleTextWin::PlaceStickyNote()
{
    LeaveMarkingMode();
    if (!m_notes)
        return;
    const std::vector<ArticleLine>& lines = Layout().GetLines();
    for (std::size_t i = static_cast<std::size_t>(std::max(m_topLine, 0)); i < lines.size(); ++i) {
        const ArticleLine& line = lines[i];
        if (line.lineInElement != 0)
            continue;
        // A negative number means this element can take no further note; the search stops there
        // and does not try the next element.
        const int number = NextNoteNumber(m_noteIcons.GetPlaces(), line.section, line.element, line.elementLines);
        if (number < 0)
            return;
        const CStickyPosition position(static_cast<WORD>(line.section), static_cast<WORD>(line.element),
                                       static_cast<WORD>(number), static_cast<WORD>(line.offset));
        const std::unique_ptr<BYTE[]> raw = position.CreateRaw();
        // Sent, not posted: the bytes belong to this method and are freed right after the call, so
        // the receiver must be done with them when it returns.
        m_notes->SendMessage(WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(raw.get()));
        return;
    }
}

BOOL CArticleTextWin::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    // Limited to the view's own client area, so child windows such as the note icons and the
    // scroll bar keep their own cursors.
    if (m_pointer.IsMarkingMode() && window == this && hitTest == HTCLIENT && message == WM_MOUSEMOVE) {
        SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kMarkerCursor)));
        return TRUE;
    }
    return CVTScrollWnd::OnSetCursor(window, hitTest, message);
}

HBRUSH CArticleTextWin::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    if (kind == CTLCOLOR_STATIC && window && window->GetDlgCtrlID() == static_cast<int>(ArticleNoteIcons::kIconId)) {
        // Gives the icons' background the page colour, so they blend into the page.
        dc->SetBkColor(kPageColourRgb);
        return m_noteIcons.GetBackground();
    }
    return CVTScrollWnd::OnCtlColor(dc, window, kind);
}

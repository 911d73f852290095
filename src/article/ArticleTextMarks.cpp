// The article text view's marking mode and its indicator, and the clearing
// of highlighter marks, asked first from the menu; the mark store is
// written at once, as after every marking.
#include "article/cartxtwn.h"

#include "annotationrules/chltrcst.h"
#include "article/rules/HighlightClearing.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "platform/ui/MessageBox.h"
#include "toolkit/cdibbtn.h"

namespace {

// No is the default button, so a stray Enter keeps the marks.
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

} // namespace

void CArticleTextWin::SetMarkingIndicator(CDibButton* button)
{
    // The button is only borrowed and may be null; it takes on the current mode at once instead of
    // waiting for the next switch.
    m_markingIndicator = button;
    ShowMarkingMode();
}

void CArticleTextWin::ToggleMarkingMode()
{
    m_pointer.ToggleMarkingMode();
    ShowMarkingMode();
}

void CArticleTextWin::LeaveMarkingMode()
{
    m_pointer.LeaveMarkingMode();
    ShowMarkingMode();
}

void CArticleTextWin::ShowMarkingMode()
{
    if (m_markingIndicator)
        m_markingIndicator->SetCheck(m_pointer.IsMarkingMode());
}

void CArticleTextWin::ClearArticleHighlights()
{
    LeaveMarkingMode();
    const CArticleDocument* document = GetDocument();
    // Without a store, document or reference nothing is removed or saved, yet the view still drops
    // its marks flag and repaints.
    if (m_marks && document && document->GetReference()) {
        m_marks->RemoveArticle(document->GetReference()->GetRin());
        m_marks->Save();
    }
    m_hasMarks = FALSE;
    Invalidate(FALSE);
}

void CArticleTextWin::ClearAllHighlights()
{
    LeaveMarkingMode();
    m_hasMarks = FALSE;
    if (m_marks) {
        m_marks->RemoveAll();
        m_marks->Save();
    }
    Invalidate(FALSE);
}

void CArticleTextWin::AskAndClearArticleHighlights()
{
    const CArticleDocument* document = GetDocument();
    // A count of 0, which also stands for no store, document or reference, skips the question. The
    // clearing still runs then, so marking mode ends and the view repaints either way.
    const int marks = m_marks && document && document->GetReference()
                          ? CountArticleHighlights(*m_marks, document->GetReference()->GetRin())
                          : 0;
    if (marks > 0 && MessageBox(ClearArticleHighlightsQuestion(marks), nullptr, kQuestion) != IDYES)
        return;
    ClearArticleHighlights();
}

void CArticleTextWin::AskAndClearAllHighlights()
{
    // Without a store the tally is empty, so no question is asked and the call goes straight on to
    // the clearing.
    const HighlightTally tally = m_marks ? TallyHighlights(*m_marks) : HighlightTally{};
    if (tally.marks > 0 && MessageBox(ClearAllHighlightsQuestion(tally), nullptr, kQuestion) != IDYES)
        return;
    ClearAllHighlights();
}

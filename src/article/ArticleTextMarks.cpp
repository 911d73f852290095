// The article text view's marking mode and its indicator, and the clearing
// of highlighter marks; the mark store is written at once, as after every
// marking.
#include "article/cartxtwn.h"

#include "annotationrules/chltrcst.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "toolkit/cdibbtn.h"

void CArticleTextWin::SetMarkingIndicator(CDibButton* button)
{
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

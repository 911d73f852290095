// The article text view's clearing of highlighter marks; the mark store
// is written at once, as after every marking.
#include "article/cartxtwn.h"

#include "annotations/rules/chltrcst.h"
#include "content/cartdoc.h"
#include "content/creffact.h"

void CArticleTextWin::ClearArticleHighlights()
{
    m_pointer.LeaveMarkingMode();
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
    m_pointer.LeaveMarkingMode();
    m_hasMarks = FALSE;
    if (m_marks) {
        m_marks->RemoveAll();
        m_marks->Save();
    }
    Invalidate(FALSE);
}

// The article text view's printing: the range the request names, printed
// through ArticlePrinter with the view's stored marks.
#include "article/cartxtwn.h"

#include "article/ArticlePrinter.h"
#include "content/cartdoc.h"

LRESULT CArticleTextWin::OnPrint(WPARAM, LPARAM lParam)
{
    LeaveMarkingMode();
    const CArticleDocument* document = GetDocument();
    if (!document)
        return 0;
    const int lines = Layout().GetLineCount();
    const int topSection = m_topLine >= 0 && m_topLine < lines ? Layout().GetLine(m_topLine).section : 0;
    const ArticlePrintRange range =
        GetArticlePrintRange(static_cast<int>(lParam), topSection, document->GetSectionCount(), m_pointer.Selection());
    ArticlePrinter printer(*document, *this, *this, Layout().GetLineHeight());
    printer.Print(this, range);
    return 0;
}

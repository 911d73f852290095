// The article window's printing: the print selection dialog offers what
// can be printed now, and each chosen part prints itself, in a fixed
// order, into the one job of the print command: one print dialog, one
// document, each part from a new page.
#include "article/cartmnwn.h"

#include "article/rules/ArticlePrintLayout.h"
#include "article/cprtsel.h"
#include "content/WindowProtocol.h"
#include "platform/ui/PrintCommand.h"
#include "shell/FrameServices.h"
#include "shell/TabWindowBases.h"
#include "shell/CPalMnWn.h"

namespace {

// The tab of `id` when it is a visible child of the frame's current window.
CWnd* VisibleTab(CFrameServices* frame, int id)
{
    CWnd* current = frame ? frame->GetCurrentMainWindow() : nullptr;
    CWnd* tab = current ? current->GetDlgItem(id) : nullptr;
    return tab && tab->IsWindowVisible() ? tab : nullptr;
}

} // namespace

BOOL CArticleMainWin::CanPrint()
{
    return TRUE;
}

void CArticleMainWin::Print()
{
    CFrameServices* frame = GetFrame();
    UINT mask = 0;
    {
        CPrintSelectDlg dialog(this);
        const auto disableUnless = [&dialog](bool available, UINT bit) {
            if (!available)
                dialog.DisableItem(bit);
        };
        disableUnless(GetTabButton(RelatedTab).IsWindowEnabled(), kSelectRelatedArticles);
        disableUnless(GetTabButton(QuickFactsTab).IsWindowEnabled(), kSelectQuickFacts);
        disableUnless(GetTabButton(OnlineExtrasTab).IsWindowEnabled(), kSelectOnlineExtras);
        const std::unique_ptr<CString> selected = m_textView.GetSelectedText(10);
        disableUnless(selected && !selected->IsEmpty(), kSelectSelectedText);
        CWnd* search = VisibleTab(frame, IDW_SEARCHTAB);
        disableUnless(search && search->SendMessage(VTM_HASSEARCHRESULTS, 0, 0) != 0, kSelectSearchResults);
        disableUnless(VisibleTab(frame, IDW_DICTIONARYTAB) != nullptr, kSelectDictionary);
        const INT_PTR result = dialog.DoModal();
        mask = result > 0 ? static_cast<UINT>(result) : 0;
    }

    // The parts print as one command: the first part's print dialog
    // chooses the printer (or file) for all of them.
    const PrintCommand command;
    for (UINT bit : GetPrintOrder(mask)) {
        switch (bit) {
        case kSelectEntireArticle:
        case kSelectCurrentSection:
        case kSelectCurrentPage:
        case kSelectSelectedText:
            m_textView.SendMessage(CArticleTextWin::kPrintText, 0, static_cast<LPARAM>(bit));
            break;
        case kSelectOutline:
            if (m_document)
                m_outlineTab.PrintOutline(*m_document);
            break;
        case kSelectRelatedArticles:
            if (m_document)
                m_relatedTab.Print(*m_document);
            break;
        case kSelectQuickFacts:
            if (m_document)
                m_quickFactsTab.Print(*m_document);
            break;
        case kSelectOnlineExtras:
            if (m_document)
                m_onlineExtrasTab->Print(*m_document);
            break;
        case kSelectSearchResults:
            if (frame && frame->GetSearchTab())
                frame->GetSearchTab()->SendMessage(VTM_PRINTSEARCHRESULTS, 0, 0);
            break;
        case kSelectDictionary:
            if (frame && frame->GetDictionaryTab())
                frame->GetDictionaryTab()->Print();
            break;
        default:
            // The Online Extras tab lists nothing to print until the
            // online services list the article's extras.
            break;
        }
    }
}

/*
 * Registers the maker of the credits view and passes colour changes on to it.
 */
#include "media/MiniArticleRegistration.h"

#include "shell/ShellRegistry.h"

void CMiniArticleCreditsView::SetBackgroundColor(COLORREF colour)
{
    m_view.SetBackgroundColor(colour);
    // Invalidate covers only the client area, so WM_NCPAINT is sent for the frame.
    if (m_view.GetSafeHwnd()) {
        m_view.Invalidate(TRUE);
        m_view.SendMessage(WM_NCPAINT);
    }
}

void RegisterMiniArticleView(ShellRegistry& registry)
{
    registry.miniArticleView = [](const CString& markup) {
        return std::make_unique<CMiniArticleCreditsView>(markup);
    };
}

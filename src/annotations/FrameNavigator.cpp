// CFrameNavigator (declared with the topic routes in StickyTopicRoute.h):
// the window side of opening a note's topic, kept apart so that the routes
// and the note rules link without the window layer.

#include "annotations/rules/StickyTopicRoute.h"
#include "content/cref.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "toolkit/OwnedMessages.h"

void CFrameNavigator::Post(int window, std::unique_ptr<CReference> reference)
{
    PostOwnedMessage<VTM_SHOWITEM>(AfxGetMainWnd(), static_cast<WPARAM>(window), std::move(reference));
}

void CFrameNavigator::Send(int window, std::unique_ptr<CReference> reference)
{
    SendOwnedMessage<VTM_SHOWITEM>(AfxGetMainWnd(), static_cast<WPARAM>(window), std::move(reference));
}

void CFrameNavigator::ReportBadType(const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONSTOP);
}

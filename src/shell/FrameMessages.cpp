/*
 * Turns navigation requests into messages to a frame window, and finds the frame that a given
 * window should ask. Objects travel as unique_ptr, so the caller has given them up once a request
 * is made, whatever its outcome. The lookups may give null, and that null is carried on as the
 * frame of the requests.
 */
#include "shell/FrameMessages.h"

#include "content/cref.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "shell/CBaseWindow.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "shell/rules/cwayback.h"
#include "toolkit/OwnedMessages.h"

CWnd* CFrameMessages::Frame() const
{
    // The main window is looked up anew for each request, so the static object below holds no
    // window pointer that could go stale.
    return m_mainWindow ? AfxGetMainWnd() : m_frame;
}

bool CFrameMessages::ShowItem(int window, std::unique_ptr<CReference> reference, Delivery delivery)
{
    // The two results differ: a sent message returns the handler's own answer, a posted one just
    // whether it was queued.
    if (delivery == Delivery::Send)
        return SendOwnedMessage<VTM_SHOWITEM>(Frame(), static_cast<WPARAM>(window), std::move(reference)) != 0;
    return PostOwnedMessage<VTM_SHOWITEM>(Frame(), static_cast<WPARAM>(window), std::move(reference)) != FALSE;
}

void CFrameMessages::ShowSearchHit(std::unique_ptr<CReference> reference, Delivery delivery)
{
    if (delivery == Delivery::Send)
        SendOwnedMessage<VTM_SHOWSEARCHHIT>(Frame(), IDW_ARTICLE, std::move(reference));
    else
        PostOwnedMessage<VTM_SHOWSEARCHHIT>(Frame(), IDW_ARTICLE, std::move(reference));
}

void CFrameMessages::ShowMedia(const CReference& reference, const CReferenceList* media, int selected)
{
    if (std::unique_ptr<CHistoryItem> entry = MakeMediaEntry(reference, media, selected))
        PostOwnedMessage<VTM_SHOWMEDIA>(Frame(), IDW_MEDIA, std::move(entry));
}

void CFrameMessages::ShowTable(std::unique_ptr<SharedArticleDocument> document)
{
    PostOwnedMessage<VTM_SHOWITEM, IDW_TABLE>(Frame(), IDW_TABLE, std::move(document));
}

void CFrameMessages::LookUpWord(const CString& word)
{
    // The cast gives null for a null frame as well as for one of another class, and the word is
    // then dropped.
    const auto* frame = dynamic_cast<const CBaseWindow*>(Frame());
    if (CDictionaryTabWinBase* tab = frame ? frame->GetDictionaryTab() : nullptr)
        tab->LookUpWord(word);
}

void CFrameMessages::ReportBadType(const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONSTOP);
}

CFrameRequests& MainWindowRequests()
{
    static CFrameMessages requests{CFrameMessages::MainWindow{}};
    return requests;
}

CWnd* FrameOf(const CWnd& window)
{
    CWnd* frame = window.GetTopLevelParent();
    // A top-level window comes back as its own top-level parent; null keeps it from being taken
    // for its own frame.
    return frame == &window ? nullptr : frame;
}

CWnd* FrameOf(const CWnd& window, FrameReach reach)
{
    if (reach == FrameReach::ApplicationFirst)
        if (CWnd* main = AfxGetMainWnd())
            return main;
    return FrameOf(window);
}

CFrameNavigation NavigationOf(const CWnd& window, FrameReach reach)
{
    // CFrameNavigation cannot be copied and its service refers to its own m_messages, so it is
    // built directly in the caller's place.
    return CFrameNavigation(FrameOf(window, reach));
}


/*
 * Carries out navigation requests by running checks in a fixed order: the window is found or
 * created, the disc is brought into place where one is needed, and only then is the owned object
 * moved into the message. A failed check returns early, and the unique_ptr parameter deletes the
 * object. GoBack takes its entries from the history list instead and puts them back when it cannot
 * go on.
 */
#include "shell/rules/NavigationRouter.h"

#include "content/cref.h"
#include "shell/rules/ShellIds.h"

CNavigationHost::~CNavigationHost() = default;

bool CNavigationRouter::CreateMainWindow(int id)
{
    // The id test comes first, so creating the media window never asks for a disc.
    if (id != IDW_MEDIA && m_host.EnsureDisc(1) != 1)
        return false;
    return m_host.ConstructMainWindow(id);
}

bool CNavigationRouter::FindOrCreateMainWindow(int id)
{
    return m_host.HasMainWindow(id) || CreateMainWindow(id);
}

bool CNavigationRouter::IsReachable(int id)
{
    // A window object can be constructed and still have no system window, so HasMainWindow is
    // asked again after creation.
    return FindOrCreateMainWindow(id) && m_host.HasMainWindow(id);
}

bool CNavigationRouter::HasDiscFor(int id, LPARAM reference)
{
    // The window itself names the disc, so it must be reachable before this call. The reference is
    // only lent here; the caller still owns it.
    const int disc = static_cast<int>(m_host.SendToMainWindow(id, VTM_WHICHDISC, 0, reference));
    return m_host.EnsureDisc(disc) == disc;
}

BOOL CNavigationRouter::EnsureDiscForWindow(int id, const CReference* reference)
{
    if (!IsReachable(id))
        return FALSE;
    return HasDiscFor(id, reinterpret_cast<LPARAM>(reference)) ? TRUE : FALSE;
}

LRESULT CNavigationRouter::ShowReference(UINT message, int id, std::unique_ptr<CReference> reference)
{
    if (!IsReachable(id) || !HasDiscFor(id, reinterpret_cast<LPARAM>(reference.get())))
        return 0;
    return m_host.SendToMainWindow(id, message, static_cast<WPARAM>(id), std::move(reference));
}

LRESULT CNavigationRouter::ShowTable(int id, std::unique_ptr<SharedArticleDocument> document)
{
    // The table window answers for the document's disc without a reference.
    if (!IsReachable(id) || !HasDiscFor(id, 0))
        return 0;
    return m_host.SendToMainWindow(id, VTM_SHOWITEM, static_cast<WPARAM>(id), std::move(document));
}

LRESULT CNavigationRouter::ShowMediaEntry(int id, std::unique_ptr<CHistoryItem> entry)
{
    if (!IsReachable(id))
        return 0;
    m_host.SendToMainWindow(id, VTM_SHOWMEDIA, static_cast<WPARAM>(id), std::move(entry));
    return 0;
}

LRESULT CNavigationRouter::ShowTimeFrame(int id, std::unique_ptr<CString> link)
{
    if (!IsReachable(id))
        return 0;
    m_host.SendToMainWindow(id, VTM_SHOWTIMEFRAME, static_cast<WPARAM>(id), std::move(link));
    return 0;
}

LRESULT CNavigationRouter::GoToHistoryItem(int id, std::unique_ptr<CHistoryItem> entry)
{
    if (!entry || !IsReachable(id))
        return 0;
    const int disc = entry->GetDiscNumber();
    if (m_host.EnsureDisc(disc) != disc)
        return 0;
    return m_host.PostToMainWindow(id, VTM_SHOWHISTORY, static_cast<WPARAM>(id), std::move(entry));
}

LRESULT CNavigationRouter::PushHistory(std::unique_ptr<CHistoryItem> entry)
{
    m_history.Push(std::move(entry));
    return 0;
}

void CNavigationRouter::GoBack()
{
    std::unique_ptr<CHistoryItem> current = m_history.Pop();
    if (!current)
        return;
    // The first entry popped is the one on show and the second is the target. A lone entry has
    // nothing before it and is pushed back.
    std::unique_ptr<CHistoryItem> previous = m_history.Pop();
    if (!previous) {
        m_history.Push(std::move(current));
        return;
    }
    const int id = previous->GetWindowId();
    const int disc = previous->GetDiscNumber();
    if (!IsReachable(id) || m_host.EnsureDisc(disc) != disc) {
        // Pushed in the reverse order of popping, so that the entry on show is on top again.
        m_history.Push(std::move(previous));
        m_history.Push(std::move(current));
        return;
    }
    m_host.SendToMainWindow(id, VTM_SHOWHISTORY, 0, std::move(previous));
}

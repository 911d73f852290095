// The frame's menu commands: printing and copying through the current main
// window, Find, the shell's dialogs, the article window's highlight
// requests, the notepad, help and the online commands.

#include "platform/core/Profile.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "shell/ArticleWindowQueries.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/CloudBase.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "shell/ccredit.h"
#include "shell/chistdlg.h"
#include "shell/cstklist.h"
#include "shell/cvtprefw.h"
#include "shell/vtapp.h"

#include <cstring>

namespace {

// Takes down what a window's command update answers.
class CRecordingCmdUI : public CCmdUI {
public:
    // GetMenuContext reads the flag after the window's update handler has run; a handler that
    // never calls Enable leaves it false, so copying counts as not allowed.
    void Enable(BOOL on) override { enabled = on != FALSE; }
    void SetCheck(int) override {}
    void SetText(LPCTSTR) override {}
    bool enabled = false;
};

// What NotePad says when no editor it knows is installed: the names it
// looks for, so the user knows what to install.
CString NoTextEditorText()
{
    CString names;
    // The separator is empty before the first name, so two editors a and b give "a, b".
    for (const std::string& editor : TextEditorLauncher::UsualEditors())
        names += CString(names.IsEmpty() ? "" : ", ") + editor.c_str();
    return "No text editor was found.  NotePad starts the first of these that is installed: " + names + ".";
}

CCloudBase* Cloud()
{
    // Null before the application exists or when it has no cloud, so callers test the result
    // before using it.
    CVTApp* app = CVTApp::Get();
    return app ? app->GetCloud() : nullptr;
}

// Puts the text on the clipboard as CF_TEXT; the clipboard takes the block.
void CopyTextToClipboard(HWND owner, const CString& text)
{
    // The extra byte holds the terminating zero that marks the end of CF_TEXT data.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<std::size_t>(text.GetLength()) + 1);
    if (!block)
        return;
    if (void* bytes = GlobalLock(block)) {
        std::memcpy(bytes, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
        GlobalUnlock(block);
    }
    if (!OpenClipboard(owner)) {
        // The block belongs to this function until SetClipboardData succeeds, so each failure path
        // from here on frees it. After success it must not be freed, since the clipboard owns it.
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_TEXT, block))
        GlobalFree(block);
    CloseClipboard();
}

} // namespace

// Gathers the state that MenuItemRule judges. The window queries run only for the command that
// needs them; for other commands those fields keep their defaults, so a context must not be reused
// for a different command.
MenuContext CBaseWindow::GetMenuContext(UINT command)
{
    MenuContext context;
    // Id 0 stands for no current window.
    context.currentWindow = m_current ? m_current->GetDlgCtrlID() : 0;
    context.articleCopy = m_articleCopy;
    context.locked = AfxGetAppProfile().GetProfileString(kPreferencesSection, kLockedKey, "");
    if (m_current && command == ID_FILE_PRINT)
        context.canPrint = m_current->CanPrint() != FALSE;
    // The article window is left out because its copy state comes from m_articleCopy; other
    // windows are asked through their own update handler, with a recorder in place of the real
    // menu item.
    if (m_current && command == ID_EDIT_COPY && m_current != GetArticleWindow()) {
        CRecordingCmdUI copy;
        copy.m_nID = ID_EDIT_COPY;
        m_current->OnUpdateCopy(&copy);
        context.windowAllowsCopy = copy.enabled;
    }
    if (command == ID_TOOLS_CLEAR_ARTICLE_MARKS) {
        // The cast gives null both when there is no article window and when it lacks the query
        // interface; either way the item sees no highlights.
        auto* article = dynamic_cast<CArticleWindowQueries*>(GetArticleWindow());
        context.articleHighlights = article && article->HasArticleHighlights();
    }
    ReadOnlineState(Cloud(), context);
    return context;
}

void CBaseWindow::OnUpdateMenuItem(CCmdUI* cmdUI)
{
    const MenuItemState state = MenuItemRule(cmdUI->m_nID, GetMenuContext(cmdUI->m_nID));
    cmdUI->Enable(state.enabled);
    // The check mark is touched only when the rule gives a value, so items without one keep their
    // mark as it is.
    if (state.checked)
        cmdUI->SetCheck(*state.checked ? 1 : 0);
}

// --- File -----------------------------------------------------------------------------

void CBaseWindow::OnFilePrint()
{
    if (m_current)
        m_current->Print();
}

void CBaseWindow::OnFilePrintSetup()
{
    if (CWinApp* app = AfxGetApp())
        app->OnFilePrintSetup();
}

// --- Edit -------------------------------------------------------------------------------

void CBaseWindow::OnCopy()
{
    CVTMainWin* article = GetArticleWindow();
    // Other windows copy for themselves. The article's selection is fetched and put on the
    // clipboard here, which is also the path taken when no window is current.
    if (m_current && m_current != article) {
        m_current->Copy();
        return;
    }
    auto* queries = dynamic_cast<CArticleWindowQueries*>(article);
    const std::unique_ptr<CString> text = queries ? queries->GetSelectedArticleText() : nullptr;
    if (!text || text->IsEmpty()) {
        // Nothing to copy: the clipboard keeps what it holds.
        m_articleCopy = 0;
        return;
    }
    CopyTextToClipboard(m_hWnd, *text);
}

void CBaseWindow::OnFind()
{
    if (!OpenSearchTab(true))
        return;
    // The tab is open now: the toolbar shows it as the Search button does.
    m_toolbar.SendMessage(VTM_TABCLOSED, 0, kDictionaryTabKind);
    m_toolbar.SendMessage(VTM_TABPRESSED, 0, kSearchTabKind);
}

void CBaseWindow::OnFindNext()
{
    // The search is repeated only while the article window is the current one; otherwise the
    // command does nothing.
    if (m_current && m_current->GetDlgCtrlID() == IDW_ARTICLE)
        m_current->SendMessage(VTM_FINDNEXT, 0, 0);
}

void CBaseWindow::OnPreferences()
{
    const CProfile& profile = AfxGetAppProfile();
    // Both drive settings are read before the dialog runs, because the fallback below needs the
    // values from before the user's change.
    const CString cd1 = profile.GetProfileString(kPreferencesSection, kCD1Key, "");
    const CString cd2 = profile.GetProfileString(kPreferencesSection, kCD2Key, "");
    CPreferencesDlg dialog(nullptr, &m_locator.Volumes());
    // A cancelled dialog, or one that changed neither disc setting, needs no new search for the
    // discs.
    if (dialog.DoModal() != IDOK || (dialog.GetChangeMask() & (PREF_CD1 | PREF_CD2)) == 0)
        return;
    // Taken before the first search, so RestoreFound can bring back the earlier result if both
    // searches fail.
    const CDiscLocator::Found before = m_locator.GetFound();
    if (m_locator.LocateDataAndCDs())
        return;
    // The new drives do not hold the discs: the old ones are written back,
    // and when even they are not found the paths that worked are kept.
    profile.WriteProfileString(kPreferencesSection, kCD1Key, cd1.IsEmpty() ? nullptr : cd1.GetString());
    profile.WriteProfileString(kPreferencesSection, kCD2Key, cd2.IsEmpty() ? nullptr : cd2.GetString());
    // This second search runs on the settings just written back, so it must follow both writes.
    if (!m_locator.LocateDataAndCDs())
        m_locator.RestoreFound(before);
}

// --- Tools --------------------------------------------------------------------------------

void CBaseWindow::OnStickyList()
{
    RunStickyList(this);
}

void CBaseWindow::OnHistory()
{
    CHistoryDlg dialog(this);
    dialog.DoModal();
}

void CBaseWindow::OnNotePad()
{
    // Only the two failures are reported; an editor that was started or brought forward needs no
    // message.
    switch (m_editor.OpenOrRaise()) {
    case TextEditorLauncher::Outcome::NotFound: AfxMessageBox(NoTextEditorText(), MB_OK | MB_ICONINFORMATION); break;
    case TextEditorLauncher::Outcome::StartFailed:
        AfxMessageBox("The text editor could not be started.", MB_OK | MB_ICONEXCLAMATION);
        break;
    case TextEditorLauncher::Outcome::Raised:
    case TextEditorLauncher::Outcome::Started: break;
    }
}

void CBaseWindow::OnClearAllHighlights()
{
    // Addressed to the article window by its id rather than to m_current, so the request does not
    // depend on which window is current.
    SendToMainWindow(IDW_ARTICLE, VTM_CLEARALLMARKS, 0, 0);
}

void CBaseWindow::OnClearArticleHighlights()
{
    SendToMainWindow(IDW_ARTICLE, VTM_CLEARARTICLEMARKS, 0, 0);
}

// --- Online ----------------------------------------------------------------------------------

void CBaseWindow::OnConnect()
{
    // An existing connection is left alone; connecting is asked for only when there is none.
    if (CCloudBase* cloud = Cloud(); cloud && !cloud->IsConnected())
        cloud->Connect();
}

void CBaseWindow::OnDisconnect()
{
    CCloudBase* cloud = Cloud();
    if (!cloud || !cloud->IsConnected())
        return;
    // Tested before disconnecting, so a running download keeps its connection and the user is told
    // why.
    if (cloud->IsBusy())
        AfxMessageBox("Sorry.  You cannot disconnect while a download is in progress.", MB_OK);
    else
        cloud->Disconnect();
}

void CBaseWindow::OnConfigure()
{
    if (CCloudBase* cloud = Cloud())
        cloud->RunConfigDialog();
}

void CBaseWindow::OnDeleteDownloads()
{
    // Without a cloud object the command quietly does nothing, as OnConfigure does.
    if (CCloudBase* cloud = Cloud())
        cloud->DeleteDownloadedFiles();
}

// --- Help ------------------------------------------------------------------------------------

void CBaseWindow::OnAbout()
{
    CCreditsDlg dialog(nullptr);
    // The call is modal, so the dialog object can live on the stack until it closes.
    dialog.DoModal();
}

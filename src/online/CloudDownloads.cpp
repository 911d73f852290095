#include "online/ccloud.h"

#include "content/CachePath.h"
#include "content/conlinrf.h"
#include "online/cclddlg.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"

namespace {

// Runs the dialog until it succeeds, or the user declines another attempt,
// or an attempt could not even be queued (no codes). The prompt is made from
// the attempt's error text.
template <typename Prompt>
int RunWithRetries(CCloudDlg& dialog, Prompt prompt)
{
    for (;;) {
        const int result = static_cast<int>(dialog.DoModal());
        if (result != 0 || dialog.GetMajorCode() == 0)
            return result;
        if (AfxMessageBox(prompt(dialog.GetErrorText()), MB_OKCANCEL) != IDOK)
            return result;
    }
}

} // namespace

int CCloud::DownloadUpdates()
{
    if (!m_library) {
        AfxMessageBox("Sorry.  The online system is not active.  Updates file download could not be completed.");
        return 0;
    }
    CCloudUpdatesDlg dialog(Frame());
    const int result = RunWithRetries(dialog, [](const CString& error) {
        CString text;
        text.Format("The Updates file download failed.  %s  Would you like to try again?", error.GetString());
        return text;
    });
    if (result)
        m_identified = TRUE;
    return result;
}

int CCloud::DownloadFile(const CString& address, const CString& displayName, const CString& progressText)
{
    if (!m_library) {
        CString text;
        text.Format("Sorry.  The online system is not active.  The %s file download could not be completed.",
                    displayName.GetString());
        AfxMessageBox(text);
        return 0;
    }
    if (!m_identified && !DownloadUpdates())
        AfxThrowUserException();
    CCloudFileDlg dialog(address, progressText, Frame());
    return RunWithRetries(dialog, [&](const CString& error) {
        CString text;
        text.Format("The %s file download failed.  %s  Would you like to try again?", displayName.GetString(),
                    error.GetString());
        return text;
    });
}

BOOL CCloud::DownloadExtra(CReference& reference)
{
    auto* online = dynamic_cast<COnlineReference*>(&reference);
    if (!online)
        return FALSE;
    if (!m_library) {
        CString text;
        text.Format("Sorry.  The online system is not active.  '%s' could not be downloaded.",
                    online->GetTitle().GetString());
        AfxMessageBox(text);
        return FALSE;
    }
    if (!m_identified)
        DownloadUpdates();
    if (!m_identified)
        return FALSE;
    CCloudReferenceDlg dialog(*online, Frame());
    const int result = RunWithRetries(dialog, [&](const CString& error) {
        CString text;
        text.Format("'%s' was not downloaded.  %s  Would you like to try again?", online->GetTitle().GetString(),
                    error.GetString());
        return text;
    });
    if (!result)
        return FALSE;
    m_runDownloads.push_back(CacheNameOf(online->GetResourceName()));
    return online->IsAvailable();
}

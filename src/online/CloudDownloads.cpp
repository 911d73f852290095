/*
 * Wraps each kind of download in a modal dialog and turns the dialog's end into a result for the
 * caller. The Download methods offer the user another attempt after a failure, while the Try
 * methods make one attempt and hand its outcome back. Files and extras need the updates index
 * first: as long as m_identified is not set, they run the updates download before their own, and
 * its success sets the flag.
 */
#include "online/ccloud.h"

#include "content/CachePath.h"
#include "content/conlinrf.h"
#include "online/cclddlg.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"

namespace {

// Runs the dialog once: what came of its request.
DownloadAttempt AttemptWith(CCloudDlg& dialog)
{
    // A nonzero result of DoModal means that the file arrived. The order of the tests below
    // matters: a cancelled attempt counts as cancelled even if it also holds an error code, so it
    // never leads to the retry prompt.
    if (dialog.DoModal() != 0)
        return {DownloadAttempt::kArrived, {}};
    if (dialog.WasCancelled())
        return {DownloadAttempt::kCancelled, {}};
    if (dialog.GetMajorCode() != 0)
        return {DownloadAttempt::kFailed, dialog.GetErrorText()};
    return {DownloadAttempt::kNotStarted, {}};
}

// Runs the dialog until it succeeds, or the user declines another attempt,
// or an attempt did not fail with codes (nothing could be queued, or the
// user cancelled it). The prompt is made from the attempt's error text.
template <typename Prompt>
int RunWithRetries(CCloudDlg& dialog, Prompt prompt)
{
    // The same dialog object is run again for each attempt, so DoModal must work repeatedly on one
    // instance.
    for (;;) {
        const DownloadAttempt attempt = AttemptWith(dialog);
        if (attempt.outcome != DownloadAttempt::kFailed)
            return attempt.outcome == DownloadAttempt::kArrived ? 1 : 0;
        if (AfxMessageBox(prompt(attempt.error), MB_OKCANCEL) != IDOK)
            return 0;
    }
}

constexpr const char* kUpdatesNotActiveText =
    "Sorry.  The online system is not active.  Updates file download could not be completed.";

CString FileNotActiveText(const CString& displayName)
{
    CString text;
    text.Format("Sorry.  The online system is not active.  The %s file download could not be completed.",
                displayName.GetString());
    return text;
}

} // namespace

int CCloud::DownloadUpdates()
{
    if (!m_library) {
        AfxMessageBox(kUpdatesNotActiveText);
        return 0;
    }
    CCloudUpdatesDlg dialog(Frame());
    // The prompt is a callback because each caller words its own question around the error text of
    // the latest attempt.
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
        AfxMessageBox(FileNotActiveText(displayName));
        return 0;
    }
    // A failed or declined identification leaves by a user exception, not by a return of 0, so
    // callers must be ready to catch it. TryDownloadFile returns the outcome instead.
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

DownloadAttempt CCloud::TryDownloadUpdates()
{
    if (!m_library) {
        AfxMessageBox(kUpdatesNotActiveText);
        return {};
    }
    CCloudUpdatesDlg dialog(Frame());
    const DownloadAttempt attempt = AttemptWith(dialog);
    if (attempt.outcome == DownloadAttempt::kArrived)
        m_identified = TRUE;
    return attempt;
}

DownloadAttempt CCloud::TryDownloadFile(const CString& address, const CString& displayName, const CString& progressText)
{
    if (!m_library) {
        AfxMessageBox(FileNotActiveText(displayName));
        return {};
    }
    if (!m_identified) {
        const DownloadAttempt identify = TryDownloadUpdates();
        // The outcome of the updates attempt stands for the whole call, so the caller can tell a
        // cancelled identification from a failed one.
        if (identify.outcome != DownloadAttempt::kArrived)
            return identify;
    }
    CCloudFileDlg dialog(address, progressText, Frame());
    return AttemptWith(dialog);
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
    // The result is ignored because success shows in m_identified, which is tested next.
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
    // Recorded only after a successful download, under the file's name in the cache;
    // DeleteDownloadedFiles uses this list when the user limits the deletion to this run.
    m_runDownloads.push_back(CacheNameOf(online->GetResourceName()));
    // The dialog's success alone is not enough: the reference must also report itself available.
    return online->IsAvailable();
}

/*
 * Runs each file's attempt through a function the caller supplies and keeps in m_ended whether the
 * next file is tried at all.
 */
#include "onlinerules/DownloadTransfer.h"

bool DownloadTransfer::Fetch(const CString& name, const Attempt& attempt)
{
    if (m_ended)
        return false;
    DownloadAttempt result = attempt();
    // m_asked is set before the question, so a failure of the second attempt, or of a later file,
    // returns false without asking and leaves the transfer open.
    if (result.outcome == DownloadAttempt::kFailed && !m_asked) {
        m_asked = true;
        if (!m_ask(name, result.error)) {
            m_ended = m_cancelled = true;
            return false;
        }
        result = attempt();
    }
    switch (result.outcome) {
    case DownloadAttempt::kArrived: return true;
    case DownloadAttempt::kFailed: return false;
    case DownloadAttempt::kCancelled: m_cancelled = true; break;
    case DownloadAttempt::kNotStarted: break;
    }
    m_ended = true;
    return false;
}

CString TransferRetryPrompt(const CString& name, const CString& error)
{
    CString text;
    text.Format("The download from Veltrane Online failed at the %s file.  %s  Would you like to try again?",
                name.GetString(), error.GetString());
    return text;
}

#pragma once
// One transfer of several files from the online service, as "Download All"
// makes it. The files are fetched one after another, and the user is asked
// at most once for the whole transfer: the first file that fails asks
// whether to try again, with the reason of that failure. "Try again"
// fetches that file anew and the transfer goes on, later failures only
// counted; Cancel ends the transfer. Cancel on a file's progress strip ends
// it too, and so does a file that could not even be started (its own
// message said why, or the user declined to connect), since every file
// after it would meet the same. Nothing is fetched once the transfer ended.

#include "platform/core/CString.h"

#include <functional>

// What one attempt at a download brought.
struct DownloadAttempt {
    enum Outcome {
        kArrived,    // the file is complete in the cache
        kFailed,     // the request ended with an error
        kCancelled,  // the user cancelled it on the progress strip
        kNotStarted, // nothing was requested (a message said why)
    };
    Outcome outcome = kNotStarted;
    // Why a failed request failed ("Remote error: No access to host.").
    CString error;
};

class DownloadTransfer {
public:
    // Asks whether to try again after the failure of the file named, for
    // the reason given; true: try again.
    using AskToRetry = std::function<bool(const CString& name, const CString& error)>;
    using Attempt = std::function<DownloadAttempt()>;

    explicit DownloadTransfer(AskToRetry ask) : m_ask(std::move(ask)) {}

    // Fetches the file called `name` through `attempt`; true when it arrived.
    bool Fetch(const CString& name, const Attempt& attempt);
    // Ends the transfer before its files: the updates index that every
    // file needs did not arrive.
    void End() { m_ended = true; }

    // The transfer ended before its last file.
    bool Ended() const { return m_ended; }
    // It ended because the user said Cancel.
    bool Cancelled() const { return m_cancelled; }
    // The one question of the transfer was asked.
    bool Asked() const { return m_asked; }

private:
    AskToRetry m_ask;
    bool m_ended = false;
    bool m_cancelled = false;
    bool m_asked = false;
};

// The transfer's one question: "The download from Veltrane Online failed
// at the <name> file.  <error>  Would you like to try again?".
CString TransferRetryPrompt(const CString& name, const CString& error);

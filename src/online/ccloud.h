#pragma once
// CCloud: the program's one link to the online service. It owns the
// internet service object, knows whether the line is up, connects, opens web
// pages, and runs the queue of downloads into the download folder from a
// 2-second thread timer (at most "Online"/"Concurrent" running at once);
// a request that is queued gets a queue step at once, and one that ends (or
// is withdrawn) a step on the next turn of the message loop, one a turn
// while ended ones are left, so that a download does not wait for the
// timer's next tick.
// Every change of its state (1 offline, 2 online, 3 online with downloads
// running) is posted to its listener windows with the registered message
// "VTWM:CCloud:StateChange"; a listener leaves the list when its window is
// destroyed (RemoveListener), and a listener whose window is gone is never
// posted to. The application creates one at start-up and deletes it after
// the frame; the destructor stops the timer and cancels running downloads
// before it asks anything. Requests and their records are owned by the
// queue; a progress dialog owns nothing of them and detaches itself when it
// ends.

#include "online/CloudEnvironment.h"
#include "online/CloudRequest.h"
#include "onlinerules/DownloadQueue.h"
#include "onlinerules/DownloadTransfer.h"
#include "shell/rules/CloudBase.h"

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <memory>
#include <vector>

class CTrueIp;
class CWnd;
struct CRequestNotice;

class CCloud : public CCloudBase {
public:
    explicit CCloud(CloudEnvironment environment);
    ~CCloud() override;
    CCloud(const CCloud&) = delete;
    CCloud& operator=(const CCloud&) = delete;

    // The one instance while it lives (the timer and the status callback use it).
    static CCloud* Instance();
    static UINT StateChangeMessage();
    static UINT DownloadDoneMessage();
    static UINT DownloadProgressMessage();
    // Sent to every window under the frame after downloaded files were
    // deleted (wParam 0, lParam 0): what shows them is to be decided anew.
    static UINT DownloadsDeletedMessage();

    int Initialize() override;
    BOOL OnIdle(LONG count) override;
    BOOL IsActive() override;
    BOOL IsConnected() override;
    BOOL IsBusy() override;
    BOOL CannotConnect() override;
    BOOL CannotDisconnect() override;
    BOOL IsDisabled();
    void RefreshState() override;
    void Connect() override;
    void Disconnect() override;
    void RunConfigDialog() override;
    void DeleteDownloadedFiles() override;
    // Runs the progress dialog for an online item (a COnlineReference) with
    // retries; TRUE when its file is in the cache afterwards.
    BOOL DownloadExtra(CReference& reference) override;

    int ComputeState();
    void SetState(int state);
    int GetState() const { return m_state; }
    // The state after computing it when it is still 0; the window is told
    // of every later change until RemoveListener.
    int AddListener(CWnd* window);
    void RemoveListener(CWnd* window);
    BOOL ConnectLine();
    void Configure();
    BOOL LaunchBrowser(const CString& address);
    BOOL OpenPartnerLibrary();
    static CString StatusText(long code);

    // Downloads (queued; the dialogs below wait for them).
    BOOL RequestUpdateFile(CWnd* notify, UINT doneMessage, UINT progressMessage);
    BOOL TransferFile(const CString& address, CWnd* notify, UINT doneMessage, UINT progressMessage);
    // Withdraws the request that notifies the window: stopped, its partial
    // file gone, no further messages.
    void CancelRequestsFor(HWND notify);
    // Each runs its progress dialog with retries; non-zero on success.
    int DownloadUpdates();
    int DownloadFile(const CString& address, const CString& displayName, const CString& progressText);
    // One attempt each, without a retry prompt, for a caller that asks once
    // for a whole transfer of files (DownloadTransfer): what came of it and,
    // for a failed request, why. A file's attempt fetches the updates index
    // first (quietly as well) while none was fetched in this run; when that
    // fails, its outcome is the file's.
    DownloadAttempt TryDownloadUpdates();
    DownloadAttempt TryDownloadFile(const CString& address, const CString& displayName, const CString& progressText);
    void PumpRequests();
    static BOOL IsDirectory(const CString& path);
    // The cache folder downloads may use now, made when missing; a cache
    // that cannot be used is reported with its path and, when the default
    // folder can be used instead, replaced by it (the message names it).
    // FALSE when no folder can be used.
    BOOL EnsureCacheDirectory();
    // The cache folder as the environment gives it.
    CString DownloadDir() const;

    // The file names downloaded in this run (for deletion).
    const std::vector<CString>& RunDownloads() const { return m_runDownloads; }
    BOOL IsIdentified() const { return m_identified; }
    int RunningCount() const { return m_queue.Running(); }
    CTrueIp* Library() const { return m_library.get(); }
    CWnd* Frame() const;
    CWnd* StatusLine() const;

    // The status callback of every request (on the GUI thread).
    static void RequestStatus(const CRequestNotice& notice);

private:
    static void TimerProc(HWND, UINT, UINT_PTR, DWORD);
    // The one-shot tick after requests ended: one queue step, armed again
    // while ended requests are left.
    static void StepSoonProc(HWND, UINT, UINT_PTR, DWORD);
    // One queue step unless a step is running already (the in-timer guard).
    void GuardedStep();
    void StepSoon();
    BOOL QueueRequest(std::unique_ptr<CRequestUrl> record, CWnd* notify, UINT doneMessage, UINT progressMessage);
    BOOL CheckDownloadPreconditions();
    // Online now, or offered to connect: FALSE with the message shown when
    // the provider's software cannot connect or the user declines.
    BOOL OfferConnection();
    void OnRequestStatus(CCloudRequest& request, long major, long minor);
    CString ProviderConnectText() const;

    CloudEnvironment m_env;
    DownloadQueue<CCloudRequest> m_queue;
    std::unique_ptr<CTrueIp> m_library;
    BOOL m_identified = FALSE;
    BOOL m_cannotDisconnect = FALSE;
    BOOL m_cannotConnect = FALSE;
    BOOL m_providerSoftware = FALSE;
    BOOL m_connected = FALSE;
    UINT_PTR m_timer = 0;
    UINT_PTR m_stepSoon = 0;
    std::vector<HWND> m_listeners;
    std::vector<CString> m_runDownloads;
    bool m_inTimer = false;
    int m_state = 0;
};

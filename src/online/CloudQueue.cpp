/*
 * Carries a download from the request to its end. RequestUpdateFile and TransferFile check the
 * conditions, fill a request record and pass it to QueueRequest; PumpRequests then hands queued
 * requests to the internet service. The service reports through RequestStatus, which posts
 * progress and end to the window that asked. An ended request is not freed inside that report but
 * by a later step, run from a thread timer, which also starts the next one. All steps go through
 * GuardedStep, so that they never nest.
 */
#include "online/ccloud.h"

#include "content/CachePath.h"
#include "onlinerules/CacheEntry.h"
#include "onlinerules/CacheFolderChoice.h"
#include "onlinerules/CloudProfile.h"
#include "onlinerules/DownloadLimits.h"
#include "onlinerules/DownloadProgress.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"
#include "platform/net/CTrueIp.h"
#include "platform/net/NetCodes.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"
#include "shell/rules/DiscLocator.h"

#include <new>

namespace {

using namespace cloudprofile;

// Posting returns at once, so a report from the service does not wait for the window's handler. A
// null or destroyed window, or a message number of 0, means that nobody is to be told.
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && message && ::IsWindow(window))
        ::PostMessage(window, message, wParam, lParam);
}

void RefuseDownload(const CString& named)
{
    CString text;
    text.Format("The file named by \"%s\" is not one the online file cache holds.  File cannot be downloaded.",
                named.GetString());
    AfxMessageBox(text);
}

} // namespace

void CCloud::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    if (CCloud* cloud = Instance())
        cloud->GuardedStep();
}

void CCloud::StepSoonProc(HWND, UINT, UINT_PTR, DWORD)
{
    CCloud* cloud = Instance();
    if (!cloud)
        return;
    // A thread timer keeps firing until it is killed, so it is stopped before the step runs.
    // Clearing the id lets StepSoon set a new one, even from within this step.
    if (cloud->m_stepSoon) {
        ::KillTimer(nullptr, cloud->m_stepSoon);
        cloud->m_stepSoon = 0;
    }
    cloud->GuardedStep();
    // A step frees one ended request; those that ended in the same turn are
    // freed on the turns that follow.
    if (cloud->m_queue.HasEnded())
        cloud->StepSoon();
}

void CCloud::GuardedStep()
{
    // A step can lead back here, for example through a timer that fires while a message box is
    // open. The inner call does nothing, and the outer one finishes its work on the queue
    // undisturbed.
    if (m_inTimer)
        return;
    m_inTimer = true;
    PumpRequests();
    m_inTimer = false;
}

void CCloud::StepSoon()
{
    // The request's end is reported from inside the internet service, which
    // must not be asked for the next request until it has returned; the
    // shortest thread timer runs the step on the next turn of the loop.
    if (!m_stepSoon && m_library)
        m_stepSoon = ::SetTimer(nullptr, 0, 0, &CCloud::StepSoonProc);
}

BOOL CCloud::IsDirectory(const CString& path)
{
    // One final separator is dropped before the file status is asked for: "C:\Cache\" is looked up
    // as "C:\Cache". An empty path is no directory.
    CString folder = path;
    if (!folder.IsEmpty() && (folder[folder.GetLength() - 1] == '\\' || folder[folder.GetLength() - 1] == '/'))
        folder = folder.Left(folder.GetLength() - 1);
    CFileStatus status;
    return !folder.IsEmpty() && CFile::GetStatus(folder, status) && (status.m_attribute & CFile::directory) != 0;
}

BOOL CCloud::EnsureCacheDirectory()
{
    const CString fallback = WithFinalSeparator(m_env.defaultDownloadDir ? m_env.defaultDownloadDir() : CString());
    const CacheFolderChoice choice = ChooseCacheFolder(DownloadDir(), fallback);
    if (!choice.message.IsEmpty())
        AfxMessageBox(choice.message, MB_OK | MB_ICONEXCLAMATION);
    // A fallback is stored as the new setting, so that later calls of DownloadDir use the folder
    // that was really chosen.
    if (choice.fellBack && m_env.setDownloadDir)
        m_env.setDownloadDir(choice.folder);
    return !choice.folder.IsEmpty();
}

BOOL CCloud::CheckDownloadPreconditions()
{
    // The checks run from the cheapest to the one that may involve the user: the connection is
    // offered only when the service is active and there is a folder to download to.
    if (!m_library) {
        AfxMessageBox("The online system is not active.  File cannot be downloaded.");
        return FALSE;
    }
    if (!EnsureCacheDirectory())
        return FALSE;
    return OfferConnection();
}

// Takes ownership of the record and starts it at once if the queue allows. TRUE means queued, not
// started: a request the service refuses is reported to the window by the done message with both
// parameters 0.
BOOL CCloud::QueueRequest(std::unique_ptr<CRequestUrl> record, CWnd* notify, UINT doneMessage, UINT progressMessage)
{
    // Whatever stands in the file's place and is no readable file (a folder,
    // a pipe, ...) is set aside, and a read-only copy removed, so that the
    // download can take its place.
    ClearPlaceForDownload(record->destination);
    // The callback and both limits must be in the record before it is added, since the step below
    // may hand it to the service immediately.
    record->statusCallback = &CCloud::RequestStatus;
    const DownloadLimits limits = DownloadLimitsFor(CacheNameOf(record->destination));
    record->sizeLimit = limits.sizeLimit;
    record->deadlineMs = limits.deadlineMs;
    m_queue.Add(std::make_unique<CCloudRequest>(std::move(record), notify ? notify->GetSafeHwnd() : nullptr,
                                                doneMessage, progressMessage));
    GuardedStep();
    return TRUE;
}

BOOL CCloud::RequestUpdateFile(CWnd* notify, UINT doneMessage, UINT progressMessage)
{
    if (!CheckDownloadPreconditions())
        return FALSE;
    try {
        const CString site = AfxGetAppProfile().GetProfileString(kSection, kSite, kDefaultSite);
        const CString identify = AfxGetAppProfile().GetProfileString(kSection, kIdentify, kDefaultIdentify);
        if (site.IsEmpty() || identify.IsEmpty()) {
            AfxMessageBox("Online features not properly configured.\n");
            return FALSE;
        }
        const CString dialer = CTrueIp::GetDialerDll();
        if (dialer.IsEmpty()) {
            AfxMessageBox("Unable to register online: No support dll.");
            return FALSE;
        }
        auto record = std::make_unique<CRequestUrl>();
        // The two settings are joined as they are, so one of them has to supply the slash between
        // host and path.
        record->address = site + identify;
        record->destination = CacheFilePath(DownloadDir(), "online.upd", CacheFileKind::UpdatesIndex);
        record->formFields.emplace_back("ISP_USED", dialer);
        return QueueRequest(std::move(record), notify, doneMessage, progressMessage);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("An unexpected or undocumented error has occured.  Unable to identify client to the Veltrane web "
                      "server");
    }
    return FALSE;
}

BOOL CCloud::TransferFile(const CString& address, CWnd* notify, UINT doneMessage, UINT progressMessage)
{
    // The address comes from a downloaded index: it must ask the service for
    // the very file it names, never for one outside the service's folder.
    if (!IsPlainServiceAddress(address)) {
        RefuseDownload(address);
        return FALSE;
    }
    if (!CheckDownloadPreconditions())
        return FALSE;
    // This can run the whole updates dialog, so the call may take as long as that download and its
    // retries.
    if (!m_identified && !DownloadUpdates())
        return FALSE;
    if (address.ReverseFind('/') < 0)
        return FALSE;
    try {
        // Its file name must also be one the cache holds, inside the cache.
        const CString destination = CacheFilePath(DownloadDir(), address, CacheFileKind::AnyDownload);
        if (destination.IsEmpty()) {
            RefuseDownload(CacheNameOf(address));
            return FALSE;
        }
        auto record = std::make_unique<CRequestUrl>();
        record->address = address;
        record->destination = destination;
        return QueueRequest(std::move(record), notify, doneMessage, progressMessage);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("An unexpected or undocumented error has occured.  Unable to transfer file from the Veltrane web "
                      "server");
    }
    return FALSE;
}

void CCloud::PumpRequests()
{
    // Freed here, outside the service's report, because the service may still be using the record
    // while it reports the end. This comes before the library test, so ended requests are freed
    // even when no library is loaded.
    if (m_queue.FreeOneEnded())
        SetState(ComputeState());
    if (!m_library)
        return;
    const DownloadQueue<CCloudRequest>::Start next = m_queue.StartNext();
    if (!next.request)
        return;
    if (next.wasIdle)
        SetState(ComputeState());
    // A refused request gets no report from the service, so its end is produced here. The message
    // is posted first, because OnRequestStatus detaches the window.
    if (m_library->RequestUrl(next.request->GetRequestUrl()) != netcode::kOk) {
        Post(next.request->GetNotifyWnd(), next.request->GetNotifyMessage(), 0, 0);
        OnRequestStatus(*next.request, 0, 0);
    }
}

void CCloud::RequestStatus(const CRequestNotice& notice)
{
    CCloud* cloud = Instance();
    // The cast relies on the CCloudRequest constructor having stored its own address in
    // callerData; the request must therefore outlive the service's use of the record.
    auto* request = notice.request ? static_cast<CCloudRequest*>(notice.request->callerData) : nullptr;
    if (!cloud || !request || !notice.status)
        return;
    const long major = notice.status->GetMajorCode();
    const long minor = notice.status->GetMinorCode();
    if (major == netcode::kNothingToReport)
        return;
    // The minor code changes its meaning with the major one: here it is the full size, under
    // kProgress the amount passed to ProgressOf, and otherwise a detail of the result.
    if (major == netcode::kSizeKnown) {
        request->SetExpectedSize(minor);
        return;
    }
    if (major == netcode::kProgress) {
        if (!request->GetProgressMessage())
            return;
        const DownloadProgress progress = ProgressOf(request->GetExpectedSize(), minor);
        Post(request->GetNotifyWnd(), request->GetProgressMessage(), static_cast<WPARAM>(progress.percent),
             static_cast<LPARAM>(progress.bytes));
        return;
    }
    // Any other major code ends the request. The post must precede OnRequestStatus, which clears
    // the window handle.
    Post(request->GetNotifyWnd(), request->GetNotifyMessage(), static_cast<WPARAM>(major), static_cast<LPARAM>(minor));
    cloud->OnRequestStatus(*request, major, minor);
}

void CCloud::OnRequestStatus(CCloudRequest& request, long, long)
{
    if (!m_queue.End(request))
        return;
    // With the handle cleared, a further report for this request finds no window to post to.
    request.DetachNotifyWnd();
    StepSoon();
}

void CCloud::CancelRequestsFor(HWND notify)
{
    // A null handle would otherwise match the requests that have no window or were already
    // detached, and withdraw them.
    if (!notify)
        return;
    const auto ofWindow = [notify](const CCloudRequest& request) { return request.GetNotifyWnd() == notify; };
    for (CCloudRequest* stopped : m_queue.Withdraw(ofWindow)) {
        if (m_library)
            m_library->CancelRequest(stopped->GetRequestUrl());
        stopped->DetachNotifyWnd();
        // Several withdrawn requests still set only one timer, as StepSoon does nothing while one
        // is pending; StepSoonProc sets it again until all ended requests are freed.
        StepSoon();
    }
    // Ended requests stay in the queue until a step frees them, so they are made to forget the
    // window too.
    m_queue.ForEachEnded([&](CCloudRequest& request) {
        if (ofWindow(request))
            request.DetachNotifyWnd();
    });
}

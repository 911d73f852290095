#pragma once
// The modal progress dialogs of the downloads. A dialog covers the frame's
// status line, puts its request into CCloud's queue when it opens (ending at
// once with 0 when nothing could be queued), shows the percentage it is
// posted ("VTCLOUDDLG_DOWNLOAD_PROGRESS") and ends when the request ends
// ("VTCLOUDDLG_DOWNLOAD_DONE"): 1 for a complete file, 0 otherwise, with the
// codes and an error text kept for the retry prompt. Cancel withdraws the
// request (its partial file is removed) and ends with 0: a cancelled
// download is a failed one, told apart by WasCancelled. The codes are reset
// each time the dialog runs. The strip is a window of the program's own
// title, owned by the frame and kept out of the task bar; it keeps to the
// status line while the frame is moved or sized.
// The dialog owns nothing of the request; the request names the dialog by
// handle and is detached from it when the dialog ends.

#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"

class COnlineReference;

// The error text of a request's end codes (empty for a complete file).
CString CloudErrorText(long major, long minor);

class CCloudDlg : public CDialog {
    DECLARE_DYNAMIC(CCloudDlg)
public:
    static constexpr UINT kTemplateId = 168;

    explicit CCloudDlg(const CString& progressText, CWnd* parent = nullptr);
    ~CCloudDlg() override;

    INT_PTR DoModal() override;
    int GetMajorCode() const { return m_major; }
    int GetMinorCode() const { return m_minor; }
    CString GetErrorText() const { return m_errorText; }
    int GetProgressPosition() const;
    // True once the download ended, failed to queue or was cancelled.
    bool HasEnded() const { return m_ended; }
    // True when the user cancelled the download.
    bool WasCancelled() const { return m_cancelled; }

protected:
    BOOL OnInitDialog() override;
    // Queues the dialog's request; FALSE when nothing could be queued.
    virtual BOOL QueueRequest() = 0;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
    const CMessageMap* GetMessageMap() const override;

private:
    LRESULT OnDownloadProgress(WPARAM percent, LPARAM bytes);
    LRESULT OnDownloadDone(WPARAM major, LPARAM minor);
    void PlaceOverStatusLine();

    CString m_progressText;
    int m_major = 0;
    int m_minor = 0;
    CString m_errorText;
    bool m_ended = false;
    bool m_cancelled = false;
    CProgressCtrl m_progress;
};

class CCloudReferenceDlg : public CCloudDlg {
public:
    CCloudReferenceDlg(const COnlineReference& reference, CWnd* parent = nullptr);

protected:
    BOOL QueueRequest() override;

private:
    const COnlineReference& m_reference;
};

class CCloudFileDlg : public CCloudDlg {
public:
    CCloudFileDlg(const CString& address, const CString& progressText, CWnd* parent = nullptr);

protected:
    BOOL QueueRequest() override;

private:
    CString m_address;
};

class CCloudUpdatesDlg : public CCloudDlg {
public:
    explicit CCloudUpdatesDlg(CWnd* parent = nullptr);

protected:
    BOOL QueueRequest() override;
};

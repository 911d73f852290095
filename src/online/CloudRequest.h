#pragma once
// CCloudRequest: one queued download of CCloud. It owns the request record
// handed to the internet service and names the window told of progress and
// end (by its handle, so that a window gone by then is never touched; the
// dialog detaches itself when it ends). The expected size is -1 until the
// service announces one.

#include "platform/net/CRequestUrl.h"
#include "platform/ui/WinTypes.h"

#include <memory>

class CCloudRequest {
public:
    CCloudRequest(std::unique_ptr<CRequestUrl> request, HWND notify, UINT doneMessage, UINT progressMessage)
        : m_request(std::move(request)), m_notify(notify), m_doneMessage(doneMessage), m_progressMessage(progressMessage)
    {
        m_request->callerData = this;
    }

    CRequestUrl* GetRequestUrl() const { return m_request.get(); }
    HWND GetNotifyWnd() const { return m_notify; }
    void DetachNotifyWnd() { m_notify = nullptr; }
    UINT GetNotifyMessage() const { return m_doneMessage; }
    UINT GetProgressMessage() const { return m_progressMessage; }
    long GetExpectedSize() const { return m_expectedSize; }
    void SetExpectedSize(long size) { m_expectedSize = size; }

private:
    std::unique_ptr<CRequestUrl> m_request;
    HWND m_notify;
    UINT m_doneMessage;
    UINT m_progressMessage;
    long m_expectedSize = -1;
};

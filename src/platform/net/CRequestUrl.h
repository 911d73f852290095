#pragma once
// CRequestUrl: one file request handed to CTrueIp::RequestUrl. The caller
// fills it, keeps it alive until the request has reported its end (kDone or
// an error) or was cancelled, and then frees it. The service reads the
// address, destination and form fields when the request starts and calls the
// status callback on the GUI thread for every notice.

#include "platform/core/CString.h"
#include "platform/net/CStatus.h"

#include <utility>
#include <vector>

using RequestStatusCallback = void (*)(const CRequestNotice& notice);

class CRequestUrl {
public:
    // The full http or https address to fetch.
    CString address;
    // The full path of the file to write; it appears only complete, after a
    // 2xx answer whose length matched what the server announced.
    CString destination;
    RequestStatusCallback statusCallback = nullptr;
    // The caller's own record, handed back untouched.
    void* callerData = nullptr;
    // Form fields sent with the request (then a POST); none for a GET.
    std::vector<std::pair<CString, CString>> formFields;
    // The most bytes the file may have; 0 for no limit. An answer that
    // announces or sends more ends with kRemoteError / kRemoteTooLarge.
    long long sizeLimit = 0;
    // How long the whole request may take (milliseconds); 0 for no limit.
    // Past it the request ends with kRemoteError / kRemoteDeadline.
    int deadlineMs = 0;
};

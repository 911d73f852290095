#pragma once
// UrlTransfer: one running request of CTrueIp (platform code, not for the
// subsystems). It sends the request, writes the answer into a temporary file
// of its own beside the destination (FileReplacement.h), follows a redirect only to the same host, and at
// the end commits the file (a complete 2xx answer) or discards it, then
// reports through the request's status callback. The first cause ends it:
// a failed write, a file past the request's size limit, the request's
// deadline; the file already at the destination is then left as it was. CTrueIp owns it; `ended`
// tells the owner that the transfer is over and may be freed once the
// current Qt signal has returned.

#include "platform/net/CAuthorizationInfo.h"
#include "platform/net/CRequestUrl.h"

#include <functional>
#include <memory>

class CFile;
class CFileReplacement;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUrl;

class UrlTransfer {
public:
    UrlTransfer(CRequestUrl& request, std::function<void(UrlTransfer&)> ended);
    ~UrlTransfer();
    UrlTransfer(const UrlTransfer&) = delete;
    UrlTransfer& operator=(const UrlTransfer&) = delete;

    // A code of NetCodes.h: kOk when the request went out.
    long Start(QNetworkAccessManager& manager, const CAuthorizationInfo* authorization, int timeoutMs);
    // Stops without a further notice and removes the partial file.
    void Cancel();
    CRequestUrl& Request() const { return m_request; }

private:
    void OnReadyRead();
    void OnRedirected(const QUrl& target);
    // The size once (when the server announced one), then the bytes so far.
    void ReportProgress();
    void OnFinished();
    // Ends the transfer: the owner is told first, then the callback runs.
    void End(long major, long minor);
    void Notify(long major, long minor);
    // Closes the file and removes it; the destination stays as it was.
    void DiscardFile();

    CRequestUrl& m_request;
    std::function<void(UrlTransfer&)> m_ended;
    QNetworkReply* m_reply = nullptr;
    // Where the transfer stands: the address asked for, then each redirect
    // target that was allowed.
    std::unique_ptr<QUrl> m_origin;
    // The file being written and the replacement it will take the
    // destination's place through (FileReplacement.h).
    std::unique_ptr<CFileReplacement> m_replacement;
    std::unique_ptr<CFile> m_file;
    // The request's overall deadline; none when it has no limit.
    std::unique_ptr<QTimer> m_deadline;
    long long m_written = 0;
    bool m_sizeAnnounced = false;
    int m_refusedRedirectStatus = 0;
    bool m_over = false;
};

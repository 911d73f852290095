/*
 * Fetches one web address into a file and reports how it went. Start checks the address and
 * destination, opens the file and sends the request; Qt's signals drive the rest: OnReadyRead
 * appends bytes, OnRedirected allows or refuses a hop, and OnFinished judges the answer and
 * commits the file. Once started, success and failure alike go through End, which tells the owner
 * before the final notice. A status callback may cancel in mid-step, so m_over is tested again
 * before work goes on.
 */
#include "platform/net/UrlTransfer.h"

#include "platform/core/Exceptions.h"
#include "platform/core/PathResolver.h"
#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/net/NetCodes.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kMaxRedirects = 5;

bool IsWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

long RemoteCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return netcode::kRemoteNoAccess;
    case QNetworkReply::RemoteHostClosedError: return netcode::kRemoteConnectionClosed;
    case QNetworkReply::HostNotFoundError: return netcode::kRemoteHostNotFound;
    // A stalled transfer that Qt stops lands here, whichever of the two errors it reports.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return netcode::kRemoteAbortedLocally;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return netcode::kRemoteNoRoute;
    case QNetworkReply::UnknownNetworkError: return netcode::kRemoteConnectionReset;
    default: return netcode::kRemoteGeneralFailure;
    }
}

long FileCause(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError: return CFileException::badPath;
    case QFileDevice::PermissionsError: return CFileException::accessDenied;
    case QFileDevice::ResourceError: return CFileException::diskFull;
    case QFileDevice::RenameError: return CFileException::accessDenied;
    default: return CFileException::hardIO;
    }
}

// Writes all of `bytes` or fails: a short write is followed by another, so
// that a full disk shows as the file's error rather than as a short count.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as failure too; otherwise the loop would never end on a file that accepts
        // nothing.
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

} // namespace

UrlTransfer::UrlTransfer(CRequestUrl& request, std::function<void(UrlTransfer&)> ended)
    : m_request(request), m_ended(std::move(ended))
{
}

UrlTransfer::~UrlTransfer()
{
    if (m_reply) {
        // Disconnected first, so that the finished signal raised by abort does not call into an
        // object being destroyed.
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_file)
        m_file->cancelWriting();
}

long UrlTransfer::Start(QNetworkAccessManager& manager, const CAuthorizationInfo* authorization, int timeoutMs)
{
    const QUrl url(ToQString(m_request.address).trimmed(), QUrl::StrictMode);
    // Beyond a valid http or https address, this asks for a host and refuses a user name or
    // password inside the address.
    if (!url.isValid() || !IsWebScheme(url) || url.host().isEmpty() || !url.userInfo().isEmpty())
        return netcode::kBadUrl;
    if (m_request.destination.IsEmpty())
        return netcode::kBadDestination;
    const ResolvedPath destination = ResolvePath(m_request.destination);
    if (!destination)
        return netcode::kBadDestination;

    m_file = std::make_unique<QSaveFile>(ToQPath(destination.native));
    // Unbuffered, so that each write reaches the disk and reports its own
    // failure: a buffered write that fails only when flushed at the commit
    // would leave an empty or cut file under the real name.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_file.reset();
        return netcode::kBadDestination;
    }

    m_origin = std::make_unique<QUrl>(url);
    QNetworkRequest request(url);
    // Under this policy Qt follows a redirect only once redirectAllowed is emitted, which leaves
    // the decision to OnRedirected.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // This limit covers silence and starts over as data moves; deadlineMs below caps the whole
    // transfer, however steadily it runs.
    request.setTransferTimeout(timeoutMs);
    if (authorization && !authorization->GetHost().IsEmpty() &&
        url.host().compare(ToQString(authorization->GetHost()), Qt::CaseInsensitive) == 0) {
        request.setRawHeader("X-Installation-Token", QByteArray(authorization->GetIdentity().GetString()));
        request.setRawHeader("X-Installation-Realm", QByteArray(authorization->GetRealm().GetString()));
    }

    if (m_request.formFields.empty()) {
        m_reply = manager.get(request);
    } else {
        QUrlQuery form;
        for (const auto& [name, value] : m_request.formFields)
            form.addQueryItem(ToQString(name), ToQString(value));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        m_reply = manager.post(request, form.query(QUrl::FullyEncoded).toUtf8());
    }

    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { OnReadyRead(); });
    QObject::connect(m_reply, &QNetworkReply::redirected, m_reply, [this](const QUrl& target) { OnRedirected(target); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { OnFinished(); });
    if (m_request.deadlineMs > 0) {
        m_deadline = std::make_unique<QTimer>();
        m_deadline->setSingleShot(true);
        QObject::connect(m_deadline.get(), &QTimer::timeout, m_deadline.get(),
                         [this] { End(netcode::kRemoteError, netcode::kRemoteDeadline); });
        m_deadline->start(m_request.deadlineMs);
    }
    return netcode::kOk;
}

// May run inside a status callback that this transfer is making: m_over tells the steps further up
// the stack to stop.
void UrlTransfer::Cancel()
{
    m_over = true;
    if (m_deadline)
        m_deadline->stop();
    if (m_reply) {
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}

void UrlTransfer::OnReadyRead()
{
    const QByteArray bytes = m_reply->readAll();
    if (m_over || !m_file)
        return;
    // A redirect's or an error page's body is not the file.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300)
        return;
    const long long limit = m_request.sizeLimit;
    // Until the first chunk is written, the announced length is compared too, which ends an
    // oversized file before anything is stored.
    if (limit > 0 && !m_sizeAnnounced) {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit) {
            End(netcode::kRemoteError, netcode::kRemoteTooLarge);
            return;
        }
    }
    // Counted before writing: with a limit of 1000 and 900 bytes written, a chunk of 200 makes
    // 1100 and ends the transfer, while a chunk of 100 still fits.
    if (limit > 0 && m_written + bytes.size() > limit) {
        End(netcode::kRemoteError, netcode::kRemoteTooLarge);
        return;
    }
    // The first failed write ends the transfer with its own cause.
    if (!WriteAll(*m_file, bytes)) {
        End(netcode::kFileError, FileCause(m_file->error()));
        return;
    }
    m_written += bytes.size();
    ReportProgress();
}

void UrlTransfer::OnRedirected(const QUrl& target)
{
    const QUrl& origin = *m_origin;
    const bool sameHost = IsWebScheme(target) && target.host().compare(origin.host(), Qt::CaseInsensitive) == 0 &&
                          target.port(origin.port(-1)) == origin.port(-1) && target.userInfo().isEmpty();
    // The allowed target becomes the new point of comparison, so a later hop is measured against
    // the one before it.
    if (sameHost) {
        *m_origin = target;
        emit m_reply->redirectAllowed();
        return;
    }
    m_refusedRedirectStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Zero stands for no refused redirect, so a missing status is recorded as 302.
    if (m_refusedRedirectStatus == 0)
        m_refusedRedirectStatus = 302;
    // The abort makes the reply finish; OnFinished then finds the recorded status and reports it
    // with kServerError.
    m_reply->abort();
}

void UrlTransfer::ReportProgress()
{
    // With 5000 bytes announced and chunks of 1400, the callback sees kSizeKnown 5000, then
    // kProgress 1400, 2800 and so on: running totals, not chunk sizes.
    if (!m_sizeAnnounced) {
        m_sizeAnnounced = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) {
            Notify(netcode::kSizeKnown, static_cast<long>(length.toLongLong()));
            if (m_over)
                return;
        }
    }
    Notify(netcode::kProgress, static_cast<long>(m_written));
}

// The order of the tests decides which cause is reported. Qt also sets an error for an HTTP
// failure and for the abort after a refused redirect, so both are looked at before error(): a 404
// ends as kServerError with 404, not as a remote error.
void UrlTransfer::OnFinished()
{
    if (m_over)
        return;
    // Bytes still waiting in the reply must reach the file before its length is compared below.
    if (m_reply->bytesAvailable() > 0) {
        OnReadyRead();
        if (m_over)
            return;
    }
    if (m_refusedRedirectStatus != 0) {
        End(netcode::kServerError, m_refusedRedirectStatus);
        return;
    }
    const QVariant statusValue = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.isValid() ? statusValue.toInt() : 0;
    if (status != 0 && (status < 200 || status >= 300)) {
        End(netcode::kServerError, status);
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        End(netcode::kRemoteError, RemoteCode(m_reply->error()));
        return;
    }
    if (status == 0) {
        End(netcode::kRemoteError, netcode::kRemoteGeneralFailure);
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With 5000 bytes announced and 4096 written, the file is discarded as cut short; without an
    // announced length there is nothing to compare.
    if (length.isValid() && length.toLongLong() != m_written) {
        End(netcode::kRemoteError, netcode::kRemoteConnectionClosed);
        return;
    }
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
        End(netcode::kFileError, FileCause(m_file->error()));
        return;
    }
    if (!m_file->commit()) {
        // Read before the reset, which destroys the file object that holds the error.
        const long cause = FileCause(m_file->error());
        m_file.reset();
        End(netcode::kFileError, cause);
        return;
    }
    // Dropped once committed, so that End finds no file to cancel.
    m_file.reset();
    ForgetResolvedPaths();
    End(netcode::kDone, static_cast<long>(m_written));
}

void UrlTransfer::End(long major, long minor)
{
    m_over = true;
    if (m_deadline)
        m_deadline->stop();
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    if (m_reply) {
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        if (!m_reply->isFinished())
            m_reply->abort();
        // Deletion is deferred because End can run inside one of the reply's own signals.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    CRequestUrl& request = m_request;
    auto ended = m_ended;
    // The owner frees this transfer later; the callback may free the request.
    ended(*this);
    // Nothing after the callback may use a member: a callback that starts a new request frees the
    // retired transfers, this one among them.
    const CStatus status(major, minor);
    if (request.statusCallback)
        request.statusCallback(CRequestNotice{&request, &status});
}

void UrlTransfer::Notify(long major, long minor)
{
    const CStatus status(major, minor);
    if (m_request.statusCallback)
        m_request.statusCallback(CRequestNotice{&m_request, &status});
}

#include "platform/system/SingleInstance.h"

#include "platform/core/PathResolver.h"
#include "platform/core/QtText.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
// Tries to ask or to listen, for when the holder goes or comes between the two.
constexpr int kClaimAttempts = 3;
const QByteArray kRaiseRequest = "raise\n";
// A request line is short; a peer that sends more than this is dropped.
constexpr qint64 kMaxRequestBytes = 256;

// What names the program folder itself, whatever path it is reached by (a
// link, a bind mount, a second mount of the same share): its device and
// inode. A folder that cannot be looked at is named by its canonical path.
std::string FolderIdentity(const CString& programFolder)
{
    const ResolvedPath resolved = ResolvePath(programFolder.IsEmpty() ? "." : programFolder.GetString());
    if (!resolved)
        return {};
    struct stat status {};
    if (::stat(resolved.native.c_str(), &status) == 0) {
        return "dev:" + std::to_string(static_cast<unsigned long long>(status.st_dev)) + ":ino:"
               + std::to_string(static_cast<unsigned long long>(status.st_ino));
    }
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(resolved.native, ec);
    std::string folder = ec ? resolved.native : canonical.string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return "path:" + folder;
}

QString SocketName(const CString& programName, const CString& programFolder)
{
    QString name = ToQString(programName);
    for (QChar& ch : name) {
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('_') && ch != QLatin1Char('.'))
            ch = QLatin1Char('_');
    }
    const QByteArray folderHash =
        QCryptographicHash::hash(QByteArray::fromStdString(FolderIdentity(programFolder)), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return name.left(40) + QStringLiteral("-") + QString::number(::getuid()) + QStringLiteral("-") +
           QString::fromLatin1(folderHash) + QStringLiteral(".instance");
}

// Whether the process at the other end of a connected local socket runs as
// this user.
bool PeerIsThisUser(qintptr descriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

} // namespace

struct SingleInstance::Impl {
    QString serverName;
    std::function<void()> raiseHandler; // before the server: its peers call it until the server is gone
    QLocalServer server;

    void OnNewConnection()
    {
        while (QLocalSocket* peer = server.nextPendingConnection()) {
            if (!PeerIsThisUser(peer->socketDescriptor())) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] { OnRequest(peer); });
            if (peer->bytesAvailable() > 0)
                OnRequest(peer);
        }
    }

    void OnRequest(QLocalSocket* peer)
    {
        while (peer->canReadLine()) {
            if (peer->readLine(kMaxRequestBytes) == kRaiseRequest && raiseHandler)
                raiseHandler();
        }
        if (peer->bytesAvailable() > kMaxRequestBytes)
            peer->abort();
    }

    enum class Answer { none, ours, stranger };

    // Whether another copy of this user listens (and took the request), or
    // someone else holds the name, or nobody.
    Answer AskRunningCopyToRaise() const
    {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(serverName);
        if (!socket.waitForConnected(kConnectTimeoutMs))
            return Answer::none;
        if (!PeerIsThisUser(socket.socketDescriptor()))
            return Answer::stranger;
        socket.write(kRaiseRequest);
        const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
        return sent ? Answer::ours : Answer::none;
    }
};

SingleInstance::SingleInstance(const CString& programName, const CString& programFolder)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->serverName = SocketName(programName, programFolder);
    m_impl->server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(&m_impl->server, &QLocalServer::newConnection, &m_impl->server,
                     [impl = m_impl.get()] { impl->OnNewConnection(); });
}

SingleInstance::~SingleInstance() = default;

BOOL SingleInstance::Claim()
{
    if (m_impl->server.isListening())
        return TRUE;
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        switch (m_impl->AskRunningCopyToRaise()) {
        case Impl::Answer::ours: return FALSE;
        case Impl::Answer::stranger: return TRUE; // not ours to obey: run unguarded
        case Impl::Answer::none: break;
        }
        // Binding the name is atomic: of two copies started at once one
        // listens, the other finds it on its next ask.
        if (m_impl->server.listen(m_impl->serverName))
            return TRUE;
        if (m_impl->server.serverError() != QAbstractSocket::AddressInUseError)
            return TRUE;
    }
    return TRUE;
}

void SingleInstance::SetRaiseHandler(std::function<void()> handler) { m_impl->raiseHandler = std::move(handler); }

bool SingleInstance::IsListening() const { return m_impl->server.isListening(); }

CString SingleInstance::ServerName() const { return FromQString(m_impl->serverName); }

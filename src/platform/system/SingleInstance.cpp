#include "platform/system/SingleInstance.h"

#include "platform/core/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
const QByteArray kRaiseRequest = "raise\n";
// A request line is short; a peer that sends more than this is dropped.
constexpr qint64 kMaxRequestBytes = 256;

QString SocketName(const CString& programName)
{
    QString name = ToQString(programName);
    for (QChar& ch : name) {
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('_') && ch != QLatin1Char('.'))
            ch = QLatin1Char('_');
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(name + QStringLiteral(".instance"));
    return QDir(QDir::tempPath()).filePath(name + QStringLiteral("-") + QString::number(::getuid()) +
                                           QStringLiteral(".instance"));
}

} // namespace

struct SingleInstance::Impl {
    QString serverName;
    std::function<void()> raiseHandler; // before the server: its peers call it until the server is gone
    QLocalServer server;

    void OnNewConnection()
    {
        while (QLocalSocket* peer = server.nextPendingConnection()) {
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

    // True when another copy listens and took the request.
    bool AskRunningCopyToRaise() const
    {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (!socket.waitForConnected(kConnectTimeoutMs))
            return false;
        socket.write(kRaiseRequest);
        const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
        return sent;
    }
};

SingleInstance::SingleInstance(const CString& programName) : m_impl(std::make_unique<Impl>())
{
    m_impl->serverName = SocketName(programName);
    m_impl->server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_impl->server, &QLocalServer::newConnection, &m_impl->server,
                     [impl = m_impl.get()] { impl->OnNewConnection(); });
}

SingleInstance::~SingleInstance() = default;

BOOL SingleInstance::Claim()
{
    if (m_impl->server.isListening())
        return TRUE;
    // Two copies started at once must not both find no server and replace
    // each other's socket: the check and the listen happen under one lock.
    QLockFile lock(m_impl->serverName + QStringLiteral(".lock"));
    lock.tryLock(kLockTimeoutMs); // a lock that cannot be had is waited for no longer
    if (m_impl->AskRunningCopyToRaise())
        return FALSE;
    QLocalServer::removeServer(m_impl->serverName);
    m_impl->server.listen(m_impl->serverName);
    return TRUE;
}

void SingleInstance::SetRaiseHandler(std::function<void()> handler) { m_impl->raiseHandler = std::move(handler); }

bool SingleInstance::IsListening() const { return m_impl->server.isListening(); }

CString SingleInstance::ServerName() const { return FromQString(m_impl->serverName); }

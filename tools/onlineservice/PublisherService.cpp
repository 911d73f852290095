/*
 * Routes requests that fall under one base path to the identify answer, a test answer or a stored
 * file. handleRequest cuts the base path off the URL and picks the method by the name that is
 * left; ordinary replies then go out through Answer, while ServeHostile writes raw bytes to the
 * socket. Start has to run before requests are answered, because the port it stores becomes part
 * of the address put into served text.
 */
#include "PublisherService.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr const char* kIdentifyProgram = "nph-identify";

bool IsPlainName(const QString& name)
{
    // The first character cannot be a dot and no slash matches, so ".." and "a/b" both fail and a
    // name cannot lead out of the folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}$"));
    return plain.match(name).hasMatch();
}

} // namespace

PublisherService::PublisherService(QDir root, QString basePath, bool testRoutes)
    : m_root(std::move(root)), m_basePath(std::move(basePath)), m_testRoutes(testRoutes)
{
    // handleRequest and BaseAddress rely on a slash at both ends: "vt" becomes "/vt/", and an
    // empty path becomes a single "/".
    if (!m_basePath.startsWith(QLatin1Char('/')))
        m_basePath.prepend(QLatin1Char('/'));
    if (!m_basePath.endsWith(QLatin1Char('/')))
        m_basePath.append(QLatin1Char('/'));
}

quint16 PublisherService::Start(const QHostAddress& address, quint16 port)
{
    m_address = address;
    // Keeps the port really bound, which differs from the argument when that is 0; a failed listen
    // gives 0.
    m_port = listen(address, port);
    return m_port;
}

QString PublisherService::BaseAddress() const
{
    return QStringLiteral("http://%1:%2%3").arg(m_address.toString()).arg(m_port).arg(m_basePath);
}

void PublisherService::Answer(const QHttpServerRequest& request, QTcpSocket* socket,
                              QHttpServerResponder::StatusCode status, const QByteArray& body, const QByteArray& type)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(body, type, status);
}

bool PublisherService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    // Returning false hands the request back to the base class, which then calls missingHandler.
    if (!path.startsWith(m_basePath))
        return false;
    const QString name = path.mid(m_basePath.size());
    if (name == QLatin1String(kIdentifyProgram))
        Identify(request, socket);
    else if (!(m_testRoutes && ServeHostile(name, socket)))
        ServeFile(name, request, socket);
    return true;
}

void PublisherService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Answer(request, socket, QHttpServerResponder::StatusCode::NotFound, "Not found\n");
}

void PublisherService::Identify(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The body is read as a form first, and the URL's query counts only when the body gives no
    // value.
    const QUrlQuery form(QString::fromUtf8(request.body()));
    QString provider = form.queryItemValue(QStringLiteral("ISP_USED"));
    if (provider.isEmpty())
        provider = request.query().queryItemValue(QStringLiteral("ISP_USED"));
    if (provider.isEmpty()) {
        Answer(request, socket, QHttpServerResponder::StatusCode::Forbidden, "ISP_USED is required\n");
        return;
    }
    QFile index(m_root.filePath(QStringLiteral("online.upd")));
    if (!index.open(QIODevice::ReadOnly)) {
        Answer(request, socket, QHttpServerResponder::StatusCode::InternalServerError, "No updates index\n");
        return;
    }
    QByteArray text = index.readAll();
    // The base address ends in a slash, so the index writes "{BASE}flag.upd" without one between.
    text.replace("{BASE}", BaseAddress().toUtf8());
    Answer(request, socket, QHttpServerResponder::StatusCode::Ok, text);
}

void PublisherService::ServeFile(const QString& name, const QHttpServerRequest& request, QTcpSocket* socket)
{
    QFile file(m_root.filePath(name));
    // The name is checked before open is tried, so a rejected name never touches the disk.
    if (!IsPlainName(name) || !file.open(QIODevice::ReadOnly)) {
        Answer(request, socket, QHttpServerResponder::StatusCode::NotFound, "Not found\n");
        return;
    }
    QByteArray bytes = file.readAll();
    if (name.endsWith(QLatin1String(".upd"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(".wuc"), Qt::CaseInsensitive))
        bytes.replace("{BASE}", BaseAddress().toUtf8());
    Answer(request, socket, QHttpServerResponder::StatusCode::Ok, bytes, "application/octet-stream");
}

bool PublisherService::ServeHostile(const QString& name, QTcpSocket* socket)
{
    if (name == QLatin1String("hostile-length.rcv")) {
        // Written raw to announce 100000 bytes while sending 11; disconnectFromHost still sends
        // what is queued before closing.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\nonly a part");
        socket->flush();
        socket->disconnectFromHost();
        return true;
    }
    if (name == QLatin1String("hostile-slow.rcv"))
        return true; // the request is held and never answered
    if (name == QLatin1String("hostile-trickle.rcv")) {
        // One byte every tenth of a second.
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        // The socket owns the timer, so the trickle stops when the socket is deleted.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(100);
        return true;
    }
    if (name == QLatin1String("hostile-huge.rcv")) {
        // 2 GB announced and 64 KB blocks sent for as long as the client
        // reads: the next block goes once the ones queued have gone out, so
        // a client that stops reading leaves the service idle.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\nConnection: close\r\n\r\n");
        auto sendMore = [socket] {
            // Checked before adding, so the queue stays below 320 KB (256 + 64).
            if (socket->bytesToWrite() < 256 * 1024)
                socket->write(QByteArray(64 * 1024, 'h'));
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, sendMore);
        sendMore();
        return true;
    }
    if (name == QLatin1String("hostile-elsewhere.rcv")) {
        // Same port and path as BaseAddress, but with a host name in place of the numeric address.
        const QByteArray target = QStringLiteral("http://localhost:%1%2online.upd").arg(m_port).arg(m_basePath).toUtf8();
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->flush();
        socket->disconnectFromHost();
        return true;
    }
    return false;
}

/*
 * Everything here runs from the event loop, so nothing is accepted or answered unless the test
 * keeps that loop turning. Each accepted socket gets a buffer, and its read handler gathers bytes
 * until a whole request is there, stores it, and looks up the route by path. Trickle and Endless
 * bodies are handed on to Feed, while the other answers are written in one go. A route must be set
 * before its request arrives.
 */
#include "LoopbackServer.h"

#include <QTcpSocket>
#include <QTimer>

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system choose a free port, so servers can run side by side; Port() tells
    // which one it was.
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { OnConnection(); });
}

LoopbackServer::~LoopbackServer()
{
    m_server.close();
}

void LoopbackServer::Route(const std::string& path, LoopbackRoute route)
{
    m_routes[path] = std::move(route);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

quint16 LoopbackServer::Port() const
{
    return m_server.serverPort();
}

void LoopbackServer::OnConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(&m_server);
        // The read handler keeps a plain pointer to the buffer. Holding it by unique_ptr keeps
        // that address valid when the vector grows for later connections.
        m_buffers.push_back(std::make_unique<QByteArray>());
        QByteArray* buffer = m_buffers.back().get();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            LoopbackRequest request;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            const int length = request.headers.value("content-length", "0").toInt();
            // The 4 is the blank line's "\r\n\r\n". With the header ending at 100 and a
            // Content-Length of 20, the handler waits until 124 bytes are there.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Stored before the route is looked up, so requests that get a 404 or no answer are
            // kept too.
            m_requests.push_back(request);

            const auto found = m_routes.find(request.path.toStdString());
            LoopbackRoute route = found != m_routes.end() ? found->second : LoopbackRoute{LoopbackRoute::Kind::Answer, 404, "missing", {}, 0};
            if (route.kind == LoopbackRoute::Kind::Silent)
                return;
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\n";
            for (const auto& [name, value] : route.headers)
                answer += name + ": " + value + "\r\n";
            if (route.kind == LoopbackRoute::Kind::Trickle || route.kind == LoopbackRoute::Kind::Endless) {
                if (route.announcedLength > 0)
                    answer += "Content-Length: " + QByteArray::number(route.announcedLength) + "\r\n";
                socket->write(answer + "Connection: close\r\n\r\n");
                Feed(socket, route);
                return;
            }
            // A Stall route without an announced length falls back to the body's true size.
            const bool announces = route.kind == LoopbackRoute::Kind::LyingLength ||
                                   (route.kind == LoopbackRoute::Kind::Stall && route.announcedLength > 0);
            const qint64 announced = announces ? route.announcedLength : route.body.size();
            answer += "Content-Length: " + QByteArray::number(announced) + "\r\n";
            if (route.kind != LoopbackRoute::Kind::Stall)
                answer += "Connection: close\r\n";
            answer += "\r\n" + route.body;
            socket->write(answer);
            socket->flush();
            // disconnectFromHost closes only after the pending bytes are written; a Stall socket
            // stays open.
            if (route.kind == LoopbackRoute::Kind::Answer || route.kind == LoopbackRoute::Kind::LyingLength)
                socket->disconnectFromHost();
        });
    }
}

void LoopbackServer::Feed(QTcpSocket* socket, const LoopbackRoute& route)
{
    auto* timer = new QTimer(socket);
    const bool trickle = route.kind == LoopbackRoute::Kind::Trickle;
    timer->start(trickle ? route.intervalMs : 0);
    // The lambda holds its own body, since the route is a local of the read handler and is gone
    // when the timer fires.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, trickle, body = route.body, sent = qsizetype(0)]() mutable {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (trickle) {
            socket->write(body.mid(sent % body.size(), 1));
            ++sent;
        } else if (socket->bytesToWrite() < 4 * body.size()) {
            // A new block is queued only while fewer than four wait unsent, so a slow client does
            // not make the socket's buffer grow without end.
            socket->write(body);
        }
    });
}

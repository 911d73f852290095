#pragma once
// A small HTTP server on 127.0.0.1 for the internet service's tests: each
// path answers as its route says, including the hostile answers a real
// server may give (a Content-Length longer than the body, a redirect to
// another host, a body that stalls, no answer at all, a body that trickles
// in or never ends). It keeps every
// request it received.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct LoopbackRoute {
    enum class Kind {
        Answer,      // status, headers, the body, Content-Length true
        LyingLength, // announces `announcedLength`, sends the body, closes
        Stall,       // headers and the body, then nothing more (connection held)
        Silent,      // reads the request and never answers
        Trickle,     // headers, then one byte of the body every `intervalMs`
        Endless,     // the body over and over until the client goes
                     // (announcing `announcedLength` when it is above 0)
    };
    Kind kind = Kind::Answer;
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 announcedLength = 0;
    int intervalMs = 0;
};

struct LoopbackRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void Route(const std::string& path, LoopbackRoute route);
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    quint16 Port() const;
    const std::vector<LoopbackRequest>& Requests() const { return m_requests; }

private:
    void OnConnection();
    // Sends a Trickle or Endless body on the socket until it closes.
    void Feed(QTcpSocket* socket, const LoopbackRoute& route);

    QTcpServer m_server;
    std::map<std::string, LoopbackRoute> m_routes;
    std::vector<LoopbackRequest> m_requests;
    std::vector<std::unique_ptr<QByteArray>> m_buffers;
};

#pragma once
// PublisherService: the sample's online service, on Qt's HTTP server. Under
// its base path it answers the identify program (the updates index, with
// every "{BASE}" of the stored index replaced by the service's own base
// address; refused with 403 without the form field "ISP_USED") and serves
// the files of its folder by plain name, the extras index "flag.upd" and
// the chronology files ("*.wuc") with their "{BASE}" replaced the same way,
// since they name files of the service by address. With test routes it also gives the
// answers of a misbehaving server: a Content-Length longer than the body
// ("hostile-length.rcv"), no answer at all ("hostile-slow.rcv") and a
// redirect to another host name ("hostile-elsewhere.rcv"), a body of one
// byte every tenth of a second ("hostile-trickle.rcv") and one that announces
// 2 GB and never ends ("hostile-huge.rcv").

#include <QAbstractHttpServer>
#include <QDir>
#include <QHttpServerResponder>
#include <QHostAddress>
#include <QString>

class QHttpServerRequest;
class QTcpSocket;

class PublisherService : public QAbstractHttpServer {
public:
    PublisherService(QDir root, QString basePath, bool testRoutes);

    // Listens on the address and port (0: a free one); the port, or 0.
    quint16 Start(const QHostAddress& address, quint16 port);
    // "http://<address>:<port>" followed by the base path.
    QString BaseAddress() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static void Answer(const QHttpServerRequest& request, QTcpSocket* socket, QHttpServerResponder::StatusCode status,
                       const QByteArray& body, const QByteArray& type = "text/plain");
    void Identify(const QHttpServerRequest& request, QTcpSocket* socket);
    void ServeFile(const QString& name, const QHttpServerRequest& request, QTcpSocket* socket);
    bool ServeHostile(const QString& name, QTcpSocket* socket);

    QDir m_root;
    QString m_basePath;
    bool m_testRoutes;
    QHostAddress m_address;
    quint16 m_port = 0;
};

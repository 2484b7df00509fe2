#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on loopback for tests that drive the real web engine.
// It serves fixed pages by path and records every request it receives with the
// headers and cookies the browser sent, so a test can ask what a page load carried.
class TestHttpServer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TestHttpServer)

public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // with the query, as on the request line
        QByteArray host; // the Host header
        QList<QPair<QByteArray, QByteArray>> headers;
        QMap<QByteArray, QByteArray> cookies;

        // Case-insensitive lookup of the first header of that name; empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    enum class Reply {
        Serve, // answer with the route's page
        Hang, // read the request and answer only on release()
    };

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    // Listens on 127.0.0.1, on the given port or one of the system's choosing.
    bool listen(quint16 port = 0);
    // Stops listening, so loads fail with a refused connection until listen.
    void close();
    quint16 port() const;

    // An address on this server under the given host name; *.localhost names
    // resolve to loopback inside the web engine without any resolver set-up.
    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const;

    void setPage(const QByteArray &path, const QByteArray &body,
        const QByteArray &contentType = "text/html; charset=utf-8");
    void setReply(const QByteArray &path, Reply reply);
    // Answers requests for path with "302 Found" to location.
    void setRedirect(const QByteArray &path, const QByteArray &location);
    // Answers the requests held for path with its page, and serves it from now on.
    void release(const QByteArray &path);

    QList<Request> requests() const { return m_requests; }
    // The requests for one path (query ignored) in arrival order.
    QList<Request> requestsFor(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const QByteArray &path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer *m_pServer = nullptr;
    QHash<QByteArray, QPair<QByteArray, QByteArray>> m_pages; // path -> (type, body)
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, QByteArray> m_redirects; // path -> location
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QList<QPair<QPointer<QTcpSocket>, Request>> m_held;
};

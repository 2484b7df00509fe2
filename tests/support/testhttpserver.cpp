/*
 * Speaks enough HTTP/1.1 to keep a browser going: an accepted socket collects bytes in its own
 * buffer until a request is complete, and the request is then recorded, answered and announced by
 * signal. Answers come from tables keyed by the path without its query, so a test steers the next
 * request by changing those tables. Requests for a hanging path wait in a list until release()
 * answers them. Everything is driven by socket signals, so nothing is served unless the event loop
 * of the server's thread runs.
 */
#include "support/testhttpserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// "/a?x=1" gives "/a"; a target without a query comes back unchanged.
QByteArray pathOnly(const QByteArray &target)
{
    const int query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

} // namespace

QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
    , m_pServer(new QTcpServer(this))
{
    connect(m_pServer, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen(quint16 port)
{
    return m_pServer->listen(QHostAddress::LocalHost, port);
}

void TestHttpServer::close()
{
    // This ends only the accepting of new connections; the sockets already accepted are children
    // of this object and are dropped one by one below.
    m_pServer->close();
    // Kept-alive connections would otherwise go on serving the browser.
    const auto sockets = findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets)
        socket->abort();
}

void TestHttpServer::release(const QByteArray &path)
{
    // The hang must be lifted before the loop, because answer() looks it up again and would put
    // the request straight back on the held list.
    m_replies.remove(path);
    // The loop walks a copy while m_held is rebuilt with the requests for other paths. Entries
    // whose socket has been deleted meanwhile are dropped.
    const auto held = m_held;
    m_held.clear();
    for (const auto &entry : held) {
        if (!entry.first)
            continue;
        if (pathOnly(entry.second.path) == path)
            answer(entry.first, entry.second);
        else
            m_held.append(entry);
    }
}

quint16 TestHttpServer::port() const
{
    return m_pServer->serverPort();
}

QString TestHttpServer::url(const QString &path, const QString &host) const
{
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port()).arg(path);
}

void TestHttpServer::setPage(
    const QByteArray &path, const QByteArray &body, const QByteArray &contentType)
{
    // Storing a page also lifts a hang on its path, but requests already held stay held until
    // release(). A redirect set for the same path still wins over the page.
    m_pages.insert(path, qMakePair(contentType, body));
    m_replies.remove(path);
}

void TestHttpServer::setReply(const QByteArray &path, Reply reply)
{
    m_replies.insert(path, reply);
}

void TestHttpServer::setRedirect(const QByteArray &path, const QByteArray &location)
{
    m_redirects.insert(path, location);
}

QList<TestHttpServer::Request> TestHttpServer::requestsFor(const QByteArray &path) const
{
    QList<Request> found;
    for (const Request &r : m_requests) {
        if (pathOnly(r.path) == path)
            found.append(r);
    }
    return found;
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_pServer->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket is still emitting when this runs, so it is deleted later rather than here.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Browsers keep connections alive and may send several requests on one.
    for (;;) {
        // Without the blank line that ends the headers the bytes stay in the buffer, and the next
        // readyRead goes on from there.
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        int bodyLength = 0;
        Request request;
        // value() yields an empty array for a missing part, so a malformed request line gives an
        // empty method or path instead of an index out of range.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append(qMakePair(name, value));
            if (name.compare("Host", Qt::CaseInsensitive) == 0) {
                request.host = value;
            } else if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                bodyLength = value.toInt();
            } else if (name.compare("Cookie", Qt::CaseInsensitive) == 0) {
                for (const QByteArray &pair : value.split(';')) {
                    const int eq = pair.indexOf('=');
                    if (eq <= 0)
                        continue;
                    request.cookies.insert(pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed());
                }
            }
        }
        // With the blank line at 100 and a Content-Length of 20, 124 bytes are needed. Until they
        // are there nothing is recorded, and the headers are parsed afresh on the next read.
        if (buffer.size() < end + 4 + bodyLength)
            return;
        buffer.remove(0, end + 4 + bodyLength);
        m_requests.append(request);
        answer(socket, request);
        emit requestReceived(pathOnly(request.path));
    }
}

void TestHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    const QByteArray path = pathOnly(request.path);
    // The order decides: a hang comes before a redirect, a redirect before a page, and a path with
    // none of them gets a 404. Paths without an entry count as Serve.
    if (m_replies.value(path, Reply::Serve) == Reply::Hang) {
        m_held.append(qMakePair(QPointer<QTcpSocket>(socket), request));
        return;
    }
    const auto page = m_pages.constFind(path);
    const auto redirect = m_redirects.constFind(path);
    QByteArray response;
    if (redirect != m_redirects.constEnd()) {
        // The connection stays open, so the zero length is what tells the browser that the answer
        // is over.
        response = "HTTP/1.1 302 Found\r\nLocation: " + redirect.value()
            + "\r\nCache-Control: no-store\r\nContent-Length: 0\r\n\r\n";
    } else if (page == m_pages.constEnd()) {
        const QByteArray body = "not found";
        response = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    } else {
        response = "HTTP/1.1 200 OK\r\nContent-Type: " + page->first
            + "\r\nCache-Control: no-store\r\nContent-Length: "
            + QByteArray::number(page->second.size()) + "\r\n\r\n" + page->second;
    }
    socket->write(response);
}

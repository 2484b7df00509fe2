/*
 * Takes each waiting connection off the server, gathers its request in a property of the socket
 * and, once the blank line that ends the headers is in, writes the whole response and closes.
 */
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

// Answers every request on server with page, uncached, until the server goes:
// the loopback web server the page benchmarks load from.
inline void servePage(QTcpServer *server, const QByteArray &page)
{
    QObject::connect(server, &QTcpServer::newConnection, server, [server, page] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, page] {
                // The headers may come in pieces; joining them with the earlier bytes finds a
                // blank line split between two reads.
                const QByteArray request
                    = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                              "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                socket->disconnectFromHost();
            });
        }
    });
}

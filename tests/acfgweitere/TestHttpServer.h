#pragma once
// A one-request-at-a-time HTTP server on 127.0.0.1 for the connection tests:
// answers every request with the scripted status and body, or not at all.
// Records the last request (request line, headers, body).

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class TestHttpServer : public QObject {
public:
    int Status = 200;
    QByteArray Antwort;
    bool Schweigen = false;  // never answer (time-out tests)
    QByteArray LetzteAnfrage;

    TestHttpServer() {
        FServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = FServer.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Lies(*s); });
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1").arg(FServer.serverPort()); }

private:
    void Lies(QTcpSocket& s) {
        FPuffer[&s] += s.readAll();
        const QByteArray& p = FPuffer[&s];
        const int ende = p.indexOf("\r\n\r\n");
        if (ende < 0) return;
        int laenge = 0;
        for (const QByteArray& z : p.left(ende).split('\n'))
            if (z.toLower().startsWith("content-length:")) laenge = z.mid(15).trimmed().toInt();
        if (p.size() < ende + 4 + laenge) return;
        LetzteAnfrage = p;
        if (Schweigen) return;
        s.write("HTTP/1.1 " + QByteArray::number(Status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
                QByteArray::number(Antwort.size()) + "\r\nConnection: close\r\n\r\n" + Antwort);
        s.flush();
        s.disconnectFromHost();
    }
    QTcpServer FServer;
    QHash<QTcpSocket*, QByteArray> FPuffer;
};

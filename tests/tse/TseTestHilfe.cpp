/*
 * Implements the test helpers: a local HTTP server that answers each path from a table, in-memory
 * ZIP archives built with libarchive, and a driver folder written into the test directory. The
 * server keeps a read buffer per socket and answers once a request's header is complete.
 * Treiberpaket builds on Baue; Installiere writes the same program list and manifest layout
 * directly, without a package.
 */
#include "TseTestHilfe.h"

#include "testkit/TestUmgebung.h"
#include "tse/TTSE_TreiberUmgebung.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <archive.h>
#include <archive_entry.h>

// Port 0 lets the system choose a free port; the port is kept as the object name, from which Url
// builds the address.
TseHttpServer::TseHttpServer() {
    auto* server = new QTcpServer(this);
    server->listen(QHostAddress::LocalHost, 0);
    setObjectName(QString::number(server->serverPort()));
    QObject::connect(server, &QTcpServer::newConnection, this, [this, server] {
        while (QTcpSocket* s = server->nextPendingConnection()) {
            // Sockets are parented to the server object, so they are deleted with it.
            s->setParent(this);
            QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] {
                QByteArray& p = FPuffer[s];
                p += s->readAll();
                // Waits until the request header ends with an empty line.
                if (!p.contains("\r\n\r\n")) return;
                // The path is the second token of the request line, e.g. "GET /treiber/x HTTP/1.1"
                // gives "/treiber/x".
                const QByteArray pfad = p.split(' ').value(1);
                Anfragen << pfad;
                p.clear();
                // Unknown paths get 404 with the body "nicht da".
                const Antwort a = Pfade.value(pfad, Antwort{404, "nicht da"});
                if (a.Schweigen) return;
                // A larger announced length than the body makes the client see the connection
                // close before the body is complete.
                const qint64 laenge = a.AngekuendigteLaenge >= 0 ? a.AngekuendigteLaenge : a.Body.size();
                s->write("HTTP/1.1 " + QByteArray::number(a.Status) + " X\r\nContent-Length: " + QByteArray::number(laenge) +
                         "\r\nConnection: close\r\n\r\n" + a.Body);
                s->flush();
                s->disconnectFromHost();
            });
        }
    });
}

QString TseHttpServer::Url() const { return QStringLiteral("http://127.0.0.1:") + objectName(); }

namespace TseZip {
// The archive is written into a fixed 4 MiB buffer, which is cut to the bytes actually used. Names
// are stored as given, so entries such as "../x" stay in the archive.
QByteArray Baue(const QList<Eintrag>& eintraege) {
    QByteArray puffer(4 * 1024 * 1024, '\0');
    size_t benutzt = 0;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, puffer.data(), size_t(puffer.size()), &benutzt);
    for (const Eintrag& e : eintraege) {
        archive_entry* en = archive_entry_new();
        archive_entry_set_pathname(en, e.Name.toUtf8().constData());
        archive_entry_set_perm(en, 0755);
        switch (e.Typ) {
            case Eintrag::Datei:
                archive_entry_set_filetype(en, AE_IFREG);
                archive_entry_set_size(en, e.Daten.size());
                break;
            case Eintrag::Ordner: archive_entry_set_filetype(en, AE_IFDIR); break;
            case Eintrag::Symlink:
                archive_entry_set_filetype(en, AE_IFLNK);
                archive_entry_set_symlink(en, e.Ziel.toUtf8().constData());
                break;
        }
        archive_write_header(a, en);
        // Only regular files carry data; folders and links have a header only.
        if (e.Typ == Eintrag::Datei) archive_write_data(a, e.Daten.constData(), size_t(e.Daten.size()));
        archive_entry_free(en);
    }
    archive_write_close(a);
    archive_write_free(a);
    puffer.truncate(qsizetype(benutzt));
    return puffer;
}

// Contains the installer program as a shell script, a versionen.ini giving every driver program
// the same version with one service name, and each program of Programme().
QByteArray Treiberpaket(const QString& programm, const QString& version) {
    const QByteArray manifest = "[Versionen]\nTSEManager=" + version.toUtf8() + "\nePOSDevice=" + version.toUtf8() +
                                "\nStorageHandler=" + version.toUtf8() + "\nEpsonTSEMonitor=" + version.toUtf8() +
                                "\n[Dienste]\nStorageHandler=StorageHandlerSvc\n";
    QList<Eintrag> e{{programm, "#!/bin/sh\n"}, {QStringLiteral("versionen.ini"), manifest}};
    for (const QString& p : TTSE_TreiberUmgebung::Programme()) e << Eintrag{p, "programm"};
    return Baue(e);
}
}  // namespace TseZip

namespace TseTreiber {
QString Wurzel() { return QDir(TestUmgebung::Verzeichnis()).filePath(QStringLiteral("treiber")); }

// Writes each program file, a manifest with one version entry per program and a dienste.ini with
// the two service states; QSettings writes both files when it goes out of scope.
void Installiere(const QString& version, const QString& tseManager, const QString& eposDevice) {
    const QDir d(QDir(Wurzel()).filePath(TTSE_TreiberUmgebung::Unterordner()));
    QDir().mkpath(d.absolutePath());
    for (const QString& p : TTSE_TreiberUmgebung::Programme()) {
        QFile f(d.filePath(p));
        f.open(QIODevice::WriteOnly);
        f.write("programm");
    }
    QSettings m(d.filePath(TTSE_TreiberUmgebung::Manifest()), QSettings::IniFormat);
    for (const QString& p : TTSE_TreiberUmgebung::Programme()) m.setValue(QStringLiteral("Versionen/") + p, version);
    QSettings s(d.filePath(QStringLiteral("dienste.ini")), QSettings::IniFormat);
    s.setValue(QStringLiteral("Dienste/TSEManager"), tseManager);
    s.setValue(QStringLiteral("Dienste/ePOSDevice"), eposDevice);
}
}  // namespace TseTreiber

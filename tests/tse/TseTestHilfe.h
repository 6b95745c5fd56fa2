#pragma once
// Helpers of the TSE tests: an HTTP server on 127.0.0.1 with one scripted
// answer per path, ZIP archives built with libarchive (also hostile ones),
// a clock that jumps, a driver folder in the test's directory and a device
// that counts its calls.

#include "tse/TTSE_SimGeraet.h"
#include "tse/TTSE_Uhr.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class TseHttpServer : public QObject {
public:
    struct Antwort {
        int Status = 200;
        QByteArray Body;
        qint64 AngekuendigteLaenge = -1;  // > body size: the connection closes early
        bool Schweigen = false;           // never answer
    };
    QHash<QByteArray, Antwort> Pfade;  // unknown paths get 404
    QList<QByteArray> Anfragen;

    TseHttpServer();
    QString Url() const;

private:
    QHash<QTcpSocket*, QByteArray> FPuffer;
};

namespace TseZip {
struct Eintrag {
    QString Name;
    QByteArray Daten;
    enum Art { Datei, Ordner, Symlink } Typ = Datei;
    QString Ziel;  // of a link
};
QByteArray Baue(const QList<Eintrag>& eintraege);
// The driver package of version: program, the four driver programs and the manifest.
QByteArray Treiberpaket(const QString& programm, const QString& version);
}  // namespace TseZip

class TestUhr : public TTSE_Uhr {
public:
    qint64 Jetzt = 1'700'000'000'000;
    int Wartezeiten = 0;
    qint64 JetztMs() const override { return Jetzt; }
    void Warte(int ms) override {
        Jetzt += ms;
        ++Wartezeiten;
    }
};

// The simulated device, counting the calls that reach it.
class ZaehlGeraet : public TTSE_SimGeraet {
public:
    using TTSE_SimGeraet::TTSE_SimGeraet;
    static inline int Aufrufe = 0;
    int TSE_Aktiv_Daten(TTSE_KassenDaten& d) override { return ++Aufrufe, TTSE_SimGeraet::TSE_Aktiv_Daten(d); }
    int TSE_Inaktiv_Daten(QString& s) override { return ++Aufrufe, TTSE_SimGeraet::TSE_Inaktiv_Daten(s); }
    int TSE_Aktivieren(int a, int t, int p, int r, TTSE_KassenDaten& d) override {
        return ++Aufrufe, TTSE_SimGeraet::TSE_Aktivieren(a, t, p, r, d);
    }
    int TSE_Connect(int a, int t, int r, TTSE_KassenDaten& d) override { return ++Aufrufe, TTSE_SimGeraet::TSE_Connect(a, t, r, d); }
    int TSE_UnblockPINs(int p, int a, int t) override { return ++Aufrufe, TTSE_SimGeraet::TSE_UnblockPINs(p, a, t); }
};

namespace TseTreiber {
// The simulated driver root of the test.
QString Wurzel();
// Installs a driver of the version there; the services' states as given.
void Installiere(const QString& version, const QString& tseManager = QStringLiteral("Running"),
                 const QString& eposDevice = QStringLiteral("Running"));
}  // namespace TseTreiber

#pragma once
// The simulated TSE of demo installations (program ini [TSE] Geraet=Simulation).
// It behaves like a device plugged into this till and keeps its state in a
// file of its own (tse-simulation.ini in the data directory), so that an
// activation survives the end of the program:
//   Zustand 3  new device: the till can be activated (PINs and PUK are set);
//   Zustand 5  initialised for another till: the till can connect with the PINs;
//   Zustand 6  active for this till; 7 when the certificate ends within 90
//              days or fewer than 1000 signatures remain;
//   Eingesteckt=false: no device found (2).
// The PUK is kept only as a salted hash, as a device would check it.

#include "TZEV_TSE_Mani.h"

class TTSE_SimGeraet : public TZEV_TSE_Mani {
public:
    explicit TTSE_SimGeraet(QString datei = {});  // empty: the data directory's file

    bool KasseOffen() override;
    int TSE_Aktiv_Daten(TTSE_KassenDaten& daten) override;
    int TSE_Inaktiv_Daten(QString& seriennummer) override;
    int TSE_Aktivieren(int adminPin, int timeAdminPin, int puk, int rid, TTSE_KassenDaten& daten) override;
    int TSE_Connect(int adminPin, int timeAdminPin, int rid, TTSE_KassenDaten& daten) override;
    int TSE_UnblockPINs(int puk, int adminPin, int timeAdminPin) override;

    const QString& Datei() const { return FDatei; }
    static QString KassenIdVon(int rid);

private:
    struct Stand {
        int Zustand = 3;
        bool Eingesteckt = true;
        bool KasseOffen = false;
        QString Seriennummer;
        QString KassenId;
        int AdminPin = 0;
        int TimeAdminPin = 0;
        QByteArray PukSalz;
        QByteArray PukHash;
        QDate GueltigBis;
        qint64 Signaturen = 0;
    };
    Stand Lies() const;
    void Schreibe(const Stand& s) const;
    int Antwort(const Stand& s);  // notes expiry and signatures, gives 6 or 7 for an active device
    int Verbinde(Stand& s, int rid, TTSE_KassenDaten& daten);  // the device now serves this till
    static QByteArray Hash(const QByteArray& salz, int puk);
    QString FDatei;
};

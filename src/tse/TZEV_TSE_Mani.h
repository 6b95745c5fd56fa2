#pragma once
// The fiscal security device (TSE) of this till as the TSE window drives it.
// Every device call returns a status code (CTSE_Status_ToDo gives its text)
// and leaves the certificate's expiry and the remaining signatures behind.
// PINs and PUK are handed to the device only: no implementation logs them.
//
// One shared instance per program: Glob_TSE_Mani_Get_Instance when a window
// needs it, Glob_TSE_Mani_Realease_Instance when it is done. The program
// ini's [TSE] Geraet=Simulation chooses the simulated device of demo
// installations (TTSE_SimGeraet); without it no device can be reached on
// this platform and every device call answers 2 (no TSE found).

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

// What the device tells about the till it is connected to.
struct TTSE_KassenDaten {
    QString KassenId;
    QString Seriennummer;
    int AdminPin = 0;
    int TimeAdminPin = 0;
};

class TZEV_TSE_Mani {
public:
    virtual ~TZEV_TSE_Mani() = default;

    // The till parameter TSEAKTIV.
    bool TSE_Aktiv() const;
    void TSE_Parameter_Schalten(bool an);

    virtual bool KasseOffen() = 0;
    virtual int TSE_Aktiv_Daten(TTSE_KassenDaten& daten) = 0;
    virtual int TSE_Inaktiv_Daten(QString& seriennummer) = 0;
    virtual int TSE_Aktivieren(int adminPin, int timeAdminPin, int puk, int rid, TTSE_KassenDaten& daten) = 0;
    virtual int TSE_Connect(int adminPin, int timeAdminPin, int rid, TTSE_KassenDaten& daten) = 0;
    virtual int TSE_UnblockPINs(int puk, int adminPin, int timeAdminPin) = 0;
    // Checks the master data a signing till needs and tells the user what is missing.
    void Testen_Stammdaten_Allgemein(int rid);

    // After each device call; an invalid date and 0 when the device did not say.
    QDate ZertifikatGueltigBis() const { return FGueltigBis; }
    qint64 VerbleibendeSignaturen() const { return FSignaturen; }

    static std::shared_ptr<TZEV_TSE_Mani> Glob_TSE_Mani_Get_Instance();
    static void Glob_TSE_Mani_Realease_Instance(std::shared_ptr<TZEV_TSE_Mani>& instanz);
    // Seam: tests install their own device; an empty function restores the setting's choice.
    static void InstallFabrik(std::function<std::unique_ptr<TZEV_TSE_Mani>()> fabrik);

protected:
    QDate FGueltigBis;
    qint64 FSignaturen = 0;
};

// No device reachable: every call answers "no TSE found".
class TTSE_KeinGeraet : public TZEV_TSE_Mani {
public:
    bool KasseOffen() override { return false; }
    int TSE_Aktiv_Daten(TTSE_KassenDaten&) override { return 2; }
    int TSE_Inaktiv_Daten(QString&) override { return 2; }
    int TSE_Aktivieren(int, int, int, int, TTSE_KassenDaten&) override { return 2; }
    int TSE_Connect(int, int, int, TTSE_KassenDaten&) override { return 2; }
    int TSE_UnblockPINs(int, int, int) override { return 2; }
};

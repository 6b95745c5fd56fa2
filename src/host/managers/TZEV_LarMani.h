#pragma once
// The service types (Tlarfile) with every field, for the service-type dialog:
// read one, write, delete and the next free number. Lists that only offer
// service types read TZEV_LarMani_Simple.

#include <QString>
#include <QStringList>

struct TLeistungsartSatz {
    int Nummer = 0;
    QString Bezeichnung;
    bool Aktiv = true;
    double Preis = 0;
    QString MwSt;  // short designation of the VAT rate
    bool operator==(const TLeistungsartSatz&) const = default;
};

class TZEV_LarMani {
public:
    static constexpr int CMaxBezeichnung = 40;
    static bool Lesen(int nummer, TLeistungsartSatz& satz);
    // Refuses with an Exception in German: number outside 1 to 99999, empty or
    // too long designation, negative price, a taken number (new) or a missing one.
    static void Speichern(const TLeistungsartSatz& satz, bool neu);
    static void Loeschen(int nummer);
    static int NaechsteNummer();
    // The short designations of the VAT table, each once.
    static QStringList MwStKuerzel();
};

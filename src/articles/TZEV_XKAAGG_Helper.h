#pragma once
// Display of condition values of the rules for alternative size runs: the
// partners' numbers and names and the article attributes' names. One instance
// for the process; Laden reads partners and attributes afresh.

#include "host/managers/TGeschaeftspartnerListe.h"
#include "host/managers/TZEV_MerkmalMani.h"

#include <QString>
#include <memory>

class TZEV_XKAAGG_Helper {
public:
    static TZEV_XKAAGG_Helper& Instanz();
    void Laden();

    // The partner's number for the id in text form, -1 when it is null or unknown.
    int KuliNr_4_GepId(const QString& id);
    // Types 2 and 3: "[number] name"; type 4: the attribute's name; else empty.
    QString Wert2Text(int typ, const QString& wert);
    TZEV_ArtikelMerkmal_Helper& Merkmale();

private:
    void Sicherstellen();
    std::unique_ptr<TGeschaeftspartnerListe> FPartner;
    std::unique_ptr<TZEV_ArtikelMerkmal_Helper> FMerkmale;  // created on first request
};

/*
 * Loads business partners and article attributes on first need, keeps them for the process and
 * turns stored condition values into display text.
 */
#include "TZEV_XKAAGG_Helper.h"

#include "host/TIntPair2String.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/managers/TZEV_TalternGGmani.h"

TZEV_XKAAGG_Helper& TZEV_XKAAGG_Helper::Instanz() {
    static TZEV_XKAAGG_Helper h;
    return h;
}

void TZEV_XKAAGG_Helper::Laden() {
    FPartner = std::make_unique<TGeschaeftspartnerListe>();
    FPartner->Laden();
    // The attribute helper is dropped so that the next Merkmale call builds it afresh.
    FMerkmale.reset();
}

void TZEV_XKAAGG_Helper::Sicherstellen() {
    // Loads only on first use; later reloads go through Laden.
    if (!FPartner) Laden();
}

TZEV_ArtikelMerkmal_Helper& TZEV_XKAAGG_Helper::Merkmale() {
    if (!FMerkmale) FMerkmale = std::make_unique<TZEV_ArtikelMerkmal_Helper>(CQLN_MerkmalTyp_Artikel);
    return *FMerkmale;
}

int TZEV_XKAAGG_Helper::KuliNr_4_GepId(const QString& id) {
    try {
        Sicherstellen();
        const TIntPair p = String2TIntPair(id);
        // A null id is never searched. A thrown exception is registered and also gives -1.
        const TGpEintrag* e = p.IsNull() ? nullptr : FPartner->Suche(p);
        return e ? e->Nummer : -1;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XKAAGG_Helper.KuliNr_4_GepId"), e, false);
        return -1;
    }
}

QString TZEV_XKAAGG_Helper::Wert2Text(int typ, const QString& wert) {
    if (typ == CAAGBHersteller || typ == CAAGBLieferant) {
        Sicherstellen();
        const TIntPair p = String2TIntPair(wert);
        // An unknown partner shows as "[-1]" followed by whatever name FPartner gives.
        return QStringLiteral("[%1] %2").arg(KuliNr_4_GepId(wert)).arg(FPartner->Name(p));
    }
    if (typ == CAAGBMerkmal) {
        TIntTrio id;
        // A value that does not parse as a trio gives empty text.
        return TIntTrioText::AusText(wert, id) ? Merkmale().GetMerkmalName_4_ID(id) : QString();
    }
    return {};
}

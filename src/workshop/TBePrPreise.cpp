/*
 * Reads the service articles and every stored price into two maps, builds one row per service
 * article for a processing method, and writes the changed rows back within one QLNBuchung.
 * LeseArtikel and LeseBAVAFile fill the maps that Zeilen reads. Zeilen also sets FLFNR, the first
 * running number Buchen gives to new prices. Buchen checks every changed price before it writes,
 * restores FLFNR when the posting throws, and after success clears it and reads the prices again,
 * so Zeilen must run again before the next posting.
 */
#include "TBePrPreise.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"

#include <cmath>
#include <limits>

namespace {
constexpr int CBuchungsArt = 67;

// Looks up exactly one price by method and running number on the primary index; ClearBuffer keeps
// fields of the last record out of the key. On success the record stays in the buffer, ready for
// Write(wrdonUpdate) or Write(wrdonDelete).
bool LesePreis(Tbavafile& f, const TIntTrio& verfahren, qint32 lfnr) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Verfahren.SetKeyWert(verfahren);
    f.Lfnr.SetKeyWert(lfnr);
    return f.Get_eq();
}

// The largest running number stored for the method now (0: none), read in the posting.
qint32 HoechsteLfnr(const TIntTrio& verfahren) {
    Tbavafile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Verfahren.SetKeyWert(verfahren);
    // Get_le from the largest key finds the method's last record; when the method has none it may
    // land on another method's record, hence the Verfahren check. Example: stored numbers 3 and 7
    // give 7.
    f.Lfnr.SetKeyWert(std::numeric_limits<qint32>::max());
    const qint32 lfnr = f.Get_le() && f.Verfahren.GetWert() == verfahren ? f.Lfnr.GetWert() : 0;
    f.Close();
    return lfnr;
}

bool InVerwendung(const TIntTrio& verfahren, qint32 lfnr) {
    Tbaubfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.Verfahren.SetFilter(verfahren);
    f.Lfnr.SetFilter(lfnr);
    // One match is enough to know that the price is in use.
    f.ExtendedMaxReceive_Set(1);
    const bool benutzt = f.Get_exists_extMode();
    f.Close();
    return benutzt;
}

// Rounds to whole cents, e.g. 3.14159 → 314.159 → 314 → 3.14.
double Cent(double preis) { return std::round(preis * 100.0) / 100.0; }
}  // namespace

void TBePrPreise::LeseArtikel() {
    FPS1Liste.clear();
    TAAFile aa;
    aa.Open(254, -1);
    aa.ClearBuffer();
    aa.ExtendedFilterClear();
    aa.Pruefschaerfe.SetFilter(TZEV_ArtikelDienst::CPruefschaerfeDienstleistung);
    // QMap::insert replaces, so of two articles with one ProduktId the last one read keeps its
    // designation.
    for (bool ok = aa.Get_first_extMode(); ok; ok = aa.Get_next_extMode())
        if (!aa.ProduktId.GetWert().IsEmpty()) FPS1Liste.insert(aa.ProduktId.GetWert(), aa.Bezeichnung.GetWert());
    aa.Close();
}

void TBePrPreise::LeseBAVAFile() {
    FBAVAListe.clear();
    Tbavafile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        const TbavaSatz s{f.Verfahren.GetWert(), f.Lfnr.GetWert(), f.Artikel.GetWert(), f.IstVK.GetWert(), f.Frei.GetWert()};
        FBAVAListe.insert({s.Verfahren, s.Artikel}, s);
    }
    f.Close();
}

QList<TBePrZeile> TBePrPreise::Zeilen(const TIntTrio& verfahren) {
    QList<TBePrZeile> zeilen;
    FLFNR = 0;
    // every stored price of the method counts, also of articles no longer
    // service articles: their running numbers are taken
    for (const TbavaSatz& s : FBAVAListe)
        if (s.Verfahren == verfahren) FLFNR = qMax(FLFNR, s.Lfnr);
    for (auto it = FPS1Liste.cbegin(); it != FPS1Liste.cend(); ++it) {
        TBePrZeile z{verfahren, 0, it.key(), it.value()};
        const auto gespeichert = FBAVAListe.constFind({verfahren, it.key()});
        if (gespeichert != FBAVAListe.cend()) {
            z.Lfnr = gespeichert->Lfnr;
            z.IstVK = gespeichert->IstVK;
            z.Gecheckt = true;
        }
        zeilen << z;
    }
    // Example: stored numbers 1 and 4 leave FLFNR at 4, so the next new price gets 5; with no
    // stored price it gets 1.
    ++FLFNR;
    return zeilen;
}

bool TBePrPreise::Buchen(const QList<TBePrZeile>& zeilen) {
    for (const TBePrZeile& z : zeilen)
        if (z.Geaendert && z.Gecheckt && !PreisGueltig(z.IstVK))
            throw Exception::BenutzerFehler(
                QStringLiteral("Der Preis für „%1“ muss zwischen 0 und 9999999,99 liegen.").arg(z.Bezeichnung));
    const QString ktx = QStringLiteral("TbeprConfigFrm.btnSpeichernClick");
    bool inVerwendung = false;
    const qint32 naechste = FLFNR;
    try {
        QLNBuchung b(CBuchungsArt, ktx);
        Tbavafile f;
        f.Open(254, -1);
        const auto einfuegen = [&f](const TBePrZeile& z, qint32 lfnr) {
            f.ClearBuffer();
            f.Verfahren.SetWert(z.Verfahren);
            f.Lfnr.SetWert(lfnr);
            f.Artikel.SetWert(z.Artikel);
            f.IstVK.SetWert(Cent(z.IstVK));
            f.Frei.SetWert(0);
            f.Write(wrdonInsert);
        };
        for (const TBePrZeile& z : zeilen) {
            if (!z.Geaendert) continue;
            if (z.Lfnr == 0) {
                if (!z.Gecheckt) continue;  // never stored, nothing to take back
                // another workstation may have stored prices since the list was read
                FLFNR = qMax(FLFNR, HoechsteLfnr(z.Verfahren) + 1);
                einfuegen(z, FLFNR++);
            } else if (z.Gecheckt) {
                if (LesePreis(f, z.Verfahren, z.Lfnr)) {
                    f.IstVK.SetWert(Cent(z.IstVK));
                    f.Write(wrdonUpdate);
                } else {
                    einfuegen(z, z.Lfnr);  // deleted meanwhile elsewhere: the price entered is stored again
                }
            } else if (InVerwendung(z.Verfahren, z.Lfnr)) {
                inVerwendung = true;
            } else if (LesePreis(f, z.Verfahren, z.Lfnr)) {
                f.Write(wrdonDelete);
            }
        }
        f.Close();
        b.Ende(ktx);
    } catch (...) {
        FLFNR = naechste;  // rolled back: the numbers are free again
        throw;
    }
    // Stays zero until Zeilen runs again on the freshly read prices.
    FLFNR = 0;
    LeseBAVAFile();
    return inVerwendung;
}

// Demo installation: the standard article number format the demo articles
// carry (a six-digit running number) and a shoe format built from the upper
// material, a hyphen and a five-digit running number, each with the number
// range of the head office.

#include "TDemoDatenbank.h"

#include "host/managers/TArtFmtMani.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/TAAFile.h"

namespace TDemoDatenbank {
void FuelleArtikelnummernformate() {
    TArtFmtSingleFmt standard;
    standard.Kennung = QStringLiteral("STANDARD");
    standard.Beschreibung = QStringLiteral("Sechsstellige laufende Nummer");
    standard.AktivKz = CAktivKzStandard;
    standard.Segmente << TAFSegmentProps{AFS_LaufendeNummer, 6, 1, 0, {}, {}, {}};
    TArtFmtMani::Speichern(standard, {}, true);
    // The head office numbers on after the highest demo article number.
    qint64 hoechste = 0;
    TAAFile aa;
    aa.OpenNew(-1);
    for (bool ok = aa.Get_first(); ok; ok = aa.Get_next()) hoechste = qMax(hoechste, aa.ArtNr.GetWert().toLongLong());
    aa.Close();
    TArtNrKreis kreis = *TArtFmtMani::Nummernkreis(1, standard.Kennung);
    kreis.Naechste = hoechste + 1;
    TArtFmtMani::NummernkreisSchreiben(kreis);

    const TZEV_ArtikelMerkmal_Helper merkmale;
    for (const TZEV_Merkmal& m : merkmale.MerkmalListe()) {
        if (m.Name != QStringLiteral("Obermaterial")) continue;
        TArtFmtSingleFmt schuhe;
        schuhe.Kennung = QStringLiteral("SCHUHE01");
        schuhe.Beschreibung = QStringLiteral("Obermaterial - laufende Nummer");
        schuhe.Segmente << TAFSegmentProps{AFS_Merkmal, 3, 1, 0, {}, m.Id, {}}
                        << TAFSegmentProps{AFS_Trenner, 1, 1, 5, {}, {}, {}}
                        << TAFSegmentProps{AFS_LaufendeNummer, 5, 1, 0, {}, {}, {}};
        TArtFmtMani::Speichern(schuhe, {}, true);
    }
}
}  // namespace TDemoDatenbank

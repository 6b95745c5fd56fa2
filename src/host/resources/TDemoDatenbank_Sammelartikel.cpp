// Demo installation: collective articles for the pumps and the sneakers at
// three prices each, made by the article posting service as the
// collective-article window makes them, so that the till function pages and
// the collective-article window have something to show.

#include "TDemoDatenbank.h"

#include "host/TQLNProgramm.h"
#include "host/managers/TArtnrVergabe.h"
#include "host/managers/TWGNMani.h"
#include "host/managers/TZEV_ArtikelBuchen.h"
#include "host/Exception.h"

namespace TDemoDatenbank {
void FuelleSammelartikel() {
    const TArtFmtList formate;
    const TArtFmtSingleFmt* standard = formate.Standard();
    const QString wgs = TWGNMani::GetPrimWGSKennung();
    TArtnrVergabe vergabe;
    TZEV_ArtikelBuchen dienst;
    const struct {
        const char* Wgn;
        const char* Bez;
    } gruppen[] = {{"100", "Pumps"}, {"210", "Sneaker"}};
    for (const auto& g : gruppen)
        for (double svk : {19.95, 29.95, 49.95}) {
            TArtikelBuchDaten d;
            d.ArtNr = vergabe.GetNextFreeArtNr(TArtnrVergabe::NummernVorlage(*standard, QString::fromUtf8(g.Wgn)),
                                               standard->Kennung);
            d.ArtNrFormat = standard->Kennung;
            d.Wgs = wgs;
            d.Wgn = QString::fromUtf8(g.Wgn);
            d.Bezeichnung = QStringLiteral("%1 %2").arg(QString::fromUtf8(g.Bez), QString::number(svk, 'f', 2));
            d.Art = 3;
            d.Pruefschaerfe = TZEV_ArtikelBuchen::CPruefschaerfeSammel5;
            d.Waehrung = TQLNProgramm::GetWaehrung();
            d.MwSt = QStringLiteral("VOLL");
            d.Saison = QStringLiteral("ALT");
            d.EkPreis = qRound64(svk / 2.2 * 100) / 100.0;
            d.VkPreis = svk;
            if (!dienst.Buchen(d)) throw Exception(dienst.Meldungen().join(QLatin1Char(' ')));
        }
}
}  // namespace TDemoDatenbank

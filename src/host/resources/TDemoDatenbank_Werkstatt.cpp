// Demo installation: processing positions for the finishing of team-sport
// wear, service articles that bill it and their prices for flocking and
// embroidery.

#include "TDemoDatenbank.h"

#include "host/managers/TBePoMani.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"
#include "host/records/Tbepofile.h"
#include "host/records/Tmmfile.h"

namespace TDemoDatenbank {
namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

// Looks the method up by its exact name through the name index and returns an empty trio when no
// record matches. FuelleWerkstatt then writes no prices for that method. Each call opens and
// closes its own file.
TIntTrio Verfahren(const QString& bezeichnung) {
    Tbavffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexBezeichnung);
    f.Bezeichnung.SetKeyWert(bezeichnung);
    const TIntTrio id = f.Get_eq() ? f.VerfahrenId.GetWert() : TIntTrio{};
    f.Close();
    return id;
}
}  // namespace

// Stores six processing positions through TBePoMani. It then writes five service articles and, for
// each positive flock or embroidery price, one price row under that method.
void FuelleWerkstatt() {
    TBePoMani mani;
    for (const auto& [name, kurz] : {std::pair{"Brust links", "BRL"}, std::pair{"Brust rechts", "BRR"},
                                     std::pair{"Rücken oben", "RUO"}, std::pair{"Rücken Mitte", "RUM"},
                                     std::pair{"Ärmel links", "AEL"}, std::pair{"Hosenbein rechts", "HBR"}}) {
        TZEV_WV_Element e{U(name), U(kurz), {}};
        mani.Speichern(e);
    }
    // service articles that the workshop bills its steps with
    const struct {
        const char* ArtNr;
        const char* Bezeichnung;
        double Flock;
        double Stick;
    } artikel[] = {{"900101", "Rückennummer", 4.50, 0},       {"900102", "Spielername", 6.00, 0},
                   {"900103", "Vereinswappen", 8.90, 12.50}, {"900104", "Sponsorlogo", 7.50, 14.00},
                   {"900105", "Initialen", 0, 5.50}};
    TAAFile aa;
    aa.Open(254, -1);
    Tbavafile bava;
    bava.Open(254, -1);
    const TIntTrio flock = Verfahren(QStringLiteral("Beflockung"));
    const TIntTrio stick = Verfahren(QStringLiteral("Stickerei"));
    // Each method numbers its price rows on its own counter. Beflockung gets Lfnr 1 to 4, because
    // four articles have a flock price. Stickerei gets 1 to 3.
    int lfnrFlock = 0, lfnrStick = 0;
    for (const auto& a : artikel) {
        // The article number doubles as the product id: "900103" gives {1, 900103, 0}. The same id
        // links the price rows to their article.
        const TIntTrio id{1, QString::fromLatin1(a.ArtNr).toInt(), 0};
        aa.ClearBuffer();
        aa.ArtNr.SetWert(U(a.ArtNr));
        aa.Bezeichnung.SetWert(U(a.Bezeichnung));
        aa.MwSt.SetWert(QStringLiteral("VOLL"));
        aa.Gg.SetWert(QStringLiteral("EHG"));
        // For example, 900103 gets 12.50, the higher of 8.90 and 12.50.
        aa.VkPreis.SetWert(qMax(a.Flock, a.Stick));  // the price without a method; the method's price counts
        aa.EkPreis.SetWert(1.0);
        aa.ArtNrFormat.SetWert(QStringLiteral("STANDARD"));
        aa.ProduktId.SetWert(id);
        aa.Pruefschaerfe.SetWert(TZEV_ArtikelDienst::CPruefschaerfeDienstleistung);
        aa.Write(wrdonInsert);
        for (const auto& [verfahren, preis, lfnr] :
             {std::tuple{flock, a.Flock, &lfnrFlock}, std::tuple{stick, a.Stick, &lfnrStick}}) {
            // A zero price means the article is not offered with that method. A method not found
            // by name is skipped as well.
            if (preis <= 0 || verfahren.IsEmpty()) continue;
            bava.ClearBuffer();
            bava.Verfahren.SetWert(verfahren);
            // The counter is reached through a pointer, so the shared loop body advances the
            // counter of the method in hand.
            bava.Lfnr.SetWert(++*lfnr);
            bava.Artikel.SetWert(id);
            bava.IstVK.SetWert(preis);
            bava.Write(wrdonInsert);
        }
    }
    bava.Close();
    aa.Close();
}
}  // namespace TDemoDatenbank

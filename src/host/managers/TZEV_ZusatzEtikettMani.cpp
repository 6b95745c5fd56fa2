/*
 * Keeps which branches print additional labels: header record 1 of Tzusefile holds the selection
 * kind, and Tzusffile holds one row per branch. The constructor loads both, and Buchen replaces
 * both inside one QLNBuchung before updating the cached values.
 */
#include "TZEV_ZusatzEtikettMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/records/Tzusefile.h"

TZEV_ZusatzEtikettMani::TZEV_ZusatzEtikettMani() {
    Tzusefile kopf;
    kopf.Open(254, -1);
    kopf.ClearBuffer();
    kopf.SetIndex(kopf.IndexPrimaer);
    kopf.Nr.SetKeyWert(1);
    // Without a header record the kind stays CArtNur, which together with an empty branch list
    // means no branch prints.
    if (kopf.Get_eq()) FArt = quint8(kopf.AuswahlArt.GetWert());
    kopf.Close();
    Tzusffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) FFilialen << qint16(f.Filiale.GetWert());
    f.Close();
}

void TZEV_ZusatzEtikettMani::Buchen(quint8 art, const QList<qint16>& filialen) {
    if (art != CArtNur && art != CArtAusser)
        throw Exception::BenutzerFehler(QStringLiteral("Unbekannte Auswahlart %1 für Zusatzetiketten.").arg(art));
    QList<qint16> liste;
    // Repeats are dropped and the first occurrence is kept, so {3, 5, 3} becomes {3, 5}.
    for (qint16 fil : filialen)
        if (!liste.contains(fil)) liste << fil;
    const QString ktx = QStringLiteral("TZEV_ZusatzEtikettMani.Buchen");
    QLNBuchung b(1, ktx);
    Tzusefile kopf;
    kopf.Open(254, -1);
    kopf.ClearBuffer();
    kopf.SetIndex(kopf.IndexPrimaer);
    kopf.Nr.SetKeyWert(1);
    const bool da = kopf.Get_eq();
    if (!da) {
        kopf.ClearBuffer();
        kopf.Nr.SetWert(1);
    }
    kopf.AuswahlArt.SetWert(art);
    kopf.Write(da ? wrdonUpdate : wrdonInsert);
    kopf.Close();
    Tzusffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    while (f.Get_first()) f.Write(wrdonDelete);
    for (int i = 0; i < liste.size(); ++i) {
        f.ClearBuffer();
        f.Lfnr.SetWert(i + 1);
        f.Filiale.SetWert(liste[i]);
        f.Write(wrdonInsert);
    }
    f.Close();
    b.Ende(ktx);
    // The cached values change only after Ende, so a throw earlier in Buchen leaves the old ones.
    FArt = art;
    FFilialen = liste;
}

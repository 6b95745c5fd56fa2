#include "TZEV_EckPreisUmrechnMani.h"

#include "TWaehrungsListe.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/records/Teplfile.h"
#include "host/records/Tepkfile.h"

#include <QSet>
#include <algorithm>

namespace {
TZEV_EckpreislagenRec AusPuffer(const Teplfile& f) {
    return {f.Waehrung.GetWert().trimmed(), f.AbDatum.GetDatum(), f.Id.GetWert()};
}

bool LiesLage(Teplfile& f, const QString& waehrung, const QDate& abDatum) {
    f.ClearBuffer();
    f.SetIndex(f.IndexWaehrungDatum);
    f.Waehrung.SetWert(waehrung.trimmed());
    f.AbDatum.SetWert(QLNDatum::AusDatum(abDatum));
    return f.Get_eq();
}

// Deletes every price point of the level (inside the caller's posting).
void LoescheEckpreise(const TIntPair& ident) {
    Tepkfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Id.SetWert(ident);
    for (bool ok = f.Get_ge(); ok && f.Id.GetWert() == ident; ok = f.Get_next()) f.Write(wrdonDelete);
    f.Close();
}
}  // namespace

QList<TZEV_EckpreislagenRec> TZEV_EckPreisUmrechnMani::EckpreislagenGet() const {
    QList<TZEV_EckpreislagenRec> liste;
    Teplfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexWaehrungDatum);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) liste << AusPuffer(f);
    f.Close();
    return liste;
}

QStringList TZEV_EckPreisUmrechnMani::Waehrungen_Goc() const {
    TWaehrungsListe w;
    w.Laden();
    QStringList liste;
    for (const TWaehrungsEintrag& e : w.Eintraege()) liste << e.Kuerzel.trimmed();
    return liste;
}

QList<TEckpreisPaar> TZEV_EckPreisUmrechnMani::EckPreise_4_Ident(const TIntPair& ident, bool sortiert) const {
    QList<TEckpreisPaar> paare;
    Tepkfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Id.SetWert(ident);
    // The key is (level, bound): the walk delivers the level's rows ascending.
    for (bool ok = f.Get_ge(); ok && f.Id.GetWert() == ident; ok = f.Get_next())
        paare << TEckpreisPaar{f.Bis.GetWert(), f.Eckpreis.GetWert()};
    f.Close();
    if (sortiert)
        std::stable_sort(paare.begin(), paare.end(),
                         [](const TEckpreisPaar& a, const TEckpreisPaar& b) { return Cent(a.Bis) < Cent(b.Bis); });
    return paare;
}

TIntPair TZEV_EckPreisUmrechnMani::EckPreisLageHinzufuegen(const QString& waehrung, const QDate& abDatum) {
    const QString w = waehrung.trimmed();
    if (w.isEmpty()) throw Exception(QStringLiteral("Die Eckpreislage hat keine Währung."));
    if (!abDatum.isValid()) throw Exception(QStringLiteral("Die Eckpreislage hat kein gültiges Ab-Datum."));
    QLNBuchung b(3, QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreisLageHinzufuegen"));
    Teplfile f;
    f.Open(254, -1);
    if (LiesLage(f, w, abDatum))
        throw Exception(QStringLiteral("Für die Währung %1 gibt es ab dem %2 bereits eine Eckpreislage.")
                            .arg(w, abDatum.toString(QStringLiteral("dd.MM.yyyy"))));
    const qint64 prot = b.ProtokollId();
    const TIntPair id{TQLNProgramm::GetRId(), qint32(prot)};
    if (prot > std::numeric_limits<qint32>::max())
        throw Exception(QStringLiteral("Die Protokollnummer %1 passt nicht in die Kennung der Eckpreislage.").arg(prot));
    f.ClearBuffer();
    f.Id.SetWert(id);
    f.Waehrung.SetWert(w);
    f.AbDatum.SetWert(QLNDatum::AusDatum(abDatum));
    f.Write(wrdonInsert);
    f.Close();
    b.Ende(QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreisLageHinzufuegen"));
    return id;
}

void TZEV_EckPreisUmrechnMani::EckPreiseSpeichern(const TIntPair& ident, const QList<TEckpreisPaar>& paare) {
    QSet<qint64> grenzen;
    for (const TEckpreisPaar& p : paare) {
        const qint64 bis = Cent(p.Bis);
        if (bis <= 0) throw Exception(QStringLiteral("Der Bis-Preis %1 muss größer als 0 sein.").arg(p.Bis, 0, 'f', 2));
        if (Cent(p.Eckpreis) < 0)
            throw Exception(QStringLiteral("Der Eckpreis %1 darf nicht negativ sein.").arg(p.Eckpreis, 0, 'f', 2));
        if (grenzen.contains(bis))
            throw Exception(QStringLiteral("Der Bis-Preis %1 ist doppelt.").arg(p.Bis, 0, 'f', 2));
        grenzen.insert(bis);
    }
    QLNBuchung b(3, QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreiseSpeichern"));
    Teplfile lage;
    lage.Open(254, -1);
    lage.ClearBuffer();
    lage.SetIndex(lage.IndexPrimaer);
    lage.Id.SetWert(ident);
    if (ident.IsNull() || !lage.Get_eq()) throw Exception(QStringLiteral("Die Eckpreislage gibt es nicht (mehr)."));
    lage.Close();
    LoescheEckpreise(ident);
    Tepkfile f;
    f.Open(254, -1);
    for (const TEckpreisPaar& p : paare) {
        f.ClearBuffer();
        f.Id.SetWert(ident);
        f.Bis.SetWert(Cent(p.Bis) / 100.0);
        f.Eckpreis.SetWert(Cent(p.Eckpreis) / 100.0);
        f.Write(wrdonInsert);
    }
    f.Close();
    b.Ende(QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreiseSpeichern"));
}

bool TZEV_EckPreisUmrechnMani::EckPreiseLoeschen(const QString& waehrung, const QDate& abDatum) {
    QLNBuchung b(3, QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreiseLoeschen"));
    Teplfile f;
    f.Open(254, -1);
    if (!LiesLage(f, waehrung, abDatum)) return false;
    LoescheEckpreise(f.Id.GetWert());
    f.Write(wrdonDelete);
    f.Close();
    b.Ende(QStringLiteral("TZEV_EckPreisUmrechnMani.EckPreiseLoeschen"));
    return true;
}

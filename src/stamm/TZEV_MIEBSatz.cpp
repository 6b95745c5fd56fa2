/*
 * Reads the names the purchasing-area window shows and posts its rows. TMiebStamm::Laden fills
 * employees, suppliers, branches and the goods-group length from their files. Auswahl and IdVon
 * translate between ids and the unique texts of the editors. TMiebBuchung::Lesen returns every
 * stored record as an unchanged row, and Buchen writes the changed rows within one posting,
 * removing old keys before storing new ones.
 */
#include "TZEV_MIEBSatz.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/managers/TGeschaeftspartnerListe.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tmitafile.h"
#include "host/records/Twgsfile.h"

#include <QSet>

QString TMiebStamm::MitarbeiterName(const QString& nachname, const QString& vorname) {
    // "Meier" and "Anna" give "Meier, Anna". With one part empty the other stands alone; with both
    // empty the result is empty.
    const QString n = nachname.trimmed(), v = vorname.trimmed();
    if (n.isEmpty() || v.isEmpty()) return n + v;
    return n + QStringLiteral(", ") + v;
}

void TMiebStamm::Laden() {
    // The maps are cleared first, so a second call holds no stale entries.
    Mitarbeiter.clear();
    Lieferanten.clear();
    Filialen.clear();
    Tmitafile m;
    m.Open(254, -1);
    m.ClearBuffer();
    for (bool ok = m.Get_first(); ok; ok = m.Get_next())
        Mitarbeiter.insert(m.GepId.GetWert(), MitarbeiterName(m.Nachname.GetWert(), m.Vorname.GetWert()));
    m.Close();
    TGeschaeftspartnerListe gp;
    gp.Laden({Tgpfile::CArtLieferant});
    for (const TGpEintrag& e : gp.Eintraege()) Lieferanten.insert(e.Id, e.Name);
    Tfilfile fil;
    fil.Open(254, -1);
    fil.ClearBuffer();
    for (bool ok = fil.Get_first(); ok; ok = fil.Get_next()) Filialen.insert(fil.Filiale.GetWert(), fil.Name.GetWert());
    fil.Close();
    Twgsfile wgs;
    wgs.Open(254, -1);
    wgs.ClearBuffer();
    WgLaenge = 0;
    // Stops at the first goods group whose PrimAlt is "P" and takes its trimmed hierarchy length,
    // so "123" gives 3. Without such a group the length stays 0.
    for (bool ok = wgs.Get_first(); ok && WgLaenge == 0; ok = wgs.Get_next())
        if (wgs.PrimAlt.GetWert() == QLatin1String("P")) WgLaenge = int(wgs.Hierarchie.GetWert().trimmed().size());
    wgs.Close();
}

QString TMiebStamm::FilialText(int fil) const {
    // Branch 0 gives empty text. An unknown number gives "7 - " with no name.
    if (fil == 0) return {};
    return QStringLiteral("%1 - %2").arg(fil).arg(Filialen.value(fil));
}

QStringList TMiebStamm::Auswahl(const QMap<TIntPair, QString>& namen) const {
    QMap<QString, int> anzahl;
    // Names are counted case-folded, so "Sport GmbH" and "sport gmbh" count as two of one name.
    // Each of them gets its key as "(A/B)", for example "Sport GmbH (1/5)".
    for (const QString& n : namen) ++anzahl[n.toCaseFolded()];
    QStringList out;
    for (auto it = namen.cbegin(); it != namen.cend(); ++it)
        out << (anzahl.value(it.value().toCaseFolded()) > 1 ? QStringLiteral("%1 (%2/%3)").arg(it.value()).arg(it.key().A).arg(it.key().B)
                                                           : it.value());
    // The choice is sorted by text without case, whatever the key order was.
    out.sort(Qt::CaseInsensitive);
    return out;
}

bool TMiebStamm::IdVon(const QMap<TIntPair, QString>& namen, const QString& text, TIntPair& id) const {
    const QStringList auswahl = Auswahl(namen);
    // Only a text offered by Auswahl is accepted. The first key whose plain or suffixed name
    // equals it is returned.
    if (!auswahl.contains(text)) return false;
    for (auto it = namen.cbegin(); it != namen.cend(); ++it)
        if (it.value() == text || QStringLiteral("%1 (%2/%3)").arg(it.value()).arg(it.key().A).arg(it.key().B) == text) {
            id = it.key();
            return true;
        }
    return false;
}

namespace TMiebBuchung {
namespace {
const QString CBuchen = QStringLiteral("TfrmXKMieb.Buchen");

bool Finde(TMIEBFile& f, const TIntPair& ma, const QString& wg, int fil, const TIntPair& lief) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Ma.SetKeyWert(ma);
    // The goods group is trimmed, as it is stored by Buchen.
    f.Wg.SetKeyWert(wg.trimmed());
    f.Fil.SetKeyWert(fil);
    f.Lief.SetKeyWert(lief);
    return f.Get_eq();
}
}  // namespace

QList<TZEV_MIEBSatz> Lesen() {
    TMIEBFile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    QList<TZEV_MIEBSatz> out;
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        TZEV_MIEBSatz s;
        // Before-values equal the values and Wrdon stays empty, so every read row counts as
        // unchanged.
        s.MA = s.MA_vEd = f.Ma.GetWert();
        s.WG = s.WG_vED = f.Wg.GetWert();
        s.Fil = s.Fil_vED = f.Fil.GetWert();
        s.Lief = s.Lief_vED = f.Lief.GetWert();
        out << s;
    }
    f.Close();
    return out;
}

int Buchen(const QList<TZEV_MIEBSatz>& zeilen) {
    QList<TZEV_MIEBSatz> sammlung;
    for (const TZEV_MIEBSatz& z : zeilen)
        if (!z.Wrdon.isEmpty() && !z.MA.IsNull()) sammlung << z;
    if (sammlung.isEmpty()) return 0;
    QLNBuchung b(1, CBuchen);
    TMIEBFile f;
    f.Open(254, -1);
    // the old records go first, so that a row may take over a key another row gives up
    for (const TZEV_MIEBSatz& z : std::as_const(sammlung))
        if ((z.Wrdon == wrdonUpdate || z.Wrdon == wrdonDelete) && Finde(f, z.MA_vEd, z.WG_vED, z.Fil_vED, z.Lief_vED))
            f.Write(wrdonDelete);
    for (const TZEV_MIEBSatz& z : std::as_const(sammlung)) {
        if (z.Wrdon != wrdonUpdate && z.Wrdon != wrdonInsert) continue;
        // Checked only after all deletions, so a key another row of the same call gave up is free.
        // A second row with the same new key finds the first row's record and is refused.
        if (Finde(f, z.MA, z.WG, z.Fil, z.Lief))
            throw Exception::BenutzerFehler(
                QStringLiteral("Dieser Einkaufsbereich ist schon vergeben (Warengruppe „%1“, Filiale %2). Es wurde "
                               "nichts gespeichert.")
                    .arg(z.WG.trimmed())
                    .arg(z.Fil));
        f.ClearBuffer();
        f.Ma.SetWert(z.MA);
        f.Wg.SetWert(z.WG.trimmed());
        f.Fil.SetWert(z.Fil);
        f.Lief.SetWert(z.Lief);
        f.Write(wrdonInsert);
    }
    f.Close();
    b.Ende(CBuchen);
    // Counts every row with an action, deletions whose record was not found included.
    return int(sammlung.size());
}
}  // namespace TMiebBuchung

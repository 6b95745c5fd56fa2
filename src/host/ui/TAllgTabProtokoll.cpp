/*
 * Carries out the posting protocol of the table windows and the base class's default key lookup.
 * Ausfuehren checks the line before and after BuchenTesten, then opens one QLNBuchung. Inside it
 * PruefeGespeichert compares the change with the stored data, and the posting is then either
 * rolled back or written by Buchen and committed. Refusals are shown only after the posting has
 * ended. Every key comparison goes through GleicherSchluessel, which reads each key field by its
 * kind through GleicherWert.
 */
#include "TAllgTabProtokoll.h"

#include "TQLNDatumEdit.h"
#include "TXKEingabeRegel.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/records/TZEV_DBFile.h"

namespace TAllgTabProtokoll {
namespace {
const QString CBuchen = QStringLiteral("TfrmAllgTab.Buchen");

// Accepts a decimal comma: "1,5" becomes "1.5" and reads as 1.5, while "1.000,5" becomes "1.000.5"
// and fails, so the caller sees no number.
bool ZahlWert(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    return ok;
}

// One field's values as the field reads them.
bool GleicherWert(const TXKFeld& f, const QString& a, const QString& b) {
    const QString ta = a.trimmed();
    const QString tb = b.trimmed();
    if (ta == tb) return true;
    switch (f.Art) {
        case TXKFeldArt::Date: {
            const QDate da = TQLNDatumEdit::Lies(ta);
            return da.isValid() && da == TQLNDatumEdit::Lies(tb);
        }
        case TXKFeldArt::Integer:
        case TXKFeldArt::Float: {
            double va = 0, vb = 0;
            // Integer and Float both compare as doubles, so "12" and "12,0" match; if either side
            // is not a number, the values differ.
            return ZahlWert(ta, va) && ZahlWert(tb, vb) && va == vb;
        }
        case TXKFeldArt::Boolean:
            return ta.compare(tb, Qt::CaseInsensitive) == 0;
        default:
            // Other kinds differ by case only for a field whose input rule is upper case: "abc"
            // and "ABC" match there and nowhere else.
            return TXKEingabeRegel(f).UpperCase() && ta.compare(tb, Qt::CaseInsensitive) == 0;
    }
}

// Plain text equality over the declared fields, blanks included; an entry missing from a shorter
// list compares as empty.
bool GleicheZeile(const TAllgTabDefinition& def, const QStringList& a, const QStringList& b) {
    for (int i = 0; i < def.Felder().size(); ++i)
        if (a.value(i) != b.value(i)) return false;
    return true;
}

// Inside the posting: the change against what is stored now. Refusal text, or empty.
QString PruefeGespeichert(TAllgTabDefinition& def, const QString& code, const QStringList& alt,
                          const QStringList& neu, bool& veraltet) {
    // Without declared key fields, nothing is compared with the stored data.
    if (Schluesselfelder(def).isEmpty()) return {};
    const QString tabelle = def.FormCaptionUebersicht();
    if (code == wrdonUpdate || code == wrdonDelete) {
        QStringList gespeichert;
        // The record is looked up by the key of alt, the line the user saw, not by the key of neu.
        if (!def.LiesGespeicherteZeile(alt, gespeichert)) {
            veraltet = true;
            return QStringLiteral("Der Datensatz der Tabelle %1 wurde inzwischen von einem anderen Arbeitsplatz "
                                  "gelöscht.")
                .arg(tabelle);
        }
        // A delete needs the key only: the record goes, whatever else it holds now.
        if (code == wrdonUpdate && !GleicheZeile(def, gespeichert, alt)) {
            veraltet = true;
            return QStringLiteral("Der Datensatz der Tabelle %1 wurde inzwischen von einem anderen Arbeitsplatz "
                                  "geändert. Bitte lesen Sie die Daten neu ein: Ihre Eingaben stehen noch im "
                                  "Formular, nach dem Schließen zeigt die Übersicht den neuen Stand.")
                .arg(tabelle);
        }
    }
    // With an Integer key, changing "7" to "07" is no new key, while on a String key it is, and
    // the clash check below runs.
    const bool neuerSchluessel = code == wrdonInsert || (code == wrdonUpdate && !GleicherSchluessel(def, alt, neu));
    if (neuerSchluessel && def.SchluesselPruefen(code, neu)) {
        QStringList vorhanden;
        // Any stored line with neu's key refuses the change; an update that keeps its key never
        // gets here, so its own record is no clash.
        if (def.LiesGespeicherteZeile(neu, vorhanden))
            return QStringLiteral("In der Tabelle %1 gibt es bereits einen Eintrag mit %2.")
                .arg(tabelle, SchluesselText(def, neu));
    }
    return {};
}

void ZeigeAblehnung(const QString& text) {
    TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994);
}
}  // namespace

// Inserts pass an empty alt, so every visible field is checked; a field missing from neu is
// checked as empty text. The first refusal in field order ends the loop.
QString PruefeZeile(const TAllgTabDefinition& def, const QStringList& alt, const QStringList& neu, bool leerPruefen) {
    const QList<TXKFeld>& felder = def.Felder();
    for (int i = 0; i < felder.size(); ++i) {
        if (!felder[i].Visible) continue;  // values the configurator assigns itself
        if (!alt.isEmpty() && alt.value(i) == neu.value(i)) continue;
        const QString fehler = TXKEingabeRegel(felder[i]).Pruefe(neu.value(i), !leerPruefen);
        if (!fehler.isEmpty()) return fehler;
    }
    return {};
}

QList<int> Schluesselfelder(const TAllgTabDefinition& def) {
    QList<int> l;
    for (int i = 0; i < def.Felder().size(); ++i)
        if (def.Felder()[i].Schluessel) l << i;
    return l;
}

bool GleicherSchluessel(const TAllgTabDefinition& def, const QStringList& a, const QStringList& b) {
    QList<int> felder = Schluesselfelder(def);
    if (felder.isEmpty())  // no key declared: the whole line
        for (int i = 0; i < def.Felder().size(); ++i) felder << i;
    for (const int i : std::as_const(felder))
        if (!GleicherWert(def.Felder()[i], a.value(i), b.value(i))) return false;
    return true;
}

QString SchluesselText(const TAllgTabDefinition& def, const QStringList& line) {
    QStringList teile;
    for (const int i : Schluesselfelder(def))
        teile << QStringLiteral("%1 „%2“").arg(def.Felder()[i].Caption, line.value(i).trimmed());
    return teile.join(QStringLiteral(", "));
}

// The order is fixed: input checks without the empty-field test, then BuchenTesten, then the
// empty-field test, then the posting. A delete skips both input checks.
bool Ausfuehren(TAllgTabDefinition& def, const QString& code, const QStringList& alt, const QStringList& neu,
                bool* veraltet) {
    if (veraltet) *veraltet = false;
    if (code != wrdonDelete) {
        const QString fehler = PruefeZeile(def, code == wrdonInsert ? QStringList() : alt, neu, false);
        if (!fehler.isEmpty()) {
            ZeigeAblehnung(fehler);
            return false;
        }
    }
    bool ok = false;
    try {
        ok = def.BuchenTesten(code, alt, neu);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.BuchenTesten"), e, true);
        return false;
    }
    if (!ok) return false;
    if (code != wrdonDelete) {
        // Required fields the configurator did not test itself.
        const QString fehler = PruefeZeile(def, code == wrdonInsert ? QStringList() : alt, neu, true);
        if (!fehler.isEmpty()) {
            ZeigeAblehnung(fehler);
            return false;
        }
    }
    QString ablehnung;
    bool istVeraltet = false;
    try {
        QLNBuchung buchung(1, CBuchen);
        // The check runs inside the posting that Buchen writes in, before Buchen, so a refusal is
        // rolled back with nothing written.
        ablehnung = PruefeGespeichert(def, code, alt, neu, istVeraltet);
        if (!ablehnung.isEmpty()) {
            // rolled back before the user reads the refusal: no lock waits on the user
            buchung.Abbruch();
        } else {
            def.Buchen(code, alt, neu);
            buchung.Ende(CBuchen);
        }
    } catch (const std::exception& e) {
        // An exception in the posting is reported and ends the protocol with false; veraltet then
        // keeps the false set at the start.
        TQLNInfo::RegisterException(CBuchen, e, true);
        return false;
    }
    if (veraltet) *veraltet = istVeraltet;
    if (!ablehnung.isEmpty()) {
        ZeigeAblehnung(ablehnung);
        return false;
    }
    try {
        def.NachDerBuchung();
    } catch (const std::exception& e) {
        // the change is stored: reported, still a success
        TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.NachDerBuchung"), e, true);
    }
    return true;
}

}  // namespace TAllgTabProtokoll

// An exception from the read is reported and turned into false, which ends the caller's
// GetFirst/GetNext loop as if no lines were left.
bool TAllgTabDefinition::LiesZeile(const char* wo, const std::function<bool()>& lesen) {
    try {
        return lesen();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QString::fromLatin1(wo), e, true);
        return false;
    }
}

// gespeichert is cleared first, so false leaves it empty. The walk restarts at GetFirst, which
// moves the read position, and stops at the first line whose key matches.
bool TAllgTabDefinition::LiesGespeicherteZeile(const QStringList& zeile, QStringList& gespeichert) {
    gespeichert.clear();
    QStringList line;
    for (bool ok = GetFirst(line); ok; ok = GetNext(line)) {
        if (TAllgTabProtokoll::GleicherSchluessel(*this, zeile, line)) {
            gespeichert = line;
            return true;
        }
    }
    return false;
}

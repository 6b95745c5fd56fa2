/*
 * Holds the widget-free rules of the payment-means window, all as static functions over a
 * TZEV_Zahlungsmittel_UserDef. The window calls TypSetzen and the other setters when a field
 * changes, so dependent fields follow. It reads Steuerung to enable or show its controls, runs
 * Pruefen before posting and then calls Buchen, which checks or creates the accounting accounts
 * from Konten. The record and its unchanged copy are both passed in, so Pruefen can tell which
 * tax-related fields were edited.
 */
#include "TZEV_ZMUDLogik.h"

#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/managers/Zmtyco.h"
#include "common/QLNDatum.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/records/Tmwfile.h"
#include "host/records/Trechnerfile.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

#include <cmath>

namespace {
// Tolerance for VAT rates held as doubles: a rate below it counts as zero, and two rates closer
// than it count as equal.
constexpr double CEps = 0.00005;
// Only number kinds 1 and 2 carry a number format; this one test drives both the format defaults
// and the format's visibility in Steuerung.
bool UsesFormat(int nummer) { return nummer == 1 || nummer == 2; }
}  // namespace

void TZEV_ZMUDLogik::KennungUndKontenSetzen(TZEV_Zahlungsmittel_UserDef& zm) {
    // Kennung2 is always a copy of Kennung. The accounts are built from the trimmed type character
    // plus the trimmed short code, e.g. type character X and short code AB give "KBERV_XAB" and
    // "VERRK_XAB".
    zm.Kennung = ZahlungsmittelTypKennung2Kuerzel(zm.Typ, zm.Kuerzel);
    zm.Kennung2 = zm.Kennung;
    const QString typ = QString(Zmtyco::Zeichen(TZEV_ZMCode::Typ, zm.Typ)).trimmed();
    const QString kurz = zm.Kuerzel.trimmed();
    // A discount coupon has only a revenue-reduction account ("ERLMI_…") and no till account,
    // which matches the single entry Konten returns for it.
    if (zm.Typ == Zmtyco::CTypRabattschein) {
        zm.VerrKonto = QString(QStringLiteral("ERLMI_") + typ + kurz).trimmed();
        zm.KassKonto.clear();
    } else {
        zm.KassKonto = QString(QStringLiteral("KBERV_") + typ + kurz).trimmed();
        zm.VerrKonto = QString(QStringLiteral("VERRK_") + typ + kurz).trimmed();
    }
}

void TZEV_ZMUDLogik::TypSetzen(TZEV_Zahlungsmittel_UserDef& zm, TZEV_Zahlungsmittel_UserDef& unveraendert, int typ) {
    // Both records are reset, so that after a type change Pruefen compares against defaults rather
    // than against the record of the previous type.
    zm = {};
    unveraendert = {};
    zm.Typ = typ;
    zm.Freigeschaltet = true;  // a new payment means is the user's own until the store says otherwise
    if (typ == Zmtyco::CTypRabattschein) {
        zm.GS.InterneNr = false;
        zm.GS.Drucken = false;
        zm.GS.Ausgabe = Zmtyco::CAusgabeKeine;
        zm.GS.Nummer = Zmtyco::CNummerOhne;
        zm.GS.Steuer = Zmtyco::CNichtSteuerrelevant;
        zm.GS.Rest = 0;
    }
}

void TZEV_ZMUDLogik::AusgabeSetzen(TZEV_Zahlungsmittel_UserDef& zm, int ausgabe) {
    zm.GS.Ausgabe = ausgabe;
    if (ausgabe == Zmtyco::CAusgabeKeine) {
        if (zm.Freigeschaltet) zm.GS.Format.clear();
        // With no output, an unset tax kind (0) defaults to not tax-relevant, so the 3015 check in
        // Pruefen cannot stop such a voucher.
        if (zm.GS.Steuer == 0) zm.GS.Steuer = Zmtyco::CNichtSteuerrelevant;
    } else if (UsesFormat(zm.GS.Nummer) && zm.GS.Format.isEmpty()) {
        zm.GS.Format = zm.Kuerzel.trimmed();
    }
}

void TZEV_ZMUDLogik::NummerSetzen(TZEV_Zahlungsmittel_UserDef& zm, int nummer) {
    zm.GS.Nummer = nummer;
    if (zm.GS.Ausgabe == Zmtyco::CAusgabeKeine || nummer == Zmtyco::CNummerOhne) {
        // As in AusgabeSetzen, the format is cleared only for the user's own record; a record not
        // unlocked for the user keeps its format.
        if (zm.Freigeschaltet) zm.GS.Format.clear();
    } else if (zm.GS.Format.isEmpty()) {
        zm.GS.Format = zm.Kuerzel.trimmed();
    }
}

void TZEV_ZMUDLogik::SteuerSetzen(TZEV_Zahlungsmittel_UserDef& zm, int steuer) {
    zm.GS.Steuer = steuer;
    // Zeroing the rate keeps the record consistent with Steuerung, which disables the rate field
    // for this tax kind.
    if (steuer == Zmtyco::CNichtSteuerrelevant) zm.GS.MwSt = 0;
}

void TZEV_ZMUDLogik::InterneNrSetzen(TZEV_Zahlungsmittel_UserDef& zm, bool an) {
    zm.GS.InterneNr = an;
    // Printing requires an internal number; Steuerung likewise enables Drucken only while
    // InterneNr is on.
    if (!an) zm.GS.Drucken = false;
}

TZEV_Zahlungsmittel_UserDef TZEV_ZMUDLogik::Vorlage() {
    TZEV_Zahlungsmittel_UserDef zm;
    zm.Typ = Zmtyco::CTypGutschein;
    zm.Freigeschaltet = true;
    zm.BonText = QStringLiteral("Gutschein");
    zm.Aktiv = Zmtyco::CAktivBeide;
    zm.GS.InterneNr = true;
    // The template gives a voucher that already passes each voucher check in Pruefen except the
    // short code and name, which the user still types.
    zm.GS.Ausgabe = 1;
    zm.GS.Nummer = Zmtyco::CNummerOhne;
    zm.GS.Steuer = Zmtyco::CNichtSteuerrelevant;
    zm.GS.Rest = 1;
    return zm;
}

// Inverse of AktivBereich1/AktivBereich2: two ticked boxes map to the "both" code, and no ticked
// box maps to "nowhere".
int TZEV_ZMUDLogik::AktivCode(bool bereich1, bool bereich2) {
    if (bereich1 && bereich2) return Zmtyco::CAktivBeide;
    if (bereich1) return Zmtyco::CAktivBereich1;
    if (bereich2) return Zmtyco::CAktivBereich2;
    return Zmtyco::CAktivNirgends;
}

TZMUDSteuerung TZEV_ZMUDLogik::Steuerung(TZMUDModus modus, const TZEV_Zahlungsmittel_UserDef& zm) {
    TZMUDSteuerung s;
    const bool neu = modus == TZMUDModus::CNeuanlage;
    const bool bearb = modus != TZMUDModus::CBetrachten;
    s.TypKuerzel = neu;
    s.Texte = bearb;
    s.ZeitraumAktiv = bearb && !IstOrbaGutschein(zm);
    s.Abbrechen = s.Buchen = bearb;
    // Editing and deleting need an actual record (Typ != 0). Deleting also needs the record to be
    // the user's own.
    s.Bearbeiten = !bearb && zm.Typ != 0;
    s.Neu = !bearb;
    s.Loeschen = !bearb && zm.Typ != 0 && zm.Freigeschaltet;
    s.VorlageSichtbar = neu && zm.Typ == Zmtyco::CTypGutschein;
    s.Liste = !bearb;
    s.GutscheinPanel = zm.Typ == Zmtyco::CTypGutschein;
    // e = editing a voucher; u additionally requires the user's own record. The output, tax,
    // counting and rate controls use u, while rest, internal number and number kind use only e.
    const bool e = bearb && zm.Typ == Zmtyco::CTypGutschein;
    const bool u = e && zm.Freigeschaltet;
    s.Ausgabe = s.Steuer = s.Zaehlen = u;
    s.MwSt = u && zm.GS.Steuer != Zmtyco::CNichtSteuerrelevant;
    s.Rest = s.InterneNr = s.Nummer = e;
    s.Drucken = e && zm.GS.InterneNr;
    // Format and code visibility follow the record alone, so they show in view mode too; the
    // enabled state additionally needs e.
    s.FormatSichtbar = UsesFormat(zm.GS.Nummer);
    s.Format = s.FormatSichtbar && e;
    s.CodeSichtbar = zm.GS.Ausgabe != Zmtyco::CAusgabeKeine;
    s.Code = s.CodeSichtbar && e;
    return s;
}

TZMUDPruefung TZEV_ZMUDLogik::Pruefen(const TZEV_Zahlungsmittel_UserDef& zm,
                                      const TZEV_Zahlungsmittel_UserDef& unveraendert, bool neu,
                                      const TZEV_ZMUDMani& mani, bool alterVerkaufAktiv,
                                      const std::function<bool()>& frage3018) {
    const auto fehler = [](int nr, const char* feld) { return TZMUDPruefung{nr, QString::fromLatin1(feld)}; };
    // Checks run in the window's order and the first failure is returned with the field to focus.
    // An empty result means valid.
    if (zm.Typ == 0) return fehler(3004, "Typ");
    if (zm.Kuerzel.trimmed().isEmpty()) return fehler(3005, "Kuerzel");
    if (zm.Bezeichnung.trimmed().isEmpty()) return fehler(3016, "Bezeichnung");
    if (neu) {
        if (mani.ExistiertZMUDKennung(zm.Kennung)) return fehler(3009, "Kuerzel");
        // The question is asked only for new records. A missing callback counts as No, which
        // yields a refusal with no message number.
        if (zm.Aktiv == Zmtyco::CAktivNirgends && !(frage3018 && frage3018())) {
            TZMUDPruefung p;
            p.Feld = QStringLiteral("Aktiv");
            p.Abgelehnt = true;
            return p;
        }
    }
    // Non-voucher types are valid once the common checks pass.
    if (zm.Typ != Zmtyco::CTypGutschein) return {};
    const TZEV_GutscheinSteuerung& g = zm.GS;
    if (zm.BonText.trimmed().isEmpty()) return fehler(3017, "BonText");
    if (g.Ausgabe == 0) return fehler(3013, "Ausgabe");
    if (g.Rest == 0) return fehler(3014, "Rest");
    if (g.Steuer == 0) return fehler(3015, "Steuer");
    if (g.Nummer == 0) return fehler(3008, "Nummer");
    // A voucher that is output, internally numbered, tax-relevant and active somewhere is refused
    // while any till still runs the old sales program.
    if (g.Ausgabe != Zmtyco::CAusgabeKeine && g.InterneNr && g.Steuer == Zmtyco::CSteuerrelevant &&
        zm.Aktiv != Zmtyco::CAktivNirgends && alterVerkaufAktiv)
        return fehler(3011, "Steuer");
    if (g.Steuer == Zmtyco::CSteuerrelevant && g.MwSt < CEps) return fehler(3012, "MwSt");
    const TZEV_GutscheinSteuerung& a = unveraendert.GS;
    // For an existing record, changing tax kind, counting, rate (difference ≥ CEps) or internal
    // number is refused once postings on the means exist. Short-circuiting queries the postings
    // only when one of these changed.
    if (!neu &&
        (g.Steuer != a.Steuer || g.Zaehlen != a.Zaehlen || std::abs(g.MwSt - a.MwSt) >= CEps ||
         g.InterneNr != a.InterneNr) &&
        mani.BuchungenAufZahlungsmittel(zm.Kennung))
        return fehler(3010, "Steuer");
    return {};
}

QList<TZEV_ZMUDLogik::TKonto> TZEV_ZMUDLogik::Konten(const TZEV_Zahlungsmittel_UserDef& zm) {
    const QString name = zm.Bezeichnung.trimmed();
    if (zm.Typ == Zmtyco::CTypRabattschein) return {{zm.VerrKonto, true, QStringLiteral("Erl.Mind. ") + name}};
    return {{zm.KassKonto, false, QStringLiteral("Erh./Verm.Kassenb.") + name},
            {zm.VerrKonto, false, QStringLiteral("Verr.konto ") + name}};
}

bool TZEV_ZMUDLogik::Buchen(TZEV_ZMUDBuchMani& mani, const TZEV_Zahlungsmittel_UserDef& zm, bool neu, bool fibuExport,
                            const QList<TIntPair>& mandanten) {
    const QList<TKonto> konten = Konten(zm);
    // Checks each account for each client and stops at the first missing one. With anlegen true,
    // FibuKto_Testen is asked to create it; that result is then ignored by the caller.
    const auto alleDa = [&](bool anlegen) {
        for (const TIntPair& m : mandanten)
            for (const TKonto& k : konten)
                if (!mani.FibuKto_Testen(k.Kurzname, k.ErlMind, m, anlegen, k.Name)) return false;
        return true;
    };
    // Fast path: without accounting export, or with all accounts present, the record is written
    // outside a posting and false is returned.
    if (!fibuExport || alleDa(false)) {
        mani.ZMUD_Buchen(zm, neu);
        return false;
    }
    const QString op = QStringLiteral("TQLN_ZMUDView.btnBuchenClick");
    // The account creation and the record write share one posting, which is ended only when no
    // exception left the block before it.
    QLNBuchung buchung(1, op);
    alleDa(true);
    mani.ZMUD_Buchen(zm, neu);
    buchung.Ende(op);
    return true;
}

bool TZEV_ZMUDLogik::AlterVerkaufAktiv() {
    Trechnerfile r;
    r.Open(254, -1);
    r.ClearBuffer();
    r.SetIndex(r.IndexPrimaer);
    bool alt = false;
    // The loop stops at the first computer of type 3 or 4 whose VERKEXE parameter is "verk".
    for (bool ok = r.Get_first(); ok && !alt; ok = r.Get_next())
        if ((r.RTyp.GetWert() == 3 || r.RTyp.GetWert() == 4) &&
            TParameter::StringParamRead(QStringLiteral("VERKEXE"), r.Rnr.GetWert()).trimmed() == QStringLiteral("verk"))
            alt = true;
    r.Close();
    return alt;
}

bool TZEV_ZMUDLogik::FiBuExportKassenberichtErlaubt() {
    return TParameter::GetBooleanValueByName(QStringLiteral("FIBUKASB"));
}

QList<TZMUDMwSt> TZEV_ZMUDLogik::MwStListe() {
    TZEV_FilialListe filialen;
    filialen.Laden();
    QSet<QString> laender;
    // Only countries with at least one branch contribute rates; branches without a country are
    // ignored.
    for (const TFilialEintrag& f : filialen.Filialen())
        if (!f.Land.isEmpty()) laender.insert(f.Land);
    struct TZeile {
        QString Land;
        double Ab;
        double Prozent;
    };
    QList<TZeile> zeilen;
    Tmwfile mw;
    mw.Open(254, -1);
    mw.ClearBuffer();
    mw.SetIndex(mw.IndexPrimaer);
    for (bool ok = mw.Get_first(); ok; ok = mw.Get_next())
        zeilen.append({mw.Land.GetWert().trimmed(), mw.AbDatum.GetWert(), mw.Prozent.GetWert()});
    mw.Close();
    // Stable sort by valid-from date keeps file order among rows of the same date, so "first row
    // per rate" is deterministic.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TZeile& a, const TZeile& b) { return a.Ab < b.Ab; });
    QSet<qint64> genommen;
    QList<TZMUDMwSt> out;
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const TZeile& z : zeilen) {
        if (!laender.contains(z.Land) || z.Prozent <= CEps) continue;
        // Rates are de-duplicated in hundredths, e.g. 19.0 and 19.004 both give key 1900 and only
        // the earlier-dated row is kept.
        const qint64 schluessel = std::llround(z.Prozent * 100);
        if (genommen.contains(schluessel)) continue;
        genommen.insert(schluessel);
        const QString satz = de.toString(z.Prozent, 'f', 2);
        // The German-formatted rate is right-aligned to width 7, e.g. "   7,00" and "  19,00".
        // This is why sorting by text below puts 7 before 19. Wert uses a dot decimal ("19.00").
        out.append({QStringLiteral("%1   (Land:%2 ab %3)")
                        .arg(satz, 7)
                        .arg(z.Land, QLNDatum::ZuDatum(z.Ab).toString(QStringLiteral("dd.MM.yyyy"))),
                    QString::number(z.Prozent, 'f', 2)});
    }
    std::sort(out.begin(), out.end(), [](const TZMUDMwSt& a, const TZMUDMwSt& b) { return a.Text < b.Text; });
    return out;
}

/*
 * Reads and writes the user-defined payment means in Tzmudfile and checks their accounting
 * accounts. Records pass through Lies and Schreibe, which turn the stored one-character codes into
 * Zmtyco code numbers and back, and Pruefe runs before every write. ZMUD_Buchen and ZMUD_Loeschen
 * open the store with OpenNew and refuse by throwing Exception with a German message; each throw
 * comes before Write, so nothing is written then. Deletion first asks the postings file Tzmbufile
 * whether anything was booked on the identifier. TZEV_ZMUDBuchMani adds an accounts server, which
 * it gives back itself only when it fetched that server from the factory.
 */
#include "TZEV_ZMUDMani.h"

#include "Zmtyco.h"
#include "host/Exception.h"
#include "host/TQLNServerFactory.h"
#include "host/managers/TQLN_KontenServer.h"
#include "host/records/Tzmudfile.h"

namespace {
// Z maps a code to its stored character through Zmtyco::Zeichen, which gives a blank for a code
// outside the table.
QChar Z(TZEV_ZMCode art, int code) { return Zmtyco::Zeichen(art, code); }
// An empty stored field counts as a blank and so reads as code 0, and only the first character is
// looked at; for example "K" in the activity field gives 2.
int C(TZEV_ZMCode art, const QString& s) { return Zmtyco::Code(art, s.isEmpty() ? QChar(' ') : s.at(0)); }

// Copies every field of the current record into a value; the code fields go through C, and the
// others are taken as stored.
TZEV_Zahlungsmittel_UserDef Lies(const Tzmudfile& f) {
    TZEV_Zahlungsmittel_UserDef z;
    z.Kennung = f.Kennung.GetWert();
    z.Kennung2 = f.Kennung2.GetWert();
    z.Typ = C(TZEV_ZMCode::Typ, f.Typ.GetWert());
    z.Kuerzel = f.Kuerzel.GetWert();
    z.Bezeichnung = f.Bezeichnung.GetWert();
    z.BonText = f.BonText.GetWert();
    z.Aktiv = C(TZEV_ZMCode::AktivKZ, f.Aktiv.GetWert());
    z.Freigeschaltet = f.Freigeschaltet.GetWert();
    z.VerrKonto = f.VerrKonto.GetWert();
    z.KassKonto = f.KassKonto.GetWert();
    z.AbDatum = f.AbDatum.GetWert();
    z.BisDatum = f.BisDatum.GetWert();
    z.GS.InterneNr = f.GsInterneNr.GetWert();
    z.GS.Zaehlen = f.GsZaehlen.GetWert();
    z.GS.Drucken = f.GsDrucken.GetWert();
    z.GS.CodeGen = C(TZEV_ZMCode::CodeGen, f.GsCodeGen.GetWert());
    z.GS.Referenz = f.GsReferenz.GetWert();
    z.GS.Ausgabe = C(TZEV_ZMCode::Ausgabe, f.GsAusgabe.GetWert());
    z.GS.Nummer = C(TZEV_ZMCode::Steuerung, f.GsNummer.GetWert());
    z.GS.Steuer = C(TZEV_ZMCode::Steuerrel, f.GsSteuer.GetWert());
    z.GS.Rest = C(TZEV_ZMCode::Restbetrag, f.GsRest.GetWert());
    z.GS.Format = f.GsFormat.GetWert();
    z.GS.MwSt = f.GsMwSt.GetWert();
    return z;
}

// Overwrites every field of the buffer, so on an update the stored record keeps only what the
// value carries, including the unlock flag the caller has set.
void Schreibe(Tzmudfile& f, const TZEV_Zahlungsmittel_UserDef& z) {
    f.Kennung.SetWert(z.Kennung);
    f.Kennung2.SetWert(z.Kennung2);
    // Trimming stores code 0 as an empty field instead of a blank, and Lies reads both back as 0.
    f.Typ.SetWert(QString(Z(TZEV_ZMCode::Typ, z.Typ)).trimmed());
    f.Kuerzel.SetWert(z.Kuerzel);
    f.Bezeichnung.SetWert(z.Bezeichnung);
    f.BonText.SetWert(z.BonText);
    f.Aktiv.SetWert(QString(Z(TZEV_ZMCode::AktivKZ, z.Aktiv)).trimmed());
    f.Freigeschaltet.SetWert(z.Freigeschaltet);
    f.VerrKonto.SetWert(z.VerrKonto);
    f.KassKonto.SetWert(z.KassKonto);
    f.AbDatum.SetWert(z.AbDatum);
    f.BisDatum.SetWert(z.BisDatum);
    f.GsInterneNr.SetWert(z.GS.InterneNr);
    f.GsZaehlen.SetWert(z.GS.Zaehlen);
    f.GsDrucken.SetWert(z.GS.Drucken);
    // Not trimmed: code 0 of CodeGen is the character '0', not a blank, so each code in that table
    // stores a visible character.
    f.GsCodeGen.SetWert(QString(Z(TZEV_ZMCode::CodeGen, z.GS.CodeGen)));
    f.GsReferenz.SetWert(z.GS.Referenz);
    f.GsAusgabe.SetWert(QString(Z(TZEV_ZMCode::Ausgabe, z.GS.Ausgabe)).trimmed());
    f.GsNummer.SetWert(QString(Z(TZEV_ZMCode::Steuerung, z.GS.Nummer)).trimmed());
    f.GsSteuer.SetWert(QString(Z(TZEV_ZMCode::Steuerrel, z.GS.Steuer)).trimmed());
    f.GsRest.SetWert(QString(Z(TZEV_ZMCode::Restbetrag, z.GS.Rest)).trimmed());
    f.GsFormat.SetWert(z.GS.Format);
    f.GsMwSt.SetWert(z.GS.MwSt);
}

// Looks up the trimmed identifier on the primary index; on success the buffer holds that record,
// so Lies or an update can use it.
bool LiesKennung(Tzmudfile& f, const QString& kennung) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(kennung.trimmed());
    return f.Get_eq();
}

// What the store refuses whatever the window let through.
void Pruefe(const TZEV_Zahlungsmittel_UserDef& z) {
    // The checks run in this order and the first failure is thrown; the short code is tested in
    // its trimmed form.
    const QString k = z.Kuerzel.trimmed();
    if (z.Typ != Zmtyco::CTypGutschein && z.Typ != Zmtyco::CTypRabattschein)
        throw Exception(QStringLiteral("Ein Zahlungsmittel ist ein Gutschein oder ein Rabattschein."));
    // Digits and signs pass the upper-case test because toUpper leaves them unchanged; "gs", or a
    // code of nine characters against the limit of 8, is refused.
    if (k.isEmpty() || k.size() > TZEV_ZMUDMani::CMaxKuerzel || k != k.toUpper())
        throw Exception(QStringLiteral("Das Kürzel \"%1\" ist ungültig: 1 bis %2 Zeichen in Großbuchstaben.")
                            .arg(k)
                            .arg(TZEV_ZMUDMani::CMaxKuerzel));
    // The identifier must be the one derived from type and short code, e.g. type 1 with "GS" must
    // carry "GGS", so a record cannot change type or short code under its old identifier.
    if (z.Kennung != ZahlungsmittelTypKennung2Kuerzel(z.Typ, k))
        throw Exception(QStringLiteral("Die Kennung \"%1\" passt nicht zu Typ und Kürzel.").arg(z.Kennung));
    if (z.Bezeichnung.size() > TZEV_ZMUDMani::CMaxText || z.BonText.size() > TZEV_ZMUDMani::CMaxText)
        throw Exception(QStringLiteral("Bezeichnung und Bon-Text haben höchstens %1 Zeichen.").arg(TZEV_ZMUDMani::CMaxText));
    // An empty format passes; the characters are checked before the length, so a long format with
    // a bad character reports the character.
    for (QChar c : z.GS.Format)
        if (c != QChar('C') && c != QChar('9') && c != QChar('-'))
            throw Exception(QStringLiteral("Das Format \"%1\" darf nur C, 9 und - enthalten.").arg(z.GS.Format));
    if (z.GS.Format.size() > TZEV_ZMUDMani::CMaxText)
        throw Exception(QStringLiteral("Das Format hat höchstens %1 Zeichen.").arg(TZEV_ZMUDMani::CMaxText));
}
}  // namespace

// The short code is compared trimmed, so "GUTSCH " counts as well; a discount coupon with that
// short code does not.
bool IstOrbaGutschein(const TZEV_Zahlungsmittel_UserDef& zm) {
    return zm.Typ == Zmtyco::CTypGutschein && zm.Kuerzel.trimmed() == QStringLiteral("GUTSCH");
}

// Walks the whole store in primary-index order, converting each record with Lies.
QList<TZEV_Zahlungsmittel_UserDef> TZEV_ZMUDMani::ZMUDListe() const {
    QList<TZEV_Zahlungsmittel_UserDef> out;
    Tzmudfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) out << Lies(f);
    f.Close();
    return out;
}

// zm is overwritten only when the record exists; otherwise it keeps what the caller passed in.
bool TZEV_ZMUDMani::ZMUD_Kennung_2_ZMUD(const QString& kennung, TZEV_Zahlungsmittel_UserDef& zm) const {
    Tzmudfile f;
    f.Open(254, -1);
    const bool da = LiesKennung(f, kennung);
    if (da) zm = Lies(f);
    f.Close();
    return da;
}

// Reads into a throwaway value because only the found flag matters.
bool TZEV_ZMUDMani::ExistiertZMUDKennung(const QString& kennung) const {
    TZEV_Zahlungsmittel_UserDef z;
    return ZMUD_Kennung_2_ZMUD(kennung, z);
}

bool TZEV_ZMUDMani::BuchungenAufZahlungsmittel(const QString& kennung) const {
    // A blank identifier is reported as having no postings without opening the file.
    if (kennung.trimmed().isEmpty()) return false;
    Tzmbufile b;
    b.Open(254, -1);
    b.ClearBuffer();
    b.SetIndex(b.IndexPrimaer);
    // With Rechner and Lfd keyed at 0, Get_ge lands on the first posting at or after this
    // identifier; the identifier comparison then rejects a hit that belongs to a following
    // identifier.
    b.Kennung.SetKeyWert(kennung.trimmed());
    b.Rechner.SetKeyWert(0);
    b.Lfd.SetKeyWert(0);
    const bool da = b.Get_ge() && b.Kennung.GetWert() == kennung.trimmed();
    b.Close();
    return da;
}

void TZEV_ZMUDMani::ZMUD_Buchen(const TZEV_Zahlungsmittel_UserDef& zm, bool neu) {
    // Runs before the store is opened, so a refused record leaves the store untouched.
    Pruefe(zm);
    TZEV_Zahlungsmittel_UserDef z = zm;
    // The second identifier is always set equal to the first, whatever the caller passed.
    z.Kennung2 = z.Kennung;
    Tzmudfile f;
    f.OpenNew(-1);
    // The lookup checks neu against the store, and for an update it also leaves the stored record
    // in the buffer so that its unlock flag can be kept.
    const bool da = LiesKennung(f, z.Kennung);
    if (neu && da) throw Exception(QStringLiteral("Das Zahlungsmittel \"%1\" gibt es bereits.").arg(z.Kennung));
    if (!neu && !da) throw Exception(QStringLiteral("Das Zahlungsmittel \"%1\" gibt es nicht mehr.").arg(z.Kennung));
    // New payment means of the user are unlocked; the system's voucher never is.
    z.Freigeschaltet = neu ? !IstOrbaGutschein(z) : f.Freigeschaltet.GetWert();
    // A new record starts from an empty buffer, so nothing left from the failed lookup goes into
    // the insert; an update writes over the record that the lookup found.
    if (neu) f.ClearBuffer();
    Schreibe(f, z);
    f.Write(neu ? wrdonInsert : wrdonUpdate);
    f.Close();
}

void TZEV_ZMUDMani::ZMUD_Loeschen(const QString& kennung) {
    // Checked before the store is opened; a blank identifier has no postings and goes on to the
    // existence check.
    if (BuchungenAufZahlungsmittel(kennung))
        throw Exception(QStringLiteral("Auf das Zahlungsmittel \"%1\" wurde bereits gebucht.").arg(kennung));
    Tzmudfile f;
    f.OpenNew(-1);
    if (!LiesKennung(f, kennung)) throw Exception(QStringLiteral("Das Zahlungsmittel \"%1\" gibt es nicht.").arg(kennung));
    // Only unlocked records may be deleted; a system voucher created through ZMUD_Buchen is stored
    // locked and so stays.
    if (!f.Freigeschaltet.GetWert())
        throw Exception(QStringLiteral("Das Zahlungsmittel \"%1\" kann nicht gelöscht werden.").arg(kennung));
    f.Write(wrdonDelete);
    f.Close();
}

// With nullptr the factory's shared server is taken and FEigener records that the destructor must
// give it back; a server passed in is never freed here.
TZEV_ZMUDBuchMani::TZEV_ZMUDBuchMani(IQLN_KontenServer* konten)
    : FKonten(konten ? konten : TQLNServerFactory::Kontenserver_GoC()), FEigener(!konten) {}

TZEV_ZMUDBuchMani::~TZEV_ZMUDBuchMani() {
    if (FEigener) TQLNServerFactory::ServerFreigeben(FKonten);
}

bool TZEV_ZMUDBuchMani::FibuKto_Testen(const QString& konto, bool erlMind, const TIntPair& mandant, bool anlegen,
                                       const QString& name) {
    // The account number is trimmed before both the lookup and the creation; an existing account
    // returns true even when anlegen is false.
    const QString kurz = konto.trimmed();
    if (FKonten->KontoVorhanden(mandant, kurz)) return true;
    if (!anlegen) return false;
    TskSatz satz;
    satz.Mandant = mandant;
    satz.Text1 = kurz;
    // The name is cut to 40 characters, and the trimmed number serves as both the first and the
    // third text.
    satz.Text2 = name.left(40);
    satz.Text3 = kurz;
    // general-ledger account, revenue reduction or clearing, no tax key, active, made by a program
    satz.Kennzeichen = {QChar('G'), erlMind ? QChar('E') : QChar('V'), QChar('N'), QChar('A'), QChar('P'), QChar(' ')};
    FKonten->Konto_Anlegen(satz);
    return true;
}

/*
 * Keeps, per client and country, a VAT number and an active flag in one long-lived Tmalzfile,
 * keyed by client, country and valid-from date. Rows show and take the client by name, translated
 * through FMandanten. Inserting or updating a row for the country OSS also runs
 * MwSTSaetzeEU_Einfuegen inside the same posting. That adds each table country missing from the
 * country file and copies the home country's VAT designations, grouped by rate, to every table
 * country that lacks them, at that country's rate. The record write and the set-up share one
 * QLNBuchung, and FOSSEingerichtet carries the outcome to NachDerBuchung, which shows the notice
 * once afterwards.
 */
#include "TXKMandLaenderZusatzConfigurator.h"

#include "TXKWertText.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/records/TLdfile.h"
#include "host/records/Tmalzfile.h"
#include "host/records/Tmwfile.h"
#include "registry/Triveltaclass.h"

#include <cmath>

namespace {
// Rates compare with a tolerance of 0.00001, so a stored 19.000001 counts as 19 while 19.01 does
// not.
bool Gleich(double a, double b) { return std::abs(a - b) < 0.00001; }
}  // namespace

const QList<T_MwSt_4_Land>& TXKMandLaenderZusatzConfigurator::MwStTabelleEU() {
    // Each entry lists the country, the reduced rate and then the standard rate, following the
    // member order of T_MwSt_4_Land. So {"D", 7, 19} means 7 % reduced and 19 % standard. The
    // function-local static is built on the first call and shared afterwards.
    static const QList<T_MwSt_4_Land> t{
        {"B", 6, 21},    {"BG", 9, 20},  {"DK", 25, 25}, {"D", 7, 19},   {"EST", 9, 22},  {"FIN", 14, 24},
        {"F", 5.5, 20},  {"GR", 13, 24}, {"IRL", 13.5, 23}, {"I", 4, 22}, {"HR", 10, 25}, {"LV", 12, 21},
        {"LT", 9, 21},   {"L", 3, 17},   {"M", 5, 18},   {"NL", 9, 21},  {"A", 10, 20},   {"PL", 8, 23},
        {"P", 6, 23},    {"RO", 9, 19},  {"S", 12, 25},  {"SK", 10, 20}, {"SLO", 9.5, 22}, {"E", 4, 23},
        {"CZ", 12, 21},  {"H", 18, 27},  {"CY", 5, 19}};
    return t;
}

void TXKMandLaenderZusatzConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FMalzFile = std::make_unique<Tmalzfile>();
}

void TXKMandLaenderZusatzConfigurator::Resources_InitF() {
    // The indices stay -1 until DefineFields assigns them.
    FFieldIndMandant = -1;
    FFieldIndLand = -1;
    FFieldIndAbDatum = -1;
    FFieldIndUStIDNr = -1;
    FFieldIndAktiv = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FMalzFile->OpenNew(-1);
}

void TXKMandLaenderZusatzConfigurator::Resources_DoneF() {
    try {
        if (FMalzFile) FMalzFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMandLaenderZusatzConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKMandLaenderZusatzConfigurator.Resources_DoneF"));
}

void TXKMandLaenderZusatzConfigurator::Resources_Destroy() {
    try {
        FMalzFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMandLaenderZusatzConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKMandLaenderZusatzConfigurator.Resources_Destroy"));
}

void TXKMandLaenderZusatzConfigurator::DefineFields() {
    FFieldIndMandant = AddStringField(QStringLiteral("MANDANT"), QStringLiteral("Mandant"), true, true, false, false, 1,
                                      30, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndLand = AddStringField(QStringLiteral("Land"), QStringLiteral("Land"), true, true, false, false, 1, 3,
                                   QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndAbDatum = AddDateField(QStringLiteral("ABDATUM"), QStringLiteral("Ab Datum"), true);
    FFieldIndUStIDNr = AddStringField(QStringLiteral("UStIDNr"), QStringLiteral("Umsatzsteuernummer"), true, false,
                                      false, false, 1, 15, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndAktiv = AddBooleanField(QStringLiteral("Aktiv"), QStringLiteral("Aktiv"), true);
    // The key has three parts, so one client can hold several rows per country, one for each
    // valid-from date.
    SetzeSchluessel({FFieldIndMandant, FFieldIndLand, FFieldIndAbDatum});
}

int TXKMandLaenderZusatzConfigurator::SetCount() {
    try {
        return int(FMalzFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMandLaenderZusatzConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKMandLaenderZusatzConfigurator::FillFields(QStringList& line) const {
    const Tmalzfile& f = *FMalzFile;
    // The client name comes from FMandanten, which GetFirst loads. GetNext reuses that list
    // without reloading it.
    QString name = FMandanten.NameVon(f.Mandant.GetWert());
    if (name.isEmpty()) name = f.Mandant.AlsVariant().toString();  // a client no longer listed: its id
    line << name << f.Land.GetWert() << TXKWertText::Datum(f.AbDatum.GetWert()) << f.UStIDNr.GetWert()
         << BoolToJN(f.Aktiv.GetWert());
}

bool TXKMandLaenderZusatzConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKMandLaenderZusatzConfigurator.GetFirst", [&] {
        line.clear();
        // The client list is loaded before the first row so that FillFields can name each client.
        FMandanten.Laden();
        FMalzFile->ClearBuffer();
        FMalzFile->SetIndex(FMalzFile->IndexPrimaer);
        if (!FMalzFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKMandLaenderZusatzConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKMandLaenderZusatzConfigurator.GetNext", [&] {
        line.clear();
        if (!FMalzFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

// The key (client, country, date) stays; the insert alone tests it for duplicates.
bool TXKMandLaenderZusatzConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    return index != FFieldIndMandant && index != FFieldIndLand && index != FFieldIndAbDatum;
}

void TXKMandLaenderZusatzConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    try {
        if (index == FFieldIndMandant) {
            TMandantenListe mandanten;
            mandanten.Laden();
            // The list offers client names, which Lese, BuchenTesten and the insert map back to
            // clients through Get_Mandant_By_Name.
            liste = mandanten.Namen();
        } else if (index == FFieldIndLand) {
            // OSS heads the list. After it come the countries of the country file marked as EU
            // members, except the program's own country, compared without case. With the own
            // country "D", "D" is not offered.
            liste << Tmalzfile::CLandOSS;
            const QString eigenes = TQLNProgramm::GetLand().trimmed();
            TLdfile ld;
            ld.Open(254, -1);
            ld.ClearBuffer();
            ld.SetIndex(ld.IndexPrimaer);
            for (bool ok = ld.Get_first(); ok; ok = ld.Get_next())
                if (ld.EUMgl.GetWert() && ld.Kuerzel.GetWert().compare(eigenes, Qt::CaseInsensitive) != 0)
                    liste << ld.Kuerzel.GetWert();
            ld.Close();
        }
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMandLaenderZusatzConfigurator.FillWertevorrat"), e, true);
    }
}

bool TXKMandLaenderZusatzConfigurator::Lese(const QStringList& line) {
    TIntPair mandant;
    FMandanten.Laden();
    // The client name is mapped to its id first. If no client has that name, the function returns
    // false without touching FMalzFile. This also happens for a row that shows a bare id because
    // its client is no longer listed.
    if (!FMandanten.Get_Mandant_By_Name(line.value(FFieldIndMandant), mandant)) return false;
    Tmalzfile& f = *FMalzFile;
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Mandant.SetKeyWert(mandant);
    // The country is trimmed and uppercased here, as the insert stores it. A found record is left
    // in the buffer.
    f.Land.SetKeyWert(line.value(FFieldIndLand).trimmed().toUpper());
    f.AbDatum.SetKeyWert(TXKWertText::AlsDatum(line.value(FFieldIndAbDatum)));
    return f.Get_eq();
}

bool TXKMandLaenderZusatzConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        // Insert and update need a known client, a country, a date of at least 1 and a VAT number.
        // Only an insert is checked for an existing key. Delete and other codes pass unchecked.
        if (code == wrdonInsert || code == wrdonUpdate) {
            TIntPair mandant;
            FMandanten.Laden();
            if (!FMandanten.Get_Mandant_By_Name(neu.value(FFieldIndMandant), mandant))
                return Ablehnen(QStringLiteral("Bitte wählen Sie einen Mandanten aus."));
            if (neu.value(FFieldIndLand).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte wählen Sie ein Land aus."));
            if (TXKWertText::AlsDatum(neu.value(FFieldIndAbDatum)) < 1)
                return Ablehnen(QStringLiteral("Bitte wählen Sie ein \"Gültig Ab\"-Datum aus."));
            if (neu.value(FFieldIndUStIDNr).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Umsatzsteuernummer ein."));
            if (code == wrdonInsert && Lese(neu))
                return Ablehnen(QStringLiteral("Die Kombination aus Mandant, Land und Datum existiert bereits."));
        }
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMandLaenderZusatzConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKMandLaenderZusatzConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // All the work is done in DatenFuellenUndBuchen.
    DatenFuellenUndBuchen(code, alt, neu);
}

void TXKMandLaenderZusatzConfigurator::DatenFuellenUndBuchen(const QString& code, const QStringList& alt,
                                                             const QStringList& neu) {
    // Failures pass to the caller: the record and the EU set-up commit together or not at all.
    Tmalzfile& f = *FMalzFile;
    // OSS is decided from neu before anything is written, without case, so "oss" also counts.
    const bool oss = neu.value(FFieldIndLand).trimmed().compare(Tmalzfile::CLandOSS, Qt::CaseInsensitive) == 0;
    bool eingerichtet = false;
    // The flag is cleared before the posting starts. An exception anywhere below then leaves it
    // false, and NachDerBuchung shows no notice for a failed posting.
    FOSSEingerichtet = false;
    // The posting opened here is ended only by the Ende call below. An exception on the way skips
    // that call.
    QLNBuchung buchung(1, QStringLiteral("DatenFuellenUndBuchen"));
    if (code == wrdonDelete) {
        // A delete finds its record by neu's key and does nothing if the record is missing.
        if (Lese(neu)) f.Write(wrdonDelete);
    } else if (code == wrdonUpdate) {
        // An update locates the record by alt and changes only the VAT number and the active flag.
        // The key columns cannot be edited in edit mode.
        if (Lese(alt)) {
            f.UStIDNr.SetWert(neu.value(FFieldIndUStIDNr).trimmed().toUpper());
            f.Aktiv.SetWert(JNToBool(neu.value(FFieldIndAktiv)));
            f.Write(wrdonUpdate);
        }
    } else if (code == wrdonInsert) {
        TIntPair mandant;
        FMandanten.Laden();
        // Where BuchenTesten rejects an unknown client, this throws, so the whole posting fails.
        if (!FMandanten.Get_Mandant_By_Name(neu.value(FFieldIndMandant), mandant))
            throw Exception(QStringLiteral("Der Mandant \"%1\" ist nicht vorhanden.").arg(neu.value(FFieldIndMandant)));
        // An insert fills the complete record from neu, with the country and the VAT number
        // trimmed and uppercased.
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Mandant.SetWert(mandant);
        f.Land.SetWert(neu.value(FFieldIndLand).trimmed().toUpper());
        f.AbDatum.SetWert(TXKWertText::AlsDatum(neu.value(FFieldIndAbDatum)));
        f.UStIDNr.SetWert(neu.value(FFieldIndUStIDNr).trimmed().toUpper());
        f.Aktiv.SetWert(JNToBool(neu.value(FFieldIndAktiv)));
        f.Write(wrdonInsert);
    }
    // Leaving the procedure (delete) sets nothing up.
    if (oss && code != wrdonDelete) {
        // Every insert or update of an OSS row runs the set-up again. Because existing records are
        // skipped, a repeat adds only what is still missing.
        MwSTSaetzeEU_Einfuegen();
        eingerichtet = true;
    }
    buchung.Ende(QStringLiteral("DatenFuellenUndBuchen"));
    // The flag is set only after Ende has returned, so it reports a set-up that belongs to a
    // completed posting.
    FOSSEingerichtet = eingerichtet;
}

void TXKMandLaenderZusatzConfigurator::NachDerBuchung() {
    if (!FOSSEingerichtet) return;
    // The flag is cleared before the notice, so the message appears once per set-up.
    FOSSEingerichtet = false;
    TQLNInfo::QLNHinweisBox(QStringLiteral("Durch die Teilnahme am OSS-Verfahren wurden automatisch\n"
                                           "alle EU-Länder mit den jeweiligen Mehrwersteuersätzen angelegt.\n"
                                           "Bitte prüfen Sie (ggf. mit Ihrem Steuerberater), ob die Sätze\n"
                                           "in den jeweiligen Ländern für Ihr Sortiment korrekt sind."));
}

void TXKMandLaenderZusatzConfigurator::MwStKuerzel_Get(Tmwfile& mw, const QString& land, double normal,
                                                       double reduziert, QStringList& kzNormal,
                                                       QStringList& kzReduziert, QStringList& kzOhne) {
    // The lists are cleared first and then filled from every record of the given country. Each
    // designation is added once, even when it has rows for several dates.
    kzNormal.clear();
    kzReduziert.clear();
    kzOhne.clear();
    mw.ClearBuffer();
    mw.ExtendedFilterClear();
    mw.SetIndex(mw.IndexPrimaer);
    mw.Land.SetFilter(land);
    for (bool ok = mw.Get_first_extMode(); ok; ok = mw.Get_next_extMode()) {
        const QString kz = mw.KurzBez.GetWert();
        const double p = mw.Prozent.GetWert();
        // The checks run in a fixed order: a rate of 0 goes to kzOhne, then a standard match wins
        // over a reduced one, and any other rate is dropped. With home "DK", both rates are 25, so
        // 25 % rows land in kzNormal and kzReduziert stays empty. If the home country is not in
        // the table, both rates stay 0 and only 0 % designations are found.
        QStringList* liste = Gleich(p, 0) ? &kzOhne : Gleich(p, normal) ? &kzNormal : Gleich(p, reduziert) ? &kzReduziert : nullptr;
        if (liste && !liste->contains(kz)) liste->append(kz);
    }
    // Clearing the filter means later reads through mw are no longer limited to this country.
    mw.ExtendedFilterClear();
}

void TXKMandLaenderZusatzConfigurator::InsertLDSatz_WN(TLdfile& ld, const QString& land) {
    ld.ClearBuffer();
    ld.SetIndex(ld.IndexPrimaer);
    ld.Kuerzel.SetKeyWert(land);
    // An existing country record is left as it is.
    if (ld.Get_eq()) return;
    const TQLNLaenderCode* c = QLN_LaenderCode_By_Kuerzel(land);
    // A code that the country-code table does not know is skipped without an error.
    if (!c) return;
    ld.ClearBuffer();
    ld.Kuerzel.SetWert(c->Kuerzel);
    ld.ISO3166.SetWert(c->ISO3166);
    ld.Name.SetWert(c->Name);
    ld.Nr.SetWert(c->AussenhandelsNr);
    ld.Abk.SetWert(c->AussenhandelsKuerzel);
    ld.EUMgl.SetWert(true);
    // the euro zone as the country-code table knows it: not every EU country pays in euro
    ld.EWUMgl.SetWert(c->EWUMitglied);
    ld.Plz.SetWert(QStringLiteral("999999"));
    ld.Write(wrdonInsert);
}

void TXKMandLaenderZusatzConfigurator::InsertMWSatz_WN(Tmwfile& mw, const QString& land, const QStringList& kuerzel,
                                                       const QString& langBez, double prozent, double abDatum) {
    // Each designation is checked by country and designation across all dates. Any existing
    // record, even one with another date or rate, prevents the insert.
    for (const QString& kz : kuerzel) {
        mw.ClearBuffer();
        mw.ExtendedFilterClear();
        mw.SetIndex(mw.IndexPrimaer);
        mw.Land.SetFilter(land);
        mw.KurzBez.SetFilter(kz);
        mw.ExtendedMaxReceive_Set(1);
        const bool vorhanden = mw.Get_exists_extMode();
        // The filter is cleared before the buffer is refilled for the write.
        mw.ExtendedFilterClear();
        if (vorhanden) continue;
        mw.ClearBuffer();
        mw.Land.SetWert(land);
        mw.KurzBez.SetWert(kz);
        mw.LangBez.SetWert(langBez);
        mw.AbDatum.SetWert(abDatum);
        mw.Prozent.SetWert(prozent);
        mw.Write(wrdonInsert);
    }
}

void TXKMandLaenderZusatzConfigurator::MwSTSaetzeEU_Einfuegen() {
    TLdfile ld;
    // Both tables get their own file objects here, separate from FMalzFile.
    ld.OpenNew(-1);
    Tmwfile mw;
    mw.OpenNew(-1);
    const QString heimat = TQLNProgramm::GetLand().trimmed();
    double normal = 0;
    double reduziert = 0;
    for (const T_MwSt_4_Land& z : MwStTabelleEU()) {
        // The home rates are found by comparing without case, and the search stops at the first
        // match.
        if (z.Land.compare(heimat, Qt::CaseInsensitive) == 0) {
            normal = z.MwStNormal;
            reduziert = z.MwstReduz;
            break;
        }
    }
    QStringList kzNormal, kzReduziert, kzOhne;
    MwStKuerzel_Get(mw, heimat, normal, reduziert, kzNormal, kzReduziert, kzOhne);
    // The valid-from date is 1 January of the current year, derived from today's date.
    const double abDatum = QLNDatum::AusDatum(QDate(QLNDatum::ZuDatum(QLNDatum::Heute()).year(), 1, 1));
    for (const T_MwSt_4_Land& z : MwStTabelleEU()) {
        // For each country, the country record comes first, followed by the three groups of VAT
        // records named Normal, Reduziert and Ohne. With home "D", a designation at 19 % is copied
        // to "F" at 20 %, and one at 7 % is copied at 5.5 %.
        InsertLDSatz_WN(ld, z.Land);
        InsertMWSatz_WN(mw, z.Land, kzNormal, QStringLiteral("Normal"), z.MwStNormal, abDatum);
        InsertMWSatz_WN(mw, z.Land, kzReduziert, QStringLiteral("Reduziert"), z.MwstReduz, abDatum);
        InsertMWSatz_WN(mw, z.Land, kzOhne, QStringLiteral("Ohne"), 0, abDatum);
    }
    mw.Close();
    ld.Close();
}

void InitUnit_XKMandLaenderZusatz() {
    static int zaehler = 0;
    // The counter makes registration happen on the first call only.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(
        XKClass<TXKMandLaenderZusatzConfigurator>(), QStringLiteral("MANDLANDZUSATZ"),
        QStringLiteral("Mandantenzusatz pro Land"),
        QStringLiteral("Hier können länderweise pro Mandant eigene Umsatzsteuernummern hinterlegt werden, wenn der "
                       "Mandant dort umsatzsteuerpflichtig ist. Ab dem 1.7.2021 gilt die EU-weite Lieferschwelle von "
                       "10.000€. Sollten Sie daher dem OSS-Verfahren (One-Stop-Shop) beigetreten sein, so können Sie "
                       "dies über das Land \"OSS\" eintragen."),
        QStringLiteral("Mandant, Online, Steuer, Umsatzsteuernummer, UStId, OSS, One-Stop-Shop, Lieferland, Ausland, "
                       "Mehrwertsteuer"));
}

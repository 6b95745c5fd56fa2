/*
 * Edits VAT rates through one long-lived Tmwfile, each rate keyed by country, short designation
 * and valid-from date. It follows the same create/open/close/free cycle and first/next reading as
 * the other table configurators. New rows default to the program's country and today's date. The
 * country column is locked in edit mode and offers the codes from the country table. Before a
 * delete, TMwStBuchenTestenThread searches four references in three record types for any use of
 * the designation. Other postings are checked for required values and a non-negative rate before
 * Buchen replaces the record.
 */
#include "TXKMWSTConfigurator.h"

#include "TXKWertText.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/TAAFile.h"
#include "host/records/TLdfile.h"
#include "host/records/Tatpafile.h"
#include "host/records/Tlarfile.h"
#include "host/records/Tmwfile.h"
#include "registry/Triveltaclass.h"

// Returns 1 at the first file that references FKurzBez and 0 when none does. Once a hit is found,
// the later files are not opened. The match is on the designation alone, with no country or date,
// so a use under any country blocks the delete.
int TMwStBuchenTestenThread::Pruefe() {
    // One file object per referencing field; each asks for one matching record.
    const auto benutzt = [this](TZEV_DBFile& datei, TDatenfeld_String& feld) {
        datei.Open(2, -1);
        datei.ClearBuffer();
        datei.ExtendedFilterClear();
        // Setting the minimum and maximum to the same designation gives an exact match. After the
        // earlier filters are cleared, the search stops after one record, and the field is marked
        // as used before the existence query. The file is closed before the answer is returned.
        feld.SetFilterMinMax(FKurzBez, FKurzBez);
        datei.ExtendedMaxReceive_Set(1);
        feld.SetUsedField(true);
        const bool ja = datei.Get_exists_extMode();
        datei.Close();
        return ja;
    };
    TAAFile aa;
    if (benutzt(aa, aa.MwSt)) return 1;
    Tlarfile lar;
    if (benutzt(lar, lar.MwSt)) return 1;
    Tatpafile atpaVk;
    // Sales and purchase VAT of the same record type are tested as two separate lookups, so a
    // designation used on either side counts as in use.
    if (benutzt(atpaVk, atpaVk.VkMwSt)) return 1;
    Tatpafile atpaEk;
    if (benutzt(atpaEk, atpaEk.EkMwSt)) return 1;
    return 0;
}

// Collects every Kuerzel of the country table in primary-key order. It uses its own file object,
// opened and closed here, so FMwFile's position is not touched.
QStringList XKLaenderKuerzel() {
    QStringList l;
    TLdfile ld;
    ld.Open(254, -1);
    ld.ClearBuffer();
    ld.SetIndex(ld.IndexPrimaer);
    for (bool ok = ld.Get_first(); ok; ok = ld.Get_next()) l << ld.Kuerzel.GetWert();
    ld.Close();
    return l;
}

void TXKMWSTConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FMwFile = std::make_unique<Tmwfile>();
}

void TXKMWSTConfigurator::Resources_InitF() {
    // The indices stay -1 until DefineFields assigns them, so value() on a row returns empty
    // strings before then.
    FFieldIndLand = -1;
    FFieldIndKurzBez = -1;
    FFieldIndLangBez = -1;
    FFieldIndAbDatum = -1;
    FFieldIndProzent = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FMwFile->OpenNew(-1);
}

void TXKMWSTConfigurator::Resources_DoneF() {
    try {
        if (FMwFile) FMwFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMWSTConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKMWSTConfigurator.Resources_DoneF"));
}

void TXKMWSTConfigurator::Resources_Destroy() {
    try {
        FMwFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMWSTConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKMWSTConfigurator.Resources_Destroy"));
}

void TXKMWSTConfigurator::DefineFields() {
    // The order fixes the row layout, which FillFields reproduces: country, short designation,
    // long designation, date, rate.
    FFieldIndLand = AddStringField(QStringLiteral("LAND"), QStringLiteral("Land"), true, true, false, false, 1, 3,
                                   QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndKurzBez = AddStringField(QStringLiteral("KURZBEZ"), QStringLiteral("Kurzbezeichnung"), true, false, false,
                                      false, 2, 8, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndLangBez = AddStringField(QStringLiteral("LANGBEZ"), QStringLiteral("Langbezeichnung"), true, false, false,
                                      false, 2, 30, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndAbDatum = AddDateField(QStringLiteral("ABDARTUM"), QStringLiteral("gültig ab"), true);
    FFieldIndProzent = AddFloatField(QStringLiteral("PROZENT"), QStringLiteral("Prozentsatz"), true, 2, 2);
    // The key has three parts, so one designation can hold several rates in one country, one per
    // valid-from date. Lese builds the same three-part key.
    SetzeSchluessel({FFieldIndLand, FFieldIndKurzBez, FFieldIndAbDatum});
}

int TXKMWSTConfigurator::SetCount() {
    try {
        return int(FMwFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMWSTConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKMWSTConfigurator::FillFields(QStringList& line) const {
    const Tmwfile& f = *FMwFile;
    // The date and the rate go out as text through TXKWertText. BuchenTesten and Buchen read them
    // back with AlsDatum and AlsZahl.
    line << f.Land.GetWert() << f.KurzBez.GetWert() << f.LangBez.GetWert() << TXKWertText::Datum(f.AbDatum.GetWert())
         << TXKWertText::Zahl(f.Prozent.GetWert(), 2);
}

bool TXKMWSTConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKMWSTConfigurator.GetFirst", [&] {
        line.clear();
        FMwFile->ClearBuffer();
        FMwFile->SetIndex(FMwFile->IndexPrimaer);
        if (!FMwFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKMWSTConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKMWSTConfigurator.GetNext", [&] {
        line.clear();
        if (!FMwFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKMWSTConfigurator::FillNewLine(QStringList& line) {
    TXKAllgTabConfigurator::FillNewLine(line);
    // The base class fills the row first, and then the country and the date are overwritten with
    // these defaults.
    line[FFieldIndLand] = TQLNProgramm::GetLand();
    // The date editor of the single form takes typing and its calendar only from a date on.
    line[FFieldIndAbDatum] = TXKWertText::Datum(QLNDatum::Heute());
}

// Only the country is locked in edit mode. The designation and the date stay editable even though
// they are part of the key.
bool TXKMWSTConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) { return index != FFieldIndLand; }

void TXKMWSTConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    try {
        // Only the country column has a value list. Every other index gets an empty list. If
        // reading fails, the error is registered and the cleared list stays empty.
        if (index == FFieldIndLand) liste = XKLaenderKuerzel();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMWSTConfigurator.FillWertevorrat"), e, true);
    }
}

bool TXKMWSTConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        // A delete is only tested for use of the rate. Every other code goes through the value
        // checks instead.
        if (code == wrdonDelete) {
            TMwStBuchenTestenThread test(neu.value(FFieldIndKurzBez).trimmed());
            // The result of Ausfuehren is compared with 1, the value Pruefe gives when a reference
            // exists. Any other result lets the delete pass.
            if (test.Ausfuehren(AktivesFenster()) == 1)
                return Ablehnen(QStringLiteral("Dieser MwSt.-Satz ist in Benutzung. Löschen nicht möglich."));
        } else {
            if (neu.value(FFieldIndLand).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie ein Land ein."));
            if (neu.value(FFieldIndLangBez).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Langbezeichnung ein."));
            if (neu.value(FFieldIndKurzBez).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Kurzbezeichnung ein."));
            // A value below 1 from AlsDatum counts as no date, for example an empty or unreadable
            // field.
            if (TXKWertText::AlsDatum(neu.value(FFieldIndAbDatum)) < 1)
                return Ablehnen(QStringLiteral("Bitte geben Sie ein Ab-Datum ein."));
            double prozent = 0;
            // If the rate cannot be read, the user is asked. Declining returns false without a
            // rejection text. Accepting continues with the rate 0 that Buchen writes. A rate that
            // parses as negative is rejected on the next line.
            if (!TXKWertText::AlsZahl(neu.value(FFieldIndProzent), prozent) &&
                !Frage(QStringLiteral("Kein Prozentsatz angeben.\nSoll ein MWST.-Satz mit Prozentsatz = 0,00 % gebucht "
                                      "werden?")))
                return false;
            if (prozent < 0) return Ablehnen(QStringLiteral("Der Prozentsatz darf nicht negativ sein."));
        }
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKMWSTConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

bool TXKMWSTConfigurator::Lese(const QStringList& line) {
    Tmwfile& f = *FMwFile;
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    // The country and the designation are trimmed but not uppercased for the key. A true result
    // leaves the record in the buffer, which BuchenErsetzend relies on when it uses Lese as its
    // finder.
    f.Land.SetKeyWert(line.value(FFieldIndLand).trimmed());
    f.KurzBez.SetKeyWert(line.value(FFieldIndKurzBez).trimmed());
    f.AbDatum.SetKeyWert(TXKWertText::AlsDatum(line.value(FFieldIndAbDatum)));
    return f.Get_eq();
}

void TXKMWSTConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Tmwfile& f = *FMwFile;
    double prozent = 0;  // no number: the user agreed to 0 %
    // The reset makes the written rate 0 whatever AlsZahl left in prozent on failure. This matches
    // the 0 % the user accepted in BuchenTesten.
    if (!TXKWertText::AlsZahl(neu.value(FFieldIndProzent), prozent)) prozent = 0;
    // The rate is computed once outside the filler. The filler trims every text, uppercases the
    // country and the short designation, and writes the date as AlsDatum reads it.
    BuchenErsetzend(f, code, alt, neu, [this](const QStringList& l) { return Lese(l); }, [&] {
        f.Land.SetWert(neu.value(FFieldIndLand).trimmed().toUpper());
        f.KurzBez.SetWert(neu.value(FFieldIndKurzBez).trimmed().toUpper());
        f.LangBez.SetWert(neu.value(FFieldIndLangBez).trimmed());
        f.AbDatum.SetWert(TXKWertText::AlsDatum(neu.value(FFieldIndAbDatum)));
        f.Prozent.SetWert(prozent);
    });
}

void InitUnit_XKMWST() {
    static int zaehler = 0;
    // The counter makes registration happen on the first call only.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKMWSTConfigurator>(), QStringLiteral("MWST"), QStringLiteral("Mehrwertsteuer"),
                           QStringLiteral("Definieren Sie die Mehrwertsteuersätze und die Daten, ab denen diese gelten."),
                           QStringLiteral("Mehrwertsteuer, Prozent, Artikel"));
}

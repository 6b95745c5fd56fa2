/*
 * Maintains the season table of TStfile, keyed by season designation and year, for the generic
 * table editor. Designation codes are shown as their texts: FillActiveSais loads the active
 * designations from file 254 into two parallel lists, and LangBez4KurzBez and KurzBez4LangBez
 * translate between code and text through them, adding passive codes as they are met. BuchenTesten
 * checks a line before Buchen writes it, and both locate records through Lese. A deletion is
 * refused while any article price still names the season. Resources_Create must run before
 * Resources_InitF, which opens the file and reads the SAISKURZ parameter that limits the digits of
 * the short number.
 */
#include "TXKSaisConfigurator.h"

#include "TXKTabHilfe.h"
#include "host/Exception.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/records/TStfile.h"
#include "host/records/TZPFile.h"
#include "host/records/Tsbfile.h"
#include "registry/Triveltaclass.h"

namespace {
// Designations of seasons without year and dates.
bool OhneJahr(const QString& code) {
    // Compared without case, so "gja" and "Alt" also count as seasons without year.
    return code.compare(QStringLiteral("GJA"), Qt::CaseInsensitive) == 0 ||
           code.compare(QStringLiteral("ALT"), Qt::CaseInsensitive) == 0;
}
}  // namespace

TXKSaisConfigurator::TXKSaisConfigurator() = default;
TXKSaisConfigurator::~TXKSaisConfigurator() = default;

void TXKSaisConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FStFile = std::make_unique<TStfile>();
}

void TXKSaisConfigurator::Resources_InitF() {
    // Every column index starts at -1, so no real column index matches before DefineFields has
    // assigned them.
    FFieldIndSaisAbk = FFieldIndJahr = FFieldIndSaisStart = FFieldIndSaisEnde = -1;
    FFieldIndVorordStart = FFieldIndVorordEnde = FFieldIndKurzNr = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    // Relies on Resources_Create having created FStFile.
    FStFile->OpenNew(-1);
    FSaisKurz = TParameter::GetIntegerValueByName(QStringLiteral("SAISKURZ"));
    // The lists are filled once here; a code missing from them is looked up and appended later by
    // LangBez4KurzBez.
    FillActiveSais();
}

void TXKSaisConfigurator::Resources_DoneF() {
    try {
        // The close is guarded so that a failure is registered and the base class still releases
        // its resources.
        if (FStFile) FStFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSaisConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKSaisConfigurator.Resources_DoneF"));
}

void TXKSaisConfigurator::Resources_Destroy() {
    try {
        FSaisKuerzel.clear();
        FSaisTexte.clear();
        FStFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSaisConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKSaisConfigurator.Resources_Destroy"));
}

void TXKSaisConfigurator::FillActiveSais() {
    // Clearing first keeps the two lists index-aligned when this runs again.
    FSaisKuerzel.clear();
    FSaisTexte.clear();
    Tsbfile sb;
    sb.Open(254, -1);
    sb.ClearBuffer();
    sb.SetIndex(sb.IndexPrimaer);
    for (bool ok = sb.Get_first(); ok; ok = sb.Get_next()) {
        // Only designations marked "A", in either case, are preloaded; LangBez4KurzBez finds the
        // others when a season uses them.
        if (sb.AktPas.GetWert().toUpper() != QLatin1String("A")) continue;
        // Each code and its text are appended together, so index i of FSaisKuerzel and FSaisTexte
        // always describes the same designation.
        FSaisKuerzel << sb.Kuerzel.GetWert();
        FSaisTexte << sb.Bezeichnung.GetWert();
    }
    sb.Close();
}

QString TXKSaisConfigurator::LangBez4KurzBez(const QString& code) {
    // A code seen before, active or not, is answered from the lists without reading the file.
    const int i = FSaisKuerzel.indexOf(code);
    if (i >= 0) return FSaisTexte[i];
    // A passive designation: its seasons still show its text.
    Tsbfile sb;
    sb.Open(254, -1);
    sb.ClearBuffer();
    sb.SetIndex(sb.IndexPrimaer);
    sb.Kuerzel.SetKeyWert(code);
    // A code without designation shows itself, so that the row can still be told apart.
    const QString text = sb.Get_eq() && !sb.Bezeichnung.GetWert().trimmed().isEmpty() ? sb.Bezeichnung.GetWert() : code;
    sb.Close();
    // Caching the answer lets later lines and KurzBez4LangBez resolve the same code. It also adds
    // the text to the choice list that FillWertevorrat hands out.
    FSaisKuerzel << code;
    FSaisTexte << text;
    return text;
}

QString TXKSaisConfigurator::KurzBez4LangBez(const QString& text) const {
    // When two designations share one text, the first code in the lists wins. An unknown text
    // throws, and BuchenTesten registers that as a failure.
    const int i = FSaisTexte.indexOf(text);
    if (i < 0) throw Exception(QStringLiteral("KurzBez4LangBez failed!"));
    return FSaisKuerzel[i];
}

// The returned indices are the positions at which FillFields, BuchenTesten, Fuellen and Buchen
// find each column in a line.
void TXKSaisConfigurator::DefineFields() {
    // Year and short number may stay empty (seasons without year; seasons without short number).
    FFieldIndSaisAbk = AddStringField(QStringLiteral("SAISABK"), QStringLiteral("Bezeichnung"), true, true, false, false,
                                      1, 1, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndJahr = AddStringField(QStringLiteral("JAHR"), QStringLiteral("Jahr"), true, false, false, false, 0, 4,
                                   QString(), QStringLiteral("0123456789"), TEditCharCase::ecNormal);
    FFieldIndSaisStart = AddDateField(QStringLiteral("SAISSTART"), QStringLiteral("Saisonstart"), true);
    FFieldIndSaisEnde = AddDateField(QStringLiteral("SAISENDE"), QStringLiteral("Saisonende"), true);
    FFieldIndVorordStart = AddDateField(QStringLiteral("VORORDSTART"), QStringLiteral("Vororderstart"), true);
    FFieldIndVorordEnde = AddDateField(QStringLiteral("VORORDENDE"), QStringLiteral("Vororderende"), true);
    FFieldIndKurzNr = AddStringField(QStringLiteral("KURZNR"), QStringLiteral("Kurznummer"), true, false, false, false,
                                     0, 3, QString(), QStringLiteral("0123456789"), TEditCharCase::ecNormal);
    // The key is designation plus year, so a designation may occur once per year and once with an
    // empty year.
    SetzeSchluessel({FFieldIndSaisAbk, FFieldIndJahr});
}

int TXKSaisConfigurator::SetCount() {
    try {
        // On failure the error is registered and -1 is returned instead of a count.
        return int(FStFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKSaisConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKSaisConfigurator::FillFields(QStringList& line) {
    const TStfile& f = *FStFile;
    // A year of 0 is shown empty, which is how seasons without year appear. The designation is
    // shown as its text through LangBez4KurzBez.
    line << LangBez4KurzBez(f.SaisAbk.GetWert()) << (f.Jahr.GetWert() == 0 ? QString() : QString::number(f.Jahr.GetWert()))
         << TXKTabHilfe::DatumText(f.SaisStart.GetWert()) << TXKTabHilfe::DatumText(f.SaisEnde.GetWert())
         << TXKTabHilfe::DatumText(f.VorordStart.GetWert()) << TXKTabHilfe::DatumText(f.VorordEnde.GetWert())
         << f.KurzNr.GetWert();
}

bool TXKSaisConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKSaisConfigurator.GetFirst", [&] {
        line.clear();
        FStFile->ClearBuffer();
        // Clearing the extended filter and choosing the primary index makes the listing start at
        // the first record of that index.
        FStFile->ExtendedFilterClear();
        FStFile->SetIndex(FStFile->IndexPrimaer);
        if (!FStFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKSaisConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKSaisConfigurator.GetNext", [&] {
        line.clear();
        // Continues from the record that GetFirst or the previous GetNext left current.
        if (!FStFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKSaisConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    // Only the designation column has a choice list. It holds the texts of FSaisTexte, which users
    // pick and KurzBez4LangBez turns back into codes.
    if (index == FFieldIndSaisAbk) liste = FSaisTexte;
}

bool TXKSaisConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    // Designation and year form the key and stay locked while editing. Buchen finds the record to
    // update by the key of neu, so a changed key would reach no record or another one.
    return index != FFieldIndSaisAbk && index != FFieldIndJahr;
}

bool TXKSaisConfigurator::Lese(const QString& code, int jahr) {
    // Leaves the found record in the buffer of FStFile, where the update in Buchen then overwrites
    // the fields.
    FStFile->ClearBuffer();
    FStFile->ExtendedFilterClear();
    FStFile->SetIndex(FStFile->IndexPrimaer);
    FStFile->SaisAbk.SetKeyWert(code);
    FStFile->Jahr.SetKeyWert(jahr);
    return FStFile->Get_eq();
}

bool TXKSaisConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        if (code == wrdonDelete) {
            // ZPDurchlesen
            const QString kuerzel = KurzBez4LangBez(alt.value(FFieldIndSaisAbk));
            // The grid shows texts, so the designation is turned back into its code, and an empty
            // year reads as 0.
            const int jahr = AlsZahl(alt.value(FFieldIndJahr), 0);
            TZPFile zp;
            zp.OpenNew(-1);
            // Every price record is scanned. A season counts as used when either of the two season
            // slots names its code, in any case, with the same year.
            const bool benutzt = TXKTabHilfe::ScanneVerwendung(
                zp, QStringLiteral("Artikelpreise durchsuchen..."), QStringLiteral("gelesene Preise"), [&] {
                    return (zp.Sais1Abk.GetWert().compare(kuerzel, Qt::CaseInsensitive) == 0 && zp.Sais1Jahr.GetWert() == jahr) ||
                           (zp.Sais2Abk.GetWert().compare(kuerzel, Qt::CaseInsensitive) == 0 && zp.Sais2Jahr.GetWert() == jahr);
                });
            zp.Close();
            if (benutzt) return Ablehnen(QStringLiteral("Die Saison, die Sie löschen möchten, wird noch benutzt!"));
            return true;
        }
        // For inserts and updates the checks run in this order, and the first failure's message is
        // returned through Ablehnen.
        if (neu.value(FFieldIndSaisAbk).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Saisonbezeichnung ein."));
        const int kurzNr = AlsZahl(neu.value(FFieldIndKurzNr), 0);
        // Example: with SAISKURZ 2, short number 123 has three digits and is refused. An empty
        // short number reads as 0 and passes.
        if (kurzNr != 0 && QString::number(qAbs(kurzNr)).size() > FSaisKurz)
            return Ablehnen(QStringLiteral("Die Kurznummer ist zu lang. Bitte ändern Sie ggf. den Benutzerpatameter."));
        const QString kuerzel = KurzBez4LangBez(neu.value(FFieldIndSaisAbk));
        const QString jahrText = neu.value(FFieldIndJahr).trimmed();
        // DatumWert gives 0 for an empty or unparsable date, so "greater than 1" means filled and
        // "less than 1" means empty.
        const double saisStart = TXKTabHilfe::DatumWert(neu.value(FFieldIndSaisStart));
        const double saisEnde = TXKTabHilfe::DatumWert(neu.value(FFieldIndSaisEnde));
        const double vorStart = TXKTabHilfe::DatumWert(neu.value(FFieldIndVorordStart));
        const double vorEnde = TXKTabHilfe::DatumWert(neu.value(FFieldIndVorordEnde));
        if (OhneJahr(kuerzel)) {
            if (!jahrText.isEmpty()) return Ablehnen(QStringLiteral("Das Jahr darf nicht gefüllt sein!"));
            if (saisStart > 1 || saisEnde > 1 || vorStart > 1 || vorEnde > 1)
                return Ablehnen(QStringLiteral("Die Datumsfelder dürfen nicht gefüllt sein!"));
        } else {
            // Every other season belongs to a year of four digits.
            if (jahrText.size() != 4 || AlsZahl(jahrText, 0) <= 0)
                return Ablehnen(QStringLiteral("Bitte geben Sie das Jahr der Saison vierstellig ein."));
            if (saisStart < 1 || saisEnde < 1 || vorStart < 1 || vorEnde < 1)
                return Ablehnen(QStringLiteral("Die Datumsfelder müssen gefüllt sein!"));
        }
        // For seasons without year all dates are 0, so these comparisons pass.
        if (saisEnde < saisStart) return Ablehnen(QStringLiteral("Der Saisonstart liegt nach dem Saisonende!"));
        if (vorEnde < vorStart) return Ablehnen(QStringLiteral("Der Vororderstart liegt nach dem Vororderende!"));
        // Only an insert checks for duplicates, because an update keeps its key locked. An empty
        // year reads as 0, the year under which seasons without year are stored.
        if (code == wrdonInsert && Lese(kuerzel, AlsZahl(jahrText, 0)))
            return Ablehnen(QStringLiteral("Diese Saison existiert bereits!"));
        result = true;
    } catch (const std::exception& e) {
        // Any exception, including one for an unknown designation text, is registered, and the
        // line is refused by returning false.
        TQLNInfo::RegisterException(QStringLiteral("TXKSaisConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKSaisConfigurator::Fuellen(const QStringList& neu) {
    TStfile& f = *FStFile;
    // Stores the code, not the text shown in the grid.
    f.SaisAbk.SetWert(KurzBez4LangBez(neu.value(FFieldIndSaisAbk)));
    f.Jahr.SetWert(AlsZahl(neu.value(FFieldIndJahr), 0));
    f.SaisStart.SetWert(TXKTabHilfe::DatumWert(neu.value(FFieldIndSaisStart)));
    f.SaisEnde.SetWert(TXKTabHilfe::DatumWert(neu.value(FFieldIndSaisEnde)));
    f.VorordStart.SetWert(TXKTabHilfe::DatumWert(neu.value(FFieldIndVorordStart)));
    f.VorordEnde.SetWert(TXKTabHilfe::DatumWert(neu.value(FFieldIndVorordEnde)));
    // The short number as a number, with leading zeros to the allowed digits (at most 3).
    const int stellen = qBound(0, FSaisKurz, 3);
    // Example: SAISKURZ 3 and input "7" store "007", and an empty input stores "000". SAISKURZ 0
    // stores "0", and a SAISKURZ above 3 is capped at three digits.
    f.KurzNr.SetWert(QString::number(AlsZahl(neu.value(FFieldIndKurzNr), 0)).rightJustified(stellen, QLatin1Char('0')));
}

void TXKSaisConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    TStfile& f = *FStFile;
    if (code == wrdonDelete) {
        // The record is located by the key of the old line; if it is no longer there, nothing is
        // deleted.
        if (Lese(KurzBez4LangBez(alt.value(FFieldIndSaisAbk)), AlsZahl(alt.value(FFieldIndJahr), 0))) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        // Clearing the buffer keeps values of a previously read record out of the new one.
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        Fuellen(neu);
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        // Looked up by the key of neu, which equals the old key because those columns are locked
        // in edit mode. If no record is found, nothing is written.
        if (Lese(KurzBez4LangBez(neu.value(FFieldIndSaisAbk)), AlsZahl(neu.value(FFieldIndJahr), 0))) {
            Fuellen(neu);
            f.Write(wrdonUpdate);
        }
    }
}

void InitUnit_XKSais() {
    static int zaehler = 0;
    // The static counter lets only the first call register the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKSaisConfigurator>(), QStringLiteral("SAIS"), QStringLiteral("Saisons"),
                           QStringLiteral("Definieren Sie hier die Saisons mit Verkaufs- und Vororderzeitraum. Eine "
                                          "Saison besteht aus einer Saisonbezeichnung und einem Jahr; ganzjährige Ware "
                                          "und Altware haben weder Jahr noch Zeiträume."),
                           QStringLiteral("Saison, Jahr, Vororder, Artikel, Artikelverwaltung, Preis"));
}

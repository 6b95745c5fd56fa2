/*
 * Keeps customer attributes as `Tgbfile` records whose `Kennung` is the customer-attribute kind
 * and whose `Rechtsf` is blank. `GbTyp` holds the attribute number and `Bezeichnung` its text.
 * Rows show the number and the designation and are read with a filter on the kind. `BuchenTesten`
 * blocks deleting an attribute that customers still use and rejects a designation that another
 * attribute already has. `Buchen` writes records and takes numbers for new ones from
 * `NaechsteNummer`.
 */
#include "TXKKundMerConfigurator.h"

#include "TXKTabHilfe.h"
#include "host/CQLN_GB_Kennung.h"
#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/records/Tgbfile.h"
#include "host/records/Tmerfile.h"
#include "registry/Triveltaclass.h"

namespace {
// One-character string for the customer-attribute kind, used both as a key value and as a filter.
QString Kind() { return QString(CQLN_GB_Kennung2Char(gbkKundenmerkmal)); }
// Customer attributes have no legal capacity: the blank.
const QString CRechtsfLeer = QStringLiteral(" ");
}  // namespace

TXKKundMerConfigurator::TXKKundMerConfigurator() = default;
TXKKundMerConfigurator::~TXKKundMerConfigurator() = default;

void TXKKundMerConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FGbFile = std::make_unique<Tgbfile>();
}

void TXKKundMerConfigurator::Resources_InitF() {
    FFieldIndNummer = FFieldIndBezeichnung = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FGbFile->OpenNew(-1);
}

void TXKKundMerConfigurator::Resources_DoneF() {
    try {
        if (FGbFile) FGbFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKundMerConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKundMerConfigurator.Resources_DoneF"));
}

void TXKKundMerConfigurator::Resources_Destroy() {
    try {
        FGbFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKundMerConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKundMerConfigurator.Resources_Destroy"));
}

void TXKKundMerConfigurator::DefineFields() {
    // The number is the row key; `Buchen` ignores any number in the new row on insert and assigns
    // one from `NaechsteNummer`.
    FFieldIndNummer = AddIntegerField(QStringLiteral("NUMMER"), QStringLiteral("Nummer"), false, false, 0, 0);
    FFieldIndBezeichnung = AddStringField(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), true, false,
                                          false, false, 1, 40, QString(), QString(), TEditCharCase::ecNormal);
    SetzeSchluessel({FFieldIndNummer});
}

void TXKKundMerConfigurator::FillFields(QStringList& line) const {
    line << QString::number(FGbFile->GbTyp.GetWert()) << FGbFile->Bezeichnung.GetWert();
}

bool TXKKundMerConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKKundMerConfigurator.GetFirst", [&] {
        line.clear();
        FGbFile->ClearBuffer();
        FGbFile->ExtendedFilterClear();
        FGbFile->SetIndex(FGbFile->IndexPrimaer);
        // Only the kind is filtered here; `NaechsteNummer` also filters on the blank `Rechtsf`.
        FGbFile->Kennung.SetFilter(Kind());
        if (!FGbFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKKundMerConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKKundMerConfigurator.GetNext", [&] {
        line.clear();
        if (!FGbFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKKundMerConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        if (code == wrdonDelete) {
            // MERDurchlesen
            const int nummer = AlsZahl(alt.value(FFieldIndNummer), 0);
            Tmerfile mer;
            mer.OpenNew(-1);
            // The attribute counts as used if any `Tmerfile` record has this number and a
            // non-blank value; records with a blank value do not block deletion.
            const bool benutzt = TXKTabHilfe::ScanneVerwendung(
                mer, QStringLiteral("Kunden nach Merkmal durchsuchen..."), QStringLiteral("gelesene Kunden"),
                [&] { return mer.Merkmal.GetWert() == nummer && !mer.Wert.GetWert().trimmed().isEmpty(); });
            mer.Close();
            if (benutzt) return Ablehnen(QStringLiteral("Das Merkmal, das Sie löschen möchten, wird noch benutzt!"));
            return true;
        }
        const QString bezeichnung = neu.value(FFieldIndBezeichnung);
        if (bezeichnung.trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Beschreibung für das Kundenmerkmal ein."));
        FGbFile->ClearBuffer();
        FGbFile->ExtendedFilterClear();
        // Looks the designation up within the kind, using the text as entered, untrimmed.
        FGbFile->SetIndex(FGbFile->IndexBezeichnung);
        FGbFile->Kennung.SetKeyWert(Kind());
        FGbFile->Bezeichnung.SetKeyWert(bezeichnung);
        // A change that keeps the designation finds its own record: that is no other attribute.
        if (FGbFile->Get_eq() &&
            (code == wrdonInsert || FGbFile->GbTyp.GetWert() != AlsZahl(alt.value(FFieldIndNummer), 0)))
            return Ablehnen(QStringLiteral("Ex existiert bereits ein Merkmal mit dieser Bezeichnung. BItte wählen Sie "
                                           "eine andere Bezeichnung!"));
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKundMerConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

// Exact primary-key lookup of kind, blank `Rechtsf` and number. On true, the buffer holds the
// record for a following write.
bool TXKKundMerConfigurator::Lese(int nummer) {
    FGbFile->ClearBuffer();
    FGbFile->ExtendedFilterClear();
    FGbFile->SetIndex(FGbFile->IndexPrimaer);
    FGbFile->Kennung.SetKeyWert(Kind());
    FGbFile->Rechtsf.SetKeyWert(CRechtsfLeer);
    FGbFile->GbTyp.SetKeyWert(nummer);
    return FGbFile->Get_eq();
}

// The last record under the kind and blank-`Rechtsf` filter has the highest number. The result is
// that number plus one, but at least `CErsteNummer`, so with no record at all it is
// `CErsteNummer`. It throws once the last number has reached `CLetzteNummer`.
int TXKKundMerConfigurator::NaechsteNummer() {
    Tgbfile& f = *FGbFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetFilter(Kind());
    f.Rechtsf.SetFilter(CRechtsfLeer);
    const bool gefunden = f.Get_last_extMode();
    const int letzte = gefunden ? f.GbTyp.GetWert() : 0;
    // The filter is cleared so later reads through `FGbFile` are not restricted.
    f.ExtendedFilterClear();
    if (letzte > CLetzteNummer - 1) throw Exception(QStringLiteral("No Lfd GBFile Kennung # available!"));
    return letzte + 1 >= CErsteNummer ? letzte + 1 : CErsteNummer;
}

void TXKKundMerConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Tgbfile& f = *FGbFile;
    if (code == wrdonDelete) {
        if (Lese(AlsZahl(alt.value(FFieldIndNummer), 0))) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        // The number is allocated before the buffer is cleared, since `NaechsteNummer` reads
        // through the same file object.
        const int nummer = NaechsteNummer();
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Kennung.SetWert(Kind());
        f.Rechtsf.SetWert(CRechtsfLeer);
        f.GbTyp.SetWert(nummer);
        f.Bezeichnung.SetWert(neu.value(FFieldIndBezeichnung));
        // Inserts and updates both set `Aenderbar` to "J".
        f.Aenderbar.SetWert(QStringLiteral("J"));
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        // An update changes only the designation; if the record is missing, nothing is written.
        if (Lese(AlsZahl(alt.value(FFieldIndNummer), 0))) {
            f.Bezeichnung.SetWert(neu.value(FFieldIndBezeichnung));
            f.Aenderbar.SetWert(QStringLiteral("J"));
            f.Write(wrdonUpdate);
        }
    }
}

void InitUnit_XKKundMer() {
    static int zaehler = 0;
    // Registers only on the first call.
    if (zaehler++ != 0) return;
    // The catalogue entry "KUNDMER" opens the configuration window of type 159,
    // where these attributes are type 160.
    TZEV_ACfg_Registry::RegisterXKConfigurator(
        XKClass<TXKKundMerConfigurator>(), 160, QStringLiteral("Kunde, Merkmal"),
        QStringLiteral("Sie können selbstdefinierte Merkmale (Datenbankfelder) im Kundenstamm eingeben.Definieren Sie "
                       "dazu hier die Namen der benutzerdefinierten Kundenmerkmale."),
        QStringLiteral("Anlage und Bearbeitung von Kundenmerkmalen"), QStringLiteral("KUNDMERA"));
}

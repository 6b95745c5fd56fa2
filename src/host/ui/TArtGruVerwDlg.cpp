/*
 * Shows the Tagrufile records of one type as a table for the generic table window and opens that
 * window. TArtGruTabelle lists the records filtered by its type and proposes the next free number
 * for new lines. It finds a record by type and number through Lese and writes inserts, changes and
 * deletes in Buchen. Dates pass between record and line as dd.MM.yyyy text, with the stored value
 * 0 shown as empty.
 */
#include "TArtGruVerwDlg.h"

#include "TfrmAllgTab.h"
#include "host/CZEV_AktioUGrupTyp.h"
#include "host/TQLNInfo.h"
#include "host/records/Tagrufile.h"

#include <QDate>

namespace {
const QString CDatumFormat = QStringLiteral("dd.MM.yyyy");

QString DatumText(const TDatenfeld_DateTime& f) {
    return f.GetWert() == 0.0 ? QString() : f.GetDatum().toString(CDatumFormat);
}
// Text that does not read as dd.MM.yyyy, empty text included, stores 0, which DatumText shows as
// empty again.
void SetzeDatum(TDatenfeld_DateTime& f, const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), CDatumFormat);
    if (d.isValid())
        f.SetDatum(d);
    else
        f.SetWert(0.0);
}
}  // namespace

TArtGruTabelle::TArtGruTabelle(int typ) : FTyp(typ), FFile(std::make_unique<Tagrufile>()) {
    // The indices these calls return are the fields' line positions, so their order must match the
    // order in which FillFields appends the values.
    FIndNummer = Textfeld(QStringLiteral("NUMMER"), QStringLiteral("Nummer"), 1, 6, QStringLiteral("0123456789"));
    FIndBezeichnung = Textfeld(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), 1, 40);
    FIndGueltigAb = Datumsfeld(QStringLiteral("GUELTIGAB"), QStringLiteral("gültig ab"), MitZeitraum());
    FIndGueltigBis = Datumsfeld(QStringLiteral("GUELTIGBIS"), QStringLiteral("gültig bis"), MitZeitraum());
    FIndBemerkung = Textfeld(QStringLiteral("BEMERKUNG"), QStringLiteral("Bemerkung"), 0, 80);
    // The file stays open for the table's lifetime; the destructor closes it.
    FFile->OpenNew(-1);
}

TArtGruTabelle::~TArtGruTabelle() {
    try {
        FFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TArtGruTabelle.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("TArtGruTabelle.Destroy"));
}

bool TArtGruTabelle::MitZeitraum() const { return FTyp != agtArtikelgruppe; }

QString TArtGruTabelle::FormCaptionUebersicht() { return CZEV_AktioUGrupTyp_2_Bezeichnung(FTyp); }

int TArtGruTabelle::SetCount() { return -1; }

void TArtGruTabelle::FillFields(QStringList& line) const {
    line << QString::number(FFile->Nummer.GetWert()) << FFile->Bezeichnung.GetWert() << DatumText(FFile->GueltigAb)
         << DatumText(FFile->GueltigBis) << FFile->Bemerkung.GetWert();
}

// Every walk starts afresh: buffer, filter and index are reset and the type filter is set, so only
// this type's records are listed, in primary index order.
bool TArtGruTabelle::GetFirst(QStringList& line) {
    return LiesZeile("TArtGruTabelle.GetFirst", [&] {
        line.clear();
        FFile->ClearBuffer();
        FFile->ExtendedFilterClear();
        FFile->SetIndex(FFile->IndexPrimaer);
        FFile->Typ.SetFilter(FTyp);
        if (!FFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TArtGruTabelle::GetNext(QStringList& line) {
    return LiesZeile("TArtGruTabelle.GetNext", [&] {
        line.clear();
        if (!FFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

// The last record of the type gives the number: a last number of 41 proposes 42, and a type
// without records proposes 1. The filter is cleared afterwards so it does not stay on the file.
int TArtGruTabelle::NaechsteNummer() {
    FFile->ClearBuffer();
    FFile->ExtendedFilterClear();
    FFile->SetIndex(FFile->IndexPrimaer);
    FFile->Typ.SetFilter(FTyp);
    const int nummer = FFile->Get_last_extMode() ? FFile->Nummer.GetWert() + 1 : 1;
    FFile->ExtendedFilterClear();
    return nummer;
}

void TArtGruTabelle::FillNewLine(QStringList& line) {
    THostTabDefinition::FillNewLine(line);
    try {
        const int n = NaechsteNummer();
        // A proposal beyond the six digits the field allows is left out, so after 999999 the new
        // line keeps the base value.
        if (n <= 999999) line[FIndNummer] = QString::number(n);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TArtGruTabelle.FillNewLine"), e, true);
    }
}

// Exact key of type and number; true leaves the record in the buffer for Write.
bool TArtGruTabelle::Lese(int nummer) {
    FFile->ClearBuffer();
    FFile->SetIndex(FFile->IndexPrimaer);
    FFile->Typ.SetKeyWert(FTyp);
    FFile->Nummer.SetKeyWert(nummer);
    return FFile->Get_eq();
}

bool TArtGruTabelle::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    try {
        if (code == wrdonDelete) return true;
        const int nummer = AlsZahl(neu.value(FIndNummer), 0);
        if (nummer <= 0) return Ablehnen(QStringLiteral("Bitte geben Sie eine Nummer ein."));
        if (neu.value(FIndBezeichnung).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Bezeichnung ein."));
        if (MitZeitraum()) {
            const QDate ab = QDate::fromString(neu.value(FIndGueltigAb).trimmed(), CDatumFormat);
            const QDate bis = QDate::fromString(neu.value(FIndGueltigBis).trimmed(), CDatumFormat);
            // The order of the dates is checked only when both are valid, so an open start or end
            // passes.
            if (ab.isValid() && bis.isValid() && bis < ab)
                return Ablehnen(QStringLiteral("Das Ende des Zeitraums liegt vor seinem Beginn."));
        }
        // Duplicates are looked for only on insert; Buchen keeps the stored number of a changed
        // record.
        if (code == wrdonInsert && Lese(nummer))
            return Ablehnen(QStringLiteral("Die Nummer %1 ist bereits vergeben.").arg(nummer));
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TArtGruTabelle.BuchenTesten"), e, true);
        return false;
    }
}

void TArtGruTabelle::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    Tagrufile& f = *FFile;
    // The fields that an insert and a change both write; without a period, both dates are stored
    // as 0.
    const auto setzeWerte = [&] {
        f.Bezeichnung.SetWert(neu.value(FIndBezeichnung).trimmed());
        SetzeDatum(f.GueltigAb, MitZeitraum() ? neu.value(FIndGueltigAb) : QString());
        SetzeDatum(f.GueltigBis, MitZeitraum() ? neu.value(FIndGueltigBis) : QString());
        f.Bemerkung.SetWert(neu.value(FIndBemerkung).trimmed());
    };
    if (code == wrdonDelete) {
        if (Lese(AlsZahl(alt.value(FIndNummer), 0))) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        f.ClearBuffer();
        f.Typ.SetWert(FTyp);
        f.Nummer.SetWert(AlsZahl(neu.value(FIndNummer), 0));
        setzeWerte();
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        // A change reads the record by alt's number and rewrites name, dates and remark; neu's
        // number is not written.
        if (Lese(AlsZahl(alt.value(FIndNummer), 0))) {
            setzeWerte();
            f.Write(wrdonUpdate);
        }
    }
}

bool TArtGruVerwDlg::Execute(int typ, const QString& vorgabe, QString* auswahl) {
    if (CZEV_AktioUGrupTyp_2_Bezeichnung(typ).isEmpty()) return false;
    // tabelle is declared before frm, so the form is destroyed first and never outlives the table
    // it shows.
    auto tabelle = std::make_unique<TArtGruTabelle>(typ);
    TfrmAllgTab frm(*tabelle, FAuswahlButtonShow, FParent);
    if (!vorgabe.trimmed().isEmpty()) frm.Lade({vorgabe.trimmed()});
    const int ergebnis = frm.ShowModal();
    // Without the selection button, the result is true however the window was closed.
    if (!FAuswahlButtonShow) return true;
    if (ergebnis != QDialog::Accepted) return false;
    if (auswahl) *auswahl = frm.Auswahl();
    return true;
}

/*
 * Runs a code table from its declaration FDekl: columns, keys, fixed values, the type field of a
 * shared file, and the usages that block deletion. Resources_InitF opens the file and maps each
 * column to its record field. GetFirst and GetNext read through a filter on type and fixed values
 * and render each record through Anzeige. Pruefe decides whether a posting may run, and Buchen
 * writes it. When FDekl.Arten is declared, Execute stores the id in FId, and Typ, the form names
 * and the caption are derived from it.
 */
#include "TXKCodeTabConfigurator.h"

#include "TXKTabHilfe.h"
#include "host/Exception.h"
#include "host/TQLNProgramm.h"

TXKCodeTabBasis::TXKCodeTabBasis(const char* klasse, TXKCodeTabDeklaration dekl)
    : FKlasse(QString::fromLatin1(klasse)), FDekl(std::move(dekl)) {}

QStringList TXKCodeTabBasis::BearbeiteteZeile() const { return TXKTabHilfe::BearbeiteteZeile(*this); }

void TXKCodeTabBasis::UnbekannteKennung(const QString& id) {
    TQLNInfo::ShowMeldung(mkHinweis, {id}, QStringLiteral("STANDARD"), 52);
}

// With declared Arten, an id they do not know is reported and refused; a known id is stored first,
// so every later Typ and form-name call uses it.
bool TXKCodeTabBasis::Execute(const QString& id) {
    if (!FDekl.Arten.isEmpty()) {
        if (!TXKTabArt::Von(FDekl.Arten, id)) {
            UnbekannteKennung(id);
            return false;
        }
        FId = id;
    }
    return TXKAllgTabConfigurator::Execute(id);
}

QString TXKCodeTabBasis::Typ() const {
    return FDekl.Arten.isEmpty() ? FDekl.Typ : TXKTabArt::TypVon(FDekl.Arten, FId);
}

// With Arten, Kurz is a format: Kurz "X%1" and id "A" give "frmXKXAUebForm".
QString TXKCodeTabBasis::FormNameUebersicht() {
    const QString kurz = FDekl.Arten.isEmpty() ? FDekl.Kurz : FDekl.Kurz.arg(FId);
    return QStringLiteral("frmXK%1UebForm").arg(kurz);
}

QString TXKCodeTabBasis::FormNameEinzelansicht() {
    const QString kurz = FDekl.Arten.isEmpty() ? FDekl.Kurz : FDekl.Kurz.arg(FId);
    return QStringLiteral("frmXK%1EdtForm").arg(kurz);
}

QString TXKCodeTabBasis::FormCaptionUebersicht() {
    return FDekl.Arten.isEmpty() ? FDekl.Caption : TXKTabArt::CaptionVon(FDekl.Arten, FId);
}

void TXKCodeTabBasis::DefineFields() {
    for (const TXKSpalte& s : std::as_const(FDekl.Spalten)) {
        const TXKFeld& f = s.Feld;
        switch (f.Art) {
        case TXKFeldArt::Integer:
            AddIntegerField(f.Name, f.Caption, f.Visible, f.Wertevorrat, f.Minimum, f.Maximum);
            break;
        case TXKFeldArt::Boolean:
            AddBooleanField(f.Name, f.Caption, f.Visible);
            break;
        default:
            AddStringField(f.Name, f.Caption, f.Visible, f.Wertevorrat, false, false, f.MinLaenge, f.MaxLaenge,
                           QString(), f.Erlaubt, f.CharCase);
        }
    }
    // Keys are set after every field is added, each key column separately, by its column index.
    for (int i = 0; i < FDekl.Spalten.size(); ++i)
        if (FDekl.Spalten[i].Feld.Schluessel) SetzeSchluessel({i});
}

// A missing field is raised as an error naming the table and field, instead of being handed back
// as null.
TDatenfeld& TXKCodeTabBasis::Feld(const TZEV_DBFile& datei, const QString& name) const {
    TDatenfeld* f = datei.FeldByName(name);
    if (!f)
        TQLNInfo::FehlerRaise(Kontext("Feld"),
                              QStringLiteral("Die Tabelle %1 hat kein Feld %2.").arg(datei.Tabelle(), name));
    return *f;
}

void TXKCodeTabBasis::Resources_InitF() {
    TXKAllgTabConfigurator::Resources_InitF();
    TZEV_DBFile& f = DateiBasis();
    f.OpenNew(-1);
    // a column may show what no record field holds (the member fills it); a key may not
    FSpaltenFelder.clear();
    // Index i in FSpaltenFelder is column i. Key columns must exist in the record, while other
    // columns may map to null, which Anzeige and Setze skip.
    for (const TXKSpalte& s : std::as_const(FDekl.Spalten))
        FSpaltenFelder << (s.Feld.Schluessel ? &Feld(f, s.FeldImSatz()) : f.FeldByName(s.FeldImSatz()));
}

int TXKCodeTabBasis::SetCount() {
    // a part of a shared file is not counted
    if (!FDekl.TypFeld.isEmpty() || !FDekl.Feste.isEmpty()) return -1;
    // Geschuetzt returns -1 when the count fails.
    return Geschuetzt("SetCount", -1, [&] { return int(DateiBasis().GetCount()); });
}

bool TXKCodeTabBasis::GetFirst(QStringList& line) {
    // Resets the buffer, filter and index before adding the type and fixed-value conditions;
    // GetNext then continues under this same filter, so GetFirst must come first.
    return Geschuetzt("GetFirst", false, [&] {
        line.clear();
        TZEV_DBFile& f = DateiBasis();
        f.ClearBuffer();
        f.ExtendedFilterClear();
        f.SetIndex(0);
        if (!FDekl.TypFeld.isEmpty()) f.ExtendedFilterAdd(Feld(f, FDekl.TypFeld), TExtFilterOp::Gleich, Typ());
        for (const auto& [feld, wert] : std::as_const(FDekl.Feste))
            f.ExtendedFilterAdd(Feld(f, feld), TExtFilterOp::Gleich, wert);
        f.ExtendedFilterFinalize();
        if (!f.Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKCodeTabBasis::GetNext(QStringList& line) {
    return Geschuetzt("GetNext", false, [&] {
        line.clear();
        if (!DateiBasis().Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

QString TXKCodeTabBasis::Anzeige(int spalte) const {
    const TDatenfeld* f = FSpaltenFelder.value(spalte);
    if (!f) return {};
    const TXKSpalte& s = FDekl.Spalten[spalte];
    // Booleans show as J/N. A column with stored values is mapped from stored to shown, the
    // direction given by true.
    const QString wert = f->Art() == TFeldArt::Bool ? BoolToJN(f->AlsVariant().toBool()) : f->AlsVariant().toString();
    return s.Gespeichert.isEmpty() ? wert : Konvertiere(wert, s.Gespeichert, s.Angezeigt, true);
}

void TXKCodeTabBasis::Setze(int spalte, const QString& wert) {
    TDatenfeld* f = FSpaltenFelder.value(spalte);
    if (!f) return;
    const TXKSpalte& s = FDekl.Spalten[spalte];
    // The reverse of Anzeige: shown text is mapped back to the stored value. An integer field gets
    // AlsZahl with 0 as the fallback.
    const QString t = s.Gespeichert.isEmpty() ? wert : Konvertiere(wert, s.Gespeichert, s.Angezeigt, false);
    if (f->Art() == TFeldArt::Bool)
        f->SetzeVariant(JNToBool(t));
    else if (f->Art() == TFeldArt::Integer)
        f->SetzeVariant(AlsZahl(t, 0));
    else
        f->SetzeVariant(t);
}

void TXKCodeTabBasis::FillFields(QStringList& line) {
    for (int i = 0; i < FDekl.Spalten.size(); ++i) line << Anzeige(i);
}

void TXKCodeTabBasis::FillNewLine(QStringList& line) {
    line.clear();
    for (int i = 0; i < FDekl.Spalten.size(); ++i) {
        const TXKSpalte& s = FDekl.Spalten[i];
        // a new line of a shared file carries the member's type
        const bool typ = !FDekl.TypFeld.isEmpty() && s.FeldImSatz().compare(FDekl.TypFeld, Qt::CaseInsensitive) == 0;
        line << (typ ? Typ() : s.VorgabeWert);
    }
}

void TXKCodeTabBasis::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    if (index >= 0 && index < FDekl.Spalten.size()) liste = FDekl.Spalten[index].Angezeigt;
}

bool TXKCodeTabBasis::Gesperrt(const QStringList& line) const {
    for (int i = 0; i < FDekl.Spalten.size(); ++i)
        if (!FDekl.Spalten[i].SperrWert.isEmpty() && line.value(i).trimmed() == FDekl.Spalten[i].SperrWert) return true;
    return false;
}

bool TXKCodeTabBasis::SwitchControlEnabled_4_Mode_Edit(int index) {
    // Fixed columns are never editable in edit mode; the other columns are editable only while the
    // edited line is not locked.
    if (index >= 0 && index < FDekl.Spalten.size() && FDekl.Spalten[index].IstFest) return false;
    return !Gesperrt(BearbeiteteZeile());
}

void TXKCodeTabBasis::EditLabels(int index, QString& caption) {
    if (index >= 0 && index < FDekl.Spalten.size() && !FDekl.Spalten[index].FormCaption.isEmpty())
        caption = FDekl.Spalten[index].FormCaption;
}

bool TXKCodeTabBasis::SortByColumn(int& spalte, bool& aufsteigend) {
    // A negative SortSpalte means no preset sort; otherwise the sort is always ascending.
    if (FDekl.SortSpalte < 0) return false;
    spalte = FDekl.SortSpalte;
    aufsteigend = true;
    return true;
}

bool TXKCodeTabBasis::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    return Geschuetzt("BuchenTesten", false, [&] { return Pruefe(code, alt, neu); });
}

bool TXKCodeTabBasis::Pruefe(const QString& code, const QStringList& alt, const QStringList& neu) {
    const QList<TXKSpalte>& spalten = FDekl.Spalten;
    // The lock is checked on the old line, so an insert, which has none, skips it.
    if (code != wrdonInsert)
        for (int i = 0; i < spalten.size(); ++i)
            if (!spalten[i].SperrWert.isEmpty() && alt.value(i).trimmed() == spalten[i].SperrWert)
                return Ablehnen(spalten[i].SperrText);
    if (code == wrdonDelete) {
        if (!FDekl.Verwendungen.isEmpty()) {
            QString schluessel;
            // Only the first key column's new value is checked against the usages.
            for (int i = 0; i < spalten.size() && schluessel.isEmpty(); ++i)
                if (spalten[i].Feld.Schluessel) schluessel = neu.value(i).trimmed();
            for (const TXKVerwendung& v : FDekl.Verwendungen)
                if (Verwendet(v, schluessel)) return Ablehnen(v.Text);
        }
        return LoeschenErlaubt(neu);
    }
    // An empty value fails PflichtText but skips the range test. With PROZSATZ limited to 0 to 99,
    // "100" fails as too large and "x" fails as no number.
    for (int i = 0; i < spalten.size(); ++i) {
        const QString wert = neu.value(i).trimmed();
        if (!spalten[i].PflichtText.isEmpty() && wert.isEmpty()) return Ablehnen(spalten[i].PflichtText);
        if (!spalten[i].BereichText.isEmpty() && !wert.isEmpty()) {
            bool zahl = false;
            const qlonglong v = wert.toLongLong(&zahl);
            if (!zahl || v < spalten[i].Min || v > spalten[i].Max) return Ablehnen(spalten[i].BereichText);
        }
    }
    if (const QString text = PruefeWerte(code, alt, neu); !text.isEmpty()) return Ablehnen(text);
    // The duplicate test only runs for a new or changed key, and LeseSatz finds the record by the
    // trimmed new key.
    if (!FDekl.TextVorhanden.isEmpty() && NeuerSchluessel(code, alt, neu) && LeseSatz(neu, false))
        return Ablehnen(FDekl.TextVorhanden);
    return true;
}

bool TXKCodeTabBasis::Verwendet(const TXKVerwendung& v, const QString& code) {
    // The usage file is opened as its own instance, so the table's own file buffer stays
    // untouched; the unique_ptr frees it after Close.
    const std::unique_ptr<TZEV_DBFile> datei = v.Datei();
    datei->OpenNew(-1);
    QList<TDatenfeld_String*> felder;
    for (const QString& name : v.Felder) {
        auto* f = dynamic_cast<TDatenfeld_String*>(&Feld(*datei, name));
        if (!f) TQLNInfo::FehlerRaise(Kontext("Verwendet"), QStringLiteral("Das Feld %1 ist kein Textfeld.").arg(name));
        felder << f;
    }
    const bool benutzt = ScanneVerwendung(*datei, felder, code, v.Caption, v.Zaehler);
    datei->Close();
    return benutzt;
}

// An insert always counts as a new key. An update counts only when a key column differs after
// trimming, for example "3" changed to "4". Any other code returns false.
bool TXKCodeTabBasis::NeuerSchluessel(const QString& code, const QStringList& alt, const QStringList& neu) const {
    if (code == wrdonInsert) return true;
    if (code != wrdonUpdate) return false;
    for (int i = 0; i < FDekl.Spalten.size(); ++i)
        if (FDekl.Spalten[i].Feld.Schluessel && neu.value(i).trimmed() != alt.value(i).trimmed()) return true;
    return false;
}

void TXKCodeTabBasis::SetzeFeste() {
    TZEV_DBFile& f = DateiBasis();
    if (!FDekl.TypFeld.isEmpty()) Feld(f, FDekl.TypFeld).SetzeVariant(Typ());
    for (const auto& [feld, wert] : std::as_const(FDekl.Feste)) Feld(f, feld).SetzeVariant(wert);
}

// Fixed values and the type are set before the keys, so Get_eq on index 0 finds the record inside
// this member's share of the file. Stored values are used as they are; new input is trimmed unless
// the column turns trimming off.
bool TXKCodeTabBasis::LeseSatz(const QStringList& line, bool gespeichert) {
    TZEV_DBFile& f = DateiBasis();
    f.ClearBuffer();
    f.SetIndex(0);
    SetzeFeste();
    for (int i = 0; i < FDekl.Spalten.size(); ++i) {
        const TXKSpalte& s = FDekl.Spalten[i];
        if (s.Feld.Schluessel) Setze(i, gespeichert || !s.Trimmen ? line.value(i) : line.value(i).trimmed());
    }
    return f.Get_eq();
}

int TXKCodeTabBasis::NaechsteLnr() {
    // Restricted to the type: another type's numbers must not decide, or the
    // number could be one this type already has.
    TZEV_DBFile& f = DateiBasis();
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(0);
    if (!FDekl.TypFeld.isEmpty()) Feld(f, FDekl.TypFeld).SetFilterVariant(Typ());
    // Only records with this computer's id count, so each computer numbers its own records.
    Feld(f, QStringLiteral("RNR")).SetFilterVariant(TQLNProgramm::GetRId());
    // With no matching record the next number is 1; with 41 as the last number it is 42.
    const int lnr = f.Get_last_extMode() ? Feld(f, QStringLiteral("LNR")).AlsVariant().toInt() : 0;
    f.ExtendedFilterClear();
    if (lnr == TDatenfeld_Integer::CMaxWert)
        throw Exception(QStringLiteral("In der Tabelle %1 ist keine laufende Nummer mehr frei.").arg(f.Tabelle()));
    return lnr + 1;
}

void TXKCodeTabBasis::FuelleNeu(const QStringList& neu) {
    const int lnr = FDekl.NummerJeRechner ? NaechsteLnr() : 0;  // reads the file: before the buffer is filled
    TZEV_DBFile& f = DateiBasis();
    f.ClearBuffer();
    f.SetIndex(0);
    for (int i = 0; i < FDekl.Spalten.size(); ++i)
        Setze(i, FDekl.Spalten[i].Trimmen ? neu.value(i).trimmed() : neu.value(i));
    SetzeFeste();  // a new record is the member's, whatever the line says
    // RNR and LNR are set after SetzeFeste, so they take the values computed above.
    if (FDekl.NummerJeRechner) {
        Feld(f, QStringLiteral("RNR")).SetzeVariant(TQLNProgramm::GetRId());
        Feld(f, QStringLiteral("LNR")).SetzeVariant(lnr);
    }
    FuelleWerte(neu, true);
}

void TXKCodeTabBasis::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    TZEV_DBFile& f = DateiBasis();
    // VorLoeschen runs before the record is removed.
    if (code == wrdonDelete) VorLoeschen(neu);
    // Inserts, deletions and every posting of a replacing table go through BuchenErsetzend, with
    // LeseSatz to find a record and FuelleNeu to fill a new one.
    if (FDekl.Ersetzend || code != wrdonUpdate) {
        BuchenErsetzend(f, code, alt, neu, [&](const QStringList& line) { return LeseSatz(line); },
                        [&] { FuelleNeu(neu); });
        return;
    }
    // An update in place needs the record found by the old line's keys; when it is missing,
    // nothing is written.
    if (!LeseSatz(alt)) return;
    for (int i = 0; i < FDekl.Spalten.size(); ++i) {
        const TXKSpalte& s = FDekl.Spalten[i];
        // Fixed columns keep their stored values; every other column takes the new line.
        if (!s.IstFest) Setze(i, s.Trimmen ? neu.value(i).trimmed() : neu.value(i));
    }
    FuelleWerte(neu, false);
    f.Write(wrdonUpdate);
}

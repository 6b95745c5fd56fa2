/*
 * Shared part of the table configurators. The Add...Field methods append to FFelder and return the
 * new field's index, which SetzeSchluessel takes to mark keys. Execute and Auswaehlen open the
 * host's table window as overview or picker. Resources_InitF rebuilds the field list through the
 * member's DefineFields. Static helpers cover messages, usage scans, running numbers in the
 * general file, replace-style writes and code/word conversion.
 */
#include "TXKAllgTabConfigurator.h"

#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/TDatenfeld.h"
#include "host/records/TZEV_DBFile.h"
#include "host/records/Tgmerfile.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "host/ui/TfrmAllgTab.h"

// The modes are set here so that AllowedModes is filled even before Resources_InitF runs.
TXKAllgTabConfigurator::TXKAllgTabConfigurator() { SetAllowedModes(); }

void TXKAllgTabConfigurator::Resources_InitF() {
    // Clearing first keeps a repeated Resources_InitF from doubling the fields; the indices the
    // Add methods return start at 0 again.
    FFelder.clear();
    DefineFields();
    // Setting the modes after DefineFields restores the set from SetAllowedModes, including a
    // member's override of it.
    SetAllowedModes();
}

void TXKAllgTabConfigurator::SetAllowedModes() {
    FAllowedModes = {xkefView, xkefNew, xkefEdit, xkefDelete, xkefPrint};
}

bool TXKAllgTabConfigurator::Execute(const QString&) {
    // The window is opened in overview mode, not as a picker; the result is true however the
    // window closes.
    TfrmAllgTab frm(*this, false);
    frm.ShowModal();
    return true;
}

bool TXKAllgTabConfigurator::Auswaehlen(QString& wert) {
    TfrmAllgTab frm(*this, true);
    // Only an accepted dialog writes wert; on any other result wert keeps its old value.
    if (frm.ShowModal() != QDialog::Accepted) return false;
    wert = frm.Auswahl();
    return true;
}

TXKFeld& TXKAllgTabConfigurator::NeuesFeld(const QString& name, const QString& caption, TXKFeldArt art, bool visible) {
    TXKFeld f;
    f.Name = name;
    f.Caption = caption;
    f.Art = art;
    f.Visible = visible;
    FFelder.append(f);
    // The reference points into FFelder and stays valid only until the next append, so callers set
    // its members before adding another field.
    return FFelder.last();
}

int TXKAllgTabConfigurator::AddStringField(const QString& name, const QString& caption, bool visible, bool wertevorrat,
                                           bool changeHandler, bool picker, int minLaenge, int maxLaenge,
                                           const QString& text1, const QString& erlaubt, TEditCharCase charCase) {
    TXKFeld& f = NeuesFeld(name, caption, TXKFeldArt::String, visible);
    f.Wertevorrat = wertevorrat;
    f.ChangeHandler = changeHandler;
    f.Picker = picker;
    f.MinLaenge = minLaenge;
    f.MaxLaenge = maxLaenge;
    f.Text1 = text1;
    f.Erlaubt = erlaubt;
    f.CharCase = charCase;
    // The index is the new field's position, e.g. the third Add after a clear returns 2.
    return FFelder.size() - 1;
}

int TXKAllgTabConfigurator::AddIntegerField(const QString& name, const QString& caption, bool visible, bool wertevorrat,
                                            int minimum, int maximum) {
    TXKFeld& f = NeuesFeld(name, caption, TXKFeldArt::Integer, visible);
    f.Wertevorrat = wertevorrat;
    f.Minimum = minimum;
    f.Maximum = maximum;
    // A width of 11 holds any 32-bit int with its sign, e.g. -2147483648.
    f.MaxLaenge = 11;
    return FFelder.size() - 1;
}

int TXKAllgTabConfigurator::AddFloatField(const QString& name, const QString& caption, bool visible, int vorkomma,
                                          int nachkomma) {
    TXKFeld& f = NeuesFeld(name, caption, TXKFeldArt::Float, visible);
    f.Vorkomma = vorkomma;
    f.Nachkomma = nachkomma;
    // The width adds two characters to the digits, e.g. 7 before and 2 after the comma give 11.
    f.MaxLaenge = vorkomma + nachkomma + 2;
    return FFelder.size() - 1;
}

int TXKAllgTabConfigurator::AddDateField(const QString& name, const QString& caption, bool visible) {
    NeuesFeld(name, caption, TXKFeldArt::Date, visible).MaxLaenge = 10;
    return FFelder.size() - 1;
}

int TXKAllgTabConfigurator::AddBooleanField(const QString& name, const QString& caption, bool visible) {
    NeuesFeld(name, caption, TXKFeldArt::Boolean, visible).MaxLaenge = 1;
    return FFelder.size() - 1;
}

int TXKAllgTabConfigurator::AddListboxField(const QString& name, const QString& caption, bool visible, bool picker) {
    NeuesFeld(name, caption, TXKFeldArt::Listbox, visible).Picker = picker;
    return FFelder.size() - 1;
}

void TXKAllgTabConfigurator::SetzeSchluessel(std::initializer_list<int> felder) {
    for (int index : felder) {
        // Indices are checked in the order given, so the ones before a bad index are already
        // marked when FehlerRaise is called.
        if (index < 0 || index >= FFelder.size())
            TQLNInfo::FehlerRaise(QStringLiteral("TXKAllgTabConfigurator.SetzeSchluessel"),
                                  QStringLiteral("Kein Feld mit dem Index %1.").arg(index));
        FFelder[index].Schluessel = true;
    }
}

void TXKAllgTabConfigurator::FillNewLine(QStringList& line) {
    line.clear();
    // One empty string per declared field, so a new line has as many columns as FFelder.
    for (int i = 0; i < FFelder.size(); ++i) line << QString();
}

void TXKAllgTabConfigurator::FeldEnabled(int index, bool enabled) {
    // Without a handler set on OnFeldEnabled, the call does nothing.
    if (OnFeldEnabled) OnFeldEnabled(index, enabled);
}

bool TXKAllgTabConfigurator::Ablehnen(const QString& text) {
    TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994);
    return false;
}

bool TXKAllgTabConfigurator::Frage(const QString& text, int nummer) {
    // Only mrJa counts as true; any other answer gives false.
    return TQLNInfo::ShowMeldung(mkJaNein, {text}, QStringLiteral("STANDARD"), nummer) == mrJa;
}

int TXKAllgTabConfigurator::AlsZahl(const QString& text, int vorgabe) {
    bool ok = false;
    // Trimming lets " 42 " read as 42; an empty text, a text like "4a" or a number beyond int
    // range gives vorgabe.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : vorgabe;
}

bool TXKAllgTabConfigurator::ScanneVerwendung(TZEV_DBFile& datei, const QList<TDatenfeld_String*>& felder,
                                              const QString& code, const QString& caption,
                                              const QString& zaehlerCaption) {
    return ScanneVerwendung(datei, caption, zaehlerCaption, [&] {
        // The condition reads the fields' current values each time the scan calls it, and it
        // matches as soon as any one equals code with case ignored.
        for (const TDatenfeld_String* f : felder)
            if (f->GetWert().compare(code, Qt::CaseInsensitive) == 0) return true;
        return false;
    });
}

bool TXKAllgTabConfigurator::ScanneVerwendung(TZEV_DBFile& datei, const QString& caption,
                                              const QString& zaehlerCaption, const std::function<bool()>& treffer) {
    TQLNStdProgressDialog dlg(caption, 300, 150);
    dlg.AddCounter(QStringLiteral("SetsRead"), zaehlerCaption);
    dlg.Anzeigen();
    bool gefunden = false;
    qint64 gelesen = 0;
    // Clearing the buffer and choosing index 0 makes Get_first start at the first record in that
    // order, not at a position left by an earlier read.
    datei.ClearBuffer();
    datei.SetIndex(0);
    for (bool ok = datei.Get_first(); ok; ok = datei.Get_next()) {
        ++gelesen;
        dlg.SetCounter(QStringLiteral("SetsRead"), gelesen);
        // Handing control to the event loop on each record lets the dialog show the count and take
        // the cancel click that the next line checks.
        QLNInfoProcessMessages(300);
        if (dlg.Abgebrochen()) {
            gefunden = true;  // not known to be unused: no delete
            TQLNInfo::ShowMeldung(mkHinweis, {QStringLiteral("Die Prüfung wurde abgebrochen. Der Eintrag wird nicht gelöscht.")},
                                  QStringLiteral("STANDARD"), 994);
            break;
        }
        if (treffer()) {
            gefunden = true;
            break;
        }
    }
    // The dialog is closed on every way out of the loop; an empty file leaves gefunden false.
    dlg.Schliessen();
    return gefunden;
}

int TXKAllgTabConfigurator::NaechsteLnrEtikettFormat(Tgmerfile& gmer) {
    const int rnr = TQLNProgramm::GetRId();
    gmer.ClearBuffer();
    gmer.SetIndex(gmer.IndexPrimaer);
    gmer.Typ.SetKeyWert(QChar('E'));
    gmer.Rnr.SetKeyWert(rnr);
    gmer.Lnr.SetKeyWert(TDatenfeld_Integer::CMaxWert);
    // Get_le lands on the highest key not above (E, rnr, CMaxWert); the Typ and Rnr checks reject
    // a record of another type or computer. E.g. a last E record with Lnr 7 gives 8, and none
    // gives 1.
    if (gmer.Get_le() && gmer.Typ.GetWert() == QStringLiteral("E") && gmer.Rnr.GetWert() == rnr) {
        // A record already at CMaxWert leaves no number above it.
        if (gmer.Lnr.GetWert() == TDatenfeld_Integer::CMaxWert)
            throw Exception(QStringLiteral("No Lfd GMERFile typ E available!"));
        return gmer.Lnr.GetWert() + 1;
    }
    return 1;
}

int TXKAllgTabConfigurator::NaechsteLnrGmer(Tgmerfile& gmer, const QStringList& typen) {
    const int rnr = TQLNProgramm::GetRId();
    qint64 hoechste = 0;
    for (const QString& typ : typen) {
        gmer.ClearBuffer();
        gmer.ExtendedFilterClear();
        gmer.SetIndex(gmer.IndexPrimaer);
        // Each type letter gets its own filtered read of the last record, and the highest Lnr over
        // all types wins, e.g. A at 5 and B at 9 give 10.
        gmer.Typ.SetFilter(typ);
        gmer.Rnr.SetFilter(rnr);
        if (gmer.Get_last_extMode()) hoechste = qMax<qint64>(hoechste, gmer.Lnr.GetWert());
    }
    // Clearing the filter keeps later reads on gmer unfiltered.
    gmer.ExtendedFilterClear();
    // The sum is qint64, so adding one cannot overflow before the compare with CMaxWert.
    const qint64 naechste = hoechste + 1;
    if (naechste >= TDatenfeld_Integer::CMaxWert) throw Exception(QStringLiteral("No Lfd GMERFile available!"));
    return int(naechste);
}

void TXKAllgTabConfigurator::BuchenErsetzend(TZEV_DBFile& datei, const QString& code, const QStringList& alt,
                                             const QStringList& neu, const std::function<bool(const QStringList&)>& finde,
                                             const std::function<void()>& fuelle) {
    // A delete looks up the record by the new line; nothing is written when it is not found.
    if (code == wrdonDelete) {
        if (finde(neu)) datei.Write(wrdonDelete);
        return;
    }
    if (code == wrdonUpdate) {
        if (!finde(alt)) return;
        datei.Write(wrdonDelete);
    } else if (code != wrdonInsert) {
        return;
    }
    // Clearing the buffer means that fields fuelle does not set keep no values from the deleted or
    // last-read record.
    datei.ClearBuffer();
    datei.SetIndex(0);
    fuelle();
    datei.Write(wrdonInsert);
}

QString TXKAllgTabConfigurator::Konvertiere(const QString& wert, const QStringList& gespeichert,
                                            const QStringList& angezeigt, bool zurAnzeige) {
    // zurAnzeige maps a stored code to the shown word at the same position, and otherwise the
    // reverse; e.g. stored {J,N} and shown {Ja,Nein} turn J into Ja.
    const QStringList& von = zurAnzeige ? gespeichert : angezeigt;
    const QStringList& nach = zurAnzeige ? angezeigt : gespeichert;
    const int i = von.indexOf(wert.trimmed());
    // A value that is not found, or whose position is past the end of the other list, comes back
    // unchanged and untrimmed.
    return i >= 0 && i < nach.size() ? nach[i] : wert;
}

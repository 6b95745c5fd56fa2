/*
 * Maintains exchange rates kept in a Tksfile record file through the generic table configurator.
 * DefineFields fixes the column order and key, and every other method addresses the string lines
 * the table exchanges through the field indices it stores. Reading runs GetFirst, then GetNext,
 * over the file ordered by currency pair, and FillFields turns each record into display text.
 * Saving runs BuchenTesten first, which checks the line, asks the user and may set
 * FNeuerKursInHistorie. Buchen then normalises the line with Bereinigt, converts it with Fuellen
 * and writes the rate, and for current rates also its inverse and history records, inside one
 * QLNBuchung.
 */
#include "TXKKursConfigurator.h"

#include "TXKWertText.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/managers/TSaisonListe.h"
#include "host/TQLNProgramm.h"
#include "host/records/Tksfile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmSaiSel.h"
#include "registry/Triveltaclass.h"

namespace {
// Written by WaehrungsText and searched for by WaehrungsKuerzel, so a shown currency can be split
// back into its code only while both use this same separator.
const QString CTrenner = QStringLiteral(" - ");
// The allowed units. The first is the default of a new line, and BuchenTesten rejects any unit
// whose number text is not listed here, e.g. "25" or "0".
const QStringList CEinheiten{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000"),
                             QStringLiteral("10000")};
// The calendar year of today's date, against which BuchenTesten checks the year of a settlement
// rate.
int AktuellesJahr() { return QLNDatum::ZuDatum(QLNDatum::Heute()).year(); }
}  // namespace

// The file object is created here because Resources_InitF opens it and Resources_DoneF closes it.
void TXKKursConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FKsFile = std::make_unique<Tksfile>();
}

void TXKKursConfigurator::Resources_InitF() {
    // Every field index stays -1 until DefineFields assigns it.
    FFieldIndWaehrung = -1;
    FFieldIndKursart = -1;
    FFieldIndLaufendeNummer = -1;
    FFieldIndJahr = -1;
    FFieldIndSaison = -1;
    FFieldIndFremdwaehrung = -1;
    FFieldIndEinheit = -1;
    FFieldIndKurs = -1;
    FFieldIndAbDatum = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    // The rate file is opened only after the base class has initialised.
    FKsFile->OpenNew(-1);
}

void TXKKursConfigurator::Resources_DoneF() {
    // A close error is recorded instead of thrown, so the base class cleanup below still runs.
    try {
        if (FKsFile) FKsFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKursConfigurator.Resources_DoneF"));
}

void TXKKursConfigurator::Resources_Destroy() {
    // Destroying the file object may throw. The error is recorded so that the base class is still
    // destroyed.
    try {
        FKsFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKursConfigurator.Resources_Destroy"));
}

// The order of these Add calls gives the column indices, and both the width list in Execute and
// the line built by FillFields follow this same order.
void TXKKursConfigurator::DefineFields() {
    FFieldIndWaehrung = AddStringField(QStringLiteral("WAEHRUNG"), QStringLiteral("Ausgangswährung"), true, true, false,
                                       false, 1, 30, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndKursart = AddStringField(QStringLiteral("KURSART"), QStringLiteral("Kursart"), true, true, false, false, 1,
                                      20, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndLaufendeNummer =
        AddIntegerField(QStringLiteral("LaufendeNummer"), QStringLiteral("Laufende Nummer"), false, false, 0, 0);
    FFieldIndJahr = AddIntegerField(QStringLiteral("JAHR"), QStringLiteral("Jahr"), true, false, 0, 0);
    // Only dispo rates have a season; the checks ask for it there.
    FFieldIndSaison = AddStringField(QStringLiteral("SAISON"), QStringLiteral("Saison"), true, false, false, true, 0, 20,
                                     QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndFremdwaehrung = AddStringField(QStringLiteral("FREMDWAEHRUNG"), QStringLiteral("Fremdwährung"), true, true,
                                            false, false, 1, 30, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndEinheit = AddIntegerField(QStringLiteral("EINHEIT"), QStringLiteral("Einheit"), true, true, 0, 0);
    FFieldIndKurs = AddFloatField(QStringLiteral("KURS"), QStringLiteral("Kurs"), true, 5, 6);
    FFieldIndAbDatum = AddDateField(QStringLiteral("ABDATUM"), QStringLiteral("Ab Datum"), true);
    // The key joins the pair with rate type, running number, year and season. Fuellen fills these
    // fields the same way from a line, so a line and its stored record match on them.
    SetzeSchluessel({FFieldIndWaehrung, FFieldIndKursart, FFieldIndLaufendeNummer, FFieldIndJahr, FFieldIndSaison,
                     FFieldIndFremdwaehrung});
}

bool TXKKursConfigurator::Execute(const QString&) {
    TfrmAllgTab frm(*this, false);
    // A currency needs less room than its 30 characters: so rate and date fit beside the currencies.
    TVTQLNVRList& liste = *frm.Liste();
    // One width per column in DefineFields order. The loop stops at whichever is shorter, this
    // list or the list's real columns.
    const QList<int> breiten{175, 125, 40, 50, 70, 175, 55, 100, 90};
    int summe = 0;
    for (int i = 0; i < breiten.size() && i < liste.Columns().size(); ++i) {
        liste.Columns()[i].Width = breiten[i];
        liste.setColumnWidth(i, breiten[i]);
        // Only visible columns add to the width of the form.
        if (liste.Columns()[i].Visible) summe += breiten[i];
    }
    QWidget gespeichert;
    // The saved geometry wins. Without it, the form width is the visible widths plus 60: with all
    // nine columns visible, 880 + 60 = 940.
    if (!TQLNForm::LadeGeometrie(FormNameUebersicht(), gespeichert)) frm.resize(summe + 60, frm.height());
    frm.ShowModal();
    return true;
}

void TXKKursConfigurator::FillNewLine(QStringList& line) {
    // The base class fills its defaults first, and the fields below then override them.
    TXKAllgTabConfigurator::FillNewLine(line);
    try {
        TWaehrungsListe waehrungen;
        waehrungen.Laden();
        // If the program currency is not in the list, the source currency keeps whatever the base
        // class put there. A load error is only recorded, and the remaining defaults are still
        // set.
        if (waehrungen.Suche(TQLNProgramm::GetWaehrung()))
            line[FFieldIndWaehrung] = WaehrungsText(waehrungen.Suche(TQLNProgramm::GetWaehrung())->Kuerzel, waehrungen);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.FillNewLine"), e, true);
    }
    line[FFieldIndKursart] = Tksfile::KursartText(Tksfile::CAktuell);
    line[FFieldIndLaufendeNummer] = QStringLiteral("0");
    line[FFieldIndEinheit] = CEinheiten.first();
    line[FFieldIndAbDatum] = TXKWertText::Datum(QLNDatum::Heute());
}

// Code, separator and name are cut to the field's 30 characters. A long name is shortened, but the
// code stays at the front, so WaehrungsKuerzel can still read it back as long as the separator
// falls within the kept text.
QString TXKKursConfigurator::WaehrungsText(const QString& kuerzel, const TWaehrungsListe& liste) {
    const QString text = kuerzel + CTrenner + liste.Name(kuerzel);
    return text.left(30);
}

QString TXKKursConfigurator::WaehrungsKuerzel(const QString& text) {
    // Uses the first separator. The text before it is trimmed and uppercased, so "usd - US-Dollar"
    // gives "USD". A bare "USD" has no separator and gives an empty code, which BuchenTesten
    // reports.
    const int i = text.indexOf(CTrenner);
    return i < 0 ? QString() : text.left(i).trimmed().toUpper();
}

double TXKKursConfigurator::Plausibilitaet(const TKursSatz& alt, const TKursSatz& neu) {
    // Compares the rates per unit. Old 0.8 per 100 against new 0.0085 per 1 gives 100 * (0.8 * 1)
    // / (100 * 0.0085) ≈ 94.1, which lies inside the 75 to 125 band that BuchenTesten accepts
    // without asking.
    return 100.0 * (alt.Kurs * neu.Einheit) / (alt.Einheit * neu.Kurs);
}

int TXKKursConfigurator::SetCount() {
    try {
        // The record count of the file, or -1 after a recorded error.
        return int(FKsFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.SetCount"), e, true);
        return -1;
    }
}

// Builds the display line in column order. An unknown rate type falls back to its stored code, a
// year of 0 shows as empty, and a season is shown only when both year and season code are set. The
// rate is shown with the six decimals of its field.
void TXKKursConfigurator::FillFields(QStringList& line) const {
    const Tksfile& f = *FKsFile;
    const QString art = Tksfile::KursartText(f.Kursart.GetWert());
    const int jahr = f.Jahr.GetWert();
    const QString saison = jahr == 0 || f.Saison.GetWert().isEmpty() ? QString()
                                                                      : TSaisonListe::Text(f.Saison.GetWert(), jahr);
    line << WaehrungsText(f.Waehrung.GetWert(), FWaehrungen) << (art.isEmpty() ? f.Kursart.GetWert() : art)
         << QString::number(f.LaufendeNummer.GetWert()) << (jahr == 0 ? QString() : QString::number(jahr)) << saison
         << WaehrungsText(f.Fremdwaehrung.GetWert(), FWaehrungen) << QString::number(f.Einheit.GetWert())
         << TXKWertText::Zahl(f.Kurs.GetWert(), 6) << TXKWertText::Datum(f.AbDatum.GetWert());
}

bool TXKKursConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKKursConfigurator.GetFirst", [&] {
        line.clear();
        // The currency names are reloaded at the start of each listing, so FillFields and GetNext
        // show current names.
        FWaehrungen.Laden();
        FKsFile->ClearBuffer();
        // by currency pair: a pair's current rate, its history and its other rates stand together
        FKsFile->SetIndex(FKsFile->IndexPaar);
        // With an empty file, the listing ends here with an empty line.
        if (!FKsFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKKursConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKKursConfigurator.GetNext", [&] {
        line.clear();
        // Continues from the position left by GetFirst or the previous GetNext, so GetFirst must
        // run first.
        if (!FKsFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKKursConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    // Unit, rate and date are the only fields outside the key, so a stored record can change them
    // while its key fields stay fixed.
    return index == FFieldIndEinheit || index == FFieldIndKurs || index == FFieldIndAbDatum;
}

void TXKKursConfigurator::FillWertevorrat(int index, QStringList& liste) {
    // Cleared first, so a field without a value list, or a failed load, gives an empty list.
    liste.clear();
    try {
        if (index == FFieldIndWaehrung || index == FFieldIndFremdwaehrung) {
            TWaehrungsListe waehrungen;
            waehrungen.Laden();
            // Currencies of the euro zone are rated through the euro: EUR itself is a source currency only.
            for (const TWaehrungsEintrag& w : waehrungen.Eintraege()) {
                const bool euro = w.Kuerzel.compare(QStringLiteral("EUR"), Qt::CaseInsensitive) == 0;
                // Currencies without the EWU flag appear in both lists. A flagged currency appears
                // only when it is EUR and the list is for the source currency.
                if (!w.EWU || (euro && index == FFieldIndWaehrung)) liste << WaehrungsText(w.Kuerzel, waehrungen);
            }
        } else if (index == FFieldIndKursart) {
            for (const Tksfile::TKursart& k : Tksfile::Kursarten()) liste << k.Text;
        } else if (index == FFieldIndEinheit) {
            liste = CEinheiten;
        }
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.FillWertevorrat"), e, true);
    }
}

bool TXKKursConfigurator::StarteWerteauswahl(int index, QString& wert) {
    // Only the season field has a selection dialog. Any false return leaves wert unchanged,
    // whether the dialog was cancelled or nothing was chosen.
    if (index != FFieldIndSaison) return false;
    try {
        TfrmSaiSel dlg(AktivesFenster());
        dlg.Vorwahl(wert);
        if (dlg.ShowModal() != QDialog::Accepted) return false;
        const QList<TSaisonEintrag> gewaehlt = dlg.Ausgewaehlt();
        if (gewaehlt.isEmpty()) return false;
        // When several seasons are selected, only the first one is used.
        wert = gewaehlt.first().Text();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.StarteWerteauswahl"), e, true);
        return false;
    }
}

// Normalises the line as an update so that year and season match what Buchen stores, then reads
// the record by that key. It returns false when no record matches, and otherwise fills gespeichert
// in display form.
bool TXKKursConfigurator::LiesGespeicherteZeile(const QStringList& zeile, QStringList& gespeichert) {
    gespeichert.clear();
    TSaisonListe saisons;
    saisons.Laden();
    FWaehrungen.Laden();
    const TKursSatz satz = Fuellen(wrdonUpdate, Bereinigt(wrdonUpdate, zeile, saisons), saisons);
    if (!TKursMani::Lese(*FKsFile, satz)) return false;
    FillFields(gespeichert);
    return true;
}

bool TXKKursConfigurator::SchluesselPruefen(const QString& code, const QStringList& neu) {
    // Returns false only when a current rate is inserted; every other code or rate type returns
    // true.
    return !(code == wrdonInsert && Tksfile::KursartKuerzel(neu.value(FFieldIndKursart)) == Tksfile::CAktuell);
}

bool TXKKursConfigurator::Hinweis(const QString& kategorie, int nummer, const QStringList& args) {
    // Always returns false, so a check can fail with a message in a single return statement.
    TQLNInfo::ShowMeldung(mkHinweis, args, kategorie, nummer);
    return false;
}

bool TXKKursConfigurator::FrageKatalog(const QString& kategorie, int nummer, const QStringList& args) {
    // True only when the user answers yes.
    return TQLNInfo::ShowMeldung(mkJaNein, args, kategorie, nummer) == mrJa;
}

QStringList TXKKursConfigurator::Bereinigt(const QString& code, const QStringList& neu,
                                           const TSaisonListe& saisons) const {
    QStringList l = neu;
    while (l.size() <= FFieldIndAbDatum) l << QString();
    // A delete keeps the line exactly as given.
    if (code == wrdonDelete) return l;
    const QString art = Tksfile::KursartKuerzel(l[FFieldIndKursart]);
    // The year survives only for settlement rates. A dispo rate takes the year of its season when
    // the season text is found, and its year stays empty otherwise.
    if (art != Tksfile::CVerrechnung) l[FFieldIndJahr].clear();
    if (art == Tksfile::CDispo) {
        if (const TSaisonEintrag* s = saisons.Suche(l[FFieldIndSaison])) l[FFieldIndJahr] = QString::number(s->Jahr);
    } else {
        l[FFieldIndSaison].clear();
    }
    return l;
}

TKursSatz TXKKursConfigurator::Fuellen(const QString& code, const QStringList& line, const TSaisonListe& saisons) const {
    TKursSatz s;
    s.Waehrung = WaehrungsKuerzel(line.value(FFieldIndWaehrung));
    s.Kursart = Tksfile::KursartKuerzel(line.value(FFieldIndKursart));
    s.Fremdwaehrung = WaehrungsKuerzel(line.value(FFieldIndFremdwaehrung));
    // A history record is found by its number: on change and on delete alike.
    s.LaufendeNummer =
        s.Kursart == Tksfile::CHistorie && code != wrdonInsert ? AlsZahl(line.value(FFieldIndLaufendeNummer), 0) : 0;
    s.Jahr = AlsZahl(line.value(FFieldIndJahr), 0);
    // A season text found in the list gives that season's code. Otherwise the first word,
    // uppercased, is used: "so Sommer" gives "SO".
    if (const TSaisonEintrag* e = saisons.Suche(line.value(FFieldIndSaison)))
        s.Saison = e->Kuerzel;
    else
        s.Saison = line.value(FFieldIndSaison).trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    // A unit text that cannot be read becomes 1.
    s.Einheit = AlsZahl(line.value(FFieldIndEinheit), 1);
    // A rate text that cannot be read becomes 0.
    if (!TXKWertText::AlsZahl(line.value(FFieldIndKurs), s.Kurs)) s.Kurs = 0;
    s.AbDatum = TXKWertText::AlsDatum(line.value(FFieldIndAbDatum));
    return s;
}

bool TXKKursConfigurator::VorgaengerKurs(const TKursSatz& neu, TKursSatz& vorgaenger) {
    // Uses its own file instance, so the listing position of FKsFile is not moved.
    Tksfile ks;
    ks.Open(254, -1);
    ks.ClearBuffer();
    ks.ExtendedFilterClear();
    ks.SetIndex(ks.IndexPaar);
    ks.Waehrung.SetFilter(neu.Waehrung);
    ks.Fremdwaehrung.SetFilter(neu.Fremdwaehrung);
    // Only records of the same pair whose date is not after the new rate's date pass the filters.
    ks.AbDatum.SetFilterMax(neu.AbDatum);
    bool gefunden = false;
    for (bool ok = ks.Get_first_extMode(); ok; ok = ks.Get_next_extMode()) {
        // The first match is always taken, because vorgaenger has no date yet. After that, only a
        // strictly later date replaces it, so on equal dates the first record found stays.
        if (!gefunden || ks.AbDatum.GetWert() > vorgaenger.AbDatum) vorgaenger = TKursMani::AusPuffer(ks);
        gefunden = true;
    }
    ks.Close();
    return gefunden;
}

bool TXKKursConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& eingabe) {
    bool result = false;
    try {
        // Cleared at every insert check, so an earlier answer can never carry over into a later
        // insert.
        if (code == wrdonInsert) FNeuerKursInHistorie = false;
        const bool loeschen = code == wrdonDelete;
        TSaisonListe saisons;
        saisons.Laden();
        QStringList neu = eingabe;
        while (neu.size() <= FFieldIndAbDatum) neu << QString();
        const QString artText = neu[FFieldIndKursart].trimmed();
        const QString art = Tksfile::KursartKuerzel(artText);

        // A delete needs only the stored key: the selections are checked for new and changed rates.
        if (!loeschen && WaehrungsKuerzel(neu[FFieldIndWaehrung]).isEmpty())
            return Hinweis(QStringLiteral("TRIVELTA"), 1027);
        if (!loeschen && artText.isEmpty()) return Hinweis(QStringLiteral("TRIVELTA"), 1029);
        // Euro rates are refused for every code, deletes included.
        if (art == Tksfile::CEuro) return Hinweis(QStringLiteral("TRIVELTA"), 1030, {artText});
        // A history rate cannot be inserted here. Changing or deleting one needs the user's
        // consent.
        if (art == Tksfile::CHistorie) {
            if (code == wrdonInsert) return Hinweis(QStringLiteral("TRIVELTA"), 1064, {artText});
            if (!FrageKatalog(QStringLiteral("TRIVELTA"), 1045)) return false;
        }
        if (!loeschen) {
            if (art == Tksfile::CVerrechnung) {
                const int jahr = AlsZahl(neu[FFieldIndJahr], 0);
                // A settlement year must lie between last year and three years ahead.
                if (jahr < AktuellesJahr() - 1 || jahr > AktuellesJahr() + 3)
                    return Hinweis(QStringLiteral("ALLEING"), 1153);
            } else {
                neu[FFieldIndJahr].clear();
            }
        }
        // The stored current rate of the pair, which a new current rate replaces.
        bool hatAktuellen = false;
        TKursSatz aktueller;
        // Only when a current rate is inserted is the pair's stored current rate read, in a
        // separate file instance, to be compared further down.
        if (art == Tksfile::CAktuell && code == wrdonInsert) {
            Tksfile ks;
            ks.Open(254, -1);
            hatAktuellen = TKursMani::LeseAktuell(ks, WaehrungsKuerzel(neu[FFieldIndWaehrung]),
                                                  WaehrungsKuerzel(neu[FFieldIndFremdwaehrung]));
            if (hatAktuellen) aktueller = TKursMani::AusPuffer(ks);
            ks.Close();
        }
        if (!loeschen) {
            if (art == Tksfile::CDispo) {
                const QString saisonText = neu[FFieldIndSaison].trimmed();
                // A dispo rate needs a season text, a season found in the list, and a season year
                // other than 0.
                if (saisonText.isEmpty()) return Hinweis(QStringLiteral("SAISEDIT"), 1001);
                const TSaisonEintrag* saison = saisons.Suche(saisonText);
                if (!saison) return Hinweis(QStringLiteral("SAISEDIT"), 1004);
                if (saison->Jahr == 0) return Hinweis(QStringLiteral("ALLEING"), 1154, {saisonText});
                // A second dispo rate for the same pair and season is refused on insert.
                if (code == wrdonInsert) {
                    TKursSatz dispo;
                    dispo.Waehrung = WaehrungsKuerzel(neu[FFieldIndWaehrung]);
                    dispo.Kursart = Tksfile::CDispo;
                    dispo.Jahr = saison->Jahr;
                    dispo.Saison = saison->Kuerzel;
                    dispo.Fremdwaehrung = WaehrungsKuerzel(neu[FFieldIndFremdwaehrung]);
                    Tksfile ks;
                    ks.Open(254, -1);
                    const bool vorhanden = TKursMani::Lese(ks, dispo);
                    ks.Close();
                    if (vorhanden) return Hinweis(QStringLiteral("ALLEING"), 1155);
                }
                // The season's year becomes the line's year, matching what Bereinigt does when the
                // line is posted.
                neu[FFieldIndJahr] = QString::number(saison->Jahr);
            } else {
                neu[FFieldIndSaison].clear();
            }
        }
        if (!loeschen && WaehrungsKuerzel(neu[FFieldIndFremdwaehrung]).isEmpty())
            return Hinweis(QStringLiteral("TRIVELTA"), 1028);
        const TKursSatz satz = Fuellen(code, neu, saisons);
        if (!loeschen) {
            if (satz.Fremdwaehrung == satz.Waehrung) return Hinweis(QStringLiteral("ALLEING"), 1156);
            // -1 is the fallback, so text that is not a number fails the list check: "10" passes,
            // while "5" and "abc" are refused.
            if (!CEinheiten.contains(QString::number(AlsZahl(neu[FFieldIndEinheit], -1))))
                return Hinweis(QStringLiteral("ALLEING"), 1117);
            double kurs = 0;
            // The rate must be readable and greater than 0. The negated comparison also refuses a
            // value that is not a number.
            if (!TXKWertText::AlsZahl(neu[FFieldIndKurs], kurs) || !(kurs > 0))
                return Hinweis(QStringLiteral("ALLEING"), 1157);
            // The date must be entered and must convert to a positive value.
            if (neu[FFieldIndAbDatum].trimmed().isEmpty() || satz.AbDatum < 1)
                return Hinweis(QStringLiteral("TRIVELTA"), 1031);
            // The date may lie at most one day ahead of today.
            if (satz.AbDatum > QLNDatum::Heute() + 1) return Hinweis(QStringLiteral("ALLEING"), 1118);
            TKursSatz vorgaenger;
            // Compares with the latest rate of the pair up to the new date. Outside 75 to 125
            // percent, the user must confirm.
            if (VorgaengerKurs(satz, vorgaenger)) {
                const double prozent = Plausibilitaet(vorgaenger, satz);
                if ((prozent < 75 || prozent > 125) && !FrageKatalog(QStringLiteral("ALLEING"), 1158)) return false;
            }
            // Asked here, not while posting: no posting waits on the user. "No" keeps the form open.
            if (hatAktuellen && aktueller.AbDatum >= satz.AbDatum) {
                if (!FrageKatalog(QStringLiteral("TRIVELTA"), 1044)) return false;
                FNeuerKursInHistorie = true;
            }
        }
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKursConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKKursConfigurator::Buchen(const QString& code, const QStringList&, const QStringList& eingabe) {
    // Failures pass to the caller; the posting below rolls back the rate, its
    // inverse and the history records together.
    Tksfile& f = *FKsFile;
    TSaisonListe saisons;
    saisons.Laden();
    // The same normalisation as in LiesGespeicherteZeile, so the key built here matches the stored
    // record.
    const TKursSatz satz = Fuellen(code, Bereinigt(code, eingabe, saisons), saisons);
    const bool aktuell = satz.Kursart == Tksfile::CAktuell;
    QLNBuchung buchung(3, QStringLiteral("TXKKursConfigurator.Buchen"));
    if (code == wrdonInsert) {
        // The flag is read once and cleared at once, so a later insert never inherits this answer.
        const bool inHistorie = FNeuerKursInHistorie;
        FNeuerKursInHistorie = false;
        if (aktuell && TKursMani::LeseAktuell(f, satz.Waehrung, satz.Fremdwaehrung)) {
            const TKursSatz bisher = TKursMani::AusPuffer(f);
            // A stored rate that is older is deleted and written to the history, and the new rate
            // becomes the current one.
            if (bisher.AbDatum < satz.AbDatum) {
                f.Write(wrdonDelete);
                TKursMani::BucheHistSatz(f, bisher);
                TKursMani::Einfuegen(f, satz);
            } else if (inHistorie) {
                TKursMani::BucheHistSatz(f, satz);
            } else {
                // stored by another workstation since the checks: the user has not been asked
                throw Exception(QStringLiteral("Für dieses Währungspaar wurde inzwischen ein aktueller Kurs mit "
                                               "gleichem oder späterem Ab-Datum gebucht. Bitte speichern Sie erneut."));
            }
        } else {
            TKursMani::Einfuegen(f, satz);
        }
        // The inverse follows the same rules without a question: if the stored inverse is not
        // older, the new inverse goes to the history.
        if (aktuell) {
            const TKursSatz inverse = InvertiereKurs(satz);
            if (TKursMani::LeseAktuell(f, inverse.Waehrung, inverse.Fremdwaehrung)) {
                const TKursSatz bisher = TKursMani::AusPuffer(f);
                if (bisher.AbDatum < inverse.AbDatum) {
                    f.Write(wrdonDelete);
                    TKursMani::BucheHistSatz(f, bisher);
                    TKursMani::Einfuegen(f, inverse);
                } else {
                    TKursMani::BucheHistSatz(f, inverse);
                }
            } else {
                TKursMani::Einfuegen(f, inverse);
            }
        }
    } else if (code == wrdonUpdate) {
        // An update writes only unit, rate and date onto the record found by the key.
        if (TKursMani::Lese(f, satz)) {
            // The inverse of an unchanged rate keeps its own rate: inverted back
            // and forth, six decimals would drift.
            const TKursSatz bisher = TKursMani::AusPuffer(f);
            // Below 5e-7, the difference disappears at six decimals, so the rate counts as
            // unchanged.
            const bool gleicherKurs = bisher.Einheit == satz.Einheit && qAbs(bisher.Kurs - satz.Kurs) < 5e-7;
            f.Einheit.SetWert(satz.Einheit);
            f.Kurs.SetWert(satz.Kurs);
            f.AbDatum.SetWert(satz.AbDatum);
            f.Write(wrdonUpdate);
            if (aktuell) {
                const TKursSatz inverse = InvertiereKurs(satz);
                if (TKursMani::LeseAktuell(f, inverse.Waehrung, inverse.Fremdwaehrung)) {
                    // For an unchanged rate, only the date is copied to the inverse.
                    if (!gleicherKurs) {
                        f.Einheit.SetWert(inverse.Einheit);
                        f.Kurs.SetWert(inverse.Kurs);
                    }
                    f.AbDatum.SetWert(inverse.AbDatum);
                    f.Write(wrdonUpdate);
                }
            }
        }
    } else if (code == wrdonDelete) {
        // Deleting a current rate also deletes the current rate of the reverse pair.
        if (TKursMani::Lese(f, satz)) {
            f.Write(wrdonDelete);
            if (aktuell && TKursMani::LeseAktuell(f, satz.Fremdwaehrung, satz.Waehrung)) f.Write(wrdonDelete);
        }
    }
    buchung.Ende(QStringLiteral("TXKKursConfigurator.Buchen"));
}

void InitUnit_XKKurs() {
    static int zaehler = 0;
    // Only the first call registers the configurator; later calls return at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKKursConfigurator>(), QStringLiteral("KURSE"), QStringLiteral("Wechselkurse"),
                           QStringLiteral("Pflegen Sie hier die Wechselkurse zu Fremdwährungen."),
                           QStringLiteral("Waehrung, Kurse, Euro, Franken, Dollar, Pfund"));
}

/*
 * Maintains the currency units counted at the cash closing. Each Twefile record is keyed by
 * currency and a running number and carries form, unit, name, multiplier and an active flag. One
 * file object, created and freed by the Resources_ methods, serves every read and write, so its
 * cursor and filter are shared state. GetFirst and GetNext turn records into display lines through
 * FillFields. BuchenTesten checks a line before Buchen writes it, and a delete first scans the
 * stored cash counts. Inserts get the next free number of their currency, and updates replace the
 * record under its old key.
 */
#include "TXKWEConfigurator.h"

#include "TXKWertText.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/Twefile.h"
#include "host/records/Twegzfile.h"
#include "host/records/Twhfile.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "registry/Triveltaclass.h"

// The stored codes and the shown words pair by position, e.g. M with Münze. Konvertiere maps
// between them in either direction, and the first shown word is the default for new lines.
const QStringList& TXKWEConfigurator::FormGespeichert() {
    static const QStringList l{QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("A")};
    return l;
}
const QStringList& TXKWEConfigurator::FormAngezeigt() {
    static const QStringList l{QStringLiteral("Münze"), QStringLiteral("Schein"), QStringLiteral("Sonstiges")};
    return l;
}
const QStringList& TXKWEConfigurator::AktivGespeichert() {
    static const QStringList l{QStringLiteral("A"), QStringLiteral("P")};
    return l;
}
const QStringList& TXKWEConfigurator::AktivAngezeigt() {
    static const QStringList l{QStringLiteral("aktiv"), QStringLiteral("passiv")};
    return l;
}

void TXKWEConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    // Every method here dereferences this object, so none may run before Resources_Create or after
    // Resources_Destroy.
    FWeFile = std::make_unique<Twefile>();
}

void TXKWEConfigurator::Resources_InitF() {
    // -1 matches no column, so comparisons such as index == FFieldIndForm fail until DefineFields
    // sets the real positions.
    FFieldIndWaehrung = -1;
    FFieldIndNummer = -1;
    FFieldIndForm = -1;
    FFieldIndEinheit = -1;
    FFieldIndName = -1;
    FFieldIndMulti = -1;
    FFieldIndAktivKz = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FWeFile->OpenNew(-1);
}

void TXKWEConfigurator::Resources_DoneF() {
    try {
        // A failure to close is logged and not rethrown, so the base class still releases its own
        // resources.
        if (FWeFile) FWeFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWEConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKWEConfigurator.Resources_DoneF"));
}

void TXKWEConfigurator::Resources_Destroy() {
    try {
        // As above, a failure here is only logged, so the base class still runs its own cleanup.
        FWeFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWEConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKWEConfigurator.Resources_Destroy"));
}

void TXKWEConfigurator::DefineFields() {
    // The fields are added in the order in which FillFields and FillNewLine write their values,
    // and each returned index picks that column out of a line. The key is currency plus number.
    FFieldIndWaehrung = AddStringField(QStringLiteral("WAEHRUNG"), QStringLiteral("Währung"), true, true, false, false,
                                       1, 3, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndNummer = AddIntegerField(QStringLiteral("NUMMER"), QStringLiteral("Nummer"), false, false, 0, 0);
    FFieldIndForm = AddStringField(QStringLiteral("FORM"), QStringLiteral("Form"), true, true, false, false, 1, 1,
                                   QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndEinheit = AddIntegerField(QStringLiteral("EINHEIT"), QStringLiteral("Einheit"), true, false, 0, 0);
    FFieldIndName = AddStringField(QStringLiteral("NAME"), QStringLiteral("Name"), true, false, false, false, 1, 20,
                                   QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndMulti = AddFloatField(QStringLiteral("MULTI"), QStringLiteral("Multiplikator"), true, 8, 2);
    FFieldIndAktivKz = AddStringField(QStringLiteral("AKTIVKZ"), QStringLiteral("aktiv/passiv"), true, true, false,
                                      false, 1, 1, QString(), QString(), TEditCharCase::ecNormal);
    SetzeSchluessel({FFieldIndWaehrung, FFieldIndNummer});
}

int TXKWEConfigurator::SetCount() {
    try {
        // -1 signals a failed count after the exception was logged.
        return int(FWeFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWEConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKWEConfigurator::FillFields(QStringList& line) const {
    const Twefile& f = *FWeFile;
    // Form and active flag are turned from stored code into shown word, and the multiplier is
    // shown with two decimals.
    line << f.Waehrung.GetWert() << QString::number(f.Nummer.GetWert())
         << Konvertiere(f.Form.GetWert(), FormGespeichert(), FormAngezeigt(), true)
         << QString::number(f.Einheit.GetWert()) << f.Name.GetWert() << TXKWertText::Zahl(f.Multi.GetWert(), 2)
         << Konvertiere(f.AktivKz.GetWert(), AktivGespeichert(), AktivAngezeigt(), true);
}

bool TXKWEConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKWEConfigurator.GetFirst", [&] {
        line.clear();
        // Only GetFirst resets buffer and index. GetNext steps on from wherever the shared cursor
        // stands, so any read between the two moves the listing.
        FWeFile->ClearBuffer();
        FWeFile->SetIndex(FWeFile->IndexPrimaer);
        if (!FWeFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKWEConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKWEConfigurator.GetNext", [&] {
        line.clear();
        if (!FWeFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKWEConfigurator::FillNewLine(QStringList& line) {
    // The number 0 only fills the column, because Buchen gives an insert its number from
    // NaechsteNummer. The currency defaults to the program's currency, the form to Münze and the
    // flag to aktiv.
    line = QStringList{TQLNProgramm::GetWaehrung(), QStringLiteral("0"), FormAngezeigt().first(), QString(),
                       QString(),   QString(),          AktivAngezeigt().first()};
}

// The currency is part of the key and stays fixed on edit. Every other index returns true.
bool TXKWEConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) { return index != FFieldIndWaehrung; }

void TXKWEConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    try {
        if (index == FFieldIndForm) {
            liste = FormAngezeigt();
        } else if (index == FFieldIndAktivKz) {
            liste = AktivAngezeigt();
        } else if (index == FFieldIndWaehrung) {
            // The currency choices are the short names of all records in Twhfile, in primary-index
            // order.
            Twhfile wh;
            wh.Open(254, -1);
            wh.ClearBuffer();
            wh.SetIndex(wh.IndexPrimaer);
            for (bool ok = wh.Get_first(); ok; ok = wh.Get_next()) liste << wh.KurzBez.GetWert();
            wh.Close();
        }
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWEConfigurator.FillWertevorrat"), e, true);
    }
}

bool TXKWEConfigurator::EinheitVerwendet(const QString& waehrung, int nummer) {
    Twegzfile wegz;
    wegz.OpenNew(-1);
    TQLNStdProgressDialog dlg(QStringLiteral("Nach Währungseinheit suchen..."), 300, 150);
    dlg.AddCounter(QStringLiteral("SetsRead"), QStringLiteral("gelesene Kassenzählungen"));
    dlg.Anzeigen();
    bool gefunden = false;
    qint64 gelesen = 0;
    wegz.ClearBuffer();
    wegz.SetIndex(wegz.IndexPrimaer);
    // Reads every stored cash count from the start until one with this number and this currency
    // (compared without case) turns up or the user cancels. A large file means a long wait, hence
    // the progress dialog.
    for (bool ok = wegz.Get_first(); ok; ok = wegz.Get_next()) {
        dlg.SetCounter(QStringLiteral("SetsRead"), ++gelesen);
        // Processes pending events so that the dialog repaints and a cancel click can reach
        // Abgebrochen.
        QLNInfoProcessMessages(300);
        if (dlg.Abgebrochen()) {
            gefunden = true;  // not known to be unused: no delete
            TQLNInfo::ShowMeldung(mkHinweis, {QStringLiteral("Die Prüfung wurde abgebrochen. Der Eintrag wird nicht gelöscht.")},
                                  QStringLiteral("STANDARD"), 994);
            break;
        }
        if (wegz.Nummer.GetWert() == nummer && wegz.Waehrung.GetWert().compare(waehrung, Qt::CaseInsensitive) == 0) {
            gefunden = true;
            break;
        }
    }
    // Dialog and file are closed on each of the three ways the loop ends: found, cancelled or end
    // of file.
    dlg.Schliessen();
    wegz.Close();
    return gefunden;
}

bool TXKWEConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        if (code == wrdonDelete) {
            // AlsZahl is given 0 as its fallback for a number that cannot be read.
            if (EinheitVerwendet(neu.value(FFieldIndWaehrung).trimmed(), AlsZahl(neu.value(FFieldIndNummer), 0)))
                return Ablehnen(QStringLiteral("Die Einheit, die Sie löschen möchten wird noch verwendet (Zählung "
                                               "Kassenabschlüsse)!"));
        } else {
            if (neu.value(FFieldIndWaehrung).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Währung ein."));
            if (neu.value(FFieldIndName).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie einen Namen ein."));
            if (neu.value(FFieldIndEinheit).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Einheit ein."));
            if (neu.value(FFieldIndMulti).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie einen Multiplikator ein."));
            // A counted piece is worth unit times multiplier: both must be positive.
            if (AlsZahl(neu.value(FFieldIndEinheit), 0) <= 0)
                return Ablehnen(QStringLiteral("Die Einheit muss größer als 0 sein."));
            double multi = 0;
            // The negated comparison also refuses a value that is not a number. E.g. 0 and -1
            // fail, while 0.5 passes.
            if (!TXKWertText::AlsZahl(neu.value(FFieldIndMulti), multi) || !(multi > 0))
                return Ablehnen(QStringLiteral("Der Multiplikator muss größer als 0 sein."));
        }
        // Reached only when no check refused. An exception leaves result false, so the posting is
        // refused then as well.
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWEConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

int TXKWEConfigurator::NaechsteNummer(const QString& waehrung) {
    Twefile& f = *FWeFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Waehrung.SetFilterMinMax(waehrung, waehrung);
    // With the filter limiting the primary index to this currency, the last record holds its
    // highest number. Numbers 1, 2 and 5 give 6, and no record at all gives 1. Gaps left by
    // deletes are not filled.
    const int nummer = f.Get_last_extMode() ? f.Nummer.GetWert() + 1 : 1;
    // Cleared because GetFirst does not clear filters, and a filter left here would hide the other
    // currencies from the listing.
    f.ExtendedFilterClear();
    return nummer;
}

void TXKWEConfigurator::Einfuegen(const QString& waehrung, int nummer, const QStringList& neu) {
    Twefile& f = *FWeFile;
    double multi = 0;
    // The parse result is not checked here, because BuchenTesten already refused a multiplier that
    // does not parse. Form and flag are turned back from shown word into stored code.
    TXKWertText::AlsZahl(neu.value(FFieldIndMulti), multi);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Waehrung.SetWert(waehrung);
    f.Nummer.SetWert(nummer);
    f.Form.SetWert(Konvertiere(neu.value(FFieldIndForm), FormGespeichert(), FormAngezeigt(), false));
    f.Einheit.SetWert(AlsZahl(neu.value(FFieldIndEinheit), 0));
    f.Name.SetWert(neu.value(FFieldIndName).trimmed());
    f.Multi.SetWert(multi);
    f.AktivKz.SetWert(Konvertiere(neu.value(FFieldIndAktivKz), AktivGespeichert(), AktivAngezeigt(), false));
    f.Write(wrdonInsert);
}

void TXKWEConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Twefile& f = *FWeFile;
    // Looks up a record by the exact key of a line: the trimmed currency and the number.
    const auto lese = [&](const QStringList& line) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Waehrung.SetKeyWert(line.value(FFieldIndWaehrung).trimmed());
        f.Nummer.SetKeyWert(AlsZahl(line.value(FFieldIndNummer), 0));
        return f.Get_eq();
    };
    if (code == wrdonDelete) {
        // A record that is no longer on file is skipped without a message.
        if (lese(neu)) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        // The currency is stored upper case, like its edit field, and the number typed in the line
        // is ignored.
        const QString waehrung = neu.value(FFieldIndWaehrung).trimmed().toUpper();
        Einfuegen(waehrung, NaechsteNummer(waehrung), neu);
    } else if (code == wrdonUpdate) {
        // replaced: the old currency and number with the new values
        if (lese(alt)) {
            // Currency and number come from the stored record, so the replacement keeps the old
            // key whatever the line shows.
            const QString waehrung = f.Waehrung.GetWert();
            const int nummer = f.Nummer.GetWert();
            f.Write(wrdonDelete);
            Einfuegen(waehrung, nummer, neu);
        }
    }
}

void InitUnit_XKWE() {
    // Registers only on the first call, as the static counter returns early afterwards.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKWEConfigurator>(), QStringLiteral("WAEHREINH"), QStringLiteral("Währungseinheiten"),
                           QStringLiteral("Legen Sie hier die Münzen, Scheine und sonstigen Zahlungseinheiten jeder "
                                          "Währung fest, die beim Kassenabschluss gezählt werden."),
                           QStringLiteral("Währung, Einheit, Münze, Schein, Kasse, Kassenabschluss, Zählung"));
}

/*
 * Maintains company groups in `TKONZFile` and their members as `TKOZZFile` link records keyed by
 * the group id. Each group appears as a row: the id as text "A/B", the name, the member names one
 * per line, and a J/N flag. Reading loads the partner lookup in `GetFirst` and fills each row
 * through `GespeicherteMitglieder`. Editing works on member names. Picker choices collect in
 * `FPickerAuswahl`, and `MitgliederAufloesen` maps the names back to partner entries in
 * `FChosenGEPS`. `Buchen` then writes the group and its replaced link records inside one
 * `QLNBuchung` posting.
 */
#include "TXKKonzernConfigurator.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/TKONZFile.h"
#include "host/records/TKOZZFile.h"
#include "host/records/Tgpfile.h"
#include "host/ui/TGpSuchDialog.h"
#include "registry/Triveltaclass.h"

namespace {
// Separator between names within one line of the member value; `MitgliedNamen` splits on it as
// well as on line breaks.
const QString CTrenner = QStringLiteral(" // ");
}

// Formats the pair as its two numbers joined by a slash, e.g. {3, 17} gives "3/17"; `IdAusText`
// reverses this.
QString TXKKonzernConfigurator::IdText(const TIntPair& id) { return QStringLiteral("%1/%2").arg(id.A).arg(id.B); }

TIntPair TXKKonzernConfigurator::IdAusText(const QString& text) {
    const QStringList t = text.trimmed().split(QLatin1Char('/'));
    // Missing or non-numeric parts become 0, so "3/17" gives {3, 17}, "5" gives {5, 0} and an
    // empty text gives {0, 0}.
    return {t.value(0).toInt(), t.value(1).toInt()};
}

// Splits into lines, then on " // ", and keeps each trimmed non-empty name in order; duplicates
// are kept. For example "A // B\n\nC " gives A, B, C.
QStringList TXKKonzernConfigurator::MitgliedNamen(const QString& wert) {
    QStringList namen;
    for (const QString& zeile : wert.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        for (const QString& n : zeile.split(CTrenner, Qt::SkipEmptyParts))
            if (!n.trimmed().isEmpty()) namen << n.trimmed();
    return namen;
}

void TXKKonzernConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FKonzFile = std::make_unique<TKONZFile>();
    FKozzFile = std::make_unique<TKOZZFile>();
}

void TXKKonzernConfigurator::Resources_InitF() {
    // The field indexes stay -1 until `DefineFields` assigns them again.
    FFieldIndId = -1;
    FFieldIndName = -1;
    FFieldIndMitglieder = -1;
    FFieldIndSystemgruppe = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FKonzFile->OpenNew(-1);
    FKozzFile->OpenNew(-1);
}

void TXKKonzernConfigurator::Resources_DoneF() {
    // Each file is closed in its own try block, so a failure on the link file still lets the group
    // file close before the base class finishes.
    try {
        if (FKozzFile) FKozzFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.Resources_DoneF"), e, false);
    }
    try {
        if (FKonzFile) FKonzFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKonzernConfigurator.Resources_DoneF"));
}

void TXKKonzernConfigurator::Resources_Destroy() {
    try {
        // Releases the link file first, then the group file, each guarded separately like the
        // closes in `Resources_DoneF`.
        FKozzFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.Resources_Destroy"), e, false);
    }
    try {
        FKonzFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKKonzernConfigurator.Resources_Destroy"));
}

void TXKKonzernConfigurator::DefineFields() {
    FFieldIndId = AddStringField(QStringLiteral("ID"), QStringLiteral("ID"), false, false, false, false, 1, 30,
                                 QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndName = AddStringField(QStringLiteral("NAME"), QStringLiteral("Name"), true, false, false, false, 1, 60,
                                   QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndMitglieder =
        AddListboxField(QStringLiteral("MITGLIEDER"), QStringLiteral("Zugehörige Unternehmen"), true, true);
    FFieldIndSystemgruppe =
        AddBooleanField(QStringLiteral("SYSTEMGRUPPE"), QStringLiteral("Eigene Unternehmensgruppe"), true);
    // The ID column alone is the row key; new ids are not typed in but assigned in `Buchen`.
    SetzeSchluessel({FFieldIndId});
}

int TXKKonzernConfigurator::SetCount() {
    try {
        // Returns -1 after registering the exception when the count cannot be read.
        return int(FKonzFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.SetCount"), e, true);
        return -1;
    }
}

// Collects the partner id of every link record whose `Konzern` matches, using an extended filter.
// The filter is cleared before and after the scan, so later reads of `FKozzFile` are not
// restricted by it.
QList<TIntPair> TXKKonzernConfigurator::GespeicherteMitglieder(const TIntPair& konzern) {
    QList<TIntPair> ids;
    TKOZZFile& z = *FKozzFile;
    z.ClearBuffer();
    z.ExtendedFilterClear();
    z.SetIndex(z.IndexPrimaer);
    z.Konzern.SetFilter(konzern);
    for (bool ok = z.Get_first_extMode(); ok; ok = z.Get_next_extMode()) ids << z.GepId.GetWert();
    z.ExtendedFilterClear();
    return ids;
}

void TXKKonzernConfigurator::FillFields(QStringList& line) {
    const TIntPair id = FKonzFile->Id.GetWert();
    QStringList namen;
    // `FPartner.Name` relies on the partner list that `GetFirst` loaded before the first row.
    for (const TIntPair& m : GespeicherteMitglieder(id)) namen << FPartner.Name(m);
    // list-box values stand one per line in the line; the overview shows them joined
    line << IdText(id) << FKonzFile->Name.GetWert() << namen.join(QLatin1Char('\n')) << BoolToJN(FKonzFile->Systemgruppe.GetWert());
}

bool TXKKonzernConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKKonzernConfigurator.GetFirst", [&] {
        line.clear();
        // The partner list is reloaded once per pass; `GetNext` reuses it.
        FPartner.Laden();
        FKonzFile->ClearBuffer();
        FKonzFile->SetIndex(FKonzFile->IndexPrimaer);
        if (!FKonzFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKKonzernConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKKonzernConfigurator.GetNext", [&] {
        line.clear();
        if (!FKonzFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKKonzernConfigurator::FillNewLine(QStringList& line) {
    TXKAllgTabConfigurator::FillNewLine(line);
    // New rows start as not being the company's own group. Picker choices and resolved members
    // from an earlier edit are dropped, so they cannot match names in this row.
    line[FFieldIndSystemgruppe] = BoolToJN(false);
    FChosenGEPS.clear();
    FPickerAuswahl.clear();
}

// Acts only for the member list field. It opens a partner search limited to clients, branches and
// suppliers, remembers the first selected entry for later name matching, and returns its name as
// the new value. It returns false on any other field, on cancel, on an empty selection or on an
// exception.
bool TXKKonzernConfigurator::StarteWerteauswahl(int index, QString& wert) {
    if (index != FFieldIndMitglieder) return false;
    try {
        TGpSuchDialog dlg({Tgpfile::CArtMandant, Tgpfile::CArtFiliale, Tgpfile::CArtLieferant}, false, AktivesFenster());
        if (dlg.ShowModal() != QDialog::Accepted) return false;
        const QList<TGpEintrag> gewaehlt = dlg.Ausgewaehlt();
        if (gewaehlt.isEmpty()) return false;
        FPickerAuswahl.append(gewaehlt.first());
        wert = gewaehlt.first().Name;
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.StarteWerteauswahl"), e, true);
        return false;
    }
}

// Only entries of the member list may be removed; nothing is written here, because the stored
// links are replaced in `Buchen`.
bool TXKKonzernConfigurator::LoescheListboxEintrag(int index, const QString&) { return index == FFieldIndMitglieder; }

// Rebuilds `FChosenGEPS` from the new member names. Each name is matched first against the members
// stored for the old row, then against picker choices, then against any partner of that name.
// Taking a match out of its list lets two equal names map to different partners. Example: stored
// member X and picked partner Y are both named "Meier"; the names "Meier", "Meier" yield X, then
// Y. On the first name with no match, it stores that name in `unbekannt` and returns false.
bool TXKKonzernConfigurator::MitgliederAufloesen(const QStringList& alt, const QStringList& neu, QString& unbekannt) {
    FChosenGEPS.clear();
    FPartner.Laden();
    QList<TGpEintrag> gespeichert;
    // Only an old row with an id has stored members; a new row has none.
    if (!alt.isEmpty() && !alt.value(FFieldIndId).trimmed().isEmpty())
        for (const TIntPair& id : GespeicherteMitglieder(IdAusText(alt.value(FFieldIndId))))
            if (const TGpEintrag* e = FPartner.Suche(id)) gespeichert << *e;
    QList<TGpEintrag> gepickt = FPickerAuswahl;
    const auto nimm = [](QList<TGpEintrag>& aus, const QString& name, TGpEintrag& treffer) {
        // the latest pick of that name first
        for (int i = aus.size() - 1; i >= 0; --i) {
            if (aus[i].Name == name) {
                treffer = aus.takeAt(i);
                return true;
            }
        }
        return false;
    };
    for (const QString& name : MitgliedNamen(neu.value(FFieldIndMitglieder))) {
        TGpEintrag e;
        bool ok = nimm(gespeichert, name, e) || nimm(gepickt, name, e);
        if (!ok) {
            for (const TGpEintrag& p : FPartner.Eintraege()) {
                if (p.Name == name) {
                    e = p;
                    ok = true;
                    break;
                }
            }
        }
        if (!ok) {
            unbekannt = name;
            return false;
        }
        bool schon = false;  // a partner is a member once
        // A partner whose id is already chosen is not added again, so repeated names of one
        // partner give one link.
        for (const TGpEintrag& c : std::as_const(FChosenGEPS)) schon = schon || c.Id == e.Id;
        if (!schon) FChosenGEPS << e;
    }
    return true;
}

bool TXKKonzernConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        // Deletes pass without checks here; only inserts and updates are validated.
        if (code == wrdonInsert || code == wrdonUpdate) {
            if (neu.value(FFieldIndName).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie einen Namen für die Unternehmensgruppe an!"));
            if (JNToBool(neu.value(FFieldIndSystemgruppe))) {
                // On insert the comparison is with an empty pair, so any flagged group blocks it;
                // on update the group's own record is exempt.
                const TIntPair eigene = code == wrdonInsert ? TIntPair{} : IdAusText(neu.value(FFieldIndId));
                TKONZFile k;
                // Uses its own file object, so this scan leaves `FKonzFile`'s buffer and position
                // untouched.
                k.Open(254, -1);
                k.ClearBuffer();
                k.SetIndex(k.IndexPrimaer);
                bool vergeben = false;
                for (bool ok = k.Get_first(); ok && !vergeben; ok = k.Get_next())
                    vergeben = k.Systemgruppe.GetWert() && k.Id.GetWert() != eigene;
                k.Close();
                if (vergeben)
                    return Ablehnen(QStringLiteral("Das Kennzeichen \"Eigene Unternehmensgruppe\" ist bereits anderweitig "
                                                   "vergeben!"));
            }
            QString unbekannt;
            // Resolving here rejects unknown member names before posting; `Buchen` resolves them
            // again because it writes `FChosenGEPS`.
            if (!MitgliederAufloesen(alt, neu, unbekannt))
                return Ablehnen(QStringLiteral("Das Unternehmen \"%1\" ist nicht als Geschäftspartner vorhanden.")
                                    .arg(unbekannt));
        }
        // Reaching this line means the row passed; after an exception `result` stays false.
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKKonzernConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKKonzernConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller; group and members commit together.
    TKONZFile& k = *FKonzFile;
    TKOZZFile& z = *FKozzFile;
    // Deletes need no member list; for inserts and updates an unknown name aborts before the
    // posting begins.
    if (code != wrdonDelete) {
        QString unbekannt;
        if (!MitgliederAufloesen(alt, neu, unbekannt))
            throw Exception(QStringLiteral("Das Unternehmen \"%1\" ist nicht als Geschäftspartner vorhanden.").arg(unbekannt));
    }
    QLNBuchung buchung(55, QStringLiteral("TXKKonzernConfigurator.Buchen"));
    // Delete uses the id from the new row, update switches to the old row's id below, and insert
    // creates a fresh id.
    TIntPair id = IdAusText(neu.value(FFieldIndId));
    const auto lese = [&](const TIntPair& gruppe) {
        k.ClearBuffer();
        k.SetIndex(k.IndexPrimaer);
        k.Id.SetKeyWert(gruppe);
        return k.Get_eq();
    };
    // If the group record is missing on delete or update, only the group write is skipped; its
    // link records are still processed below.
    if (code == wrdonDelete) {
        if (lese(id)) k.Write(wrdonDelete);
    } else if (code == wrdonUpdate) {
        id = IdAusText(alt.value(FFieldIndId));
        if (lese(id)) {
            k.Name.SetWert(neu.value(FFieldIndName).trimmed());
            k.Systemgruppe.SetWert(JNToBool(neu.value(FFieldIndSystemgruppe)));
            k.Write(wrdonUpdate);
        }
    } else if (code == wrdonInsert) {
        // The new group number is the posting's protocol id. It must fit the integer field, and it
        // is paired with the program's `RId`.
        const qint64 nr = buchung.ProtokollId();
        if (nr > TDatenfeld_Integer::CMaxWert) throw Exception(QStringLiteral("Für die Unternehmensgruppe ist keine Nummer mehr frei."));
        id = {TQLNProgramm::GetRId(), qint32(nr)};
        k.ClearBuffer();
        k.Id.SetWert(id);
        k.Name.SetWert(neu.value(FFieldIndName).trimmed());
        k.Systemgruppe.SetWert(JNToBool(neu.value(FFieldIndSystemgruppe)));
        k.Write(wrdonInsert);
    }
    // Update replaces all links: every record of the group is deleted here, then the resolved
    // members are inserted below.
    if (code == wrdonDelete || code == wrdonUpdate) {
        z.ClearBuffer();
        z.ExtendedFilterClear();
        z.SetIndex(z.IndexPrimaer);
        z.Konzern.SetFilter(id);
        for (bool ok = z.Get_first_extMode(); ok; ok = z.Get_next_extMode()) z.Write(wrdonDelete);
        z.ExtendedFilterClear();
    }
    if (code == wrdonInsert || code == wrdonUpdate) {
        for (const TGpEintrag& m : std::as_const(FChosenGEPS)) {
            z.ClearBuffer();
            z.Konzern.SetWert(id);
            z.GepId.SetWert(m.Id);
            z.Write(wrdonInsert);
        }
    }
    buchung.Ende(QStringLiteral("TXKKonzernConfigurator.Buchen"));
    // Picker choices are dropped only after the posting has ended.
    FPickerAuswahl.clear();
}

void InitUnit_XKKonzern() {
    static int zaehler = 0;
    // Registers only on the first call.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKKonzernConfigurator>(), QStringLiteral("KONZERNE"),
                           QStringLiteral("Unternehmensgruppen"),
                           QStringLiteral("Fassen Sie hier Mandanten, Filialen und Lieferanten zu Unternehmensgruppen "
                                          "zusammen und kennzeichnen Sie Ihre eigene Unternehmensgruppe."),
                           QStringLiteral("Unternehmensgruppe, Konzern, Mandant, Filiale, Lieferant, Geschäftspartner"));
}

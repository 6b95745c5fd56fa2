// trivelta-cli tabelle: CSV export and import of the table configurators.

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "host/db/TQLNHistorie.h"
#include "host/ui/TAllgTabCsv.h"
#include "registry/TXKAllgTabConfigurator.h"
#include "registry/Triveltaclass.h"
#include "tables/TXKCodeTabConfigurator.h"


namespace {
// These names are used both in the option lists of the commands below and in the Hat/Wert lookups
// of Export and Import, so one constant keeps the declared option and the queried one the same.
const QString COptionProbelauf = QStringLiteral("probelauf");
const QString COptionAllesOderNichts = QStringLiteral("alles-oder-nichts");
const QString COptionAbgelehnte = QStringLiteral("abgelehnte");
const QString COptionDatei = QStringLiteral("datei");

// The table configurator of the id, opened as the centre opens it, for the session's computer.
class TOffeneTabelle {
public:
    // Argument 0 is the configurator id, trimmed. The installation and the session are opened
    // before the catalogue is searched. The loop does not stop at a match, so if several entries
    // match without regard to case, the last one wins. An unknown id or a configurator without a
    // table ends in TCliAufrufFehler.
    TOffeneTabelle(const TCliAufruf& aufruf, TCliKontext& k) {
        const QString id = aufruf.Argumente.value(0).trimmed();
        TCliInstallation::Oeffne(k.DbIni);
        TCliInstallation::Sitzung(aufruf.Nummer(TCliInstallation::OptionRechner().Name));
        const TXKKatalogEintrag* eintrag = nullptr;
        for (const TXKKatalogEintrag& e : XKRegistryEintraege())
            if (e.Id.compare(id, Qt::CaseInsensitive) == 0) eintrag = &e;
        if (!eintrag) throw TCliAufrufFehler(QStringLiteral("Einen Konfigurator \"%1\" gibt es nicht.").arg(id));
        // FConf owns the created configurator. The history is told the entry's id right after it
        // is created and before Init runs.
        FConf = eintrag->Klasse->Create();
        THistorie::SetzeKonfigurator(eintrag->Id);  // the history names who changed what from where
        FTabelle = dynamic_cast<TXKAllgTabConfigurator*>(FConf.get());
        if (!FTabelle)
            throw TCliAufrufFehler(
                QStringLiteral("Der Konfigurator \"%1\" bearbeitet keine Tabelle; nur Tabellen lassen sich als CSV "
                               "exportieren und importieren.")
                    .arg(eintrag->Id));
        // a code table serving several ids reads the records of this one
        if (auto* code = dynamic_cast<TXKCodeTabBasis*>(FTabelle)) code->SetKurzName(eintrag->Id);
        // Init runs only after SetKurzName, so a code table reads the records of the requested id
        // and not those of another id it serves.
        FConf->Init();
    }
    // Done is called only when a configurator was created. The history's configurator is then set
    // back to empty, also when nothing was created.
    ~TOffeneTabelle() {
        if (FConf) FConf->Done();
        THistorie::SetzeKonfigurator({});
    }
    // Copies are forbidden: each copy would call Done on the same configurator and clear the
    // history again.
    TOffeneTabelle(const TOffeneTabelle&) = delete;
    TOffeneTabelle& operator=(const TOffeneTabelle&) = delete;
    // FTabelle points into the object owned by FConf, so the reference is valid only while this
    // object lives.
    TXKAllgTabConfigurator& operator*() { return *FTabelle; }

private:
    TXKConfiguratorPtr FConf;
    TXKAllgTabConfigurator* FTabelle = nullptr;
};

// On failure, the error text from SchreibeDatei goes to k.Meldung and false is returned. The
// callers turn false into cliFehler.
bool Schreibe(const QString& datei, const QByteArray& inhalt, TCliKontext& k) {
    QString fehler;
    if (TAllgTabCsv::SchreibeDatei(datei, inhalt, fehler)) return true;
    k.Meldung(fehler);
    return false;
}

// With --datei, the text is written as UTF-8 bytes to that file. Without it, the text goes
// unchanged to k.Aus.
int Export(const TCliAufruf& aufruf, TCliKontext& k) {
    TOffeneTabelle tabelle(aufruf, k);
    const QString text = TAllgTabCsv::ExportText(*tabelle);
    if (aufruf.Hat(COptionDatei)) return Schreibe(aufruf.Wert(COptionDatei), text.toUtf8(), k) ? cliOk : cliFehler;
    k.Aus << text;
    return cliOk;
}

// Argument 1 is the CSV file. A planning error is reported before any line is listed or booked,
// and the result is cliFehler.
int Import(const TCliAufruf& aufruf, TCliKontext& k) {
    TOffeneTabelle tabelle(aufruf, k);
    const TCsvImportPlan plan = TAllgTabCsv::PlanenDatei(*tabelle, aufruf.Argumente.value(1));
    if (!plan.Fehler.isEmpty()) {
        k.Meldung(plan.Fehler);
        return cliFehler;
    }
    // One output row per planned line: line number, status text and reason.
    for (const TCsvImportZeile& z : plan.Zeilen)
        k.Zeile({QString::number(z.ZeilenNr), TAllgTabCsv::StatusText(z.Status), z.Grund});
    const int abgelehnt = plan.Anzahl(TCsvStatus::Abgelehnt);
    const QString bilanz = QStringLiteral("%1 neu, %2 geändert, %3 unverändert, %4 abgelehnt.")
                               .arg(plan.Anzahl(TCsvStatus::Neu))
                               .arg(plan.Anzahl(TCsvStatus::Geaendert))
                               .arg(plan.Anzahl(TCsvStatus::Unveraendert))
                               .arg(abgelehnt);
    // The rejected-lines file is written only when at least one line was rejected. If that write
    // fails, the command stops with cliFehler before anything is booked, even in a dry run.
    if (aufruf.Hat(COptionAbgelehnte) && abgelehnt > 0 &&
        !Schreibe(aufruf.Wert(COptionAbgelehnte), TAllgTabCsv::Abgelehnte(plan), k))
        return cliFehler;
    // A dry run stops here. Example: 3 new, 2 rejected gives the message with the summary and
    // cliBefund.
    if (aufruf.Hat(COptionProbelauf)) {
        k.Meldung(QStringLiteral("Probelauf, nichts gebucht: ") + bilanz);
        return abgelehnt > 0 ? cliBefund : cliOk;
    }
    // Buchen is skipped when nothing is new or changed. Example: 0 new, 0 changed, 5 unchanged, 1
    // rejected reports "Nichts zu buchen" and returns cliBefund.
    if (plan.Anzahl(TCsvStatus::Neu) + plan.Anzahl(TCsvStatus::Geaendert) == 0) {
        k.Meldung(QStringLiteral("Nichts zu buchen: ") + bilanz);
        return abgelehnt > 0 ? cliBefund : cliOk;
    }
    QString fehler;
    // The alles-oder-nichts flag is passed on to Buchen. When booking fails and lines were also
    // rejected, the result is cliBefund, not cliFehler.
    if (!TAllgTabCsv::Buchen(*tabelle, plan, aufruf.Hat(COptionAllesOderNichts), fehler)) {
        k.Meldung(fehler);
        return abgelehnt > 0 ? cliBefund : cliFehler;
    }
    k.Meldung(QStringLiteral("Gebucht: ") + bilanz);
    return abgelehnt > 0 ? cliBefund : cliOk;
}
}  // namespace

// MinArgumente and MaxArgumente fix the number of positional arguments: one for export (ID), two
// for import (ID and file).
TCliBefehl CliBefehlTabelle() {
    const TCliBefehl exportieren{
        .Name = QStringLiteral("export"),
        .Kurz = QStringLiteral("eine Tabelle als CSV-Datei"),
        .Beschreibung = QStringLiteral(
            "Schreibt die Zeilen der Tabelle des Konfigurators ID, wie seine Übersicht sie zeigt: eine Kopfzeile\n"
            "mit den Spaltenüberschriften, \";\" als Trennzeichen, UTF-8 mit Byte-Order-Mark (für\n"
            "Tabellenkalkulationen). Ohne --datei auf die Standardausgabe."),
        .Aufruf = QStringLiteral("[--rechner N] [--datei DATEI] ID"),
        .Optionen = {TCliInstallation::OptionRechner(),
                     {COptionDatei, QStringLiteral("DATEI"), QStringLiteral("in diese Datei schreiben")}},
        .MinArgumente = 1,
        .MaxArgumente = 1,
        .Datenbank = true,
        .Ausfuehren = &Export,
    };
    const TCliBefehl importieren{
        .Name = QStringLiteral("import"),
        .Kurz = QStringLiteral("eine CSV-Datei in eine Tabelle buchen"),
        .Beschreibung = QStringLiteral(
            "Liest eine CSV-Datei wie die des Exports und prüft jede Zeile mit den Regeln des Konfigurators,\n"
            "wie bei einer Eingabe von Hand. Eine Zeile je Dateizeile: Zeile<TAB>Status<TAB>Grund\n"
            "(neu, geändert, unverändert, abgelehnt). Die angenommenen Zeilen werden zusammen gebucht:\n"
            "alle oder keine. Rückgabe 1, wenn Zeilen abgelehnt wurden."),
        .Aufruf = QStringLiteral("[--rechner N] [--probelauf] [--alles-oder-nichts] [--abgelehnte DATEI] ID DATEI"),
        .Optionen = {TCliInstallation::OptionRechner(),
                     {COptionProbelauf, {}, QStringLiteral("nur prüfen, nichts buchen")},
                     {COptionAllesOderNichts, {}, QStringLiteral("nichts buchen, wenn eine Zeile abgelehnt wird")},
                     {COptionAbgelehnte, QStringLiteral("DATEI"),
                      QStringLiteral("die abgelehnten Zeilen mit der Spalte \"Grund\" in diese Datei schreiben")}},
        .MinArgumente = 2,
        .MaxArgumente = 2,
        .Datenbank = true,
        .Ausfuehren = &Import,
    };
    // The family command has no Ausfuehren of its own. It only groups the two subcommands.
    return {
        .Name = QStringLiteral("tabelle"),
        .Kurz = QStringLiteral("CSV-Export und -Import der Tabellen"),
        .Beschreibung = QStringLiteral("Die Tabellen der Konfiguratoren als CSV-Dateien."),
        .Unterbefehle = {exportieren, importieren},
    };
}

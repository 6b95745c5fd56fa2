// trivelta-cli acfg: the configuration types and the stored configuration
// objects of the computers.

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "host/acfg/TZEV_ACfg_RegInfoProvider.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"

namespace {
// These are the option names as the parser stores them in TCliAufruf::Optionen, without the
// leading "--".
const QString COptionRechner = QStringLiteral("rechner");
const QString COptionTyp = QStringLiteral("typ");
using TLadeStatus = TZEV_Glob_ACfg_Controller::TLadeStatus;

QString JaNein(bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); }

// The caption from the type's registration info is the second field of every result line.
QString Bezeichnung(TZEV_ACfgType_Erw typ) { return TZEV_ACfg_RegInfoProvider::GetRegInfo_4_ACfgTYpe(typ).Caption; }

// "Typ 66 (acfgVerkKassenlade)" in messages.
QString TypText(TZEV_ACfgType_Erw typ) {
    return QStringLiteral("%1 (%2)").arg(typ).arg(TZEV_ACfg_RegInfoProvider::TypName(typ));
}

// The type of --typ: its number or its enumeration name (case ignored).
TZEV_ACfgType_Erw TypAusOption(const QString& wert) {
    // A number counts only if it lies in 1..255 and the catalogue contains it; anything else is
    // looked up by its name.
    const TZEV_ACfg_TypKatalog& katalog = TZEV_ACfg_TypKatalog::Standard();
    const QString w = wert.trimmed();
    bool zahl = false;
    const int n = w.toInt(&zahl);
    if (zahl && n >= 1 && n <= 255 && katalog.Enthaelt(TZEV_ACfgType_Erw(n))) return TZEV_ACfgType_Erw(n);
    // A numeric value is never matched against the names, so "300" or "0" falls through to the
    // error below.
    if (!zahl)
        for (const TZEV_ACfgType_Erw t : katalog.Typen())
            if (katalog.Name(t).compare(w, Qt::CaseInsensitive) == 0) return t;
    // A TCliAufrufFehler is turned by the parser into a usage message with exit code 2.
    throw TCliAufrufFehler(QStringLiteral("Den Konfigurationstyp \"%1\" gibt es im Typkatalog nicht.").arg(wert));
}

// The types a call is about: the one of --typ, or the whole catalogue in its order.
QList<TZEV_ACfgType_Erw> Typen(const TCliAufruf& aufruf) {
    // This is a one-element list, so the loops of the commands treat a single type and the whole
    // catalogue the same way.
    if (aufruf.Hat(COptionTyp)) return {TypAusOption(aufruf.Wert(COptionTyp))};
    return TZEV_ACfg_TypKatalog::Standard().Typen();
}

// The stored values in one line ("Schluessel=Wert; ..."): for objects whose
// display text is empty or does not tell two of them apart.
QString Werte(const TZEV_ACfgData_Base& k) {
    // Serialisieren yields one "key=value" per line after a header line.
    QStringList zeilen = k.Serialisieren().split(QLatin1Char('\n'));
    zeilen.removeFirst();  // the header names class and version, not values
    return zeilen.join(QStringLiteral("; "));
}

QString Werttext(const TZEV_ACfgData_Base& k) {
    // The display text is preferred; only an empty one falls back on the raw stored values.
    const QString t = k.WertText();
    return t.isEmpty() ? Werte(k) : t;
}

// The registry and the type catalogue are the only sources here; no database is opened and no
// session is started.
int ACfgTypen(const TCliAufruf&, TCliKontext& k) {
    const TZEV_ACfg_Registrierungen& reg = TZEV_ACfg_Registry::Registrierungen();
    for (const TZEV_ACfgType_Erw typ : TZEV_ACfg_TypKatalog::Standard().Typen()) {
        // value() gives a default record for a type without a registration.
        const TZEV_ACfGType_RegData daten = reg.Typen.value(typ);
        // A group's data are the objects of its members; a member is edited in its group's frame;
        // a type bound to a catalogue configurator is edited in the configurator's window.
        const bool gruppe = daten.Art == acfgArtGruppe;
        // A group with at least one member counts as having data even without its own data class.
        const bool datenklasse = TZEV_ACfg_Registry::GetDataClass(typ) != nullptr ||
                                 (gruppe && !TZEV_ACfg_Registry::GruppenMitglieder(typ).isEmpty());
        // A type has a frame if it registers one itself, or if it has data and belongs to a group,
        // whose frame then edits it.
        const bool frame = daten.FrameClass != nullptr || daten.XKClass != nullptr || (datenklasse && TZEV_ACfg_Registry::GruppeVon(typ) != 0);
        k.Zeile({QString::number(typ), Bezeichnung(typ), JaNein(datenklasse), JaNein(frame)});
    }
    return cliOk;
}

int ACfgZeigen(const TCliAufruf& aufruf, TCliKontext& k) {
    const QList<TZEV_ACfgType_Erw> typen = Typen(aufruf);
    // Without --typ, skipped or default-only types stay silent, so a full listing shows only
    // stored objects and problems.
    const bool einTyp = aufruf.Hat(COptionTyp);
    TCliInstallation::Oeffne(k.DbIni);
    // The session is opened as the computer given with --rechner, which the declaration requires
    // exactly once; its number is used for every load.
    const int rnr = TCliInstallation::Sitzung(aufruf.Nummer(COptionRechner)).RNr;
    // The right is checked after the session, because it is judged for the session's user.
    TCliInstallation::Recht(QStringLiteral("VERK15"));  // the settings of the computers
    bool befund = false;
    for (const TZEV_ACfgType_Erw typ : typen) {
        // A type without a data class has no objects to load.
        if (!TZEV_ACfg_Registry::GetDataClass(typ)) {
            if (einTyp)
                k.Meldung(QStringLiteral("Für den Konfigurationstyp %1 ist keine Datenklasse registriert; es gibt "
                                         "keine Objekte zu zeigen.")
                              .arg(TypText(typ)));
            continue;
        }
        std::unique_ptr<TZEV_ACfgData_Base> konfig;
        QString grund;
        switch (TZEV_Glob_ACfg_Controller::LadeKonfig(typ, rnr, konfig, grund)) {
            // Only objects actually stored for this computer become result lines.
            case TLadeStatus::Gespeichert:
                k.Zeile({QString::number(typ), Bezeichnung(typ), Werttext(*konfig)});
                break;
            // With Standard, konfig holds the defaults, which are shown only as a message and only
            // for a single requested type.
            case TLadeStatus::Standard:
                if (einTyp)
                    k.Meldung(QStringLiteral("Für den Rechner %1 ist kein Objekt des Konfigurationstyps %2 "
                                             "gespeichert; es gelten die Vorgaben: %3")
                                  .arg(rnr)
                                  .arg(TypText(typ), Werttext(*konfig)));
                break;
            case TLadeStatus::NichtVorhanden:
                if (einTyp) k.Meldung(grund);
                break;
            // An unreadable stored object is reported even in a full listing, and it makes the
            // exit code 1.
            case TLadeStatus::Fehlerhaft:
                k.Meldung(grund);
                befund = true;
                break;
        }
    }
    return befund ? cliBefund : cliOk;
}

int ACfgVergleichen(const TCliAufruf& aufruf, TCliKontext& k) {
    const QList<TZEV_ACfgType_Erw> typen = Typen(aufruf);
    const bool einTyp = aufruf.Hat(COptionTyp);
    const QStringList rechner = aufruf.Werte(COptionRechner);
    // The declaration demands --rechner exactly twice (Min and Max 2), so both indices exist by
    // the time the command runs.
    const int a = TCliAufruf::AlsNummer(COptionRechner, rechner[0]);
    const int b = TCliAufruf::AlsNummer(COptionRechner, rechner[1]);
    TCliInstallation::Oeffne(k.DbIni);
    // The session runs as computer A; B is only looked up, so an unknown B throws TCliAufrufFehler
    // and ends with exit code 2.
    TCliInstallation::Sitzung(a);
    TCliInstallation::Recht(QStringLiteral("VERK15"));
    TCliInstallation::Rechner(b);
    const QString keine = QStringLiteral("(keine Konfiguration)");
    int unterschiede = 0;
    bool befund = false;
    for (const TZEV_ACfgType_Erw typ : typen) {
        const TZEV_ACfgDataClass* klasse = TZEV_ACfg_Registry::GetDataClass(typ);
        // Only per-computer types are compared, since both computers share a single object for an
        // installation-wide type.
        if (!klasse || klasse->Gueltigkeitsbereich() != CACfg_Gueltig_JeRechner) {
            if (einTyp)
                k.Meldung(klasse ? QStringLiteral("Der Konfigurationstyp %1 gilt für die ganze Installation; beide "
                                                  "Rechner haben dasselbe Objekt.")
                                       .arg(TypText(typ))
                                 : QStringLiteral("Für den Konfigurationstyp %1 ist keine Datenklasse registriert; "
                                                  "es gibt nichts zu vergleichen.")
                                       .arg(TypText(typ)));
            continue;
        }
        std::unique_ptr<TZEV_ACfgData_Base> ka, kb;
        QString grundA, grundB;
        const TLadeStatus sa = TZEV_Glob_ACfg_Controller::LadeKonfig(typ, a, ka, grundA);
        const TLadeStatus sb = TZEV_Glob_ACfg_Controller::LadeKonfig(typ, b, kb, grundB);
        // A load failure on either side prints the non-empty reasons and counts as a finding, not
        // as a difference.
        if (sa == TLadeStatus::Fehlerhaft || sb == TLadeStatus::Fehlerhaft) {
            for (const QString& g : {grundA, grundB})
                if (!g.isEmpty()) k.Meldung(g);
            befund = true;
            continue;
        }
        // Defaults count as a configuration, so a stored object on A is compared with B's
        // defaults.
        const bool hatA = sa != TLadeStatus::NichtVorhanden;
        const bool hatB = sb != TLadeStatus::NichtVorhanden;
        if (!hatA && !hatB) {
            if (einTyp)
                k.Meldung(
                    QStringLiteral("Keiner der beiden Rechner hat eine Konfiguration des Typs %1.").arg(TypText(typ)));
            continue;
        }
        // Compare returning 0 means equal, and equal types produce no line.
        if (hatA && hatB && ka->Compare(*kb) == 0) continue;
        QString ta = hatA ? Werttext(*ka) : keine;
        QString tb = hatB ? Werttext(*kb) : keine;
        // When two different objects have the same display text, the raw values are shown instead,
        // so the difference is visible.
        if (hatA && hatB && ta == tb) {
            ta = Werte(*ka);
            tb = Werte(*kb);
        }
        k.Zeile({QString::number(typ), Bezeichnung(typ), ta, tb});
        ++unterschiede;
    }
    // For example, two differing types print "... in 2 Konfigurationstyp(en)" and return 1; with
    // no differences but one load error, no summary is printed and the exit code is still 1.
    if (unterschiede > 0)
        k.Meldung(QStringLiteral("Die Rechner %1 und %2 unterscheiden sich in %3 Konfigurationstyp(en).")
                      .arg(a)
                      .arg(b)
                      .arg(unterschiede));
    else if (!befund)
        k.Meldung(QStringLiteral("Die Rechner %1 und %2 haben dieselben Konfigurationen.").arg(a).arg(b));
    return unterschiede > 0 || befund ? cliBefund : cliOk;
}

// This declaration is shared by zeigen and vergleichen.
const TCliOption COptionTypDekl{
    COptionTyp, QStringLiteral("T"),
    QStringLiteral("nur dieser Konfigurationstyp (Nummer oder Name, z. B. 66 oder acfgVerkKassenlade)")};
}  // namespace

TCliBefehl CliBefehlACfg() {
    // typen declares no options and no Datenbank flag, so it takes no --db-ini and runs without a
    // database.
    const TCliBefehl typen{
        .Name = QStringLiteral("typen"),
        .Kurz = QStringLiteral("die Konfigurationstypen des Typkatalogs"),
        .Beschreibung = QStringLiteral(
            "Listet jeden Typ des Typkatalogs in seiner Reihenfolge, eine Zeile je Typ:\n"
            "Typ<TAB>Bezeichnung<TAB>Datenklasse<TAB>Editierframe\n"
            "Die letzten beiden Felder sind \"ja\" oder \"nein\": ob dieses Programm für den Typ eine\n"
            "Datenklasse und einen Editierframe registriert hat. Eine Gruppe, die in einem Frame\n"
            "bearbeitet wird, hat Daten, wenn ihre Mitglieder Datenklassen haben; ihre Mitglieder\n"
            "werden im Frame der Gruppe bearbeitet."),
        .Ausfuehren = &ACfgTypen,
    };
    // --rechner is declared with Min 1 and Max 1, so zeigen must name exactly one computer.
    const TCliBefehl zeigen{
        .Name = QStringLiteral("zeigen"),
        .Kurz = QStringLiteral("die gespeicherten Konfigurationsobjekte eines Rechners"),
        .Beschreibung = QStringLiteral(
            "Zeigt die für den Rechner gespeicherten Konfigurationsobjekte mit ihren Werttexten, eine\n"
            "Zeile je Typ: Typ<TAB>Bezeichnung<TAB>Wert\n"
            "Objekte, die für die ganze Installation gelten, stehen dabei. Rückgabewert 1, wenn ein\n"
            "gespeichertes Objekt nicht gelesen werden kann."),
        .Aufruf = QStringLiteral("--rechner N [--typ T]"),
        .Optionen = {{COptionRechner, QStringLiteral("N"), QStringLiteral("Nummer des Rechners"), 1, 1},
                     COptionTypDekl},
        .Datenbank = true,
        .Ausfuehren = &ACfgZeigen,
    };
    const TCliBefehl vergleichen{
        .Name = QStringLiteral("vergleichen"),
        .Kurz = QStringLiteral("die Konfigurationen zweier Rechner vergleichen"),
        .Beschreibung = QStringLiteral(
            "Vergleicht die Konfigurationen zweier Rechner (gespeichert oder die Vorgaben) und listet die\n"
            "Typen, in denen sie sich unterscheiden: Typ<TAB>Bezeichnung<TAB>Wert A<TAB>Wert B\n"
            "Rückgabewert 0, wenn sie gleich sind, 1 bei Unterschieden."),
        .Aufruf = QStringLiteral("--rechner A --rechner B [--typ T]"),
        .Optionen = {{COptionRechner, QStringLiteral("N"),
                      QStringLiteral("Nummer eines der beiden Rechner (zweimal angeben)"), 2, 2},
                     COptionTypDekl},
        .Datenbank = true,
        .Ausfuehren = &ACfgVergleichen,
    };
    // The group has no Ausfuehren, so the parser insists that one of the three sub-commands
    // follows.
    return {
        .Name = QStringLiteral("acfg"),
        .Kurz = QStringLiteral("Konfigurationstypen und Konfigurationen der Rechner"),
        .Beschreibung = QStringLiteral("Die Konfigurationstypen (ACfg) und die Konfigurationsobjekte der Rechner."),
        .Unterbefehle = {typen, zeigen, vergleichen},
    };
}

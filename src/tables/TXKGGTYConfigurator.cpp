/*
 * Keeps the purposes of alternative size runs as a code table with a four-character upper-case
 * type, a designation and a locked "Änderbar" flag. Pruefe refuses postings in a fixed order, each
 * refusal with its own message. It looks up existing types through TZEV_TalternGGmani and the
 * rules that use a type through VerwendendeRegel. VerwendendeRegel reads its own TAAGGFile, so it
 * changes no cursor of the configurator.
 */
#include "TXKGGTYConfigurator.h"

#include "host/TQLNInfo.h"
#include "host/managers/TZEV_TalternGGmani.h"
#include "host/records/TAAGGFile.h"
#include "registry/Triveltaclass.h"

namespace {
// The value that marks a type as not changeable; it is compared with trimmed flag texts.
const QString CNein = QStringLiteral("N");
}

// "Änderbar" is locked in a new line: it gets the one value of its list,
// else the required field would stay empty and refuse every new type.
TXKGGTYConfigurator::TXKGGTYConfigurator()
    : TXKCodeTabConfigurator(KlassenName,
                             {.Kurz = "GGTY",
                              .Caption = "Größengänge (Verwendungszweck alternative)",
                              .Spalten = {TXKSpalte::Text("TYP", "Typ", 4, 4).Gross().Schluessel().Fest(),
                                          TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 40),
                                          TXKSpalte::Text("AENDERBAR", "Änderbar", 1, 1)
                                              .Werte({"J"})
                                              .Vorgabe("J")
                                              .Getrimmt()
                                              .Fest()
                                              .Sperrt(CNein, QString())}}) {}

bool TXKGGTYConfigurator::Meldung(int nummer, const QStringList& args) {
    // Always returns false, so "return Meldung(...)" both shows the hint and refuses the posting.
    TQLNInfo::ShowMeldung(mkHinweis, args, QStringLiteral("TRIVELTA"), nummer);
    return false;
}

QString TXKGGTYConfigurator::VerwendendeRegel(const QString& typ) {
    TAAGGFile f;
    // A separate file object is opened and closed here, so the lookup needs no state from the
    // caller.
    f.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.GgTyp.SetFilter(typ);
    // One record is enough: only whether a rule exists, and the key of the first one, matter.
    f.ExtendedMaxReceive_Set(1);
    QString regel;
    if (f.Get_first_extMode()) regel = f.Gg.GetWert();
    f.Close();
    return regel;
}

bool TXKGGTYConfigurator::Pruefe(const QString& code, const QStringList& alt, const QStringList& neu) {
    // The trimmed type is used for every lookup below, on delete as well.
    const QString typ = neu.value(FFieldIndTyp).trimmed();
    // a delete needs only the stored key: the input rules are for new and changed lines
    if (code != wrdonDelete) {
        if (typ.isEmpty()) return Meldung(1047);
        if (neu.value(FFieldIndBezeichnung).trimmed().isEmpty()) return Meldung(1048);
    }
    // A type stored as not changeable refuses both update and delete with message 1049, before
    // anything else is looked up.
    if ((code == wrdonUpdate || code == wrdonDelete) && alt.value(FFieldIndAenderbar).trimmed() == CNein)
        return Meldung(1049);
    // On insert, a type that already exists is refused with message 1050.
    if (code == wrdonInsert && TZEV_TalternGGmani().GGTYVorhanden(typ)) return Meldung(1050);
    if (code == wrdonDelete) {
        if (neu.value(FFieldIndAenderbar).trimmed() == CNein) return Meldung(1049);
        // A delete is refused with message 1051 while a rule uses the type; the rule's key is
        // passed as the message argument.
        const QString regel = VerwendendeRegel(typ);
        if (!regel.isEmpty()) return Meldung(1051, {regel});
    }
    if (code == wrdonUpdate) {
        // On update, a new flag of "N" or a changed designation of a type in use is refused
        // without a message of its own.
        if (neu.value(FFieldIndAenderbar).trimmed() == CNein) return false;
        // the rules keep the designation of their type
        if (neu.value(FFieldIndBezeichnung) != alt.value(FFieldIndBezeichnung) && !VerwendendeRegel(typ).isEmpty())
            return false;
    }
    return true;
}

void InitUnit_XKGGTY() {
    static int zaehler = 0;
    // Only the first call registers the "GGTY" entry.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKGGTYConfigurator>(), QStringLiteral("GGTY"),
                           QStringLiteral("Größengänge (Verwendungszweck alternative)"),
                           QStringLiteral("Alternative Größengänge werden für einen bestimmten Zweck verwendet, zum "
                                          "Beispiel für den Etikettendruck, den Online-Shop oder für Lieferanten. "
                                          "Legen Sie hier diese Verwendungszwecke an. Ein Verwendungszweck, für den "
                                          "Regeln bestehen, kann nicht gelöscht werden."),
                           QStringLiteral("Größengang, Größe, alternative, Verwendungszweck, gg, aagg, Typ"));
}

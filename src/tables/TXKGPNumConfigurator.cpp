/*
 * Serves the formats of five kinds of numbers from one class, each kind picked by the id it is
 * opened with. Arten pairs each id with its type letter and caption. TypVonId and CaptionVonId
 * look up that table, and AlleTypen lists its letters. InitUnit_XKGPNum registers each id, with
 * the customer id on the TXKGPNumConfigurator_Kunden subclass.
 */
#include "TXKGPNumConfigurator.h"

#include "registry/Triveltaclass.h"

namespace {
const QList<TXKTabArt>& Arten() {
    // Each entry gives id, type letter and caption; the static table is built on first use and
    // shared by the lookups and by AlleTypen.
    static const QList<TXKTabArt> arten{{"LIEFNUM", "L", "Lieferantennummern"},
                                        {"KUNDNUM", "N", "Kundennummern"},
                                        {"FILNUM", "F", "Filialnummern"},
                                        {"MANDNUM", "M", "Mandantennummern"},
                                        {"MITANUM", "I", "Mitarbeiternummern"}};
    return arten;
}
}  // namespace

TXKGPNumConfigurator::TXKGPNumConfigurator(const char* klasse)
    : TXKGmerConfigurator(klasse,
                          {.Kurz = "%1",
                           .Spalten = Kopf(true) << TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 3, 40)
                                                        .Pflicht("Bitte geben Sie eine Bezeichnung ein.")
                                                 << TXKSpalte::Text("FORMAT", "Format", 3, 30, "c9 ")
                                                        .Pflicht("Bitte geben Sie ein Format ein."),
                           .Arten = Arten()}) {}

// Both lookups go to the same Arten table, so an id missing from it yields whatever TXKTabArt
// returns for an unknown id.
QString TXKGPNumConfigurator::TypVonId(const QString& id) { return TXKTabArt::TypVon(Arten(), id); }

QString TXKGPNumConfigurator::CaptionVonId(const QString& id) { return TXKTabArt::CaptionVon(Arten(), id); }

const QStringList& TXKGPNumConfigurator::AlleTypen() {
    // Built once, in table order: "L", "N", "F", "M", "I".
    static const QStringList typen = [] {
        QStringList t;
        for (const TXKTabArt& a : Arten()) t << QString::fromLatin1(a.Typ);
        return t;
    }();
    return typen;
}

void InitUnit_XKGPNum() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    // This sentence is added to every entry's own description, after one blank.
    const QString format = QStringLiteral(
        "Ein Format beschreibt mit Buchstaben, Ziffern und Leerzeichen den Aufbau einer Nummer.");
    const struct {
        const TXKConfiguratorClass& Klasse;
        const char* Id;
        const char* Beschreibung;
        const char* Schlagworte;
    } eintraege[] = {
        {XKClass<TXKGPNumConfigurator>(), "LIEFNUM",
         "Legen Sie hier fest, nach welchem Format neue Lieferantennummern vergeben werden.",
         "Lieferant, Lieferantennummer, Nummer, Nummernformat, Nummernvergabe, Einkauf"},
        {XKClass<TXKGPNumConfigurator_Kunden>(), "KUNDNUM",
         "Legen Sie hier fest, nach welchem Format neue Kundennummern vergeben werden, an der Kasse ebenso wie im "
         "Online-Shop.",
         "Kunde, Kundennummer, Nummer, Nummernformat, Nummernvergabe, Kundenkarte"},
        {XKClass<TXKGPNumConfigurator>(), "FILNUM",
         "Legen Sie hier fest, nach welchem Format neue Filialnummern vergeben werden.",
         "Filiale, Filialnummer, Nummer, Nummernformat, Nummernvergabe"},
        {XKClass<TXKGPNumConfigurator>(), "MANDNUM",
         "Legen Sie hier fest, nach welchem Format neue Mandantennummern vergeben werden.",
         "Mandant, Mandantennummer, Nummer, Nummernformat, Nummernvergabe"},
        {XKClass<TXKGPNumConfigurator>(), "MITANUM",
         "Legen Sie hier fest, nach welchem Format neue Mitarbeiternummern vergeben werden.",
         "Mitarbeiter, Personal, Mitarbeiternummer, Nummer, Nummernformat, Nummernvergabe"}};
    // Every id here must also be in Arten, because its caption comes from CaptionVonId and is not
    // given in this list.
    for (const auto& e : eintraege) {
        const QString id = QString::fromLatin1(e.Id);
        RegisterXKConfigurator(e.Klasse, id, TXKGPNumConfigurator::CaptionVonId(id),
                               QString::fromUtf8(e.Beschreibung) + QLatin1Char(' ') + format,
                               QString::fromUtf8(e.Schlagworte));
    }
}

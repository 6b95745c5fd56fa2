#include "TXKGPNumConfigurator.h"

#include "registry/Triveltaclass.h"

namespace {
const QList<TXKTabArt>& Arten() {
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

QString TXKGPNumConfigurator::TypVonId(const QString& id) { return TXKTabArt::TypVon(Arten(), id); }

QString TXKGPNumConfigurator::CaptionVonId(const QString& id) { return TXKTabArt::CaptionVon(Arten(), id); }

const QStringList& TXKGPNumConfigurator::AlleTypen() {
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
    RegisterXKConfigurator(XKClass<TXKGPNumConfigurator>(), QStringLiteral("LIEFNUM"), QStringLiteral("Lieferantennummern"),
                           QStringLiteral("Legen Sie hier fest, nach welchem Format neue Lieferantennummern vergeben "
                                          "werden. Ein Format beschreibt mit Buchstaben, Ziffern und Leerzeichen den "
                                          "Aufbau einer Nummer."),
                           QStringLiteral("Lieferant, Lieferantennummer, Nummer, Nummernformat, Nummernvergabe, Einkauf"));
    RegisterXKConfigurator(XKClass<TXKGPNumConfigurator_Kunden>(), QStringLiteral("KUNDNUM"), QStringLiteral("Kundennummern"),
                           QStringLiteral("Legen Sie hier fest, nach welchem Format neue Kundennummern vergeben werden, "
                                          "an der Kasse ebenso wie im Online-Shop. Ein Format beschreibt mit "
                                          "Buchstaben, Ziffern und Leerzeichen den Aufbau einer Nummer."),
                           QStringLiteral("Kunde, Kundennummer, Nummer, Nummernformat, Nummernvergabe, Kundenkarte"));
    RegisterXKConfigurator(XKClass<TXKGPNumConfigurator>(), QStringLiteral("FILNUM"), QStringLiteral("Filialnummern"),
                           QStringLiteral("Legen Sie hier fest, nach welchem Format neue Filialnummern vergeben werden. "
                                          "Ein Format beschreibt mit Buchstaben, Ziffern und Leerzeichen den Aufbau "
                                          "einer Nummer."),
                           QStringLiteral("Filiale, Filialnummer, Nummer, Nummernformat, Nummernvergabe"));
    RegisterXKConfigurator(XKClass<TXKGPNumConfigurator>(), QStringLiteral("MANDNUM"), QStringLiteral("Mandantennummern"),
                           QStringLiteral("Legen Sie hier fest, nach welchem Format neue Mandantennummern vergeben "
                                          "werden. Ein Format beschreibt mit Buchstaben, Ziffern und Leerzeichen den "
                                          "Aufbau einer Nummer."),
                           QStringLiteral("Mandant, Mandantennummer, Nummer, Nummernformat, Nummernvergabe"));
    RegisterXKConfigurator(XKClass<TXKGPNumConfigurator>(), QStringLiteral("MITANUM"), QStringLiteral("Mitarbeiternummern"),
                           QStringLiteral("Legen Sie hier fest, nach welchem Format neue Mitarbeiternummern vergeben "
                                          "werden. Ein Format beschreibt mit Buchstaben, Ziffern und Leerzeichen den "
                                          "Aufbau einer Nummer."),
                           QStringLiteral("Mitarbeiter, Personal, Mitarbeiternummer, Nummer, Nummernformat, Nummernvergabe"));
}

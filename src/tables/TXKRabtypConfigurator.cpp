/*
 * Keeps supplier and customer discount types in Trabfile. Each row is keyed by a hidden computer
 * number and running number, with numbering kept per computer. Before a delete,
 * TXKRabtypBuchenTestenThread looks for the type in three assignment files in turn, and any hit
 * refuses the delete. PruefeWerte rejects one reserved name. Groups maps each id to its menu
 * group.
 */
#include "TXKRabtypConfigurator.h"

#include "registry/Triveltaclass.h"

namespace {
const QList<TXKTabArt>& Arten() {
    static const QList<TXKTabArt> arten{{"LIEFRAB", "L", "Lieferantenrabattarten"},
                                        {"KUNDRAB", "K", "Kundenrabattarten"}};
    return arten;
}

// Whether one assignment file holds the discount type.
template <class TFile>
bool Zugeordnet(const QString& typ, int rnr, int lnr) {
    // Each call opens a file object of its own, so the check shares no file position with the
    // configurator.
    TFile f;
    f.Open(2, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    // Min and max filters set to the same value select exactly this type, computer and running
    // number. Only one record is received and only the key fields are moved, since only existence
    // matters.
    f.RabTyp.SetFilterMinMax(typ, typ);
    f.RabRnr.SetFilterMinMax(rnr, rnr);
    f.RabLnr.SetFilterMinMax(lnr, lnr);
    f.ExtendedMaxReceive_Set(1);
    f.RabTyp.SetUsedField();
    f.RabRnr.SetUsedField();
    f.RabLnr.SetUsedField();
    const bool gefunden = f.Get_exists_extMode();
    f.Close();
    return gefunden;
}
}  // namespace

// Each file is counted before it is asked, so FGeprueft ends at 1, 2 or 3. A hit in Trablfile, for
// example, leaves it at 2 and returns 1. Without any hit, the result is 0.
int TXKRabtypBuchenTestenThread::Pruefe() {
    ++FGeprueft;
    if (Zugeordnet<Trabafile>(FRabattTyp, FRabattRnr, FRabattLnr)) return 1;
    ++FGeprueft;
    if (Zugeordnet<Trablfile>(FRabattTyp, FRabattRnr, FRabattLnr)) return 1;
    ++FGeprueft;
    if (Zugeordnet<Trabgfile>(FRabattTyp, FRabattRnr, FRabattLnr)) return 1;
    return 0;
}

TXKRabtypConfigurator::TXKRabtypConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "Rabtyp%1",
           .LabelBreite = 140,
           .Spalten = {TXKSpalte::Zahl("RNR", "Rechner").Verborgen().Schluessel().Fest(),
                       TXKSpalte::Zahl("LNR", "laufende Nummer").Verborgen().Schluessel().Fest(),
                       TXKSpalte::Text("NAME", "Bezeichnung", 3, 40).Getrimmt().Pflicht("Bitte geben Sie eine Bezeichnung ein."),
                       TXKSpalte::Text("RELEVANZ", "Relevanz", 1, 1)
                           .Codes({"B", "W", "R"},
                                  {"Warenwirtschaft und Rechnung", "nur Warenwirtschaft", "nur Rechnung"}),
                       TXKSpalte::Text("REKLRAB", "Reklamationsrabatt", 1, 1).Werte({"J", "N"})},
           .Arten = Arten(),
           .TypFeld = "TYP",
           .NummerJeRechner = true}) {}

QString TXKRabtypConfigurator::TypVonId(const QString& id) { return TXKTabArt::TypVon(Arten(), id); }

QString TXKRabtypConfigurator::CaptionVonId(const QString& id) { return TXKTabArt::CaptionVon(Arten(), id); }

// An id that maps to no type gets an empty group.
QString TXKRabtypConfigurator::Groups(const QString& id, const TXKConfiguratorClass&) {
    const QString typ = TypVonId(id);
    if (typ == QLatin1String("L")) return QStringLiteral("ARTV");
    if (typ == QLatin1String("K")) return QStringLiteral("VERK");
    return {};
}

bool TXKRabtypConfigurator::LoeschenErlaubt(const QStringList& line) {
    // The constructor takes the running number before the computer number, and the arguments
    // follow that order. The delete is refused when the check yields 1, the value Pruefe returns
    // on a hit.
    TXKRabtypBuchenTestenThread pruefung(Typ(), AlsZahl(line.value(FFieldIndLnr), 0), AlsZahl(line.value(FFieldIndRnr), 0));
    if (pruefung.Ausfuehren(AktivesFenster()) == 1)
        return Ablehnen(QStringLiteral("Dieser Rabatt ist in Benutzung. Löschen nicht möglich."));
    return true;
}

QString TXKRabtypConfigurator::PruefeWerte(const QString&, const QStringList&, const QStringList& neu) {
    // the article's own discount has this name in the till
    if (neu.value(FFieldIndName).trimmed().compare(QLatin1String("Artikelrabatt"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Die von Ihnen eingegebene Bezeichnung darf nicht verwendet werden.");
    return {};
}

// Both ids register the same class, and TypVonId and Groups tell them apart.
void InitUnit_XKRabtyp() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKRabtypConfigurator>(), QStringLiteral("LIEFRAB"),
                           QStringLiteral("Lieferantenrabattarten"),
                           QStringLiteral("Lieferanten gewähren Rabatte unterschiedlicher Art, zum Beispiel "
                                          "Mengenrabatt, Skonto oder Messerabatt. Legen Sie hier die Rabattarten an, "
                                          "die Sie Lieferanten, Artikeln und Warengruppen zuordnen, und bestimmen Sie, "
                                          "ob sie in der Warenwirtschaft, in der Rechnung oder in beiden gelten."),
                           QStringLiteral("Rabatt, Rabattart, Lieferant, Einkauf, Kondition, Skonto"));
    RegisterXKConfigurator(XKClass<TXKRabtypConfigurator>(), QStringLiteral("KUNDRAB"), QStringLiteral("Kundenrabattarten"),
                           QStringLiteral("Legen Sie hier die Rabattarten an, die Sie Ihren Kunden gewähren, zum "
                                          "Beispiel Treuerabatt oder Personalrabatt, und bestimmen Sie, ob sie in der "
                                          "Warenwirtschaft, in der Rechnung oder in beiden gelten. Eine Rabattart, die "
                                          "noch verwendet wird, kann nicht gelöscht werden."),
                           QStringLiteral("Rabatt, Rabattart, Kunde, Kundenrabatt, Verkauf, Kasse"));
}

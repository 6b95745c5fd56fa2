/*
 * Declares the printer types kept under type "D" of the general file and adds their own rules.
 * Reserved system types can be neither deleted nor changed, and each designation may name only one
 * type. A delete first asks the user, and every written record gets a fixed format marker.
 */
#include "TXKDruckerTypenConfigurator.h"

#include "host/managers/TZEV_WWSDrucker.h"
#include "registry/Triveltaclass.h"

namespace {
// One text serves both the delete refusal and the change refusal.
const QString CReserviert = QStringLiteral(
    "Bondrucker, Etikettendrucker und Listendrucker sind Vorgabewerte und können nicht geändert werden.");
}  // namespace

TXKDruckerTypenConfigurator::TXKDruckerTypenConfigurator()
    : TXKGmerConfigurator(KlassenName,
                          {.Kurz = "DruckerTypen",
                           .Caption = "Druckertypen",
                           .Spalten = Kopf(true) << TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 3, 40)
                                                        .Getrimmt()
                                                        .Pflicht("Bitte geben Sie eine Bezeichnung ein."),
                           .Typ = "D"}) {}

// The line's designation is trimmed before the reserved check, as the column is written trimmed.
bool TXKDruckerTypenConfigurator::LoeschenErlaubt(const QStringList& line) {
    if (TZEV_WWSDrucker::DruckerTypReserviert(line.value(FFieldIndBezeichnung).trimmed())) return Ablehnen(CReserviert);
    // "Yes" cancels the delete.
    return !Frage(QStringLiteral("Sollte die Konfiguration eines Arbeitsplatzes auf diesen Druckertyp verweisen, geht "
                                 "die Einstellung verloren. Wollen Sie den Löschvorgang abbrechen? "),
                  994);
}

// PruefeWerte first reads the stored record with the line's key and refuses a change to a reserved
// type. It then scans every type-D record for the new designation. The first record with that
// designation decides the answer.
QString TXKDruckerTypenConfigurator::PruefeWerte(const QString&, const QStringList&, const QStringList& neu) {
    const QString bezeichnung = neu.value(FFieldIndBezeichnung).trimmed();
    // The computer and running numbers identify the edited record, so a designation match can be
    // told apart from a clash with another type.
    const int rnr = AlsZahl(neu.value(FFieldIndRnr), 0);
    const int lnr = AlsZahl(neu.value(FFieldIndLnr), 0);
    // the stored designation decides: a system type stays as it is
    if (LeseSatz(neu) && TZEV_WWSDrucker::DruckerTypReserviert(FFile->Bezeichnung.GetWert())) return CReserviert;
    // The buffer still holds the record LeseSatz read, so it is cleared and the filter reset
    // before the scan.
    Tgmerfile& f = *FFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.ExtendedFilterAdd(f.Typ, TExtFilterOp::Gleich, Typ());
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
        if (f.Bezeichnung.GetWert() != bezeichnung) continue;
        // Same RNR and LNR: the designation belongs to this very record, so the input changed
        // nothing that counts. For example, saving type 1/5 "Kasse" over itself lands here, while
        // another record named "Kasse" gives the uniqueness refusal below.
        if (f.Rnr.GetWert() == rnr && f.Lnr.GetWert() == lnr)
            return QStringLiteral("Bitte geben Sie eine neue Bezeichnung ein oder brechen Sie den Vorgang ab.");
        return QStringLiteral("Bitte geben Sie eine eindeutige Bezeichnung ein.");
    }
    return {};
}

// The marker is set both for new records and for changes, so each written record of this table
// carries it.
void TXKDruckerTypenConfigurator::FuelleWerte(const QStringList&, bool) {
    // printer types keep no format; the field holds this marker
    FFile->Format.SetWert(QStringLiteral("LEER"));
}

// Registers the table only on the first call.
void InitUnit_XKDruckerTypen() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKDruckerTypenConfigurator>(), QStringLiteral("DRUCKTYP"), QStringLiteral("Druckertypen"),
                           QStringLiteral("Druckertypen fassen Drucker nach ihrem Einsatzzweck zusammen. In der "
                                          "Konfiguration eines Arbeitsplatzes ordnen Sie jedem Druckertyp einen "
                                          "Drucker zu. Bondrucker, Etikettendrucker und Listendrucker sind vorgegeben; "
                                          "legen Sie hier weitere Druckertypen an."),
                           QStringLiteral("Drucker, Druckertyp, Bondrucker, Etikettendrucker, Listendrucker, Arbeitsplatz"));
}

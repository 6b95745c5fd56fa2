/*
 * Opens the change history window under the catalogue id "HISTORIE" and hooks in the routine that
 * window uses to take a change back.
 */
#include "TXKHistorieConfigurator.h"

#include "TXKHistorieRuecknahme.h"
#include "host/TQLNInfo.h"
#include "host/ui/TfrmHistorie.h"
#include "registry/Triveltaclass.h"

bool TXKHistorieConfigurator::Execute(const QString&) {
    try {
        TfrmHistorie frm;
        frm.Suchen();
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKHistorieConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKHistorie() {
    static int zaehler = 0;
    // Only the first call sets the revert hook to Zuruecknehmen and registers.
    if (zaehler++ != 0) return;
    TfrmHistorie::Ruecknahme() = &TXKHistorieRuecknahme::Zuruecknehmen;
    RegisterXKConfigurator(XKClass<TXKHistorieConfigurator>(), QStringLiteral("HISTORIE"),
                           QStringLiteral("Änderungshistorie"),
                           QStringLiteral("Wer hat wann an welchem Rechner was geändert: jede Buchung in Tabellen, "
                                          "Einstellungen und Parametern mit altem und neuem Wert"),
                           QStringLiteral("Historie, Änderungen, Protokoll, Änderungsprotokoll, Nachverfolgung, wer, "
                                          "geändert, Audit"));
}

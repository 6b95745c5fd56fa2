/*
 * Registers and opens the "BENUTZER" configurator. Before it opens, the registry can ask
 * RechtFuerKonfigVorhanden, which admits only administrators and tells anyone else why not.
 * Execute then shows the user form modally.
 */
#include "TXKBenutzerConfigurator.h"

#include "TfrmBenutzer.h"
#include "host/TQLNInfo.h"
#include "registry/Triveltaclass.h"

bool TXKBenutzerConfigurator::RechtFuerKonfigVorhanden(const TXKConfiguratorClass&) {
    // Any non-administrator gets a notice and false. No per-role right is checked here.
    if (TQLNProgramm::IstAdministrator()) return true;
    TQLNInfo::QLNHinweisBox(QStringLiteral("Benutzer und Rollen kann nur ein Administrator bearbeiten."));
    return false;
}

bool TXKBenutzerConfigurator::Execute(const QString&) {
    try {
        TfrmBenutzer frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBenutzerConfigurator.Execute"), e, true);
        // An exception is registered and turned into false. Closing the form normally gives true.
        return false;
    }
}

void InitUnit_XKBenutzer() {
    static int zaehler = 0;
    // The static counter limits registration to the first call.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKBenutzerConfigurator>(), QStringLiteral("BENUTZER"),
                           QStringLiteral("Benutzer und Rollen"),
                           QStringLiteral("Hier legen Sie fest, wer das Programm benutzen darf: Benutzer, Rollen, die "
                                          "Rechte jeder Rolle je Konfigurator und die Rollen der Benutzer"),
                           QStringLiteral("Benutzer, Rollen, Rechte, Anmeldung, Passwort, Administrator, Berechtigung"));
}

/*
 * Starts a configurator for the registry. It checks the program's right for the id and the class's
 * own right, creates the configurator, and runs Init, Execute_Start, Execute and Execute_End in
 * that order. It then calls Done in a separate try block, even after a std::exception. The result
 * is Execute's answer, or false.
 */
#include "TXKACfgDienst.h"

#include "host/TQLNInfo.h"

int TXKACfgDienst::ActiveOnTypes(const TXKConfiguratorClass& klasse) const { return klasse.ActiveOnTypes(); }

bool TXKACfgDienst::Starte(const TXKConfiguratorClass& klasse, const QString& id) const {
    if (!TQLNProgramm::KonfiguratorErlaubt(id)) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Sie haben nicht das Recht, \"%1\" zu öffnen.").arg(id));
        return false;
    }
    if (!klasse.RechtFuerKonfigVorhanden()) return false;
    TXKConfiguratorPtr conf = klasse.Create();
    bool ok = false;
    try {
        conf->Init();
        conf->Execute_Start();
        ok = conf->Execute(id);
        conf->Execute_End();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKACfgDienst.Starte"), e, true);
        ok = false;
    }
    // Done runs after a failed run as well; an exception from Done is only logged and does not
    // change the result.
    try {
        conf->Done();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKACfgDienst.Starte.Done"), e, true);
    }
    return ok;
}

void InitUnit_XKACfgDienst() {
    static int initialisiert = 0;
    // The counter lets only the first call install the service; every later call returns at once.
    if (initialisiert++ > 0) return;
    TZEV_ACfg_Registry::InstallXKDienst(std::make_unique<TXKACfgDienst>());
}

/*
 * Registers two configurators and implements them: "LARVERW" opens the service-type selection
 * dialog with full editing, and "ACC" opens the TfrmAmazonCCOptions window through
 * TZahlFenster::Starte. InitUnit_XKLAR must run before either can be found under its key.
 */
#include "TXKLARConfigurator.h"

#include "TQLN_LARSelektDialog.h"
#include "TZahlFenster.h"
#include "TfrmAmazonCCOptions.h"
#include "host/TQLNInfo.h"
#include "host/TZEV_WPF_Rechte.h"
#include "registry/Triveltaclass.h"

bool TXKLARConfigurator::RechtFuerKonfigVorhanden(const TXKConfiguratorClass&) {
    return TQLNProgramm::UserRechtePruefen({TZEV_WPF_Rechte::CLeistungsartenAnsehen, TZEV_WPF_Rechte::CLeistungsartenPflegen},
                                           true);
}

// The dialog allows creating, deleting and editing, edits on double-click and lists inactive
// entries as well; its result is returned, while any std::exception is registered and becomes
// false.
bool TXKLARConfigurator::Execute(const QString&) {
    try {
        TQLN_LARSelektDialog dlg;
        dlg.SetNeuErlaubt(true);
        dlg.SetLoeschenErlaubt(true);
        dlg.SetBearbeitenErlaubt(true);
        dlg.SetBearbeitenBeiDoppelklick(true);
        dlg.SetNurAktive(false);
        dlg.SetZurueckAlsBeenden(true);
        return dlg.Execute(CNullIntPair, CLeeresIntTrio, QString());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKLARConfigurator.Execute"), e, true);
        return false;
    }
}

QString TXKAmazonCCOptionsConfigurator::Groups(const QString&, const TXKConfiguratorClass&) {
    try {
        return QStringLiteral("OLSHOP");
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKAmazonCCOptionsConfigurator.AddGroups"), e, true);
        return {};
    }
}

bool TXKAmazonCCOptionsConfigurator::Execute(const QString&) {
    return TZahlFenster::Starte<TfrmAmazonCCOptions>("TXKAmazonCCOptionsConfigurator.Execute");
}

// The static counter lets only the first call register; each later call just increments it and
// returns, so neither key is registered twice.
void InitUnit_XKLAR() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKAmazonCCOptionsConfigurator>(), QStringLiteral("ACC"),
                           QStringLiteral("Amazon Click & Collect"),
                           QStringLiteral("Hier können Sie beim Amazon Click & Collect Programm teilnehmen und "
                                          "entsprechende Einstellungen vornehmen"),
                           QStringLiteral("Amazon, Click, Collect, Abholung, Filiale, Store"));
    RegisterXKConfigurator(XKClass<TXKLARConfigurator>(), QStringLiteral("LARVERW"), QStringLiteral("Leistungsarten"),
                           QStringLiteral("Hier können Leistungsarten angelegt und bearbeitet werden. Verwendet werden "
                                          "diese bei der Zeiterfassung, der Rechnungskontrolle und im Order-Cockpit"),
                           QStringLiteral("Leistungsarten, Zeiterfassung, Rechnungskontrolle, Order-Cockpit"));
}

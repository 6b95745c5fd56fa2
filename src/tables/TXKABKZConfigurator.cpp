/*
 * Runs the devaluation mark table as a TXKCodeTabConfigurator over Tabkzfile, declared as two
 * columns: the mark and its percentage. Opening needs both inventory devaluation rights. Creating,
 * changing and deleting are removed from the allowed modes when the wider check, which includes
 * the right to maintain marks, fails.
 */
#include "TXKABKZConfigurator.h"

#include "host/TQLNProgramm.h"
#include "host/TZEV_WPF_Rechte.h"
#include "registry/Triveltaclass.h"

// NUMMER is the key, cannot be edited in edit mode, takes only the digits 1 to 9, and must be a
// number of at least 1. PROZSATZ is checked against 0 to 99 by Pruefe when it is not empty.
// TextVorhanden refuses a new key that already exists.
TXKABKZConfigurator::TXKABKZConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "ABKZ",
           .Caption = "Abwertungskennzeichen",
           .Spalten = {TXKSpalte::Text("NUMMER", "Kennzeichen", 1, 1, "123456789")
                           .Schluessel()
                           .Fest()
                           .PflichtZahl(1, INT_MAX, "Bitte geben Sie ein Abwertungskennzeichen ein."),
                       TXKSpalte::Text("PROZSATZ", "Prozentsatz", 1, 2, "0123456789")
                           .Bereich(0, 99, "Der Prozentsatz muss zwischen 0 und 99 liegen.")},
           .TextVorhanden = "Das Abwertungskennzeichen, das Sie anlegen möchten, existiert bereits!"}) {}

// The host's rights check takes a list and whether to tell the user: the check
// at opening tells him, the check deciding the modes does not.
bool TXKABKZConfigurator::RechtFuerKonfigVorhanden(const TXKConfiguratorClass&) {
    return TQLNProgramm::UserRechtePruefen(
        {TZEV_WPF_Rechte::CInventurAbwertungAnsehen, TZEV_WPF_Rechte::CInventurAbwertungBearbeiten}, true);
}

// The base modes are set first, so this can only take modes away. The check passes false, so a
// missing right does not show a message here.
void TXKABKZConfigurator::SetAllowedModes() {
    TXKCodeTabConfigurator::SetAllowedModes();
    if (!TQLNProgramm::UserRechtePruefen({TZEV_WPF_Rechte::CInventurAbwertungAnsehen,
                                          TZEV_WPF_Rechte::CInventurAbwertungBearbeiten,
                                          TZEV_WPF_Rechte::CInventurAbwertungskennzeichenPflegen},
                                         false)) {
        FAllowedModes.remove(xkefNew);
        FAllowedModes.remove(xkefEdit);
        FAllowedModes.remove(xkefDelete);
    }
}

void InitUnit_XKABKZ() {
    // Registers "ABKZ" once, however often the function is called.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKABKZConfigurator>(), QStringLiteral("ABKZ"), QStringLiteral("Abwertungskennzeichen"),
                           QStringLiteral("Bei der Inventur können Artikel abgewertet werden, etwa weil sie beschädigt "
                                          "oder nicht mehr aktuell sind. Legen Sie hier die Abwertungskennzeichen 1 "
                                          "bis 9 mit dem jeweiligen Prozentsatz der Abwertung an."),
                           QStringLiteral("Abwertung, Abwertungskennzeichen, Inventur, Prozent, Bewertung, Lager"));
}

/*
 * Opens the size-run window modally when the configurator runs, and registers the configurator
 * under the key "GGGGZ" with its caption, description and search words.
 */
#include "TXKGGConfigurator.h"

#include "TfrmXKGGEing.h"
#include "host/TQLNInfo.h"
#include "registry/Triveltaclass.h"

// The id is not used; the result is true once the window has closed, and false when a
// std::exception escapes, which is reported through TQLNInfo first.
bool TXKGGConfigurator::Execute(const QString&) {
    try {
        TfrmXKGGEing frm(nullptr);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGGConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKGG() {
    // The static counter lets only the first call register; every later call returns at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKGGConfigurator>(), QStringLiteral("GGGGZ"), QStringLiteral("Größengänge"),
                           QStringLiteral("Artikel im modischen Einzelhandel verfügen häufig über Größen. Um Größen "
                                          "klassifizieren und auswerten zu können, müssen sie hier angelegt werden. "
                                          "Zudem ist es möglich, Zuordnungen zwischen Größengängen zu erstellen. "
                                          "Dadurch sind größengangsübergreifende Größenauswertungen nötig."),
                           QStringLiteral("Größengang, Größengangzuordnung, Artikel, Auswertung"));
}

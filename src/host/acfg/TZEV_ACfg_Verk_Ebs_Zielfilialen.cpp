/*
 * Stores the target branches as one integer list under "Filialen". WerteLesen checks that every
 * number lies in 1 to 32767 before it replaces the list, so one bad entry such as 0 throws and the
 * old branches stay.
 */
#include "TZEV_ACfg_Verk_Ebs_Zielfilialen.h"

#include "TZEV_IntList.h"
#include "host/Exception.h"

QString TZEV_ACfg_Verk_Ebs_Zielfilialen::WertText() const {
    if (FFilialen.isEmpty()) return QStringLiteral("Systemweit");
    return QStringLiteral("Filialen ") + TZEV_IntList::IntArray_ToBeschreibenderText(FFilialen, QStringLiteral(", "));
}

void TZEV_ACfg_Verk_Ebs_Zielfilialen::WerteSchreiben(TZEV_ACfgWerte& werte) const {
    werte.SetIntList(QStringLiteral("Filialen"), FFilialen);
}

void TZEV_ACfg_Verk_Ebs_Zielfilialen::WerteLesen(const TZEV_ACfgWerte& werte, int) {
    const QList<int> filialen = werte.GetIntList(QStringLiteral("Filialen"));
    for (int f : filialen)
        if (f < 1 || f > 32767) throw Exception(QStringLiteral("Zielfilialen: %1 ist keine Filialnummer.").arg(f));
    FFilialen = filialen;
}

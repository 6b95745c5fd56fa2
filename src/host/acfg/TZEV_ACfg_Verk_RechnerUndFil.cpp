/*
 * Stores the ordered branch list as "Anzahl" plus one-based keys per entry, e.g. the second branch
 * under "Filiale.2.Nr" and "Filiale.2.Automatik". WertText lists the branches in the same order
 * and spells out the empty list as the computer's own branch.
 */
#include "TZEV_ACfg_Verk_RechnerUndFil.h"

QString TZEV_ACfg_Verk_RechnerUndFil::WertText() const {
    if (FFilialen.isEmpty()) return QStringLiteral("Eigene Filiale (Automatik)");
    QStringList teile;
    for (const TZEV_Fil_Auto& f : FFilialen)
        teile << (f.Automatik ? QStringLiteral("%1 (Automatik)").arg(f.Filiale) : QString::number(f.Filiale));
    return teile.join(QStringLiteral(", "));
}

void TZEV_ACfg_Verk_RechnerUndFil::WerteSchreiben(TZEV_ACfgWerte& werte) const {
    werte.SetInt(QStringLiteral("Anzahl"), FFilialen.size());
    for (int i = 0; i < FFilialen.size(); ++i) {
        const QString k = QStringLiteral("Filiale.%1.").arg(i + 1);
        werte.SetInt(k + QStringLiteral("Nr"), FFilialen[i].Filiale);
        werte.SetBool(k + QStringLiteral("Automatik"), FFilialen[i].Automatik);
    }
}

void TZEV_ACfg_Verk_RechnerUndFil::WerteLesen(const TZEV_ACfgWerte& werte, int) {
    FFilialen.clear();
    const int n = werte.GetAnzahl(QStringLiteral("Anzahl"));
    for (int i = 0; i < n; ++i) {
        const QString k = QStringLiteral("Filiale.%1.").arg(i + 1);
        // The branch number is read within 0 to 32767, so it fits qint16.
        FFilialen.append({qint16(werte.GetInt(k + QStringLiteral("Nr"), 0, 0, 32767)),
                          werte.GetBool(k + QStringLiteral("Automatik"))});
    }
}

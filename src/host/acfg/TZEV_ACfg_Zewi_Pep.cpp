/*
 * Supplies the display names of the planner views and of the part-day time options, and stores and
 * summarises the planner text settings of each view and the holiday display bits. Every value is
 * written under its own key. Every read falls back to the value the object already holds, so a
 * missing key keeps the current setting.
 */
#include "TZEV_ACfg_Zewi_Pep.h"

// Any value other than the four enumerators falls through to the empty string.
QString CZEV_Zewi_Pep_Ansicht_2_Bezeichnung(int ansicht) {
    switch (ansicht) {
        case pepAnsichtTag: return QStringLiteral("Tagesansicht");
        case pepAnsichtWoche: return QStringLiteral("Wochenansicht");
        case pepAnsichtMonat: return QStringLiteral("Monatsansicht");
        case pepAnsichtJahr: return QStringLiteral("Jahresansicht");
    }
    return {};
}

QStringList CZEV_Zewi_Pep_TextTeiltaegigeItems_Bezeichnungen() {
    return {QStringLiteral("Von- und Bisuhrzeit"), QStringLiteral("Anzahl der Stunden"), QStringLiteral("Keine Zeitangabe")};
}

QString CZEV_Zewi_Pep_TextTeiltaegigeItems_2_Bezeichnung(int index) {
    // QStringList::value returns an empty string for an index outside 0 to 2, so an out-of-range
    // index gives an empty name instead of an invalid access.
    return CZEV_Zewi_Pep_TextTeiltaegigeItems_Bezeichnungen().value(index);
}

QString TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base::WertText() const {
    const auto& i = FItems;
    const auto ja = [](bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); };
    // Multi-argument arg fills the lowest remaining markers in order. With the defaults the result
    // is "Teiltägig: 8 pt, Von- und Bisuhrzeit, Tätigkeit ja; ganztägig: 8 pt, Tätigkeit ja,
    // Mitarbeiter nein".
    return QStringLiteral("Teiltägig: %1 pt, %2, Tätigkeit %3; ganztägig: %4 pt, Tätigkeit %5, Mitarbeiter %6")
        .arg(i.TeiltaegigSchriftgroesse)
        .arg(CZEV_Zewi_Pep_TextTeiltaegigeItems_2_Bezeichnung(i.TeiltaegigTageszeitraum), ja(i.TeiltaegigTaetigkeit))
        .arg(i.GanztaegigSchriftgroesse)
        .arg(ja(i.GanztaegigTaetigkeit), ja(i.GanztaegigMitarbeiter));
}

void TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("TeiltaegigSchriftgroesse"), FItems.TeiltaegigSchriftgroesse);
    w.SetInt(QStringLiteral("TeiltaegigTageszeitraum"), FItems.TeiltaegigTageszeitraum);
    w.SetBool(QStringLiteral("TeiltaegigTaetigkeit"), FItems.TeiltaegigTaetigkeit);
    w.SetInt(QStringLiteral("GanztaegigSchriftgroesse"), FItems.GanztaegigSchriftgroesse);
    w.SetBool(QStringLiteral("GanztaegigTaetigkeit"), FItems.GanztaegigTaetigkeit);
    w.SetBool(QStringLiteral("GanztaegigMitarbeiter"), FItems.GanztaegigMitarbeiter);
}

void TZEV_ACfg_Zewi_Pep_TextPlannerItems_Base::WerteLesen(const TZEV_ACfgWerte& w, int) {
    auto& i = FItems;
    // Font sizes are bounded 1 to 200. The time option is bounded 0 to Anzahl - 1 (2), the same
    // range the name list covers.
    i.TeiltaegigSchriftgroesse = int(w.GetInt(QStringLiteral("TeiltaegigSchriftgroesse"), i.TeiltaegigSchriftgroesse, 1, 200));
    i.TeiltaegigTageszeitraum = quint8(w.GetInt(QStringLiteral("TeiltaegigTageszeitraum"), i.TeiltaegigTageszeitraum, 0,
                                                CZEV_Zewi_Pep_TextTeiltaegigeItems_Anzahl - 1));
    i.TeiltaegigTaetigkeit = w.GetBool(QStringLiteral("TeiltaegigTaetigkeit"), i.TeiltaegigTaetigkeit);
    i.GanztaegigSchriftgroesse = int(w.GetInt(QStringLiteral("GanztaegigSchriftgroesse"), i.GanztaegigSchriftgroesse, 1, 200));
    i.GanztaegigTaetigkeit = w.GetBool(QStringLiteral("GanztaegigTaetigkeit"), i.GanztaegigTaetigkeit);
    i.GanztaegigMitarbeiter = w.GetBool(QStringLiteral("GanztaegigMitarbeiter"), i.GanztaegigMitarbeiter);
}

QString TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige::WertText() const {
    QStringList orte;
    // Each bit is tested on its own: value 3 lists both places, and 0 gives "keine Anzeige".
    if (FAnzeige & pepFeiertagExtraleiste) orte << QStringLiteral("Extraleiste");
    if (FAnzeige & pepFeiertagAlleZellen) orte << QStringLiteral("in allen Zellen des Tages");
    return orte.isEmpty() ? QStringLiteral("keine Anzeige") : orte.join(QStringLiteral(", "));
}

/*
 * Edits where holidays appear in the planner's week and month views as two check boxes mapped to
 * the bits pepFeiertagExtraleiste and pepFeiertagAlleZellen. Both may be checked; chbClick
 * re-checks the first box whenever a click leaves both clear, so the user cannot save an empty
 * choice made by clicking.
 */
#include "TZEV_ACfg_Zewi_EditFrame_Feiertage.h"

#include "host/acfg/TZEV_ACfg_Zewi_Pep.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_Zewi_EditFrame_Feiertage::TZEV_ACfg_Zewi_EditFrame_Feiertage(QWidget* owner) : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("In der Tagesansicht werden Feiertage, Sondertage und Ereignisse in der Überschrift der "
                       "Planungsmaske aufgeführt. In der Jahresansicht in der Zelle, die den Tag repräsentiert. Für die "
                       "Wochen- und Monatsansicht in können Sie wählen, wo die Feiertage, Sondertage und Ereignisse "
                       "aufgeführt werden sollen:"),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    chbExtraleiste = new QCheckBox(QStringLiteral("Extraleiste "), this);
    chbExtraleiste->setObjectName(QStringLiteral("chbExtraleiste"));
    chbAlleZellen = new QCheckBox(QStringLiteral("In allen Zellen, die den Tag repräsentieren"), this);
    chbAlleZellen->setObjectName(QStringLiteral("chbAlleZellen"));
    layout->addWidget(chbExtraleiste);
    layout->addWidget(chbAlleZellen);
    layout->addStretch(1);
    // Checked before any configuration is loaded, so a fresh frame already meets the at-least-one
    // rule.
    chbExtraleiste->setChecked(true);
    // clicked fires on user clicks only, not on the setChecked calls of Konfig_2_Frame, so loading
    // is never corrected here.
    connect(chbExtraleiste, &QCheckBox::clicked, this, &TZEV_ACfg_Zewi_EditFrame_Feiertage::chbClick);
    connect(chbAlleZellen, &QCheckBox::clicked, this, &TZEV_ACfg_Zewi_EditFrame_Feiertage::chbClick);
}

void TZEV_ACfg_Zewi_EditFrame_Feiertage::chbClick() {
    // E.g. unchecking the second box while the first is clear puts the check back on the first
    // box, not on the one clicked.
    if (!chbExtraleiste->isChecked() && !chbAlleZellen->isChecked()) chbExtraleiste->setChecked(true);
}

void TZEV_ACfg_Zewi_EditFrame_Feiertage::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_Feiertage.Konfig_2_Frame", [&] {
        const int bits = dynamic_cast<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige&>(konfig).FeiertagsAnzeige_Get();
        chbExtraleiste->setChecked(bits & pepFeiertagExtraleiste);
        // A stored value with neither bit, e.g. 0, shows both boxes clear; the rule applies again
        // only after a click.
        chbAlleZellen->setChecked(bits & pepFeiertagAlleZellen);
    });
}

bool TZEV_ACfg_Zewi_EditFrame_Feiertage::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Zewi_EditFrame_Feiertage.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Zewi_Pep_FeiertagsAnzeige&>(konfig);
        // Both checked stores both bits ORed; only the second checked stores pepFeiertagAlleZellen
        // alone.
        k.FeiertagsAnzeige_Set((chbExtraleiste->isChecked() ? pepFeiertagExtraleiste : 0) |
                               (chbAlleZellen->isChecked() ? pepFeiertagAlleZellen : 0));
        return true;
    });
}

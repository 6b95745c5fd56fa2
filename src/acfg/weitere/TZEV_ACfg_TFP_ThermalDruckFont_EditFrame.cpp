/*
 * Edits the thermal-print fonts through five editable combos: three sizes offered from F::Groessen
 * and two font names from the printer font list. Konfig_2_Frame shows the stored values as text,
 * so a value that is not in a list still appears. Frame_2_Konfig starts from F::Init and
 * overwrites each field only when its combo holds a usable value, so bad input falls back to the
 * default, not to the value stored before.
 */
#include "TZEV_ACfg_TFP_ThermalDruckFont_EditFrame.h"

#include "host/TQLNDruckerSchriften.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

using F = TZEV_TaxFree_Planet_ThermaldruckFont;

TZEV_ACfg_TFP_ThermalDruckFont_EditFrame::TZEV_ACfg_TFP_ThermalDruckFont_EditFrame(QWidget* owner) : QWidget(owner) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    const QStringList groessen = F::Groessen();
    const QStringList schriften = TQLNDruckerSchriften::Liste();
    // Each combo is a child of the frame and is added to the form as a labelled row; the caller
    // keeps the returned pointer.
    const auto combo = [&](const char* name, const QString& label, const QStringList& eintraege) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        // NoInsert keeps typed text out of the item list; whatever is typed is read later through
        // currentText.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(eintraege);
        form->addRow(label, c);
        return c;
    };
    cmbSchriftgroesseStandard = combo("cmbSchriftgroesseStandard", QStringLiteral("Schriftgröße Standard:"), groessen);
    cmbSchriftgroesseGross = combo("cmbSchriftgroesseGross", QStringLiteral("Schriftgröße Groß:"), groessen);
    cmbSchriftname = combo("cmbSchriftname", QStringLiteral("Schriftname:"), schriften);
    cmbSchriftgroesseBarcode = combo("cmbSchriftgroesseBarcode", QStringLiteral("Schriftgröße Barcode:"), groessen);
    cmbSchriftnameBarcode = combo("cmbSchriftnameBarcode", QStringLiteral("Schriftname Barcode:"), schriften);
    setEnabled(false);  // the editing window enables it
}

void TZEV_ACfg_TFP_ThermalDruckFont_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_TFP_ThermalDruckFont_EditFrame.Konfig_2_Frame", [&] {
        const F& f = dynamic_cast<TZEV_ACfg_TaxFree_Planet_Thermaldruck&>(konfig).ThermaldruckFont_Get();
        // setCurrentText on an editable combo shows any text, so a size missing from the list,
        // e.g. 22, still appears.
        cmbSchriftgroesseStandard->setCurrentText(QString::number(f.SchriftgroesseStandard));
        cmbSchriftgroesseGross->setCurrentText(QString::number(f.SchriftgroesseGross));
        cmbSchriftgroesseBarcode->setCurrentText(QString::number(f.SchriftgroesseBarcode));
        cmbSchriftname->setCurrentText(f.Schriftname);
        cmbSchriftnameBarcode->setCurrentText(f.SchriftnameBarcode);
    });
}

bool TZEV_ACfg_TFP_ThermalDruckFont_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_TFP_ThermalDruckFont_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_TaxFree_Planet_Thermaldruck&>(konfig);
        F f = F::Init();
        const auto groesse = [](const QComboBox& c, int& ziel) {
            bool ok = false;
            const int n = c.currentText().trimmed().toInt(&ok);
            // Only whole numbers in 1..CGroesseHoechstens are taken: " 12 " trims to 12 and is
            // stored, while "0", "9.5" or "abc" leave the Init value.
            if (ok && n >= 1 && n <= F::CGroesseHoechstens) ziel = n;
        };
        const auto name = [](const QComboBox& c, QString& ziel) {
            const QString n = c.currentText().trimmed();
            // An empty or blank name keeps the Init font; any other text is stored unchecked
            // against the font list.
            if (!n.isEmpty()) ziel = n;
        };
        groesse(*cmbSchriftgroesseStandard, f.SchriftgroesseStandard);
        groesse(*cmbSchriftgroesseGross, f.SchriftgroesseGross);
        groesse(*cmbSchriftgroesseBarcode, f.SchriftgroesseBarcode);
        name(*cmbSchriftname, f.Schriftname);
        name(*cmbSchriftnameBarcode, f.SchriftnameBarcode);
        // The whole struct is replaced, so any field of F this frame does not show gets its Init
        // value.
        k.ThermaldruckFont_Get() = f;
        return true;
    });
}

/*
 * Edits when the cash drawer opens: a switch list with one row per payment means, plus six
 * checkboxes for kinds of receipt. Konfig_2_Frame loads the captions of the user-defined means
 * once, adds one row per means code with that code as the row index, and sets the boxes.
 * Frame_2_Konfig writes each row back by its code and copies each box to its field.
 */
#include "TZEV_ACfg_EditFrame_Kassenlade.h"

#include "host/CZEV_IndexTexte.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"

#include <QCheckBox>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_Kassenlade::TZEV_ACfg_EditFrame_Kassenlade(QWidget* owner) : TZEV_ACfg_SchalterListeFrame(owner) {
    SetText(QStringLiteral(
        "Hier können Sie für die einzelnen Zahlungsmittel wählen, ob die Kassenlade geöffnet werden soll."));
    InitVTree(QStringLiteral("Zahlungsmittel"), QStringLiteral("Kassenlade öffnen"), QStringLiteral("Beschreibung"));
    // Adds each checkbox under the list in FLayout, in the order of the calls, with the given
    // object name.
    const auto box = [this](const char* name, const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QString::fromLatin1(name));
        FLayout->addWidget(c);
        return c;
    };
    chbBeiRueckgabenImmer = box("chbBeiRueckgabenImmer",
                                QStringLiteral("Falls der Bon eine Rücknahme enthält Kassenlade immer öffnen"));
    chbBeiStornoImmer = box("chbBeiStornoImmer", QStringLiteral("Bei Bonstorno Kassenlade öffnen"));
    chbBeiGutscheinverkaufImmer =
        box("chbBeiGutscheinverkaufImmer",
            QStringLiteral("Falls der Bon einen Gutscheinverkauf enthält Kassenlade immer öffnen"));
    chbBeiBelegtypRechnungImmer = box("chbBeiBelegtypRechnungImmer",
                                      QStringLiteral("Falls es sich um eine Rechnung handelt, Kassenlade immer öffnen"));
    chbBeiBelegtypAuswahlImmer = box("chbBeiBelegtypAuswahlImmer",
                                     QStringLiteral("Falls es sich um eine Auswahl handelt, Kassenlade immer öffnen"));
    chbBeiBelegtypReservierungImmer =
        box("chbBeiBelegtypReservierungImmer",
            QStringLiteral("Falls es sich um eine Reservierung handelt, Kassenlade immer öffnen"));
}

// Captions are fetched only on the first call; later loads reuse FUserZM, so captions changed
// meanwhile appear only in a new frame.
void TZEV_ACfg_EditFrame_Kassenlade::UserZMEinlesen() {
    if (FUserZMGeladen) return;
    FUserZM = ZMUser_UserZM_Bez_Laden_Alle();
    FUserZMGeladen = true;
}

void TZEV_ACfg_EditFrame_Kassenlade::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Kassenlade.Konfig_2_Frame", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Kassenlade&>(konfig);
        UserZMEinlesen();
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        // Codes run from 1 up to and including CQLN_ZM_Anzahl, not from 0; the code is also the
        // index FuerJedeZeile hands back.
        for (int zm = 1; zm <= CQLN_ZM_Anzahl; ++zm)
            ZeileAnfuegen(CQLN_ZM_2_Kuerzel(zm), k.KassenladeOeffnenGet(zm), ZMBeschreibungGet(zm, FUserZM), zm);
        vtList->EndUpdate();
        SpaltenAnpassen();
        chbBeiRueckgabenImmer->setChecked(k.BeiRueckgabenImmer);
        chbBeiStornoImmer->setChecked(k.BeiStornoImmer);
        chbBeiGutscheinverkaufImmer->setChecked(k.BeiGutscheinverkaufImmer);
        chbBeiBelegtypRechnungImmer->setChecked(k.BeiBelegtypRechnungImmer);
        chbBeiBelegtypAuswahlImmer->setChecked(k.BeiBelegtypAuswahlImmer);
        chbBeiBelegtypReservierungImmer->setChecked(k.BeiBelegtypReservierungImmer);
    });
}

bool TZEV_ACfg_EditFrame_Kassenlade::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Kassenlade.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Kassenlade&>(konfig);
        // Each row's checked state goes to the means code it was added with, whatever its position
        // in the list.
        FuerJedeZeile([&](int zm, bool an) { k.KassenladeOeffnenSet(zm, an); });
        k.BeiRueckgabenImmer = chbBeiRueckgabenImmer->isChecked();
        k.BeiStornoImmer = chbBeiStornoImmer->isChecked();
        k.BeiGutscheinverkaufImmer = chbBeiGutscheinverkaufImmer->isChecked();
        k.BeiBelegtypRechnungImmer = chbBeiBelegtypRechnungImmer->isChecked();
        k.BeiBelegtypAuswahlImmer = chbBeiBelegtypAuswahlImmer->isChecked();
        k.BeiBelegtypReservierungImmer = chbBeiBelegtypReservierungImmer->isChecked();
        return true;
    });
}

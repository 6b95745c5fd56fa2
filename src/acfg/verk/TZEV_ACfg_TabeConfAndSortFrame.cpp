/*
 * Edits the columns and sorting of a document selection table: a column editor above a sort
 * definer inside a "Sortierung" group box. Konfig_2_Frame takes a handler from the data object,
 * parses the stored column and sort strings with it and loads both widgets. Frame_2_Konfig writes
 * both back as strings through that same handler, so it depends on Konfig_2_Frame having run
 * first.
 */
#include "TZEV_ACfg_TabeConfAndSortFrame.h"

#include "TZEV_ACfg_Verk_TabeConf_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"
#include "host/ui/TZEV_TabeConf_EditView.h"
#include "host/ui/TZEV_VTree_SortMultColumnDefiner.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TZEV_ACfg_TabeConfAndSortFrame::TZEV_ACfg_TabeConfAndSortFrame(QWidget* owner) : QWidget(owner) {
    auto* lay = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Hier legen Sie fest, welche Spalten die Belegauswahl in welcher "
                                           "Reihenfolge und Farbe zeigt und wie die Belege sortiert werden."),
                            this);
    text->setWordWrap(true);
    lay->addWidget(text);
    tabeconf = new TZEV_TabeConf_EditView(this);
    tabeconf->setObjectName(QStringLiteral("tabeconf"));
    lay->addWidget(tabeconf, 1);
    auto* gruppe = new QGroupBox(QStringLiteral("Sortierung"), this);
    auto* glay = new QVBoxLayout(gruppe);
    sortDefiner = new TZEV_VTree_SortMultColumnDefiner(gruppe);
    sortDefiner->setObjectName(QStringLiteral("sortDefiner"));
    glay->addWidget(sortDefiner);
    lay->addWidget(gruppe);
}

TZEV_ACfg_TabeConfAndSortFrame::~TZEV_ACfg_TabeConfAndSortFrame() = default;

void TZEV_ACfg_TabeConfAndSortFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_TabeConfAndSortFrame.Konfig_2_Frame", [&] {
        // A data object of another type makes the reference dynamic_cast throw std::bad_cast
        // inside the step.
        auto& k = dynamic_cast<TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig&>(konfig);
        // The handler is kept for Frame_2_Konfig; each load replaces the one held before.
        FHandler = k.Handler();
        TZEV_TabeConf_Konfig spalten;
        TZEV_TabeConf_Sortierung sortierung;
        QString fehlerSpalten, fehlerSortierung;
        // Both strings are parsed even when the first one fails, and the widgets are loaded with
        // whatever the parse produced.
        const bool spaltenGanz = FHandler->DBString_2_Konfig(k.Spalten, spalten, &fehlerSpalten);
        const bool sortierungGanz = FHandler->DBString_2_Sortierung(k.Sortierung, sortierung, &fehlerSortierung);
        // Only one message is shown: when both strings are damaged, only the column error is
        // reported.
        if (!spaltenGanz || !sortierungGanz)
            TZEV_TabeConf_BeschaedigtMelden(!spaltenGanz ? fehlerSpalten : fehlerSortierung);
        tabeconf->Konfig_2_View(*FHandler, spalten);
        sortDefiner->SetSpalten(*FHandler);
        sortDefiner->SetSortierung(sortierung);
    });
}

bool TZEV_ACfg_TabeConfAndSortFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_TabeConfAndSortFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig&>(konfig);
        // Without a handler from an earlier load nothing is written and the step returns false.
        if (!FHandler) return false;
        TZEV_TabeConf_Konfig spalten = tabeconf->View_2_Konfig();
        // Consistency is enforced on the columns read from the view before they are turned into a
        // string, so the stored string holds the corrected set.
        FHandler->KonsistenzDerTabellenkonfigSicherstellen(spalten);
        k.Spalten = FHandler->Konfig_2_DBString(spalten);
        // The sorting is written as the definer holds it, without a consistency step of its own.
        k.Sortierung = FHandler->Sortierung_2_DBString(sortDefiner->GetSortierung());
        return true;
    });
}

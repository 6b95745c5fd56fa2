/*
 * Base frame for settings made of a single column configuration, plus the specialisations 161 and
 * 95, which supply a handler, a text and the words for one entry. Konfig_2_Frame sets the label
 * and the entry words, creates a fresh handler through HandlerErzeugen and parses the stored text
 * with it. Frame_2_Konfig needs that earlier load, because it serialises the view with the same
 * handler.
 */
#include "TZEV_ACfg_Verk_TabeConf_EditFrame.h"

#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"

#include <QLabel>
#include <QVBoxLayout>

// Adds to the parse error that saving takes over the displayed setting, while not saving keeps the
// stored one.
void TZEV_TabeConf_BeschaedigtMelden(const QString& fehler) {
    TQLNInfo::ShowMeldung(0, {fehler + QStringLiteral("\nBeim Speichern wird die angezeigte Einstellung übernommen; "
                                                      "ohne Speichern bleibt die gespeicherte unverändert.")},
                          QStringLiteral("STANDARD"), 994);
}

TZEV_ACfg_Verk_TabeConf_EditFrame::TZEV_ACfg_Verk_TabeConf_EditFrame(QWidget* owner) : QWidget(owner) {
    FLayout = new QVBoxLayout(this);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    FLayout->addWidget(lblText);
    tabeconf = new TZEV_TabeConf_EditView(this);
    tabeconf->setObjectName(QStringLiteral("tabeconf"));
    FLayout->addWidget(tabeconf, 1);
}

TZEV_ACfg_Verk_TabeConf_EditFrame::~TZEV_ACfg_Verk_TabeConf_EditFrame() = default;

void TZEV_ACfg_Verk_TabeConf_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Verk_TabeConf_EditFrame.Konfig_2_Frame", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_TabeConf_Konfig&>(konfig);
        lblText->setText(BeschreibenderText());
        tabeconf->SetBezeichnungen(Nominativ(), Genitiv(), Plural(), Genus());
        // Each load replaces the previous handler, and the view is rebuilt against the new one.
        FHandler = HandlerErzeugen();
        TZEV_TabeConf_Konfig spalten;
        QString fehler;
        if (!FHandler->DBString_2_Konfig(k.Spalten, spalten, &fehler)) TZEV_TabeConf_BeschaedigtMelden(fehler);
        tabeconf->Konfig_2_View(*FHandler, spalten);
    });
}

bool TZEV_ACfg_Verk_TabeConf_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Verk_TabeConf_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_TabeConf_Konfig&>(konfig);
        // Without an earlier Konfig_2_Frame there is no handler to serialise with, so nothing is
        // written and false is returned.
        if (!FHandler) return false;
        TZEV_TabeConf_Konfig spalten = tabeconf->View_2_Konfig();
        FHandler->KonsistenzDerTabellenkonfigSicherstellen(spalten);
        k.Spalten = FHandler->Konfig_2_DBString(spalten);
        return true;
    });
}

// ---- 161 ----------------------------------------------------------------------

std::unique_ptr<TZEV_TabeConf_Handler> TZEV_ACfg_Kundenmerkmale_Anzeige_EditFrame::HandlerErzeugen() const {
    // Setting 161 edits customer attributes through TZEV_GP_GBMER_AnzeigeCfgHandler.
    return std::make_unique<TZEV_GP_GBMER_AnzeigeCfgHandler>();
}

QString TZEV_ACfg_Kundenmerkmale_Anzeige_EditFrame::BeschreibenderText() const {
    return QStringLiteral("Hier können Sie festlegen welche Kundenmerkmale in der Kundenbearbeitung angezeigt werden "
                          "sollen.Zudem können Sie auch die Anordnung der Kundenmerkmale festlegen.\n\nZudem werden im "
                          "Kundeninfoview der Verkausferfassung auch nur diese Merkmale eingeblendet und ebenfalls in "
                          "der angebenen Reihenfolge angeordnet.");
}

// ---- 95 -----------------------------------------------------------------------

std::unique_ptr<TZEV_TabeConf_Handler> TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame::HandlerErzeugen() const {
    // Setting 95 edits the service-type buttons through TZEV_MutlBtnsConf_EbsLar.
    return std::make_unique<TZEV_MutlBtnsConf_EbsLar>();
}

QString TZEV_ACfg_Verk_MutlBtnsEbsLar_EditFrame::BeschreibenderText() const {
    return QStringLiteral("Hier können Sie festlegen welche Leistungsarten, ihren Mitarbeitern zur Verfügung stehen, "
                          "wenn Sie einer Kundenbestellung eine Leistungsartpostion hinzufügen.Zudem können Sie die "
                          "Anordnung und die Hintergrundfarbe der Buttons festlegen.");
}

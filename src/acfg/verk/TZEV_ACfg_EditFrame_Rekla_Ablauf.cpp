/*
 * Lets the user name the repair article by its article number. Typing updates the designation
 * label live through Artikel_4_ArtNr. The search button runs ArtikelSuchen and writes the chosen
 * number into the field, and that refreshes the label through textChanged. Konfig_2_Frame turns
 * the stored product id into a number for the field. Frame_2_Konfig resolves the typed number,
 * requires the service check level, and only then clears k and stores the product id.
 */
#include "TZEV_ACfg_EditFrame_Rekla_Ablauf.h"

#include "host/acfg/TZEV_ACfg_Verk_Artikel.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_Rekla_Ablauf::TZEV_ACfg_EditFrame_Rekla_Ablauf(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("&Artikelnummer:"), this);
    edtArtNr = new QLineEdit(this);
    edtArtNr->setObjectName(QStringLiteral("edtArtNr"));
    // The field accepts no more characters than TAAFile's article number length.
    edtArtNr->setMaxLength(TAAFile::CArtNrLaenge);
    lbl->setBuddy(edtArtNr);
    btnSuche = new QToolButton(this);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    btnSuche->setText(QStringLiteral("..."));
    btnSuche->setToolTip(QStringLiteral("Artikel suchen"));
    zeile->addWidget(lbl);
    zeile->addWidget(edtArtNr, 1);
    zeile->addWidget(btnSuche);
    l->addLayout(zeile);
    lblBezeichnung = new QLabel(this);
    lblBezeichnung->setObjectName(QStringLiteral("lblBezeichnung"));
    l->addWidget(lblBezeichnung);
    l->addStretch(1);
    // The designation of the article typed so far, so that the user sees what he chose.
    connect(edtArtNr, &QLineEdit::textChanged, this, [this](const QString& text) {
        ACfgFrameSchritt("TZEV_ACfg_EditFrame_Rekla_Ablauf.edtArtNrChange", [&] {
            TZEV_Artikel a;
            // An unknown or incomplete number clears the label, so no designation from earlier
            // input stays visible.
            lblBezeichnung->setText(TZEV_ArtikelDienst::Artikel_4_ArtNr(text, a) ? a.Bezeichnung : QString());
        });
    });
    connect(btnSuche, &QToolButton::clicked, this, [this] {
        ACfgFrameSchritt("TZEV_ACfg_EditFrame_Rekla_Ablauf.btnSucheClick", [&] {
            QString nr;
            // The search starts from the current text. When it returns false, the field keeps its
            // text.
            if (TZEV_ArtikelDienst::ArtikelSuchen(this, edtArtNr->text(), nr)) edtArtNr->setText(nr);
        });
    });
}

void TZEV_ACfg_EditFrame_Rekla_Ablauf::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Rekla_Ablauf.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_ReklamationsAblauf&>(konfig);
        edtArtNr->setText(TZEV_ArtikelDienst::ArtNr_4_ProdId(k.ReparaturArtikel));
    });
}

bool TZEV_ACfg_EditFrame_Rekla_Ablauf::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Rekla_Ablauf.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_ReklamationsAblauf&>(konfig);
        const QString eingabe = edtArtNr->text();
        TZEV_Artikel a;
        // The first refusal covers a number that matches no article; the typed text goes into the
        // message.
        if (!TZEV_ArtikelDienst::Artikel_4_ArtNr(eingabe, a)) {
            TQLNInfo::ShowMeldung(mkHinweis, {eingabe}, QStringLiteral("TRIVELTA"), 1071);
            return false;
        }
        // The second refusal covers an existing article whose check level is not the service
        // level.
        if (TZEV_ArtikelDienst::Pruefschaerfe_4_Prodid(a.ProduktId) != TZEV_ArtikelDienst::CPruefschaerfeDienstleistung) {
            TQLNInfo::ShowMeldung(mkHinweis, {eingabe}, QStringLiteral("TRIVELTA"), 1072);
            return false;
        }
        k.Clear();
        k.ReparaturArtikel = a.ProduktId;
        return true;
    });
}

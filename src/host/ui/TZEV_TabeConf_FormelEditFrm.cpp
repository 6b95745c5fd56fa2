/*
 * Builds the formula window from a formula handler. The list holds only the columns the handler
 * marks as formula fields, and Uebernehmen inserts the focused row's quoted key into the line
 * edit. Every text change runs Pruefen, which asks the handler to check the trimmed text and keeps
 * the verdict in FGueltig, and Buchen checks once more before it closes. FormelEditieren is the
 * usual entry: it constructs the window, calls SetFormel and ShowModal, and copies Formel back
 * only on acceptance.
 */
#include "TZEV_TabeConf_FormelEditFrm.h"

#include "TVTQLNVRList.h"
#include "TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TZEV_TabeConf_FormelEditFrm::TZEV_TabeConf_FormelEditFrm(const TZEV_TabeConfPlusFormel_Handler& handler,
                                                         QWidget* parent)
    : TQLNForm(parent), FHandler(handler) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Definition eigener Formel")));
    auto* lay = new QVBoxLayout(this);
    vtSpalten = new TVTQLNVRList(this);
    vtSpalten->setObjectName(QStringLiteral("vtSpalten"));
    vtSpalten->BeginUpdate();
    vtSpalten->AddColumn(QStringLiteral("Kennung"), 100, false);
    vtSpalten->AddColumn(QStringLiteral("Spalte"), 250);
    vtSpalten->AddColumn(QStringLiteral("Beschreibung"), 250, false);
    // Columns the handler does not offer for formulas are left out. The first cell is the key
    // wrapped in double quotes, which is exactly what Uebernehmen inserts: a key ABC becomes
    // "ABC".
    for (int s = 0; s < handler.AnzahlSpalten(); ++s)
        if (handler.GetFormelfeld_4_Column(s))
            vtSpalten->Rows().AddRow({QString(u'"' + handler.GetDBKennung_4_Column(s) + u'"'), handler.GetBezeichnung_4_Column(s),
                                      handler.GetHint_4_Column(s)});
    vtSpalten->EndUpdate();
    // The hint over any cell of a row is that row's description, taken from column 2.
    vtSpalten->ZellHinweis = [](const TVRRow& row, int) { return row.Text(2); };
    lay->addWidget(vtSpalten, 1);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Formel:"), this);
    edtFormel = new QLineEdit(this);
    edtFormel->setObjectName(QStringLiteral("edtFormel"));
    label->setBuddy(edtFormel);
    btnUebernehmen = new QPushButton(QStringLiteral("Übernehmen (Einfg)"), this);
    btnUebernehmen->setObjectName(QStringLiteral("btnUebernehmen"));
    btnUebernehmen->setAutoDefault(false);
    zeile->addWidget(label);
    zeile->addWidget(edtFormel, 1);
    zeile->addWidget(btnUebernehmen);
    lay->addLayout(zeile);
    lblHinweis = new QLabel(QStringLiteral("Die Formel ist ungülitg weil:"), this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblPruefung = new QLabel(this);
    lblPruefung->setObjectName(QStringLiteral("lblPruefung"));
    lblPruefung->setWordWrap(true);
    lay->addWidget(lblHinweis);
    lay->addWidget(lblPruefung);
    TQLNFensterTeile::BuchenAbbrechen(*lay, this, btnBuchen, btnAbbrechen);
    connect(btnUebernehmen, &QPushButton::clicked, this, &TZEV_TabeConf_FormelEditFrm::Uebernehmen);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_TabeConf_FormelEditFrm::Buchen);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TZEV_TabeConf_FormelEditFrm::reject);
    // Activating a row inserts its key, the same way the button does.
    connect(vtSpalten, &TVTQLNVRList::RowActivated, this, [this](TVRRow*) { Uebernehmen(); });
    connect(edtFormel, &QLineEdit::textChanged, this, &TZEV_TabeConf_FormelEditFrm::Pruefen);
    resize(620, 460);
    QLNFormInit(QStringLiteral("TZEV_TabeConf_FormelEditFrm"), true);
    // A first row is focused up front so that Ins and the button have something to insert. Pruefen
    // then sets the labels for the formula as it stands.
    vtSpalten->SelectFirstVisibleRow();
    Pruefen();
}

bool TZEV_TabeConf_FormelEditFrm::FormelEditieren(const TZEV_TabeConfPlusFormel_Handler& handler, QString& formel,
                                                  QWidget* parent) {
    TZEV_TabeConf_FormelEditFrm frm(handler, parent);
    frm.SetFormel(formel);
    // On cancel, formel keeps the caller's text.
    if (frm.ShowModal() != QDialog::Accepted) return false;
    formel = frm.Formel();
    return true;
}

void TZEV_TabeConf_FormelEditFrm::SetFormel(const QString& formel) {
    edtFormel->setText(formel);
    // The check runs here directly rather than being left to textChanged, so the labels match even
    // when the text set is the one already shown.
    Pruefen();
}

QString TZEV_TabeConf_FormelEditFrm::Formel() const { return edtFormel->text().trimmed(); }

void TZEV_TabeConf_FormelEditFrm::Pruefen() {
    // FormelPruefen returns the message and also sets FGueltig through its second argument. The
    // label line above the message is shown only for an invalid result.
    const QString text = FHandler.FormelPruefen(Formel(), FGueltig);
    lblHinweis->setVisible(!FGueltig);
    lblPruefung->setText(text);
    lblPruefung->setStyleSheet(FGueltig ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

void TZEV_TabeConf_FormelEditFrm::Uebernehmen() {
    const TVRRow* r = vtSpalten->FocusedRow();
    if (!r) return;
    // QLineEdit::insert replaces any selected text and otherwise inserts at the cursor. The focus
    // goes back to the edit so that typing continues there.
    edtFormel->insert(r->Text(0));
    edtFormel->setFocus();
}

void TZEV_TabeConf_FormelEditFrm::Buchen() {
    bool gueltig = false;
    Aktion(QStringLiteral("TZEV_TabeConf_FormelEditFrm.Buchen"), [&] {
        // The formula is checked again rather than relying on FGueltig, and the outcome is
        // reported by message number inside the guarded action. An invalid formula passes its
        // reason as the message's parameter.
        Pruefen();
        gueltig = FGueltig;
        if (gueltig)
            TQLNInfo::ShowMeldung(0, {}, QStringLiteral("TRIVELTA"), 1042);
        else
            TQLNInfo::ShowMeldung(0, {lblPruefung->text()}, QStringLiteral("TRIVELTA"), 1040);
    });
    if (gueltig) accept();  // outside the guard, which would hold the window open
}

void TZEV_TabeConf_FormelEditFrm::keyPressEvent(QKeyEvent* e) {
    // F5 and Ins are handled before the base form sees them; every other key goes on to TQLNForm.
    if (e->key() == Qt::Key_F5) {
        Buchen();
        return;
    }
    if (e->key() == Qt::Key_Insert) {
        Uebernehmen();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

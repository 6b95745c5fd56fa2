/*
 * Main window for viewing and editing configurations. It shows a tree of configurations and a view
 * combo with three modes: settings of one computer, copying settings to other computers, and an
 * overview of all computers. A computer combo chooses whose values the tree shows. The constructor
 * builds the widgets and their connections. The first show (FormShow) fills both combos and enters
 * single-computer mode, and later view changes go through MaskenModus_Set, which switches the
 * buttons, the check box and the tree's state. Edits, transfers and searches run under Aktion or
 * TQLNWorkGuard with the same work mode. A counter shared by ShowProgressView and HideProgressView
 * keeps one progress overlay up across nested long steps.
 */
#include "TfrmACfgMain.h"

#include "TZEV_ACfg_TreeView.h"
#include "TZEV_ACfg_UebertragungFrm.h"
#include "host/ui/TZEV_RechnerCombobox.h"
#include "TZEV_VTree_CheckNodesBox.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/acfg/TZEV_ACfg_RegInfoProvider.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Builds the context text for exception reports, e.g. Ctx("FormShow") gives
// "TfrmACfgMain.FormShow".
QString Ctx(const char* op) { return QStringLiteral("TfrmACfgMain.") + QLatin1String(op); }
// Work mode passed to Aktion and TQLNWorkGuard by every guarded action of this form.
constexpr int CWorkModus = 15;
// Second line of the progress text, appended after a newline by ShowProgressView.
const QString CGeduld = QStringLiteral("Bitte haben Sie einen Moment Geduld");
}  // namespace

TfrmACfgMain::TfrmACfgMain(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("frmACfgMain"));
    SetQLNFormPosStoreMode(2);
    auto* haupt = new QVBoxLayout(this);
    lblUeberschrift = new QLabel(this);
    lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));
    TQLNFensterTeile::Ueberschrift(*lblUeberschrift);
    haupt->addWidget(lblUeberschrift);

    auto* oben = new QHBoxLayout;
    CheckNodesBox = new TZEV_VTree_CheckNodesBox(this);
    CheckNodesBox->setObjectName(QStringLiteral("CheckNodesBox"));
    lblAnsicht = new QLabel(QStringLiteral("Ansicht:"), this);
    cmbAnsicht = new QComboBox(this);
    cmbAnsicht->setObjectName(QStringLiteral("cmbAnsicht"));
    lblRechner = new QLabel(QStringLiteral("Rechner: "), this);
    cmbRechner = new TZEV_RechnerCombobox(this);
    cmbRechner->setObjectName(QStringLiteral("cmbRechner"));
    oben->addWidget(CheckNodesBox);
    oben->addSpacing(12);
    oben->addWidget(lblAnsicht);
    oben->addWidget(cmbAnsicht);
    oben->addSpacing(12);
    oben->addWidget(lblRechner);
    oben->addWidget(cmbRechner);
    oben->addStretch(1);
    haupt->addLayout(oben);

    vtKonfig = new TZEV_ACfg_TreeView(this);
    vtKonfig->setObjectName(QStringLiteral("vtKonfig"));
    // The filter lets eventFilter see key presses in the tree before the tree handles them, so
    // Return/Enter edits and letters or digits start a search.
    vtKonfig->installEventFilter(this);
    haupt->addWidget(vtKonfig, 1);
    // The check box is handed the tree it works on; it is shown only in copy mode.
    CheckNodesBox->SetTree(vtKonfig);

    auto* unten = new QHBoxLayout;
    btnSuche = new QPushButton(QStringLiteral("Suche"), this);
    btnBearbeiten = new QPushButton(QStringLiteral("Konfiguration bearbeiten"), this);
    btnTransferSelCfgs = new QPushButton(QStringLiteral("Selektierte Konfigurationen übertragen"), this);
    btnTransferSelCfgs->setToolTip(QStringLiteral("Übertragen sie alle selektierten Konfigurationen auf andere Rechner."));
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    // Auto-default is switched off on every button so that Return in the tree does not press a
    // button.
    for (QPushButton* b : {btnSuche, btnBearbeiten, btnTransferSelCfgs, btnBeenden}) b->setAutoDefault(false);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    btnBearbeiten->setObjectName(QStringLiteral("btnBearbeiten"));
    btnTransferSelCfgs->setObjectName(QStringLiteral("btnTransferSelCfgs"));
    btnBeenden->setObjectName(QStringLiteral("btnBeenden"));
    unten->addWidget(btnSuche);
    unten->addWidget(btnBearbeiten);
    unten->addWidget(btnTransferSelCfgs);
    unten->addStretch(1);
    unten->addWidget(btnBeenden);
    haupt->addLayout(unten);

    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSuche, &QPushButton::clicked, this, [this] { TextSearch(QString()); });
    connect(btnBearbeiten, &QPushButton::clicked, this, [this] { Execute_KonfigBearbeitung(); });
    connect(btnTransferSelCfgs, &QPushButton::clicked, this, [this] { btnTransferSelCfgsClick(); });
    // Activation selects the row first, because Execute_KonfigBearbeitung works on the tree's
    // focused row.
    connect(vtKonfig, &TVTQLNVRList::RowActivated, this, [this](TVRRow* r) {
        vtKonfig->SelectRow(r);
        Execute_KonfigBearbeitung();
    });
    // Long tree work opens and closes the loading overlay; through the counter it nests inside an
    // overlay that is already shown.
    connect(vtKonfig, &TZEV_ACfg_TreeView::LangeArbeit, this, [this](bool beginnt) {
        if (beginnt)
            ShowProgressView(false);
        else
            HideProgressView();
    });
    // FormShow blocks both combos' signals while filling them, so these handlers run only on later
    // user changes.
    connect(cmbRechner, &QComboBox::currentIndexChanged, this, [this] { cmbRechnerChange(); });
    connect(cmbAnsicht, &QComboBox::currentIndexChanged, this, [this] { cmbAnsichtChange(); });

    resize(900, 600);
    QLNFormInit(QStringLiteral("frmACfgMain"), true);
    // Only the entries are loaded here; FormShow selects the current computer on first show.
    cmbRechner->Laden();
}

// The view combo is cleared with its signals blocked, so cmbAnsichtChange does not run while the
// form is being destroyed.
TfrmACfgMain::~TfrmACfgMain() {
    try {
        const QSignalBlocker b(cmbAnsicht);
        cmbAnsicht->clear();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(Ctx("Destroy"));
}

// A type of 0 gives the general caption "Konfigurationen"; any other type takes its caption from
// its registry info. The root-node flag and the type are then handed to the tree.
void TfrmACfgMain::ACfgTyp_Set(TZEV_ACfgType_Erw root) {
    try {
        FACfgTyp = root;
        if (root != 0) {
            const QString caption = TZEV_ACfg_RegInfoProvider::GetRegInfo_4_ACfgTYpe(root).Caption;
            lblUeberschrift->setText(QStringLiteral("Konfiguration ") + caption);
            setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Konfiguration ") + caption));
        } else {
            lblUeberschrift->setText(QStringLiteral("Konfigurationen"));
            setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Konfigurationen")));
        }
        vtKonfig->SetShowRootNode(FShowRootNode);
        vtKonfig->ACfgTyp_Set(root);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("ACfgTyp_Set"), e, true);
    }
}

// FormShow runs on every show but does its work only once; focus goes to the tree so that typing
// starts a search.
void TfrmACfgMain::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    FormShow();
    vtKonfig->setFocus();
}

void TfrmACfgMain::FormShow() {
    if (FGezeigt) return;
    FGezeigt = true;
    try {
        // Signals stay blocked, so setting the computer and the view entries does not trigger the
        // change handlers; FSelRNr and the mode are set directly instead.
        const QSignalBlocker b1(cmbRechner);
        const QSignalBlocker b2(cmbAnsicht);
        cmbRechner->RNr_Set(TQLNProgramm::GetRId());
        FSelRNr = TQLNProgramm::GetRId();
        vtKonfig->SelRnr_Set(FSelRNr);
        const TRTyp_Erw rtyp = TQLNProgramm::GetRTyp();
        // Only computers of types 1 and 7 get the three-mode view combo.
        if (rtyp == 1 || rtyp == 7) {
            cmbAnsicht->clear();
            cmbAnsicht->addItem(QStringLiteral("Einstellungen eines Rechners"), CACfgModus_EinRechner);
            cmbAnsicht->addItem(QStringLiteral("Einstellungen auf andere Rechner kopieren"), CACfgModus_Kopieren);
            cmbAnsicht->addItem(QStringLiteral("Übersicht alle Rechner"), CACfgModus_Uebersicht);
            cmbAnsicht->setCurrentIndex(0);
        } else {
            // Such a computer sees and edits only its own values; the computer
            // combo takes the place of the view combo.
            lblAnsicht->hide();
            cmbAnsicht->hide();
            cmbRechner->setEnabled(false);
        }
        // Applies single-computer mode to the buttons and the tree once the combos hold their
        // values.
        MaskenModus_Set(CACfgModus_EinRechner);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("FormShow"), e, true);
    }
}

void TfrmACfgMain::MaskenModus_Set(int modus) {
    // Choosing the current mode again returns at once, so the tree's nodes are not reinitialized.
    if (modus == FMaskenModus) return;
    try {
        FMaskenModus = modus;
        // Copy mode shows the transfer button, the check box and tree check mode. Single-computer
        // mode shows the edit button. Overview mode hides the computer combo and turns on the
        // tree's all-computers overview.
        vtKonfig->UebersichtAlleRechnerEinblenden_Set(modus == CACfgModus_Uebersicht);
        btnTransferSelCfgs->setVisible(modus == CACfgModus_Kopieren);
        btnTransferSelCfgs->setEnabled(modus == CACfgModus_Kopieren);
        btnBearbeiten->setVisible(modus == CACfgModus_EinRechner);
        cmbRechner->setVisible(modus != CACfgModus_Uebersicht);
        lblRechner->setVisible(modus != CACfgModus_Uebersicht);
        CheckNodesBox->setVisible(modus == CACfgModus_Kopieren);
        CheckNodesBox->setEnabled(modus == CACfgModus_Kopieren);
        vtKonfig->SetDisabledStateNodes(modus);
        vtKonfig->SetCheckMode(modus == CACfgModus_Kopieren);
        // Runs last, so nodes that are already built pick up the new disabled and check states.
        vtKonfig->ReinitInitalizedNodes();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("MaskenModus_Set"), e, true);
    }
}

// Sets the combo without firing cmbAnsichtChange. Nothing changes when the mode is not in the
// combo, as on computers whose view combo stays empty.
void TfrmACfgMain::AnsichtAnzeigen(int modus) {
    const QSignalBlocker b(cmbAnsicht);
    const int i = cmbAnsicht->findData(modus);
    if (i >= 0) cmbAnsicht->setCurrentIndex(i);
}

void TfrmACfgMain::Execute_KonfigBearbeitung() {
    Aktion(Ctx("Execute_KonfigBearbeitung"), [this] {
        TVRRow* row = vtKonfig->FocusedRow();
        if (!row) return;
        // The parent is looked up before the edit and is refreshed for UebersichtParentNeu.
        TVRRow* parent = TZEV_ACfg_TreeLogik::Parent(row);
        // The result decides the refresh: WertAktualisieren redraws the row's value, UebersichtNeu
        // the row's overview, UebersichtParentNeu the parent's overview (if the row has a parent),
        // and UebersichtKinderNeu the overview of each child with a nonzero type.
        switch (TZEV_ACfg_TreeLogik::KonfigBearbeitung(*row, FMaskenModus, FSelRNr, vtKonfig->Rechner())) {
            case TZEV_ACfg_TreeLogik::TFolge::Nichts: break;
            case TZEV_ACfg_TreeLogik::TFolge::WertAktualisieren: vtKonfig->UpdateValueForNode(*row); break;
            case TZEV_ACfg_TreeLogik::TFolge::UebersichtNeu: vtKonfig->UpdateRechnerUebersichtForNode(*row); break;
            case TZEV_ACfg_TreeLogik::TFolge::UebersichtParentNeu:
                if (parent) vtKonfig->UpdateRechnerUebersichtForNode(*parent);
                break;
            case TZEV_ACfg_TreeLogik::TFolge::UebersichtKinderNeu:
                if (row->HasChildren())
                    for (int i = 0; i < row->Children->Count(); ++i) {
                        TVRRow& k = row->Children->Row(i);
                        if (TZEV_ACfg_TreeLogik::Typ(&k) != 0) vtKonfig->UpdateRechnerUebersichtForNode(k);
                    }
                break;
        }
    }, CWorkModus);
}

void TfrmACfgMain::btnTransferSelCfgsClick() {
    Aktion(Ctx("btnTransferSelCfgsClick"), [this] {
        const QList<TZEV_ACfgType_Erw> typen =
            TZEV_ACfg_TreeLogik::GetSelConfigs(vtKonfig->Rows(), FSelRNr, vtKonfig->Rechner());
        // With no selected configuration, message 1011 is shown and no dialog opens.
        if (typen.isEmpty()) {
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("ACFG"), 1011);
            return;
        }
        QList<int> ziele;
        {
            // The dialog is scoped so it is gone before the copy starts; any ShowModal result
            // other than 1 ends the transfer.
            TZEV_ACfg_UebertragungFrm dlg(this);
            dlg.FCfgsToTransfer = typen;
            dlg.QuellRechner_Set(FSelRNr);
            if (dlg.ShowModal() != 1) return;
            ziele = dlg.SelectedRechner_Get();
        }
        ShowProgressView(true);
        // The scope guard hides the overlay even when the copy throws.
        const auto ende = qScopeGuard([this] { HideProgressView(); });
        TZEV_Glob_ACfg_Controller::CopyKonfigForACfGTypes(typen, ziele, FSelRNr);
        // The combo is set with its signals blocked, so the mode is applied explicitly on the next
        // line.
        AnsichtAnzeigen(CACfgModus_EinRechner);
        MaskenModus_Set(CACfgModus_EinRechner);
    }, CWorkModus);
}

void TfrmACfgMain::cmbRechnerChange() {
    const int rnr = cmbRechner->RNr_Get();
    // The same computer again does nothing.
    if (rnr == FSelRNr) return;
    const TQLNWorkGuard guard(this, Ctx("cmbRechnerChange"), CWorkModus);
    // When the guard refuses, the combo silently goes back to the computer still in use.
    if (!guard) {
        const QSignalBlocker b(cmbRechner);
        cmbRechner->RNr_Set(FSelRNr);
        return;
    }
    try {
        ShowProgressView(false);
        const auto ende = qScopeGuard([this] { HideProgressView(); });
        FSelRNr = rnr;
        vtKonfig->SelRnr_Set(rnr);
        // The disabled states depend on both the computer and the mode, so they are reapplied for
        // the current mode.
        vtKonfig->SetDisabledStateNodes(FMaskenModus);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("cmbRechnerChange"), e, true);
    }
}

void TfrmACfgMain::cmbAnsichtChange() {
    // An index of -1, as after clearing, is ignored.
    if (cmbAnsicht->currentIndex() < 0) return;
    const int modus = cmbAnsicht->currentData().toInt();
    const TQLNWorkGuard guard(this, Ctx("cmbAnsichtChange"), CWorkModus);
    if (!guard) {
        // When the guard refuses, the combo is put back to the current mode without firing this
        // handler again.
        AnsichtAnzeigen(FMaskenModus);
        return;
    }
    try {
        ShowProgressView(false);
        const auto ende = qScopeGuard([this] { HideProgressView(); });
        MaskenModus_Set(modus);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Ctx("cmbAnsichtChange"), e, true);
    }
}

void TfrmACfgMain::TextSearch(const QString& startText) {
    Aktion(Ctx("TextSearch"), [&] { vtKonfig->TextSearch(startText); }, CWorkModus);
}

void TfrmACfgMain::ShowProgressView(bool uebertragen) {
    // Only the first call shows the overlay; its text wins. Example: cmbRechnerChange raises the
    // count to 1, tree work raises it to 2 and then lowers it to 1, and its scope guard lowers it
    // to 0, which hides the overlay.
    if (FProgessCount++ > 0) return;
    vtKonfig->setEnabled(false);
    ProgressShow((uebertragen ? QStringLiteral("Einstellungen werden übertragen")
                              : QStringLiteral("Einstellungen werden geladen")) +
                 QLatin1Char('\n') + CGeduld);
}

void TfrmACfgMain::HideProgressView() {
    // A count already at zero is left alone, so an extra Hide cannot make it negative.
    if (FProgessCount == 0 || --FProgessCount > 0) return;
    ProgressHide();
    vtKonfig->setEnabled(true);
}

bool TfrmACfgMain::ZeichenTaste(QKeyEvent* e) {
    // Only plain ASCII letters and digits count. Shift is allowed, Ctrl/Alt/Meta are not, and text
    // with more than one character or an umlaut is passed on.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    if (t.size() != 1) return false;
    const char16_t c = t[0].unicode();
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    TextSearch(t);
    return true;  // consumed, also when the guard refused
}

bool TfrmACfgMain::eventFilter(QObject* o, QEvent* e) {
    if (o == vtKonfig && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Return/Enter in the tree edits the focused row instead of reaching the tree.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Execute_KonfigBearbeitung();
            return true;
        }
        if (ZeichenTaste(k)) return true;
    }
    return TQLNForm::eventFilter(o, e);
}

void TfrmACfgMain::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F3: TextSearch(QString()); return;
        case Qt::Key_F4:
            // F4 edits only while the edit button is visible, i.e. in single-computer mode; F3 and
            // F4 are consumed either way.
            if (btnBearbeiten->isVisible()) Execute_KonfigBearbeitung();
            return;
        default: break;
    }
    if (ZeichenTaste(e)) return;
    TQLNForm::keyPressEvent(e);
}

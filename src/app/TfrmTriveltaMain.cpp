/*
 * Implements the configuration centre window. The constructor builds the widgets and wires their
 * signals, then FormCreate loads the catalogue, reads the command line's narrowing and fills the
 * list. Typing a letter or digit, editing the search field, pressing the button or F3 all lead to
 * TextSearch, which builds a fresh index of the listed configurators, ACfg types and this
 * computer's parameters, shows the modal dialog and opens the chosen hit. XKConfiguratorStart runs
 * a configurator; it hides the centre unless a single configurator is set, and it marks the
 * history with the configurator's id for the length of the run.
 */
#include "TfrmTriveltaMain.h"

#include "TXKKommandozeile.h"
#include "TXKSuchIndex.h"
#include "acfg/TVerk15Configurator.h"
#include "params/TXKParmConfigurator.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNHistorie.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "host/ui/TVTQLNVRList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int CSpalteBezeichnung = 0;
constexpr int CSpalteBeschreibung = 1;
constexpr int CSpalteSchlagworte = 2;
// The Kurzname column holds the configurator's id, which is how a row is mapped back to its
// catalogue entry.
constexpr int CSpalteKurzname = 3;

// Runs f and reports any std::exception through RegisterException under the given context; other
// exception types pass through.
template <class F>
void Geschuetzt(const char* kontext, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QString::fromLatin1(kontext), e, true);
    }
}
}  // namespace

TfrmTriveltaMain::TfrmTriveltaMain(const QStringList& args, QWidget* parent)
    : TQLNForm(parent), FArgs(args), FSchalterF(TXKKommandozeile::HatSchalter(args, QLatin1Char('F'))) {
    auto* lay = new QVBoxLayout(this);
    pnlHeader = new QLabel(this);
    pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
    pnlHeader->setStyleSheet(QStringLiteral(
        "#pnlHeader{background:#2f4f6f;color:white;font-size:16pt;font-weight:bold;padding:10px;}"));
    lay->addWidget(pnlHeader);

    lblSuche = new QLabel(this);
    lblSuche->setText(QStringLiteral("Welche Einstellungen möchten Sie vornehmen? Geben Sie ein Stichwort ein."));
    lay->addWidget(lblSuche);
    auto* suchZeile = new QHBoxLayout;
    edtSuche = new QLineEdit(this);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    edtSuche->setMaxLength(100);
    btnSuche = new QPushButton(QStringLiteral("Suchen"), this);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    btnSuche->setToolTip(QStringLiteral("F3"));
    // Enter should reach the default button btnAendern, not the search button.
    btnSuche->setAutoDefault(false);
    suchZeile->addWidget(edtSuche);
    suchZeile->addWidget(btnSuche);
    lay->addLayout(suchZeile);

    vriConfigurators = new TVTQLNVRList(this);
    vriConfigurators->setObjectName(QStringLiteral("vriConfigurators"));
    lay->addWidget(vriConfigurators, 1);

    lblBezeichnung = new QLabel(this);
    lblBezeichnung->setObjectName(QStringLiteral("lblBezeichnung"));
    QFont fett = lblBezeichnung->font();
    fett.setBold(true);
    lblBezeichnung->setFont(fett);
    lay->addWidget(lblBezeichnung);
    auto* details = new QHBoxLayout;
    memBeschreibung = new QPlainTextEdit(this);
    memBeschreibung->setObjectName(QStringLiteral("memBeschreibung"));
    memBeschreibung->setReadOnly(true);
    // The read-only boxes take focus only on a click, so tabbing skips them.
    memBeschreibung->setFocusPolicy(Qt::ClickFocus);
    memSchlagwort = new QPlainTextEdit(this);
    memSchlagwort->setObjectName(QStringLiteral("memSchlagwort"));
    memSchlagwort->setReadOnly(true);
    memSchlagwort->setFocusPolicy(Qt::ClickFocus);
    memSchlagwort->setMaximumWidth(260);
    // The two boxes carry no caption of their own.
    memBeschreibung->setToolTip(QStringLiteral("Beschreibung"));
    memSchlagwort->setToolTip(QStringLiteral("Schlagworte"));
    details->addWidget(memBeschreibung, 2);
    details->addWidget(memSchlagwort, 1);
    memBeschreibung->setMaximumHeight(90);
    memSchlagwort->setMaximumHeight(90);
    lay->addLayout(details);

    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    btnAendern = new QPushButton(QStringLiteral("Bearbeiten"), this);
    btnAendern->setObjectName(QStringLiteral("btnAendern"));
    btnAendern->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Schließen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    knopfZeile->addWidget(btnAendern);
    knopfZeile->addWidget(btnClose);
    lay->addLayout(knopfZeile);
    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    lay->addWidget(stbStatus);

    setMinimumSize(700, 480);
    resize(760, 560);

    // Each edit opens the search at once; TextSearch clears the field with its signals blocked, so
    // the clearing does not reopen the search.
    connect(edtSuche, &QLineEdit::textChanged, this, &TfrmTriveltaMain::edtSucheChange);
    connect(btnSuche, &QPushButton::clicked, this, &TfrmTriveltaMain::btnSucheClick);
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, &TfrmTriveltaMain::btnSucheClick);
    connect(btnAendern, &QPushButton::clicked, this, &TfrmTriveltaMain::btnAendernClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmTriveltaMain::close);
    // Both selecting and hovering a row fill the detail boxes.
    connect(vriConfigurators, &TVTQLNVRList::RowSelected, this, &TfrmTriveltaMain::ShowDetails);
    connect(vriConfigurators, &TVTQLNVRList::RowHovered, this, &TfrmTriveltaMain::ShowDetails);
    connect(vriConfigurators, &TVTQLNVRList::RowActivated, this, &TfrmTriveltaMain::vriConfiguratorsDblClick);
    // Letters and digits typed anywhere in the window open the search.
    vriConfigurators->installEventFilter(this);
    btnAendern->installEventFilter(this);
    btnClose->installEventFilter(this);
    btnSuche->installEventFilter(this);

    // If FormCreate fails, the window still exists and the exception is only reported.
    Geschuetzt("TfrmTriveltaMain.FormCreate", [this] { FormCreate(); });
}

TfrmTriveltaMain::~TfrmTriveltaMain() = default;

void TfrmTriveltaMain::FormCreate() {
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmTriveltaMain"), true);
    TQLNProgramm::SetTitle(QStringLiteral("Konfigurations-Center"));
    setWindowTitle(FSchalterF ? QStringLiteral("Konfigurations-Center")
                              : CaptionMitUnternehmensgruppe(QStringLiteral("Konfigurations-Center")));
    pnlHeader->setText(QStringLiteral("Konfigurations-Center"));
    lblBezeichnung->clear();
    memBeschreibung->clear();
    memSchlagwort->clear();
    FXKConfListe.LadeAusRegistry();
    FExternList = TXKKommandozeile::ExternList(FArgs);
    FExternGroup = TXKKommandozeile::ExternGroup(FArgs);
    // FExternList and FExternGroup must be set before FillTreeView, because Filtere reads them.
    FillTreeView();
}

void TfrmTriveltaMain::FillTreeView() {
    try {
        // Cleared first so that a failure later in the method cannot leave a stale single
        // configurator behind.
        FSingleConf.clear();
        vriConfigurators->BeginUpdate();
        vriConfigurators->Rows().Clear();
        vriConfigurators->ClearColumns();
        vriConfigurators->SetHeaderVisible(true);
        vriConfigurators->AddColumn(QStringLiteral("Bezeichnung"), 240);
        vriConfigurators->AddColumn(QStringLiteral("Beschreibung"), 400);
        vriConfigurators->AddColumn(QStringLiteral("Schlagworte"), 100, false);
        vriConfigurators->AddColumn(QStringLiteral("Kurzname"), 100, false);
        // The indices of the catalogue entries to show, depending on the F switch, the extern list
        // and the group.
        const QList<int> zugelassen = FXKConfListe.Filtere(FSchalterF, FExternList, FExternGroup);
        for (const int i : zugelassen) {
            const TXKKatalogEintrag& e = FXKConfListe.Eintraege()[i];
            vriConfigurators->Rows().AddRow({e.Caption, e.Beschreibung, e.Schlagworte, e.Id});
        }
        FSingleConf = FXKConfListe.SingleConf();
        // The list may be empty because of a mistyped id, or because the
        // installation does not know the user: say why.
        const QString hinweis = TQLNProgramm::Sitzung().BenutzerBekannt ? FXKConfListe.NichtVerfuegbarHinweis()
                                                                         : TQLNProgramm::UnbekannterBenutzerText();
        if (hinweis.isEmpty())
            stbStatus->clearMessage();
        else
            stbStatus->showMessage(hinweis);
        vriConfigurators->EndUpdate();
        // Sorting, focusing and selecting come after EndUpdate, on the finished list.
        vriConfigurators->SortByColumn(CSpalteBezeichnung, Qt::AscendingOrder);
        vriConfigurators->setFocus();
        vriConfigurators->SelectFirstVisibleRow();
    } catch (const std::exception& e) {
        // EndUpdate is also called on failure so the list is not left in update mode.
        vriConfigurators->EndUpdate();
        TQLNInfo::RegisterException(QStringLiteral("TfrmTriveltaMain.FillTreeView"), e, true);
    }
}

void TfrmTriveltaMain::ShowDetails(const TVRRow* row) {
    Geschuetzt("TfrmTriveltaMain.ShowDetails", [&] {
        if (!row) return;
        // An id that is not in the catalogue leaves the detail boxes unchanged.
        const int i = FXKConfListe.GetConfiguratorIndexByName(row->Text(CSpalteKurzname).trimmed());
        if (i < 0) return;
        const TXKKatalogEintrag& e = FXKConfListe.Eintraege()[i];
        lblBezeichnung->setText(e.Caption);
        memBeschreibung->setPlainText(e.Beschreibung);
        memSchlagwort->setPlainText(e.Schlagworte);
    });
}

void TfrmTriveltaMain::TextSearch(const QString& startText) {
    // The search field's and button's handlers are off while the search runs.
    const QSignalBlocker sperreFeld(edtSuche);
    const QSignalBlocker sperreKnopf(btnSuche);
    // Clearing the field leaves it empty after the dialog; the blockers keep this from starting
    // another search.
    edtSuche->clear();
    // The configurators the list shows, then the settings per computer and the parameters of this computer.
    TXKSuchIndex index;
    QList<TXKKatalogEintrag> gezeigt;
    // Only the rows the list holds become index entries, so the search never offers a configurator
    // the command line excluded.
    for (int r = 0; r < vriConfigurators->Rows().Count(); ++r) {
        const int i = FXKConfListe.GetConfiguratorIndexByName(vriConfigurators->Rows().Row(r).Text(CSpalteKurzname));
        if (i >= 0) gezeigt << FXKConfListe.Eintraege()[i];
    }
    index.Konfiguratoren(gezeigt);
    index.ACfgTypen(TZEV_ACfg_TypKatalog::Standard());
    index.Parameter(TQLNProgramm::GetRTyp());
    // source refers to index, and both live on the stack until ShowModal returns, which keeps
    // every proposal's data pointer valid.
    TXKSuchQuelle source(index);
    TAutoCompleteDlg dlg(source, startText, 128, -1, -1, 520, 400, -1, this);
    const TXKSuchEintrag* gewaehlt = nullptr;
    dlg.ACDlg_CompleteSelected = [&](const QList<void*>& daten) {
        // Of several selected proposals only the first counts.
        if (!daten.isEmpty()) gewaehlt = static_cast<const TXKSuchEintrag*>(daten.first());
    };
    dlg.ShowModal();
    // The hit is opened after the dialog has closed, while gewaehlt still points into the live
    // index.
    if (gewaehlt) OeffneSuchtreffer(*gewaehlt);
}

void TfrmTriveltaMain::OeffneSuchtreffer(const TXKSuchEintrag& treffer) {
    switch (treffer.Gruppe) {
        case TXKSuchGruppe::Konfigurator:
            // The hit is looked up by its id in the Kurzname column; if no row matches, nothing
            // happens.
            for (int r = 0; r < vriConfigurators->Rows().Count(); ++r) {
                TVRRow* row = &vriConfigurators->Rows().Row(r);
                if (row->Text(CSpalteKurzname).trimmed() != treffer.Schluessel) continue;
                // Clearing first leaves the hit as the only selected row.
                vriConfigurators->clearSelection();
                vriConfigurators->setFocus();
                vriConfigurators->SelectRow(row);
                break;
            }
            break;
        case TXKSuchGruppe::ACfgTyp:
            // the ACfg window on the type; it starts on this computer
            ZeigeACfgMain(treffer.Schluessel.toInt(), true);
            break;
        case TXKSuchGruppe::Parameter:
            // A false return means the parameter is not known on this computer; the user is told
            // so.
            if (!TXKParmConfigurator::BearbeiteParameter(treffer.Schluessel, this))
                TQLNInfo::ShowMeldung(mkHinweis,
                                      {QStringLiteral("Den Parameter %1 gibt es auf diesem Rechner nicht.").arg(treffer.Schluessel)},
                                      QStringLiteral("STANDARD"), 994);
            break;
    }
}

void TfrmTriveltaMain::edtSucheChange() {
    Aktion(QStringLiteral("TfrmTriveltaMain.edtSucheChange"), [this] { TextSearch(edtSuche->text()); });
}

void TfrmTriveltaMain::btnSucheClick() {
    Aktion(QStringLiteral("TfrmTriveltaMain.btnSucheClick"), [this] { TextSearch(edtSuche->text()); });
}

bool TfrmTriveltaMain::ZeichenTaste(QKeyEvent* e) {
    // Keys with Ctrl, Alt or Meta are left to shortcuts; Shift is allowed, so "A" also opens the
    // search.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    if (t.size() != 1) return false;
    const char16_t c = t[0].unicode();
    // Only ASCII letters and digits open the search; umlauts and punctuation do not.
    const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!ok) return false;
    // The typed character becomes the dialog's start text.
    Aktion(QStringLiteral("TfrmTriveltaMain.FormKeyPress"), [&] { TextSearch(t); });
    return true;  // consumed, also when the guard refused
}

bool TfrmTriveltaMain::eventFilter(QObject* o, QEvent* e) {
    // Installed on the list and the buttons, this filter catches character keys before those
    // widgets handle them; all other events go on to the base class.
    if (e->type() == QEvent::KeyPress && ZeichenTaste(static_cast<QKeyEvent*>(e))) return true;
    return TQLNForm::eventFilter(o, e);
}

void TfrmTriveltaMain::keyPressEvent(QKeyEvent* e) {
    if (ZeichenTaste(e)) return;
    TQLNForm::keyPressEvent(e);
}

void TfrmTriveltaMain::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    // The list gets focus on showing, so the first keys pass through its filter.
    vriConfigurators->setFocus();
}

// Shared by the button and the double-click: a null row, a blank id or an unknown id start
// nothing.
void TfrmTriveltaMain::StarteZeile(TVRRow* row, const QString& kontext) {
    Aktion(kontext, [&] {
        if (!row) return;
        const QString id = row->Text(CSpalteKurzname).trimmed();
        if (id.isEmpty()) return;
        const int i = FXKConfListe.GetConfiguratorIndexByName(id);
        if (i >= 0) XKConfiguratorStart(i);
    });
}

void TfrmTriveltaMain::btnAendernClick() {
    const QList<TVRRow*> sel = vriConfigurators->SelectedRows();
    // With several selected rows, only the first is started.
    StarteZeile(sel.isEmpty() ? nullptr : sel.first(), QStringLiteral("TfrmTriveltaMain.btnAendernClick"));
}

void TfrmTriveltaMain::vriConfiguratorsDblClick(TVRRow* row) {
    StarteZeile(row, QStringLiteral("TfrmTriveltaMain.vriConfiguratorsDblClick"));
}

void TfrmTriveltaMain::StartSingleConfig() {
    try {
        // An empty FSingleConf means no single configurator was asked for.
        if (FSingleConf.isEmpty()) return;
        const int i = FXKConfListe.GetConfiguratorIndexByName(FSingleConf);
        if (i >= 0) XKConfiguratorStart(i);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmTriveltaMain.StartSingleConfig"), e, true);
    }
}

void TfrmTriveltaMain::XKConfiguratorStart(int index) {
    const TXKKatalogEintrag e = FXKConfListe.Eintraege().at(index);
    TXKConfiguratorPtr conf = e.Klasse->Create();
    if (!e.Klasse->RechtFuerKonfigVorhanden()) return;
    // With a single configurator set, the centre stays visible and enabled.
    const bool zentraleAusblenden = FSingleConf.isEmpty();
    if (zentraleAusblenden) {
        setEnabled(false);
        hide();
    }
    // Every change made from now on is this configurator's in the history.
    THistorie::SetzeKonfigurator(e.Id);
    try {
        conf->Init();
        conf->Execute_Start();
        conf->Execute(e.Id);
        conf->Execute_End();
    } catch (const std::exception& ex) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmTriveltaMain.XKConfiguratorStart"), ex, true);
    }
    // Done runs in its own try so that it still runs when Init or Execute threw.
    try {
        conf->Done();
    } catch (const std::exception& ex) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmTriveltaMain.XKConfiguratorStart.Done"), ex, true);
    }
    // Reset here because the catches above let control reach this line after a std::exception in
    // Init, Execute or Done.
    THistorie::SetzeKonfigurator({});
    if (zentraleAusblenden) {
        setEnabled(true);
        show();
    }
}

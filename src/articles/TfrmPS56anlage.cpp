/*
 * Lists commodity groups from FAnlage, lets the user mark some and shows the prices of the focused
 * group. It then creates collective articles for the marked groups from defaults entered in
 * TfrmPreise. Each grid row's Tag is its group's index in FAnlage.Gruppen, so marking, filtering
 * and the price lookup find the group whichever rows are hidden. Creation runs under a progress
 * dialog whose cancel is polled through FAnlage.Fortschritt, and afterwards all groups are
 * reloaded.
 */
#include "TfrmPS56anlage.h"

#include "TfrmPreise.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TQLNStdProgressDialog.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column order of the group grid.
enum : int { spSel, spWgn, spBeschreibung, spArtikel };
const QString CKlasse = QStringLiteral("TfrmPS56anlage");
}  // namespace

TfrmPS56anlage::TfrmPS56anlage(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(TQLNProgramm::GetTitle() + QStringLiteral(" - ") + TQLNProgramm::GetMandantName());
    auto* lay = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Versionsanzeige"), this, [] {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Automatische Prüfschärfe 5 - Anlage\nVersion 1.0"));
    });
    lay->setMenuBar(menu);

    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("&Warengruppen"), this);
    vriWGN = new TVTQLNVRList(this);
    vriWGN->setObjectName(QStringLiteral("vriWGN"));
    lbl->setBuddy(vriWGN);
    vriWGN->AddColumn(QStringLiteral("Sel."), 40);
    vriWGN->AddColumn(QStringLiteral("Warengr."), 80);
    vriWGN->AddColumn(QStringLiteral("Beschreibung"), 220);
    vriWGN->AddColumn(QStringLiteral("Artikel"), 60);
    links->addWidget(lbl);
    links->addWidget(vriWGN, 1);
    auto* unter = new QHBoxLayout;
    chkNurMitArtikeln = new QCheckBox(QStringLiteral("&Nur Warengruppen mit Sammelartikeln zeigen"), this);
    lblSelektiert = new QLabel(this);
    unter->addWidget(chkNurMitArtikeln);
    unter->addStretch();
    unter->addWidget(lblSelektiert);
    links->addLayout(unter);
    oben->addLayout(links, 3);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Preise"), this));
    vriPreise = new TVTQLNVRList(this);
    vriPreise->setObjectName(QStringLiteral("vriPreise"));
    vriPreise->AddColumn(QStringLiteral("SVK"), 80);
    vriPreise->Columns()[0].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    vriPreise->AddColumn(QStringLiteral("Artikelnummer"), 130);
    vriPreise->AddColumn(QStringLiteral("Währ."), 50);
    rechts->addWidget(vriPreise, 1);
    oben->addLayout(rechts, 2);
    lay->addLayout(oben, 1);

    auto* knoepfe = new QHBoxLayout;
    btnAnlegen = new QPushButton(QStringLiteral("Gruppe von Sammelartikeln anlegen (Umsch+F3)"), this);
    btnAnlegen->setToolTip(QStringLiteral("Hier können Sie eine Gruppe von Sammelartikeln mit gleicher Kalkulation anlegen"));
    btnMarkieren = new QPushButton(QStringLiteral("Markieren - ENTER"), this);
    btnMarkieren->setToolTip(QStringLiteral("An- bzw. Abwählen"));
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    btnBeenden->setToolTip(QStringLiteral("Programm beenden"));
    for (QPushButton* b : {btnAnlegen, btnMarkieren, btnBeenden}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    lay->addLayout(knoepfe);

    connect(btnAnlegen, &QPushButton::clicked, this, [this] { btnAnlegenClick(); });
    connect(btnMarkieren, &QPushButton::clicked, this, [this] { Markieren(); });
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row, or clicking its Sel. cell below, toggles the mark of the focused row.
    connect(vriWGN, &TVTQLNVRList::RowActivated, this, [this](TVRRow*) { Markieren(); });
    connect(vriWGN, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == spSel) Markieren();
    });
    // The focused row may move by click or by key: follow the current index.
    connect(vriWGN->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        Aktion(CKlasse + QStringLiteral(".vriWGNFocusChanged"), [&] { PreiseZeigen(); });
    });
    connect(chkNurMitArtikeln, &QCheckBox::toggled, this, [this] { Filtern(); });

    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmPS56anlage"));
    // The size restored from the stored position is kept unless it is below 760 by 480.
    resize(qMax(width(), 760), qMax(height(), 480));
    // Groups are loaded once the form is fully set up, inside Aktion like the handlers.
    Aktion(CKlasse + QStringLiteral(".FormCreate"), [&] { WarengruppenFuellen(); });
}

TfrmPS56anlage::~TfrmPS56anlage() = default;

TfrmPreise& TfrmPS56anlage::PreisFrm() {
    // Built on first use and reused; btnAnlegenClick clears it with Leeren before each show.
    if (!FPreisFrm) FPreisFrm = std::make_unique<TfrmPreise>(this);
    return *FPreisFrm;
}

// Called from guarded handlers and the constructor: it must not take the work guard itself.
void TfrmPS56anlage::WarengruppenFuellen() {
    {
        // FAnlage reloads its groups before the grid is rebuilt from them.
        FAnlage.WarengruppenFuellen();
        vriWGN->BeginUpdate();
        vriWGN->Rows().Clear();
        for (int i = 0; i < FAnlage.Gruppen.size(); ++i) {
            const TPS56Warengruppe& g = FAnlage.Gruppen[i];
            TVRRow& r = vriWGN->Rows().AddRow({QString(), g.Wgn, g.Bezeichnung, g.HatArtikel ? QStringLiteral("Ja") : QString()});
            // Tag keeps the group's index, so later steps do not rely on the row position.
            r.Tag = i;
        }
        vriWGN->EndUpdate();
        Filtern();
        SelektiertZeigen();
        // Clearing AlteWGN and passing true below make the price list follow the reloaded data,
        // even when the focus lands on the same group as before.
        AlteWGN.clear();
        vriWGN->SelectFirstVisibleRow();
        PreiseZeigen(true);
    }
}

void TfrmPS56anlage::Filtern() {
    for (int i = 0; i < vriWGN->Rows().Count(); ++i) {
        const TVRRow& r = vriWGN->Rows().Row(i);
        // With the box checked, groups without articles are hidden; unchecked, all rows show.
        vriWGN->setRowHidden(i, QModelIndex(), chkNurMitArtikeln->isChecked() && !FAnlage.Gruppen[int(r.Tag)].HatArtikel);
    }
}

void TfrmPS56anlage::SelektiertZeigen() {
    const int n = FAnlage.SelektierteWGN();
    lblSelektiert->setText(QStringLiteral("%1 selektiert").arg(n));
    // For example, 3 marked groups show "3 selektiert", and none hides the label.
    lblSelektiert->setVisible(n >= 1);
}

void TfrmPS56anlage::PreiseZeigen(bool immer) {
    TVRRow* r = vriWGN->FocusedRow();
    const QString wgn = r ? FAnlage.Gruppen[int(r->Tag)].Wgn : QString();
    // Unless forced, an unchanged group keeps its price list as it is.
    if (!immer && wgn == AlteWGN) return;
    AlteWGN = wgn;
    {
        vriPreise->BeginUpdate();
        vriPreise->Rows().Clear();
        const QList<TPS56Preiszeile> zeilen = wgn.isEmpty() ? QList<TPS56Preiszeile>() : FAnlage.Preise(wgn);
        for (const TPS56Preiszeile& z : zeilen)
            vriPreise->Rows().AddRow({QString::asprintf("%6.2f", z.Svk), z.ArtNr, z.Waehrung});
        // A group without prices, or no focused row, shows one blank row.
        if (zeilen.isEmpty()) vriPreise->Rows().AddRow({QString(), QString(), QString()});
        vriPreise->EndUpdate();
    }
}

void TfrmPS56anlage::Markieren() {
    TVRRow* r = vriWGN->FocusedRow();
    if (!r) return;
    FAnlage.Umschalten(int(r->Tag));
    // The "X" mirrors the mark kept in FAnlage after the toggle.
    r->Cells[spSel] = FAnlage.Gruppen[int(r->Tag)].Markiert ? QStringLiteral("X") : QString();
    vriWGN->RefreshRow(r);
    SelektiertZeigen();
}

void TfrmPS56anlage::btnAnlegenClick() {
    Aktion(CKlasse + QStringLiteral(".btnAnlegenClick"), [&] {
        // With no marked group, a hint from the PS56AMSK catalogue is shown and nothing is
        // created.
        if (FAnlage.SelektierteWGN() < 1) {
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("PS56AMSK"), 1000);
            return;
        }
        TfrmPreise& preise = PreisFrm();
        preise.Leeren();
        // Cancelling the price dialog creates nothing.
        if (preise.ShowModal() != QDialog::Accepted) return;
        SammelartikelAnlegen(preise.Vorgaben());
        // The reload makes the grid show the groups as FAnlage reads them after creation.
        WarengruppenFuellen();
    });
}

int TfrmPS56anlage::SammelartikelAnlegen(const TPS56Vorgaben& v) {
    TQLNStdProgressDialog dlg(QStringLiteral("Anlage"), 320, 160, this);
    dlg.AddCounter(QStringLiteral("Warengruppe"), QStringLiteral("Warengruppe"));
    dlg.AddCounter(QStringLiteral("SVK"), QStringLiteral("SVK"));
    dlg.Anzeigen();
    FFortschritt = &dlg;
    // Called with the current group and SVK. Processing events lets the dialog repaint and take a
    // cancel, and false is returned once it was cancelled.
    FAnlage.Fortschritt = [&dlg](const QString& wgn, double svk) {
        dlg.SetCounterText(QStringLiteral("Warengruppe"), wgn);
        dlg.SetCounterText(QStringLiteral("SVK"), QString::asprintf("%8.2f", svk));
        QLNInfoProcessMessages(0);
        return !dlg.Abgebrochen();
    };
    int angelegt = 0;
    try {
        angelegt = FAnlage.Anlegen(v);
    } catch (const std::exception& e) {
        FAnlage.Abbruch = true;
        TQLNInfo::RegisterException(QStringLiteral("ArtikelBuchen"), e, true);
    }
    // The callback and FFortschritt refer to the local dialog, so both are cleared before it goes
    // out of scope.
    FAnlage.Fortschritt = {};
    FFortschritt = nullptr;
    dlg.Schliessen();
    return angelegt;
}

void TfrmPS56anlage::keyPressEvent(QKeyEvent* e) {
    // Shift+F3 also matches while further modifiers are held.
    if (e->key() == Qt::Key_F3 && (e->modifiers() & Qt::ShiftModifier)) {
        btnAnlegenClick();
        return;
    }
    // Return and Enter mark the focused group instead of reaching the base class.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Markieren();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

bool TPS56Configurator::Execute(const QString&) {
    try {
        TfrmPS56anlage frm;
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TPS56Configurator.Execute"), e, true);
        // False only when an exception was caught.
        return false;
    }
}

void InitUnit_PS56() {
    static int zaehler = 0;
    // Only the first call registers the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TPS56Configurator>(), QStringLiteral("PS56"), QStringLiteral("Sammelartikel"),
                           QStringLiteral("Automatische Anlage von Sammelartikeln"),
                           QStringLiteral("Sammelartikel, Prüfschärfe"));
}

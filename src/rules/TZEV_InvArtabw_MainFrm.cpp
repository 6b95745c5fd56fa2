/*
 * Shows the devaluation rules of one fiscal year. FMani reads the rules and books every new,
 * changed, deleted or copied rule. The rules that match the chosen clients appear as a flat list
 * and as a tree of goods groups, where each group lists the rules in effect for it. Every change
 * of year, of client selection and every booked rule goes through ListenAnzeigen. It remembers the
 * focused rule and group, refills both grids with painting suspended, sorts, colours, applies the
 * tree filters and restores the focus. Both grids share one column layout: seven fixed columns,
 * then four columns for each rule detail.
 */
#include "TZEV_InvArtabw_MainFrm.h"

#include "TZEV_InvArtAbw_CopyVorjahrFrm.h"
#include "TZEV_InvArtAbwert_RegelEditFrm.h"
#include "host/TIntTrioText.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_MandantAuswahlView.h"
#include "host/ui/TZEV_SimpleTreeNodeViewer.h"
#include "host/ui/TZEV_VirtualTreePrinter.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Painting of a grid suspended for one scope.
struct TAktualisierung {
    // Calls BeginUpdate on construction and EndUpdate on destruction, so an exception thrown while
    // filling still ends the update.
    explicit TAktualisierung(TVTQLNVRList& l) : Liste(l) { Liste.BeginUpdate(); }
    ~TAktualisierung() { Liste.EndUpdate(); }
    TVTQLNVRList& Liste;
};
// Background of every second row in the flat list.
const QColor CFlachGelb(255, 255, 191);
// Background of the goods-group rows in the tree, which are also set bold.
const QColor CBaumGelb(255, 255, 155);
// Prefix for the context names passed to Aktion and RegisterException.
const QString CKtx = QStringLiteral("TZEV_InvArtabw_MainFrm.");
}  // namespace

// A client is refused only when the session's barred text rights name it. For example, client
// number 12 is refused when the set contains "mand12".
bool MandantFuerAngBenutzerZulaessig(const TMandantEintrag& m) {
    return !TQLNProgramm::Sitzung().VerweigerteTextRechte.contains(QStringLiteral("mand%1").arg(m.Nummer));
}

TZEV_InvArtabw_MainFrm::TZEV_InvArtabw_MainFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_InvArtabw_MainFrm"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Abwertungsregeln")));
    // The combo box fill below replaces this year with the last listed year, but the manager
    // already needs a year here.
    FAktWirtsJahr = TZEV_InvArtAbw_Mani::AktWirtschaftsjahr();  // a bad STARTMON stops here
    FMani.SetWirtsJahr(FAktWirtsJahr);
    FMandanten.Laden();

    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Abwertungsregeln"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    auto* oben = new QHBoxLayout;
    auto* grpSel = new QGroupBox(QStringLiteral("Selektionskriterien:"), this);
    auto* form = new QFormLayout(grpSel);
    cbWirtsJahr = new QComboBox(grpSel);
    cbWirtsJahr->setObjectName(QStringLiteral("cbWirtsJahr"));
    auto* lblWj = new QLabel(QStringLiteral("&Wirtschaftsjahr:"), grpSel);
    lblWj->setBuddy(cbWirtsJahr);
    form->addRow(lblWj, cbWirtsJahr);
    mandAuswahl = new TZEV_MandantAuswahlView(grpSel);
    mandAuswahl->setMaximumHeight(120);
    auto* lblMand = new QLabel(QStringLiteral("&Mandanten:"), grpSel);
    lblMand->setBuddy(mandAuswahl);
    form->addRow(lblMand, mandAuswahl);
    oben->addWidget(grpSel, 2);
    auto* grpAnz = new QGroupBox(QStringLiteral("Anzeigeoptionen"), this);
    auto* la = new QVBoxLayout(grpAnz);
    rbFlach = new QRadioButton(QStringLiteral("Flache Liste aller Regeln"), grpAnz);
    rbBaum = new QRadioButton(QStringLiteral("Nach Warengruppe gruppiert"), grpAnz);
    cbVererbt = new QCheckBox(QStringLiteral("Vererbte Regeln einblenden"), grpAnz);
    cbOhneEigene = new QCheckBox(QStringLiteral("Warengruppen ohne eigene Regeln ausblenden"), grpAnz);
    // The two check boxes only affect the tree and are enabled only while the tree is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{rbFlach, rbBaum, cbVererbt, cbOhneEigene}) la->addWidget(w);
    la->addStretch(1);
    oben->addWidget(grpAnz, 1);
    layout->addLayout(oben);

    pcListen = new QStackedWidget(this);
    vtFlach = new TVTQLNVRList(pcListen);
    vtFlach->setObjectName(QStringLiteral("vtFlach"));
    vtFlach->setRootIsDecorated(false);
    vtFlach->SetOddRowColor(false);
    vtBaum = new TVTQLNVRList(pcListen);
    vtBaum->setObjectName(QStringLiteral("vtBaum"));
    vtBaum->SetOddRowColor(false);
    // The tree gets a precedence rule for sorting that is given the inherited-flag column.
    vtBaum->SortVorrang = [](const TVRRow& a, const TVRRow& b) { return InvArtAbwBaumVorrang(a, b, CSpVererbt); };
    for (TVTQLNVRList* l : {vtFlach, vtBaum}) {
        connect(l->header(), &QHeaderView::sectionClicked, this, [this] {
            FSortGewaehlt = true;
            FlachFaerben();
        });
        // The clicked column is passed on, so RegelBearbeiten can open the editor on the matching
        // page.
        connect(l, &QAbstractItemView::doubleClicked, this, [this, l](const QModelIndex& i) {
            RegelBearbeiten(l->Model().RowOf(i), i.column());
        });
        pcListen->addWidget(l);
    }
    layout->addWidget(pcListen, 1);

    auto* reihe = new QHBoxLayout;
    btnNeuanlage = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Neuanlage"), "btnNeuanlage");
    btnBearbeiten = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Bearbeiten"), "btnBearbeiten");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Loeschen"), "btnLoeschen");
    btnDrucken = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Drucken"), "btnDrucken");
    btnUebernehmen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Übernehmen"), "btnUebernehmen");
    btnUebernehmen->setToolTip(QStringLiteral("Übernimmt alle Regeln aus einem zu wählenden Jahr für dieses Wirtschaftsjahr"));
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden"), "btnBeenden");
    layout->addLayout(reihe);

    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNeuanlage, &QPushButton::clicked, this, &TZEV_InvArtabw_MainFrm::btnNeuanlageClick);
    // The button passes column -1, which maps to no particular start page.
    connect(btnBearbeiten, &QPushButton::clicked, this, [this] { RegelBearbeiten(AktListe()->FocusedRow(), -1); });
    connect(btnLoeschen, &QPushButton::clicked, this, &TZEV_InvArtabw_MainFrm::btnLoeschenClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TZEV_InvArtabw_MainFrm::btnDruckenClick);
    connect(btnUebernehmen, &QPushButton::clicked, this, &TZEV_InvArtabw_MainFrm::btnUebernehmenClick);
    // Queued: the editor must not see the key that opened it.
    for (const auto& [taste, knopf] : {std::pair{QKeySequence(Qt::Key_F3), btnNeuanlage},
                                       std::pair{QKeySequence(Qt::Key_F4), btnBearbeiten},
                                       std::pair{QKeySequence(Qt::Key_Delete), btnLoeschen},
                                       std::pair{QKeySequence(QStringLiteral("Ctrl+P")), btnDrucken}})
        connect(new QShortcut(taste, this), &QShortcut::activated, knopf, &QPushButton::click, Qt::QueuedConnection);

    // The session's client is preselected. If it is not among the loaded clients, the selection
    // stays empty and the first client is selected instead.
    mandAuswahl->Laden(FMandanten.Eintraege());
    mandAuswahl->SelMand_Set({TQLNProgramm::GetMandant()});
    if (mandAuswahl->SelMand_Get().isEmpty() && !FMandanten.Eintraege().isEmpty())
        mandAuswahl->SelMand_Set({FMandanten.Eintraege().first().Nummer});
    // Filled before the index-changed connection exists and with signals blocked, so filling
    // triggers no reload.
    WirtsJahreFuellen();
    rbFlach->setChecked(true);
    // Disabled because the flat list is shown first; the toggled handler enables them together
    // with the tree.
    cbVererbt->setEnabled(false);
    cbOhneEigene->setEnabled(false);
    connect(cbWirtsJahr, &QComboBox::currentIndexChanged, this, [this] {
        const QDate d = cbWirtsJahr->currentData().toDate();
        // Picking the year that is already active does not reload.
        if (!d.isValid() || d == FAktWirtsJahr) return;
        FAktWirtsJahr = d;
        FMani.SetWirtsJahr(d);
        ListenAnzeigen();
    });
    connect(mandAuswahl, &TZEV_MandantAuswahlView::AuswahlGeaendert, this, &TZEV_InvArtabw_MainFrm::ListenAnzeigen);
    connect(rbBaum, &QRadioButton::toggled, this, [this](bool baum) {
        pcListen->setCurrentWidget(baum ? vtBaum : vtFlach);
        cbVererbt->setEnabled(baum);
        cbOhneEigene->setEnabled(baum);
    });
    connect(cbVererbt, &QCheckBox::toggled, this, &TZEV_InvArtabw_MainFrm::Sichtbarkeit);
    connect(cbOhneEigene, &QCheckBox::toggled, this, &TZEV_InvArtabw_MainFrm::Sichtbarkeit);
    resize(1100, 680);
    SetQLNFormPosStoreMode(2);
    // The first fill happens only after all widgets and connections exist.
    ListenAnzeigen();
}

TZEV_InvArtabw_MainFrm::~TZEV_InvArtabw_MainFrm() = default;

void TZEV_InvArtabw_MainFrm::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    // Rights are checked once, on the first show. Without the right, new, edit and delete are
    // disabled, while print, copy and exit stay enabled.
    if (FGezeigt) return;
    FGezeigt = true;
    const bool pflegen = TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"), false);
    for (QPushButton* b : {btnLoeschen, btnNeuanlage, btnBearbeiten}) b->setEnabled(pflegen);
}

void TZEV_InvArtabw_MainFrm::WirtsJahreFuellen() {
    const QSignalBlocker sperre(cbWirtsJahr);
    cbWirtsJahr->clear();
    for (const QDate& d : TZEV_InvArtAbw_Mani::Wirtschaftsjahre())
        cbWirtsJahr->addItem(TZEV_InvArtAbw_Mani::WirtsJahrText(d), d);
    // Selects the last year in the list and passes it to the manager, so the window opens on that
    // year.
    cbWirtsJahr->setCurrentIndex(cbWirtsJahr->count() - 1);
    FAktWirtsJahr = cbWirtsJahr->currentData().toDate();
    FMani.SetWirtsJahr(FAktWirtsJahr);
}

bool TZEV_InvArtabw_MainFrm::BaumAktiv() const { return rbBaum->isChecked(); }
TVTQLNVRList* TZEV_InvArtabw_MainFrm::AktListe() const { return BaumAktiv() ? vtBaum : vtFlach; }

// Creates the seven fixed columns in the order of CSpWG to CSpMand. The four hidden ones (width 0)
// hold the group key, rule id, own-rules flag and inherited flag.
void TZEV_InvArtabw_MainFrm::SpaltenZuruecksetzen(TVTQLNVRList& l) {
    l.ClearColumns();
    l.AddColumn(QStringLiteral("Warengruppe"), 220);
    l.AddColumn(QStringLiteral("Warengruppe"), 0, false);
    l.AddColumn(QString(), 0, false);
    l.AddColumn(QString(), 0, false);
    l.AddColumn(QString(), 0, false);
    l.AddColumn(QStringLiteral("Typ"), 200);
    l.AddColumn(QStringLiteral("Mandant"), 150);
}

// Adds groups of four columns (description, hidden key, code, percent) until there are enough for
// anzahl details. For example, 15 columns give (15-7)/4 = 2 groups, so anzahl 3 adds a third group
// and reaches 19 columns. Columns are never removed here.
void TZEV_InvArtabw_MainFrm::DetailSpalten(int anzahl) {
    for (TVTQLNVRList* l : {vtFlach, vtBaum})
        while ((l->Columns().size() - CSpDetail) / FAnzahlRepetitiveColumns < anzahl) {
            l->AddColumn(QString(), 150);
            l->AddColumn(QString(), 0, false);
            const int kz = l->AddColumn(QStringLiteral("ABw.-Kz"), 60);
            l->Columns()[kz].Alignment = Qt::AlignCenter;
            const int p = l->AddColumn(QStringLiteral("%"), 50);
            l->Columns()[p].Alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    FAktRegelDetailsCount = std::max(FAktRegelDetailsCount, anzahl);
}

QString TZEV_InvArtabw_MainFrm::MandText(const QList<TIntPair>& mands) const {
    QStringList namen;
    for (const TIntPair& m : mands) namen << FMandanten.NameVon(m);
    return namen.join(QStringLiteral(", "));
}

// The first seven cells follow the fixed column order: column 0 text, group key, id as text, own
// flag (false), inherited flag, type, clients. Four cells follow for each detail. The detail
// columns are grown first, so every cell has a column.
QList<QVariant> TZEV_InvArtabw_MainFrm::Zellen(const TZEV_Inv_ArtAbwert_Regel_Base& r, const QString& spalte0,
                                               const QString& wg, const QString& mandText, bool vererbt) {
    DetailSpalten(int(r.Details().size()));
    QList<QVariant> z{spalte0, wg, TIntTrioText::AlsText(r.Id), false, vererbt, r.TypText(), mandText};
    for (const TZEV_InvArtAbwert_Detail& d : r.Details())
        z << d.Bezeichnung << d.Schluessel << d.AbwKz
          << QStringLiteral("%1\u00A0%").arg(TZEV_InvArtAbw_Mani::GetProzent_4_AbwKz(d.AbwKz));  // kept on one line in print
    return z;
}

// Runs in four numbered steps, and step 1 must come before ListenFuellen clears the rows it reads.
// Errors are reported rather than passed on, so a failed read leaves the window open.
void TZEV_InvArtabw_MainFrm::ListenAnzeigen() {
    try {
        // 1. what had the focus, unless a new rule is to get it
        if (TVRRow* f = AktListe()->FocusedRow()) {
            // A rule id stored before the call (a new or changed rule) wins over the focused row.
            // Otherwise the focused rule's id is remembered.
            if (FStoredRegelIDBeforeReload.IsEmpty()) TIntTrioText::AusText(f->Text(CSpId), FStoredRegelIDBeforeReload);
            // For a rule row, the group is its owner's parent row; for a group row, it is the row
            // itself. A rule row with no parent group gives a null group and so no remembered
            // group.
            const TVRRow* gruppe = f->Tag == 1 && f->Owner ? f->Owner->ParentRow() : f;
            FStoredRegelWGBeforeReload = gruppe ? gruppe->Text(CSpWGKey) : QString();
        }
        const QList<TIntPair> sel = mandAuswahl->SelMandIds_Get();
        {
            const TAktualisierung fl(*vtFlach), ba(*vtBaum);  // ended also when a read fails
            ListenFuellen(sel);
        }
        // 4. order, columns, focus
        for (TVTQLNVRList* l : {vtFlach, vtBaum}) {
            // The client column is only useful when more than one client is selected.
            l->SetColumnVisible(CSpMand, sel.size() > 1);
            // Without a user sort, both lists are sorted ascending by type.
            const int spalte = FSortGewaehlt && l->SortColumn() >= 0 ? l->SortColumn() : CSpTyp;
            l->SortByColumn(spalte, FSortGewaehlt ? l->SortOrder() : Qt::AscendingOrder);
            l->expandAll();
        }
        FlachFaerben();
        Sichtbarkeit();
        TVRRow* ziel = nullptr;
        // Only the flat list is searched by id. If several visible rows match, the last one is
        // selected.
        for (TVRRow* r : vtFlach->VisibleRows())
            if (!FStoredRegelIDBeforeReload.IsEmpty() && r->Text(CSpId) == TIntTrioText::AlsText(FStoredRegelIDBeforeReload))
                ziel = r;
        if (ziel) vtFlach->SelectRow(ziel);
        // Searches depth first for a group row (Tag 0) whose key is the remembered one, and
        // returns the first match.
        std::function<TVRRow*(TVRList&)> suche = [&](TVRList& list) -> TVRRow* {
            for (int i = 0; i < list.Count(); ++i) {
                TVRRow& r = list.Row(i);
                if (r.Tag == 0 && r.Text(CSpWGKey) == FStoredRegelWGBeforeReload) return &r;
                if (r.HasChildren())
                    if (TVRRow* x = suche(r.ChildList())) return x;
            }
            return nullptr;
        };
        if (TVRRow* g = FStoredRegelWGBeforeReload.isNull() ? nullptr : suche(vtBaum->Rows())) vtBaum->SelectRow(g);
        // Both are cleared so the next reload again takes its focus from the focused row.
        FStoredRegelIDBeforeReload = {};
        FStoredRegelWGBeforeReload = QString();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CKtx + QStringLiteral("ListenAnzeigen"), e, true);
    }
}

// Rows 1, 3, 5… get the yellow background and the others none. Because this goes by position, it
// must run again after every sort.
void TZEV_InvArtabw_MainFrm::FlachFaerben() {
    // every second row as shown, so after each sort
    for (int i = 0; i < vtFlach->Rows().Count(); ++i) vtFlach->Rows().Row(i).Farbe = i % 2 ? CFlachGelb : QColor();
    vtFlach->viewport()->update();
}

void TZEV_InvArtabw_MainFrm::ListenFuellen(const QList<TIntPair>& sel) {
    // 2. empty lists, the tree of goods groups
    vtFlach->Rows().Clear();
    SpaltenZuruecksetzen(*vtFlach);
    SpaltenZuruecksetzen(*vtBaum);
    // Reset to 0 and then raised to 1 by DetailSpalten(1), so at least one detail group exists
    // even with no rules.
    FAktRegelDetailsCount = 0;
    DetailSpalten(1);
    FWGBaum.Laden();
    TZEV_SimpleTreeNodeViewer<QString> viewer;
    // Group rows get seven cells, like rule rows, with empty id and type and false own and
    // inherited flags. Their Tag stays 0, which tells them apart from rule rows (Tag 1).
    viewer.OnRow = [this](TZEV_TreeNode<QString>& n, TVRRow& row) {
        row.Cells = {FWGBaum.Text(n.Data()), n.Data(), QString(), false, false, QString(), QString()};
        row.Farbe = CBaumGelb;
        row.Fett = true;
    };
    viewer.FillVRList(FWGBaum.Wurzel(), *vtBaum, true);
    // 3. the rules for the chosen clients
    if (!sel.isEmpty()) {
        const QList<TZEV_Inv_ArtAbwert_Regel_Base> regeln = FMani.GetRegeln();
        for (const TZEV_Inv_ArtAbwert_Regel_Base& r : regeln) {
            QString mand = QStringLiteral("Alle Mandanten");
            // A rule with no client applies to all. Otherwise it is shown only for the selected
            // clients it names. For example, selection {A,B,C} and a rule for {B,D} give the text
            // "B", a rule for {D} is skipped, and a rule for {A,B,C} shows "Alle sel. Mandanten".
            if (r.Zuordnung.MandCount() > 0) {
                QList<TIntPair> schnitt;
                for (const TIntPair& m : sel)
                    if (r.Zuordnung.ContainsMandant(m)) schnitt << m;
                if (schnitt.isEmpty()) continue;
                mand = schnitt.size() == sel.size() ? QStringLiteral("Alle sel. Mandanten") : MandText(schnitt);
            }
            // In the flat list, column 0 lists the rule's goods groups and the group-key cell
            // stays empty.
            const QString wg = r.Zuordnung.WGCount() ? r.Zuordnung.WGArray().join(QStringLiteral(", "))
                                                     : QStringLiteral("Alle WG");
            TVRRow& row = vtFlach->Rows().AddRow(Zellen(r, wg, QString(), mand, false));
            row.Tag = 1;
        }
        const auto wirksam = WirksameRegeln(*FWGBaum.Wurzel(), regeln, sel);
        std::function<void(TVRList&)> alle = [&](TVRList& list) {
            const int n = list.Count();
            for (int i = 0; i < n; ++i) {
                TVRRow& g = list.Row(i);
                if (g.Tag != 0) continue;
                if (g.HasChildren()) alle(g.ChildList());
                const QString w = g.Text(CSpWGKey);
                // A group missing from the result gets a default value, so no own rules and no
                // rule rows.
                const TZEV_InvArtAbw_WGErgebnis e = wirksam.value(w);
                g.Cells[CSpEigene] = e.EigeneRegeln;
                for (const TZEV_InvArtAbw_WirksameRegel& wr : e.Regeln) {
                    // wr.Regel indexes into the list read above, and the entries of wr.Positionen
                    // index into sel; they give the clients for which the rule is in effect here.
                    const TZEV_Inv_ArtAbwert_Regel_Base& r = regeln[wr.Regel];
                    QList<TIntPair> mands;
                    for (const int p : wr.Positionen) mands << sel[p];
                    const bool alleSel = mands.size() == sel.size();
                    // "Alle Mandanten" only when the rule covers every selected client and the
                    // selection holds every loaded client.
                    const QString mand = alleSel && FMandanten.Eintraege().size() == sel.size()
                                             ? QStringLiteral("Alle Mandanten")
                                             : (alleSel ? QStringLiteral("Alle sel. Mandanten") : MandText(mands));
                    // In the tree, column 0 shows the rule type and the group-key cell holds this
                    // group's key.
                    TVRRow& rr = g.ChildList().AddRow(Zellen(r, r.TypText(), w, mand, wr.Vererbt));
                    rr.Tag = 1;
                    // Inherited rule rows are shown disabled.
                    rr.Disabled = wr.Vererbt;
                }
            }
        };
        alle(vtBaum->Rows());
    }
}

// Rule rows are hidden when they are inherited and inherited rules are not wanted. Group rows are
// hidden when they have no own rules and such groups are to be hidden. Hiding a group also hides
// all its children.
void TZEV_InvArtabw_MainFrm::Sichtbarkeit() {
    const bool vererbt = cbVererbt->isChecked(), ohneEigene = cbOhneEigene->isChecked();
    std::function<void(TVRList&, const QModelIndex&)> walk = [&](TVRList& list, const QModelIndex& parent) {
        for (int i = 0; i < list.Count(); ++i) {
            TVRRow& r = list.Row(i);
            const bool weg = r.Tag == 1 ? (r.Cells.value(CSpVererbt).toBool() && !vererbt)
                                        : (ohneEigene && !r.Cells.value(CSpEigene).toBool());
            vtBaum->setRowHidden(i, parent, weg);
            if (r.HasChildren()) walk(*r.Children, vtBaum->Model().index(i, 0, parent));
        }
    };
    walk(vtBaum->Rows(), {});
}

// Created on first use as a child of this window, so it is deleted with it. Its check compares the
// finished rule with the manager's rules as read at the time of the check.
TZEV_InvArtAbwert_RegelEditFrm& TZEV_InvArtabw_MainFrm::Editor() {
    if (!FEditor) {
        FEditor = new TZEV_InvArtAbwert_RegelEditFrm(this);
        FEditor->Pruefen = [this](const TZEV_Inv_ArtAbwert_Regel_Base& r) {
            return TZEV_InvArtAbw_Mani::Konkurrenz(r, FMani.GetRegeln());
        };
    }
    return *FEditor;
}

// A rule with no clients concerns every loaded client, so all of them must be allowed. Otherwise
// every loaded client the rule names must be allowed. Clients that are not loaded are not checked.
bool TZEV_InvArtabw_MainFrm::RegelZulaessig(const TZEV_Inv_ArtAbwert_Regel_Base& r) const {
    for (const TMandantEintrag& m : FMandanten.Eintraege())
        if ((r.Zuordnung.MandCount() == 0 || r.Zuordnung.ContainsMandant(m.Id)) && !MandantFuerAngBenutzerZulaessig(m))
            return false;
    return true;
}

std::optional<TZEV_Inv_ArtAbwert_Regel_Base> TZEV_InvArtabw_MainFrm::RegelVonZeile(TVRRow* row) {
    // No focused row shows a message. A group row, or an id the manager no longer finds, returns
    // nothing without a message.
    if (!row) {
        TQLNInfo::ShowMeldung(0, {QStringLiteral("Regel")}, QStringLiteral("STANDARD"), 1111);
        return std::nullopt;
    }
    TIntTrio id;
    if (!TIntTrioText::AusText(row->Text(CSpId), id)) return std::nullopt;  // a group row
    std::optional<TZEV_Inv_ArtAbwert_Regel_Base> r = FMani.GetRegelForRegelID(id);
    if (!r) return std::nullopt;
    if (!RegelZulaessig(*r)) {
        TQLNInfo::ShowMeldung(0, {}, QStringLiteral("INVARTAB"), 1005);
        return std::nullopt;
    }
    return r;
}

void TZEV_InvArtabw_MainFrm::btnNeuanlageClick() {
    Aktion(CKtx + QStringLiteral("btnNeuanlageClick"), [this] {
        if (!TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"))) return;
        if (!Editor().ExecuteNeu(mandAuswahl->SelMandIds_Get()) || !Editor().Regel()) return;
        FStoredRegelIDBeforeReload = FMani.BucheRegelNeuanlage(*Editor().Regel());
        ListenAnzeigen();
    });
}

void TZEV_InvArtabw_MainFrm::RegelBearbeiten(TVRRow* row, int column) {
    Aktion(CKtx + QStringLiteral("RegelBearbeiten"), [&] {
        if (!TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"))) return;
        const std::optional<TZEV_Inv_ArtAbwert_Regel_Base> r = RegelVonZeile(row);
        if (!r) return;
        // In the tree, a rule that belongs to more than one goods group is shown under each of
        // them, so editing needs a confirmation.
        if (BaumAktiv() && r->Zuordnung.WGCount() > 1 &&
            TQLNInfo::ShowMeldung(4, {}, QStringLiteral("INVARTAB"), 1001) != mrJa)
            return;
        TInvArtAbwEditStart start = esUndefined;
        QString key;
        // Column 0 opens the goods-group page and the client column opens the client page. A
        // detail column opens the details page with the key of that detail. For example, column 14
        // gives d = (14-7)/4 = 1 and reads the key from column 7+4+1 = 12.
        if (column == CSpWG) start = esWarengruppe;
        else if (column == CSpMand) start = esMandant;
        else if (column >= CSpDetail) {
            start = esRegeldetails;
            const int d = (column - CSpDetail) / FAnzahlRepetitiveColumns;
            key = row->Text(CSpDetail + FAnzahlRepetitiveColumns * d + 1);
        }
        if (!Editor().ExecuteAendern(*r, start, key) || !Editor().Regel()) return;
        FMani.BucheRegelAenderung(*Editor().Regel());
        // The id of the rule as it was loaded is stored, so the reload focuses it.
        FStoredRegelIDBeforeReload = r->Id;
        ListenAnzeigen();
    });
}

void TZEV_InvArtabw_MainFrm::btnLoeschenClick() {
    Aktion(CKtx + QStringLiteral("btnLoeschenClick"), [this] {
        if (!TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"))) return;
        const std::optional<TZEV_Inv_ArtAbwert_Regel_Base> r = RegelVonZeile(AktListe()->FocusedRow());
        if (!r) return;
        // Deleting in the tree a rule that spans two or more groups asks a different question than
        // deleting elsewhere. Only the answer mrJa deletes.
        const int antwort = BaumAktiv() && r->Zuordnung.WGCount() >= 2
                                ? TQLNInfo::ShowMeldung(4, {}, QStringLiteral("INVARTAB"), 1002)
                                : TQLNInfo::ShowMeldung(4, {QStringLiteral("die Regel")}, QStringLiteral("STANDARD"), 1112);
        if (antwort != mrJa) return;
        FMani.BucheRegelLoeschung(r->Id);
        ListenAnzeigen();
    });
}

bool TZEV_InvArtabw_MainFrm::btnDruckenClick() {
    bool gedruckt = false;
    Aktion(CKtx + QStringLiteral("btnDruckenClick"), [&] {
        TVTQLNVRList& l = *AktListe();
        TZEV_VirtualTreePrinter drucker(l);
        drucker.SetTitel(QStringLiteral("Abwertungsregeln"));
        drucker.SetOptionen(CVTPrintSeitenbreite | CVTPrintQuerformat);
        drucker.AddParameterZeile(QStringLiteral("Wirtschaftsjahr"), cbWirtsJahr->currentText());
        if (FMandanten.Eintraege().size() > 1)
            drucker.AddParameterZeile(QStringLiteral("Mandanten"), MandText(mandAuswahl->SelMandIds_Get()));
        // In the tree, column 0 holds the rule type, so its header is renamed for printing. It is
        // restored on both the normal and the exception path, and the exception is then passed on
        // to Aktion.
        if (BaumAktiv()) l.Columns()[CSpWG].Header = QStringLiteral("Typ");
        try {
            gedruckt = drucker.Drucken(this);
        } catch (...) {
            l.Columns()[CSpWG].Header = QStringLiteral("Warengruppe");
            throw;
        }
        l.Columns()[CSpWG].Header = QStringLiteral("Warengruppe");
    });
    return gedruckt;
}

void TZEV_InvArtabw_MainFrm::btnUebernehmenClick() {
    Aktion(CKtx + QStringLiteral("btnUebernehmenClick"), [this] {
        if (!TQLNProgramm::UserRechtPruefen(QStringLiteral("pqr"))) return;
        TZEV_InvArtAbw_CopyVorjahrFrm dlg(this);
        // If Fuellen returns false, no earlier year is offered, a hint is shown and nothing is
        // copied.
        if (!dlg.Fuellen(TZEV_InvArtAbw_Mani::Wirtschaftsjahre(), FAktWirtsJahr)) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Es gibt kein früheres Wirtschaftsjahr, aus dem Regeln übernommen werden können."));
            return;
        }
        if (dlg.ShowModal() != QDialog::Accepted) return;
        // A copy needs both the dialog's accept and a yes to the confirmation that names the
        // current year.
        if (TQLNInfo::ShowMeldung(4, {cbWirtsJahr->currentText()}, QStringLiteral("AGEING"), 1003) != mrJa) return;
        FMani.KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(FAktWirtsJahr, dlg.Gewaehlt());
        ListenAnzeigen();
    });
}

// Opening the configurator checks the right "pq", while the actions inside the window check "pqr".
bool TInvArtAbwConfigurator::RechtFuerKonfigVorhanden(const TXKConfiguratorClass&) {
    return TQLNProgramm::UserRechtPruefen(QStringLiteral("pq"));
}

// Shows the window modally, with "TZEV_InvArtabw_MainFrm" plus id as its init key. Returns false
// only when building or showing it throws.
bool TInvArtAbwConfigurator::Execute(const QString& id) {
    try {
        TZEV_InvArtabw_MainFrm frm(nullptr);
        frm.QLNFormInit(QStringLiteral("TZEV_InvArtabw_MainFrm") + id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TInvArtAbwConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_InvArtAbw() {
    // The static counter makes the registration happen on the first call only, however often this
    // is called.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TInvArtAbwConfigurator>(), QStringLiteral("InvArtAbw"),
                           QStringLiteral("Abwertungsregeln"),
                           QStringLiteral("Anlegen und Bearbeiten von Regeln zur Abwertung von Artikeln im Rahmen der Inventur"),
                           QStringLiteral("Inventur, Abwertungskennzeichen, Abwerten"));
}

/*
 * Lists the rules for alternative size runs in a tree, shows the size-run assignment of the
 * selected rule below it, and lets rules be created, changed or deleted through a lazily made
 * editor dialog. Each change goes through FalternGGmani and is followed by RegelnLaden, which
 * reloads FListAAGGBDaten and rebuilds the tree. Tree rows find their rule through the hidden
 * Position column, whose number indexes FListAAGGBDaten. The configurator class opens the form
 * modally, and InitUnit_XKaaggbedingung registers it under "aagb".
 */
#include "TfrmXKaaggbedingung.h"

#include "TZEV_AAGGRegeln.h"
#include "TZEV_XKAAGGBedingung_RegelEdtFrm.h"
#include "TZEV_XKAAGG_Helper.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace TZEV_AAGGRegeln;

TfrmXKaaggbedingung::TfrmXKaaggbedingung(QWidget* parent)
    : TQLNForm(parent), FDataContainer(std::make_unique<TDataContainer>()) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Regeln für alternative Größengänge")));
    setMinimumSize(900, 500);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Regeln für Alternative Größengänge"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    auto* grpRegeln = new QGroupBox(QStringLiteral("Übersicht über Ihre Regeln"), this);
    auto* lr = new QVBoxLayout(grpRegeln);
    // The six visible columns get width 140. The last column, "Position", is added with width 0
    // and false, and RegelVon reads the rule's index from it.
    vtRegeln = new TVTQLNVRList(grpRegeln);
    vtRegeln->setObjectName(QStringLiteral("vtRegeln"));
    for (const char* s : {"GG Typ", "Zugeordneter GG", "Zu verwendender GG", "Bedingung", "Merkmal", "Wert"})
        vtRegeln->AddColumn(QString::fromUtf8(s), 140);
    vtRegeln->AddColumn(QStringLiteral("Position"), 0, false);
    vtRegeln->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lr->addWidget(vtRegeln);
    layout->addWidget(grpRegeln, 3);
    grpZuordnung = new QGroupBox(QStringLiteral("Zuordnung des Größengangs der ausgewählten Regel"), this);
    auto* lz = new QVBoxLayout(grpZuordnung);
    vtZuordnung = new TVTQLNVRList(grpZuordnung);
    vtZuordnung->setObjectName(QStringLiteral("vtZuordnung"));
    vtZuordnung->setRootIsDecorated(false);
    lz->addWidget(vtZuordnung);
    layout->addWidget(grpZuordnung, 1);
    auto* reihe = new QHBoxLayout;
    btnAnlegen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Anlegen"), "btnAnlegen");
    btnBearbeiten = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Bearbeiten"), "btnBearbeiten");
    btnLoeschen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Loeschen"), "btnLoeschen");
    btnLoeschen->setToolTip(QStringLiteral("Loeschen sie den selektierten Eintrag."));
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden"), "btnBeenden");
    layout->addLayout(reihe);

    connect(vtRegeln, &TVTQLNVRList::RowSelected, this, &TfrmXKaaggbedingung::Fokussiert);
    connect(vtRegeln, &TVTQLNVRList::RowActivated, this, &TfrmXKaaggbedingung::RegelBearbeiten);
    connect(btnAnlegen, &QPushButton::clicked, this, &TfrmXKaaggbedingung::btnAnlegenClick);
    // Edit works on the first selected row only, even though the tree allows extended selection.
    connect(btnBearbeiten, &QPushButton::clicked, this, [this] {
        const QList<TVRRow*> sel = vtRegeln->SelectedRows();
        if (!sel.isEmpty()) RegelBearbeiten(sel.first());
    });
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmXKaaggbedingung::btnLoeschenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    // Queued: the editor must not see the key that opened it (F4 is its "Weiter").
    for (const auto& [taste, knopf] : {std::pair{Qt::Key_F4, btnAnlegen}, std::pair{Qt::Key_F3, btnBearbeiten},
                                       std::pair{Qt::Key_Delete, btnLoeschen}})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, knopf, &QPushButton::click,
                Qt::QueuedConnection);
    resize(1000, 600);
    SetQLNFormPosStoreMode(2);

    // The helper is loaded before RegelnLaden because RegelnLaden's value-to-text callback calls
    // Wert2Text on it.
    TZEV_XKAAGG_Helper::Instanz().Laden();
    QStringList namen, texte;
    // The two name tables are paired by position, with keys from the first call and texts from the
    // second. If their lengths differ, entries past the shorter list are dropped.
    FDataContainer->GetGGNameTab(namen, false, false);
    FDataContainer->GetGGNameTab(texte, true, true);
    for (int i = 0; i < namen.size() && i < texte.size(); ++i) FGGDict.insert(namen[i], texte[i]);
    for (const TZEV_GGTYDaten& t : FalternGGmani.GGTYList_Get()) FGGTypDict.insert(t.Typ, t.Text);
    // The dictionaries must be filled before this call, because both the overview and the editor
    // read them.
    RegelnLaden();
}

TfrmXKaaggbedingung::~TfrmXKaaggbedingung() = default;

void TfrmXKaaggbedingung::RegelnLaden() {
    Aktion(QStringLiteral("TfrmXKaaggbedingung.RegelnLaden"), [this] {
        vtRegeln->BeginUpdate();
        vtRegeln->Rows().Clear();
        // The list is replaced on every reload, so any pointer that RegelVon returned earlier
        // points into the old data.
        FListAAGGBDaten = FalternGGmani.AAGG_Mit_Bedingungen_Get();
        UebersichtFuellen(vtRegeln->Rows(), FListAAGGBDaten, FGGDict, FGGTypDict,
                          [](int typ, const QString& w) { return TZEV_XKAAGG_Helper::Instanz().Wert2Text(typ, w); });
        vtRegeln->EndUpdate();
        // The tree is expanded only so that the width measurement also covers child rows. It is
        // collapsed again afterwards.
        vtRegeln->expandAll();
        // Only the columns before CSpPos are sized to their contents; the Position column stays at
        // width 0.
        for (int c = 0; c < CSpPos; ++c) vtRegeln->resizeColumnToContents(c);
        // The type column sits at the tree's indentation, so it is widened by that amount to keep
        // its text from being cut off.
        vtRegeln->setColumnWidth(CSpTyp, vtRegeln->columnWidth(CSpTyp) + vtRegeln->indentation());
        vtRegeln->collapseAll();
        // After a rebuild nothing is selected. The buttons and the assignment group stay off until
        // Fokussiert runs for a row.
        btnLoeschen->setEnabled(false);
        btnBearbeiten->setEnabled(false);
        grpZuordnung->setVisible(false);
    }, 15);
}

const TZEV_AAGGDaten* TfrmXKaaggbedingung::RegelVon(const TVRRow* row) const {
    if (!row) return nullptr;
    // The stored number must lie within FListAAGGBDaten. Any other value gives nullptr, and
    // callers treat that as "no rule".
    const int i = row->Cells.value(CSpPos).toInt();
    return i >= 0 && i < FListAAGGBDaten.size() ? &FListAAGGBDaten[i] : nullptr;
}

void TfrmXKaaggbedingung::Fokussiert(TVRRow* row) {
    try {
        grpZuordnung->setVisible(row != nullptr);
        // Only rows with a non-empty type cell count as rules that can be edited or deleted. The
        // group is shown for any selected row.
        const bool regelZeile = row && !row->Text(CSpTyp).isEmpty();
        btnLoeschen->setEnabled(regelZeile);
        btnBearbeiten->setEnabled(regelZeile);
        vtZuordnung->BeginUpdate();
        vtZuordnung->Clear();
        const TZEV_AAGGDaten* r = RegelVon(row);
        // The assignment table is cleared every time, and columns are only built when the rule's
        // size run can be loaded into the container. After that, AktGGSort describes that size
        // run.
        if (r && FDataContainer->GGGet(r->GG)) {
            const QList<int> spalten = Spalten(FDataContainer->AktGGSort);
            for (const int s : spalten) {
                vtZuordnung->AddColumn(SpaltenKopf(FDataContainer->AktGGSort.Slots[size_t(s)]), 60);
                vtZuordnung->Columns().last().Alignment = Qt::AlignCenter;
            }
            // The row of texts is added only when the rule has no size run to use in its place.
            // Otherwise only the column headers are shown.
            if (r->GGVerwenden.isEmpty()) {
                QList<QVariant> zeile;
                // A slot with no text at that index becomes an empty cell, so the row always has
                // one cell per column.
                for (const int s : spalten) zeile << (r->Texte.Index_InRange(s) ? r->Texte.Texte[size_t(s)] : QString());
                vtZuordnung->Rows().AddRow(zeile);
            }
        }
        vtZuordnung->EndUpdate();
        vtZuordnung->header()->setDefaultAlignment(Qt::AlignCenter);
        for (int c = 0; c < vtZuordnung->Columns().size(); ++c) vtZuordnung->resizeColumnToContents(c);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKaaggbedingung.Fokussiert"), e, true);
    }
}

TZEV_XKAAGGBedingung_RegelEdtFrm& TfrmXKaaggbedingung::Editor() {
    // The editor is created once with this form as its Qt parent and reused for every create and
    // edit. It gets references to the dictionaries and the container, so they must outlive it.
    if (!FRegelEdtFrm) FRegelEdtFrm = new TZEV_XKAAGGBedingung_RegelEdtFrm(FGGDict, FGGTypDict, *FDataContainer, this);
    return *FRegelEdtFrm;
}

void TfrmXKaaggbedingung::RegelBearbeiten(TVRRow* row) {
    const TZEV_AAGGDaten* r = RegelVon(row);
    if (!r) return;
    Aktion(QStringLiteral("TfrmXKaaggbedingung.RegelBearbeiten"), [&] {
        // The rule is copied before the editor runs, because RegelnLaden later replaces the list
        // that r points into. The old copy is what AAGGDatenAendern needs in order to find the
        // stored rule.
        const TZEV_AAGGDaten alt = *r;
        TZEV_AAGGDaten neu = alt;
        if (!Editor().Execute(false, neu)) return;
        // delete and post in one posting: a refused rule leaves the old one
        FalternGGmani.AAGGDatenAendern(alt, neu);
    }, 15);
    // The list is reloaded even when the editor was cancelled, which also clears the selection.
    RegelnLaden();
}

void TfrmXKaaggbedingung::btnAnlegenClick() {
    Aktion(QStringLiteral("TfrmXKaaggbedingung.btnAnlegenClick"), [&] {
        TZEV_AAGGDaten neu;
        // The editor's true flag means a new rule, and it starts from a cleared record.
        neu.Clear();
        if (!Editor().Execute(true, neu)) return;
        FalternGGmani.AAGGDatenBuchen(neu);
    }, 15);
    RegelnLaden();
}

void TfrmXKaaggbedingung::btnLoeschenClick() {
    const QList<TVRRow*> sel = vtRegeln->SelectedRows();
    const TZEV_AAGGDaten* r = sel.isEmpty() ? nullptr : RegelVon(sel.first());
    // Like the edit button, delete acts only on the first selected row, and only if that row is a
    // rule row with a non-empty type cell.
    if (!r || sel.first()->Text(CSpTyp).isEmpty()) return;
    Aktion(QStringLiteral("TfrmXKaaggbedingung.btnLoeschenClick"), [&] {
        if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Wollen Sie diese Regel wirklich löschen?"))) return;
        FalternGGmani.AAGGDatenLoeschen(*r);
    }, 15);
    RegelnLaden();
}

bool TXKaaggbedingungConfigurator::Execute(const QString& id) {
    try {
        TfrmXKaaggbedingung frm(nullptr);
        // The id is appended to the form's storage name, so each id keeps its own window settings.
        frm.QLNFormInit(QStringLiteral("frmStdaaggbedingungen") + id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKaaggbedingungConfigurator.Execute"), e, true);
        // An exception while the form is built or shown is registered and reported as false.
        // Normal closing returns true.
        return false;
    }
}

void InitUnit_XKaaggbedingung() {
    static int zaehler = 0;
    // The static counter makes only the first call register the configurator. Later calls return
    // at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKaaggbedingungConfigurator>(), QStringLiteral("aagb"),
                           QStringLiteral("Größengänge (alternative mit Regeln)"),
                           QStringLiteral("Legt Regeln für die Verwendung von bestimmten alternativen Größengängen fest"),
                           QStringLiteral("aagg, alternative, Größengang, Bedingung, gg, Regel"));
}

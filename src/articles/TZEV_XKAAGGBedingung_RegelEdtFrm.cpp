/*
 * Edits one rule in a two-page modal dialog. The first page picks the rule's type, the way of
 * assignment and a size run, and the sizes of that run become the columns of a one-row grid of
 * texts. The second page lists the rule's conditions, and each one is edited in its own dialog.
 * Execute fills the combos and grids from the given rule, shows the dialog and rebuilds the rule
 * from Maske only on acceptance. Buchen accepts only when Pruefen finds nothing to report, and
 * every way of cancelling asks first. FSlots holds the slot numbers behind the grid's columns and
 * is rebuilt together with them by ZuweisungAufbauen.
 */
#include "TZEV_XKAAGGBedingung_RegelEdtFrm.h"

#include "TDataContainer.h"
#include "TZEV_XKAAGGBedingung_BedingungEdtFrm.h"
#include "TZEV_XKAAGG_Helper.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace TZEV_AAGGRegeln;

namespace {
// Passed to ZeileVon so that a condition's stored value is shown as the partner's number and name
// or as the attribute's name.
QString W2T(int typ, const QString& wert) { return TZEV_XKAAGG_Helper::Instanz().Wert2Text(typ, wert); }
}  // namespace

TZEV_XKAAGGBedingung_RegelEdtFrm::TZEV_XKAAGGBedingung_RegelEdtFrm(const QMap<QString, QString>& ggDict,
                                                                   const QMap<QString, QString>& typDict,
                                                                   TDataContainer& daten, QWidget* parent)
    : TQLNForm(parent), FGGDict(ggDict), FTypDict(typDict), FDaten(daten) {
    setMinimumWidth(760);
    auto* aussen = new QVBoxLayout(this);
    lblHeader = new QLabel(this);
    TQLNFensterTeile::Ueberschrift(*lblHeader);
    aussen->addWidget(lblHeader);
    pcMain = new QTabWidget(this);
    auto* seite1 = new QWidget(pcMain);
    auto* l1 = new QVBoxLayout(seite1);
    l1->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie den Typ für Ihre Regel:"), seite1));
    cmbTyp = new QComboBox(seite1);
    l1->addWidget(cmbTyp);
    l1->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie aus, wie die Zuordnung stattfinden werden soll:"), seite1));
    cmbZuweisung = new QComboBox(seite1);
    l1->addWidget(cmbZuweisung);
    l1->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie aus, welcher Größengang eine Zuordnung erhalten soll:"), seite1));
    cmbGG = new QComboBox(seite1);
    l1->addWidget(cmbGG);
    pnlZuweisung = new QWidget(seite1);
    auto* lz = new QVBoxLayout(pnlZuweisung);
    lz->setContentsMargins(0, 0, 0, 0);
    lz->addWidget(new QLabel(QStringLiteral("Bitte tragen Sie die Zuweisungen für den Größengang unter den jeweiligen "
                                            "Größen ein:"), pnlZuweisung));
    vtZuweisung = new TVTQLNVRList(pnlZuweisung);
    vtZuweisung->setObjectName(QStringLiteral("vtZuweisung"));
    vtZuweisung->setRootIsDecorated(false);
    lz->addWidget(vtZuweisung, 1);
    l1->addWidget(pnlZuweisung, 100);
    l1->addStretch(1);  // keeps the combos together while no size run is chosen
    pcMain->addTab(seite1, QStringLiteral("Größengang"));

    auto* seite2 = new QWidget(pcMain);
    auto* l2 = new QVBoxLayout(seite2);
    l2->addWidget(new QLabel(QStringLiteral("Bitte geben Sie die Details für Ihre ausgewählte Bedingung an:"), seite2));
    vtBedingungen = new TVTQLNVRList(seite2);
    vtBedingungen->setObjectName(QStringLiteral("vtBedingungen"));
    vtBedingungen->setRootIsDecorated(false);
    // The five columns follow the order of the CBed enum. The last two, added with width 0, hold
    // the raw type and value that BedingungBearbeiten and Maske read back.
    vtBedingungen->AddColumn(QStringLiteral("Bedingung"), 160);
    vtBedingungen->AddColumn(QStringLiteral("Merkmal"), 180);
    vtBedingungen->AddColumn(QStringLiteral("Wert"), 260);
    vtBedingungen->AddColumn(QStringLiteral("BedingungTyp"), 0, false);
    vtBedingungen->AddColumn(QStringLiteral("WertA"), 0, false);
    // The empty last row is where a condition is added: clicking it opens the condition dialog for
    // a new entry.
    vtBedingungen->SetLeerzeile(true);
    vtBedingungen->SetZeilenLoeschbar(true);
    l2->addWidget(vtBedingungen, 1);
    pcMain->addTab(seite2, QStringLiteral("Bedingungen"));
    aussen->addWidget(pcMain, 1);

    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnBuchen = new QPushButton(QStringLiteral("&Buchen"), this);
    btnWeiter = new QPushButton(QStringLiteral("&Weiter"), this);
    for (QPushButton* b : {btnAbbrechen, btnBuchen, btnWeiter}) {
        b->setAutoDefault(false);
        reihe->addWidget(b);
    }
    aussen->addLayout(reihe);

    // Every cell of the size grid is edited as upper-case text of at most CAAGGTextLaenge
    // characters.
    TVRSpaltenEditor ed;
    ed.Art = TVRZellArt::Text;
    ed.MaxLaenge = CAAGGTextLaenge;
    ed.Grossbuchstaben = true;
    vtZuweisung->ZellEditor = [ed](const TVRRow&, int) { return &ed; };
    // A single click opens the cell editor at once.
    connect(vtZuweisung, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { vtZuweisung->edit(i); });
    // After each edit the columns are widened to fit their new contents.
    connect(vtZuweisung, &TVTQLNVRList::CellEdited, this, [this] {
        for (int c = 0; c < vtZuweisung->Columns().size(); ++c) vtZuweisung->resizeColumnToContents(c);
    });
    // Choosing another size run rebuilds the grid with an empty rule, so its cells start empty.
    connect(cmbGG, &QComboBox::currentIndexChanged, this, [this] { ZuweisungAufbauen({}); });
    // Weiter only has a page to go to from the first tab. On the second tab it is disabled, and
    // F4, which clicks it, then does nothing.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) { btnWeiter->setEnabled(i == 0); });
    connect(vtBedingungen, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { BedingungBearbeiten(vtBedingungen->Model().RowOf(i)); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_XKAAGGBedingung_RegelEdtFrm::btnBuchenClick);
    connect(btnWeiter, &QPushButton::clicked, this, [this] { pcMain->setCurrentIndex(pcMain->currentIndex() + 1); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_XKAAGGBedingung_RegelEdtFrm::btnBuchenClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, btnWeiter, &QPushButton::click);
    resize(900, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("ZEV_XKAAGGBedingung_RegelEdtFrm"));
}

bool TZEV_XKAAGGBedingung_RegelEdtFrm::Execute(bool neu, TZEV_AAGGDaten& regel) {
    try {
        // Signals stay blocked while the combos are refilled, so cmbGG's change does not rebuild
        // the grid with an empty rule. ZuweisungAufbauen(regel) below then runs once with the real
        // rule.
        const QList<QComboBox*> combos{cmbTyp, cmbZuweisung, cmbGG};
        for (QComboBox* c : combos) {
            c->blockSignals(true);
            c->clear();
        }
        for (auto it = FTypDict.cbegin(); it != FTypDict.cend(); ++it) cmbTyp->addItem(it.value(), it.key());
        cmbZuweisung->addItem(CManuell);
        for (auto it = FGGDict.cbegin(); it != FGGDict.cend(); ++it) cmbGG->addItem(it.value(), it.key());
        // Sorting by display text happens before the current items are looked up, so the indices
        // found fit the sorted order.
        for (QComboBox* c : combos) c->model()->sort(0);
        cmbTyp->setCurrentIndex(cmbTyp->findText(regel.GGTypText));
        // A new rule, or one with no GGVerwenden, starts on the single manual entry. Otherwise
        // nothing is chosen, which Maske reports as ZuweisungGewaehlt false.
        cmbZuweisung->setCurrentIndex(neu || regel.GGVerwenden.isEmpty() ? 0 : -1);
        // The code is mapped to its display text to find the entry; a rule without a size run
        // leaves the combo with no choice.
        cmbGG->setCurrentIndex(regel.GG.isEmpty() ? -1 : cmbGG->findText(FGGDict.value(regel.GG)));
        for (QComboBox* c : combos) c->blockSignals(false);
        ZuweisungAufbauen(regel);
        vtBedingungen->BeginUpdate();
        vtBedingungen->Rows().Clear();
        // Conditions of type CAAGBKeine are not shown, so they are not part of the rule rebuilt on
        // acceptance.
        for (const TZEV_AAGBDaten& b : regel.Bedingungen)
            if (b.Typ != CAAGBKeine) SetzeBedingung(vtBedingungen->Rows().AddRow(QList<QVariant>(5)), b);
        vtBedingungen->EndUpdate();
        const QString kopf = (neu ? QStringLiteral("Neuanlage") : QStringLiteral("Bearbeitung")) +
                             QStringLiteral(" Größengangsregel");
        lblHeader->setText(kopf);
        setWindowTitle(CaptionMitUnternehmensgruppe(kopf));
        pcMain->setCurrentIndex(0);
        btnWeiter->setEnabled(true);
        // Only an accepted dialog overwrites regel; cancelling or an exception leaves it as it was
        // passed in.
        if (ShowModal() != QDialog::Accepted) return false;
        regel = RegelAus(Maske());
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XKAAGGBedingung_RegelEdtFrm.Execute"), e, true);
        return false;
    }
}

void TZEV_XKAAGGBedingung_RegelEdtFrm::ZuweisungAufbauen(const TZEV_AAGGDaten& regel) {
    const QString gg = cmbGG->currentData().toString();
    pnlZuweisung->setVisible(!gg.isEmpty());
    vtZuweisung->BeginUpdate();
    vtZuweisung->Clear();
    FSlots.clear();
    // The columns are built from FDaten.AktGGSort only after GGGet(gg) returned true; otherwise
    // the visible panel holds an empty grid.
    if (!gg.isEmpty() && FDaten.GGGet(gg)) {
        FSlots = Spalten(FDaten.AktGGSort);
        for (const int s : FSlots) {
            vtZuweisung->AddColumn(SpaltenKopf(FDaten.AktGGSort.Slots[size_t(s)]), 60);
            vtZuweisung->Columns().last().Alignment = Qt::AlignCenter;
        }
        // One row with one cell per slot column, empty until the rule's texts are copied in. For
        // example, with slots 2, 3 and 5, cell 0 takes Texte[2] and cell 2 takes Texte[5].
        QList<QVariant> zeile(FSlots.size(), QString());
        // Only the rule's own size run keeps its texts; another run starts empty.
        if (gg == regel.GG && regel.GGVerwenden.isEmpty())
            for (int c = 0; c < FSlots.size(); ++c)
                if (regel.Texte.Index_InRange(FSlots[c])) zeile[c] = regel.Texte.Texte[size_t(FSlots[c])];
        vtZuweisung->Rows().AddRow(zeile);
    }
    vtZuweisung->EndUpdate();
    vtZuweisung->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < vtZuweisung->Columns().size(); ++c) vtZuweisung->resizeColumnToContents(c);
}

void TZEV_XKAAGGBedingung_RegelEdtFrm::SetzeBedingung(TVRRow& row, const TZEV_AAGBDaten& b) {
    // ZeileVon turns the condition into the five cell values, in the grid's column order.
    const TBedingungsZeile z = ZeileVon(b, W2T);
    row.Cells = {z.Bedingung, z.Merkmal, z.Wert, z.Typ, z.WertA};
}

void TZEV_XKAAGGBedingung_RegelEdtFrm::BedingungBearbeiten(TVRRow* row) {
    // A click outside any row gives a null row.
    if (!row) return;
    Aktion(QStringLiteral("TZEV_XKAAGGBedingung_RegelEdtFrm.BedingungBearbeiten"), [&] {
        const bool neu = vtBedingungen->IstLeerzeile(row);
        TZEV_AAGBDaten b;
        if (!neu) {
            // An existing row is turned back into a condition from its hidden type and raw value.
            // For attribute conditions, the visible value column is kept as Wert2.
            b.Typ = TZEV_AAGBDaten_Typ(row->Cells.value(CBedTyp).toInt());
            b.Wert = row->Text(CBedWertA);
            if (b.Typ == CAAGBMerkmal) b.Wert2 = row->Text(CBedWert);
        }
        TZEV_XKAAGGBedingung_BedingungEdtFrm frm(this);
        // Cancelling the condition dialog leaves the row untouched; this return only leaves the
        // lambda.
        if (!frm.Execute(neu, b)) return;
        vtBedingungen->BeginUpdate();
        // A new condition is appended as a fresh row, while an edited one overwrites its own row.
        SetzeBedingung(neu ? vtBedingungen->Rows().AddRow(QList<QVariant>(5)) : *row, b);
        vtBedingungen->EndUpdate();
    }, 15);
}

TRegelMaske TZEV_XKAAGGBedingung_RegelEdtFrm::Maske() const {
    TRegelMaske m;
    // With no type chosen, TypCode and TypText stay empty for Pruefen to judge.
    if (cmbTyp->currentIndex() >= 0) {
        m.TypCode = cmbTyp->currentData().toString();
        m.TypText = cmbTyp->currentText();
    }
    m.ZuweisungGewaehlt = cmbZuweisung->currentIndex() >= 0;
    m.GG = cmbGG->currentIndex() >= 0 ? cmbGG->currentData().toString() : QString();
    for (int i = 0; i < vtBedingungen->Rows().Count(); ++i) {
        const TVRRow& r = vtBedingungen->Rows().Row(i);
        m.Bedingungen.append({r.Text(CBedBedingung), r.Text(CBedMerkmal), r.Text(CBedWert),
                              r.Cells.value(CBedTyp).toInt(), r.Text(CBedWertA)});
    }
    // The texts are read from the grid's only row, one per slot column. Slots goes with them so
    // each text can be matched to its slot.
    if (vtZuweisung->Rows().Count() > 0)
        for (int c = 0; c < FSlots.size(); ++c) m.Zuweisungen << vtZuweisung->Rows().Row(0).Text(c);
    m.Slots = FSlots;
    return m;
}

void TZEV_XKAAGGBedingung_RegelEdtFrm::btnBuchenClick() {
    Aktion(QStringLiteral("TZEV_XKAAGGBedingung_RegelEdtFrm.MaskenDatenOK"), [this] {
        // Whatever Pruefen reports is shown and the dialog stays open; only an empty result
        // accepts.
        if (const QString f = Pruefen(Maske()); !f.isEmpty()) return TQLNInfo::QLNHinweisBox(f);
        accept();
    });
}

void TZEV_XKAAGGBedingung_RegelEdtFrm::reject() {
    // Only a yes closes the dialog; otherwise it stays open with all entries.
    if (TQLNInfo::QLNJaNeinBox(QStringLiteral("Wollen Sie das Fenster wirklich schließen?"))) TQLNForm::reject();
}

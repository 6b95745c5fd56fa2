/*
 * Provides the designer window for the fields of one label, plus two dialogs it opens: the grid
 * and zoom settings and the template chooser for new fields. Setze hands the templates, the fields
 * and the label size to FModell; the scene and view draw that model. The model's signals rebuild
 * the field list, refresh one row or show the selection, and the selection decides which editor
 * panels are visible and what they show. Every editor change goes through Uebernimm as one Aendere
 * call on a copy of the selected field, and FFuellt stops the window's own filling from being
 * written back. Undo and redo act on the model's QUndoStack, and each action runs inside Schritt,
 * which registers exceptions instead of passing them on.
 */
#include "TfrmRptProperties.h"

#include "TEtikDesignerSzene.h"
#include "TEtikFensterTeile.h"
#include "TEtikLayDruck.h"
#include "host/ui/TVTQLNVRList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using TEtikFensterTeile::Knopf;
using TEtikFensterTeile::MMFeld;

namespace {
// Category for the message numbers 1000 to 1002 shown by the designer and the template chooser.
const QString CKat = QStringLiteral("ETIKEDIT");

// angle index 0, 1, 2 = orientation 0, 1, 3; alignment index 0, 1, 2 = 0, 2, 1
int WinkelIndex(int orientierung) { return orientierung == 1 ? 1 : orientierung == 3 ? 2 : 0; }
// Inverse of WinkelIndex: combo index 2 ("270 Grad") stores orientation 3, index 1 stores 1, and
// any other index stores 0.
int Orientierung(int index) { return index == 1 ? 1 : index == 2 ? 3 : 0; }
// Stored alignments 1 and 2 are swapped against the combo order: a stored 2 shows as index 1
// ("zentriert"), a stored 1 as index 2 ("rechtsbündig"), and any other value as "linksbündig".
int AusrichtungIndex(int a) { return a == 2 ? 1 : a == 1 ? 2 : 0; }
int Ausrichtung(int index) { return index == 1 ? 2 : index == 2 ? 1 : 0; }

// Text beside the font button, e.g. a font named X at size 10 shows as "X (10)".
QString FontText(const TRPTFont& f) { return QStringLiteral("%1 (%2)").arg(f.Name).arg(f.Size); }
}  // namespace

// ---- settings --------------------------------------------------------------

TfrmEditConfig::TfrmEditConfig(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmEditConfig"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Einstellungen")));
    auto* l = new QVBoxLayout(this);
    auto* zoom = new QGroupBox(QStringLiteral("Zoom"), this);
    auto* zl = new QHBoxLayout(zoom);
    // Button i stands for zoom level i + 1 and is labelled (i + 1) * 100, so the third button
    // reads "300 %" and sets level 3.
    for (int i = 0; i < 4; ++i) {
        rbZoom[i] = new QRadioButton(QStringLiteral("%1 %").arg((i + 1) * 100), zoom);
        rbZoom[i]->setObjectName(QStringLiteral("rbZoom%1").arg(i + 1));
        zl->addWidget(rbZoom[i]);
    }
    l->addWidget(zoom);
    chkGitter = new QCheckBox(QStringLiteral("Gitter ein"), this);
    chkFangen = new QCheckBox(QStringLiteral("am Gitter ausrichten"), this);
    l->addWidget(chkGitter);
    l->addWidget(chkFangen);
    auto* form = new QFormLayout;
    edtGitter = new QDoubleSpinBox(this);
    edtGitter->setObjectName(QStringLiteral("edtGitter"));
    edtGitter->setRange(0, 999);
    edtGitter->setDecimals(2);
    edtGitter->setSuffix(QStringLiteral(" mm"));
    form->addRow(QStringLiteral("Gittergröße:"), edtGitter);
    l->addLayout(form);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnWeiter = Knopf(this, reihe, QStringLiteral("Weiter"), "btnWeiter");
    btnZurueck = Knopf(this, reihe, QStringLiteral("Zurück"), "btnZurueck");
    l->addLayout(reihe);
    connect(btnWeiter, &QPushButton::clicked, this, [this] { btnWeiterClick(); });
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmEditConfig"));
}

void TfrmEditConfig::Zeige(const TEtikDesignerModell::Einstellungen& e) {
    // The zoom level is clamped to 1..4 before indexing, so a stored 0 checks the 100 % button and
    // a stored 7 the 400 % one, and rbZoom is never indexed out of range.
    rbZoom[std::clamp(e.Zoom, 1, 4) - 1]->setChecked(true);
    chkGitter->setChecked(e.Gitter);
    chkFangen->setChecked(e.Fangen);
    edtGitter->setValue(e.GitterMM);
}

TEtikDesignerModell::Einstellungen TfrmEditConfig::Eingabe() const {
    TEtikDesignerModell::Einstellungen e;
    // When no button is checked, Zoom keeps the value a default-constructed Einstellungen has.
    for (int i = 0; i < 4; ++i)
        if (rbZoom[i]->isChecked()) e.Zoom = i + 1;
    e.Gitter = chkGitter->isChecked();
    e.Fangen = chkFangen->isChecked();
    e.GitterMM = edtGitter->value();
    return e;
}

// The model does the checking: a non-empty error text is shown as message 994, focus moves to the
// grid size, and the dialog stays open with false returned.
bool TfrmEditConfig::btnWeiterClick() {
    const QString fehler = TEtikDesignerModell::EinstellungenFehler(Eingabe());
    if (!fehler.isEmpty()) {
        TQLNInfo::ShowMeldung(0, {fehler}, QStringLiteral("STANDARD"), 994);
        edtGitter->setFocus();
        return false;
    }
    accept();
    return true;
}

// ---- template chooser ------------------------------------------------------

TfrmFeldAuswahl::TfrmFeldAuswahl(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmFeldAuswahl"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Feld auswählen")));
    auto* l = new QVBoxLayout(this);
    lstVorlagen = new TVTQLNVRList(this);
    lstVorlagen->setObjectName(QStringLiteral("lstVorlagen"));
    lstVorlagen->AddColumn(QStringLiteral("Name"), 110);
    lstVorlagen->AddColumn(QStringLiteral("Beschreibung"), 190);
    lstVorlagen->AddColumn(QStringLiteral("Beispiel"), 130);
    l->addWidget(lstVorlagen);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnWeiter = Knopf(this, reihe, QStringLiteral("Weiter"), "btnWeiter");
    btnZurueck = Knopf(this, reihe, QStringLiteral("Zurück"), "btnZurueck");
    l->addLayout(reihe);
    connect(btnWeiter, &QPushButton::clicked, this, [this] { btnWeiterClick(); });
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row counts as pressing Weiter, with the same check for a selection.
    connect(lstVorlagen, &TVTQLNVRList::RowActivated, this, [this] { btnWeiterClick(); });
    resize(480, 360);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmFeldAuswahl"));
}

void TfrmFeldAuswahl::Setze(const TRPTFieldCollection& vorlagen) {
    lstVorlagen->BeginUpdate();
    lstVorlagen->Rows().Clear();
    for (int i = 0; i < vorlagen.size(); ++i) {
        const TRPTFieldCollectionItem& v = vorlagen[i];
        // The row Tag holds the template's index in vorlagen; Gewaehlt returns it and btnNeuClick
        // uses it to index its own copy of the templates.
        lstVorlagen->Rows().AddRow({v.Name, v.Hint, v.Example}).Tag = i;
    }
    lstVorlagen->EndUpdate();
    lstVorlagen->SelectFirstVisibleRow();
    // With no templates Weiter is disabled, since there is nothing to choose.
    btnWeiter->setEnabled(!vorlagen.isEmpty());
}

int TfrmFeldAuswahl::Gewaehlt() const {
    const TVRRow* r = lstVorlagen->FocusedRow();
    // A choice exists only when a row has focus and the selection is not empty; otherwise -1,
    // which btnWeiterClick answers with message 1002 while keeping the dialog open.
    return r && !lstVorlagen->SelectedRows().isEmpty() ? int(r->Tag) : -1;
}

bool TfrmFeldAuswahl::btnWeiterClick() {
    if (Gewaehlt() < 0) {
        TQLNInfo::ShowMeldung(0, {}, CKat, 1002);
        return false;
    }
    accept();
    return true;
}

// ---- designer --------------------------------------------------------------

TfrmRptProperties::TfrmRptProperties(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmRptProperties"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Editieren Etikett")));
    // The model receives the screen's logical DPI; without a screen it keeps its own setting.
    if (const QScreen* s = screen()) FModell.SetzePpi(s->logicalDotsPerInch());
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    lstFelder = new TVTQLNVRList(this);
    lstFelder->setObjectName(QStringLiteral("lstFelder"));
    lstFelder->AddColumn(QStringLiteral("Feld"), 110);
    lstFelder->AddColumn(QStringLiteral("Beschreibung"), 150);
    lstFelder->setMinimumHeight(140);
    links->addWidget(lstFelder, 1);

    auto* panels = new QWidget(this);
    auto* pl = new QVBoxLayout(panels);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(2);
    edtHint = new QLineEdit(this);
    edtLeft = MMFeld(this, "edtLeft");
    edtTop = MMFeld(this, "edtTop");
    edtWidth = MMFeld(this, "edtWidth");
    edtHeight = MMFeld(this, "edtHeight");
    edtCaption = new QLineEdit(this);
    edtCaption->setMaxLength(TEtikLay::CCaptionLaenge);
    cbxAngle = new QComboBox(this);
    cbxAngle->addItems({QStringLiteral("0 Grad"), QStringLiteral("90 Grad"), QStringLiteral("270 Grad")});
    auto* fontZeile = new QWidget(this);
    auto* fl = new QHBoxLayout(fontZeile);
    fl->setContentsMargins(0, 0, 0, 0);
    lblFont = new QLabel(fontZeile);
    auto* btnFont = new QToolButton(fontZeile);
    btnFont->setText(QStringLiteral("…"));
    fl->addWidget(lblFont, 1);
    fl->addWidget(btnFont);
    cbxAlignment = new QComboBox(this);
    cbxAlignment->addItems({QStringLiteral("linksbündig"), QStringLiteral("zentriert"), QStringLiteral("rechtsbündig")});
    cbxLayout = new QComboBox(this);
    cbxLayout->addItems({QStringLiteral("oben"), QStringLiteral("zentriert"), QStringLiteral("unten")});
    auto* bildZeile = new QWidget(this);
    auto* bl = new QHBoxLayout(bildZeile);
    bl->setContentsMargins(0, 0, 0, 0);
    edtFilename = new QLineEdit(bildZeile);
    edtFilename->setReadOnly(true);
    auto* btnBild = new QToolButton(bildZeile);
    btnBild->setText(QStringLiteral("…"));
    bl->addWidget(edtFilename, 1);
    bl->addWidget(btnBild);
    cbxBarcode = new QComboBox(this);
    // Each entry shows the barcode's display text and keeps the barcode kind as item data; the
    // editors read and find the kind through that data, never by position.
    for (const QString& art : TEtikLayDruck::Barcodearten()) cbxBarcode->addItem(TEtikLayDruck::BarcodeText(art), art);
    edtExample = new QLineEdit(this);
    edtExample->setMaxLength(255);
    // Pairs each property name with its label and editor; PanelsVon lists panels by these same
    // names, so a name changed here must change there too.
    const std::pair<const char*, std::pair<QString, QWidget*>> liste[] = {
        {"Hint", {QStringLiteral("Beschreibung"), edtHint}},  {"Left", {QStringLiteral("Links"), edtLeft}},
        {"Top", {QStringLiteral("Oben"), edtTop}},            {"Width", {QStringLiteral("Breite"), edtWidth}},
        {"Height", {QStringLiteral("Höhe"), edtHeight}},      {"Caption", {QStringLiteral("Text"), edtCaption}},
        {"Angle", {QStringLiteral("Winkel"), cbxAngle}},      {"Font", {QStringLiteral("Zeichensatz"), fontZeile}},
        {"Alignment", {QStringLiteral("Horizontal"), cbxAlignment}},
        {"Layout", {QStringLiteral("Vertikal"), cbxLayout}},  {"Filename", {QStringLiteral("Bilddatei"), bildZeile}},
        {"Barcode", {QStringLiteral("Barcodeart"), cbxBarcode}},
        {"Example", {QStringLiteral("Beispiel"), edtExample}},
    };
    for (const auto& [name, p] : liste) pl->addWidget(Panel(QLatin1String(name), p.first, p.second));
    links->addWidget(panels);
    links->addStretch(0);

    auto* reihe1 = new QHBoxLayout;
    btnNeu = Knopf(this, reihe1, QStringLiteral("Neu - F3"), "btnNeu", Qt::Key_F3);
    // The button is labelled F15, and its key is Shift+F5.
    btnLoeschen = Knopf(this, reihe1, QStringLiteral("Löschen - F15"), "btnLoeschen", QKeySequence(Qt::SHIFT | Qt::Key_F5));
    btnEinstellungen = Knopf(this, reihe1, QStringLiteral("Einstellungen - F8"), "btnEinstellungen", Qt::Key_F8);
    links->addLayout(reihe1);
    auto* reihe2 = new QHBoxLayout;
    btnRueckgaengig = Knopf(this, reihe2, QStringLiteral("Rückgängig"), "btnRueckgaengig", QKeySequence::Undo);
    btnWiederholen = Knopf(this, reihe2, QStringLiteral("Wiederholen"), "btnWiederholen", QKeySequence::Redo);
    reihe2->addStretch(1);
    btnWeiter = Knopf(this, reihe2, QStringLiteral("Weiter"), "btnWeiter");
    btnZurueck = Knopf(this, reihe2, QStringLiteral("Zurück"), "btnZurueck");
    links->addLayout(reihe2);
    haupt->addLayout(links, 0);

    // The scene is built on FModell and the view on the scene, which is why the destructor deletes
    // the view first and then the scene.
    FSzene = new TEtikDesignerSzene(FModell, this);
    FView = new TEtikDesignerView(*FSzene, this);
    FView->setMinimumSize(320, 240);
    haupt->addWidget(FView, 1);

    connect(btnNeu, &QPushButton::clicked, this, &TfrmRptProperties::btnNeuClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmRptProperties::btnLoeschenClick);
    connect(FView, &TEtikDesignerView::LoeschenGedrueckt, this, &TfrmRptProperties::btnLoeschenClick);
    connect(btnEinstellungen, &QPushButton::clicked, this, &TfrmRptProperties::btnEinstellungenClick);
    connect(btnRueckgaengig, &QPushButton::clicked, FModell.Undo(), &QUndoStack::undo);
    connect(btnWiederholen, &QPushButton::clicked, FModell.Undo(), &QUndoStack::redo);
    // The undo buttons follow the stack's canUndo and canRedo signals; they are disabled at the
    // end of the constructor because the stack signals only on a change.
    connect(FModell.Undo(), &QUndoStack::canUndoChanged, btnRueckgaengig, &QWidget::setEnabled);
    connect(FModell.Undo(), &QUndoStack::canRedoChanged, btnWiederholen, &QWidget::setEnabled);
    connect(btnWeiter, &QPushButton::clicked, this, &TfrmRptProperties::btnWeiterClick);
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFont, &QToolButton::clicked, this, [this] { FontWaehlen(); });
    connect(btnBild, &QToolButton::clicked, this, [this] { BildWaehlen(); });

    connect(&FModell, &TEtikDesignerModell::FelderGeaendert, this, &TfrmRptProperties::ListeNeu);
    connect(&FModell, &TEtikDesignerModell::FeldGeaendert, this, &TfrmRptProperties::ZeileZeigen);
    connect(&FModell, &TEtikDesignerModell::AuswahlGeaendert, this, &TfrmRptProperties::AuswahlZeigen);
    // FFuellt is set while the window itself fills or selects rows, so only a selection made by
    // the user reaches Waehle and the window's own selection is not fed back into the model.
    connect(lstFelder, &TVTQLNVRList::RowSelected, this, [this](TVRRow* r) {
        if (!FFuellt && r) FModell.Waehle(int(r->Tag));
    });

    // every editor hands its value to the model as one step
    auto mm = [this](QDoubleSpinBox* e, const char* name, double TRPTFieldCollectionItem::* feld) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, name, feld](double v) {
            Uebernimm(QLatin1String(name), [&](TRPTFieldCollectionItem& f) { f.*feld = v; });
        });
    };
    mm(edtLeft, "Left", &TRPTFieldCollectionItem::Left);
    mm(edtTop, "Top", &TRPTFieldCollectionItem::Top);
    mm(edtWidth, "Width", &TRPTFieldCollectionItem::Width);
    mm(edtHeight, "Height", &TRPTFieldCollectionItem::Height);
    // Text editors commit on editingFinished, so one edit makes one model change instead of one
    // per keystroke.
    connect(edtHint, &QLineEdit::editingFinished, this,
            [this] { Uebernimm(QStringLiteral("Hint"), [&](auto& f) { f.Hint = edtHint->text(); }); });
    connect(edtCaption, &QLineEdit::editingFinished, this,
            [this] { Uebernimm(QStringLiteral("Caption"), [&](auto& f) { f.Caption = edtCaption->text(); }); });
    connect(edtExample, &QLineEdit::editingFinished, this,
            [this] { Uebernimm(QStringLiteral("Example"), [&](auto& f) { f.Example = edtExample->text(); }); });
    // Combo boxes commit on activated, which Qt emits only for a choice by the user, not for the
    // setCurrentIndex calls in EditorenFuellen.
    connect(cbxAngle, &QComboBox::activated, this, [this](int i) {
        Uebernimm(QStringLiteral("Angle"), [&](auto& f) { f.Orientation = Orientierung(i); });
    });
    connect(cbxAlignment, &QComboBox::activated, this, [this](int i) {
        Uebernimm(QStringLiteral("Alignment"), [&](auto& f) { f.Alignment = Ausrichtung(i); });
    });
    connect(cbxLayout, &QComboBox::activated, this,
            [this](int i) { Uebernimm(QStringLiteral("Layout"), [&](auto& f) { f.Layout = i; }); });
    connect(cbxBarcode, &QComboBox::activated, this, [this](int i) {
        Uebernimm(QStringLiteral("Barcode"), [&](auto& f) { f.Barcode = cbxBarcode->itemData(i).toString(); });
    });

    btnRueckgaengig->setEnabled(false);
    btnWiederholen->setEnabled(false);
    resize(1000, 640);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmRptProperties"));
    // Starts with no selection: every panel hidden and Löschen disabled.
    AuswahlZeigen(-1);
}

TfrmRptProperties::~TfrmRptProperties() {
    // the scene goes before the model it listens to
    try {
        delete FView;
        delete FSzene;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmRptProperties.FormDestroy"), e, false);
    }
}

// Moves the editor into a labelled row named "pnl" plus the name and records the row in Panels
// under the lower-cased name, by which EditorenFuellen finds it.
QWidget* TfrmRptProperties::Panel(const QString& name, const QString& text, QWidget* editor) {
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("pnl") + name);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    auto* lbl = new QLabel(text + QLatin1Char(':'), p);
    lbl->setMinimumWidth(90);
    l->addWidget(lbl);
    editor->setParent(p);
    l->addWidget(editor, 1);
    Panels.insert(name.toLower(), p);
    return p;
}

QStringList TfrmRptProperties::PanelsVon(int feldTyp) {
    // vertical alignment has no panel: the field keeps the one it was given
    switch (feldTyp) {
        // The order counts: EditorenFuellen stacks the panels from the top in list order, so a
        // data field shows Font first and a text field shows Hint first.
        case rftText: return {"Hint", "Left", "Top", "Height", "Width", "Caption", "Alignment", "Angle", "Font"};
        case rftDaten: return {"Font", "Hint", "Left", "Top", "Height", "Width", "Alignment", "Angle", "Example"};
        case rftBarcode: return {"Hint", "Left", "Top", "Height", "Width", "Angle", "Barcode", "Example"};
        case rftBild: return {"Hint", "Left", "Top", "Height", "Width", "Angle", "Filename"};
        case rftRahmen: return {"Hint", "Left", "Top", "Height", "Width", "Caption"};
        // An unknown field type gets no panels, so the selected field shows no editors.
        default: return {};
    }
}

// The templates are kept for btnNeuClick; the model takes the fields and the label size in
// millimetres before the view's Massstab runs.
void TfrmRptProperties::Setze(QSizeF etikettMM, const TRPTFieldCollection& vorlagen, const TRPTFieldCollection& felder) {
    FVorlagen = vorlagen;
    FModell.Setze(felder, etikettMM);
    FView->Massstab();
}

template <class F>
void TfrmRptProperties::Schritt(const QString& kontext, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(kontext, e, true);
    }
}

// Rebuilds every row from the model with Tag set to the field index; FFuellt keeps the selection
// handler from writing back during the rebuild, and the model's selection is shown again
// afterwards.
void TfrmRptProperties::ListeNeu() {
    FFuellt = true;
    lstFelder->BeginUpdate();
    lstFelder->Rows().Clear();
    for (int i = 0; i < FModell.Anzahl(); ++i)
        lstFelder->Rows().AddRow({FModell.Feld(i).Name, FModell.Feld(i).Hint}).Tag = i;
    lstFelder->EndUpdate();
    FFuellt = false;
    AuswahlZeigen(FModell.Auswahl());
}

void TfrmRptProperties::ZeileZeigen(int i) {
    // An index outside the list is ignored; a valid row is updated in place, and the editors
    // refill only when the changed field is the selected one.
    if (i < 0 || i >= lstFelder->Rows().Count()) return;
    TVRRow& r = lstFelder->Rows().Row(i);
    r.Cells = {FModell.Feld(i).Name, FModell.Feld(i).Hint};
    lstFelder->RefreshRow(&r);
    if (i == FModell.Auswahl()) EditorenFuellen();
}

void TfrmRptProperties::AuswahlZeigen(int i) {
    FFuellt = true;
    // Selecting here sets FFuellt, so it does not echo into the model; -1 clears the selection and
    // disables Löschen.
    if (i >= 0 && i < lstFelder->Rows().Count()) lstFelder->SelectRow(&lstFelder->Rows().Row(i));
    else lstFelder->clearSelection();
    FFuellt = false;
    btnLoeschen->setEnabled(i >= 0);
    EditorenFuellen();
}

void TfrmRptProperties::EditorenFuellen() {
    const int i = FModell.Auswahl();
    const QStringList zeigen = i >= 0 ? PanelsVon(FModell.Feld(i).FieldType) : QStringList();
    // All panels share one layout, reached through the parent of any of them.
    auto* pl = static_cast<QVBoxLayout*>(Panels.first()->parentWidget()->layout());
    // the panels of the type stacked from the top in their order, the others hidden
    for (QWidget* p : Panels) p->hide();
    for (int k = 0; k < zeigen.size(); ++k) {
        QWidget* p = Panels.value(zeigen[k].toLower());
        // Removing the panel and inserting it at slot k moves it there; done in list order, the
        // shown panels end at slots 0 to n - 1, ahead of the hidden ones.
        pl->removeWidget(p);
        pl->insertWidget(k, p);
        p->show();
    }
    // With nothing selected the panels stay hidden and the editors keep their old contents.
    if (i < 0) return;
    const TRPTFieldCollectionItem& f = FModell.Feld(i);
    FFuellt = true;
    // setValue makes a spin box emit valueChanged, so their signals are blocked here; the other
    // editors commit on editingFinished or activated, and FFuellt makes Uebernimm ignore anything
    // else that gets through.
    const QSignalBlocker b1(edtLeft), b2(edtTop), b3(edtWidth), b4(edtHeight);
    edtHint->setText(f.Hint);
    // Negative positions and sizes show as 0; the field keeps its own value until an editor writes
    // it.
    edtLeft->setValue(std::max(0.0, f.Left));
    edtTop->setValue(std::max(0.0, f.Top));
    edtWidth->setValue(std::max(0.0, f.Width));
    edtHeight->setValue(std::max(0.0, f.Height));
    edtCaption->setText(f.Caption);
    cbxAngle->setCurrentIndex(WinkelIndex(f.Orientation));
    lblFont->setText(FontText(f.Font));
    cbxAlignment->setCurrentIndex(AusrichtungIndex(f.Alignment));
    // Clamped to the three combo entries, e.g. a stored 5 shows as "unten".
    cbxLayout->setCurrentIndex(std::clamp(f.Layout, 0, 2));
    edtFilename->setText(f.FileName);
    // A barcode kind not in the list gives -1 from findData and shows the first entry.
    cbxBarcode->setCurrentIndex(std::max(0, cbxBarcode->findData(f.Barcode)));
    edtExample->setText(f.Example);
    FFuellt = false;
}

// Copies the selected field, applies f to the copy and passes it to Aendere with the property
// name; nothing happens while the window fills its editors or when no field is selected.
void TfrmRptProperties::Uebernimm(const QString& eigenschaft, const std::function<void(TRPTFieldCollectionItem&)>& f) {
    if (FFuellt) return;
    Schritt(QStringLiteral("TfrmRptProperties.Uebernimm"), [&] {
        const int i = FModell.Auswahl();
        if (i < 0) return;
        TRPTFieldCollectionItem neu = FModell.Feld(i);
        f(neu);
        FModell.Aendere(i, neu, eigenschaft);
        EditorenFuellen();  // a corrected value shows at once
    });
}

bool TfrmRptProperties::FontWaehlen() {
    const int i = FModell.Auswahl();
    if (i < 0) return false;
    const TRPTFont& alt = FModell.Feld(i).Font;
    // The dialog starts from the field's font; only family, point size, bold, italic and underline
    // are taken back into the field.
    QFont q(alt.Name);
    q.setPointSizeF(alt.Size);
    q.setBold(alt.Bold), q.setItalic(alt.Italic), q.setUnderline(alt.Underline);
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, q, this, QStringLiteral("Zeichensatz"));
    if (!ok) return false;
    Uebernimm(QStringLiteral("Font"), [&](TRPTFieldCollectionItem& f) {
        f.Font.Name = neu.family();
        f.Font.Size = neu.pointSizeF();
        f.Font.Bold = neu.bold(), f.Font.Italic = neu.italic(), f.Font.Underline = neu.underline();
    });
    return true;
}

bool TfrmRptProperties::BildWaehlen(const QString& datei) {
    const int i = FModell.Auswahl();
    if (i < 0 || FModell.Feld(i).FieldType != rftBild) return false;
    // A given file name skips the file dialog; only an image field accepts a file at all.
    const QString name = !datei.isEmpty() ? datei
                                          : QFileDialog::getOpenFileName(this, QStringLiteral("Bild öffnen"), {},
                                                                         QStringLiteral("Bilder (*.jpg *.bmp *.pcx *.png)"));
    if (name.isEmpty()) return false;
    bool ok = false;
    Schritt(QStringLiteral("TfrmRptProperties.BildWaehlen"), [&] {
        TRPTFieldCollectionItem f = FModell.Feld(i);
        // If BildLaden throws, Aendere is never reached, Schritt registers the exception, the
        // model stays unchanged and false is returned.
        TEtikDesignerModell::BildLaden(f, name);
        FModell.Aendere(i, f, QStringLiteral("Filename"));
        ok = true;
    });
    return ok;
}

void TfrmRptProperties::btnNeuClick() {
    Schritt(QStringLiteral("TfrmRptProperties.btnNeuClick"), [this] {
        // The chooser is created once with this window as parent and refilled with the current
        // templates on every call.
        if (!FAuswahl) FAuswahl = new TfrmFeldAuswahl(this);
        FAuswahl->Setze(FVorlagen);
        if (FAuswahl->ShowModal() != QDialog::Accepted) return;
        const int v = FAuswahl->Gewaehlt();
        // The index is checked against FVorlagen before use, so -1 or a stale index places
        // nothing.
        if (v < 0 || v >= FVorlagen.size()) return;
        FModell.Platziere(FVorlagen[v]);
        FView->setFocus();
    });
}

void TfrmRptProperties::btnLoeschenClick() {
    Schritt(QStringLiteral("TfrmRptProperties.btnLoeschenClick"), [this] {
        const int i = FModell.Auswahl();
        if (i < 0) {
            TQLNInfo::ShowMeldung(0, {}, CKat, 1000);
            return;
        }
        // Confirmation names the field (message 1001); only mrNein stops, and any other answer
        // deletes.
        if (TQLNInfo::ShowMeldung(4, {FModell.Feld(i).Name}, CKat, 1001) == mrNein) return;
        FModell.Loesche(i);
    });
}

void TfrmRptProperties::btnEinstellungenClick() {
    Schritt(QStringLiteral("TfrmRptProperties.btnEinstellungenClick"), [this] {
        if (!FEinstellungen) FEinstellungen = new TfrmEditConfig(this);
        FEinstellungen->Zeige(FModell.Einst());
        if (FEinstellungen->ShowModal() != QDialog::Accepted) return;
        // Settings reach the model only on Weiter, after TfrmEditConfig has checked them.
        FModell.SetzeEinstellungen(FEinstellungen->Eingabe());
    });
}

// Field changes already sit in FModell, so Weiter only closes with Accepted.
void TfrmRptProperties::btnWeiterClick() { accept(); }

/*
 * Builds the pictogram administration window and keeps its widgets in step with a TPiktoEditor,
 * which holds the open pictogram and carries out the changes to it. Most user actions run through
 * Handler, ask the editor to change the data and then refresh from it: VRListFill rebuilds the
 * overview, KomponentenFill the component tree and details, and EditorFill the drawing surface.
 * TPiktoItem draws one component on a QGraphicsScene in pixels of the current zoom and, when a
 * drag ends, hands itself back through a queued signal so the editor can turn pixels into
 * hundredths of a millimetre. The FFuellt flag is raised while the window sets widgets itself, so
 * the change signals this triggers are ignored. TXKPiktoConfigurator opens the window modally, and
 * InitUnit_XKPikto registers it under PIKTCONF.
 */
#include "TPiktoConfigFrm.h"

#include "host/records/Tpiktfile.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Prefix for the names passed to Handler, so each action is reported as TPiktoConfigFrm. followed
// by the handler name.
const QString CKtx = QStringLiteral("TPiktoConfigFrm.");
const QColor CNeuFarbe(209, 255, 195);
// Background of the component rows in the tree, set on both of its columns.
const QColor CKompFarbe(255, 255, 191);
// Fill colour of position components on the surface; texts are drawn on white and pictures are not
// filled.
const QColor CPositionFarbe(192, 192, 192);
// Item data role holding a component or position id as a three-int QVariantList made by TrioWert.
constexpr int CIdRolle = Qt::UserRole;
// Second data role: the component name on tree rows, and the name and short name of a position in
// the position list.
constexpr int CKompRolle = Qt::UserRole + 1;

// Writes a pair as "A/B", e.g. {3, 17} gives "3/17"; the overview keeps this text in its CSpPaar
// column and PaarAus reads it back.
QString PaarText(const TIntPair& p) { return QStringLiteral("%1/%2").arg(p.A).arg(p.B); }
// Anything but exactly two parts split by a slash gives an empty pair, so the empty CSpPaar cell
// of the "Neuanlage" row yields no id; a part that is not a number reads as 0.
TIntPair PaarAus(const QString& t) {
    const QStringList teile = t.split(QLatin1Char('/'));
    return teile.size() == 2 ? TIntPair{teile[0].toInt(), teile[1].toInt()} : TIntPair{};
}
// Packs a trio into a QVariantList so it can be stored as item or combo data and found again with
// findData.
QVariant TrioWert(const TIntTrio& t) { return QVariantList{t.A, t.B, t.C}; }
// A variant that is not a three-element list, such as the missing data of a tree group row, gives
// an empty trio.
TIntTrio TrioAus(const QVariant& v) {
    const QVariantList l = v.toList();
    return l.size() == 3 ? TIntTrio{l[0].toInt(), l[1].toInt(), l[2].toInt()} : TIntTrio{};
}

// Spin box for one millimetre value with two decimals in the range 0 to 9999.
QDoubleSpinBox* MMEditor(QWidget* parent, const char* name) {
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimals(2);
    e->setRange(0, 9999);
    // With keyboard tracking off, valueChanged fires when the input is committed and not on each
    // keystroke, so EingabeWert does not push half-typed numbers into the editor.
    e->setKeyboardTracking(false);
    return e;
}
}  // namespace

// ---- surface item

TPiktoItem::TPiktoItem(const TZEV_PIKT_Komponente& k, const QRect& px, const QFont& schrift)
    : FId(k.ID), FKompName(k.KompName), FText(k.KompType == kompPosition ? k.Kuerzel : k.Name), FTyp(k.KompType),
      FGroesse(px.size()), FSchrift(schrift) {
    // Position components show their short name (Kuerzel), all others their Name; the item's size
    // is fixed from the pixel rectangle it is given, so a zoom change needs new items.
    setObjectName(k.KompName);
    setPos(px.topLeft());
    // ItemSendsGeometryChanges is what makes Qt call itemChange with ItemPositionChange; without
    // it a drag would not be held on the surface.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    if (FTyp == kompBild) {
        // The stored bytes are decoded as PNG; if that fails FBild stays null and paint draws
        // nothing for the picture.
        FBild.loadFromData(k.Bild, "png");
        setZValue(-1);  // pictures lie behind texts and positions
    }
}

// Local coordinates start at 0,0; the place on the surface comes from setPos, so the rectangle
// carries only the size.
QRectF TPiktoItem::boundingRect() const { return {QPointF(0, 0), QSizeF(FGroesse)}; }

void TPiktoItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r = boundingRect();
    if (FTyp == kompBild) {
        if (!FBild.isNull()) p->drawImage(r, FBild);
    } else {
        // Positions on grey, texts on white, each with its text centred in the font scaled by the
        // zoom.
        p->fillRect(r, FTyp == kompPosition ? CPositionFarbe : QColor(Qt::white));
        p->setFont(FSchrift);
        p->setPen(Qt::black);
        p->drawText(r, Qt::AlignCenter, FText);
    }
    if (isSelected()) {
        p->setPen(QPen(Qt::blue, 1, Qt::DashLine));
        // Shrunk by one pixel at the right and bottom so the dashed frame lies inside
        // boundingRect.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
}

QVariant TPiktoItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && scene()) {
        // held on the surface: past the right edge it ends at the edge, left of 0 at 0
        const QRectF s = scene()->sceneRect();
        QPointF p = value.toPointF();
        // Example: surface 500 px wide, item 100 px, dragged to x = 450 gives min(450, 400) = 400;
        // a negative x becomes 0, and an item wider than the surface is held at 0.
        p.setX(std::max(0.0, std::min(p.x(), s.width() - FGroesse.width())));
        p.setY(std::max(0.0, std::min(p.y(), s.height() - FGroesse.height())));
        // Rounded to whole pixels so the point handed to VerschiebeAufPixel can be compared
        // exactly with the pixel rectangle Gezeichnet computes.
        return QPointF(std::round(p.x()), std::round(p.y()));
    }
    return QGraphicsObject::itemChange(change, value);
}

void TPiktoItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    // The base handler finishes the move first; the signal is connected queued in EditorFill
    // because the receiver rebuilds the scene, which deletes this item.
    QGraphicsObject::mouseReleaseEvent(e);
    Q_EMIT Losgelassen(this);
}

// ---- window

TPiktoConfigFrm::TPiktoConfigFrm(QWidget* parent)
    : TQLNForm(parent), FEditor(FPiktoMani, FBepoMani) {
    setObjectName(QStringLiteral("TPiktoConfigFrm"));
    // Logical DPI of the window's screen, used for every millimetre/pixel conversion; without a
    // screen the default of 96 stays.
    if (const QScreen* s = screen()) FPpi = s->logicalDotsPerInch();
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Verwaltung - Piktogramme")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Verwaltung - Piktogramme der Werkstattabwicklung"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    auto* mitte = new QHBoxLayout;
    layout->addLayout(mitte, 1);

    vtUebersicht = new TVTQLNVRList(this);
    vtUebersicht->setObjectName(QStringLiteral("vtUebersicht"));
    // Eight columns in the order of the CSp constants: symbol, record flag, name, description,
    // short name, id pair and two more.
    vtUebersicht->AddColumn(QString(), 28);
    vtUebersicht->AddColumn(QString(), 0, false);
    vtUebersicht->AddColumn(QStringLiteral("Name"), 160);
    for (const char* titel : {"Beschreibung", "Kurzbezeichnung", "", "", ""})
        vtUebersicht->AddColumn(QString::fromUtf8(titel), 0, false);
    // The symbol column shows a delete glyph on record rows and an add glyph on the "Neuanlage"
    // row; a click on it goes to SymbolClick.
    vtUebersicht->ZellGlyph = [this](const TVRRow& row, int column) {
        if (column != CSpSymbol) return TQLNGlyph::Keine;
        return IstSatzZeile(row) ? TQLNGlyph::Loeschen : TQLNGlyph::Hinzufuegen;
    };
    vtUebersicht->ZellHinweis = [this](const TVRRow& row, int column) {
        if (column != CSpSymbol) return QString();
        return IstSatzZeile(row) ? QStringLiteral("Piktogramm löschen") : QStringLiteral("Neues Piktogramm");
    };
    // Rows compare first by the record flag in CSpSatz, with the result negated when the list is
    // sorted descending.
    vtUebersicht->SortVorrang = [this](const TVRRow& a, const TVRRow& b) {
        const int c = int(IstSatzZeile(a)) - int(IstSatzZeile(b));
        return vtUebersicht->SortOrder() == Qt::AscendingOrder ? c : -c;
    };
    vtUebersicht->setMaximumWidth(240);
    mitte->addWidget(vtUebersicht, 0, Qt::AlignLeft);

    pnlEdit = new QWidget(this);
    pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
    auto* rechts = new QVBoxLayout(pnlEdit);
    rechts->setContentsMargins(0, 0, 0, 0);
    mitte->addWidget(pnlEdit, 1);

    pcSeiten = new QTabWidget(pnlEdit);
    rechts->addWidget(pcSeiten);
    auto* allg = new QWidget;
    auto* fa = new QFormLayout(allg);
    edtName = new QLineEdit(allg);
    edtName->setObjectName(QStringLiteral("edtName"));
    // Name and description are limited to the field lengths of the Tpiktfile record.
    edtName->setMaxLength(Tpiktfile::CNameLaenge);
    // Upper-cases while typing; SetzeName also trims and upper-cases, so the stored name is upper
    // case whichever way it is set.
    connect(edtName, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) edtName->setText(t.toUpper());
    });
    edtBeschreibung = new QLineEdit(allg);
    edtBeschreibung->setObjectName(QStringLiteral("edtBeschreibung"));
    edtBeschreibung->setMaxLength(Tpiktfile::CBeschreibungLaenge);
    fa->addRow(QStringLiteral("Name"), edtName);
    fa->addRow(QStringLiteral("Beschreibung"), edtBeschreibung);
    auto* hinweise = new QLabel(
        QStringLiteral("1. Komponenten werden über die Reiter „Bild hinzufügen“, „Positionen hinzufügen“ und „Text "
                       "hinzufügen“ in den Editor übernommen und dort mit der Maus platziert.\n"
                       "2. Die genaue Lage und Größe wird unter „Details“ in Millimetern eingegeben.\n"
                       "3. Ein Wechsel des Piktogramms in der Übersicht speichert automatisch das zuletzt verwendete "
                       "Piktogramm ab."),
        allg);
    hinweise->setWordWrap(true);
    fa->addRow(hinweise);
    pcSeiten->addTab(allg, QStringLiteral("Allgemeines"));

    auto* bild = new QWidget;
    auto* lb = new QVBoxLayout(bild);
    auto* btnBild = new QPushButton(QStringLiteral("Bild auswählen und hinzufügen"), bild);
    btnBild->setObjectName(QStringLiteral("btnSearchFile"));
    lb->addWidget(btnBild, 0, Qt::AlignLeft);
    lb->addStretch();
    pcSeiten->addTab(bild, QStringLiteral("Bild hinzufügen"));

    auto* pos = new QWidget;
    auto* lp = new QVBoxLayout(pos);
    lbPositionen = new QListWidget(pos);
    lbPositionen->setObjectName(QStringLiteral("lbPositionen"));
    lbPositionen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lp->addWidget(lbPositionen);
    auto* btnPos = new QPushButton(QStringLiteral("Selektierte Bearbeitungspositionen zu Piktogramm hinzufügen"), pos);
    lp->addWidget(btnPos, 0, Qt::AlignLeft);
    pcSeiten->addTab(pos, QStringLiteral("Positionen hinzufügen"));

    auto* txt = new QWidget;
    auto* lt = new QHBoxLayout(txt);
    edtText = new QLineEdit(txt);
    edtText->setObjectName(QStringLiteral("edtText"));
    // TextHinzufuegen cuts to the same CMaxText, so the field and the stored text agree.
    edtText->setMaxLength(TPiktoEditor::CMaxText);
    auto* btnText = new QPushButton(QStringLiteral("Text hinzufügen"), txt);
    lt->addWidget(edtText, 1);
    lt->addWidget(btnText);
    pcSeiten->addTab(txt, QStringLiteral("Text hinzufügen"));
    pcSeiten->setMaximumHeight(170);

    auto* editor = new QGroupBox(QStringLiteral("Editor"), pnlEdit);
    auto* le = new QHBoxLayout(editor);
    rechts->addWidget(editor, 1);
    auto* flaecheSpalte = new QVBoxLayout;
    le->addLayout(flaecheSpalte, 1);
    cbZoom = new QComboBox(editor);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    // ZoomFaktor maps this text through TPiktoEditor::Zoom, so a new entry needs a matching case
    // there or it draws at 100%.
    cbZoom->addItems({QStringLiteral("100%"), QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("200%")});
    flaecheSpalte->addWidget(cbZoom, 0, Qt::AlignLeft);
    FSzene = new QGraphicsScene(this);
    // Host colour 3 when it is set, otherwise white.
    FSzene->setBackgroundBrush(GetQLNColor(3).isValid() ? GetQLNColor(3) : QColor(Qt::white));
    FFlaeche = new QGraphicsView(FSzene, editor);
    FFlaeche->setObjectName(QStringLiteral("FEditor"));
    // Top-left alignment keeps scene point 0,0 at the view's corner when the surface is smaller
    // than the view.
    FFlaeche->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FFlaeche->setFrameShape(QFrame::Box);
    flaecheSpalte->addWidget(FFlaeche, 1);

    auto* seite = new QVBoxLayout;
    le->addLayout(seite);
    pnlDetails = new QGroupBox(QStringLiteral("Details"), editor);
    auto* fd = new QFormLayout(pnlDetails);
    edtLinks = MMEditor(pnlDetails, "edtLinks");
    edtOben = MMEditor(pnlDetails, "edtOben");
    edtHoehe = MMEditor(pnlDetails, "edtHoehe");
    edtBreite = MMEditor(pnlDetails, "edtBreite");
    cbKoppeln = new QComboBox(pnlDetails);
    cbKoppeln->setObjectName(QStringLiteral("cbKoppeln"));
    fd->addRow(QStringLiteral("Abstand linker Rand (in mm)"), edtLinks);
    fd->addRow(QStringLiteral("Abstand oberer Rand ( in mm)"), edtOben);
    fd->addRow(QStringLiteral("Höhe (in mm)"), edtHoehe);
    fd->addRow(QStringLiteral("Breite (in mm)"), edtBreite);
    fd->addRow(QStringLiteral("Koppeln an"), cbKoppeln);
    auto* koppelHinweis = new QLabel(QStringLiteral("Wird die gewählte Komponente verschoben, so wird, sofern möglich, "
                                                    "auch die aktuelle Komponente verschoben."),
                                     pnlDetails);
    koppelHinweis->setWordWrap(true);
    fd->addRow(koppelHinweis);
    pnlDetails->setMaximumWidth(400);
    seite->addWidget(pnlDetails);
    tvKomponenten = new QTreeWidget(editor);
    tvKomponenten->setObjectName(QStringLiteral("tvKomponenten"));
    tvKomponenten->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Kurzbezeichnung")});
    tvKomponenten->setColumnWidth(0, 170);
    auto* gruppe = new QGroupBox(QStringLiteral("Verwendete Komponenten"), editor);
    gruppe->setMaximumWidth(400);
    auto* lk = new QVBoxLayout(gruppe);
    lk->addWidget(tvKomponenten);
    auto* knoepfe = new QHBoxLayout;
    lk->addLayout(knoepfe);
    // Adds one button to the row under the tree and connects its click to the given lambda.
    const auto knopf = [&](const QString& text, const QString& hinweis, auto slot) {
        auto* b = new QPushButton(text, gruppe);
        b->setToolTip(hinweis);
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    knopf(QStringLiteral("⇤"), QStringLiteral("Markierte Komponenten vertikal ausrichten"),
          [this] { Ausrichten(TPiktoEditor::TAusrichtung::Vertikal); });
    knopf(QStringLiteral("▭"), QStringLiteral("Markierte Komponenten auf gleiche Größe bringen"),
          [this] { Ausrichten(TPiktoEditor::TAusrichtung::Groesse); });
    knopf(QStringLiteral("⤒"), QStringLiteral("Markierte Komponenten horizontal ausrichten"),
          [this] { Ausrichten(TPiktoEditor::TAusrichtung::Horizontal); });
    knopf(QStringLiteral("✕"), QStringLiteral("Alle markierten Positionen entfernen"), [this] { btnEntfernenClick(); });
    knopf(QStringLiteral("⟳"), QStringLiteral("Editor aktualisieren"), [this] { EditorFill(); });
    seite->addWidget(gruppe, 1);

    // Creates the save and close buttons into btnSpeichern and btnBeenden; close goes through
    // reject, which may refuse.
    TQLNFensterTeile::BuchenBeenden(*layout, this, btnSpeichern, btnBeenden);
    btnSpeichern->setText(QStringLiteral("Speichern (F5)"));

    connect(btnSpeichern, &QPushButton::clicked, this, &TPiktoConfigFrm::btnSpeichernClick);
    connect(btnBeenden, &QPushButton::clicked, this, &TPiktoConfigFrm::reject);
    // F5 clicks the save button, so the shortcut runs the same handler as a mouse click.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, btnSpeichern, &QPushButton::click);
    connect(btnBild, &QPushButton::clicked, this, &TPiktoConfigFrm::btnSearchFileClick);
    connect(btnPos, &QPushButton::clicked, this, &TPiktoConfigFrm::btnPositionenClick);
    connect(btnText, &QPushButton::clicked, this, &TPiktoConfigFrm::btnTextClick);
    connect(vtUebersicht, &TVTQLNVRList::RowSelected, this, &TPiktoConfigFrm::vtUebersichtSelected);
    // A click in the symbol column creates or deletes; the row is looked up from the model index.
    connect(vtUebersicht, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() == CSpSymbol) SymbolClick(vtUebersicht->Model().RowOf(index));
    });
    // When the field is left the name goes into the open pictogram and the overview is refilled so
    // the new name shows at once.
    connect(edtName, &QLineEdit::editingFinished, this, [this] {
        FEditor.SetzeName(edtName->text());
        VRListFill();
    });
    connect(edtBeschreibung, &QLineEdit::editingFinished, this, [this] {
        FEditor.SetzeBeschreibung(edtBeschreibung->text());
        VRListFill();
    });
    // A new zoom rebuilds the scene at the new scale; the millimetre data is not touched.
    connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { EditorFill(); });
    connect(tvKomponenten, &QTreeWidget::currentItemChanged, this, [this] {
        // a display step only, also while another handler of the window selects the row
        if (!FFuellt) DetailsFill();
    });
    connect(FSzene, &QGraphicsScene::selectionChanged, this, [this] {
        if (FFuellt) return;
        const QList<QGraphicsItem*> sel = FSzene->selectedItems();
        // Only a single selected item picks the tree row; with several selected the current row
        // stays as it is. The scene holds only TPiktoItems, so the cast holds.
        if (sel.size() == 1) KomponenteWaehlen(static_cast<TPiktoItem*>(sel.first())->Id());
    });
    // activated fires only on a user choice, not on the clear and addItem calls in DetailsFill. An
    // invalid target makes Koppeln throw a user error, which Handler reports.
    connect(cbKoppeln, &QComboBox::activated, this, [this] {
        Handler(QStringLiteral("cbKoppelnChange"),
                [this] { FEditor.Koppeln(AusgewaehlteKomponente(), TrioAus(cbKoppeln->currentData())); }, 5);
    });
    // Each spin box is tied to its own field; the captured copies keep each lambda's pair fixed
    // after the loop ends.
    for (const auto& [e, feld] : {std::pair{edtLinks, TPiktoEditor::TFeld::Links}, std::pair{edtOben, TPiktoEditor::TFeld::Oben},
                                  std::pair{edtHoehe, TPiktoEditor::TFeld::Hoehe}, std::pair{edtBreite, TPiktoEditor::TFeld::Breite}})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, e = e, feld = feld] { EingabeWert(e, feld); });

    resize(1180, 720);
    SetQLNFormPosStoreMode(2);
    // The position list is filled once: each entry shows "Name (short name)" and stores the id
    // trio and both texts so btnPositionenClick can rebuild the element.
    for (const TZEV_WV_Element& e : FBepoMani.GetPositionen()) {
        auto* it = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(e.Name, e.Kurzbezeichnung), lbPositionen);
        it->setData(CIdRolle, TrioWert(e.Id));
        it->setData(CKompRolle, QVariant::fromValue(QStringList{e.Name, e.Kurzbezeichnung}));
    }
    VRListFill();
    // The editing panel stays hidden until a pictogram is opened or created.
    pnlEdit->hide();
}

// The record flag in CSpSatz is false only on the "Neuanlage" row that VRListFill adds.
bool TPiktoConfigFrm::IstSatzZeile(const TVRRow& row) const { return row.Cells.value(CSpSatz).toBool(); }

double TPiktoConfigFrm::ZoomFaktor() const { return TPiktoEditor::Zoom(cbZoom->currentText()); }

// User actions run through the host's Aktion under CKtx plus the handler name; modus defaults to
// 15, and some handlers pass 5.
void TPiktoConfigFrm::Handler(const QString& name, const std::function<void()>& f, int modus) {
    Aktion(CKtx + name, f, modus);
}

void TPiktoConfigFrm::VRListFill() {
    try {
        // The open pictogram's id as text, taken before the rows are rebuilt so its row can be
        // selected again afterwards.
        const QString offen = PaarText(FEditor.Aktuell());
        // Raised so the SelectRow call below does not reach vtUebersichtSelected and open the
        // pictogram again.
        FFuellt = true;
        vtUebersicht->BeginUpdate();
        vtUebersicht->Rows().Clear();
        // The "Neuanlage" row comes first, with the record flag false and an empty id cell.
        TVRRow& neu = vtUebersicht->Rows().AddRow(
            {QString(), false, QStringLiteral("Neuanlage"), QString(), QString(), QString(), QString(), QString()});
        neu.Farbe = CNeuFarbe;
        // One row per pictogram held in memory, unsaved changes included, with its id pair in
        // CSpPaar.
        for (const TZEV_Piktogramm* p : FPiktoMani.Piktogramme())
            vtUebersicht->Rows().AddRow({QString(), true, p->Name, p->Beschreibung, QString(), PaarText(p->ID), QString(), QString()});
        vtUebersicht->EndUpdate();
        vtUebersicht->SortByColumn(CSpName, Qt::AscendingOrder);
        // the open pictogram stays selected
        for (int i = 0; i < vtUebersicht->Rows().Count(); ++i)
            if (TVRRow& r = vtUebersicht->Rows().Row(i); IstSatzZeile(r) && r.Text(CSpPaar) == offen) vtUebersicht->SelectRow(&r);
        FFuellt = false;
    } catch (const std::exception& e) {
        FFuellt = false;
        vtUebersicht->EndUpdate();
        TQLNInfo::RegisterException(CKtx + QStringLiteral("VRListFill"), e, true);
    }
}

void TPiktoConfigFrm::vtUebersichtSelected(TVRRow* row) {
    // Selections made by VRListFill itself are ignored.
    if (!row || FFuellt) return;
    Handler(QStringLiteral("vtUebersichtChange"), [this, row] {
        // The "Neuanlage" row gives an empty id.
        const TIntPair id = IstSatzZeile(*row) ? PaarAus(row->Text(CSpPaar)) : TIntPair{};
        // Compared before Oeffne, which changes what Aktuell returns.
        const bool anderes = id != FEditor.Aktuell();
        // Choosing any other row, the new row included, first stores the open pictogram with the
        // description as it stands in the field.
        FEditor.Oeffne(id, edtBeschreibung->text());
        // For the new row or the row already open the widgets are left alone, so text typed into
        // them is kept.
        if (!IstSatzZeile(*row) || !anderes) return;
        const TZEV_Piktogramm* p = FEditor.Piktogramm();
        if (!p) return;
        pnlEdit->show();
        edtName->setText(p->Name);
        edtBeschreibung->setText(p->Beschreibung);
        KomponentenFill();
        EditorFill();
        // The first component becomes current so the details show something at once.
        if (!p->Komponenten.isEmpty()) KomponenteWaehlen(p->Komponenten.first().ID);
    });
}

void TPiktoConfigFrm::SymbolClick(TVRRow* row) {
    if (!row) return;
    Handler(QStringLiteral("SymbolClick"), [this, row] {
        if (!IstSatzZeile(*row)) {
            // Creates a pictogram with the default name CNeuName and makes it the open one.
            FEditor.Neu();
            pnlEdit->show();
            pcSeiten->setCurrentIndex(0);
            // Details stay disabled until a component is chosen.
            pnlDetails->setEnabled(false);
            edtName->setText(TPiktoEditor::CNeuName);
            edtName->setEnabled(true);
            edtBeschreibung->clear();
            KomponentenFill();
            EditorFill();
            // Refilled so the new pictogram gets a row, selected because it is now the open one.
            VRListFill();
            edtName->setFocus();
            // Selecting the whole name lets typing replace the default name.
            edtName->selectAll();
            return;
        }
        // The editor asks first; on "No" or a failed delete nothing in the window changes.
        if (!FEditor.Loesche(PaarAus(row->Text(CSpPaar)))) return;
        pnlEdit->hide();
        edtName->clear();
        edtBeschreibung->clear();
        // After a delete no pictogram is open, so the panel is hidden and the selection cleared
        // before the lists are refilled.
        vtUebersicht->selectionModel()->clear();
        VRListFill();
        KomponentenFill();
        EditorFill();
    });
}

void TPiktoConfigFrm::btnSpeichernClick() {
    Handler(QStringLiteral("btnSpeichernClick"), [this] {
        // The name is pushed from the field first, the description is passed along; with no open
        // pictogram Speichern returns false and nothing is refreshed.
        FEditor.SetzeName(edtName->text());
        if (!FEditor.Speichern(edtBeschreibung->text())) return;
        VRListFill();
        // Tree and surface are refilled because Speichern renumbers the component names.
        KomponentenFill();
        EditorFill();
    });
}

void TPiktoConfigFrm::btnTextClick() {
    Handler(QStringLiteral("btnTextClick"), [this] {
        // Empty or blank text is refused by the editor with a message, and the field then keeps
        // its text.
        if (!FEditor.TextHinzufuegen(edtText->text())) return;
        edtText->clear();
        KomponentenFill();
        EditorFill();
    });
}

void TPiktoConfigFrm::btnPositionenClick() {
    Handler(QStringLiteral("btnPositionenClick"), [this] {
        QList<TZEV_WV_Element> gewaehlt;
        for (const QListWidgetItem* it : lbPositionen->selectedItems()) {
            const QStringList t = it->data(CKompRolle).toStringList();
            // Rebuilt from the data set on the list entries in the constructor.
            gewaehlt << TZEV_WV_Element{t.value(0), t.value(1), TrioAus(it->data(CIdRolle))};
        }
        // The editor passes over positions already in the pictogram and those without an id.
        FEditor.PositionenHinzufuegen(gewaehlt);
        lbPositionen->clearSelection();
        KomponentenFill();
        EditorFill();
    });
}

void TPiktoConfigFrm::BildHinzufuegen(const QString& datei) {
    if (!FEditor.BildHinzufuegen(datei)) return;
    const TZEV_Piktogramm* p = FEditor.Piktogramm();
    KomponentenFill();
    EditorFill();
    // The editor appends the picture, so the last component is the one just added; p is not null
    // here because BildHinzufuegen returns true only with an open pictogram.
    KomponenteWaehlen(p->Komponenten.last().ID);
}

void TPiktoConfigFrm::btnSearchFileClick() {
    Handler(QStringLiteral("btnSearchFileClick"), [this] {
        // Starts in BildOrdner and offers only .png files.
        const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Bilddatei öffnen"), FEditor.BildOrdner(),
                                                           QStringLiteral("All (*.png)"));
        // Cancelling gives an empty name and nothing happens.
        if (!datei.isEmpty()) BildHinzufuegen(datei);
    });
}

void TPiktoConfigFrm::KomponentenFill() {
    // Raised while the tree is cleared and refilled, because clearing changes the current item and
    // fires currentItemChanged.
    FFuellt = true;
    tvKomponenten->clear();
    if (const TZEV_Piktogramm* p = FEditor.Piktogramm(); p && !p->Komponenten.isEmpty()) {
        // Group rows for positions, pictures and texts in this fixed order, each auto-tristate so
        // checking a group checks all of its components.
        QMap<quint8, QTreeWidgetItem*> gruppen;
        for (const auto& [typ, titel] : {std::pair{kompPosition, "Positionen"}, std::pair{kompBild, "Bilder"},
                                         std::pair{kompText, "Textfelder"}}) {
            auto* g = new QTreeWidgetItem(tvKomponenten, {QString::fromUtf8(titel)});
            g->setFlags(g->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            g->setCheckState(0, Qt::Unchecked);
            QFont f = g->font(0);
            f.setBold(true);
            g->setFont(0, f);
            gruppen[typ] = g;
        }
        for (const TZEV_PIKT_Komponente& k : p->Komponenten) {
            // A component of any other type is listed under Textfelder.
            auto* it = new QTreeWidgetItem(gruppen.value(k.KompType, gruppen[kompText]), {k.Name, k.Kuerzel});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
            // Group rows carry no id, so they read as empty in AusgewaehlteKomponente and are
            // skipped by Markierte.
            it->setData(0, CIdRolle, TrioWert(k.ID));
            it->setData(0, CKompRolle, k.KompName);
            for (int c = 0; c < 2; ++c) it->setBackground(c, CKompFarbe);
        }
        tvKomponenten->expandAll();
    }
    FFuellt = false;
    // The details then follow whatever row is current.
    DetailsFill();
}

void TPiktoConfigFrm::EditorFill() {
    FFuellt = true;
    // Read before the scene is cleared so the same component's item can be selected again.
    const TIntTrio gewaehlt = AusgewaehlteKomponente();
    // Clearing deletes the items; a queued Losgelassen for one of them is caught by the check in
    // ItemLosgelassen.
    FSzene->clear();
    const double zoom = ZoomFaktor();
    // Example at 96 dpi and 150%: a side of 2540 hundredths (25.4 mm) becomes 144 pixels.
    FSzene->setSceneRect(0, 0, TPiktoEditor::ZuPixel(TPiktoEditor::CFlaecheBreite, zoom, FPpi),
                         TPiktoEditor::ZuPixel(TPiktoEditor::CFlaecheHoehe, zoom, FPpi));
    if (const TZEV_Piktogramm* p = FEditor.Piktogramm()) {
        QFont schrift = font();
        // The font grows with the zoom so texts keep their size relative to the components.
        schrift.setPointSizeF(schrift.pointSizeF() * zoom);
        for (const TZEV_PIKT_Komponente& k : p->Komponenten) {
            auto* item = new TPiktoItem(k, TPiktoEditor::Gezeichnet(k, zoom, FPpi), schrift);
            FSzene->addItem(item);
            // FFuellt keeps the selectionChanged handler from reacting here.
            item->setSelected(k.ID == gewaehlt);
            connect(item, &TPiktoItem::Losgelassen, this, &TPiktoConfigFrm::ItemLosgelassen, Qt::QueuedConnection);
        }
    }
    FFuellt = false;
}

TIntTrio TPiktoConfigFrm::AusgewaehlteKomponente() const {
    const QTreeWidgetItem* it = tvKomponenten->currentItem();
    return it ? TrioAus(it->data(0, CIdRolle)) : TIntTrio{};
}

QList<TIntTrio> TPiktoConfigFrm::Markierte() const {
    QList<TIntTrio> l;
    // The checked walk includes group rows; their empty ids are dropped, so a checked group marks
    // its components through their own check state.
    for (QTreeWidgetItemIterator it(tvKomponenten, QTreeWidgetItemIterator::Checked); *it; ++it)
        if (const TIntTrio id = TrioAus((*it)->data(0, CIdRolle)); !id.IsEmpty()) l << id;
    return l;
}

void TPiktoConfigFrm::KomponenteWaehlen(const TIntTrio& id) {
    // Linear search over all rows; an unknown id leaves the tree as it is.
    for (QTreeWidgetItemIterator it(tvKomponenten); *it; ++it)
        if (TrioAus((*it)->data(0, CIdRolle)) == id) {
            tvKomponenten->setCurrentItem(*it);
            DetailsFill();
            break;
        }
}

void TPiktoConfigFrm::DetailsFill() {
    const TIntTrio id = AusgewaehlteKomponente();
    // No row or a group row gives an empty id and disables the details.
    const TZEV_PIKT_Komponente* k = id.IsEmpty() ? nullptr : FEditor.Komponente(id);
    pnlDetails->setEnabled(k != nullptr);
    if (!k) return;
    // The earlier flag is restored at the end instead of cleared, so a call made during another
    // fill keeps that fill's guard.
    const bool war = FFuellt;
    FFuellt = true;
    // Stored in hundredths of a millimetre: Left 1234 shows as 12.34.
    edtLinks->setValue(k->Left / 100.0);
    edtOben->setValue(k->Top / 100.0);
    edtHoehe->setValue(k->Height / 100.0);
    edtBreite->setValue(k->Width / 100.0);
    cbKoppeln->clear();
    // The first entry, with an empty trio, means no coupling.
    cbKoppeln->addItem(QString(), TrioWert({}));
    for (const auto& [name, ziel] : FEditor.KoppelZiele(id)) cbKoppeln->addItem(name, TrioWert(ziel));
    // findData gives -1 when the coupling is not among the targets; std::max then picks the empty
    // entry.
    cbKoppeln->setCurrentIndex(std::max(0, cbKoppeln->findData(TrioWert(k->Kopplung))));
    // The scene holds only TPiktoItems added by EditorFill, so the cast holds; selecting under
    // FFuellt keeps selectionChanged quiet.
    for (QGraphicsItem* g : FSzene->items()) g->setSelected(static_cast<TPiktoItem*>(g)->Id() == id);
    FFuellt = war;
}

void TPiktoConfigFrm::EingabeWert(QDoubleSpinBox* e, TPiktoEditor::TFeld feld) {
    // Values the window sets itself are skipped.
    if (FFuellt) return;
    Handler(QStringLiteral("EingabeWert"), [this, e, feld] {
        // The editor keeps the component on the surface and returns the value it stored.
        const double wert = FEditor.Eingabe(AusgewaehlteKomponente(), feld, e->value());
        FFuellt = true;
        e->setValue(wert);  // the largest value that fits, when the typed one did not
        FFuellt = false;
        EditorFill();
    }, 5);
}

// Runs queued after a drag ends on an item.
void TPiktoConfigFrm::ItemLosgelassen(TPiktoItem* item) {
    Handler(QStringLiteral("FEditorPaint"), [this, item] {
        // The call may arrive after the scene was rebuilt and the item deleted; the pointer is
        // then only compared, never used.
        if (!FSzene->items().contains(item)) return;
        const TIntTrio id = item->Id();
        FEditor.VerschiebeAufPixel(id, item->pos().toPoint(), ZoomFaktor(), FPpi);
        // The dragged component becomes current, the surface is redrawn and the details show the
        // new numbers.
        KomponenteWaehlen(id);
        EditorFill();  // the coupled components follow
        DetailsFill();
    });
}

void TPiktoConfigFrm::Ausrichten(TPiktoEditor::TAusrichtung art) {
    Handler(QStringLiteral("btnAusrichtenClick"), [this, art] {
        const QTreeWidgetItem* it = tvKomponenten->currentItem();
        if (it && TrioAus(it->data(0, CIdRolle)).IsEmpty()) return;  // a group row
        const TIntTrio id = AusgewaehlteKomponente();
        // Without a current row a null pointer is passed and the editor answers with message 1003.
        if (!FEditor.Ausrichten(it ? &id : nullptr, Markierte(), art)) return;
        EditorFill();
        KomponentenFill();
        // Refilling the tree cleared the current row, so the one the alignment used is chosen
        // again.
        KomponenteWaehlen(id);
    });
}

void TPiktoConfigFrm::btnEntfernenClick() {
    Handler(QStringLiteral("btnEntfernenClick"), [this] {
        // The editor refuses an empty mark list with a message.
        if (!FEditor.EntferneMarkierte(Markierte())) return;
        KomponentenFill();
        EditorFill();
    });
}

void TPiktoConfigFrm::reject() {
    Handler(QStringLiteral("btnBeendenClick"), [this] {
        // what the editors show counts as changed, even before they are left
        if (FEditor.Piktogramm()) {
            FEditor.SetzeName(edtName->text());
            FEditor.SetzeBeschreibung(edtBeschreibung->text());
        }
        // The window closes only when the editor allows it, after asking the user if there are
        // unsaved changes.
        if (FEditor.DarfSchliessen()) TQLNForm::reject();
    });
}

bool TXKPiktoConfigurator::Execute(const QString&) {
    try {
        // The window lives on the stack and is destroyed when ShowModal returns; true is returned
        // after it closes, false after a registered exception.
        TPiktoConfigFrm frm(nullptr);
        frm.QLNFormInit(QStringLiteral("TPiktoConfigFrm"));
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPiktoConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKPikto() {
    // The static counter makes the registration happen only on the first call.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(
        XKClass<TXKPiktoConfigurator>(), QStringLiteral("PIKTCONF"), QStringLiteral("Piktogrammverwaltung"),
        QStringLiteral("Hier können Piktogramme für die Werkstattabwicklung z.B. im Teamsport-Bereich angelegt und "
                       "bearbeitet werden. Insbesondere ist es möglich einzelne Piktogramme mit Bearbeitungspositionen "
                       "für die Veredelung zu versehen."),
        QStringLiteral("Werkstattabwicklung, Layout, Piktogramm, Veredelung"));
}

/*
 * Editor frame for predefined reductions. Each row holds a kind, a value, a reason and a barcode
 * column, plus number columns for the kind and the reason that CellEdited keeps in step with the
 * chosen texts. Konfig_2_Frame fills the rows from the configuration. Frame_2_Konfig checks every
 * non-empty row with Pruefen through ZeilePruefen before it replaces the stored list. Clicking a
 * row's barcode column runs the same check, then copies what BarcodeDaten builds to the clipboard.
 * A slider scales the list font.
 */
#include "TACfg_Verk_VordefReduzierungen_EditFrame.h"

#include "host/CZEV_IndexTexte.h"
#include "host/TLStift.h"
#include "host/TQLNProgramm.h"
#include "host/ui/TVTQLNVRList.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Margin for double comparisons: 100.004 passes the 100 limit, 100.006 is refused, and 0.005 or
// less counts as zero.
constexpr double CToleranz = 0.005;

void Hinweis(const QString& text) { TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 997); }

// RTF of the barcode font text: "\", "{" and "}" escaped, characters above 127 as ANSI escapes.
QString Rtf(const QString& text) {
    QString t;
    for (QChar c : text) {
        // Example: "a{b" becomes "a\{b"; characters above 127 become \' escapes with hex digits.
        if (c == u'\\' || c == u'{' || c == u'}') t += u'\\' + QString(c);
        else if (c.unicode() > 127) t += QStringLiteral("\\'%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else t += c;
    }
    // The RTF selects the barcode font at \fs56, i.e. 28 points, since RTF font sizes are in half
    // points.
    return QStringLiteral("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 BarCode-25-30-Int;}} \\f0\\fs56 ") + t +
           QStringLiteral(" }");
}
}  // namespace

TACfg_Verk_VordefReduzierungen_EditFrame::TACfg_Verk_VordefReduzierungen_EditFrame(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    vtList = new TVTQLNVRList(this);
    vtList->setObjectName(QStringLiteral("vtList"));
    vtList->setRootIsDecorated(false);
    vtList->BeginUpdate();
    vtList->AddColumn(QStringLiteral("Typ"), 180);
    vtList->AddColumn(QString(), 30, false);
    vtList->AddColumn(QStringLiteral("Wert"), 100);
    vtList->AddColumn(QString(), 30, false);
    vtList->AddColumn(QStringLiteral("Reduzierungsgrund"), 220);
    vtList->AddColumn(QString(), 30);
    vtList->EndUpdate();
    // The kind editor offers the names of kinds 1 to CZEV_ArtPreisAenderung_Anzahl.
    TVRSpaltenEditor typ;
    typ.Art = TVRZellArt::Auswahl;
    for (int a = 1; a <= CZEV_ArtPreisAenderung_Anzahl; ++a) typ.Werte << CZEV_ArtPreisAenderung_2_Bezeichnung(a);
    vtList->SetSpaltenEditor(CSpalteTyp, typ);
    TVRSpaltenEditor wert;
    wert.Art = TVRZellArt::Dezimal;
    // The value accepts 0 to 999.99 with two decimals; six characters fit "999.99".
    wert.MaxLaenge = 6;
    wert.Minimum = 0;
    wert.Maximum = 999.99;
    wert.Nachkommastellen = 2;
    vtList->SetSpaltenEditor(CSpalteWert, wert);
    vtList->Columns()[CSpalteWert].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    TVRSpaltenEditor grund;
    grund.Art = TVRZellArt::Auswahl;
    // Reason names are read from FGruende once, when the frame is built.
    for (const auto& g : FGruende.Gruende()) grund.Werte << g.Bezeichnung;
    vtList->SetSpaltenEditor(CSpalteGrund, grund);
    // An empty row at the end takes new entries, and existing rows can be deleted.
    vtList->SetLeerzeile(true);
    vtList->SetZeilenLoeschbar(true);
    l->addWidget(vtList, 1);

    auto* zoom = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("&Zoom:"), this);
    sldZoom = new QSlider(Qt::Horizontal, this);
    sldZoom->setObjectName(QStringLiteral("sldZoom"));
    sldZoom->setRange(80, 200);
    sldZoom->setValue(100);
    sldZoom->setMaximumWidth(200);
    lbl->setBuddy(sldZoom);
    zoom->addWidget(lbl);
    zoom->addWidget(sldZoom);
    zoom->addStretch(1);
    l->addLayout(zoom);
    // Zoom scales the font captured here, not the current one, so steps do not compound; e.g. a 9
    // pt font at 150 becomes 13.5 pt.
    const QFont basis = vtList->font();
    connect(sldZoom, &QSlider::valueChanged, this, [this, basis](int prozent) {
        QFont f = basis;
        f.setPointSizeF(basis.pointSizeF() * prozent / 100.0);
        vtList->setFont(f);
    });

    vtList->NeueZeileVorbelegen = [](TVRRow& r) {
        // Cells follow the column order: kind 1 by name and number, value 0, reason number 0,
        // empty reason text and barcode cell.
        r.Cells = {CZEV_ArtPreisAenderung_2_Bezeichnung(1), 1, 0.0, 0, QString(), QString()};
    };
    // The value opens only for a row with a kind; a percentage goes up to 100.
    vtList->ZelleEditierbar = [](const TVRRow& r, int c) {
        const int art = r.Cells.value(CSpalteArt).toInt();
        // Only the value cell depends on a valid kind; every other cell is always editable.
        return c != CSpalteWert || (art >= 1 && art <= CZEV_ArtPreisAenderung_Anzahl);
    };
    vtList->ZelleAendernErlaubt = [](const TVRRow& r, int c, const QVariant&, const QVariant& neu) {
        // For kind 1 a value above 100.005 is refused with a message before it is stored; other
        // kinds are limited only by the editor's 999.99.
        if (c == CSpalteWert && r.Cells.value(CSpalteArt).toInt() == 1 && neu.toDouble() > 100 + CToleranz) {
            Hinweis(QStringLiteral("Bitte geben Sie maximal einen Wert von 100 an!"));
            return false;
        }
        return true;
    };
    connect(vtList, &TVTQLNVRList::CellEdited, this, [this](TVRRow* r, int c, const QVariant&, const QVariant& neu) {
        const QString text = neu.toString();
        if (c == CSpalteTyp) {
            int art = 0;
            // The number columns follow the chosen text: an unknown kind gives 0 and an unknown
            // reason gives -1, and either fails Pruefen.
            for (int a = 1; a <= CZEV_ArtPreisAenderung_Anzahl; ++a)
                if (CZEV_ArtPreisAenderung_2_Bezeichnung(a) == text) art = a;
            r->Cells[CSpalteArt] = art;
        } else if (c == CSpalteGrund) {
            int nr = -1;
            for (const auto& g : FGruende.Gruende())
                if (g.Bezeichnung == text) nr = g.Nummer;
            r->Cells[CSpalteGrundNr] = nr;
        }
        // Redrawing makes the value suffix follow a changed kind.
        vtList->RefreshRow(r);
    });
    vtList->ZellText = [](const TVRRow& r, int c, const QString& text) -> QString {
        if (c != CSpalteWert) return text;
        const int art = r.Cells.value(CSpalteArt).toInt();
        // Kind 1 shows the value with " %", kinds 2 and 3 with the currency; other kinds show the
        // bare text.
        if (art == 1) return text + QStringLiteral(" %");
        if (art == 2 || art == 3) return text + u' ' + TQLNProgramm::GetWaehrung();
        return text;
    };
    vtList->ZellGlyph = [](const TVRRow&, int c) { return c == CSpalteBarcode ? TQLNGlyph::Barcode : TQLNGlyph::Keine; };
    vtList->ZellHinweis = [](const TVRRow&, int c) {
        return c == CSpalteBarcode ? QStringLiteral("Kopiert einen die Reduzierung repäsentierenden Barcode ins Clipboard")
                                   : QString();
    };
    connect(vtList, &QAbstractItemView::clicked, this, [this](const QModelIndex& idx) {
        TVRRow* r = vtList->Model().RowOf(idx);
        // The appended empty row has no barcode; a click on any other row's barcode column runs
        // the copy inside ACfgFrameSchritt.
        if (idx.column() == CSpalteBarcode && r && !vtList->IstLeerzeile(r))
            ACfgFrameSchritt("TACfg_Verk_VordefReduzierungen_EditFrame.BarcodeKopieren", [&] { BarcodeKopieren(*r); });
    });
}

TZEV_Verk_VordefReduzierung TACfg_Verk_VordefReduzierungen_EditFrame::Reduzierung(const TVRRow& row) {
    TZEV_Verk_VordefReduzierung r;
    // The kind is narrowed to quint8.
    r.Art = quint8(row.Cells.value(CSpalteArt).toInt());
    r.Wert = row.Cells.value(CSpalteWert).toDouble();
    r.Grund = row.Cells.value(CSpalteGrundNr).toInt();
    return r;
}

QString TACfg_Verk_VordefReduzierungen_EditFrame::Pruefen(const TZEV_Verk_VordefReduzierung& r,
                                                          const TPMGrundList& gruende, int& spalte) {
    // Checks run in order, and the first failure names its column. Example: kind 1 with value 0
    // reports the value column; kind 3 with value 0 passes both value checks.
    if (r.Art < 1 || r.Art > CZEV_ArtPreisAenderung_Anzahl) {
        spalte = CSpalteTyp;
        return QStringLiteral("Bitte geben Sie die Art der Reduzierung an!");
    }
    if ((r.Art == 1 || r.Art == 2) && r.Wert <= CToleranz) {
        spalte = CSpalteWert;
        return QStringLiteral("Bitte geben Sie einen Wert größer null an!");
    }
    if (r.Art == 1 && r.Wert > 100 + CToleranz) {
        spalte = CSpalteWert;
        return QStringLiteral("Bitte geben Sie maximal einen Wert von 100 an!");
    }
    if (!gruende.NumberExists(r.Grund)) {
        spalte = CSpalteGrund;
        return QStringLiteral("Bitte geben Sie den Reduzierungsgrund an!");
    }
    return {};
}

bool TACfg_Verk_VordefReduzierungen_EditFrame::ZeilePruefen(TVRRow& row) {
    // Starts at the kind column; Pruefen overwrites it only on a failure.
    int spalte = CSpalteTyp;
    const QString fehler = Pruefen(Reduzierung(row), FGruende, spalte);
    if (fehler.isEmpty()) return true;
    Hinweis(fehler);
    // The cell to correct, in editing.
    vtList->SelectRow(&row);
    const QModelIndex idx = vtList->IndexOfRow(&row, spalte);
    vtList->setCurrentIndex(idx);
    // The failing cell is selected and opened for editing if it is editable.
    if (vtList->IstEditierbar(&row, spalte)) vtList->edit(idx);
    return false;
}

std::unique_ptr<QMimeData> TACfg_Verk_VordefReduzierungen_EditFrame::BarcodeDaten(const TZEV_Verk_VordefReduzierung& r) {
    // The barcode digits come from the reduction; the text and RTF carry the same string rendered
    // as font characters, and the picture is drawn from the digits.
    const QString ziffern = TLStift::BarcodeErzeugen(TLStift::CBarcodeVordefReduzierung, r.ToLsIntPair());
    const QString schrift = TLStift::Barcode_nach_Interleaved_2_of_5(ziffern);
    auto daten = std::make_unique<QMimeData>();
    daten->setText(schrift);
    const QByteArray rtf = Rtf(schrift).toLatin1();
    daten->setData(QStringLiteral("text/rtf"), rtf);
    daten->setData(QStringLiteral("Rich Text Format"), rtf);
    daten->setImageData(TLStift::BarcodeBild(ziffern));
    return daten;
}

bool TACfg_Verk_VordefReduzierungen_EditFrame::BarcodeKopieren(TVRRow& row) {
    if (!ZeilePruefen(row)) return false;
    // Qt's clipboard takes ownership of the released mime data.
    QGuiApplication::clipboard()->setMimeData(BarcodeDaten(Reduzierung(row)).release());
    Hinweis(QStringLiteral("Barcode in Zwischenablage kopiert!"));
    return true;
}

void TACfg_Verk_VordefReduzierungen_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TACfg_Verk_VordefReduzierungen_EditFrame.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_VordefReduzierungen&>(konfig);
        vtList->BeginUpdate();
        // Rows are rebuilt from the stored reductions; reason text is looked up by number, and the
        // list is then sorted by reason name.
        vtList->Rows().Clear();
        for (const auto& r : k.Reduzierungen)
            vtList->Rows().AddRow({CZEV_ArtPreisAenderung_2_Bezeichnung(r.Art), int(r.Art), r.Wert, r.Grund,
                                   FGruende.Bezeichnung_4_ReduGrundNr(r.Grund), QString()});
        vtList->EndUpdate();
        vtList->SortByColumn(CSpalteGrund, Qt::AscendingOrder);
    });
}

bool TACfg_Verk_VordefReduzierungen_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TACfg_Verk_VordefReduzierungen_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_VordefReduzierungen&>(konfig);
        // The list is built anew; the object changes only when every row passes.
        QList<TZEV_Verk_VordefReduzierung> neu;
        for (TVRRow* row : vtList->VisibleRows()) {
            // The appended empty row is skipped; the first failing row returns false with its cell
            // opened for correction.
            if (vtList->IstLeerzeile(row)) continue;
            if (!ZeilePruefen(*row)) return false;
            neu << Reduzierung(*row);
        }
        k.Reduzierungen = neu;
        return true;
    });
}

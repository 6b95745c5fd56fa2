/*
 * Maintains the processing positions in a list whose first row, "Neuanlage", stands for a new
 * entry and whose other rows each hold one stored position. Hidden columns carry whether a row is
 * a record and its id as text; IstSatzZeile reads the first to tell the two kinds apart, and every
 * handler branches on it. Selecting a record fills the edit area, a click on the symbol column
 * either deletes the record through FMani or opens empty editors for a new one, and Buchen stores
 * the editors' contents. Each change to the data ends in VRListFill, which rebuilds all rows from
 * FMani.
 */
#include "TBePoConfigFrm.h"

#include "host/TIntTrioText.h"
#include "host/records/Tbepofile.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QString CKtx = QStringLiteral("TBePoConfigFrm.");
// Background of the "Neuanlage" row, set in VRListFill.
const QColor CNeuFarbe(209, 255, 195);
constexpr int CWorkNeuLoeschen = 15;
}  // namespace

TBePoConfigFrm::TBePoConfigFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TBePoConfigFrm"));
    const QString titel = QStringLiteral("Verwaltung - Bearbeitungspositionen");
    setWindowTitle(CaptionMitUnternehmensgruppe(titel));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(titel, this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);

    auto* mitte = new QHBoxLayout;
    vtListe = new TVTQLNVRList(this);
    vtListe->setObjectName(QStringLiteral("vtListe"));
    // Symbol column: shows the add or delete glyph and takes the clicks handled in SymbolClick.
    vtListe->AddColumn(QString(), 28);
    // The hidden record flag and id columns, read back by IstSatzZeile and when deleting or
    // storing.
    vtListe->AddColumn(QString(), 0, false);
    vtListe->AddColumn(QString(), 0, false);
    vtListe->AddColumn(QStringLiteral("Name"), 260);
    vtListe->AddColumn(QStringLiteral("Kurzbezeichnung"), 110);
    vtListe->ZellGlyph = [](const TVRRow& row, int column) {
        if (column != CSpSymbol) return TQLNGlyph::Keine;
        return IstSatzZeile(row) ? TQLNGlyph::Loeschen : TQLNGlyph::Hinzufuegen;
    };
    vtListe->ZellHinweis = [](const TVRRow& row, int column) {
        if (column != CSpSymbol) return QString();
        return IstSatzZeile(row) ? QStringLiteral("Bearbeitungsposition löschen") : QStringLiteral("Neue Bearbeitungsposition");
    };
    // the new row stays on top whichever way the list is sorted
    vtListe->SortVorrang = [this](const TVRRow& a, const TVRRow& b) {
        // c is -1 when only b is a record, so the new row sorts first in ascending order; negating
        // it for descending order keeps the new row first after the order is reversed.
        const int c = int(IstSatzZeile(a)) - int(IstSatzZeile(b));
        return vtListe->SortOrder() == Qt::AscendingOrder ? c : -c;
    };
    mitte->addWidget(vtListe, 3);

    pnlEdit = new QWidget(this);
    pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
    auto* form = new QFormLayout(pnlEdit);
    edtName = new QLineEdit(pnlEdit);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(Tbepofile::CNameLaenge);
    edtKurz = new QLineEdit(pnlEdit);
    edtKurz->setObjectName(QStringLiteral("edtKurz"));
    edtKurz->setMaxLength(Tbepofile::CKurzLaenge);
    edtKurz->setToolTip(QStringLiteral("Vierstelliges Kennzeichen, das z.B. auf Piktogrammen verwendet wird um die "
                                       "entsprechende Bearbeitungsposition zu referenzieren."));
    // Uppercases the short name as it is typed; setText does not emit textEdited, so the
    // correction does not run this handler again.
    connect(edtKurz, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) edtKurz->setText(t.toUpper());
    });
    form->addRow(QStringLiteral("Name"), edtName);
    form->addRow(QStringLiteral("Kurzbezeichnung"), edtKurz);
    mitte->addWidget(pnlEdit, 2, Qt::AlignTop);
    layout->addLayout(mitte, 1);

    TQLNFensterTeile::BuchenBeenden(*layout, this, btnBuchen, btnBeenden);

    connect(btnBuchen, &QPushButton::clicked, this, &TBePoConfigFrm::btnBuchenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, btnBuchen, &QPushButton::click);
    connect(vtListe, &TVTQLNVRList::RowSelected, this, &TBePoConfigFrm::vtListeSelected);
    // Only clicks in the symbol column act here; clicks in other columns are left to row
    // selection.
    connect(vtListe, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() == CSpSymbol) SymbolClick(vtListe->Model().RowOf(index));
    });
    resize(760, 480);
    SetQLNFormPosStoreMode(2);
    // The list is filled before the edit area is hidden, so the window opens without editors until
    // a record is selected or the new row's symbol is clicked.
    VRListFill();
    pnlEdit->hide();
}

// True for stored positions, false for the "Neuanlage" row, whose record flag cell holds false.
bool TBePoConfigFrm::IstSatzZeile(const TVRRow& row) { return row.Cells.value(CSpSatz).toBool(); }

void TBePoConfigFrm::VRListFill() {
    try {
        vtListe->BeginUpdate();
        vtListe->Rows().Clear();
        // The new row has no id, so storing from it leaves the element's id as constructed.
        TVRRow& neu = vtListe->Rows().AddRow({QString(), false, QString(), QStringLiteral("Neuanlage"), QString()});
        neu.Farbe = CNeuFarbe;
        for (const TZEV_WV_Element& e : FMani.GetPositionen())
            vtListe->Rows().AddRow({QString(), true, TIntTrioText::AlsText(e.Id), e.Name, e.Kurzbezeichnung});
        vtListe->EndUpdate();
        vtListe->SortByColumn(CSpName, Qt::AscendingOrder);
    } catch (const std::exception& e) {
        vtListe->EndUpdate();
        TQLNInfo::RegisterException(CKtx + QStringLiteral("VRListFill"), e, true);
    }
}

void TBePoConfigFrm::EditorZeigen(const QString& name, const QString& kurz) {
    edtName->setText(name);
    edtKurz->setText(kurz);
    pnlEdit->show();
    edtName->setFocus();
}

void TBePoConfigFrm::vtListeSelected(TVRRow* row) {
    if (!row) return;
    // on the new row the editors start empty, so a position shown before is not posted as a new one
    if (IstSatzZeile(*row))
        EditorZeigen(row->Text(CSpName), row->Text(CSpKurz));
    else if (!pnlEdit->isHidden())
        EditorZeigen(QString(), QString());
}

void TBePoConfigFrm::SymbolClick(TVRRow* row) {
    if (!row) return;
    // The work runs through Aktion under this context name; the row pointer is only read before
    // VRListFill rebuilds the rows.
    Aktion(CKtx + QStringLiteral("SymbolClick"), [this, row] {
        if (!IstSatzZeile(*row)) {
            // Selecting the new row alone would leave a hidden edit area hidden, so the symbol
            // click both selects it and opens empty editors.
            vtListe->SelectRow(row);
            EditorZeigen(QString(), QString());
            return;
        }
        TIntTrio id;
        TIntTrioText::AusText(row->Text(CSpId), id);
        FMani.Loeschen(id);
        // the row is gone: nothing stays selected and the edit area closes
        vtListe->selectionModel()->clear();
        VRListFill();
        edtName->clear();
        edtKurz->clear();
        pnlEdit->hide();
    }, CWorkNeuLoeschen);
}

void TBePoConfigFrm::btnBuchenClick() {
    Aktion(CKtx + QStringLiteral("btnBuchenClick"), [this] {
        const TVRRow* row = vtListe->FocusedRow();
        // Nothing is stored unless a row has focus and the edit area is open, that is after a
        // record was selected or the new row's symbol was clicked.
        if (!row || pnlEdit->isHidden()) return;
        TZEV_WV_Element e;
        // A record row carries its id into e; from the new row e.Id stays as constructed.
        if (IstSatzZeile(*row)) TIntTrioText::AusText(row->Text(CSpId), e.Id);
        e.Name = edtName->text();
        e.Kurzbezeichnung = edtKurz->text();
        FMani.Speichern(e);
        vtListe->selectionModel()->clear();
        VRListFill();
        // After the refill, selects the first record with the stored name in sorted order; with
        // duplicate names that need not be the one just stored.
        for (int i = 0; i < vtListe->Rows().Count(); ++i) {
            TVRRow& r = vtListe->Rows().Row(i);
            if (IstSatzZeile(r) && r.Text(CSpName) == e.Name) {
                vtListe->SelectRow(&r);
                break;
            }
        }
    });
}

// Shows the form modally; returns false only when an exception escaped and was registered.
bool TXKBePOConfigurator::Execute(const QString&) {
    try {
        TBePoConfigFrm frm(nullptr);
        frm.QLNFormInit(QStringLiteral("TBePoConfigFrm"));
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBePOConfigurator.Execute"), e, true);
        return false;
    }
}

/*
 * Sets the prices of the service articles for one processing procedure. DatenZuMaske loads the
 * procedures into the combo box and reads articles and stored prices into FPreise; choosing a
 * procedure makes VRListFill take that procedure's rows from FPreise into FZeilen and show one
 * list row per entry, with each row's Tag as its index in FZeilen. Price edits and check toggles
 * go back into FZeilen through Geaendert, which also sets FBuchenNoetig; btnSpeichernClick posts
 * FZeilen only when that flag is set and then reloads the list. InitUnit_Werkstatt registers this
 * form and the processing positions form as configurators.
 */
#include "TBePrConfigFrm.h"

#include "TBePoConfigFrm.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QString CKtx = QStringLiteral("TbeprConfigFrm.");
// article keys are no posting ids, so they are shown part by part
QString Text(const TIntTrio& t) { return QStringLiteral("%1/%2/%3").arg(t.A).arg(t.B).arg(t.C); }
}  // namespace

TBePrConfigFrm::TBePrConfigFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TBePrConfigFrm"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Verwaltung - Preise für Bearbeitungsverfahren")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral(" Preise für Bearbeitungsverfahren"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    layout->addWidget(new QLabel(QStringLiteral("Zu welchem Verfahren möchten Sie die Preise der Dienstleistungsartikel festlegen?"), this));
    cbVerfahren = new QComboBox(this);
    cbVerfahren->setObjectName(QStringLiteral("cbVerfahren"));
    layout->addWidget(cbVerfahren);

    vtListe = new TVTQLNVRList(this);
    vtListe->setObjectName(QStringLiteral("vtListe"));
    vtListe->SetCheckboxes(true);
    // Eight columns; the visible ones get width 120, the others are hidden with width 0 and only
    // carry each row's values.
    const std::pair<const char*, bool> spalten[] = {{"", true},  {"", false},           {"", false},     {"", false},
                                                    {"Bezeichnung", true}, {"IstVK", true}, {"", false}, {"", false}};
    for (const auto& [h, sichtbar] : spalten) vtListe->AddColumn(QString::fromUtf8(h), sichtbar ? 120 : 0, sichtbar);
    vtListe->Columns()[CSpIstVK].Nachkommastellen = 2;
    vtListe->Columns()[CSpIstVK].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Price cells take decimals with two places, at most ten characters, from 0 up to
    // TBePrPreise::CMaxPreis.
    TVRSpaltenEditor preis;
    preis.Art = TVRZellArt::Dezimal;
    preis.Nachkommastellen = 2;
    preis.MaxLaenge = 10;
    preis.Minimum = 0;
    preis.Maximum = TBePrPreise::CMaxPreis;
    vtListe->SetSpaltenEditor(CSpIstVK, preis);
    vtListe->header()->setSectionsClickable(false);  // the list keeps the service articles' order
    layout->addWidget(vtListe, 1);

    TQLNFensterTeile::BuchenBeenden(*layout, this, btnBuchen, btnBeenden);

    connect(btnBuchen, &QPushButton::clicked, this, &TBePrConfigFrm::btnSpeichernClick);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, btnBuchen, &QPushButton::click);
    // Each change of the chosen procedure rebuilds the list; DatenZuMaske blocks this signal while
    // it refills the combo box.
    connect(cbVerfahren, &QComboBox::currentIndexChanged, this, &TBePrConfigFrm::VRListFill);
    // Only price edits are handled here: the new value goes into the row's FZeilen entry found via
    // Tag, then the row is checked and marked changed.
    connect(vtListe, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int column, const QVariant&, const QVariant& neu) {
        if (!row || column != CSpIstVK) return;
        FZeilen[row->Tag].IstVK = neu.toDouble();
        row->Check = Qt::Checked;
        Geaendert(row);
    });
    connect(vtListe, &TVTQLNVRList::RowCheckChanged, this, &TBePrConfigFrm::Geaendert);
    resize(640, 520);
    SetQLNFormPosStoreMode(2);
    // The list stays empty until a procedure is chosen, since DatenZuMaske leaves the combo box
    // without a current index.
    DatenZuMaske();
}

void TBePrConfigFrm::DatenZuMaske() {
    try {
        FWerkstattMani.VerfahrenHolen(TZEV_BearbVerf_Filter::EmptyGet(), FVerfahrensliste);
        const QSignalBlocker sperre(cbVerfahren);
        cbVerfahren->clear();
        // Item data is the index into FVerfahrensliste, read back in VRListFill.
        for (int i = 0; i < FVerfahrensliste.size(); ++i) cbVerfahren->addItem(FVerfahrensliste[i].Bezeichnung, i);
        cbVerfahren->setCurrentIndex(-1);
        // Articles and stored prices are read before any procedure can be chosen, since VRListFill
        // takes its rows from FPreise.
        FPreise.LeseArtikel();
        FPreise.LeseBAVAFile();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CKtx + QStringLiteral("DatenZuMaske"), e, true);
    }
}

void TBePrConfigFrm::VRListFill() {
    try {
        vtListe->BeginUpdate();
        vtListe->Rows().Clear();
        FZeilen.clear();
        // With no procedure chosen v is -1 and the bounds check leaves FZeilen empty, so the list
        // stays cleared.
        const int v = cbVerfahren->currentIndex() >= 0 ? cbVerfahren->currentData().toInt() : -1;
        if (v >= 0 && v < FVerfahrensliste.size()) FZeilen = FPreise.Zeilen(FVerfahrensliste[v].Id);
        for (int i = 0; i < FZeilen.size(); ++i) {
            const TBePrZeile& z = FZeilen[i];
            TVRRow& row = vtListe->Rows().AddRow({QString(), Text(z.Verfahren), z.Lfnr, Text(z.Artikel), z.Bezeichnung, z.IstVK, QVariant(), false});
            // Tag ties the row to FZeilen[i]; Geaendert and the price handler rely on it.
            row.Tag = i;
            row.Checkable = true;
            row.Check = z.Gecheckt ? Qt::Checked : Qt::Unchecked;
        }
        vtListe->EndUpdate();
        for (int c : {CSpCheck, CSpBez, CSpIstVK}) vtListe->resizeColumnToContents(c);
    } catch (const std::exception& e) {
        vtListe->EndUpdate();
        TQLNInfo::RegisterException(CKtx + QStringLiteral("VRListFill"), e, true);
    }
}

void TBePrConfigFrm::Geaendert(TVRRow* row) {
    if (!row || row->Tag < 0 || row->Tag >= FZeilen.size()) return;
    TBePrZeile& z = FZeilen[row->Tag];
    // The check box state becomes the entry's Gecheckt value; the row is flagged changed both in
    // the data and in its cell, and FBuchenNoetig makes the next Buchen post.
    z.Gecheckt = row->Check == Qt::Checked;
    z.Geaendert = true;
    row->Cells[CSpGeaendert] = true;
    vtListe->RefreshRow(row);
    FBuchenNoetig = true;
}

// Linear search by Bezeichnung; returns the first matching row, or nullptr when none matches.
TVRRow* TBePrConfigFrm::ZeileVon(const QString& bezeichnung) const {
    for (int i = 0; i < vtListe->Rows().Count(); ++i)
        if (vtListe->Rows().Row(i).Text(CSpBez) == bezeichnung) return &vtListe->Rows().Row(i);
    return nullptr;
}

void TBePrConfigFrm::SchliesseEditor() {
    QWidget* editor = QApplication::focusWidget();
    // Acts only when focus is on a cell editor inside the list's viewport; focus elsewhere or on
    // the viewport itself means no editor is open.
    if (!editor || !vtListe->viewport()->isAncestorOf(editor) || editor == vtListe->viewport()) return;
    // Committing before closing writes a value still being typed into the cell before posting.
    Q_EMIT vtListe->itemDelegate()->commitData(editor);
    Q_EMIT vtListe->itemDelegate()->closeEditor(editor);
}

void TBePrConfigFrm::btnSpeichernClick() {
    Aktion(CKtx + QStringLiteral("btnSpeichernClick"), [this] {
        SchliesseEditor();
        bool inVerwendung = false;
        // Buchen runs only after a change; a true result means some entries could not be deleted
        // because they are still in use, which selects the message below.
        if (FBuchenNoetig) inVerwendung = FPreise.Buchen(FZeilen);
        FBuchenNoetig = false;
        // Reloads the rows from FPreise for the chosen procedure.
        VRListFill();
        // The success message also appears when nothing needed posting.
        TQLNInfo::ShowMeldung(0,
                              {inVerwendung ? QStringLiteral("Es können nicht alle Sätze gelöscht werden, da diese noch in "
                                                             "Verwendung sind.")
                                            : QStringLiteral("Daten erfolgreich gebucht.")},
                              QStringLiteral("STANDARD"), 994);
    });
}

// Returns false only when an exception escaped the form and was registered.
bool TXKBePrConfigurator::Execute(const QString&) {
    try {
        TBePrConfigFrm frm(nullptr);
        frm.QLNFormInit(QStringLiteral("TBePrConfigFrm"));
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBePrConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_Werkstatt() {
    // The static counter lets only the first call register; later calls return at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKBePOConfigurator>(), QStringLiteral("BEPOCONF"), QStringLiteral("Bearbeitungspositionen"),
                           QStringLiteral("Hier können Bearbeitungspositionen, wie sie z.B. bei der Veredelung im "
                                          "Teamsport-Bereich verwendet werden, angelegt und gepflegt werden."),
                           QStringLiteral("Werkstattabwicklung, Bearbeitungsposition, Position, Veredelung, Teamsport"));
    // Registers the price form under key beprCONF, next to BEPOCONF for the positions form.
    RegisterXKConfigurator(XKClass<TXKBePrConfigurator>(), QStringLiteral("beprCONF"),
                           QStringLiteral("Preise zu Bearbeitungsverfahren"),
                           QStringLiteral("Hier werden die Preise der Bearbeitungsverfahren gepflegt, die z.B. im "
                                          "Teamsport-Bereich benötigt werden."),
                           QStringLiteral("Werkstattabwicklung, Bearbeitungsposition, Preise, Position, Veredelung, Teamsport"));
}

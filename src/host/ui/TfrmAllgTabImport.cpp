/*
 * Previews a CSV import plan and posts it. The constructor fills a read-only table with the line
 * number, the status, the plan's columns and the reason, colours each row by status and shows the
 * counts. Buchen posts through TAllgTabCsv::Buchen with the all-or-nothing option and closes the
 * window on success; AbgelehnteSpeichern writes the refused rows to a chosen file. Dateiwahl is a
 * static seam shared with the overview's export and import: an installed function replaces the
 * file dialogs.
 */
#include "TfrmAllgTabImport.h"

#include "TQLNFensterTeile.h"
#include "host/TQLNInfo.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
TfrmAllgTabImport::TDateiwahl& InstallierteDateiwahl() {
    // A single process-wide function, created on first use. It starts empty, so Dateiwahl uses the
    // file dialogs until one is installed.
    static TfrmAllgTabImport::TDateiwahl wahl;
    return wahl;
}
}  // namespace

// Installing an empty function brings back the file dialogs.
void TfrmAllgTabImport::SetDateiwahl(TDateiwahl wahl) { InstallierteDateiwahl() = std::move(wahl); }

// speichern chooses between the save and the open dialog; an empty result means the user
// cancelled, and every caller returns on it.
QString TfrmAllgTabImport::Dateiwahl(QWidget* owner, bool speichern, const QString& vorschlag) {
    if (InstallierteDateiwahl()) return InstallierteDateiwahl()(owner, speichern, vorschlag);
    const QString filter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");
    return speichern ? QFileDialog::getSaveFileName(owner, QStringLiteral("CSV-Datei speichern"), vorschlag, filter)
                     : QFileDialog::getOpenFileName(owner, QStringLiteral("CSV-Datei importieren"), vorschlag, filter);
}

TfrmAllgTabImport::TfrmAllgTabImport(TAllgTabDefinition& def, TCsvImportPlan plan, QWidget* parent)
    : TQLNForm(parent), FDef(def), FPlan(std::move(plan)) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("%1: Import prüfen").arg(def.FormCaptionUebersicht())));
    auto* lay = new QVBoxLayout(this);
    lblBilanz = new QLabel(this);
    lblBilanz->setObjectName(QStringLiteral("lblBilanz"));
    lblBilanz->setWordWrap(true);
    lay->addWidget(lblBilanz);

    tblZeilen = new QTableWidget(this);
    tblZeilen->setObjectName(QStringLiteral("tblZeilen"));
    tblZeilen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblZeilen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblZeilen->verticalHeader()->hide();
    // Columns are Zeile, Status, the plan's header and Grund, so Grund is always the last one: a
    // 3-column header gives 6 columns with Grund at index 5.
    QStringList kopf{QStringLiteral("Zeile"), QStringLiteral("Status")};
    kopf += FPlan.Kopf;
    kopf << QStringLiteral("Grund");
    tblZeilen->setColumnCount(int(kopf.size()));
    tblZeilen->setHorizontalHeaderLabels(kopf);
    tblZeilen->setRowCount(int(FPlan.Zeilen.size()));
    const QColor abgelehnt(255, 220, 220), neu(220, 245, 220), geaendert(255, 245, 200);
    for (int r = 0; r < FPlan.Zeilen.size(); ++r) {
        const TCsvImportZeile& z = FPlan.Zeilen[r];
        QStringList zellen{QString::number(z.ZeilenNr), TAllgTabCsv::StatusText(z.Status)};
        // value(c) pads rows shorter than the header with empty cells.
        for (int c = 0; c < FPlan.Kopf.size(); ++c) zellen << z.Werte.value(c);
        zellen << z.Grund;
        for (int c = 0; c < zellen.size(); ++c) {
            auto* item = new QTableWidgetItem(zellen[c]);
            // Unchanged rows keep the default background.
            if (z.Status == TCsvStatus::Abgelehnt)
                item->setBackground(abgelehnt);
            else if (z.Status == TCsvStatus::Neu)
                item->setBackground(neu);
            else if (z.Status == TCsvStatus::Geaendert)
                item->setBackground(geaendert);
            // The reason also becomes a tooltip on the last cell, so that long messages can be
            // read in full.
            if (c == zellen.size() - 1) item->setToolTip(z.Grund);
            tblZeilen->setItem(r, c, item);
        }
    }
    tblZeilen->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblZeilen->resizeColumnsToContents();
    tblZeilen->horizontalHeader()->setStretchLastSection(true);
    // the first refused row in view (not selected, so that it keeps its colour)
    for (int r = 0; r < FPlan.Zeilen.size(); ++r)
        if (FPlan.Zeilen[r].Status == TCsvStatus::Abgelehnt) {
            tblZeilen->scrollToItem(tblZeilen->item(r, 0), QAbstractItemView::PositionAtCenter);
            break;
        }
    lay->addWidget(tblZeilen, 1);

    chkAllesOderNichts =
        new QCheckBox(QStringLiteral("Nur buchen, wenn keine Zeile abgelehnt wird (alles oder nichts)"), this);
    chkAllesOderNichts->setObjectName(QStringLiteral("chkAllesOderNichts"));
    lay->addWidget(chkAllesOderNichts);

    btnAbgelehnte = new QPushButton(QStringLiteral("Abgelehnte Zeilen speichern..."), this);
    btnAbgelehnte->setObjectName(QStringLiteral("btnAbgelehnte"));
    btnAbgelehnte->setAutoDefault(false);
    // Saving refused rows is possible only when the plan holds some.
    btnAbgelehnte->setEnabled(FPlan.HatAbgelehnte());
    lay->addWidget(btnAbgelehnte, 0, Qt::AlignLeft);
    TQLNFensterTeile::BuchenAbbrechen(*lay, this, btnBuchen, btnAbbrechen);
    // Posting is enabled only when there are new or changed rows; a file of only unchanged or
    // refused rows gives 0 and leaves it disabled.
    const int zuBuchen = FPlan.Anzahl(TCsvStatus::Neu) + FPlan.Anzahl(TCsvStatus::Geaendert);
    btnBuchen->setEnabled(zuBuchen > 0);

    lblBilanz->setText(
        QStringLiteral("%1 neu, %2 geändert, %3 unverändert, %4 abgelehnt. „Buchen“ schreibt die neuen und "
                       "geänderten Zeilen zusammen: alle oder keine.")
            .arg(FPlan.Anzahl(TCsvStatus::Neu))
            .arg(FPlan.Anzahl(TCsvStatus::Geaendert))
            .arg(FPlan.Anzahl(TCsvStatus::Unveraendert))
            .arg(FPlan.Anzahl(TCsvStatus::Abgelehnt)));
    connect(btnBuchen, &QPushButton::clicked, this, [this] { Buchen(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAbgelehnte, &QPushButton::clicked, this, &TfrmAllgTabImport::AbgelehnteSpeichern);
    resize(900, 520);
    QLNFormInit(QStringLiteral("frmAllgTabImport"), true);
}

bool TfrmAllgTabImport::Buchen() {
    bool ok = false;
    // ok is set inside the work guard. On failure the message is shown and the window stays open
    // for another try or a cancel.
    Aktion(QStringLiteral("TfrmAllgTabImport.Buchen"), [&] {
        QString fehler;
        ok = TAllgTabCsv::Buchen(FDef, FPlan, chkAllesOderNichts->isChecked(), fehler);
        if (!ok) TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
    });
    // closed once the work guard is released: a window does not close while it works
    if (ok) accept();
    return ok;
}

void TfrmAllgTabImport::AbgelehnteSpeichern() {
    Aktion(QStringLiteral("TfrmAllgTabImport.AbgelehnteSpeichern"), [&] {
        // Uses the same seam as the overview, with "abgelehnt.csv" as the suggested name.
        const QString datei = Dateiwahl(this, true, QStringLiteral("abgelehnt.csv"));
        if (datei.isEmpty()) return;
        QString fehler;
        if (!TAllgTabCsv::SchreibeDatei(datei, TAllgTabCsv::Abgelehnte(FPlan), fehler))
            TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
    });
}

void TfrmAllgTabImport::keyPressEvent(QKeyEvent* e) {
    // F5 posts only under the same condition as the enabled button.
    if (e->key() == Qt::Key_F5 && btnBuchen->isEnabled()) {
        Buchen();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

/*
 * The overview window of a table definition. The constructor builds the search line, the count
 * label, the list and the buttons, whose visibility depends on the definition's allowed modes and
 * on picker mode; it then adds one column per field and loads the rows. Lade reads every line
 * through GetFirst/GetNext into the list, picks a row to select, reapplies the search filter and
 * refreshes the count and button state. New and change go through Einzel, which opens the
 * single-record dialog and posts from its confirm callback with the definition's active window
 * switched to that dialog. In picker mode Uebernehmen stores the row's return value and accepts
 * the window.
 */
#include "TfrmAllgTab.h"

#include "TfrmHistorie.h"

#include "TAllgTabCsv.h"
#include "TAllgTabProtokoll.h"
#include "TListenKnoepfe.h"
#include "TVTQLNVRList.h"
#include "TfrmAllgTabEinzel.h"
#include "TfrmAllgTabImport.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/records/TZEV_DBFile.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

TfrmAllgTab::TfrmAllgTab(TAllgTabDefinition& def, bool auswahl, QWidget* parent)
    : TQLNForm(parent), FDef(def), FAuswahlModus(auswahl) {
    SetQLNFormPosStoreMode(2);
    setWindowTitle(CaptionMitUnternehmensgruppe(def.FormCaptionUebersicht()));
    auto* lay = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* suchLabel = new QLabel(QStringLiteral("&Suchen:"), this);
    edtSuche = new QLineEdit(this);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    edtSuche->setPlaceholderText(QStringLiteral("Text in den angezeigten Spalten"));
    edtSuche->setClearButtonEnabled(true);
    suchLabel->setBuddy(edtSuche);
    lblAnzahl = new QLabel(this);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    kopf->addWidget(suchLabel);
    kopf->addWidget(edtSuche, 1);
    kopf->addWidget(lblAnzahl);
    lay->addLayout(kopf);

    vriListe = new TVTQLNVRList(this);
    vriListe->setObjectName(QStringLiteral("vriListe"));
    lay->addWidget(vriListe, 1);
    lblLeer = new QLabel(this);
    lblLeer->setObjectName(QStringLiteral("lblLeer"));
    lblLeer->setAlignment(Qt::AlignCenter);
    lblLeer->setWordWrap(true);
    lay->addWidget(lblLeer);

    auto* knoepfe = new QHBoxLayout;
    // Each button is appended to the knoepfe row in call order, so the stretch added after Import
    // pushes Übernehmen and Schließen to the right end.
    const auto knopf = [&](const QString& text, const char* name) {
        return TListenKnoepfe::Knopf(this, knoepfe, text, name);
    };
    btnNeu = knopf(QStringLiteral("Neu (Einfg)"), "btnNeu");
    btnAendern = knopf(QStringLiteral("Ändern (F2)"), "btnAendern");
    btnLoeschen = knopf(QStringLiteral("Löschen (Entf)"), "btnLoeschen");
    btnAnsehen = knopf(QStringLiteral("Ansehen"), "btnAnsehen");
    btnDrucken = knopf(QStringLiteral("Drucken"), "btnDrucken");
    btnExport = knopf(QStringLiteral("CSV-Export..."), "btnExport");
    btnImport = knopf(QStringLiteral("CSV-Import..."), "btnImport");
    knoepfe->addStretch();
    btnUebernehmen = knopf(QStringLiteral("Übernehmen"), "btnUebernehmen");
    // In picker mode closing is a cancel: reject leaves FAuswahl as the empty string it starts as.
    btnSchliessen = knopf(FAuswahlModus ? QStringLiteral("Abbrechen (Esc)") : QStringLiteral("Schließen (Esc)"),
                          "btnSchliessen");
    lay->addLayout(knoepfe);

    // Changing buttons are hidden, not just disabled, in picker mode. Import shows when either new
    // or edit is allowed, because an import can create rows as well as change them.
    btnNeu->setVisible(Erlaubt(xkefNew) && !FAuswahlModus);
    btnAendern->setVisible(Erlaubt(xkefEdit) && !FAuswahlModus);
    btnLoeschen->setVisible(Erlaubt(xkefDelete) && !FAuswahlModus);
    btnAnsehen->setVisible(Erlaubt(xkefView));
    btnDrucken->setVisible(Erlaubt(xkefPrint) && !FAuswahlModus);
    btnUebernehmen->setVisible(FAuswahlModus);
    btnExport->setVisible(!FAuswahlModus);
    btnImport->setVisible((Erlaubt(xkefNew) || Erlaubt(xkefEdit)) && !FAuswahlModus);

    connect(btnNeu, &QPushButton::clicked, this, &TfrmAllgTab::Neu);
    connect(btnAendern, &QPushButton::clicked, this, &TfrmAllgTab::Aendern);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmAllgTab::Loeschen);
    connect(btnAnsehen, &QPushButton::clicked, this, &TfrmAllgTab::Ansehen);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmAllgTab::Drucken);
    connect(btnUebernehmen, &QPushButton::clicked, this, &TfrmAllgTab::Uebernehmen);
    connect(btnExport, &QPushButton::clicked, this, &TfrmAllgTab::Exportieren);
    connect(btnImport, &QPushButton::clicked, this, &TfrmAllgTab::Importieren);
    connect(btnSchliessen, &QPushButton::clicked, this, &TfrmAllgTab::reject);
    connect(edtSuche, &QLineEdit::textChanged, this, &TfrmAllgTab::Filtere);
    // A row activation picks in picker mode, else edits when allowed, else views; keyPressEvent
    // applies the same order to Enter on the list.
    connect(vriListe, &TVTQLNVRList::RowActivated, this, [this](TVRRow*) {
        if (FAuswahlModus)
            Uebernehmen();
        else if (Erlaubt(xkefEdit))
            Aendern();
        else
            Ansehen();
    });
    // The key lambdas call the same methods as the buttons, and each of them repeats its
    // permission and picker-mode check, so a key cannot run an action whose button is hidden.
    TListenKnoepfe::Tasten(this, vriListe, [this] { Neu(); }, [this] { Aendern(); }, [this] { Loeschen(); });
    // Ctrl+H: the change history of the current record.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), this), &QShortcut::activated, this,
            [this] { HistorieZeigen(); });

    // Columns: one per field; fields the configurator keeps to itself stay hidden.
    vriListe->BeginUpdate();
    for (const TXKFeld& f : def.Felder()) {
        // The width comes from the field length at 8 pixels per character plus 16, clamped to
        // 60..320: MaxLaenge 5 gives 56, so 60; MaxLaenge 0 counts as 12 and gives 112; MaxLaenge
        // 50 gives 416, so 320. A wider caption then widens it, for example 20 characters need
        // 184.
        const int breite = qBound(60, (f.MaxLaenge > 0 ? f.MaxLaenge : 12) * 8 + 16, 320);
        const int c = vriListe->AddColumn(f.Caption, qMax(breite, f.Caption.size() * 8 + 24), f.Visible);
        // Integer and float fields are right-aligned so that their digits line up.
        if (f.Art == TXKFeldArt::Integer || f.Art == TXKFeldArt::Float)
            vriListe->Columns()[c].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    vriListe->EndUpdate();
    // wide enough for the shown columns, within the screen's reason
    int breite = 40;
    // The window width is the sum of the visible columns plus 40, clamped to 720..1200; three
    // visible columns of 112 give 376, so the window is 720 wide.
    for (const TVRColumn& c : vriListe->Columns())
        if (c.Visible) breite += c.Width;
    resize(qBound(720, breite, 1200), 480);
    QLNFormInit(def.FormNameUebersicht(), true);
    // The definition knows this window as its active one until the destructor clears it; Einzel
    // hands it to the edit dialog only while posting.
    def.SetAktivesFenster(this);
    Lade();
    int spalte = 0;
    bool auf = true;
    // The stored sort applies only when the definition reports one; otherwise the rows stay in
    // read order.
    if (def.SortByColumn(spalte, auf)) vriListe->SortByColumn(spalte, auf ? Qt::AscendingOrder : Qt::DescendingOrder);
    vriListe->SelectFirstVisibleRow();
    vriListe->setFocus();
}

TfrmAllgTab::~TfrmAllgTab() {
    // Clearing the active window may throw; the exception is registered instead of leaving the
    // destructor.
    try {
        FDef.SetAktivesFenster(nullptr);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("TfrmAllgTab.Destroy"));
}

// One string per cell. A null row gives an empty list, which every caller takes to mean "no
// current row".
QStringList TfrmAllgTab::ZeileVon(const TVRRow* row) const {
    QStringList l;
    if (!row) return l;
    l.reserve(row->Cells.size());
    for (const QVariant& v : row->Cells) l << v.toString();
    return l;
}

QStringList TfrmAllgTab::AktuelleZeile() const {
    const QList<TVRRow*> sel = vriListe->SelectedRows();
    // The first selected row wins; the focused row is used only when nothing is selected.
    return ZeileVon(sel.isEmpty() ? vriListe->FocusedRow() : sel.first());
}

void TfrmAllgTab::Lade(const QStringList& waehlen) {
    // The index of the focused row, kept so that the same position can be selected again when no
    // row matches waehlen; -1 when there is no focused row.
    int altePos = -1;
    if (TVRRow* r = vriListe->FocusedRow()) altePos = r->Index();
    const int spalten = FDef.Felder().size();
    vriListe->BeginUpdate();
    try {
        TVRList& rows = vriListe->Rows();
        rows.Clear();
        // A count of zero or less reserves nothing; the loop below still reads whatever
        // GetFirst/GetNext deliver.
        const int anzahl = FDef.SetCount();
        if (anzahl > 0) rows.Reserve(anzahl);
        QStringList line;
        for (bool ok = FDef.GetFirst(line); ok; ok = FDef.GetNext(line)) {
            QList<QVariant> cells;
            cells.reserve(spalten);
            // value(i) yields an empty string past the end, so every row gets exactly one cell per
            // field: short lines are padded and extra fields are dropped.
            for (int i = 0; i < spalten; ++i) cells << line.value(i);
            rows.AddRow(std::move(cells));
        }
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.Lade"), e, true);
    }
    vriListe->EndUpdate();
    // The rows were added in read order, so the current sort is applied again.
    if (vriListe->SortColumn() >= 0) vriListe->SortByColumn(vriListe->SortColumn(), vriListe->SortOrder());
    TVRRow* ziel = nullptr;
    TVRList& rows = vriListe->Rows();
    if (!waehlen.isEmpty()) {
        // The row shows the line as stored, which may differ from the line as
        // typed ("1,6" and "1,600000"): the row with the most equal fields wins.
        int besteTreffer = 0;
        for (int i = 0; i < rows.Count(); ++i) {
            const TVRRow& r = rows.Row(i);
            int treffer = 0;
            for (int c = 0; c < waehlen.size() && c < r.Cells.size(); ++c)
                if (r.Cells[c].toString() == waehlen[c]) ++treffer;
            // Only a strictly higher count replaces the candidate, so the first of equally good
            // rows wins, and a row matching every field stops the search. For waehlen {"A","1,6"},
            // the row {"A","1,600000"} scores 1 and the row {"A","1,6"} scores 2 and ends the
            // loop. With no field equal anywhere, ziel stays null.
            if (treffer > besteTreffer) {
                besteTreffer = treffer;
                ziel = &rows.Row(i);
                if (treffer == waehlen.size()) break;
            }
        }
    }
    // Falls back to the old position, clamped to the rows: -1 selects row 0, and position 10 with
    // 5 rows selects row 4.
    if (!ziel && rows.Count() > 0) ziel = &rows.Row(qBound(0, altePos, rows.Count() - 1));
    if (ziel) vriListe->SelectRow(ziel);
    // Filtering runs after the selection, so that a selected row hidden by the search text is
    // replaced by the first visible row.
    Filtere(edtSuche->text());
    AktualisiereAnzeige();
}

void TfrmAllgTab::AktualisiereAnzeige() {
    const int n = vriListe->Rows().Count();
    // The count uses German digit grouping ("1.234 Einträge") and the singular form only for
    // exactly 1.
    lblAnzahl->setText(n == 1 ? QStringLiteral("1 Eintrag")
                              : QStringLiteral("%1 Einträge").arg(QLocale(QLocale::German).toString(n)));
    const bool leer = n == 0;
    lblLeer->setVisible(leer);
    if (leer)
        lblLeer->setText(Erlaubt(xkefNew) && !FAuswahlModus
                             ? QStringLiteral("Es sind noch keine Einträge vorhanden. Mit „Neu“ (Einfg) legen Sie den ersten an.")
                             : QStringLiteral("Es sind keine Einträge vorhanden."));
    // Change, delete, view and pick are enabled only when a current row exists; this state is
    // refreshed each time Lade runs.
    const bool zeile = !AktuelleZeile().isEmpty();
    btnAendern->setEnabled(zeile);
    btnLoeschen->setEnabled(zeile);
    btnAnsehen->setEnabled(zeile);
    btnUebernehmen->setEnabled(zeile);
}

// An empty or blank search shows every row. Otherwise a row is shown when any visible field
// contains the text, ignoring case; hidden fields never match.
void TfrmAllgTab::Filtere(const QString& text) {
    const QString t = text.trimmed();
    TVRList& rows = vriListe->Rows();
    const QList<TXKFeld>& felder = FDef.Felder();
    for (int i = 0; i < rows.Count(); ++i) {
        bool sichtbar = t.isEmpty();
        for (int c = 0; !sichtbar && c < felder.size(); ++c)
            sichtbar = felder[c].Visible && rows.Row(i).Text(c).contains(t, Qt::CaseInsensitive);
        // The hidden state is set only when it changes.
        if (vriListe->isRowHidden(i, {}) == sichtbar) vriListe->setRowHidden(i, {}, !sichtbar);
    }
    // When the focused row is missing or now hidden, the first visible row is selected; when no
    // row is visible, the selection is left as it is.
    if (TVRRow* r = vriListe->FocusedRow(); !r || vriListe->isRowHidden(r->Index(), {})) {
        for (int i = 0; i < rows.Count(); ++i)
            if (!vriListe->isRowHidden(i, {})) {
                vriListe->SelectRow(&rows.Row(i));
                break;
            }
    }
}

void TfrmAllgTab::Einzel(TXKEFMode modus, const QStringList& line) {
    // A copy of the line as it was before editing. It is the old line for the update and the row
    // to return to after a stale refusal.
    const QStringList alt = line;
    const QString code = modus == xkefNew ? wrdonInsert : wrdonUpdate;
    QStringList gebucht;
    bool veraltet = false;
    TfrmAllgTabEinzel dlg(FDef, modus, line, this);
    // Can run once per confirm attempt. veraltet stays true once any attempt reported a stale
    // line, and gebucht holds the line of the last successful posting.
    dlg.Bestaetigen = [&](const QStringList& neu) {
        // While posting, the dialog is the definition's active window; afterwards it is this
        // window again.
        FDef.SetAktivesFenster(&dlg);
        bool jetztVeraltet = false;
        const bool ok =
            TAllgTabProtokoll::Ausfuehren(FDef, code, modus == xkefNew ? QStringList() : alt, neu, &jetztVeraltet);
        FDef.SetAktivesFenster(this);
        veraltet = veraltet || jetztVeraltet;
        if (ok) gebucht = neu;
        return ok;
    };
    dlg.ShowModal();
    // The definition's field callback is reset once the dialog has closed; Ansehen does the same.
    FDef.OnFeldEnabled = nullptr;
    // the overview shows what is stored now, also after a refusal for a stale line
    if (!gebucht.isEmpty())
        Lade(gebucht);
    else if (veraltet)
        Lade(alt);
    vriListe->setFocus();
}

void TfrmAllgTab::Neu() {
    // Repeats the button's visibility rule, because keys and row activation reach this method
    // directly.
    if (!Erlaubt(xkefNew) || FAuswahlModus) return;
    Aktion(QStringLiteral("TfrmAllgTab.Neu"), [this] {
        QStringList line;
        // The definition fills the new line before the dialog shows it.
        FDef.FillNewLine(line);
        Einzel(xkefNew, line);
    });
}

void TfrmAllgTab::Aendern() {
    if (!Erlaubt(xkefEdit) || FAuswahlModus) return;
    Aktion(QStringLiteral("TfrmAllgTab.Aendern"), [this] {
        const QStringList line = AktuelleZeile();
        if (!line.isEmpty()) Einzel(xkefEdit, line);
    });
}

void TfrmAllgTab::Ansehen() {
    if (!Erlaubt(xkefView)) return;
    Aktion(QStringLiteral("TfrmAllgTab.Ansehen"), [this] {
        const QStringList line = AktuelleZeile();
        if (line.isEmpty()) return;
        TfrmAllgTabEinzel dlg(FDef, xkefView, line, this);
        dlg.ShowModal();
        FDef.OnFeldEnabled = nullptr;
    });
}

void TfrmAllgTab::Loeschen() {
    if (!Erlaubt(xkefDelete) || FAuswahlModus) return;
    Aktion(QStringLiteral("TfrmAllgTab.Loeschen"), [this] {
        const QStringList line = AktuelleZeile();
        if (line.isEmpty()) return;
        QString bezeichnung;
        // The label joins the trimmed, non-empty visible fields with spaces and stops adding once
        // it reaches 60 characters. The check comes before each append, so the last part can take
        // it past 60; fields "A12" and "Milch" give "A12 Milch".
        for (int i = 0; i < FDef.Felder().size() && bezeichnung.size() < 60; ++i)
            if (FDef.Felder()[i].Visible && !line.value(i).trimmed().isEmpty())
                bezeichnung += (bezeichnung.isEmpty() ? QString() : QStringLiteral(" ")) + line.value(i).trimmed();
        // Anything but a Yes answer leaves the record untouched.
        if (TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Möchten Sie den Eintrag „%1“ wirklich löschen?").arg(bezeichnung)},
                                  QStringLiteral("STANDARD"), 981) != mrJa)
            return;
        // On delete the line stands in both lists: several members read it from the new one.
        bool veraltet = false;
        // Reloads after a successful delete, and also after a stale refusal so that the list shows
        // what is stored. With no line to match, Lade selects the old position.
        if (TAllgTabProtokoll::Ausfuehren(FDef, wrdonDelete, line, line, &veraltet) || veraltet) Lade();
        // the next row is selected; the keys go on working on the list
        vriListe->setFocus();
    });
}

void TfrmAllgTab::Drucken() {
    if (!Erlaubt(xkefPrint)) return;
    Aktion(QStringLiteral("TfrmAllgTab.Drucken"), [this] {
        // Only the visible fields become columns. Rows hidden by the search are skipped, so the
        // printout matches what the list shows. Captions and values are HTML-escaped so that
        // characters such as "<" print as text.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dlg(&printer, this);
        dlg.setWindowTitle(QStringLiteral("%1 drucken").arg(FDef.FormCaptionUebersicht()));
        if (dlg.exec() != QDialog::Accepted) return;
        QString html = QStringLiteral("<h2>%1</h2><table border=1 cellspacing=0 cellpadding=3><tr>")
                           .arg(FDef.FormCaptionUebersicht().toHtmlEscaped());
        const QList<TXKFeld>& felder = FDef.Felder();
        for (const TXKFeld& f : felder)
            if (f.Visible) html += QStringLiteral("<th>") + f.Caption.toHtmlEscaped() + QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
        for (const TVRRow* r : vriListe->VisibleRows()) {
            if (vriListe->isRowHidden(r->Index(), {})) continue;
            html += QStringLiteral("<tr>");
            for (int c = 0; c < felder.size(); ++c)
                if (felder[c].Visible) html += QStringLiteral("<td>") + r->Text(c).toHtmlEscaped() + QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
        QTextDocument doc;
        doc.setHtml(html);
        doc.print(&printer);
    });
}

// Not tied to an allowed mode. The key fields of the current row are joined with " | " as the
// preset; with no current row the preset is empty.
void TfrmAllgTab::HistorieZeigen() {
    Aktion(QStringLiteral("TfrmAllgTab.HistorieZeigen"), [this] {
        const QStringList line = AktuelleZeile();
        QStringList schluessel;
        for (int i = 0; i < FDef.Felder().size() && i < line.size(); ++i)
            if (FDef.Felder()[i].Schluessel) schluessel << line[i];
        TfrmHistorie frm(this);
        frm.SetzeVorauswahl(THistorie::Konfigurator(), line.isEmpty() ? QString() : schluessel.join(QStringLiteral(" | ")));
        frm.Suchen();
        frm.ShowModal();
    });
}

void TfrmAllgTab::Exportieren() {
    if (FAuswahlModus) return;
    Aktion(QStringLiteral("TfrmAllgTab.Exportieren"), [this] {
        const QString datei =
            TfrmAllgTabImport::Dateiwahl(this, true, FDef.FormCaptionUebersicht() + QStringLiteral(".csv"));
        if (datei.isEmpty()) return;
        QString fehler;
        if (!TAllgTabCsv::ExportierenDatei(FDef, datei, fehler))
            TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
    });
}

void TfrmAllgTab::Importieren() {
    if (FAuswahlModus || !(Erlaubt(xkefNew) || Erlaubt(xkefEdit))) return;
    Aktion(QStringLiteral("TfrmAllgTab.Importieren"), [this] {
        const QString datei = TfrmAllgTabImport::Dateiwahl(this, false, {});
        if (datei.isEmpty()) return;
        // The whole file is planned before any preview; a plan error is shown and no preview
        // opens.
        TCsvImportPlan plan = TAllgTabCsv::PlanenDatei(FDef, datei);
        if (!plan.Fehler.isEmpty()) {
            TQLNInfo::ShowMeldung(mkHinweis, {plan.Fehler}, QStringLiteral("STANDARD"), 994);
            return;
        }
        TfrmAllgTabImport dlg(FDef, std::move(plan), this);
        // After a confirmed import the list is reloaded, keeping the current row selected where
        // its line still matches.
        if (dlg.ShowModal() == QDialog::Accepted) Lade(AktuelleZeile());
        vriListe->setFocus();
    });
}

void TfrmAllgTab::Uebernehmen() {
    if (!FAuswahlModus) return;
    const QStringList line = AktuelleZeile();
    if (line.isEmpty()) return;
    // The return value is assigned and the window accepted only when TreeLineToReturnValue does
    // not throw; on an exception the window stays open.
    try {
        FAuswahl = FDef.TreeLineToReturnValue(line);
        accept();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmAllgTab.Uebernehmen"), e, true);
    }
}

void TfrmAllgTab::keyPressEvent(QKeyEvent* e) {
    // Enter on the list is handled here and does not reach the base form, using the same order as
    // a row activation.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && vriListe->hasFocus()) {
        if (FAuswahlModus)
            Uebernehmen();
        else if (Erlaubt(xkefEdit))
            Aendern();
        else
            Ansehen();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

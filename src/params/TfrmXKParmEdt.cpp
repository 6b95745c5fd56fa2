/*
 * Edits one parameter in a dialog: header labels filled from FDaten, an editor chosen by the
 * parameter's kind, and two pages, one for the current computer and one listing all computers with
 * tick boxes. Setup runs once, on the first show, in Vorbereiten: read the data, build the editor,
 * load the value and its origin, fill the computer list unless the parameter is system-wide, then
 * enable Buchen if the parameter is changeable. Posting runs BuchenTesten first, then writes
 * either the current computer's value and closes, or each ticked computer's value and refreshes
 * the list while staying open. Values travel as strings, and a check box stands for "J" or "N".
 * Actions run under TQLNWorkGuard, and page changes are refused while this window is working.
 */
#include "TfrmXKParmEdt.h"

#include "TXKParmConfigurator.h"
#include "TqlnKRYPTDialog.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/TRVRTab.h"
#include "host/ui/TQLNMaskEdit.h"
#include "host/ui/TVTQLNVRList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Tab indices; they hold only because the pages are added in this order.
constexpr int CSeiteAktuell = 0;
constexpr int CSeiteAlle = 1;
constexpr int CBuchungsArtParameter = 12;

// Always false, so a check can show its message and return in one statement.
bool Ablehnen(const QString& text) {
    TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 994);
    return false;
}

// Read-only value labels whose text can be selected with the mouse and wraps.
QLabel* Wert(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}
}  // namespace

TfrmXKParmEdt::TfrmXKParmEdt(TXKParmConfigurator* conf, const QString& parmKennung, const QString& caption,
                             const QString& groupKennung, QWidget* parent)
    : TQLNForm(parent), FConf(conf) {
    FDaten.FParmKennung = parmKennung;
    FDaten.FParmGroupKennung = groupKennung;
    SetQLNFormPosStoreMode(2);
    setWindowTitle(TXKParmConfigurator::FensterCaption(caption));

    auto* lay = new QVBoxLayout(this);
    auto* kopf = new QFormLayout;
    lblBezeichnung = Wert(this, "lblBezeichnung");
    QFont fett = lblBezeichnung->font();
    fett.setBold(true);
    lblBezeichnung->setFont(fett);
    lblKennung = Wert(this, "lblKennung");
    lblGruppe = Wert(this, "lblGruppe");
    lblVerfuegbar = Wert(this, "lblVerfuegbar");
    lblGueltigkeit = Wert(this, "lblGueltigkeit");
    lblHinweis = Wert(this, "lblHinweis");
    memHilfe = new QPlainTextEdit(this);
    memHilfe->setObjectName(QStringLiteral("memHilfe"));
    memHilfe->setReadOnly(true);
    memHilfe->setFocusPolicy(Qt::ClickFocus);
    memHilfe->setMaximumHeight(70);
    kopf->addRow(QStringLiteral("Parameter:"), lblBezeichnung);
    kopf->addRow(QStringLiteral("Kennung:"), lblKennung);
    kopf->addRow(QStringLiteral("Beschreibung:"), memHilfe);
    kopf->addRow(QStringLiteral("Gruppe:"), lblGruppe);
    kopf->addRow(QStringLiteral("verfügbar auf:"), lblVerfuegbar);
    kopf->addRow(QStringLiteral("Gültigkeit:"), lblGueltigkeit);
    kopf->addRow(QStringLiteral("Hinweis:"), lblHinweis);
    lay->addLayout(kopf);

    pgcRechner = new QTabWidget(this);
    pgcRechner->setObjectName(QStringLiteral("pgcRechner"));
    tsAktuellerRechner = new QWidget(pgcRechner);
    tsAktuellerRechner->setObjectName(QStringLiteral("tsAktuellerRechner"));
    auto* aktLay = new QVBoxLayout(tsAktuellerRechner);
    lblAktuellerRechner = Wert(tsAktuellerRechner, "lblAktuellerRechner");
    aktLay->addWidget(lblAktuellerRechner);
    lblHerkunft = Wert(tsAktuellerRechner, "lblHerkunft");
    aktLay->addWidget(lblHerkunft);
    aktLay->addStretch();
    tsAlleRechner = new QWidget(pgcRechner);
    tsAlleRechner->setObjectName(QStringLiteral("tsAlleRechner"));
    auto* alleLay = new QVBoxLayout(tsAlleRechner);
    vriRechner = new TVTQLNVRList(tsAlleRechner);
    vriRechner->setObjectName(QStringLiteral("vriRechner"));
    // The ticks choose which computers a posting on the all-computers page writes to.
    vriRechner->SetCheckboxes(true);
    alleLay->addWidget(vriRechner, 1);
    auto* alleKnoepfe = new QHBoxLayout;
    btnAlle = new QPushButton(QStringLiteral("Alle"), tsAlleRechner);
    btnAlle->setObjectName(QStringLiteral("btnAlle"));
    btnAlleUmkehren = new QPushButton(QStringLiteral("Alle umkehren"), tsAlleRechner);
    btnAlleUmkehren->setObjectName(QStringLiteral("btnAlleUmkehren"));
    btnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), tsAlleRechner);
    btnUebernehmen->setObjectName(QStringLiteral("btnUebernehmen"));
    btnUebernehmen->setToolTip(QStringLiteral("Den Wert des gewählten Rechners in das Eingabefeld übernehmen"));
    // None of these buttons becomes the default button, so Enter does not press them.
    for (QPushButton* b : {btnAlle, btnAlleUmkehren, btnUebernehmen}) {
        b->setAutoDefault(false);
        alleKnoepfe->addWidget(b);
    }
    alleKnoepfe->addStretch();
    alleLay->addLayout(alleKnoepfe);
    pgcRechner->addTab(tsAktuellerRechner, QStringLiteral("Aktueller Rechner"));
    pgcRechner->addTab(tsAlleRechner, QStringLiteral("Alle Rechner"));
    pgcRechner->setToolTip(QStringLiteral("F4 wechselt die Seite"));
    lay->addWidget(pgcRechner, 1);

    auto* wertBox = new QGroupBox(QStringLiteral("Wert"), this);
    FEditorLayout = new QVBoxLayout(wertBox);
    lay->addWidget(wertBox);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnBuchen = new QPushButton(QStringLiteral("Buchen (F5)"), this);
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnBuchen->setAutoDefault(false);
    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen (Esc)"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAutoDefault(false);
    knoepfe->addWidget(btnBuchen);
    knoepfe->addWidget(btnAbbrechen);
    lay->addLayout(knoepfe);
    // Buchen stays off until Vorbereiten has finished and found the parameter changeable.
    btnBuchen->setEnabled(false);

    connect(btnBuchen, &QPushButton::clicked, this, &TfrmXKParmEdt::btnBuchenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAlle, &QPushButton::clicked, this, &TfrmXKParmEdt::btnAlleClick);
    connect(btnAlleUmkehren, &QPushButton::clicked, this, &TfrmXKParmEdt::btnAlleUmkehrenClick);
    connect(btnUebernehmen, &QPushButton::clicked, this, &TfrmXKParmEdt::btnUebernehmenClick);
    // F5 posts only while the button is enabled, so it obeys the same rule as a click.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (btnBuchen->isEnabled()) btnBuchenClick();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, this, &TfrmXKParmEdt::SeiteWechseln);
    connect(pgcRechner, &QTabWidget::currentChanged, this, &TfrmXKParmEdt::SeiteGewechselt);
    resize(620, 600);
    QLNFormInit(QStringLiteral("frmParmEdt_") + parmKennung, true);
}

TfrmXKParmEdt::~TfrmXKParmEdt() = default;

// A dialog can be shown more than once; FGezeigt limits the setup to the first show.
void TfrmXKParmEdt::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    if (FGezeigt) return;
    FGezeigt = true;
    Vorbereiten();
}

void TfrmXKParmEdt::Vorbereiten() {
    // btnBuchenClick refuses while FVorbereitet is false; an exception part-way through leaves it
    // false and Buchen disabled.
    FVorbereitet = false;
    btnBuchen->setEnabled(false);
    try {
        // A missing configurator is raised as an error and ends in the catch below.
        if (!FConf) TQLNInfo::FehlerRaise(QStringLiteral("TfrmXKParmEdt.FormShow"), QStringLiteral("Configurator not assigned!"));
        FDaten.ReadParam(FDaten.FParmKennung, FDaten.FParmGroupKennung);
        lblBezeichnung->setText(FDaten.FParmBez);
        lblKennung->setText(FDaten.FParmKennung);
        memHilfe->setPlainText(FDaten.FParmHilfe);
        lblGruppe->setText(QStringLiteral("%1 (%2)").arg(FDaten.FParmGroupBez, FDaten.FParmGroupKennung));
        lblVerfuegbar->setText(FDaten.VerfuegbarText());
        lblGueltigkeit->setText(FDaten.GueltigkeitText());
        lblHinweis->setText(FDaten.HinweisText());
        lblAktuellerRechner->setText(
            QStringLiteral("Rechner %1 – %2 (%3)")
                .arg(TQLNProgramm::GetRId())
                .arg(TQLNProgramm::GetRName(), TRVRTab::RTypBezeichnung(TQLNProgramm::GetRTyp())));
        // System-wide parameters hide the all-computers page; F4 then has nothing to switch to.
        pgcRechner->setTabVisible(CSeiteAlle, !FDaten.IstSystemweit());
        BuildEdit();
        {
            // Blocks currentChanged so SeiteGewechselt does not run mid-setup; FSeite is therefore
            // set by hand.
            const QSignalBlocker sperre(pgcRechner);
            pgcRechner->setCurrentIndex(CSeiteAktuell);
            FSeite = CSeiteAktuell;
        }
        ShowValue();
        ZeigeHerkunft();
        if (!FDaten.IstSystemweit()) ShowRechList();
        btnBuchen->setEnabled(FDaten.FParmChangeable);
        FVorbereitet = true;
        if (FEditor) FEditor->setFocus();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKParmEdt.FormShow"), e, true);
    }
}

void TfrmXKParmEdt::BuildEdit() {
    // Removes the editor of an earlier build; FEditor is null until the switch assigns a new one.
    delete FEditor;
    FEditor = nullptr;
    const TXKParmEdtDaten::Editor art = FDaten.EditorFuer();
    QWidget* box = FEditorLayout->parentWidget();
    switch (art.Art) {
        case TXKParmEdtDaten::Editor::CheckBox: {
            auto* c = new QCheckBox(FDaten.FParmBez, box);
            FEditor = c;
            break;
        }
        case TXKParmEdtDaten::Editor::ComboBox: {
            auto* c = new QComboBox(box);
            c->addItems(FDaten.ComboEintraege());
            FEditor = c;
            break;
        }
        case TXKParmEdtDaten::Editor::Edit: {
            auto* e = new TQLNMaskEdit(art.FeldTyp, art.MaxLaenge, box);
            if (!art.Maske.isEmpty()) e->SetMaske(art.Maske);
            if (art.FeldTyp == 6) e->SetBereich(art.Minimum, art.Maximum);
            // Short values get a short field.
            if (art.MaxLaenge <= 20) e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * (art.MaxLaenge + 2) + 12);
            FEditor = e;
            break;
        }
    }
    FEditor->setObjectName(QStringLiteral("FEditor"));
    FEditorLayout->addWidget(FEditor);
    // The editor is made while the dialog is being shown; the layout would show
    // it only later, and a hidden widget loses the focus to the page tabs.
    FEditor->show();
}

void TfrmXKParmEdt::ZeigeHerkunft() {
    const QString& k = FDaten.FParmKennung;
    const int rid = TQLNProgramm::GetRId();
    QString text;
    // Origin in order: this computer's own value; else, for a non-system-wide parameter on a
    // computer other than 1, computer 1's value; else the default. Computer 1 without a value gets
    // the default text.
    if (TParameter::HatEigenenWert(k, rid))
        text = FDaten.IstSystemweit() ? QStringLiteral("Der Wert gilt für die ganze Installation.")
                                      : QStringLiteral("Dieser Rechner hat einen eigenen Wert.");
    else if (!FDaten.IstSystemweit() && rid != 1 && TParameter::HatEigenenWert(k, 1))
        text = QStringLiteral("Dieser Rechner hat keinen eigenen Wert und übernimmt den Wert von Rechner 1.");
    else
        text = QStringLiteral("Es ist noch kein Wert gespeichert; es gilt der Vorgabewert.");
    lblHerkunft->setText(text);
}

bool TfrmXKParmEdt::AufAlleRechner() const { return pgcRechner->currentIndex() == CSeiteAlle; }

void TfrmXKParmEdt::ShowValue() {
    if (!FEditor) return;
    QString text;
    // On the all-computers page the value comes from the first selected row, else the focused row;
    // with neither the editor keeps its content.
    if (AufAlleRechner()) {
        const QList<TVRRow*> sel = vriRechner->SelectedRows();
        TVRRow* row = sel.isEmpty() ? vriRechner->FocusedRow() : sel.first();
        if (!row) return;
        text = row->Text(FParmWertInd);
    } else {
        text = TParameter::GetStringValueByName(FDaten.FParmKennung);
    }
    // "J" ticks the box, ignoring case and blanks; any other text unticks it.
    if (auto* c = qobject_cast<QCheckBox*>(FEditor))
        c->setChecked(text.trimmed().compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0);
    else if (auto* c = qobject_cast<QComboBox*>(FEditor))
        c->setCurrentIndex(FDaten.ComboIndex(text));
    else if (auto* e = qobject_cast<QLineEdit*>(FEditor))
        e->setText(text);
}

void TfrmXKParmEdt::ShowRechList() {
    // Ticks and selection survive a refresh after posting.
    QSet<qint64> angehakt;
    qint64 gewaehlt = -1;
    for (int i = 0; i < vriRechner->Rows().Count(); ++i)
        if (vriRechner->Rows().Row(i).Check == Qt::Checked) angehakt.insert(vriRechner->Rows().Row(i).Tag);
    if (TVRRow* f = vriRechner->FocusedRow()) gewaehlt = f->Tag;

    vriRechner->BeginUpdate();
    vriRechner->Clear();
    FRechNrInd = vriRechner->AddColumn(QStringLiteral("Nummer"), 80);
    FRechNameInd = vriRechner->AddColumn(QStringLiteral("Name"), 200);
    FRechTypInd = vriRechner->AddColumn(QStringLiteral("Typ"), 120);
    FParmWertInd = vriRechner->AddColumn(QStringLiteral("Parameterwert"), 140);
    vriRechner->Columns()[FRechNrInd].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    const TRVRTab tab;
    for (int i = 0; i < tab.GetUmfangCount(); ++i) {
        const TRVRInfoUmfang& u = tab.GetUmfang(i);
        // Only computers whose type carries the parameter get a row.
        if (!FDaten.IstAufRTyp(u.RTyp)) continue;
        TVRRow& r = vriRechner->Rows().AddRow(
            {u.RNr, u.Name, TRVRTab::RTypBezeichnung(u.RTyp), TParameter::StringParamRead(FDaten.FParmKennung, u.RNr)});
        r.Tag = u.RNr;
        r.Checkable = true;
        r.Check = angehakt.contains(u.RNr) ? Qt::Checked : Qt::Unchecked;
    }
    vriRechner->EndUpdate();
    // Sorting moves rows, so the remembered row is found again by Tag afterwards.
    vriRechner->SortByColumn(FRechNrInd, Qt::AscendingOrder);
    TVRRow* waehlen = nullptr;
    for (int i = 0; i < vriRechner->Rows().Count(); ++i)
        if (vriRechner->Rows().Row(i).Tag == gewaehlt) waehlen = &vriRechner->Rows().Row(i);
    // Without a remembered focus, or when that computer is gone, the first visible row is
    // selected.
    if (waehlen)
        vriRechner->SelectRow(waehlen);
    else
        vriRechner->SelectFirstVisibleRow();
}

QString TfrmXKParmEdt::WertErmitteln() const {
    // The reverse of ShowValue: the check box gives "J" or "N", the combo box its entry's value,
    // the line edit its text.
    if (auto* c = qobject_cast<QCheckBox*>(FEditor)) return c->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    if (auto* c = qobject_cast<QComboBox*>(FEditor)) return FDaten.ComboWert(c->currentIndex());
    if (auto* e = qobject_cast<QLineEdit*>(FEditor)) return e->text();
    return {};
}

// Also true when the list has no rows.
bool TfrmXKParmEdt::NoPCChecked() const {
    for (int i = 0; i < vriRechner->Rows().Count(); ++i)
        if (vriRechner->Rows().Row(i).Check == Qt::Checked) return false;
    return true;
}

bool TfrmXKParmEdt::VersionTest() {
    // Each catalogue entry for this parameter, case ignored, must have its program version
    // installed for its computer types; the first that is missing rejects with its date.
    for (const TZEV_ParmPrCheckVersion& v : TQLN_Parm_Katalog::GZEV_ParmPrCheckVersion()) {
        if (v.Kennung.compare(FDaten.FParmKennung, Qt::CaseInsensitive) != 0) continue;
        if (!TUpdVersionen::TestVersionInstalliert(v.Programm, v.Datum, v.RTypen))
            return Ablehnen(QStringLiteral("An allen Rechnern muss eine Version neuer ") +
                            v.Datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" installiert sein"));
    }
    return true;
}

// Checks run in this order and the first failure shows its message and stops posting.
bool TfrmXKParmEdt::BuchenTesten() {
    if (!FDaten.FParmChangeable)
        return Ablehnen(QStringLiteral("Dieser Parameter darf auf diesem Rechner nicht geändert werden."));
    // The current page needs the parameter to exist on this computer's type, unless it is
    // system-wide.
    if (!AufAlleRechner() && !FDaten.IstAufRTyp(TQLNProgramm::GetRTyp()) && !FDaten.IstSystemweit())
        return Ablehnen(QStringLiteral("Dieser Parameter existiert auf dem akt. Rechner nicht.\nVerwenden Sie ggf. den "
                                       "Reiter Alle Rechner"));
    // Integer parameters without a value list go through IntegerPruefung; a non-empty text is the
    // error shown.
    if (FDaten.FParmTyp == ptInteger && !FDaten.FParmMitWerteVorrat) {
        if (const QString text = FDaten.IntegerPruefung(WertErmitteln()); !text.isEmpty()) return Ablehnen(text);
    }
    // Index -1 means no entry is chosen.
    if (auto* c = qobject_cast<QComboBox*>(FEditor); c && c->currentIndex() < 0)
        return Ablehnen(QStringLiteral("Bitte wählen Sie einen Wert aus dem Wertevorrat aus."));
    if (AufAlleRechner() && NoPCChecked())
        return Ablehnen(QStringLiteral("Bitte wählen Sie die Rechner aus, deren Parameter Sie ändern möchten."));
    if (!VersionTest()) return false;
    const bool service = TQLNProgramm::GetRTyp() == 7;
    // Internal parameters need, outside computers of type 7, a matching service password in the
    // ini or the password prompt.
    if (FDaten.IstIntern() && !service && !TXKServicePasswort::IniPasst() && !Execute_Passwort(this)) return false;
    // Encrypted parameters pass on type 7 or with a matching ini password; otherwise the KRYPT
    // dialog decides.
    if (service || !FDaten.FParmIsCrypted) return true;
    if (TXKServicePasswort::IniPasst()) return true;
    TqlnKRYPTDialog krypt(1, FDaten.FParmKennung, this);
    return krypt.Execute();
}

void TfrmXKParmEdt::Buchen() {
    const QString kontext = QStringLiteral("TfrmXKParmEdt.Buchen");
    const QString wert = WertErmitteln();
    // The posting is opened before any write and closed with Ende after all of them; an exception
    // in between skips Ende.
    QLNBuchung buchung(CBuchungsArtParameter, kontext);
    if (!AufAlleRechner()) {
        TParameter::SetStringValueByName(FDaten.FParmKennung, wert);
    } else {
        bool mitZentrale = false;
        TVRList& rows = vriRechner->Rows();
        for (int i = 0; i < rows.Count(); ++i) {
            const TVRRow& r = rows.Row(i);
            // Only ticked rows with a computer number above 0 are written; mitZentrale records
            // that computer 1 was among them.
            if (r.Check != Qt::Checked || r.Tag <= 0) continue;
            TParameter::StringParamWrite(FDaten.FParmKennung, wert, int(r.Tag));
            mitZentrale = mitZentrale || r.Tag == 1;
        }
        // Computer 1's value reaches the computers without a value of their own:
        // they keep the value they showed, so that only the ticked computers change.
        if (mitZentrale) {
            for (int i = 0; i < rows.Count(); ++i) {
                const TVRRow& r = rows.Row(i);
                if (r.Check == Qt::Checked || r.Tag <= 0) continue;
                // Example: computer 3 is unticked and showed "N" taken from computer 1; computer 1
                // is ticked and set to "J", so reading computer 3 now gives "J", which differs
                // from "N", and "N" is written to computer 3.
                const QString gezeigt = r.Text(FParmWertInd);
                if (TParameter::StringParamRead(FDaten.FParmKennung, int(r.Tag)) != gezeigt)
                    TParameter::StringParamWrite(FDaten.FParmKennung, gezeigt, int(r.Tag));
            }
        }
    }
    buchung.Ende(kontext);
}

void TfrmXKParmEdt::btnBuchenClick() {
    bool schliessen = false;
    {
        const TQLNWorkGuard guard(this, QStringLiteral("TfrmXKParmEdt.btnBuchenClick"), 5);
        // The guard is false when the window is already working; then the click does nothing.
        if (!guard) return;
        try {
            if (!FVorbereitet || !BuchenTesten()) return;
            Buchen();
            // The all-computers page stays open and reloads list and origin to show the written
            // values; the current page closes.
            if (AufAlleRechner()) {
                ShowRechList();
                ZeigeHerkunft();
            } else
                schliessen = true;
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(QStringLiteral("TfrmXKParmEdt.btnBuchenClick"), e, true);
        }
    }
    if (schliessen) accept();  // after the guard: a working window does not close
}

void TfrmXKParmEdt::btnAlleClick() {
    const TQLNWorkGuard guard(this, QStringLiteral("TfrmXKParmEdt.btnAlleClick"), 5);
    if (!guard) return;
    // Check states are changed directly in the rows, so the view is repainted by hand.
    for (int i = 0; i < vriRechner->Rows().Count(); ++i) vriRechner->Rows().Row(i).Check = Qt::Checked;
    vriRechner->viewport()->update();
}

void TfrmXKParmEdt::btnAlleUmkehrenClick() {
    const TQLNWorkGuard guard(this, QStringLiteral("TfrmXKParmEdt.btnAlleUmkehrenClick"), 5);
    if (!guard) return;
    for (int i = 0; i < vriRechner->Rows().Count(); ++i) {
        TVRRow& r = vriRechner->Rows().Row(i);
        // Flips each row's tick: ticked rows lose it, all others get it.
        r.Check = r.Check == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    }
    vriRechner->viewport()->update();
}

void TfrmXKParmEdt::btnUebernehmenClick() {
    const TQLNWorkGuard guard(this, QStringLiteral("TfrmXKParmEdt.btnUebernehmenClick"), 5);
    if (!guard) return;
    try {
        // Copies the chosen computer's value into the editor, ready to be posted to the ticked
        // computers.
        ShowValue();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKParmEdt.btnUebernehmenClick"), e, true);
    }
}

void TfrmXKParmEdt::SeiteWechseln() {
    // Ignored while the window is working or while the all-computers page is hidden.
    if (TQLNProgramm::Working(this)) return;
    if (!pgcRechner->isTabVisible(CSeiteAlle)) return;
    pgcRechner->setCurrentIndex(pgcRechner->currentIndex() == CSeiteAktuell ? CSeiteAlle : CSeiteAktuell);
}

void TfrmXKParmEdt::SeiteGewechselt(int index) {
    // No page change while an action of this window runs.
    if (TQLNProgramm::Working(this)) {
        // The change is undone to FSeite with signals blocked, so this handler does not run again.
        const QSignalBlocker sperre(pgcRechner);
        pgcRechner->setCurrentIndex(FSeite);
        return;
    }
    FSeite = index;
    try {
        // Back on the current page the editor reloads this computer's value; switching to all
        // computers keeps what is typed.
        if (index == CSeiteAktuell) ShowValue();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TfrmXKParmEdt.pgcRechnerChange"), e, true);
    }
}

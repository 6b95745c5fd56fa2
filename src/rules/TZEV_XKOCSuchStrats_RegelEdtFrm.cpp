/*
 * Edits one order-cockpit search strategy in a modal two-page dialog whose working copy lives in
 * FStrat; the rule grid and the dispatch grid are only redrawn from it. The rule grid and the
 * settings group below it share a small state machine (FRegelStatus, FRegelIndex): in the neutral
 * state Buchen posts the whole strategy, while a rule is being added or changed Buchen posts just
 * that rule. Adding, changing or deleting a rule ends with Neutral, RegelnAnzeigen,
 * StrategieAusFenster and VersandAbgleichen, so the dispatch mapping in FVersand is recomputed
 * from the current rules. Page two is reached only through SeiteWechseln, which checks the rules
 * first, and btnBuchenClick checks the whole strategy before accepting.
 */
#include "TZEV_XKOCSuchStrats_RegelEdtFrm.h"

#include "TZEV_RegelTeile.h"

#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TQLNGlyphen.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_FilialReihenfolgeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace TZEV_SuchStratLogik;

namespace {
// Prefix naming this class in the context strings handed to RegisterException.
const QString CKtx = QStringLiteral("TZEV_XKOCSuchStrats_RegelEdtFrm.");
}

TZEV_XKOCSuchStrats_RegelEdtFrm::TZEV_XKOCSuchStrats_RegelEdtFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_XKOCSuchStrats_RegelEdtFrm"));
    // The branch list is loaded once here, before any widget needs it: the branch order view, the
    // dispatch grid's choice editor and both dispatch combos are all filled from it below, and
    // Vorbereiten does not reload it when the editor is reused.
    FFilialen.Laden();
    auto* layout = new QVBoxLayout(this);
    lblHeader = new QLabel(this);
    TQLNFensterTeile::Ueberschrift(*lblHeader);
    layout->addWidget(lblHeader);
    pcSeiten = new QTabWidget(this);
    layout->addWidget(pcSeiten, 1);

    // page 1: the rules
    auto* s1 = new QWidget(pcSeiten);
    auto* l1 = new QVBoxLayout(s1);
    pnlName = new QWidget(s1);
    auto* ln = new QFormLayout(pnlName);
    ln->setContentsMargins(0, 0, 0, 0);
    edtName = new QLineEdit(pnlName);
    edtName->setMaxLength(CSuchStratNameEingabe);
    ln->addRow(QStringLiteral("Eindeutiger Name der Suchstrategie:"), edtName);
    l1->addWidget(pnlName);
    auto* lb = new QFormLayout;
    edtBeschreibung = new QLineEdit(s1);
    edtBeschreibung->setMaxLength(CSuchStratBeschreibungLaenge);
    lb->addRow(QStringLiteral("Beschreibung der Suchstrategie:"), edtBeschreibung);
    cbAktiv = new QCheckBox(QStringLiteral("Suchstrategie aktiv?"), s1);
    // The empty label puts the checkbox in the field column, under the description.
    lb->addRow(QString(), cbAktiv);
    l1->addLayout(lb);
    auto* lr = new QHBoxLayout;
    vtRegeln = new TVTQLNVRList(s1);
    vtRegeln->setObjectName(QStringLiteral("vtRegeln"));
    vtRegeln->setRootIsDecorated(false);
    vtRegeln->AddColumn(QStringLiteral("Aktiv"), 50);
    vtRegeln->AddColumn(QStringLiteral("Priorität"), 60);
    vtRegeln->AddColumn(QStringLiteral("Suchstrategie"), 230);
    vtRegeln->AddColumn(QStringLiteral("Filialen"), 260);
    // Zero-width column that receives each rule's type code character from RegelnAnzeigen
    // (CSpTypCode).
    vtRegeln->AddColumn(QString(), 0, false);
    vtRegeln->SetLeerzeile(true);
    vtRegeln->NeueZeileErlaubt = [] { return false; };  // the appended row prepares a rule, it is not typed into
    // Only real rows get a glyph, and only in the active column, chosen from the bool that
    // RegelnAnzeigen stores there; the empty row shows none.
    vtRegeln->ZellGlyph = [this](const TVRRow& row, int column) {
        if (column != CSpAktiv || vtRegeln->IstLeerzeile(&row)) return TQLNGlyph::Keine;
        return row.Cells.value(CSpAktiv).toBool() ? TQLNGlyph::Aktiv : TQLNGlyph::Inaktiv;
    };
    // The empty row shows only a placeholder in the type column; for rules the active column's
    // text is blanked because the glyph stands for it.
    vtRegeln->ZellText = [this](const TVRRow& row, int column, const QString& text) {
        if (vtRegeln->IstLeerzeile(&row)) return column == CSpTyp ? QStringLiteral("<Neue Regel hinzufügen>") : QString();
        return column == CSpAktiv ? QString() : text;
    };
    vtRegeln->setMaximumHeight(170);
    lr->addWidget(vtRegeln, 1);
    auto* lp = new QVBoxLayout;
    btnHoch = new QPushButton(TQLNGlyphen::Icon(TQLNGlyph::PfeilHoch), QString(), s1);
    btnRunter = new QPushButton(TQLNGlyphen::Icon(TQLNGlyph::PfeilRunter), QString(), s1);
    btnHoch->setToolTip(QStringLiteral("Regel nach oben"));
    btnRunter->setToolTip(QStringLiteral("Regel nach unten"));
    lp->addWidget(btnHoch);
    lp->addWidget(btnRunter);
    lp->addStretch(1);
    lr->addLayout(lp);
    l1->addLayout(lr);
    auto* grpRegel = new QGroupBox(QStringLiteral("Einstellungen der Regel"), s1);
    auto* lg = new QVBoxLayout(grpRegel);
    auto* lt = new QFormLayout;
    cbTyp = new QComboBox(grpRegel);
    cbTyp->addItem(QString(), 0);
    // Entry 0 carries type 0, meaning no type chosen, which RegelBuchen answers by putting the
    // focus here; types 1 to CSuchStratTypMax follow with their number as item data, so
    // ComboSetzen can select by type.
    for (int t = 1; t <= CSuchStratTypMax; ++t) cbTyp->addItem(CZEV_SuchStratTypen_2_Text(t), t);
    lt->addRow(QStringLiteral("Regel der Suchstrategie:"), cbTyp);
    lg->addLayout(lt);
    lg->addWidget(new QLabel(QStringLiteral("Legen Sie die Reihenfolge der erlaubten Filialen innerhalb einer Regel fest:"), grpRegel));
    filAuswahl = new TZEV_FilialReihenfolgeView(grpRegel);
    filAuswahl->Laden(FFilialen);
    lg->addWidget(filAuswahl, 1);
    cbAlleFilialen = new QCheckBox(QStringLiteral("Immer alle Filialen betrachten?"), grpRegel);
    lg->addWidget(cbAlleFilialen);
    l1->addWidget(grpRegel, 1);
    pcSeiten->addTab(s1, QStringLiteral("Suchstrategieregeln"));

    // page 2: dispatch branches
    auto* s2 = new QWidget(pcSeiten);
    auto* l2 = new QVBoxLayout(s2);
    vtVersand = new TVTQLNVRList(s2);
    vtVersand->setObjectName(QStringLiteral("vtVersand"));
    vtVersand->setRootIsDecorated(false);
    vtVersand->AddColumn(QStringLiteral("Filiale"), 240);
    vtVersand->AddColumn(QStringLiteral("Zugehörige Versandfiliale"), 240);
    vtVersand->AddColumn(QString(), 0, false);
    // The dispatch column is edited by choosing a branch text; the CellEdited handler below turns
    // the chosen text back into a branch number.
    TVRSpaltenEditor combo{TVRZellArt::Auswahl};
    for (const TFilialEintrag& f : FFilialen.Filialen()) combo.Werte << FFilialen.FilialText(f.Nummer);
    vtVersand->SetSpaltenEditor(CSpVVersand, combo);
    l2->addWidget(vtVersand, 1);
    auto* lv = new QFormLayout;
    auto* offenText = new QLabel(
        QStringLiteral("Welche Versandfiliale soll gesetzt werden, wenn der Bestellung kein Bestand zugeteilt werden konnte? "
                       "(Eine Versandfiliale ist erforderlich, um einen offenen Bedarf bearbeiten zu können)."),
        s2);
    offenText->setWordWrap(true);
    l2->addWidget(offenText);
    cbOffenVersFil = new QComboBox(s2);
    cbFesteVersFil = new QComboBox(s2);
    // Both combos start with a blank entry carrying 0, then every branch with its number as data;
    // ComboSetzen falls back to that blank entry for numbers not in the list.
    for (QComboBox* cb : {cbOffenVersFil, cbFesteVersFil}) {
        cb->addItem(QString(), 0);
        for (const TFilialEintrag& f : FFilialen.Filialen()) cb->addItem(FFilialen.FilialText(f.Nummer), f.Nummer);
    }
    l2->addWidget(cbOffenVersFil);
    lv->addRow(QStringLiteral("Feste Versandfiliale?"), cbFesteVersFil);
    btnFilialweise = new QPushButton(QStringLiteral("Filialweise versenden?"), s2);
    btnFilialweise->setAutoDefault(false);
    lv->addRow(QString(), btnFilialweise);
    l2->addLayout(lv);
    auto* grpErw = new QGroupBox(QStringLiteral("Erweiterte Einstellungen"), s2);
    auto* le = new QVBoxLayout(grpErw);
    cbFreieDispos = new QCheckBox(QStringLiteral("Soll die Suchstrategie freie Dispositionen berücksichtigen?"), grpErw);
    cbMinUmlag = new QCheckBox(QStringLiteral("Ware bevorzugt direkt aus der Versandfiliale beziehen, um Filialumlagerungen "
                                              "möglichst gering zu halten."),
                               grpErw);
    le->addWidget(cbFreieDispos);
    le->addWidget(cbMinUmlag);
    l2->addWidget(grpErw);
    pcSeiten->addTab(s2, QStringLiteral("Versandfilialen"));
    pcSeiten->tabBar()->setEnabled(false);  // pages change through "Weiter" and its checks

    // The button members are passed here and used by the connects below, so this call must come
    // before them.
    TZEV_RegelTeile::WeiterKnoepfe(*layout, this, QStringLiteral("Strategie buchen"), btnAbbrechen, btnWeiter, btnBuchen);

    // textEdited fires only for user input, not for setText, so writing the cleaned text back does
    // not re-enter this handler. The cursor is restored but clamped: at position 6 with a cleaned
    // text of 5 characters it ends at 5. The hint is shown whenever NameEingabe reports a blank.
    connect(edtName, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool blank = false;
        const QString sauber = NameEingabe(t, &blank);
        if (sauber != t) {
            const int pos = edtName->cursorPosition();
            edtName->setText(sauber);
            edtName->setCursorPosition(std::min(pos, int(sauber.size())));
        }
        if (blank) TQLNInfo::QLNHinweisBox(QStringLiteral("Leerzeichen sind nicht erlaubt."));
    });
    // Grid rows are built in FStrat.Regeln order, so a row's index is the rule index. A press on
    // the empty row starts a new rule, on a rule's active column toggles it, and anywhere else
    // loads the rule into the settings.
    connect(vtRegeln, &QAbstractItemView::pressed, this, [this](const QModelIndex& i) {
        TVRRow* row = vtRegeln->Model().RowOf(i);
        if (!row) return;
        if (vtRegeln->IstLeerzeile(row)) NeueRegelVorbereiten();
        else if (i.column() == CSpAktiv) AktivUmschalten(row->Index());
        else RegelWaehlen(row->Index());
    });
    // Removing a row in the grid also removes the rule from FStrat through RegelLoeschen.
    connect(vtRegeln, &TVTQLNVRList::RowDeleted, this, [this](int index) { RegelLoeschen(index); });
    vtRegeln->SetZeilenLoeschbar(true);
    // Moving is ignored when nothing is focused or the focus sits on the empty row.
    connect(btnHoch, &QPushButton::clicked, this, [this] {
        if (TVRRow* r = vtRegeln->FocusedRow(); r && !vtRegeln->IstLeerzeile(r)) Verschieben(r->Index(), -1);
    });
    connect(btnRunter, &QPushButton::clicked, this, [this] {
        if (TVRRow* r = vtRegeln->FocusedRow(); r && !vtRegeln->IstLeerzeile(r)) Verschieben(r->Index(), 1);
    });
    // All branches can be chosen only for a real type other than CSuchStratTypNurListe; switching
    // to that type also clears the box, and RegelBuchen ignores the box for it anyway.
    connect(cbTyp, &QComboBox::currentIndexChanged, this, [this] {
        const int typ = cbTyp->currentData().toInt();
        cbAlleFilialen->setEnabled(typ != CSuchStratTypNurListe && typ != 0);
        if (typ == CSuchStratTypNurListe) cbAlleFilialen->setChecked(false);
    });
    // The branch order view is usable only while a rule is being added or changed and not all
    // branches are chosen. The callers set FRegelStatus before changing the box, so this handler
    // sees the new state.
    connect(cbAlleFilialen, &QCheckBox::toggled, this,
            [this](bool an) { filAuswahl->setEnabled(!an && FRegelStatus != rsNeutral); });
    // activated is emitted only for user choices, so ComboSetzen in VersandAnzeigen does not call
    // back here.
    connect(cbFesteVersFil, &QComboBox::activated, this,
            [this] { FesteVersandfilialeGewaehlt(cbFesteVersFil->currentData().toInt()); });
    connect(btnFilialweise, &QPushButton::clicked, this, &TZEV_XKOCSuchStrats_RegelEdtFrm::FilialweiseClick);
    // The new cell value is the branch text chosen from the editor; it is matched against every
    // branch's text to find the number to store.
    connect(vtVersand, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int, const QVariant&, const QVariant& neu) {
        for (const TFilialEintrag& f : FFilialen.Filialen())
            if (FFilialen.FilialText(f.Nummer) == neu.toString()) VersandfilialeSetzen(row->Index(), f.Nummer);
    });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWeiter, &QPushButton::clicked, this, &TZEV_XKOCSuchStrats_RegelEdtFrm::SeiteWechseln);
    // One button, two meanings: in the neutral state it posts the strategy, otherwise the rule
    // being added or changed.
    connect(btnBuchen, &QPushButton::clicked, this, [this] {
        if (FRegelStatus == rsNeutral) btnBuchenClick();
        else RegelBuchen();
    });
    // F4 acts as Weiter/Zurück and F5 as Buchen, both going through the button's click and its
    // handler.
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, btnWeiter, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, btnBuchen, &QPushButton::click);
    resize(760, 720);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_XKOCSuchStrats_RegelEdtFrm"));
}

// Selects the entry whose item data equals the number, else entry 0; 0 selects the blank entry,
// and a branch missing from the list also ends on blank.
void TZEV_XKOCSuchStrats_RegelEdtFrm::ComboSetzen(QComboBox* cb, int filiale) {
    const int i = cb->findData(filiale);
    cb->setCurrentIndex(i >= 0 ? i : 0);
}

// Resets the reused editor for one run. Widgets are filled from FStrat first because
// StrategieAusFenster then reads them back into it, trimming and upper-casing the name; a new
// strategy thus starts with an empty or the standard name.
void TZEV_XKOCSuchStrats_RegelEdtFrm::Vorbereiten(bool neu, bool standardExistiert, const TZEV_SuchStrat& s) {
    FNeu = neu;
    FSchliessenOhneFrage = false;
    FStrat = s;
    FVersand = {};  // the editor is reused: nothing of the strategy before
    if (neu) FStrat.Aktiv = true;
    pcSeiten->setCurrentIndex(0);
    // Must come before StrategieAusFenster, which would otherwise copy the previous run's combo
    // value into OffenVersFil.
    ComboSetzen(cbOffenVersFil, FStrat.OffenVersFil);
    // Cleared here; VersandAnzeigen sets it from the recomputed mapping.
    ComboSetzen(cbFesteVersFil, 0);
    cbAktiv->setChecked(FStrat.Aktiv);
    edtName->setText(FStrat.Name);
    edtBeschreibung->setText(FStrat.Beschreibung);
    cbFreieDispos->setChecked(FStrat.FreieDispos);
    cbMinUmlag->setChecked(FStrat.MinUmlag);
    QString header;
    if (neu) {
        edtName->setText(QString());
        edtName->setReadOnly(false);
        if (!standardExistiert) {  // the first strategy of a system is its standard
            edtName->setText(CSuchStratStandard);
            edtName->setReadOnly(true);
        }
        edtBeschreibung->setText(QString());
        header = QStringLiteral("Neuanlage Suchstrategie");
    } else {
        header = QStringLiteral("Bearbeitung Suchstrategie: \"") + FStrat.Name + QLatin1Char('"');
    }
    // Only a new strategy shows the name field, so an existing strategy keeps its name.
    pnlName->setVisible(neu);
    lblHeader->setText(header);
    setWindowTitle(CaptionMitUnternehmensgruppe(header));
    Neutral();
    RegelnAnzeigen();
    StrategieAusFenster();
    VersandAbgleichen();
    // A previous run may have ended on page two with the button reading Zurück.
    btnWeiter->setText(QStringLiteral("&Weiter"));
    btnWeiter->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilRechts));
    btnWeiter->setLayoutDirection(Qt::RightToLeft);
}

// Returns true only when the dialog was accepted, which this class does in btnBuchenClick; the
// result is then read from Strategie().
bool TZEV_XKOCSuchStrats_RegelEdtFrm::Execute(bool neu, bool standardExistiert, const TZEV_SuchStrat& s) {
    Vorbereiten(neu, standardExistiert, s);
    return ShowModal() == QDialog::Accepted;
}

// Rebuilds the grid from FStrat.Regeln; the priority is the 1-based position, so the third rule
// shows 3 and moving rules renumbers them.
void TZEV_XKOCSuchStrats_RegelEdtFrm::RegelnAnzeigen() {
    vtRegeln->BeginUpdate();
    vtRegeln->Rows().Clear();
    for (int i = 0; i < FStrat.Regeln.size(); ++i) {
        const TZEV_SuchStratRegel& r = FStrat.Regeln[i];
        vtRegeln->Rows().AddRow({r.Aktiv, i + 1, CZEV_SuchStratTypen_2_Text(r.Typ), r.FilialText(),
                                 QString(SuchStratTypen_2_Char(r.Typ))});
    }
    vtRegeln->EndUpdate();
}

// No rule in edit: the settings are cleared and locked, Buchen posts the whole strategy, and
// Weiter, hidden during rule editing, is offered again.
void TZEV_XKOCSuchStrats_RegelEdtFrm::Neutral() {
    FRegelStatus = rsNeutral;
    FRegelIndex = -1;
    cbTyp->setCurrentIndex(0);
    cbTyp->setEnabled(false);
    filAuswahl->SelFilList_Set({});
    filAuswahl->setEnabled(false);
    cbAlleFilialen->setChecked(false);
    cbAlleFilialen->setEnabled(false);
    btnBuchen->setText(QStringLiteral("Strategie buchen"));
    btnWeiter->setVisible(true);
}

// The status is set before the box is cleared so the toggled handler enables the branch view. The
// popup opens only on a shown window, so tests can call this without one.
void TZEV_XKOCSuchStrats_RegelEdtFrm::NeueRegelVorbereiten() {
    FRegelStatus = rsNeu;
    FRegelIndex = -1;
    cbTyp->setEnabled(true);
    cbTyp->setCurrentIndex(0);
    filAuswahl->SelFilList_Set({});
    filAuswahl->setEnabled(true);
    cbAlleFilialen->setChecked(false);
    btnBuchen->setText(QStringLiteral("Regel buchen"));
    btnWeiter->setVisible(false);
    if (isVisible()) cbTyp->showPopup();
}

// Out-of-range indexes are ignored. The rule's values are copied into the settings only; FStrat
// does not change until RegelBuchen.
void TZEV_XKOCSuchStrats_RegelEdtFrm::RegelWaehlen(int index) {
    if (index < 0 || index >= FStrat.Regeln.size()) return;
    const TZEV_SuchStratRegel& r = FStrat.Regeln[index];
    FRegelStatus = rsAendern;
    FRegelIndex = index;
    cbTyp->setEnabled(true);
    ComboSetzen(cbTyp, r.Typ);
    filAuswahl->SelFilList_Set(r.Filialen);
    cbAlleFilialen->setChecked(r.AlleFilialen);
    filAuswahl->setEnabled(!r.AlleFilialen);
    btnBuchen->setText(QStringLiteral("Regel ändern"));
    btnWeiter->setVisible(false);
}

// Flips the rule's flag in FStrat and redraws; the dispatch mapping is not recomputed.
void TZEV_XKOCSuchStrats_RegelEdtFrm::AktivUmschalten(int index) {
    if (index < 0 || index >= FStrat.Regeln.size()) return;
    FStrat.Regeln[index].Aktiv = !FStrat.Regeln[index].Aktiv;
    RegelnAnzeigen();
}

// With all branches chosen, and allowed for the type, an empty branch list is passed on. On a
// failed check the focus goes to the type combo when no type is chosen, else to the branch view,
// and nothing changes. A changed rule keeps its active flag; a new one, or a change whose index is
// no longer valid, is appended active at the end.
bool TZEV_XKOCSuchStrats_RegelEdtFrm::RegelBuchen() {
    const int typ = cbTyp->currentData().toInt();
    const bool alle = cbAlleFilialen->isChecked() && typ != CSuchStratTypNurListe;
    const QList<int> fil = alle ? QList<int>() : filAuswahl->SelectedFils_Get();
    const QString fehler = RegelPruefen(typ, fil, alle);
    if (!fehler.isEmpty()) {
        TQLNInfo::QLNFehlerBox(fehler);
        (typ == 0 ? static_cast<QWidget*>(cbTyp) : filAuswahl)->setFocus();
        return false;
    }
    if (FRegelStatus == rsAendern && FRegelIndex >= 0 && FRegelIndex < FStrat.Regeln.size()) {
        TZEV_SuchStratRegel& r = FStrat.Regeln[FRegelIndex];
        r.Fill(typ, fil, r.Aktiv);
    } else {
        TZEV_SuchStratRegel r;
        r.Fill(typ, fil, true);
        FStrat.InsertSuchStratRegel(r, int(FStrat.Regeln.size()));
    }
    Neutral();
    RegelnAnzeigen();
    StrategieAusFenster();
    VersandAbgleichen();
    return true;
}

bool TZEV_XKOCSuchStrats_RegelEdtFrm::RegelLoeschen(int index) {
    // the grid has already taken the row away; the model follows
    if (index < 0 || index >= FStrat.Regeln.size()) return false;
    FStrat.Regeln.removeAt(index);
    // Any rule in edit is dropped and the mapping is recomputed for the remaining rules.
    Neutral();
    RegelnAnzeigen();
    StrategieAusFenster();
    VersandAbgleichen();
    return true;
}

// Only the sign of richtung counts: index 2 with -5 moves to 1. Moving the first rule up or the
// last one down gives a target outside the list and returns false. The moved row is selected again
// after the redraw.
bool TZEV_XKOCSuchStrats_RegelEdtFrm::Verschieben(int index, int richtung) {
    const int ziel = index + (richtung < 0 ? -1 : 1);
    if (index < 0 || ziel < 0 || ziel >= FStrat.Regeln.size()) return false;
    FStrat.Regeln.move(index, ziel);
    RegelnAnzeigen();
    vtRegeln->SelectRow(&vtRegeln->Rows().Row(ziel));
    return true;
}

// Copies the header fields only; the name is trimmed and upper-cased, so " abc " becomes "ABC",
// and the blank open-demand entry yields 0.
void TZEV_XKOCSuchStrats_RegelEdtFrm::StrategieAusFenster() {
    FStrat.Aktiv = cbAktiv->isChecked();
    FStrat.Name = edtName->text().trimmed().toUpper();
    FStrat.Beschreibung = edtBeschreibung->text().trimmed();
    FStrat.FreieDispos = cbFreieDispos->isChecked();
    FStrat.MinUmlag = cbMinUmlag->isChecked();
    FStrat.OffenVersFil = cbOffenVersFil->currentData().toInt();
    // the rules and the mapping are kept in FStrat as they change
}

// Recomputes the mapping from the strategy and the branch numbers it yields, then stores the rows
// back into FStrat so that a posted strategy carries them.
void TZEV_XKOCSuchStrats_RegelEdtFrm::VersandAbgleichen() {
    FVersand = VersandAbgleich(FStrat, FilNrn_4_Suchstrategie(FStrat, FFilialen));
    FStrat.Versand = FVersand.Zeilen;
    VersandAnzeigen();
}

// Each row shows "number  -  name": branch 12 gives "12  -  " plus its name, or just that prefix
// if the branch is not in the list; a dispatch branch of 0 or less shows blank. The hidden column
// keeps the branch number, and the open-demand combo is locked when the mapping says so.
void TZEV_XKOCSuchStrats_RegelEdtFrm::VersandAnzeigen() {
    vtVersand->BeginUpdate();
    vtVersand->Rows().Clear();
    for (const auto& [fil, vers] : FVersand.Zeilen) {
        const TFilialEintrag* f = FFilialen.Filiale(fil);
        const QString text = QString::number(fil) + QStringLiteral("  -  ") + (f ? f->Name : QString());
        vtVersand->Rows().AddRow({text,
                                  vers > 0 ? FFilialen.FilialText(vers) : QString(), fil});
    }
    vtVersand->EndUpdate();
    ComboSetzen(cbFesteVersFil, FVersand.FesteVersFil);
    ComboSetzen(cbOffenVersFil, FVersand.OffenVersFil);
    cbOffenVersFil->setEnabled(!FVersand.OffenGesperrt);
}

// The blank entry (0) changes nothing.
void TZEV_XKOCSuchStrats_RegelEdtFrm::FesteVersandfilialeGewaehlt(int filiale) {
    if (filiale <= 0) return;
    FesteVersandfiliale(FVersand, filiale);
    FStrat.Versand = FVersand.Zeilen;
    VersandAnzeigen();
}

void TZEV_XKOCSuchStrats_RegelEdtFrm::FilialweiseClick() {
    FilialweiseVersenden(FVersand);
    FStrat.Versand = FVersand.Zeilen;
    VersandAnzeigen();
}

// A manual choice drops the fixed dispatch branch, so its combo returns to blank, before
// NachAenderung updates the rest of the mapping.
bool TZEV_XKOCSuchStrats_RegelEdtFrm::VersandfilialeSetzen(int zeile, int filiale) {
    if (zeile < 0 || zeile >= FVersand.Zeilen.size() || filiale <= 0) return false;
    FVersand.Zeilen[zeile].second = filiale;
    FVersand.FesteVersFil = 0;
    NachAenderung(FVersand);
    FStrat.Versand = FVersand.Zeilen;
    // painted after the grid has closed its editor
    QMetaObject::invokeMethod(this, [this] { VersandAnzeigen(); }, Qt::QueuedConnection);
    return true;
}

// Any other focus value leaves the focus where it is.
void TZEV_XKOCSuchStrats_RegelEdtFrm::Fokus(TFokus f) {
    if (f == TFokus::Name) edtName->setFocus();
    else if (f == TFokus::Regeln) vtRegeln->setFocus();
    else if (f == TFokus::Versand) vtVersand->setFocus();
}

// Toggles between the pages. Forward only after the rules pass PruefeRegeln against all stored
// strategies; on failure the message is shown and the focus moves to the named field. Neutral
// drops any half-edited rule and the mapping is recomputed before page two shows. RightToLeft puts
// the arrow after "Weiter", LeftToRight before "Zurück".
bool TZEV_XKOCSuchStrats_RegelEdtFrm::SeiteWechseln() {
    if (pcSeiten->currentIndex() == 1) {  // back is always allowed
        pcSeiten->setCurrentIndex(0);
        btnWeiter->setText(QStringLiteral("&Weiter"));
        btnWeiter->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilRechts));
        btnWeiter->setLayoutDirection(Qt::RightToLeft);
        return true;
    }
    StrategieAusFenster();
    const TPruefung p = PruefeRegeln(FStrat, FNeu, FMani.AllLoadedSuchStrats(true));
    if (!p.Fehler.isEmpty()) {
        TQLNInfo::QLNFehlerBox(p.Fehler);
        Fokus(p.Fokus);
        return false;
    }
    Neutral();
    VersandAbgleichen();
    pcSeiten->setCurrentIndex(1);
    btnWeiter->setText(QStringLiteral("&Zurück"));
    btnWeiter->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilLinks));
    btnWeiter->setLayoutDirection(Qt::LeftToRight);
    return true;
}

// Checks the whole strategy; a failure switches to the page holding the field to fix. Answering no
// to the post question goes to reject, which asks whether to close. FSchliessenOhneFrage is set
// before accept so reject no longer asks in this run; Vorbereiten clears it. Exceptions are logged
// with this method's context and give false.
bool TZEV_XKOCSuchStrats_RegelEdtFrm::btnBuchenClick() {
    try {
        StrategieAusFenster();
        const TPruefung p = PruefeStrategie(FStrat, FNeu, FMani.AllLoadedSuchStrats(true));
        if (!p.Fehler.isEmpty()) {
            TQLNInfo::QLNFehlerBox(p.Fehler);
            if (p.Fokus == TFokus::Versand) pcSeiten->setCurrentIndex(1);
            else pcSeiten->setCurrentIndex(0);
            Fokus(p.Fokus);
            return false;
        }
        if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Möchten Sie die Suchstrategie so buchen?"))) {
            reject();  // asks whether to close
            return false;
        }
        FSchliessenOhneFrage = true;
        accept();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CKtx + QStringLiteral("btnBuchenClick"), e, true);
        return false;
    }
}

// Reached from Abbrechen, Escape and the declined post question; answering no keeps the dialog
// open.
void TZEV_XKOCSuchStrats_RegelEdtFrm::reject() {
    if (!FSchliessenOhneFrage && !TQLNInfo::QLNJaNeinBox(QStringLiteral("Wollen Sie das Fenster wirklich schließen?")))
        return;
    TQLNForm::reject();
}

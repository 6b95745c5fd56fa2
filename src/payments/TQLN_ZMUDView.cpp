/*
 * Maintains user-defined payment means such as vouchers: a list of all stored records on the left
 * and an edit form with configuration tabs on the right. FSatz is the working copy the controls
 * write into, and FUnveraendert is the stored state used to detect pending changes and to restore
 * on cancel. Anzeigen pushes FSatz into the controls while FZeigt is set, which keeps the change
 * handlers from writing those values straight back. Regeln then enables or shows each control from
 * the rule set that TZEV_ZMUDLogik::Steuerung computes for the current mode and record. Actions
 * run through Schritt, and posting checks the record with Pruefen, stores it with Buchen, then
 * reloads and reselects it.
 */
#include "TQLN_ZMUDView.h"

#include "common/QLNDatum.h"
#include "host/TAppExec.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/managers/TMandantenListe.h"
#include "host/managers/Zmtyco.h"
#include "host/ui/TQLNDatumEdit.h"
#include "host/ui/TVTQLNVRList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Category for all messages shown by this view; the numbers passed to Frage and Hinweis are looked
// up within it.
const QString CKategorie = QStringLiteral("ZMUDMANI");

// Returns the button the user pressed, which callers compare with mrJa.
int Frage(int nr, const QStringList& args = {}) { return TQLNInfo::ShowMeldung(mkJaNein, args, CKategorie, nr); }
void Hinweis(int nr, const QStringList& args = {}) { TQLNInfo::ShowMeldung(mkHinweis, args, CKategorie, nr); }

// Every entry carries its one-character code; the empty entry stands for "not set".
void Fuelle(QComboBox* box, TZEV_ZMCode art, bool leer = true) {
    box->clear();
    // The blank entry stores a single space as its data, so CodeVon hands ' ' to Zmtyco::Code. The
    // shortcut to 0 applies only when there is no current data, for example when no entry is
    // selected.
    if (leer) box->addItem(QString(), QString(QChar(' ')));
    for (int c : Zmtyco::Auswahl(art)) box->addItem(Zmtyco::Text(art, c), QString(Zmtyco::Zeichen(art, c)));
}
int CodeVon(const QComboBox* box, TZEV_ZMCode art) {
    const QString z = box->currentData().toString();
    return z.isEmpty() ? 0 : Zmtyco::Code(art, z.at(0));
}
void Waehle(QComboBox* box, TZEV_ZMCode art, int code) {
    // If the code's character is not among the entries, findData gives -1 and the box shows no
    // selection.
    box->setCurrentIndex(box->findData(QString(Zmtyco::Zeichen(art, code))));
}
// Dates are kept as doubles; 0 means "no date" and is shown as an empty field.
double DatumWert(const TQLNDatumEdit* e) { return QLNDatum::AusDatum(e->Datum()); }
QString DatumText(double d) { return d == 0 ? QString() : QLNDatum::ZuDatum(d).toString(QStringLiteral("dd.MM.yyyy")); }
}  // namespace

template <class F>
void TQLN_ZMUDView::Schritt(const char* name, F&& f, bool guard) {
    const QString kontext = QStringLiteral("TQLN_ZMUDView.") + QString::fromLatin1(name);
    std::unique_ptr<TQLNWorkGuard> g;
    if (guard) {
        g = std::make_unique<TQLNWorkGuard>(window(), kontext, 5);
        if (!*g) return;
    }
    try {
        f();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(kontext, e, true);
    }
}

TQLN_ZMUDView::TQLN_ZMUDView(QWidget* parent, IQLN_KontenServer* konten)
    : QWidget(parent), FMani(std::make_unique<TZEV_ZMUDBuchMani>(konten)), FAppExec(std::make_unique<TAppExec>()) {
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("benutzerdefinierte Gutscheine"), this));
    vtList = new TVTQLNVRList(this);
    vtList->setObjectName(QStringLiteral("vtList"));
    vtList->AddColumn(QStringLiteral("Typ"), 75);
    // The first column shows the one-character type code and the second its text. The third column
    // holds the record key (Kennung), which ZeileLaden and the reselection after posting read
    // back.
    vtList->AddColumn(QStringLiteral("Typ"), 75);
    vtList->AddColumn(QStringLiteral("Kürzel"), 100);
    vtList->AddColumn(QStringLiteral("Bezeichnung"), 150);
    vtList->AddColumn(QStringLiteral("Aktiv"), 75);
    vtList->SetNurLesen(true);
    vtList->setMinimumWidth(500);  // the five columns without scrolling
    links->addWidget(vtList, 1);
    haupt->addLayout(links, 3);

    auto* rechts = new QVBoxLayout;
    pcSeiten = new QTabWidget(this);
    auto* allgemein = new QWidget(pcSeiten);
    auto* form = new QFormLayout(allgemein);
    cbTyp = new QComboBox(allgemein);
    edKuerzel = new QLineEdit(allgemein);
    edKuerzel->setMaxLength(TZEV_ZMUDMani::CMaxKuerzel);
    // Lowercase letters are rejected while typing, and KuerzelVerlassen uppercases the text again
    // when the field is left.
    edKuerzel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^a-z]*")), edKuerzel));
    edBezeichnung = new QLineEdit(allgemein);
    edBezeichnung->setMaxLength(TZEV_ZMUDMani::CMaxText);
    edBonText = new QLineEdit(allgemein);
    edBonText->setMaxLength(TZEV_ZMUDMani::CMaxText);
    auto* aktiv = new QHBoxLayout;
    // The two checkboxes stand for the two activity ranges and are combined into one activity code
    // by AktivGeaendert.
    chkAktiv1 = new QCheckBox(Zmtyco::Text(TZEV_ZMCode::AktivKZ, Zmtyco::CAktivBereich1), allgemein);
    chkAktiv2 = new QCheckBox(Zmtyco::Text(TZEV_ZMCode::AktivKZ, Zmtyco::CAktivBereich2), allgemein);
    aktiv->addWidget(chkAktiv1);
    aktiv->addWidget(chkAktiv2);
    aktiv->addStretch(1);
    deAb = new TQLNDatumEdit(allgemein);
    deBis = new TQLNDatumEdit(allgemein);
    form->addRow(QStringLiteral("Typ:"), cbTyp);
    form->addRow(QStringLiteral("Kürzel:"), edKuerzel);
    form->addRow(QStringLiteral("Bezeichnung:"), edBezeichnung);
    form->addRow(QStringLiteral("Bon-Text:"), edBonText);
    form->addRow(QStringLiteral("Aktiv:"), aktiv);
    form->addRow(QStringLiteral("Ausstellbar &ab Datum:"), deAb);
    form->addRow(QStringLiteral("&bis Datum:"), deBis);

    grpKonfig = new QGroupBox(QStringLiteral("Konfiguration"), allgemein);
    auto* gl = new QVBoxLayout(grpKonfig);
    pcKonfig = new QTabWidget(grpKonfig);
    auto* seiteGs = new QWidget(pcKonfig);
    auto* fg = new QFormLayout(seiteGs);
    cbAusgabe = new QComboBox(seiteGs);
    cbSteuer = new QComboBox(seiteGs);
    cbMwSt = new QComboBox(seiteGs);
    cbRest = new QComboBox(seiteGs);
    chkZaehlen = new QCheckBox(QStringLiteral("Bei Kassenabschluss zählen"), seiteGs);
    fg->addRow(QStringLiteral("Ausgabe erlaubt:"), cbAusgabe);
    fg->addRow(QStringLiteral("Steuerrelevant:"), cbSteuer);
    fg->addRow(QStringLiteral("Steuer in Prozent"), cbMwSt);
    fg->addRow(QStringLiteral("Restbetrag:"), cbRest);
    fg->addRow(chkZaehlen);
    pcKonfig->addTab(seiteGs, QStringLiteral("Gutschein"));
    auto* seiteOrba = new QWidget(pcKonfig);
    auto* fo = new QVBoxLayout(seiteOrba);
    chkInterneNr = new QCheckBox(QStringLiteral("mit ORBA-Gutscheinnummer (+ offener Posten)"), seiteOrba);
    chkDrucken = new QCheckBox(QStringLiteral("Drucken bei Ausgabe"), seiteOrba);
    fo->addWidget(chkInterneNr);
    fo->addWidget(chkDrucken);
    fo->addStretch(1);
    pcKonfig->addTab(seiteOrba, QStringLiteral("ORBA-Gutschein-Nr"));
    auto* seiteExt = new QWidget(pcKonfig);
    auto* fe = new QFormLayout(seiteExt);
    cbNummer = new QComboBox(seiteExt);
    edFormat = new QLineEdit(seiteExt);
    edFormat->setMaxLength(TZEV_ZMUDMani::CMaxText);
    // The format accepts only c, C, 9 and '-', and it is stored uppercased.
    edFormat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[cC9-]*")), edFormat));
    cbCodeGen = new QComboBox(seiteExt);
    chkReferenz = new QCheckBox(QStringLiteral("Referenz nötig"), seiteExt);
    lblFormat = new QLabel(QStringLiteral("Format:"), seiteExt);
    lblCode = new QLabel(QStringLiteral("Code generieren:"), seiteExt);
    fe->addRow(QStringLiteral("Gutscheinnr.:"), cbNummer);
    fe->addRow(lblFormat, edFormat);
    fe->addRow(lblCode, cbCodeGen);
    fe->addRow(chkReferenz);
    pcKonfig->addTab(seiteExt, QStringLiteral("Externe Gutscheinnummern"));
    gl->addWidget(pcKonfig);
    form->addRow(grpKonfig);
    pcSeiten->addTab(allgemein, QStringLiteral("Allgemein"));
    rechts->addWidget(pcSeiten, 1);

    auto* knoepfe = new QHBoxLayout;
    const auto knopf = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Without auto-default, pressing Return in a field of a surrounding dialog does not
        // trigger one of these buttons.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    btnNeu = knopf(QStringLiteral("Neu"), "btnNeu");
    btnBearbeiten = knopf(QStringLiteral("Bearbeiten"), "btnBearbeiten");
    btnLoeschen = knopf(QStringLiteral("Löschen"), "btnLoeschen");
    btnVorlage = knopf(QStringLiteral("Vorlage"), "btnVorlage");
    btnVorlage->setToolTip(QStringLiteral("Trägt die Werte für den ORBA-Gutschein in die Maske ein"));
    knoepfe->addStretch(1);
    btnAbbrechen = knopf(QStringLiteral("Abbrechen"), "btnAbbrechen");
    btnBuchen = knopf(QStringLiteral("Buchen (F5)"), "btnBuchen");
    rechts->addLayout(knoepfe);
    haupt->addLayout(rechts, 4);

    // cbMwSt is filled later in Initialisieren, because its entries come from the logic layer.
    // cbCodeGen gets no blank entry, so it can only hold one of the codes.
    Fuelle(cbTyp, TZEV_ZMCode::Typ);
    Fuelle(cbAusgabe, TZEV_ZMCode::Ausgabe);
    Fuelle(cbSteuer, TZEV_ZMCode::Steuerrel);
    Fuelle(cbRest, TZEV_ZMCode::Restbetrag);
    Fuelle(cbNummer, TZEV_ZMCode::Steuerung);
    Fuelle(cbCodeGen, TZEV_ZMCode::CodeGen, false);

    connect(vtList, &TVTQLNVRList::RowSelected, this, &TQLN_ZMUDView::ZeileGewaehlt);
    connect(btnNeu, &QPushButton::clicked, this, &TQLN_ZMUDView::btnNeuClick);
    connect(btnBearbeiten, &QPushButton::clicked, this, &TQLN_ZMUDView::btnBearbeitenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TQLN_ZMUDView::btnLoeschenClick);
    connect(btnVorlage, &QPushButton::clicked, this, &TQLN_ZMUDView::btnVorlageClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TQLN_ZMUDView::btnAbbrechenClick);
    connect(btnBuchen, &QPushButton::clicked, this, &TQLN_ZMUDView::btnBuchenClick);
    // The shortcut is active whenever focus is inside this view, which lets F5 post while the
    // cursor is still in a field.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &TQLN_ZMUDView::btnBuchenClick);
    for (QComboBox* box : {cbTyp, cbAusgabe, cbSteuer, cbMwSt, cbRest, cbNummer, cbCodeGen})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { ComboGeaendert(box); });
    connect(edKuerzel, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typing stores the raw text; trimming, uppercasing and deriving the key wait until
        // editing is finished.
        if (!FZeigt) FSatz.Kuerzel = t;
    });
    connect(edKuerzel, &QLineEdit::editingFinished, this, &TQLN_ZMUDView::KuerzelVerlassen);
    // Binds a line edit to one QString member of the record through a member pointer, writing only
    // when the text really differs.
    const auto text = [this](QLineEdit* e, QString TZEV_Zahlungsmittel_UserDef::*feld) {
        connect(e, &QLineEdit::textEdited, this, [this, feld](const QString& t) {
            if (!FZeigt && FSatz.*feld != t) FSatz.*feld = t;
        });
    };
    text(edBezeichnung, &TZEV_Zahlungsmittel_UserDef::Bezeichnung);
    text(edBonText, &TZEV_Zahlungsmittel_UserDef::BonText);
    connect(edFormat, &QLineEdit::textEdited, this, [this](const QString& t) {
        // FSatz gets the uppercased format, while the field keeps showing the typed text until the
        // next Anzeigen.
        if (!FZeigt) FSatz.GS.Format = t.toUpper();
    });
    for (QCheckBox* c : {chkAktiv1, chkAktiv2}) connect(c, &QCheckBox::toggled, this, &TQLN_ZMUDView::AktivGeaendert);
    // After a checkbox updates FSatz, Anzeigen redisplays the record and runs Regeln. This matters
    // because InterneNrSetzen receives the whole record and may change other fields or the enabled
    // controls.
    const auto haken = [this](QCheckBox* c, const std::function<void(bool)>& setze) {
        connect(c, &QCheckBox::toggled, this, [this, setze](bool an) {
            if (FZeigt) return;
            setze(an);
            Anzeigen();
        });
    };
    haken(chkZaehlen, [this](bool an) { FSatz.GS.Zaehlen = an; });
    haken(chkInterneNr, [this](bool an) { TZEV_ZMUDLogik::InterneNrSetzen(FSatz, an); });
    haken(chkDrucken, [this](bool an) { FSatz.GS.Drucken = an; });
    haken(chkReferenz, [this](bool an) { FSatz.GS.Referenz = an; });
    for (TQLNDatumEdit* d : {deAb, deBis})
        connect(d->Eingabe(), &QLineEdit::editingFinished, this, [this] {
            if (FZeigt) return;
            FSatz.AbDatum = DatumWert(deAb);
            FSatz.BisDatum = DatumWert(deBis);
        });
}

TQLN_ZMUDView::~TQLN_ZMUDView() = default;

void TQLN_ZMUDView::Initialisieren() {
    Schritt("Initialisieren", [this] {
        // The VAT list is rebuilt with FZeigt set, so the index changes caused by clear and
        // addItem do not reach ComboGeaendert. The item data are value strings, and the empty
        // first item converts to 0.
        FZeigt = true;
        FMwSt = TZEV_ZMUDLogik::MwStListe();
        cbMwSt->clear();
        cbMwSt->addItem(QString(), QString());
        for (const TZMUDMwSt& m : FMwSt) cbMwSt->addItem(m.Text, m.Wert);
        FZeigt = false;
        ListeLaden();
        // The view always starts in viewing mode on the first row, with no record being edited.
        ModusSetzen(TZMUDModus::CBetrachten);
        vtList->SelectFirstVisibleRow();
    });
}

// Rebuilding drops the selection; callers that need a particular row select it again afterwards.
void TQLN_ZMUDView::ListeLaden() {
    vtList->BeginUpdate();
    vtList->Rows().Clear();
    for (const TZEV_Zahlungsmittel_UserDef& z : FMani->ZMUDListe())
        vtList->Rows().AddRow({QString(Zmtyco::Zeichen(TZEV_ZMCode::Typ, z.Typ)), Zmtyco::Text(TZEV_ZMCode::Typ, z.Typ),
                               z.Kennung, z.Bezeichnung, Zmtyco::Text(TZEV_ZMCode::AktivKZ, z.Aktiv)});
    vtList->EndUpdate();
}

void TQLN_ZMUDView::ZeileGewaehlt(TVRRow* row) {
    // Row changes are ignored while a record is being created or changed, so moving in the list
    // cannot overwrite pending input.
    if (!row || FModus != TZMUDModus::CBetrachten) return;
    Schritt("vtListFocusChanged", [&] { ZeileLaden(row); }, true);
}

// Also called by the guarded handlers that reload the list (the guard does not nest).
void TQLN_ZMUDView::ZeileLaden(const TVRRow* row) {
    if (!row) return;
    // The record is looked up by the key shown in the row. On failure, message 3006 shows that key
    // and FSatz stays as it was.
    const QString kennung = row->Text(CKennung);
    TZEV_Zahlungsmittel_UserDef z;
    if (!FMani->ZMUD_Kennung_2_ZMUD(kennung, z)) {
        TQLNInfo::ShowMeldung(mkFehler, {kennung}, CKategorie, 3006);
        return;
    }
    // Setting both copies to the stored record means there are no pending changes, so Verwerfen
    // will not ask.
    FSatz = z;
    FUnveraendert = z;
    Anzeigen();
}

void TQLN_ZMUDView::Anzeigen() {
    // While FZeigt is set, the signals fired by setting combos and checkboxes are ignored by the
    // handlers, so displaying never modifies FSatz.
    FZeigt = true;
    const TZEV_Zahlungsmittel_UserDef& z = FSatz;
    Waehle(cbTyp, TZEV_ZMCode::Typ, z.Typ);
    edKuerzel->setText(z.Kuerzel);
    edBezeichnung->setText(z.Bezeichnung);
    edBonText->setText(z.BonText);
    chkAktiv1->setChecked(TZEV_ZMUDLogik::AktivBereich1(z.Aktiv));
    chkAktiv2->setChecked(TZEV_ZMUDLogik::AktivBereich2(z.Aktiv));
    deAb->SetText(DatumText(z.AbDatum));
    deBis->SetText(DatumText(z.BisDatum));
    chkInterneNr->setChecked(z.GS.InterneNr);
    chkZaehlen->setChecked(z.GS.Zaehlen);
    chkDrucken->setChecked(z.GS.Drucken);
    chkReferenz->setChecked(z.GS.Referenz);
    Waehle(cbAusgabe, TZEV_ZMCode::Ausgabe, z.GS.Ausgabe);
    Waehle(cbNummer, TZEV_ZMCode::Steuerung, z.GS.Nummer);
    Waehle(cbSteuer, TZEV_ZMCode::Steuerrel, z.GS.Steuer);
    Waehle(cbRest, TZEV_ZMCode::Restbetrag, z.GS.Rest);
    Waehle(cbCodeGen, TZEV_ZMCode::CodeGen, z.GS.CodeGen);
    edFormat->setText(z.GS.Format);
    int mwst = 0;
    // VAT values are matched with a tolerance of 0.00005, starting at index 1 to skip the blank
    // entry; if several match, the last one wins. For example, stored 19.00001 selects an item
    // with data "19", while 0 keeps the blank entry.
    if (z.GS.MwSt != 0)
        for (int i = 1; i < cbMwSt->count(); ++i)
            if (std::abs(cbMwSt->itemData(i).toString().toDouble() - z.GS.MwSt) < 0.00005) mwst = i;
    cbMwSt->setCurrentIndex(mwst);
    FZeigt = false;
    Regeln();
}

void TQLN_ZMUDView::Regeln() {
    // All enablement and visibility rules come from one TZMUDSteuerung computed from the mode and
    // the record, so this method only applies them.
    const TZMUDSteuerung s = TZEV_ZMUDLogik::Steuerung(FModus, FSatz);
    cbTyp->setEnabled(s.TypKuerzel);
    edKuerzel->setEnabled(s.TypKuerzel);
    edBezeichnung->setEnabled(s.Texte);
    edBonText->setEnabled(s.Texte);
    for (QWidget* w : std::initializer_list<QWidget*>{deAb, deBis, chkAktiv1, chkAktiv2}) w->setEnabled(s.ZeitraumAktiv);
    btnAbbrechen->setEnabled(s.Abbrechen);
    btnBuchen->setEnabled(s.Buchen);
    btnBearbeiten->setEnabled(s.Bearbeiten);
    btnNeu->setEnabled(s.Neu);
    btnLoeschen->setEnabled(s.Loeschen);
    // The template button is shown and enabled together, so it is never visible but disabled.
    btnVorlage->setVisible(s.VorlageSichtbar);
    btnVorlage->setEnabled(s.VorlageSichtbar);
    vtList->setEnabled(s.Liste);
    grpKonfig->setVisible(s.GutscheinPanel);
    cbAusgabe->setEnabled(s.Ausgabe);
    cbSteuer->setEnabled(s.Steuer);
    chkZaehlen->setEnabled(s.Zaehlen);
    cbMwSt->setEnabled(s.MwSt);
    cbRest->setEnabled(s.Rest);
    chkInterneNr->setEnabled(s.InterneNr);
    cbNummer->setEnabled(s.Nummer);
    chkDrucken->setEnabled(s.Drucken);
    lblFormat->setVisible(s.FormatSichtbar);
    edFormat->setVisible(s.FormatSichtbar);
    edFormat->setEnabled(s.Format);
    lblCode->setVisible(s.CodeSichtbar);
    cbCodeGen->setVisible(s.CodeSichtbar);
    chkReferenz->setVisible(s.CodeSichtbar);
    cbCodeGen->setEnabled(s.Code);
    chkReferenz->setEnabled(s.Code);
}

void TQLN_ZMUDView::ModusSetzen(TZMUDModus modus) {
    FModus = modus;
    Regeln();
}

void TQLN_ZMUDView::ComboGeaendert(QComboBox* box) {
    // Anzeigen's Waehle calls fire currentIndexChanged, and this early return stops them from
    // feeding back into FSatz.
    if (FZeigt) return;
    Schritt("ComboChange", [&] {
        if (box == cbTyp) {
            const int typ = CodeVon(cbTyp, TZEV_ZMCode::Typ);
            if (typ == FSatz.Typ) return;
            // The type setter also gets the stored state, so it can take values from FUnveraendert
            // when the type changes. Choosing the current type again returns before the redisplay.
            TZEV_ZMUDLogik::TypSetzen(FSatz, FUnveraendert, typ);
        } else if (box == cbAusgabe) {
            const int a = CodeVon(box, TZEV_ZMCode::Ausgabe);
            if (a != FSatz.GS.Ausgabe) TZEV_ZMUDLogik::AusgabeSetzen(FSatz, a);
        } else if (box == cbNummer) {
            const int n = CodeVon(box, TZEV_ZMCode::Steuerung);
            if (n != FSatz.GS.Nummer) TZEV_ZMUDLogik::NummerSetzen(FSatz, n);
        } else if (box == cbSteuer) {
            const int s = CodeVon(box, TZEV_ZMCode::Steuerrel);
            if (s != FSatz.GS.Steuer) TZEV_ZMUDLogik::SteuerSetzen(FSatz, s);
        } else if (box == cbRest) {
            FSatz.GS.Rest = CodeVon(box, TZEV_ZMCode::Restbetrag);
        } else if (box == cbCodeGen) {
            FSatz.GS.CodeGen = CodeVon(box, TZEV_ZMCode::CodeGen);
        } else if (box == cbMwSt) {
            const double satz = box->currentData().toString().toDouble();
            // A VAT value closer than 0.00005 to the stored one counts as unchanged.
            if (std::abs(satz - FSatz.GS.MwSt) >= 0.00005) FSatz.GS.MwSt = satz;
        }
        // The setters may change dependent fields, so the whole record is redisplayed, and Regeln
        // re-evaluates the controls.
        Anzeigen();
    });
}

void TQLN_ZMUDView::AktivGeaendert() {
    if (FZeigt) return;
    // Both checkboxes together yield one activity code. This handler neither redisplays nor calls
    // Regeln.
    const int code = TZEV_ZMUDLogik::AktivCode(chkAktiv1->isChecked(), chkAktiv2->isChecked());
    if (code != FSatz.Aktiv) FSatz.Aktiv = code;
}

void TQLN_ZMUDView::KuerzelVerlassen() {
    if (FZeigt) return;
    FSatz.Kuerzel = edKuerzel->text().trimmed().toUpper();
    // The key and accounts are derived from the cleaned abbreviation, so they follow every
    // finished edit of it.
    TZEV_ZMUDLogik::KennungUndKontenSetzen(FSatz);
}

// True when nothing differs from the stored state or the user agrees to discard (message 3001).
bool TQLN_ZMUDView::Verwerfen() { return FSatz == FUnveraendert || Frage(3001) == mrJa; }

void TQLN_ZMUDView::btnNeuClick() {
    Schritt("btnNeuClick", [this] {
        if (!Verwerfen()) return;
        FSatz = {};
        FUnveraendert = {};
        // If only one type can be chosen, it is preset so the user need not pick it.
        if (Zmtyco::Auswahl(TZEV_ZMCode::Typ).size() == 1) FSatz.Typ = Zmtyco::Auswahl(TZEV_ZMCode::Typ).first();
        // The mode is set directly rather than through ModusSetzen, because Anzeigen already ends
        // with Regeln.
        FModus = TZMUDModus::CNeuanlage;
        pcSeiten->setCurrentIndex(0);
        Anzeigen();
        cbTyp->setFocus();
    }, true);
}

void TQLN_ZMUDView::btnBearbeitenClick() {
    Schritt("btnBearbeitenClick", [this] {
        ModusSetzen(TZMUDModus::CAendern);
        edBezeichnung->setFocus();
    }, true);
}

void TQLN_ZMUDView::btnAbbrechenClick() {
    Schritt("btnAbbrechenClick", [this] {
        if (!Verwerfen()) return;
        // Restores the stored state and returns to viewing mode, discarding all input after
        // confirmation.
        FSatz = FUnveraendert;
        FModus = TZMUDModus::CBetrachten;
        Anzeigen();
    }, true);
}

void TQLN_ZMUDView::btnVorlageClick() {
    Schritt("btnVorlageClick", [this] {
        // The template replaces the whole record but keeps the abbreviation already entered, and
        // the key and accounts are derived again from it.
        const QString kuerzel = FSatz.Kuerzel;
        FSatz = TZEV_ZMUDLogik::Vorlage();
        FSatz.Kuerzel = kuerzel;
        TZEV_ZMUDLogik::KennungUndKontenSetzen(FSatz);
        Anzeigen();
    }, true);
}

bool TQLN_ZMUDView::AlterVerkauf() {
    // Cached after the first query: a negative value means not yet asked, then 1 or 0.
    if (FAlterVerkauf < 0) FAlterVerkauf = TZEV_ZMUDLogik::AlterVerkaufAktiv() ? 1 : 0;
    return FAlterVerkauf == 1;
}

QWidget* TQLN_ZMUDView::Fokus(const QString& feld) const {
    // Maps the field name returned by Pruefen to its control; an unknown name gives nullptr, and
    // no focus change happens.
    const QHash<QString, QWidget*> felder{{QStringLiteral("Typ"), cbTyp},       {QStringLiteral("Kuerzel"), edKuerzel},
                                          {QStringLiteral("Bezeichnung"), edBezeichnung},
                                          {QStringLiteral("BonText"), edBonText}, {QStringLiteral("Aktiv"), chkAktiv1},
                                          {QStringLiteral("Ausgabe"), cbAusgabe}, {QStringLiteral("Rest"), cbRest},
                                          {QStringLiteral("Steuer"), cbSteuer},   {QStringLiteral("Nummer"), cbNummer},
                                          {QStringLiteral("MwSt"), cbMwSt}};
    return felder.value(feld);
}

void TQLN_ZMUDView::btnBuchenClick() {
    // In viewing mode there is nothing to post, so F5 and the button do nothing.
    if (FModus == TZMUDModus::CBetrachten) return;
    Schritt("btnBuchenClick", [this] {
        // F5 may come while the cursor is still in a text field: take every
        // text as shown and build the key from it before anything is checked.
        FSatz.Bezeichnung = edBezeichnung->text();
        FSatz.BonText = edBonText->text();
        FSatz.GS.Format = edFormat->text().toUpper();
        FSatz.AbDatum = DatumWert(deAb);
        FSatz.BisDatum = DatumWert(deBis);
        // Only a new record takes its abbreviation from the field; in change mode the abbreviation
        // and type are not editable.
        if (FModus == TZMUDModus::CNeuanlage) FSatz.Kuerzel = edKuerzel->text().trimmed().toUpper();
        TZEV_ZMUDLogik::KennungUndKontenSetzen(FSatz);
        const bool neu = FModus == TZMUDModus::CNeuanlage;
        // Posting an unchanged existing record only shows hint 3002.
        if (!neu && FSatz == FUnveraendert) {
            Hinweis(3002);
            return;
        }
        // Pruefen may ask the user for confirmation (message 3018) through the callback. An
        // invalid result shows its message and focuses the offending field.
        const TZMUDPruefung p = TZEV_ZMUDLogik::Pruefen(FSatz, FUnveraendert, neu, *FMani, AlterVerkauf(),
                                                        [] { return Frage(3018) == mrJa; });
        if (!p.Gueltig()) {
            if (p.Meldung) Hinweis(p.Meldung);
            if (QWidget* w = Fokus(p.Feld)) w->setFocus();
            return;
        }
        if (FFibuExport < 0) FFibuExport = TZEV_ZMUDLogik::FiBuExportKassenberichtErlaubt() ? 1 : 0;
        TMandantenListe mandanten;
        mandanten.Laden();
        QList<TIntPair> ids;
        // The ids of all loaded clients are passed on to Buchen.
        for (const TMandantEintrag& m : mandanten.Eintraege()) ids << m.Id;
        // A copy is kept because ZeileLaden below overwrites FSatz, while the key and accounts of
        // the posted record are still needed.
        const TZEV_Zahlungsmittel_UserDef gebucht = FSatz;
        const bool angelegt = TZEV_ZMUDLogik::Buchen(*FMani, gebucht, neu, FFibuExport == 1, ids);
        FModus = TZMUDModus::CBetrachten;
        Anzeigen();
        ListeLaden();
        // The posted record is found again by its key, selected, and loaded from storage, which
        // also resets FUnveraendert.
        for (int i = 0; i < vtList->Rows().Count(); ++i)
            if (vtList->Rows().Row(i).Text(CKennung) == gebucht.Kennung) {
                vtList->SelectRow(&vtList->Rows().Row(i));
                ZeileLaden(&vtList->Rows().Row(i));
            }
        // The account question follows only when Buchen reports that the record was created.
        if (angelegt) Konten(gebucht);
    }, true);
}

void TQLN_ZMUDView::Konten(const TZEV_Zahlungsmittel_UserDef& zm) {
    // Discount vouchers are named differently in the question than other types.
    const QString art = zm.Typ == Zmtyco::CTypRabattschein ? QStringLiteral("Erl.Mind. ")
                                                           : QStringLiteral("Erh./Verm.Kassenb., Verr.konto ");
    // After a "Ja", an external program is started in the named directory with the record's offset
    // account.
    if (Frage(3007, {art}) == mrJa)
        FAppExec->Starte(GetDirWwsByName(QStringLiteral("FERTIG")), QStringLiteral("PEXURO.EXE"),
                         {QStringLiteral("-Modus=E"), QStringLiteral("-Konto=") + zm.VerrKonto});
}

void TQLN_ZMUDView::btnLoeschenClick() {
    Schritt("btnLoeschenClick", [this] {
        // With no key, no stored record is loaded, so there is nothing to delete.
        if (FSatz.Kennung.isEmpty()) return;
        // Deletion is refused with hint 3019 while bookings use this payment means.
        if (FMani->BuchungenAufZahlungsmittel(FSatz.Kennung)) {
            Hinweis(3019);
            return;
        }
        if (Frage(3020) != mrJa) return;
        FMani->ZMUD_Loeschen(FSatz.Kennung);
        FSatz = {};
        FUnveraendert = {};
        ListeLaden();
        FModus = TZMUDModus::CBetrachten;
        Anzeigen();
        vtList->SelectFirstVisibleRow();
        // After a deletion the first remaining row is loaded. With an empty list, ZeileLaden
        // receives nullptr and returns, leaving the cleared record shown.
        ZeileLaden(vtList->FocusedRow());
    }, true);
}

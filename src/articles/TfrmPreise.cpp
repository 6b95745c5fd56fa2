/*
 * Builds the two dialogs of a collective-article run. The price window collects a list of price
 * levels together with calculation, season, currency, VAT rate and a supplier flag, and the grid
 * dialog generates stepped levels that the price window merges into its list. Prices live only as
 * formatted text entries in lstPreise: PreisEintrag makes each one with the currency chosen at
 * that moment, and Vorgaben turns them back into values through PreisAusEintrag. Vorgaben is meant
 * to be read only after btnBuchenClick has accepted the window, because only that path checks the
 * season, the calculation and that the list is not empty.
 */
#include "TfrmPreise.h"

#include "TDezimalFeld.h"
#include "host/TQLNProgramm.h"
#include "host/managers/TSaisonListe.h"
#include "host/records/Tmwfile.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {
// Buttons made here are not auto-default, so Return in a field never presses them; the price
// window handles Return in the price field itself in keyPressEvent.
QPushButton* Knopf(const QString& text, const QString& hinweis, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hinweis);
    b->setAutoDefault(false);
    return b;
}

QLabel* Kopf(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    TQLNFensterTeile::Ueberschrift(*l);
    return l;
}
}  // namespace

TfrmPreislagen::TfrmPreislagen(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(QStringLiteral("Preislagenraster"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Kopf(QStringLiteral("Preislagen - Raster"), this));
    auto* form = new QFormLayout;
    edtErster = TDezimalFeld::Erzeuge(this, 8, 5, 2);
    edtSchritt = TDezimalFeld::Erzeuge(this, 8, 5, 2);
    edtMaximal = TDezimalFeld::Erzeuge(this, 8, 5, 2);
    form->addRow(QStringLiteral("&Erster Preis"), edtErster);
    form->addRow(QStringLiteral("&Schrittweite"), edtSchritt);
    form->addRow(QStringLiteral("&Maximaler Preis"), edtMaximal);
    lay->addLayout(form);
    auto* knoepfe = new QHBoxLayout;
    btnUebernehmen = new QPushButton(QStringLiteral("Übernehmen (F5)"), this);
    btnUebernehmen->setDefault(true);
    btnAbbrechen = Knopf(QStringLiteral("Abbrechen"), {}, this);
    knoepfe->addStretch();
    knoepfe->addWidget(btnUebernehmen);
    knoepfe->addWidget(btnAbbrechen);
    lay->addLayout(knoepfe);
    // The button and the F5 action share one handler, so both paths check the input the same way.
    connect(btnUebernehmen, &QPushButton::clicked, this, [this] { btnUebernehmenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* f5 = new QAction(this);
    f5->setShortcut(Qt::Key_F5);
    connect(f5, &QAction::triggered, this, [this] { btnUebernehmenClick(); });
    addAction(f5);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmPreislagen"));
}

void TfrmPreislagen::btnUebernehmenClick() {
    QLineEdit* felder[] = {edtErster, edtSchritt, edtMaximal};
    int feld = -1;
    try {
        // Empty or unreadable fields count as 0. Preisraster reports through feld which input it
        // rejected, so the catch can put the focus there.
        FPreise = TPS56Anlage::Preisraster(TDezimalFeld::Lies(edtErster->text()).value_or(0),
                                           TDezimalFeld::Lies(edtSchritt->text()).value_or(0),
                                           TDezimalFeld::Lies(edtMaximal->text()).value_or(0), &feld);
    } catch (const std::exception& e) {
        // A rejected grid leaves an empty list and the dialog stays open, so the caller never
        // receives a partial grid.
        FPreise.clear();
        TQLNInfo::RegisterException(QStringLiteral("TfrmPreislagen.btnUebernehmenClick"), e, true);
        // feld stays -1 when the failure is not tied to one input, and then the focus is left
        // where it is.
        if (feld >= 0) felder[feld]->setFocus();
        return;
    }
    accept();
}

TfrmPreise::TfrmPreise(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(QStringLiteral("Anlage einer Gruppe von Sammelartikeln"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtPreis = TDezimalFeld::Erzeuge(this, 8, 5, 2);
    edtPreis->setToolTip(QStringLiteral("Soll-Verkaufspreis der Altware"));
    edtKalkulation = TDezimalFeld::Erzeuge(this, 7, 3, 2, true);
    edtKalkulation->setToolTip(QStringLiteral("Kalkulation der Ware"));
    cbSaison = new QComboBox(this);
    // The box is editable so a season can be typed; btnBuchenClick checks the text against the
    // season list, and Vorgaben looks it up again.
    cbSaison->setEditable(true);
    cbSaison->setToolTip(QStringLiteral("Alterssaison der Altware"));
    TSaisonListe saisons;
    saisons.Laden();
    for (const TSaisonEintrag& s : saisons.Eintraege()) cbSaison->addItem(s.Text());
    cbWaehrung = new QComboBox(this);
    cbMwSt = new QComboBox(this);
    Tmwfile mw;
    mw.Open(254, -1);
    mw.ClearBuffer();
    QSet<QString> gesehen;
    // Only VAT records whose country matches the program's country (trimmed, case-insensitive) are
    // offered, and each short name appears once, in the order it is first met.
    for (bool ok = mw.Get_first(); ok; ok = mw.Get_next()) {
        const QString k = mw.KurzBez.GetWert().trimmed();
        if (mw.Land.GetWert().trimmed().compare(TQLNProgramm::GetLand(), Qt::CaseInsensitive) == 0 && !gesehen.contains(k)) {
            gesehen.insert(k);
            cbMwSt->addItem(k);
        }
    }
    mw.Close();
    form->addRow(QStringLiteral("&Preislage"), edtPreis);
    form->addRow(QStringLiteral("&Kalkulation"), edtKalkulation);
    form->addRow(QStringLiteral("&Saison"), cbSaison);
    form->addRow(QStringLiteral("&Währung"), cbWaehrung);
    form->addRow(QStringLiteral("&MwSt"), cbMwSt);
    lay->addLayout(form);
    auto* mitte = new QHBoxLayout;
    lstPreise = new QListWidget(this);
    lstPreise->setFont(QFont(QStringLiteral("monospace")));
    mitte->addWidget(lstPreise, 1);
    auto* seite = new QVBoxLayout;
    btnPlus = Knopf(QStringLiteral("+"), {}, this);
    btnMinus = Knopf(QStringLiteral("-"), {}, this);
    btnAuto = Knopf(QStringLiteral("&Automatische Erzeugung"), QStringLiteral("Automatische Anlage von Intervallen"), this);
    seite->addWidget(btnPlus);
    seite->addWidget(btnMinus);
    seite->addWidget(btnAuto);
    seite->addStretch();
    mitte->addLayout(seite);
    lay->addLayout(mitte, 1);
    chkLieferant = new QCheckBox(QStringLiteral("Angabe Lieferant bei WE"), this);
    lay->addWidget(chkLieferant);
    auto* knoepfe = new QHBoxLayout;
    btnBuchen = Knopf(QStringLiteral("Buchen (F5)"),
                      QStringLiteral("Anlegen von Sammelartikeln für die ausgewählten Warengruppen und Preislagen"), this);
    btnAbbrechen = Knopf(QStringLiteral("Abbrechen"), QStringLiteral("Maske schliessen ohne Buchen"), this);
    knoepfe->addStretch();
    knoepfe->addWidget(btnBuchen);
    knoepfe->addWidget(btnAbbrechen);
    lay->addLayout(knoepfe);
    connect(btnPlus, &QPushButton::clicked, this, [this] { btnPlusClick(); });
    connect(btnMinus, &QPushButton::clicked, this, [this] { btnMinusClick(); });
    connect(btnAuto, &QPushButton::clicked, this, [this] { btnAutoClick(); });
    connect(btnBuchen, &QPushButton::clicked, this, [this] { btnBuchenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmPreise"));
    // Leeren sets the defaults, so a new window starts in the same state as a reused one.
    Leeren();
}

void TfrmPreise::Leeren() {
    edtPreis->clear();
    edtKalkulation->clear();
    cbSaison->setCurrentText(QStringLiteral("ALT"));
    // The currency list is rebuilt on every call. It holds the main currency, plus the second one
    // only when that is set and differs, so no currency is listed twice.
    cbWaehrung->clear();
    cbWaehrung->addItem(TQLNProgramm::GetWaehrung());
    if (!TQLNProgramm::GetWaehrung2().isEmpty() && TQLNProgramm::GetWaehrung2() != TQLNProgramm::GetWaehrung())
        cbWaehrung->addItem(TQLNProgramm::GetWaehrung2());
    cbWaehrung->setCurrentIndex(0);
    // The rate named VOLL is preferred; if the country has no such rate, the first listed rate is
    // taken.
    const int voll = cbMwSt->findText(QStringLiteral("VOLL"));
    cbMwSt->setCurrentIndex(voll >= 0 ? voll : 0);
    lstPreise->clear();
    chkLieferant->setChecked(false);
    edtPreis->setFocus();
}

void TfrmPreise::PreisHinzufuegen(double preis) {
    // Duplicates are detected on the formatted text, which includes the currency. Adding 10.00
    // twice in one currency gives one entry, while 10.00 in two currencies gives two.
    const QString eintrag = TPS56Anlage::PreisEintrag(preis, cbWaehrung->currentText());
    if (lstPreise->findItems(eintrag, Qt::MatchExactly).isEmpty()) lstPreise->addItem(eintrag);
}

void TfrmPreise::btnPlusClick() {
    Aktion(QStringLiteral("TfrmPreise.btnPlusClick"), [&] {
        const double preis = TDezimalFeld::Lies(edtPreis->text()).value_or(0);
        // The value is rounded to cents before the zero test, so 0.004 gives qRound64(0.4) = 0 and
        // is dropped. The field is cleared either way, ready for the next price.
        if (qRound64(preis * 100) != 0) PreisHinzufuegen(preis);
        edtPreis->clear();
        edtPreis->setFocus();
    });
}

void TfrmPreise::btnMinusClick() {
    const int i = lstPreise->currentRow();
    if (i < 0) return;
    // takeItem hands the item over to the caller, so it is deleted here.
    delete lstPreise->takeItem(i);
    // The selection stays on the same row, or moves up after the last row is removed: removing row
    // 2 of 3 leaves 2 rows and selects row 1.
    if (lstPreise->count() > 0) lstPreise->setCurrentRow(qMin(i, lstPreise->count() - 1));
}

void TfrmPreise::btnAutoClick() {
    Aktion(QStringLiteral("TfrmPreise.btnAutoClick"), [&] {
        TfrmPreislagen raster(this);
        if (raster.ShowModal() != QDialog::Accepted) return;
        // Generated prices go through PreisHinzufuegen, so they take the currently chosen currency
        // and skip levels that are already listed.
        for (double p : raster.FPreise) PreisHinzufuegen(p);
    });
}

void TfrmPreise::btnBuchenClick() {
    bool fertig = false;
    Aktion(QStringLiteral("TfrmPreise.btnBuchenClick"), [&] {
        TSaisonListe saisons;
        saisons.Laden();
        // The typed season must exist in the season list; otherwise the focus goes to the season
        // box and error 320 is raised.
        const TSaisonEintrag* saison = saisons.Suche(cbSaison->currentText());
        if (!saison) {
            cbSaison->setFocus();
            TQLNInfo::FehlerRaise(QStringLiteral("TfrmPreise.btnBuchenClick"), QStringLiteral("STANDARD"), 320);
        }
        // Replaces the typed text with the season list's own spelling of the season.
        cbSaison->setCurrentText(saison->Text());
        const double preis = TDezimalFeld::Lies(edtPreis->text()).value_or(0);
        // A price still sitting in the field is added before the checks, so it is not lost when
        // the user books without pressing +.
        if (qAbs(preis) > 0.001) btnPlusClick();
        const double kalk = TDezimalFeld::Lies(edtKalkulation->text()).value_or(0);
        // The calculation must be at least 0.001; an empty or unreadable field counts as 0 and is
        // refused.
        if (kalk < 0.001) {
            edtKalkulation->setFocus();
            TQLNInfo::FehlerRaise(QStringLiteral("TfrmPreise.btnBuchenClick"), QStringLiteral("PS56PREI"), 1000);
        }
        if (lstPreise->count() == 0) {
            // An empty price list only shows a hint and keeps the window open, because fertig
            // stays false.
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("PS56PREI"), 1001);
            edtPreis->setFocus();
            return;
        }
        fertig = true;
    });
    if (fertig) accept();  // outside the work guard, which would hold the close back
}

TPS56Vorgaben TfrmPreise::Vorgaben() const {
    TPS56Vorgaben v;
    const double kalk = TDezimalFeld::Lies(edtKalkulation->text()).value_or(0);
    // Each entry is decoded with both program currencies and the same calculation, so entries made
    // in the second currency are converted back as well.
    for (int i = 0; i < lstPreise->count(); ++i)
        v.Preise << TPS56Anlage::PreisAusEintrag(lstPreise->item(i)->text(), kalk, TQLNProgramm::GetWaehrung(),
                                                 TQLNProgramm::GetWaehrung2());
    TSaisonListe saisons;
    saisons.Laden();
    // If the season text no longer matches any season, Saison and SaisonJahr keep their default
    // values in v.
    if (const TSaisonEintrag* s = saisons.Suche(cbSaison->currentText())) {
        v.Saison = s->Kuerzel;
        v.SaisonJahr = s->Jahr;
    }
    v.MwSt = cbMwSt->currentText();
    v.LieferantBeiWE = chkLieferant->isChecked();
    return v;
}

void TfrmPreise::keyPressEvent(QKeyEvent* e) {
    // The plus key always adds the price, whichever control has focus, so '+' never reaches a text
    // field of this window.
    if (e->key() == Qt::Key_Plus) {
        btnPlusClick();
        return;
    }
    // Delete removes a level only while the list has focus, so in the edit fields it still deletes
    // text.
    if (e->key() == Qt::Key_Delete && lstPreise->hasFocus()) {
        btnMinusClick();
        return;
    }
    if (e->key() == Qt::Key_F5) {
        btnBuchenClick();
        return;
    }
    // Return or Enter in the price field adds the price; in any other control the key goes to the
    // base form.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && edtPreis->hasFocus()) {
        btnPlusClick();
        return;
    }
    TQLNForm::keyPressEvent(e);
}

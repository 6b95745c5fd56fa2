/*
 * Edits one condition of a rule: a manufacturer, a supplier, or an article attribute with a value.
 * Execute refills the combo boxes and clears the inputs. It then loads the given condition into
 * the widgets, shows the dialog modally and, on acceptance, writes MaskenDaten back into the
 * condition. The type combo box picks the page of a stacked widget by index. Picking an attribute
 * fills a value-list combo box that can copy a value into the text field. "Weiter" first completes
 * typed partners, then checks the form with MaskenFehler and accepts only when no error message is
 * returned.
 */
#include "TZEV_XKAAGGBedingung_BedingungEdtFrm.h"

#include "TZEV_XKAAGG_Helper.h"
#include "host/TIntPair2String.h"
#include "host/TIntTrioText.h"
#include "host/records/Tgpfile.h"
#include "host/ui/TGpSuchDialog.h"
#include "host/ui/TQLNACLiefNrNamenEdit.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The order must match the pages added to pcDetails, because TypGewaehlt uses the combo index as
// the page index.
const QList<int> CTypen = {CAAGBHersteller, CAAGBLieferant, CAAGBMerkmal};
}

TZEV_XKAAGGBedingung_BedingungEdtFrm::TZEV_XKAAGGBedingung_BedingungEdtFrm(QWidget* parent) : TQLNForm(parent) {
    setMinimumSize(620, 415);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 4, 4, 4);
    lblHeader = new QLabel(this);
    TQLNFensterTeile::Ueberschrift(*lblHeader);
    aussen->addWidget(lblHeader);
    aussen->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie aus, welche Bedingungen für Ihre Regel gelten sollen:"), this));
    cmbTyp = new QComboBox(this);
    aussen->addWidget(cmbTyp);

    pnlDetails = new QWidget(this);
    auto* dl = new QVBoxLayout(pnlDetails);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie die Details für Ihre Bedingung aus:"), pnlDetails));
    pcDetails = new QStackedWidget(pnlDetails);
    // Builds one partner page, a number-or-name field with a search button, and returns both
    // widgets through the reference parameters.
    const auto partnerSeite = [&](const QString& titel, TQLNACLiefNrNamenEdit*& edit, QPushButton*& knopf) {
        auto* g = new QGroupBox(titel, pcDetails);
        auto* v = new QVBoxLayout(g);
        auto* l = new QHBoxLayout;
        edit = new TQLNACLiefNrNamenEdit(g);
        knopf = new QPushButton(QStringLiteral("..."), g);
        knopf->setToolTip(QStringLiteral("Hersteller suchen"));
        l->addWidget(edit, 1);
        l->addWidget(knopf);
        v->addLayout(l);
        v->addStretch(1);
        pcDetails->addWidget(g);
        // The edit pointer is captured by value, so each button searches for its own page's field.
        connect(knopf, &QPushButton::clicked, this, [this, e = edit] { Suchen(e); });
    };
    partnerSeite(QStringLiteral("Hersteller"), edtHersteller, btnHerstellerSuchen);
    partnerSeite(QStringLiteral("Lieferant"), edtLieferant, btnLieferantSuchen);
    auto* mg = new QGroupBox(QStringLiteral("Artikelmerkmal"), pcDetails);
    auto* ml = new QVBoxLayout(mg);
    ml->addWidget(new QLabel(QStringLiteral("Wählen Sie ein Merkmal aus:"), mg));
    cmbMerkmal = new QComboBox(mg);
    ml->addWidget(cmbMerkmal);
    ml->addWidget(new QLabel(QStringLiteral("Wert (die Platzhalter * und ? sind erlaubt):"), mg));
    edtWert = new QLineEdit(mg);
    // The field's length is capped at the maximum length of the condition's second value.
    edtWert->setMaxLength(CAAGBWert2Laenge);
    ml->addWidget(edtWert);
    pnlWertevorrat = new QGroupBox(QStringLiteral("Wert aus Wertevorrat setzen?"), mg);
    auto* wl = new QVBoxLayout(pnlWertevorrat);
    cmbWertevorrat = new QComboBox(pnlWertevorrat);
    wl->addWidget(cmbWertevorrat);
    ml->addWidget(pnlWertevorrat);
    ml->addStretch(1);
    pcDetails->addWidget(mg);
    dl->addWidget(pcDetails, 1);
    aussen->addWidget(pnlDetails, 1);
    aussen->addStretch(0);

    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnWeiter = new QPushButton(QStringLiteral("&Weiter"), this);
    // Neither button is auto-default, so Return in a field does not close the dialog.
    btnAbbrechen->setAutoDefault(false);
    btnWeiter->setAutoDefault(false);
    reihe->addWidget(btnAbbrechen);
    reihe->addWidget(btnWeiter);
    aussen->addLayout(reihe);

    connect(cmbTyp, &QComboBox::currentIndexChanged, this, [this] { TypGewaehlt(); });
    connect(cmbMerkmal, &QComboBox::currentIndexChanged, this, [this] { MerkmalGewaehlt(); });
    connect(cmbWertevorrat, &QComboBox::currentIndexChanged, this, [this] {
        // Blank entries are not copied, so choosing the empty first entry leaves the typed value
        // as it is.
        if (!cmbWertevorrat->currentText().trimmed().isEmpty()) edtWert->setText(cmbWertevorrat->currentText());
    });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWeiter, &QPushButton::clicked, this, &TZEV_XKAAGGBedingung_BedingungEdtFrm::btnWeiterClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_XKAAGGBedingung_BedingungEdtFrm::btnWeiterClick);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("ZEV_XKAAGGBedingung_BedingungEdtFrm"));
}

// The search dialog is created only on demand, so it may still be null here.
TZEV_XKAAGGBedingung_BedingungEdtFrm::~TZEV_XKAAGGBedingung_BedingungEdtFrm() { delete FSuche; }

bool TZEV_XKAAGGBedingung_BedingungEdtFrm::Execute(bool neu, TZEV_AAGBDaten& bedingung) {
    const QString ctx = QStringLiteral("TZEV_XKAAGGBedingung_BedingungEdtFrm.Execute");
    try {
        // Signals are blocked while the lists are refilled, so clearing and adding items does not
        // switch pages or rebuild the value list.
        cmbTyp->blockSignals(true);
        cmbTyp->clear();
        for (const int t : CTypen) cmbTyp->addItem(CZEV_AAGBDaten_Typ_2_String(t), t);
        cmbTyp->setCurrentIndex(-1);
        cmbTyp->blockSignals(false);
        cmbMerkmal->blockSignals(true);
        cmbMerkmal->clear();
        // The item data holds the attribute id as text; MaskenDaten stores that data as the
        // condition's value.
        for (const TZEV_Merkmal& m : TZEV_XKAAGG_Helper::Instanz().Merkmale().MerkmalListe())
            cmbMerkmal->addItem(m.Name, TIntTrioText::AlsText(m.Id));
        cmbMerkmal->setCurrentIndex(-1);
        cmbMerkmal->blockSignals(false);
        pnlWertevorrat->hide();
        edtWert->clear();
        edtHersteller->SetText({});
        edtLieferant->SetText({});
        const QString kopf = (neu ? QStringLiteral("Neuanlage") : QStringLiteral("Bearbeitung")) + QStringLiteral(" Bedingung");
        lblHeader->setText(kopf);
        setWindowTitle(CaptionMitUnternehmensgruppe(kopf));

        // Signals are active again here, so a matching type switches the page right away; an
        // unknown type gives index −1.
        cmbTyp->setCurrentIndex(cmbTyp->findText(CZEV_AAGBDaten_Typ_2_String(bedingung.Typ)));
        if (bedingung.Typ == CAAGBHersteller || bedingung.Typ == CAAGBLieferant) {
            TQLNACLiefNrNamenEdit* e = bedingung.Typ == CAAGBHersteller ? edtHersteller : edtLieferant;
            // The stored value is turned into a partner number, and only a positive number is
            // shown and completed.
            const int nr = TZEV_XKAAGG_Helper::Instanz().KuliNr_4_GepId(bedingung.Wert);
            e->SetText(nr > 0 ? QString::number(nr) : QString());
            if (nr > 0) e->Vervollstaendigen();
        } else if (bedingung.Typ == CAAGBMerkmal) {
            // This selection runs MerkmalGewaehlt, which rebuilds the value list. The text field
            // is set afterwards, so that rebuild does not affect the stored value.
            cmbMerkmal->setCurrentIndex(
                cmbMerkmal->findText(TZEV_XKAAGG_Helper::Instanz().Wert2Text(CAAGBMerkmal, bedingung.Wert)));
            edtWert->setText(bedingung.Wert2);
        }
        // Called explicitly so the page and panel match the type even when the index did not
        // change, for example −1 for a new condition.
        TypGewaehlt();
        if (ShowModal() != QDialog::Accepted) return false;
        // The condition is overwritten only on acceptance; a cancel leaves the caller's data
        // untouched.
        bedingung = MaskenDaten();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(ctx, e, true);
        return false;
    }
}

void TZEV_XKAAGGBedingung_BedingungEdtFrm::TypGewaehlt() {
    const int i = cmbTyp->currentIndex();
    // With no type chosen, the whole details panel is hidden.
    pnlDetails->setVisible(i >= 0);
    if (i >= 0) pcDetails->setCurrentIndex(i);
}

void TZEV_XKAAGGBedingung_BedingungEdtFrm::MerkmalGewaehlt() {
    pnlWertevorrat->hide();
    pnlWertevorrat->setEnabled(false);
    // Signals are blocked so that filling the list does not copy its first entry into the text
    // field.
    cmbWertevorrat->blockSignals(true);
    cmbWertevorrat->clear();
    TIntTrio id;
    const auto& mitWV = TZEV_XKAAGG_Helper::Instanz().Merkmale().MerkmaleMitWV_Get();
    // The value list is offered only when the id text parses and the attribute is among those that
    // have a value list.
    if (TIntTrioText::AusText(cmbMerkmal->currentData().toString(), id) && mitWV.contains(id)) {
        const TZEV_Merkmal& m = mitWV[id];
        if (m.HatWertevorrat() || m.IstBoolean()) {
            // The empty entry makes "no choice" possible and sorts to the front. A boolean
            // attribute offers "Ja" and "Nein", and any other attribute offers its short names.
            QStringList werte{QString()};
            werte += m.IstBoolean() ? QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")} : m.Kurzbezeichnungen();
            werte.sort();
            cmbWertevorrat->addItems(werte);
            pnlWertevorrat->show();
            pnlWertevorrat->setEnabled(true);
        }
    }
    cmbWertevorrat->blockSignals(false);
}

void TZEV_XKAAGGBedingung_BedingungEdtFrm::Suchen(TQLNACLiefNrNamenEdit* edit) {
    Aktion(QStringLiteral("TZEV_XKAAGGBedingung_BedingungEdtFrm.Suchen"), [&] {
        // The search dialog is created once and reused for every search, for both manufacturer and
        // supplier.
        if (!FSuche) FSuche = new TGpSuchDialog({Tgpfile::CArtLieferant}, false, this);
        if (FSuche->ShowModal() != QDialog::Accepted || FSuche->Ausgewaehlt().isEmpty()) return;
        // Only the first selected entry is taken, and the field is then completed from its number.
        edit->SetText(QString::number(FSuche->Ausgewaehlt().first().Nummer));
        edit->Vervollstaendigen();
    });
}

QString TZEV_XKAAGGBedingung_BedingungEdtFrm::MaskenFehler() const {
    const int typ = cmbTyp->currentData().toInt();
    // The checks run in order, and the first one that fails gives the message.
    if (cmbTyp->currentIndex() < 0) return QStringLiteral("Bitte wählen Sie eine Bedingung aus!");
    // A partner counts as chosen only when an entry is selected and its id is not null.
    if (typ == CAAGBHersteller && (!edtHersteller->Gewaehlt() || edtHersteller->Gewaehlt()->Id.IsNull()))
        return QStringLiteral("Bitte wählen Sie einen Hersteller aus!");
    if (typ == CAAGBLieferant && (!edtLieferant->Gewaehlt() || edtLieferant->Gewaehlt()->Id.IsNull()))
        return QStringLiteral("Bitte wählen Sie einen Lieferanten aus!");
    if (typ == CAAGBMerkmal && (cmbMerkmal->currentIndex() < 0 || edtWert->text().isEmpty()))
        return QStringLiteral("Bitte wählen Sie ein Artikelmerkmal und geben Sie einen zugehörigen Wert an!");
    return {};
}

TZEV_AAGBDaten TZEV_XKAAGGBedingung_BedingungEdtFrm::MaskenDaten() const {
    TZEV_AAGBDaten b;
    b.Typ = TZEV_AAGBDaten_Typ(cmbTyp->currentData().toInt());
    if (b.Typ == CAAGBHersteller || b.Typ == CAAGBLieferant) {
        const TGpEintrag* e = (b.Typ == CAAGBHersteller ? edtHersteller : edtLieferant)->Gewaehlt();
        // Without a selected entry the value keeps its default.
        if (e) b.Wert = TIntPair2String(e->Id);
    } else if (b.Typ == CAAGBMerkmal) {
        b.Wert = cmbMerkmal->currentData().toString();
        b.Wert2 = edtWert->text();
    }
    return b;
}

void TZEV_XKAAGGBedingung_BedingungEdtFrm::btnWeiterClick() {
    Aktion(QStringLiteral("TZEV_XKAAGGBedingung_BedingungEdtFrm.MaskenDatenOK"), [this] {
        // a typed partner that was not completed yet counts as chosen when it is unambiguous
        for (TQLNACLiefNrNamenEdit* e : {edtHersteller, edtLieferant})
            if (!e->Gewaehlt()) e->Vervollstaendigen();
        // The message is shown and the dialog stays open.
        if (const QString f = MaskenFehler(); !f.isEmpty()) return TQLNInfo::QLNHinweisBox(f);
        accept();
    });
}

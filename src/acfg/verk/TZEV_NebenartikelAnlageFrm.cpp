/*
 * A dialog that creates or edits one additional article: its article number with a search button,
 * its till size, a description, an actual price and two presets. The constructor builds the form
 * and ends in new-entry mode, and Bearbeitung loads an existing record instead. Buchen is reached
 * by the button or by F5. It checks the article, the description, the size and the price in that
 * order and stops at the first failure with a message and focus on that field. Otherwise it stores
 * the record in FErgebnis and accepts.
 */
#include "TZEV_NebenartikelAnlageFrm.h"

#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shows text as a hint through the message catalogue. Every check in Buchen uses it except the one
// for an unknown article.
void Hinweis(const QString& text) { TQLNInfo::ShowMeldung(mkHinweis, {text}, QStringLiteral("STANDARD"), 997); }
// Two decimals with a comma, so 12.5 becomes "12,50". Buchen turns the comma back into a point
// before parsing.
QString Betrag(double v) { return QString::number(v, 'f', 2).replace(u'.', u','); }
}  // namespace

TZEV_NebenartikelAnlageFrm::TZEV_NebenartikelAnlageFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_NebenartikelAnlageFrm"));
    auto* lay = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Puts the caption into column 0 of row zeile and makes the field its buddy, so the caption's
    // & shortcut focuses the field. The caller places the field itself.
    auto feld = [&](int zeile, const QString& text, QWidget* w) {
        auto* lbl = new QLabel(text, this);
        lbl->setBuddy(w);
        g->addWidget(lbl, zeile, 0);
        return lbl;
    };
    auto zeile0 = new QHBoxLayout;
    edtArtNr = new QLineEdit(this);
    edtArtNr->setObjectName(QStringLiteral("edtArtNr"));
    edtArtNr->setMaxLength(TAAFile::CArtNrLaenge);
    btnSuche = new QToolButton(this);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    btnSuche->setText(QStringLiteral("..."));
    btnSuche->setToolTip(QStringLiteral("Artikel suchen"));
    zeile0->addWidget(edtArtNr, 1);
    zeile0->addWidget(btnSuche);
    feld(0, QStringLiteral("&Artikelnummer:"), edtArtNr);
    g->addLayout(zeile0, 0, 1);
    edtGroesse = new QLineEdit(this);
    edtGroesse->setObjectName(QStringLiteral("edtGroesse"));
    edtGroesse->setMaxLength(3);
    // Only digits can be typed, at most three, so "-1" or "1a" cannot be entered. An empty field
    // still passes here and fails the size check in Buchen.
    edtGroesse->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtGroesse));
    edtGroesse->setMaximumWidth(edtGroesse->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    feld(1, QStringLiteral("&Größe:"), edtGroesse);
    g->addWidget(edtGroesse, 1, 1, Qt::AlignLeft);
    edtBeschreibung = new QLineEdit(this);
    edtBeschreibung->setObjectName(QStringLiteral("edtBeschreibung"));
    edtBeschreibung->setMaxLength(TZEV_Nebenartikel::CBeschreibungLaenge);
    feld(2, QStringLiteral("B&eschreibung:"), edtBeschreibung);
    g->addWidget(edtBeschreibung, 2, 1);
    edtIstVK = new QLineEdit(this);
    edtIstVK->setObjectName(QStringLiteral("edtIstVK"));
    edtIstVK->setMaxLength(10);
    edtIstVK->setAlignment(Qt::AlignRight);
    edtIstVK->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([,.][0-9]{0,2})?")), edtIstVK));
    edtIstVK->setMaximumWidth(edtIstVK->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")) + 12);
    lblIstVK = feld(3, QStringLiteral("&Ist-VK:"), edtIstVK);
    g->addWidget(edtIstVK, 3, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    lay->addLayout(g);
    chbStdPreis = new QCheckBox(
        QStringLiteral("Soll der beim Artikel hinterlegte Soll-Verkaufspreis als Ist-Verkaufspreis voreingestellt werden?"),
        this);
    chbStdPreis->setObjectName(QStringLiteral("chbStdPreis"));
    chbRueckgabe = new QCheckBox(QStringLiteral("Soll eine Rücknahme voreingestellt werden?"), this);
    chbRueckgabe->setObjectName(QStringLiteral("chbRueckgabe"));
    lay->addWidget(chbStdPreis);
    lay->addWidget(chbRueckgabe);
    lay->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    btnBuchen = new QPushButton(QStringLiteral("&Buchen"), this);
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnBuchen->setToolTip(QStringLiteral("F5"));
    btnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setToolTip(QStringLiteral("Esc"));
    for (QPushButton* b : {btnBuchen, btnAbbrechen}) {
        // A focused button does not become the default, so pressing Return in a field triggers
        // neither button.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    lay->addLayout(knoepfe);

    // The button and F5 share one handler, which Aktion runs under the click's name; Buchen's
    // result is dropped.
    auto buchen = [this] { Aktion(QStringLiteral("TZEV_NebenartikelAnlageFrm.btnBuchenClick"), [this] { Buchen(); }); };
    connect(btnBuchen, &QPushButton::clicked, this, buchen);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, buchen);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TZEV_NebenartikelAnlageFrm::reject);
    connect(chbStdPreis, &QCheckBox::toggled, this, &TZEV_NebenartikelAnlageFrm::StdPreisUmschalten);
    connect(btnSuche, &QToolButton::clicked, this, [this] {
        Aktion(QStringLiteral("TZEV_NebenartikelAnlageFrm.btnSucheClick"), [this] {
            QString nr;
            // The search starts from what has been typed, and the field changes only when the
            // search returns a hit.
            if (TZEV_ArtikelDienst::ArtikelSuchen(this, edtArtNr->text(), nr)) edtArtNr->setText(nr);
        });
    });

    setMinimumWidth(520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_NebenartikelAnlageFrm"), true);
    // This runs last, once every widget exists, so a new dialog starts in the new-entry state.
    Neuanlage();
}

void TZEV_NebenartikelAnlageFrm::StdPreisUmschalten() {
    // With the standard price chosen, the caption and the price field are greyed out and Buchen
    // does not read the field.
    lblIstVK->setEnabled(!chbStdPreis->isChecked());
    edtIstVK->setEnabled(!chbStdPreis->isChecked());
}

void TZEV_NebenartikelAnlageFrm::Neuanlage() {
    setWindowTitle(QStringLiteral("Neuanlage Nebenartikel"));
    edtArtNr->clear();
    // "0" is the size that an article without sizes needs, as the size check in Buchen tells the
    // user.
    edtGroesse->setText(QStringLiteral("0"));
    edtBeschreibung->clear();
    edtIstVK->clear();
    chbStdPreis->setChecked(true);
    chbRueckgabe->setChecked(false);
    StdPreisUmschalten();
    // Cleared so that the result of an earlier use does not linger.
    FErgebnis = {};
}

void TZEV_NebenartikelAnlageFrm::Bearbeitung(const TZEV_Nebenartikel& n) {
    setWindowTitle(QStringLiteral("Bearbeitung Nebenartikel"));
    edtArtNr->setText(TZEV_ArtikelDienst::ArtNr_4_ProdId(n.ProduktId));
    qint32 groesse = 0;
    // A slot the size run no longer has shows no size: it must be typed again.
    edtGroesse->setText(TZEV_ArtikelDienst::GetKassenGroesse4ProdIdGGIndex(n.ProduktId, n.GGIndex, groesse)
                            ? QString::number(groesse)
                            : QString());
    edtBeschreibung->setText(n.Beschreibung);
    // The stored price is shown even when the standard price is on; the field is then only greyed
    // out.
    edtIstVK->setText(Betrag(n.IstVK));
    chbStdPreis->setChecked(n.StdPreis);
    chbRueckgabe->setChecked(n.Rueckgabe);
    StdPreisUmschalten();
    // The loaded record stays the result until a successful Buchen replaces it, so after a cancel
    // Ergebnis still returns it.
    FErgebnis = n;
}

bool TZEV_NebenartikelAnlageFrm::Buchen() {
    const QString eingabe = edtArtNr->text();
    TZEV_Artikel a;
    // For an unknown number, the message gets the input as its argument, focus goes back to the
    // field and the dialog stays open.
    if (!TZEV_ArtikelDienst::Artikel_4_ArtNr(eingabe, a)) {
        TQLNInfo::ShowMeldung(mkHinweis, {eingabe}, QStringLiteral("VERKERFA"), 2003);
        edtArtNr->setFocus();
        return false;
    }
    // A description of blanks only is refused, but the description is stored untrimmed.
    if (edtBeschreibung->text().trimmed().isEmpty()) {
        Hinweis(QStringLiteral("Bitte geben Sie eine Beschreibung an!"));
        edtBeschreibung->setFocus();
        return false;
    }
    bool ok = false;
    const qint32 groesse = edtGroesse->text().trimmed().toInt(&ok);
    // An empty or non-numeric size gives -1 directly. Otherwise the service maps the till size to
    // its slot in the article's size run, and the check below treats a negative slot as unknown.
    const int index = ok ? TZEV_ArtikelDienst::GetGGIndex4ProdIdKassenGroesse(a.ProduktId, groesse) : -1;
    // The slot must fit the 8-bit GGIndex, so 256 is refused rather than wrapped to 0. An article
    // with an empty size-run name gets the "no sizes, enter 0" text; any other gets the "size not
    // in run" text.
    if (index < 0 || index > 255) {
        Hinweis(a.Gg.trimmed().isEmpty()
                    ? QStringLiteral("Der Artikel %1 hat keine Größen. Bitte geben Sie die Größe 0 an!").arg(a.ArtNr)
                    : QStringLiteral("Die Größe „%1“ gibt es im Größengang %2 des Artikels %3 nicht!")
                          .arg(edtGroesse->text(), a.Gg, a.ArtNr));
        edtGroesse->setFocus();
        return false;
    }
    TZEV_Nebenartikel n;
    n.ProduktId = a.ProduktId;
    n.GGIndex = quint8(index);
    n.Beschreibung = edtBeschreibung->text();
    n.StdPreis = chbStdPreis->isChecked();
    n.Rueckgabe = chbRueckgabe->isChecked();
    if (!n.StdPreis) {
        // The comma becomes a point, so "12,50" parses as 12.5. An empty field makes ok false and
        // is refused.
        const QString vk = edtIstVK->text().trimmed().replace(u',', u'.');
        n.IstVK = vk.toDouble(&ok);
        if (!ok || n.IstVK < 0) {
            Hinweis(QStringLiteral("Bitte geben Sie einen gültigen Ist-VK an!"));
            edtIstVK->setFocus();
            return false;
        }
    }
    // The record is stored only after every check has passed.
    FErgebnis = n;
    accept();
    return true;
}

/*
 * Builds the single-field window for the service-article percentage, loads the stored value while
 * it is constructed, and stores new values through TDL_EK_Berechnungsvorschrift. The field takes
 * its maximum length and validator from the shared rule, so the field limits input the same way
 * Pruefe checks it. FGespeichert holds the last loaded or stored value in display form. Geaendert
 * compares the typed value, reformatted, against it. If Laden fails, the field and the Buchen
 * button are disabled, and btnBuchenClick and Geaendert both test the button's state.
 */
#include "TZEV_XK_DL_EK_Berechnung.h"

#include "TXK_DL_EK_Berechnung.h"
#include "host/ui/TXKEingabeRegel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TZEV_XK_DL_EK_Berechnung::TZEV_XK_DL_EK_Berechnung(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_XK_DL_EK_Berechnung"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Berechnungsvorschrift EK bei Dienstleistungen")));
    auto* lay = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("EK = "), this));
    edtProzent = new QLineEdit(this);
    edtProzent->setObjectName(QStringLiteral("edtProzent"));
    const TVRZellRegel& regel = TDL_EK_Berechnungsvorschrift::Regel();
    edtProzent->setMaxLength(regel.Feld().MaxLaenge);
    edtProzent->setValidator(new TXKEingabeValidator(regel.Feld(), edtProzent));
    edtProzent->setAlignment(Qt::AlignRight);
    // The width fits seven zeros plus 12 pixels, which is room for the six-character maximum with
    // a margin.
    edtProzent->setFixedWidth(edtProzent->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    zeile->addWidget(edtProzent);
    zeile->addWidget(new QLabel(QStringLiteral("% vom Ist-VK"), this));
    zeile->addStretch();
    lay->addLayout(zeile);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lay->addWidget(lblStatus);
    lay->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnBuchen = new QPushButton(QStringLiteral("&Buchen"), this);
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnBuchen->setToolTip(QStringLiteral("F5"));
    btnZurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    btnZurueck->setToolTip(QStringLiteral("Esc"));
    for (QPushButton* b : {btnBuchen, btnZurueck}) {
        // With auto-default off, Enter in the field is not also taken by a button. Enter is
        // handled only through returnPressed.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    lay->addLayout(knoepfe);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_XK_DL_EK_Berechnung::btnBuchenClick);
    connect(btnZurueck, &QPushButton::clicked, this, &TZEV_XK_DL_EK_Berechnung::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_XK_DL_EK_Berechnung::btnBuchenClick);
    // textEdited fires only for user edits, not for setText. So the setText after storing keeps
    // "Gespeichert." visible until the user types.
    connect(edtProzent, &QLineEdit::textEdited, lblStatus, &QLabel::clear);
    // Enter in the field stores, as F5 does
    connect(edtProzent, &QLineEdit::returnPressed, this, &TZEV_XK_DL_EK_Berechnung::btnBuchenClick);

    setMinimumWidth(440);  // room for the caption in the title bar
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_XK_DL_EK_Berechnung"), true);
    // Laden runs last, because its failure path disables widgets that must already exist.
    Laden();
}

void TZEV_XK_DL_EK_Berechnung::Laden() {
    try {
        FGespeichert = TDL_EK_Berechnungsvorschrift::Text(TDL_EK_Berechnungsvorschrift::LiesProzent());
        edtProzent->setText(FGespeichert);
    } catch (const std::exception& e) {
        // without the stored value nothing may overwrite it
        TQLNInfo::RegisterException(QStringLiteral("TZEV_XK_DL_EK_Berechnung.Laden"), e, true);
        edtProzent->setEnabled(false);
        btnBuchen->setEnabled(false);
    }
}

bool TZEV_XK_DL_EK_Berechnung::Geaendert() const {
    // A disabled button means no stored value was loaded, so closing never asks.
    if (!btnBuchen->isEnabled()) return false;
    QString fehler;
    const std::optional<double> neu = TDL_EK_Berechnungsvorschrift::Pruefe(edtProzent->text(), fehler);
    // Text that Pruefe rejects counts as a change, so closing asks before that text is discarded.
    return !neu || TDL_EK_Berechnungsvorschrift::Text(*neu) != FGespeichert;
}

void TZEV_XK_DL_EK_Berechnung::btnBuchenClick() {
    // F5 and Enter also reach this method while the button is disabled, so the button's state is
    // checked again here.
    if (!btnBuchen->isEnabled()) return;
    Aktion(QStringLiteral("TZEV_XK_DL_EK_Berechnung.btnBuchenClick"), [this] {
        QString fehler;
        const std::optional<double> prozent = TDL_EK_Berechnungsvorschrift::Pruefe(edtProzent->text(), fehler);
        if (!prozent) {
            // Shows the reason from Pruefe as message 994, then puts the focus and the selection
            // back on the field.
            TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
            edtProzent->setFocus();
            edtProzent->selectAll();
            return;
        }
        TDL_EK_Berechnungsvorschrift::SchreibeProzent(*prozent);
        // The stored value is reformatted, so the field shows the same form a reload would show.
        FGespeichert = TDL_EK_Berechnungsvorschrift::Text(*prozent);
        edtProzent->setText(FGespeichert);
        lblStatus->setText(QStringLiteral("Gespeichert."));
    });
}

void TZEV_XK_DL_EK_Berechnung::reject() {
    // Asks only when Geaendert is true. Any answer other than Ja keeps the window open.
    if (Geaendert() &&
        TQLNInfo::ShowMeldung(mkJaNein,
                              {QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie das Fenster wirklich schließen?")},
                              QStringLiteral("STANDARD"), 981) != mrJa)
        return;
    TQLNForm::reject();
}

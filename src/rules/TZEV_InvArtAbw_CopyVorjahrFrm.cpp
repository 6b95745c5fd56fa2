/*
 * Dialog for choosing the fiscal year whose rules are copied into the current one. Fuellen fills
 * the combo box with the earlier years and enables "Buchen" only if it added at least one. The
 * button and F5 both lead to btnBuchenClick, which accepts the dialog only when a valid year is
 * chosen. After acceptance, Gewaehlt gives that year's first day.
 */
#include "TZEV_InvArtAbw_CopyVorjahrFrm.h"

#include "TZEV_InvArtAbw_Mani.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TZEV_InvArtAbw_CopyVorjahrFrm::TZEV_InvArtAbw_CopyVorjahrFrm(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TZEV_InvArtAbw_CopyVorjahrFrm"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Übernahme der Regeln einen anderen Wirtschaftsjahres")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Übernahme Abwertungsregeln"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);
    auto* text = new QLabel(
        QStringLiteral("Bitte wählen sie das Wirtschaftsjahr dessen  Abwerungsregeln sie übernehmen möchten:"), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    cbWirtsJahr = new QComboBox(this);
    auto* lbl = new QLabel(QStringLiteral("&Wirtschaftsjahr:"), this);
    lbl->setBuddy(cbWirtsJahr);
    form->addRow(lbl, cbWirtsJahr);
    layout->addLayout(form);
    layout->addStretch(1);
    auto* reihe = new QHBoxLayout;
    TQLNFensterTeile::BuchenAbbrechen(*reihe, this, btnBuchen, btnAbbrechen);
    layout->addLayout(reihe);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_InvArtAbw_CopyVorjahrFrm::btnBuchenClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_InvArtAbw_CopyVorjahrFrm::btnBuchenClick);
    resize(460, 200);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_InvArtAbw_CopyVorjahrFrm"));
}

// Each item stores its QDate as item data for Gewaehlt. The last item is selected, so with `jahre`
// ascending (as Wirtschaftsjahre returns them) the latest earlier year is preselected.
bool TZEV_InvArtAbw_CopyVorjahrFrm::Fuellen(const QList<QDate>& jahre, const QDate& aktuell) {
    cbWirtsJahr->clear();
    for (const QDate& d : jahre)
        if (d < aktuell) cbWirtsJahr->addItem(TZEV_InvArtAbw_Mani::WirtsJahrText(d), d);
    // With no items this index is -1, which leaves nothing selected, so Gewaehlt returns an
    // invalid date.
    cbWirtsJahr->setCurrentIndex(cbWirtsJahr->count() - 1);
    btnBuchen->setEnabled(cbWirtsJahr->count() > 0);
    return cbWirtsJahr->count() > 0;
}

QDate TZEV_InvArtAbw_CopyVorjahrFrm::Gewaehlt() const { return cbWirtsJahr->currentData().toDate(); }

// F5 calls this even when the button is disabled, hence the isEnabled check.
bool TZEV_InvArtAbw_CopyVorjahrFrm::btnBuchenClick() {
    if (!btnBuchen->isEnabled() || !Gewaehlt().isValid()) return false;
    accept();
    return true;
}

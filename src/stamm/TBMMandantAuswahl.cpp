/*
 * Builds one row with a label, a client combo and a search button. The combo's first entry "Alle"
 * carries no data, and every other entry carries the index of its client in the loaded list, so
 * Mandant and Waehle go between entries and ids through that index. Suchen opens the host's search
 * for clients and hands the first picked id to Waehle. Every change of the combo's entry emits
 * Gewechselt.
 */
#include "TBMMandantAuswahl.h"

#include "host/TQLNInfo.h"
#include "host/records/Tgpfile.h"
#include "host/ui/TGpSuchDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TBMMandantAuswahl::TBMMandantAuswahl(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Mandant/Händler:"), this));
    cbxMandant = new QComboBox(this);
    cbxMandant->setObjectName(QStringLiteral("cbxMandant"));
    cbxMandant->setMinimumWidth(260);
    layout->addWidget(cbxMandant);
    btnSuchen = new QToolButton(this);
    btnSuchen->setObjectName(QStringLiteral("btnMandantSuchen"));
    btnSuchen->setText(QStringLiteral("…"));
    btnSuchen->setToolTip(QStringLiteral("Mandant/Händler suchen"));
    layout->addWidget(btnSuchen);
    layout->addStretch(1);
    // The list must be loaded before the loop. The entry data is the list index, not the id, so
    // the third client gets data 2.
    FMandanten.Laden();
    cbxMandant->addItem(QStringLiteral("Alle"));
    for (int i = 0; i < FMandanten.Eintraege().size(); ++i) {
        const TMandantEintrag& m = FMandanten.Eintraege()[i];
        cbxMandant->addItem(QStringLiteral("%1 (%2)").arg(m.Name).arg(m.Nummer), i);
    }
    // Connected only after filling, so adding the first item, which moves the current index from
    // -1 to 0, emits no Gewechselt during construction.
    connect(cbxMandant, &QComboBox::currentIndexChanged, this, &TBMMandantAuswahl::Gewechselt);
    connect(btnSuchen, &QToolButton::clicked, this, &TBMMandantAuswahl::Suchen);
}

TIntPair TBMMandantAuswahl::Mandant() const {
    // "Alle" has no data and yields a null pair. QList::value gives a default entry for an index
    // out of range.
    const QVariant i = cbxMandant->currentData();
    return i.isValid() ? FMandanten.Eintraege().value(i.toInt()).Id : TIntPair{};
}

void TBMMandantAuswahl::Waehle(const TIntPair& id) {
    // An id not in the list leaves the choice unchanged. A change of index emits Gewechselt.
    for (int i = 0; i < FMandanten.Eintraege().size(); ++i)
        if (FMandanten.Eintraege()[i].Id == id) cbxMandant->setCurrentIndex(cbxMandant->findData(i));
}

void TBMMandantAuswahl::Suchen() {
    try {
        TGpSuchDialog dlg({Tgpfile::CArtMandant}, false, this);
        // A cancelled search or an empty selection keeps the current choice.
        if (dlg.ShowModal() != QDialog::Accepted || dlg.Ausgewaehlt().isEmpty()) return;
        Waehle(dlg.Ausgewaehlt().first().Id);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TBMMandantAuswahl.Suchen"), e, true);
    }
}

/*
 * Shows a two-level tree of clients with their branches and check boxes, and reads and writes the
 * checked branches as numbers or as TZEV_FilialListe text. Laden builds the tree; SelFils_Set and
 * SelFilText_Set check branches; SelFils_Get reads them. FLaedt is set during programmatic changes
 * so that itemChanged does not emit AuswahlGeaendert for every item; SelFils_Set emits it once at
 * the end, and Laden not at all.
 */
#include "TZEV_KaeKaeViewFrame.h"

#include "host/TQLNInfo.h"
#include "host/managers/TZEV_FilialListe.h"

#include <QLabel>
#include <QMap>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The same role holds the client number on top-level items and the branch number on their
// children.
constexpr int CRolleNummer = Qt::UserRole;  // branch or client number
}  // namespace

TZEV_KaeKaeViewFrame::TZEV_KaeKaeViewFrame(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FBaum = new QTreeWidget(this);
    FBaum->setHeaderHidden(true);
    FBaum->setColumnCount(1);
    FBaum->setRootIsDecorated(true);
    FLeer = new QLabel(QStringLiteral("Es sind keine Filialen angelegt."), this);
    FLeer->setWordWrap(true);
    FLeer->setVisible(false);
    l->addWidget(FBaum);
    l->addWidget(FLeer);
    setFocusProxy(FBaum);
    connect(FBaum, &QTreeWidget::itemChanged, this, [this] {
        if (!FLaedt) Q_EMIT AuswahlGeaendert();
    });
}

void TZEV_KaeKaeViewFrame::Laden(const TZEV_FilialListe& liste, int nurMandant) {
    FLaedt = true;
    FBaum->clear();
    FAnzahl = 0;
    // Branches whose client is not in the client table still get offered, under client 0.
    QMap<int, QList<const TFilialEintrag*>> jeMandant;
    for (const TFilialEintrag& f : liste.Filialen())
        if (nurMandant <= 0 || f.Mandant == nurMandant) jeMandant[f.Mandant].append(&f);
    for (auto it = jeMandant.cbegin(); it != jeMandant.cend(); ++it) {
        const TMandantEintrag* m = liste.Mandant(it.key());
        auto* mi = new QTreeWidgetItem(FBaum);
        // A branch whose client number has no entry in liste.Mandant is grouped under the text
        // "Ohne Mandant".
        mi->setText(0, m ? QStringLiteral("%1 - %2").arg(m->Nummer).arg(m->Name) : QStringLiteral("Ohne Mandant"));
        mi->setData(0, CRolleNummer, it.key());
        // Auto-tristate lets Qt derive the client's check state from its branches and pass a
        // client click down to them.
        mi->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        mi->setCheckState(0, Qt::Unchecked);
        for (const TFilialEintrag* f : it.value()) {
            auto* fi = new QTreeWidgetItem(mi);
            fi->setText(0, QStringLiteral("%1 - %2").arg(f->Nummer).arg(f->Name));
            fi->setData(0, CRolleNummer, f->Nummer);
            fi->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            fi->setCheckState(0, Qt::Unchecked);
            ++FAnzahl;
        }
    }
    FBaum->expandAll();
    if (FBaum->topLevelItemCount() > 0) FBaum->setCurrentItem(FBaum->topLevelItem(0));
    // FAnzahl counts branches, not clients, so the note replaces the tree when no branch matched.
    FBaum->setVisible(FAnzahl > 0);
    FLeer->setVisible(FAnzahl == 0);
    FLaedt = false;
}

// Only second-level items are read, so client check states never add numbers. The result is
// sorted: branches 7 and 3 under different clients give {3, 7}.
QList<int> TZEV_KaeKaeViewFrame::SelFils_Get() const {
    QList<int> out;
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* m = FBaum->topLevelItem(i);
        for (int j = 0; j < m->childCount(); ++j)
            if (m->child(j)->checkState(0) == Qt::Checked) out.append(m->child(j)->data(0, CRolleNummer).toInt());
    }
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> TZEV_KaeKaeViewFrame::SelFils_Set(const QList<int>& filialen) {
    QList<int> fehlend;
    // Missing branches are worked out before any check changes, each listed once: {7, 7, 99} with
    // 99 not shown returns {99}.
    for (int f : filialen)
        if (!FilialEintrag(f) && !fehlend.contains(f)) fehlend.append(f);
    FLaedt = true;
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* m = FBaum->topLevelItem(i);
        for (int j = 0; j < m->childCount(); ++j) {
            QTreeWidgetItem* fi = m->child(j);
            fi->setCheckState(0, filialen.contains(fi->data(0, CRolleNummer).toInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    FLaedt = false;
    Q_EMIT AuswahlGeaendert();
    return fehlend;
}

QString TZEV_KaeKaeViewFrame::SelFilText_Get() const { return TZEV_FilialListe::FilialListeText(SelFils_Get()); }

bool TZEV_KaeKaeViewFrame::SelFilText_Set(const QString& text) {
    QList<int> filialen;
    QString fehler;
    if (!TZEV_FilialListe::FilialListeAusText(text, filialen, &fehler)) {
        // A malformed text clears the selection before the message, so no old checks stay behind
        // it.
        SelFils_Set({});
        TQLNInfo::ShowMeldung(0,
                              {QStringLiteral("Die gespeicherte Filialauswahl „%1“ ist fehlerhaft: %2\n"
                                              "Es ist keine Filiale ausgewählt.")
                                   .arg(text, fehler)},
                              QStringLiteral("STANDARD"), 994);
        return false;
    }
    SelFils_Set(filialen);
    return true;
}

// Searches only branch rows, so a client with the same number is never returned.
QTreeWidgetItem* TZEV_KaeKaeViewFrame::FilialEintrag(int filiale) const {
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* m = FBaum->topLevelItem(i);
        for (int j = 0; j < m->childCount(); ++j)
            if (m->child(j)->data(0, CRolleNummer).toInt() == filiale) return m->child(j);
    }
    return nullptr;
}

QTreeWidgetItem* TZEV_KaeKaeViewFrame::MandantEintrag(int mandant) const {
    for (int i = 0; i < FBaum->topLevelItemCount(); ++i)
        if (FBaum->topLevelItem(i)->data(0, CRolleNummer).toInt() == mandant) return FBaum->topLevelItem(i);
    return nullptr;
}

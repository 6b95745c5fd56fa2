/*
 * Holds two lists, offered branches on the left and chosen ones on the right in a meaningful
 * order. Each row keeps its branch number under Qt::UserRole; FFilialen holds the offered branches
 * with their texts in list order and gives both the texts and the left-hand order. Waehle,
 * Entferne and Verschiebe move one row and then refresh the buttons through Knoepfe and emit
 * AuswahlGeaendert.
 */
#include "TZEV_FilialReihenfolgeView.h"

#include "host/managers/TZEV_FilialListe.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TZEV_FilialReihenfolgeView::TZEV_FilialReihenfolgeView(QWidget* parent) : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Verfügbare Filialen:"), this), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Gewählte Filialen (in dieser Reihenfolge):"), this), 0, 2);
    FVerfuegbar = new QListWidget(this);
    FVerfuegbar->setObjectName(QStringLiteral("lbVerfuegbar"));
    FGewaehlt = new QListWidget(this);
    FGewaehlt->setObjectName(QStringLiteral("lbGewaehlt"));
    auto* mitte = new QVBoxLayout;
    // Adds a narrow button to the middle column; it captures the local layout by reference, so it
    // is only called inside this constructor.
    auto knopf = [&](const QString& text, const QString& hinweis) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(hinweis);
        b->setFixedWidth(36);
        mitte->addWidget(b);
        return b;
    };
    mitte->addStretch(1);
    FHinzu = knopf(QStringLiteral(">"), QStringLiteral("Filiale hinzufügen"));
    FWeg = knopf(QStringLiteral("<"), QStringLiteral("Filiale entfernen"));
    mitte->addSpacing(12);
    FHoch = knopf(QStringLiteral("▲"), QStringLiteral("Filiale nach oben"));
    FRunter = knopf(QStringLiteral("▼"), QStringLiteral("Filiale nach unten"));
    mitte->addStretch(1);
    l->addWidget(FVerfuegbar, 1, 0);
    l->addLayout(mitte, 1, 1);
    l->addWidget(FGewaehlt, 1, 2);
    setFocusProxy(FGewaehlt);

    // Reads the branch number of the current row and yields 0 when no row is current.
    auto nummer = [](QListWidget* liste) {
        QListWidgetItem* i = liste->currentItem();
        return i ? i->data(Qt::UserRole).toInt() : 0;
    };
    connect(FHinzu, &QPushButton::clicked, this, [=, this] { Waehle(nummer(FVerfuegbar)); });
    connect(FWeg, &QPushButton::clicked, this, [=, this] { Entferne(nummer(FGewaehlt)); });
    connect(FHoch, &QPushButton::clicked, this, [=, this] { Verschiebe(nummer(FGewaehlt), -1); });
    connect(FRunter, &QPushButton::clicked, this, [=, this] { Verschiebe(nummer(FGewaehlt), 1); });
    connect(FVerfuegbar, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { Waehle(i->data(Qt::UserRole).toInt()); });
    connect(FGewaehlt, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { Entferne(i->data(Qt::UserRole).toInt()); });
    connect(FVerfuegbar, &QListWidget::currentRowChanged, this, &TZEV_FilialReihenfolgeView::Knoepfe);
    connect(FGewaehlt, &QListWidget::currentRowChanged, this, &TZEV_FilialReihenfolgeView::Knoepfe);
    Knoepfe();
}

void TZEV_FilialReihenfolgeView::Laden(const TZEV_FilialListe& liste, int nurMandant) {
    FFilialen.clear();
    for (const TFilialEintrag& f : liste.Filialen())
        if (nurMandant <= 0 || f.Mandant == nurMandant) FFilialen << qMakePair(f.Nummer, liste.FilialText(f.Nummer));
    SelFilList_Set({});
}

// Takes the text from FFilialen; a branch not found there is shown by its number alone.
QListWidgetItem* TZEV_FilialReihenfolgeView::Eintrag(int filiale) {
    QString text = QString::number(filiale);
    for (const auto& [nr, t] : FFilialen)
        if (nr == filiale) text = t;
    auto* i = new QListWidgetItem(text);
    i->setData(Qt::UserRole, filiale);
    return i;
}

QListWidgetItem* TZEV_FilialReihenfolgeView::Suche(QListWidget* liste, int filiale) const {
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->data(Qt::UserRole).toInt() == filiale) return liste->item(i);
    return nullptr;
}

// Numbers of 0 or below and repeats are dropped, keeping first places: {5, 3, 5, 0} chooses 5 then
// 3. Everything else offered goes left in FFilialen order.
void TZEV_FilialReihenfolgeView::SelFilList_Set(const QList<int>& filialen) {
    FVerfuegbar->clear();
    FGewaehlt->clear();
    QList<int> gewaehlt;
    for (const int f : filialen)
        if (f > 0 && !gewaehlt.contains(f)) gewaehlt << f;
    for (const int f : gewaehlt) FGewaehlt->addItem(Eintrag(f));
    for (const auto& [nr, t] : FFilialen)
        if (!gewaehlt.contains(nr)) FVerfuegbar->addItem(Eintrag(nr));
    Knoepfe();
    Q_EMIT AuswahlGeaendert();
}

QList<int> TZEV_FilialReihenfolgeView::SelectedFils_Get() const {
    QList<int> l;
    for (int i = 0; i < FGewaehlt->count(); ++i) l << FGewaehlt->item(i)->data(Qt::UserRole).toInt();
    return l;
}

bool TZEV_FilialReihenfolgeView::Waehle(int filiale) {
    QListWidgetItem* i = Suche(FVerfuegbar, filiale);
    if (!i) return false;
    // takeItem hands back the same item, so i stays valid and becomes the current row on the
    // right.
    FGewaehlt->addItem(FVerfuegbar->takeItem(FVerfuegbar->row(i)));
    FGewaehlt->setCurrentItem(i);
    Knoepfe();
    Q_EMIT AuswahlGeaendert();
    return true;
}

bool TZEV_FilialReihenfolgeView::Entferne(int filiale) {
    QListWidgetItem* i = Suche(FGewaehlt, filiale);
    if (!i) return false;
    delete FGewaehlt->takeItem(FGewaehlt->row(i));
    // back to its place by number; an unknown branch simply goes
    int pos = 0;
    for (const auto& [nr, t] : FFilialen) {
        if (nr == filiale) {
            FVerfuegbar->insertItem(pos, Eintrag(filiale));
            break;
        }
        if (!Suche(FGewaehlt, nr)) ++pos;
    }
    Knoepfe();
    Q_EMIT AuswahlGeaendert();
    return true;
}

bool TZEV_FilialReihenfolgeView::Verschiebe(int filiale, int richtung) {
    QListWidgetItem* i = Suche(FGewaehlt, filiale);
    if (!i) return false;
    // Only the sign of richtung counts, so any negative value moves one place up. Moving the last
    // of three rows down gives nach 3, which is out of range, so nothing moves.
    const int von = FGewaehlt->row(i), nach = von + (richtung < 0 ? -1 : 1);
    if (nach < 0 || nach >= FGewaehlt->count()) return false;
    FGewaehlt->insertItem(nach, FGewaehlt->takeItem(von));
    FGewaehlt->setCurrentRow(nach);
    Knoepfe();
    Q_EMIT AuswahlGeaendert();
    return true;
}

// Up is disabled on the first chosen row, down on the last, and remove and add only while their
// list has a current row.
void TZEV_FilialReihenfolgeView::Knoepfe() {
    const int g = FGewaehlt->currentRow();
    FHinzu->setEnabled(FVerfuegbar->currentRow() >= 0);
    FWeg->setEnabled(g >= 0);
    FHoch->setEnabled(g > 0);
    FRunter->setEnabled(g >= 0 && g < FGewaehlt->count() - 1);
}

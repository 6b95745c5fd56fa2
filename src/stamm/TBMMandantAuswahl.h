#pragma once
// The client choice of the mapping windows: a combo with "Alle" and every
// client as "name (number)", and a button that picks a client through the
// host's business-partner search.

#include "host/managers/TMandantenListe.h"

#include <QWidget>

class QComboBox;
class QToolButton;

class TBMMandantAuswahl : public QWidget {
    Q_OBJECT
public:
    explicit TBMMandantAuswahl(QWidget* parent = nullptr);
    // The chosen client's business-partner id; null for "Alle".
    TIntPair Mandant() const;
    // The client's name for an id; empty when unknown.
    QString Name(const TIntPair& id) const { return FMandanten.NameVon(id); }
    void Waehle(const TIntPair& id);
    void Suchen();

    QComboBox* cbxMandant;
    QToolButton* btnSuchen;

Q_SIGNALS:
    void Gewechselt();

private:
    TMandantenListe FMandanten;
};

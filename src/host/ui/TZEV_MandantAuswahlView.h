#pragma once
// Multi-selection of clients: one check box per client, by number, with a box
// that checks or clears them all. Clients are given and taken by number or
// by their business-partner id (the pair other tables store). Without any
// client a short note stands in place of the list.

#include "common/TIntPair.h"
#include "host/managers/TMandantenListe.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;

class TZEV_MandantAuswahlView : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_MandantAuswahlView(QWidget* parent = nullptr);

    // Shows the clients; the selection is cleared.
    void Laden(const QList<TMandantEintrag>& mandanten);

    // The checked clients, ascending by number.
    QList<int> SelMand_Get() const;
    // Checks exactly the listed clients; gives back the numbers not shown.
    QList<int> SelMand_Set(const QList<int>& nummern);
    QList<TIntPair> SelMandIds_Get() const;
    QList<TIntPair> SelMandIds_Set(const QList<TIntPair>& ids);
    bool AlleGewaehlt() const;

    QListWidget* Liste() const { return FListe; }
    QCheckBox* AlleBox() const { return FAlle; }
    QLabel* LeerHinweis() const { return FLeer; }

Q_SIGNALS:
    void AuswahlGeaendert();

private:
    void AlleAbgleichen();
    QCheckBox* FAlle;
    QListWidget* FListe;
    QLabel* FLeer;
    QList<TMandantEintrag> FMandanten;  // in list order
    bool FLaedt = false;
};

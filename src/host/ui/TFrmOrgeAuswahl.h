#pragma once
// The host's choosers around business areas: clients (TMandDialog),
// organisational units of a client or customer (TFrmOrgeAuswahl) and the
// products or projects of a client (TFrmProdAuswahl). Each Waehle runs the
// chooser modally and is false when nothing was chosen.

#include "TQLNAuswahlForm.h"
#include "host/managers/TMandantenListe.h"
#include "host/managers/TZEV_OrgeMani.h"

class TMandDialog : public TQLNAuswahlForm {
    Q_OBJECT
public:
    explicit TMandDialog(QWidget* parent = nullptr);
    // The client taken without asking: the installation's only one.
    static bool Vorauswahl(TMandantEintrag& mandant);
    static bool Waehle(TMandantEintrag& mandant, QWidget* parent);

private:
    TMandantenListe FMandanten;
};

class TFrmOrgeAuswahl : public TQLNAuswahlForm {
    Q_OBJECT
public:
    // besitzer: a client's or customer's id; nurBereiche: business areas only.
    TFrmOrgeAuswahl(const TIntPair& besitzer, bool nurBereiche, QWidget* parent = nullptr);
    static bool Waehle(const TIntPair& besitzer, bool nurBereiche, TOrgeEintrag& eintrag, QWidget* parent);

private:
    QList<TOrgeEintrag> FEintraege;
};

class TFrmProdAuswahl : public TQLNAuswahlForm {
    Q_OBJECT
public:
    // art: Tprodfile::CArtProdukt or CArtProjekt.
    TFrmProdAuswahl(const QString& art, const TIntPair& mandant, QWidget* parent = nullptr);
    static bool Waehle(const QString& art, const TIntPair& mandant, TProdEintrag& eintrag, QWidget* parent);

private:
    QList<TProdEintrag> FEintraege;
};

#pragma once
// The centre's one search: configurators, ACfg types and program parameters
// in one index. A search text matches an entry when each of its words occurs
// in the entry's texts; case and umlauts do not count ("groesse" finds
// "Größe"). Hits come in groups (configurators, then ACfg types, then
// parameters); within a group whole words rank before word beginnings before
// any part of a word, and a hit in the caption before one in the other texts.

#include "host/acfg/TZEV_ACfg_Tyco.h"
#include "host/ui/TAutoCompleteDlg.h"
#include "registry/Triveltaclass.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TXKSuchGruppe { Konfigurator = 0, ACfgTyp = 1, Parameter = 2 };

struct TXKSuchEintrag {
    TXKSuchGruppe Gruppe = TXKSuchGruppe::Konfigurator;
    QString Schluessel;  // configurator id, ACfg type number or parameter id
    QString Caption;
    QStringList Texte;  // description, keywords, ... (after the caption)
};

struct TXKSuchTreffer {
    int Eintrag = -1;
    int Rang = 0;  // lower is better
};

class TXKSuchIndex {
public:
    void Hinzufuegen(const TXKSuchEintrag& eintrag);
    void Konfiguratoren(const QList<TXKKatalogEintrag>& eintraege);
    // The registered types of the catalogue that have a caption.
    void ACfgTypen(const TZEV_ACfg_TypKatalog& katalog);
    // The parameters computers of this type have.
    void Parameter(int rtyp);

    QList<TXKSuchTreffer> Suche(const QString& text) const;
    const TXKSuchEintrag& Eintrag(int i) const { return FEintraege[i]; }
    int Anzahl() const { return FEintraege.size(); }

    // Lower case, umlauts and ß spelled out, other accents dropped.
    static QString Falte(const QString& text);
    static QString GruppenText(TXKSuchGruppe gruppe);

private:
    QList<TXKSuchEintrag> FEintraege;
    QList<QList<QStringList>> FWoerter;  // per entry, per text: its folded words
};

// The index as proposals of the host's search dialog: the caption, and beside
// it the group of settings and parameters (with the parameter's id); the data
// is the TXKSuchEintrag.
class TXKSuchQuelle : public TACSource {
public:
    explicit TXKSuchQuelle(const TXKSuchIndex& index) : FIndex(index) {}
    QList<TACVorschlag> Vorschlaege(const QString& text) const override;

private:
    const TXKSuchIndex& FIndex;
};

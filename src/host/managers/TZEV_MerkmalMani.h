#pragma once
// The attribute store: freely defined attributes (Merkmale) of articles,
// goods groups, article movements, documents and business partners, with
// their data kind, their value sets and the values objects carry. Windows,
// rules and frames read attributes through TZEV_ArtikelMerkmal_Helper and
// write them only through TZEV_MerkmalMani, which checks every change.
//
//   TZEV_ArtikelMerkmal_Helper mm;                 // the article attributes
//   for (const TZEV_Merkmal& m : mm.MerkmalListe()) ...
//   mm.GetMerkmalName_4_ID(id);                    // "" when unknown
//   mm.MerkmaleMitWV_Get().value(id).Wertevorrat;  // value sets and Booleans

#include "common/TIntPair.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Which objects an attribute belongs to.
enum : int {
    CQLN_MerkmalTyp_Artikel = 1,
    CQLN_MerkmalTyp_Warengruppe = 2,
    CQLN_MerkmalTyp_ArtBew = 3,
    CQLN_MerkmalTyp_Beleg = 4,
    CQLN_MerkmalTyp_Geschaeftspartner = 5,
    CQLN_MerkmalTyp_Keiner = 32,
};

// What an attribute's values are.
enum TZEV_MerkmalDatenart : int {
    mdaJaNein = 1,           // "J" or "N"
    mdaGanzzahl = 2,
    mdaText = 3,             // free text; a value set, when given, proposes values
    mdaDezimal = 4,          // with a comma
    mdaDatum = 5,            // dd.MM.yyyy
    mdaTextMitVorschlag = 9, // free text, proposals from the value set
    mdaWerteliste = 10,      // a value of the value set only (its short name)
};

struct TZEV_MerkmalWert {
    QString Kurz;         // what objects store; unique within the attribute (case ignored)
    QString Bezeichnung;  // the long name for displays
    bool operator==(const TZEV_MerkmalWert&) const = default;
};

struct TZEV_Merkmal {
    TIntTrio Id;  // empty for a new attribute
    int Typ = CQLN_MerkmalTyp_Artikel;
    QString Name;
    int Datenart = mdaText;
    QList<TZEV_MerkmalWert> Wertevorrat;  // in the order the user gave

    bool IstBoolean() const { return Datenart == mdaJaNein; }
    bool HatWertevorrat() const { return !Wertevorrat.isEmpty(); }
    QStringList Kurzbezeichnungen() const;
};

namespace TZEV_MerkmalMani {
constexpr int CNameLaenge = 40;
constexpr int CKurzLaenge = 20;
constexpr int CWertLaenge = 40;

QList<int> Datenarten();
QString DatenartText(int datenart);  // empty for an unknown kind
// Whether the kind takes a value set (text kinds); a Boolean never does.
bool DatenartMitWertevorrat(int datenart);

// Every attribute of the type, by name (case ignored), value sets included.
QList<TZEV_Merkmal> Liste(int typ);
std::optional<TZEV_Merkmal> Lese(const TIntTrio& id);

// First refusal of the definition, German; empty when it may be stored. Checks
// name, kind, value set (short names required and unique, case ignored) and
// that every value objects carry stays valid under the new definition.
QString Pruefe(const TZEV_Merkmal& m);
// Stores the definition and its value set in one posting (a new attribute
// gets its id from it) and returns the id. A refusal of Pruefe is thrown as
// a user error and nothing is written.
TIntTrio Buchen(const TZEV_Merkmal& m);
// Refusal of a delete (the attribute is in use); empty when it may go.
QString LoeschenPruefen(const TIntTrio& id);
// Deletes the attribute with its value set in one posting; refusals thrown.
void Loeschen(const TIntTrio& id);

// Values of objects (an article number, a goods-group key, ...).
// Refusal of the value under the attribute's kind and value set; empty when valid.
QString WertPruefen(const TZEV_Merkmal& m, const QString& wert);
// An empty value removes the object's value. Refusals thrown.
void WertSchreiben(const TIntTrio& id, const QString& objekt, const QString& wert);
QString WertLesen(const TIntTrio& id, const QString& objekt);
}  // namespace TZEV_MerkmalMani

// The attributes of one type as loaded at construction (or by Laden).
class TZEV_ArtikelMerkmal_Helper {
public:
    explicit TZEV_ArtikelMerkmal_Helper(int typ = CQLN_MerkmalTyp_Artikel);
    void Laden();

    int Typ() const { return FTyp; }
    // Every attribute of the type, by name.
    const QList<TZEV_Merkmal>& MerkmalListe() const { return FListe; }
    // The attribute's name; empty for an unknown or empty id.
    QString GetMerkmalName_4_ID(const TIntTrio& id) const;
    const TZEV_Merkmal* Suche(const TIntTrio& id) const;
    // The attributes that have a value set or are Boolean, by id.
    const QMap<TIntTrio, TZEV_Merkmal>& MerkmaleMitWV_Get() const { return FMitWV; }

private:
    int FTyp;
    QList<TZEV_Merkmal> FListe;
    QMap<TIntTrio, TZEV_Merkmal> FMitWV;
};

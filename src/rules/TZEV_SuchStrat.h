#pragma once
// Search strategies of the order cockpit: an ordered list of rules (a rule
// type and the branches it may draw stock from, in the order they are tried),
// the mapping stock branch -> dispatch branch and a few options. Stored by
// TZEV_SuchStratMani; the editor's checks live in TZEV_SuchStratLogik so that
// the windows only show their answers.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TZEV_FilialListe;

constexpr int CSuchStratNameLaenge = 20;    // stored names, copies included
constexpr int CSuchStratNameEingabe = 11;   // names typed in the editor
constexpr int CSuchStratBeschreibungLaenge = 50;
inline const QString CSuchStratStandard = QStringLiteral("STANDARD");

// Rule types 1..4: display text and one-character code; 0 and "" for none.
QString CZEV_SuchStratTypen_2_Text(int typ);
QChar SuchStratTypen_2_Char(int typ);
int SuchStratTypen_4_Char(QChar c);
constexpr int CSuchStratTypMax = 4;
constexpr int CSuchStratTypNurListe = 3;  // always needs its own branch list

struct TZEV_SuchStratRegel {
    int Typ = 0;
    QList<int> Filialen;  // in the order they are tried
    bool AlleFilialen = true;
    bool Aktiv = true;

    // An empty list means all branches, except for type 3, which keeps none.
    void Fill(int typ, const QList<int>& filialen, bool aktiv);
    QString FilialText() const;  // "ALLE" or "3, 1, 2"
    bool operator==(const TZEV_SuchStratRegel&) const = default;
};

struct TZEV_SuchStrat {
    QString Name;
    QString Beschreibung;
    bool Aktiv = true;
    bool FreieDispos = false;
    int OffenVersFil = 0;  // dispatch branch of open demand, 0 none
    bool MinUmlag = false;
    QList<QPair<int, int>> Versand;  // (stock branch, dispatch branch)
    QList<TZEV_SuchStratRegel> Regeln;  // position = priority - 1

    void Init() { *this = TZEV_SuchStrat(); }
    void CopyFrom(const TZEV_SuchStrat& s) { *this = s; }
    bool Defined() const { return !Name.isEmpty(); }
    bool IstStandard() const { return Name.startsWith(CSuchStratStandard); }
    void InsertSuchStratRegel(const TZEV_SuchStratRegel& r, int index);
    int VersFil4Fil(int filiale) const;  // negative when unset
    QList<int> AlleVersandFilialen() const;  // distinct, in first-seen order
    static bool StandardSuchStrat_Exits(const QList<TZEV_SuchStrat>& alle);
    bool operator==(const TZEV_SuchStrat&) const = default;
};

// The stock branches the strategy's rules can use, each once, in rule order;
// a rule for all branches brings every branch of the list.
QList<int> FilNrn_4_Suchstrategie(const TZEV_SuchStrat& s, const TZEV_FilialListe& filialen);

class TZEV_SuchStratMani {
public:
    // By name.
    QList<TZEV_SuchStrat> AllLoadedSuchStrats(bool neuLaden = true);
    bool LoadOCSuchStrat_4_Profilname(const QString& name, TZEV_SuchStrat& s) const;
    // Replaces the strategy of that name as a whole, in one posting. The name
    // is stored in upper case; an empty name, a blank in it or more than 20
    // characters are refused (Exception) and nothing is written.
    void SaveOCSuchStrat(const TZEV_SuchStrat& s);
    // Standard strategies are refused (Exception).
    void DeleteOCSuchStrat_4_Name(const QString& name);

private:
    QList<TZEV_SuchStrat> FAlle;
};

namespace TZEV_SuchStratLogik {
// The name field as typed: upper case, blanks dropped (leerzeichen tells
// whether there were any), at most 11 characters.
QString NameEingabe(const QString& text, bool* leerzeichen = nullptr);
// Proposal for the copy of a strategy: the first 18 characters + "_C".
QString KopieVorschlag(const QString& name);
// Refusal of the name of a copy; empty when it may be used.
QString KopieNamePruefen(const QString& neu, const QList<TZEV_SuchStrat>& alle);
// Refusal of a rule's settings (type, branches, all branches); empty when fine.
QString RegelPruefen(int typ, const QList<int>& filialen, bool alle);

enum class TFokus { Keiner, Name, Regeln, Versand };
struct TPruefung {
    QString Fehler;  // empty: fine
    TFokus Fokus = TFokus::Keiner;
};
// Checks before leaving the first page (name, existence for a new strategy, rules).
TPruefung PruefeRegeln(const TZEV_SuchStrat& s, bool neu, const QList<TZEV_SuchStrat>& alle);
// All checks before posting (the above and the dispatch mapping).
TPruefung PruefeStrategie(const TZEV_SuchStrat& s, bool neu, const QList<TZEV_SuchStrat>& alle);

// The dispatch mapping as the editor shows it.
struct TVersandStand {
    QList<QPair<int, int>> Zeilen;  // (stock branch, dispatch branch; 0 unset)
    int FesteVersFil = 0;           // "Feste Versandfiliale?", 0 none
    int OffenVersFil = 0;
    bool OffenGesperrt = false;
};
// Rows for the stock branches with the strategy's dispatch branches; fixed
// and locked when one stock branch or one dispatch branch serves all rows.
TVersandStand VersandAbgleich(const TZEV_SuchStrat& s, const QList<int>& lagerFilialen);
void FesteVersandfiliale(TVersandStand& v, int filiale);
void FilialweiseVersenden(TVersandStand& v);
// After a change of a row: unlocked, unless every row uses one dispatch branch.
void NachAenderung(TVersandStand& v);
}  // namespace TZEV_SuchStratLogik

#pragma once
// Manager of the alternative size runs: the purposes (size-run types) that
// rules for alternative size runs are made for, and the rules themselves with
// their conditions and their texts per size slot. A rule is identified by its
// key (type, assigned size run, running number); every change of a rule is
// one posting.

#include <QList>
#include <QString>
#include <array>

struct TZEV_GGTYDaten {
    QString Typ;   // code, four characters
    QString Text;  // designation
    bool operator==(const TZEV_GGTYDaten&) const = default;
};

// Kinds of condition of a rule.
using TZEV_AAGBDaten_Typ = quint8;
constexpr TZEV_AAGBDaten_Typ CAAGBKeine = 1;        // no restriction; only when nothing else is given
constexpr TZEV_AAGBDaten_Typ CAAGBHersteller = 2;   // Wert: the partner id ("a/b")
constexpr TZEV_AAGBDaten_Typ CAAGBLieferant = 3;    // Wert: the partner id ("a/b")
constexpr TZEV_AAGBDaten_Typ CAAGBMerkmal = 4;      // Wert: attribute id (17 digits), Wert2: the value
// The display text of a condition kind; empty for an unknown kind.
QString CZEV_AAGBDaten_Typ_2_String(int typ);

struct TZEV_AAGBDaten {
    TZEV_AAGBDaten_Typ Typ = 0;
    QString Wert;
    QString Wert2;
    void Clear() { *this = {}; }
    bool operator==(const TZEV_AAGBDaten&) const = default;
};

constexpr int CAAGGTextLaenge = 30;
constexpr int CAAGBWert2Laenge = 35;

// One text per size slot; Min/Max the lowest and highest slot with a text.
struct TZEV_Intv100_Text {
    int Min = -1;
    int Max = -1;
    std::array<QString, 100> Texte;
    void Clear() { *this = {}; }
    void Intervall_Ermitteln();
    bool Index_InRange(int i) const { return Min >= 0 && i >= Min && i <= Max; }
    bool operator==(const TZEV_Intv100_Text&) const = default;
};

struct TZEV_AAGGDaten {
    QString GGTyp;        // the purpose's code
    QString GGTypText;    // its designation, kept with the rule
    QString GGVerwenden;  // a size run to use instead of texts; empty: the texts
    QString GG;           // the assigned size run
    int Lnr = 0;          // running number within type and size run; 0 until posted
    TZEV_Intv100_Text Texte;
    QList<TZEV_AAGBDaten> Bedingungen;
    void Clear() { *this = {}; }
    bool operator==(const TZEV_AAGGDaten&) const = default;
};
using TZEV_AAGGDatenList = QList<TZEV_AAGGDaten>;

class TZEV_TalternGGmani {
public:
    // Every size-run type, in the order of their codes.
    QList<TZEV_GGTYDaten> GGTYList_Get() const;
    // Whether a type with this code exists (case counts).
    bool GGTYVorhanden(const QString& typ) const;

    // Every rule in key order, with conditions (in their order) and texts.
    TZEV_AAGGDatenList AAGG_Mit_Bedingungen_Get() const;
    // First refusal of the rule, German; empty when it may be posted.
    QString AAGGDatenPruefen(const TZEV_AAGGDaten& regel) const;
    // Stores the rule as a new rule under the next running number of its type
    // and size run and returns that number. A rule without conditions gets
    // the condition "no restriction". Refusals are thrown; nothing is written.
    int AAGGDatenBuchen(const TZEV_AAGGDaten& regel) const;
    // Deletes the stored rule with the rule's key, its conditions and texts;
    // false when there is none.
    bool AAGGDatenLoeschen(const TZEV_AAGGDaten& regel) const;
    // Replaces the stored rule alt by neu in one posting: when alt is gone
    // (another workstation) or neu is refused, nothing changes.
    int AAGGDatenAendern(const TZEV_AAGGDaten& alt, const TZEV_AAGGDaten& neu) const;

    // Whether a rule is made for the size run or names it as the run to use.
    bool GGInRegeln(const QString& gg) const;
    // Called when the assignment of zuordGG onto mainGG is deleted, inside that
    // posting. A rule for zuordGG that uses mainGG instead takes its sizes
    // through this assignment, so it goes with it, conditions and all. Rules
    // with their own texts per size do not depend on an assignment and stay.
    void AAGGLoeschen4GGZLoeschen(const QString& zuordGG, const QString& mainGG) const;
};

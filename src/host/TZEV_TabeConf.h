#pragma once
// Column configurations of the till tables: which columns a table shows, in
// which order, with which background, caption and decimals, and by which
// columns it is sorted. A handler knows one column set (columns 0 to n-1, the
// number also being the column's index in the target grid) and converts a
// configuration to and from its stored text, keeps it consistent and applies
// it to a grid (TZEV_TabeConf_Anwenden.cpp in host/ui).
//
// Stored text: one entry per column joined with ";", each entry the items
// "Spalte=<key>", "Sichtbar=True|False", "Backgroundfarbe=<n>", "BEZ=<caption>",
// "RUND=<decimals>" joined with ",", both levels quoted as TZEV_DelimitedText
// does. Reading is lenient: unknown keys, duplicates and never-configurable
// columns are dropped, missing columns come back with their defaults; only an
// open quote is reported (the readable part is still taken).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Decimals of a number column: 0 to 4; 5 means not set (the column's own format).
using TZEV_TabeConf_AnzahlNachkommastellen = quint8;
constexpr TZEV_TabeConf_AnzahlNachkommastellen CZEV_TabeConf_NachkommastellenNichtGesetzt = 5;
QString CZEV_TabeConf_AnzahlNachkommastellen_2_IntString(TZEV_TabeConf_AnzahlNachkommastellen n);
// Unreadable or out of range: not set.
TZEV_TabeConf_AnzahlNachkommastellen TabeConf_AnzahlNachkommastellen_4_IntString(const QString& text);

// Colours are 24-bit values, red in the low byte and blue in the high byte
// (white is 16777215), as every program of the suite stores them.
constexpr quint32 CZEV_TabeConf_Weiss = 0xFFFFFF;

struct TZEV_TabeConf_Rec {
    int Spalte = -1;
    bool Sichtbar = true;
    quint32 Backgroundfarbe = CZEV_TabeConf_Weiss;
    QString EigeneBezeichnung;  // empty: the column's default caption
    TZEV_TabeConf_AnzahlNachkommastellen AnzahlNachkommastellen = CZEV_TabeConf_NachkommastellenNichtGesetzt;
    bool operator==(const TZEV_TabeConf_Rec&) const = default;
};
// The order of the records is the column order.
using TZEV_TabeConf_Konfig = QList<TZEV_TabeConf_Rec>;

enum TZEV_TabeConf_Richtung : quint8 { tcAufsteigend = 0, tcAbsteigend = 1 };
struct TZEV_TabeConf_SortRec {
    int Spalte = -1;
    TZEV_TabeConf_Richtung Richtung = tcAufsteigend;
    bool operator==(const TZEV_TabeConf_SortRec&) const = default;
};
// First entry: primary key.
using TZEV_TabeConf_Sortierung = QList<TZEV_TabeConf_SortRec>;

// Visibility class of a column.
enum TZEV_TabeConf_Sichtbarkeit : int {
    tcsImmer = 0,      // always shown; at the start of the order also fixed in front
    tcsStandard = 1,   // shown by default
    tcsVersteckt = 2,  // hidden by default
    tcsNie = 3,        // never part of the configuration
};
// Whether a column has decimals.
enum TZEV_TabeConf_Nachkommastellen : int { tcnKeine = 0, tcnZahl = 1, tcnProzent = 2 };

class TVTQLNVRList;

class TZEV_TabeConf_Handler {
public:
    virtual ~TZEV_TabeConf_Handler() = default;

    // ---- the column set ---------------------------------------------------
    virtual int AnzahlSpalten() const = 0;  // columns 0 to n-1 in natural order
    virtual QString GetDBKennung_4_Column(int spalte) const = 0;
    virtual QString GetBezeichnung_4_Column(int spalte) const = 0;
    virtual QString GetHint_4_Column(int) const { return {}; }
    virtual TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int) const { return tcsStandard; }
    virtual TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int) const {
        return tcnKeine;
    }
    virtual bool HintergrundfarbeKonfigurierbar() const { return false; }
    virtual bool EigeneSpaltenBezeichnungKonfigurierbar() const { return false; }
    virtual bool AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() const { return false; }
    // Taken when a stored text yields no column; empty: every column with its
    // defaults (consistency fills them in).
    virtual TZEV_TabeConf_Konfig DefaultKonfig() const { return {}; }
    // The window colour of the host's scheme.
    virtual quint32 DefaultBackground() const { return CZEV_TabeConf_Weiss; }

    bool EnumDefined(int spalte) const { return spalte >= 0 && spalte < AnzahlSpalten(); }
    bool Konfigurierbar(int spalte) const {
        return EnumDefined(spalte) && GetSichtbarkeit_4_Column(spalte) != tcsNie;
    }
    bool HatNachkommastellen(int spalte) const {
        return GetAnzahlNachkommastellenKonfigurierbar_4_Column(spalte) != tcnKeine;
    }
    // The column with this stored key (compared exactly), or -1.
    int GetColumn_4_DBKennung(const QString& kennung) const;
    TZEV_TabeConf_Rec DefaultRec(int spalte) const;

    // ---- configuration ----------------------------------------------------
    QString Konfig_2_DBString(const TZEV_TabeConf_Konfig& konfig) const;
    // Rebuilds konfig from the text and makes it consistent. False with a
    // German reason when the text is damaged; konfig then holds what could be read.
    bool DBString_2_Konfig(const QString& text, TZEV_TabeConf_Konfig& konfig, QString* fehler = nullptr) const;
    void KonsistenzDerTabellenkonfigSicherstellen(TZEV_TabeConf_Konfig& konfig) const;
    // Order, visibility, colours, captions and decimals onto the grid's columns.
    void Konfig_Auf_Tree_Anwenden(const TZEV_TabeConf_Konfig& konfig, TVTQLNVRList& grid) const;
    // 1 for a class-0 column within the leading run of class-0 columns, 2 for
    // other class-0 columns, 0 otherwise: the lock mark of the edit view.
    QList<int> Sperren(const TZEV_TabeConf_Konfig& konfig) const;

protected:
    // The entries of a stored text as name/value items; false when a quote is left open.
    static bool Eintraege(const QString& text, QList<QStringList>& eintraege);
    static QString Wert(const QStringList& items, const QString& name);
    static QString EintragText(const QList<std::pair<QString, QString>>& items);
};

// A handler whose tables can also be sorted.
class TZEV_TabeConfPlusSort_Handler : public TZEV_TabeConf_Handler {
public:
    virtual TZEV_TabeConf_Sortierung GetDefaultSortierung() const { return {}; }
    QString Sortierung_2_DBString(const TZEV_TabeConf_Sortierung& sortierung) const;
    bool DBString_2_Sortierung(const QString& text, TZEV_TabeConf_Sortierung& sortierung,
                               QString* fehler = nullptr) const;
    void Sortierung_Auf_Tree_Anwenden(const TZEV_TabeConf_Sortierung& sortierung, TVTQLNVRList& grid) const;
};

// One token of a formula in postfix order.
struct TZEV_FormelToken {
    enum Art { Zahl, Spalte, Operator };
    Art Typ = Zahl;
    double Wert = 0;  // Zahl
    int Index = -1;   // Spalte: the column
    QChar Op;         // Operator: + - * / ^, "~" for a negation
    bool operator==(const TZEV_FormelToken&) const = default;
};

// A handler whose columns can be combined in own formulas. In a stored
// formula a column is its key in double quotes; everything else is numbers,
// + - * / ^, parentheses and blanks.
class TZEV_TabeConfPlusFormel_Handler : public TZEV_TabeConf_Handler {
public:
    virtual bool GetFormelfeld_4_Column(int) const { return false; }
    // Validity, the columns used (each once, in order of first use) and the reason.
    bool FormelIsValid(const QString& formel, QList<int>& spalten, QString& fehler) const;
    bool GetInfos_4_Gleichung(const QString& formel, QList<TZEV_FormelToken>& tokens, QList<int>& spalten,
                              QString& fehler) const;
    // For the formula window: valid gives one line "key = caption" per column used;
    // invalid gives the reason.
    QString FormelPruefen(const QString& formel, bool& ok) const;
    // The formula with each quoted key replaced by "$" and the column as eight hex digits.
    bool FormelKodieren(const QString& formel, QString& kodiert, QList<int>& spalten, QString& fehler) const;
};

// The shunting-yard parser over an encoded formula ("$" + eight hex digits
// for a column): postfix tokens, or false and a German reason.
namespace Gleichungs_auswerter {
bool ShuntingYard(const QString& text, QList<TZEV_FormelToken>& tokens, QString& fehler);
// The value of postfix tokens with the columns' values; false for a division
// by zero or a column without a value.
bool Auswerten(const QList<TZEV_FormelToken>& tokens, const std::function<bool(int, double&)>& spalte, double& wert);
}  // namespace Gleichungs_auswerter

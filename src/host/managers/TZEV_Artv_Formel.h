#pragma once
// The formula language of the own key figures of article management: numbers,
// field references "[Feld:Zeitraum]", + - * /, signs, brackets and the
// functions ABS, MIN, MAX and RUNDEN (arguments separated by ";"). Parsing is
// pure: it reads the text, asks the caller about each field reference and
// yields a program in postfix order that Auswerten runs without recursion.
// Nesting is limited (CMaxTiefe), so no text can exhaust the stack.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A field of the field catalogue together with a period: -1 the field as
// such, 0 the evaluation period (also for fields without periods), 1..3 the
// first to third comparison period. Its text form is "[1201:0]".
struct TZEV_FF_FKId_ZRId {
    int FKId = 0;
    int ZRId = 0;
    static constexpr int CMinZR = -1;
    static constexpr int CMaxZR = 3;

    QString ToString() const;
    // Reads exactly one reference text; false for anything else.
    static bool FromString(const QString& text, TZEV_FF_FKId_ZRId& ref);
    bool operator==(const TZEV_FF_FKId_ZRId&) const = default;
};

struct TZEV_Artv_FormelSchritt {
    enum Art { Zahl, Feld, Plus, Minus, Mal, Durch, Negativ, Abs, Min, Max, Runden };
    Art Typ = Zahl;
    double Wert = 0;          // Zahl
    TZEV_FF_FKId_ZRId Ref;    // Feld
    int Argumente = 0;        // Min, Max: how many values they take
    bool operator==(const TZEV_Artv_FormelSchritt&) const = default;
};

struct TZEV_Artv_FormelProgramm {
    QList<TZEV_Artv_FormelSchritt> Schritte;
    QList<TZEV_FF_FKId_ZRId> Felder;  // the references used, in order of first use
};

namespace TZEV_Artv_Formel {
constexpr int CMaxTiefe = 32;     // nested brackets, functions and signs
constexpr int CMaxLaenge = 2000;  // characters of a formula text

// Answers whether a reference may be used; empty for yes, else the reason in German.
using TRefPruefung = std::function<QString(const TZEV_FF_FKId_ZRId&)>;

// False with the reason in German (with the position, counted from 1) when the
// text is no valid formula. Without a check every reference is accepted.
bool Uebersetze(const QString& text, TZEV_Artv_FormelProgramm& programm, QString& fehler,
                const TRefPruefung& pruefe = {});

// Runs a program. No value when a field has none, on a division by zero or
// when the result is not a finite number.
using TFeldWert = std::function<std::optional<double>(const TZEV_FF_FKId_ZRId&)>;
std::optional<double> Auswerten(const TZEV_Artv_FormelProgramm& programm, const TFeldWert& feld);
}  // namespace TZEV_Artv_Formel

/*
 * Keeps one table per code type, indexed by code, with the stored character and the display text
 * of each code. Tabelle picks the table and returns a copy of it. Text, Zeichen and Code look
 * codes up in that copy, and Auswahl builds the choice lists from it. Codes outside a table give
 * an empty text or a blank, and an unmatched character gives 0.
 */
#include "Zmtyco.h"

#include <array>

namespace {
struct TCode {
    char Zeichen;
    const char* Text;
};

// Index = code; index 0 is "not set".
const std::array<TCode, 3> CTyp{{{' ', ""}, {'G', "Gutschein"}, {'R', "Rabattschein"}}};
const std::array<TCode, 5> CAktiv{{{' ', ""},
                                   {'B', "In Kasse und Warenwirtschaft"},
                                   {'K', "Kasse"},
                                   {'W', "Warenwirtschaft"},
                                   {'N', "Nicht aktiv"}}};
const std::array<TCode, 4> CSteuerung{{{' ', ""},
                                       {'P', "Externe Nummer nach Format (Pflicht)"},
                                       {'F', "Externe Nummer nach Format (freiwillig)"},
                                       {'O', "Ohne externe Nummer"}}};
// Unlike the other tables, code 0 here is a real choice and is stored as '0'.
const std::array<TCode, 4> CCodeGen{
    {{'0', "Kein Code"}, {'1', "Strichcode (EAN-13)"}, {'2', "QR-Code"}, {'3', "Strichcode und QR-Code"}}};
const std::array<TCode, 5> CAusgabe{{{' ', ""},
                                     {'A', "An jeder Kasse"},
                                     {'F', "Nur in der eigenen Filiale"},
                                     {'B', "Nur mit Berechtigung"},
                                     {'N', "Keine Ausgabe"}}};
const std::array<TCode, 3> CSteuerrel{
    {{' ', ""}, {'S', "Steuerrelevant (Einzweckgutschein)"}, {'N', "Nicht steuerrelevant (Mehrzweckgutschein)"}}};
const std::array<TCode, 4> CRest{
    {{' ', ""}, {'A', "Restbetrag auszahlen"}, {'G', "Neuer Gutschein über den Rest"}, {'V', "Restbetrag verfällt"}}};

template <size_t N>
QList<TCode> Liste(const std::array<TCode, N>& t) {
    return QList<TCode>(t.begin(), t.end());
}

QList<TCode> Tabelle(TZEV_ZMCode art) {
    switch (art) {
        case TZEV_ZMCode::Typ: return Liste(CTyp);
        case TZEV_ZMCode::AktivKZ: return Liste(CAktiv);
        case TZEV_ZMCode::Steuerung: return Liste(CSteuerung);
        case TZEV_ZMCode::CodeGen: return Liste(CCodeGen);
        case TZEV_ZMCode::Ausgabe: return Liste(CAusgabe);
        case TZEV_ZMCode::Steuerrel: return Liste(CSteuerrel);
        case TZEV_ZMCode::Restbetrag: return Liste(CRest);
    }
    // Reached only for an enum value the switch does not handle; every lookup then sees an empty
    // table, and Hoechster gives -1.
    return {};
}
}  // namespace

namespace Zmtyco {
// The number of entries minus one, e.g. 4 for the activity table with its five entries.
int Hoechster(TZEV_ZMCode art) { return int(Tabelle(art).size()) - 1; }

QString Text(TZEV_ZMCode art, int code) {
    const QList<TCode> t = Tabelle(art);
    return code < 0 || code >= t.size() ? QString() : QString::fromUtf8(t[code].Text);
}

QChar Zeichen(TZEV_ZMCode art, int code) {
    const QList<TCode> t = Tabelle(art);
    return code < 0 || code >= t.size() ? QChar(' ') : QChar::fromLatin1(t[code].Zeichen);
}

int Code(TZEV_ZMCode art, QChar zeichen) {
    // A blank gives 0 before the lookup, so the loop never has to match the blank at index 0; for
    // CodeGen the character '0' is found at index 0.
    if (zeichen == QChar(' ')) return 0;
    const QList<TCode> t = Tabelle(art);
    for (int i = 0; i < t.size(); ++i)
        if (QChar::fromLatin1(t[i].Zeichen) == zeichen) return i;
    return 0;
}

QList<int> Auswahl(TZEV_ZMCode art) {
    switch (art) {
        // The activity choice offers only the till-only and merchandise-only codes, and CodeGen
        // starts at 0 because "Kein Code" can be chosen.
        case TZEV_ZMCode::AktivKZ: return {CAktivBereich1, CAktivBereich2};
        case TZEV_ZMCode::CodeGen: return {0, 1, 2, 3};
        default: break;
    }
    // Every other type offers 1 up to its highest code, e.g. Typ gives {1, 2}.
    QList<int> out;
    for (int c = 1; c <= Hoechster(art); ++c) out << c;
    return out;
}
}  // namespace Zmtyco

QString ZahlungsmittelTypKennung2Kuerzel(int typ, const QString& kuerzel) {
    // The outer trim drops the blank of type 0, so an unset type gives the upper-cased short code
    // alone; type 2 with " rs " gives "RRS".
    return QString(QString(Zmtyco::Zeichen(TZEV_ZMCode::Typ, typ)) + kuerzel.trimmed().toUpper()).trimmed();
}

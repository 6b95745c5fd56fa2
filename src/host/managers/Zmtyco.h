#pragma once
// Code tables of the user-defined payment means: per code type the display
// texts and the one-character codes stored in the payment-means store. Code 0
// ("not set") is stored as a blank; an unknown character reads as 0.

#include <QChar>
#include <QList>
#include <QString>

enum class TZEV_ZMCode {
    Typ,          // 1 voucher, 2 discount coupon
    AktivKZ,      // 1 both areas, 2 till only, 3 merchandise management only, 4 nowhere
    Steuerung,    // number entry 1 to 3; 1 and 2 use a number format
    CodeGen,      // 0 to 3
    Ausgabe,      // 1 to 4; 4: the voucher cannot be issued
    Steuerrel,    // 1 tax-relevant, 2 not tax-relevant
    Restbetrag,   // 1 to 3
};

namespace Zmtyco {
constexpr int CTypGutschein = 1;
constexpr int CTypRabattschein = 2;
constexpr int CAktivBeide = 1;
constexpr int CAktivBereich1 = 2;
constexpr int CAktivBereich2 = 3;
constexpr int CAktivNirgends = 4;
constexpr int CAusgabeKeine = 4;
constexpr int CSteuerrelevant = 1;
constexpr int CNichtSteuerrelevant = 2;
constexpr int CNummerOhne = 3;

int Hoechster(TZEV_ZMCode art);         // highest code of the table
QString Text(TZEV_ZMCode art, int code);  // empty outside the table
QChar Zeichen(TZEV_ZMCode art, int code); // blank for 0 and outside the table
int Code(TZEV_ZMCode art, QChar zeichen); // 0 for a blank or an unknown character
// The codes offered in the choice lists, in table order.
QList<int> Auswahl(TZEV_ZMCode art);
}  // namespace Zmtyco

// Identifier of a payment means: its type character followed by the short
// code, both trimmed and in upper case ("G" + "GS" = "GGS").
QString ZahlungsmittelTypKennung2Kuerzel(int typ, const QString& kuerzel);

#pragma once
// The host's barcode pen: the digits a barcode of the suite carries, their
// Interleaved 2 of 5 picture and the character sequence of the barcode font
// "BarCode-25-30-Int" that prints them from a word processor.

#include "common/TIntPair.h"

#include <QImage>
#include <QString>

class TLStift {
public:
    // Barcode kinds.
    static constexpr int CBarcodeVordefReduzierung = 5;

    // The digits of a barcode of the kind for the pair. Kind 5, a predefined
    // reduction: "98", the first number with 5 digits, the second with 6;
    // Interleaved 2 of 5 takes an even count, so a leading "0" makes 14.
    // Throws Exception for an unknown kind or numbers that do not fit.
    static QString BarcodeErzeugen(int art, const TIntPair& paar);

    // The font characters for a digit text: "(" starts, ")" stops, each pair
    // of digits nn is one character, code 33 + nn for 00 to 93 and 103 + nn
    // for 94 to 99. An odd count gets a leading "0". Throws Exception for
    // anything but digits.
    static QString Barcode_nach_Interleaved_2_of_5(const QString& ziffern);

    // The barcode as a picture with the digits below; modul is the width of a
    // narrow bar in pixels. Throws Exception when the digits cannot be encoded.
    static QImage BarcodeBild(const QString& ziffern, int modul = 2);
};

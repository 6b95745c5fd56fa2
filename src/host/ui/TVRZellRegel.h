#pragma once
// What may be typed into one column of the editable grid and how the typed
// text becomes the cell's value. Plain class: the grid's editors and the
// frames' tests use the same check.

#include "TAllgTabDefinition.h"

#include <QStringList>
#include <QVariant>

enum class TVRZellArt {
    Anzeige,       // not editable
    Haken,         // boolean drawn as tick / red cross, toggled by click and Space
    Text,          // max length, case, allowed characters
    Ganzzahl,      // integer within bounds
    Dezimal,       // decimal within bounds, fixed decimals, shown with a comma
    Auswahl,       // combo over a fixed list
    AutoComplete,  // typed text completed from a list
};

struct TVRSpaltenEditor {
    TVRZellArt Art = TVRZellArt::Anzeige;
    int MaxLaenge = 0;  // 0: any length
    QString Erlaubt;    // allowed characters: a plain list or a class code ("c9 ", "C0")
    bool Grossbuchstaben = false;
    bool Pflicht = false;             // an empty value is refused
    double Minimum = 0, Maximum = 0;  // both 0: no bounds
    int Nachkommastellen = 2;
    QStringList Werte;        // the list of Auswahl and AutoComplete
    bool NurAusListe = true;  // AutoComplete accepts listed values only
};

class TVRZellRegel {
public:
    TVRZellRegel(const TVRSpaltenEditor& editor, const QString& caption);

    bool Editierbar() const;
    // The typed value (QString, int, double or bool), or an invalid QVariant
    // with a German reason in fehler. Empty text gives an empty string (an
    // invalid QVariant for numbers) unless the column requires a value.
    QVariant Wert(const QString& text, QString& fehler) const;
    // The cell value as it is shown and edited (decimals with a comma).
    QString Text(const QVariant& wert) const;
    // The character rules for line editors.
    const TXKFeld& Feld() const { return FFeld; }

private:
    TVRSpaltenEditor FEditor;
    TXKFeld FFeld;
};

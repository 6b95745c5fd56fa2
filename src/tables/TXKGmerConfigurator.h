#pragma once
// Base of the members that keep their records in the general file (Tgmerfile):
// their rows are the records of their type letter (Typ, or the id's); a record
// is found by type, computer number and running number, and a new one gets
// this computer's next running number.

#include "TXKCodeTabConfigurator.h"
#include "host/records/Tgmerfile.h"

class TXKGmerConfigurator : public TXKCodeTabConfigurator<Tgmerfile> {
public:
    TXKGmerConfigurator(const char* klasse, TXKCodeTabDeklaration dekl)
        : TXKCodeTabConfigurator(klasse, std::move(dekl)) {
        FDekl.TypFeld = QStringLiteral("TYP");
        FDekl.NummerJeRechner = true;
    }

    // The leading columns, hidden and the record's key: the type letter (where
    // the line shows it), computer and running number.
    static QList<TXKSpalte> Kopf(bool mitTyp) {
        QList<TXKSpalte> k;
        if (mitTyp) k << TXKSpalte::Text("TYP", "Typ", 1, 1).Verborgen().Schluessel().Fest();
        k << TXKSpalte::Zahl("RNR", "Rechner").Verborgen().Schluessel().Fest().Vorgabe("0");
        k << TXKSpalte::Zahl("LNR", "laufende Nummer").Verborgen().Schluessel().Fest().Vorgabe("0");
        return k;
    }
};

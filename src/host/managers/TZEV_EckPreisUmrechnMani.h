#pragma once
// Price-point levels: for a currency and a valid-from date, ascending upper
// bounds with the price point prices up to that bound are rounded to. Every
// change is one posting; amounts are compared and stored in cents.
//
//   TZEV_EckPreisUmrechnMani m;
//   const TIntPair id = m.EckPreisLageHinzufuegen("EUR", heute);
//   m.EckPreiseSpeichern(id, {{10, 9.99}, {20, 19.99}});

#include "common/TIntPair.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TZEV_EckpreislagenRec {
    QString Waehrung;
    QDate AbDatum;
    TIntPair Ident;  // null until the level is stored

    void Clear() { *this = TZEV_EckpreislagenRec(); }
    bool Equals(const TZEV_EckpreislagenRec& r) const {
        return Waehrung == r.Waehrung && AbDatum == r.AbDatum && Ident == r.Ident;
    }
};

struct TEckpreisPaar {
    double Bis = 0;       // upper bound of the interval
    double Eckpreis = 0;  // 0: prices of the interval are not rounded
};

class TZEV_EckPreisUmrechnMani {
public:
    static qint64 Cent(double betrag) { return qRound64(betrag * 100.0); }

    // Every stored level, by currency and date.
    QList<TZEV_EckpreislagenRec> EckpreislagenGet() const;
    // The currencies that may receive a level: the currency list's codes.
    QStringList Waehrungen_Goc() const;
    // The pairs of a level; with sortiert ascending by upper bound.
    QList<TEckpreisPaar> EckPreise_4_Ident(const TIntPair& ident, bool sortiert) const;
    // Stores a new level and returns its identifier. Refused (an Exception with
    // a German text) when the currency is empty or a level of this currency
    // and day exists already.
    TIntPair EckPreisLageHinzufuegen(const QString& waehrung, const QDate& abDatum);
    // Replaces the level's price points in one posting. Refused when the
    // level is unknown, a bound is not above 0, two bounds are equal in
    // cents or a price point is negative.
    void EckPreiseSpeichern(const TIntPair& ident, const QList<TEckpreisPaar>& paare);
    // Deletes the level and its price points in one posting; false when there was none.
    bool EckPreiseLoeschen(const QString& waehrung, const QDate& abDatum);
};

#pragma once
// The prices of the service articles per processing method, without widgets:
// the service articles (Pruefschaerfe 1, keyed by their ProduktId), the stored
// prices, the rows of one method and the posting of the changed rows.

#include "common/TIntPair.h"
#include "host/records/Tbepofile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

struct TBePrZeile {
    TIntTrio Verfahren;
    qint32 Lfnr = 0;  // 0: never stored
    TIntTrio Artikel;
    QString Bezeichnung;
    double IstVK = 0;
    bool Gecheckt = false;  // the price is (to be) stored
    bool Geaendert = false;
};

class TBePrPreise {
public:
    static constexpr double CMaxPreis = 9999999.99;
    static bool PreisGueltig(double preis) { return preis >= 0 && preis <= CMaxPreis; }

    // The service articles: ProduktId → designation (articles without id cannot carry a price).
    void LeseArtikel();
    void LeseBAVAFile();
    // One row per service article, its stored price checked; sets the next running number.
    QList<TBePrZeile> Zeilen(const TIntTrio& verfahren);
    // The running number the next new price of the method from Zeilen gets.
    qint32 LFNR() const { return FLFNR; }
    // Posts the changed rows in one posting and reads the prices again; true
    // when a price to be deleted stayed because a workshop job uses it.
    bool Buchen(const QList<TBePrZeile>& zeilen);

    const QMap<TIntTrio, QString>& PS1Liste() const { return FPS1Liste; }

private:
    QMap<TIntTrio, QString> FPS1Liste;
    QMap<std::pair<TIntTrio, TIntTrio>, TbavaSatz> FBAVAListe;  // (method, article)
    qint32 FLFNR = 0;
};

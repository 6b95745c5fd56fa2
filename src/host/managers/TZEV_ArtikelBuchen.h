#pragma once
// The article posting service: checks an article's master data against the
// code tables and writes it with a new product id in one posting. A
// collective article (check level 5 or 6) gets its entry in Tps56file in the
// same posting. Refusals and failures land in Meldungen() (German) and
// write nothing.
//
//   TZEV_ArtikelBuchen dienst;            // reads the code tables once
//   TArtikelBuchDaten d; d.ArtNr = ...;
//   if (!dienst.Buchen(d)) zeige(dienst.Meldungen());

#include "TArtFmtMani.h"
#include "common/TIntPair.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

struct TArtikelBuchDaten {
    QString ArtNr;
    QString ArtNrFormat;  // identifier of the number format; empty: none
    QString Wgs;          // goods-group system and goods group; both or neither
    QString Wgn;
    QString Bezeichnung;
    int Art = 0;  // kind code of the article management
    qint32 Pruefschaerfe = 0;
    QString Waehrung;  // empty: the system currency
    QString MwSt;      // short designation of a VAT rate of the client's country
    QString Saison;    // season code and year; empty code: none
    int SaisonJahr = 0;
    double EkPreis = 0;
    double VkPreis = 0;
};

class TZEV_ArtikelBuchen {
public:
    static constexpr qint32 CPruefschaerfeSammel5 = 5;
    static constexpr qint32 CPruefschaerfeSammel6 = 6;
    static bool IstSammelartikel(qint32 pruefschaerfe) {
        return pruefschaerfe == CPruefschaerfeSammel5 || pruefschaerfe == CPruefschaerfeSammel6;
    }

    TZEV_ArtikelBuchen();
    ~TZEV_ArtikelBuchen();

    // True when the article was written; produktId receives its new id.
    bool Buchen(const TArtikelBuchDaten& d, TIntTrio* produktId = nullptr);
    // The messages of the last Buchen (empty after a success).
    const QStringList& Meldungen() const { return FMeldungen; }

private:
    bool Pruefe(const TArtikelBuchDaten& d);
    void NummernkreiseNachziehen(const QString& format, const QString& artNr);
    struct Dateien;
    std::unique_ptr<Dateien> F;
    QSet<QString> FWaehrungen, FMwSt, FSaisons;
    QSet<QString> FWarengruppen;  // "system/group" found in this service's life
    QStringList FMeldungen;
    QHash<QString, TArtFmtSingleFmt> FFormate;  // by identifier, upper case
    // The ranges of a format as last read: a range is read again before it is moved on.
    QHash<QString, QList<TArtNrKreis>> FKreise;
};

#pragma once
// The article service of the till settings: an article by its number or its
// product id, the article search, the size index of a till size within the
// article's size run (and back), and the article's check level.
//
// Article numbers are stored formatted (as their number format built them);
// a typed number is taken trimmed and in upper case. Each lookup is one
// indexed read.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

class QWidget;

struct TZEV_Artikel {
    QString ArtNr;  // formatted, as stored
    QString Bezeichnung;
    TIntTrio ProduktId;
    QString Gg;  // size run; empty: the article has no sizes
    qint32 Pruefschaerfe = 0;
};

class TZEV_ArtikelDienst {
public:
    // The check level of a service article (no size, no stock).
    static constexpr qint32 CPruefschaerfeDienstleistung = 1;

    static QString ArtNrNormiert(const QString& eingabe) { return eingabe.trimmed().toUpper(); }
    // False when no article has the number (or the product id; the empty id never names one).
    static bool Artikel_4_ArtNr(const QString& eingabe, TZEV_Artikel& artikel);
    static bool Artikel_4_ProdId(const TIntTrio& prodId, TZEV_Artikel& artikel);
    // The formatted number; empty when no article has the id.
    static QString ArtNr_4_ProdId(const TIntTrio& prodId);

    // The slot of the article's size run whose till size is kassenGr; -1 when
    // the article is unknown or the size is not in its run. An article
    // without a size run has the one size 0 at index 0.
    static int GetGGIndex4ProdIdKassenGroesse(const TIntTrio& prodId, qint32 kassenGr);
    // The inverse: the till size of slot index; false when the article is
    // unknown or the slot is not in use.
    static bool GetKassenGroesse4ProdIdGGIndex(const TIntTrio& prodId, int index, qint32& kassenGr);

    // The article's check level; -1 when no article has the id.
    static qint32 Pruefschaerfe_4_Prodid(const TIntTrio& prodId);

    // Articles whose number starts with the text (in number order), then,
    // when the text is more than a number, those whose designation contains
    // it; at most max.
    static QList<TZEV_Artikel> Suchen(const QString& text, int max = 50);
    // The host's article search as a dialog; true and the picked number when
    // the user picked an article.
    static bool ArtikelSuchen(QWidget* parent, const QString& startText, QString& artNr);
};

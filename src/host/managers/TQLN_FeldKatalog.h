#pragma once
// The field catalogue of article management: every data field with its
// 16-bit id, name, data kind and whether it has values per period. Read from
// the data file feldkatalog.txt (a Qt resource) once; the format is told there.

#include <QList>
#include <QMap>
#include <QString>

using TQLN_FeldKatalog_Id = quint16;

// Summation kind of a key figure in totals rows.
enum TQLN_FeldKatalog_ZG : int { zgKeine = 0, zgSumme = 1, zgDurchschnitt = 2 };
inline constexpr int CQLN_FeldKatalog_ZG_Anzahl = 3;
// The display texts of the summation kinds, by kind.
extern const char16_t* const CQLN_FeldKatalog_ZG_2_Anzeige[CQLN_FeldKatalog_ZG_Anzahl];

enum TQLN_FeldKatalog_Datenart : int {
    fkdText = 1, fkdDatum = 2, fkdSchluessel = 3, fkdGanzzahl = 4, fkdJaNein = 5, fkdBetrag = 6, fkdDezimal = 7
};

struct TQLN_FeldKatalogEintrag {
    TQLN_FeldKatalog_Id Id = 0;
    QString Name;
    int Datenart = fkdText;
    bool Zeitraeume = false;
};

class TQLN_FeldKatalog {
public:
    // The catalogue of the program (the resource), read on first use.
    static const TQLN_FeldKatalog& Standard();
    // Reads a catalogue text; throws Exception naming the line of a malformed entry.
    static TQLN_FeldKatalog AusText(const QString& text);

    // The highest id: ids 1 to Anzahl() may be asked for, some are unused.
    int Anzahl() const { return FFelder.isEmpty() ? 0 : int(FFelder.lastKey()); }
    const TQLN_FeldKatalogEintrag* Feld(int id) const;  // nullptr for an unused id
    QString Name(int id) const;                         // "Feld <id>" for an unused id
    // Numbers a formula may compute with: whole numbers, amounts, decimals.
    static bool IstFormelDatenart(int datenart) { return datenart == 4 || datenart == 6 || datenart == 7; }
    // Empty when the reference may stand in a formula, else the reason in German.
    QString FormelBezugPruefen(int id, int zeitraum) const;

private:
    QMap<TQLN_FeldKatalog_Id, TQLN_FeldKatalogEintrag> FFelder;
};

#pragma once
// The formula fields (own key figures) of article management: identifier,
// names, formula and summation kind, stored in the table artvff. The manager
// checks formulas against the field catalogue with the formula language of
// TZEV_Artv_Formel and keeps the loaded list in identifier order.

#include "TQLN_FeldKatalog.h"
#include "TZEV_Artv_Formel.h"

#include <QList>
#include <QString>

struct TZEV_Artv_Formelfeld {
    QString Kennung;  // upper case letters and digits, at most 20
    QString BezLang;
    QString BezKurz;
    QString Formel;
    TQLN_FeldKatalog_ZG Summierung = zgKeine;
};

class TZEV_Artv_Formelfelder_Mani {
public:
    explicit TZEV_Artv_Formelfelder_Mani(const TQLN_FeldKatalog& katalog = TQLN_FeldKatalog::Standard())
        : FKatalog(katalog) {}

    // Reads all formula fields; throws Exception when the database cannot be read.
    void Load_Data();
    int FormelFelder_Anzahl() const { return int(FFelder.size()); }
    const TZEV_Artv_Formelfeld& FormelFeld(int index) const { return FFelder[index]; }
    // The formula field with this identifier (case ignored); nullptr when there is none.
    const TZEV_Artv_Formelfeld* Formelfeld(const QString& kennung) const;

    bool FormelIsValid(const QString& formel, QString& fehler) const;
    // Checks and stores (new or replacing the one with this identifier). A
    // refusal or a database failure is reported to the user; false then.
    bool Save_Formel(const QString& formel, const QString& kennung, const QString& kurz, const QString& lang,
                     TQLN_FeldKatalog_ZG summierung);
    bool Delete_Formel(const QString& kennung);

    // Empty when the identifier may be used, else the reason in German.
    static QString KennungPruefen(const QString& kennung);
    // The identifier made from a designation: umlauts written out, only
    // letters A-Z and digits kept, upper case, cut to 20 characters.
    static QString KennungAusBezeichnung(const QString& bezeichnung);

private:
    void PruefeFeld(const TZEV_Artv_Formelfeld& f) const;  // throws Exception::BenutzerFehler
    const TQLN_FeldKatalog& FKatalog;
    QList<TZEV_Artv_Formelfeld> FFelder;
};

#pragma once
// The store of the user-defined payment means (Tzmudfile) and its posting
// manager: list, read by identifier, write, delete, the till postings that
// lock a payment means, and the accounting accounts each one needs per client.
// Till settings that offer payment means read the same store.

#include "common/TIntPair.h"

#include <QList>
#include <QString>

class IQLN_KontenServer;

struct TZEV_GutscheinSteuerung {
    bool InterneNr = false;   // internal voucher number and an open item at issue
    bool Zaehlen = false;     // counted at till closing
    bool Drucken = false;     // printed at issue
    int CodeGen = 0;
    bool Referenz = false;    // external numbers must have been imported
    int Ausgabe = 0;
    int Nummer = 0;           // number entry
    int Steuer = 0;           // tax relevance
    int Rest = 0;             // remaining amount
    QString Format;           // external number format: "c", "9" and "-"
    double MwSt = 0;          // VAT percent of a tax-relevant voucher
    bool operator==(const TZEV_GutscheinSteuerung&) const = default;
};

struct TZEV_Zahlungsmittel_UserDef {
    int Typ = 0;
    QString Kuerzel;
    QString Bezeichnung;
    QString BonText;
    int Aktiv = 0;
    bool Freigeschaltet = false;  // set by the store: may be deleted, tax settings may change
    TZEV_GutscheinSteuerung GS;
    QString Kennung;
    QString Kennung2;
    QString VerrKonto;  // clearing account ("VERRK_"/"ERLMI_")
    QString KassKonto;  // cash account ("KBERV_"), vouchers only
    double AbDatum = 0;   // 0: open
    double BisDatum = 0;  // 0: open
    bool operator==(const TZEV_Zahlungsmittel_UserDef&) const = default;
};

// The system's own voucher: type 1 with the short code "GUTSCH". It cannot be
// deleted and its activity and period follow the till.
bool IstOrbaGutschein(const TZEV_Zahlungsmittel_UserDef& zm);

class TZEV_ZMUDMani {
public:
    static constexpr int CMaxKuerzel = 8;
    static constexpr int CMaxText = 20;

    QList<TZEV_Zahlungsmittel_UserDef> ZMUDListe() const;  // by identifier
    bool ZMUD_Kennung_2_ZMUD(const QString& kennung, TZEV_Zahlungsmittel_UserDef& zm) const;
    bool ExistiertZMUDKennung(const QString& kennung) const;
    bool BuchungenAufZahlungsmittel(const QString& kennung) const;
    // Writes the record (new: insert, else update of the stored one). Refuses
    // with an Exception in German what the store cannot keep: an empty or too
    // long short code, a taken identifier, a missing record, a bad format.
    void ZMUD_Buchen(const TZEV_Zahlungsmittel_UserDef& zm, bool neu);
    void ZMUD_Loeschen(const QString& kennung);  // refuses while postings exist or for the system's voucher
};

class TZEV_ZMUDBuchMani : public TZEV_ZMUDMani {
public:
    // konten: the accounts server to use; nullptr takes the host's shared one.
    explicit TZEV_ZMUDBuchMani(IQLN_KontenServer* konten = nullptr);
    ~TZEV_ZMUDBuchMani();
    TZEV_ZMUDBuchMani(const TZEV_ZMUDBuchMani&) = delete;
    TZEV_ZMUDBuchMani& operator=(const TZEV_ZMUDBuchMani&) = delete;

    // True when the client has the account, or when anlegen is set and it was
    // created (kind erlMind: a revenue-reduction account, else a clearing account).
    bool FibuKto_Testen(const QString& konto, bool erlMind, const TIntPair& mandant, bool anlegen,
                        const QString& name);

private:
    IQLN_KontenServer* FKonten;
    bool FEigener;
};

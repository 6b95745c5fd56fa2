#pragma once
// The rules of the payment-means window without widgets: keys and accounts,
// the field changes that pull others along, the template voucher, the mode
// rules of the controls, the validation order and the posting with the
// accounting accounts. The frame TQLN_ZMUDView only shows and reads.

#include "host/managers/TZEV_ZMUDMani.h"

#include <QList>
#include <QString>
#include <functional>

enum class TZMUDModus { CBetrachten, CAendern, CNeuanlage };

// Which controls are enabled or visible in a mode for a record.
struct TZMUDSteuerung {
    bool TypKuerzel = false, Texte = false, ZeitraumAktiv = false;
    bool Abbrechen = false, Buchen = false, Bearbeiten = false, Neu = false, Loeschen = false;
    bool VorlageSichtbar = false, Liste = false;
    bool GutscheinPanel = false;
    bool Ausgabe = false, Steuer = false, Zaehlen = false, MwSt = false;
    bool Rest = false, InterneNr = false, Nummer = false, Drucken = false;
    bool FormatSichtbar = false, Format = false;
    bool CodeSichtbar = false, Code = false;
};

// The first validation failure: the message of category "ZMUDMANI" (0 =
// valid) and the control that gets the focus.
struct TZMUDPruefung {
    int Meldung = 0;
    QString Feld;  // "Typ", "Kuerzel", "Bezeichnung", "BonText", "Aktiv", "Ausgabe", "Rest", "Steuer", "Nummer", "MwSt"
    bool Abgelehnt = false;  // the 3018 question was not answered Yes
    bool Gueltig() const { return Meldung == 0 && !Abgelehnt; }
};

// An entry of the VAT choice: the shown text and the rate with two decimals.
struct TZMUDMwSt {
    QString Text;
    QString Wert;
};

class TZEV_ZMUDLogik {
public:
    // Key, second key and accounts from type and short code.
    static void KennungUndKontenSetzen(TZEV_Zahlungsmittel_UserDef& zm);
    // Type chosen: record and its unchanged copy start afresh with the type; a
    // discount coupon gets its fixed voucher settings.
    static void TypSetzen(TZEV_Zahlungsmittel_UserDef& zm, TZEV_Zahlungsmittel_UserDef& unveraendert, int typ);
    static void AusgabeSetzen(TZEV_Zahlungsmittel_UserDef& zm, int ausgabe);
    static void NummerSetzen(TZEV_Zahlungsmittel_UserDef& zm, int nummer);
    static void SteuerSetzen(TZEV_Zahlungsmittel_UserDef& zm, int steuer);
    static void InterneNrSetzen(TZEV_Zahlungsmittel_UserDef& zm, bool an);
    static TZEV_Zahlungsmittel_UserDef Vorlage();
    // Check boxes of the two areas to the active code and back.
    static int AktivCode(bool bereich1, bool bereich2);
    static bool AktivBereich1(int code) { return code == 1 || code == 2; }
    static bool AktivBereich2(int code) { return code == 1 || code == 3; }

    static TZMUDSteuerung Steuerung(TZMUDModus modus, const TZEV_Zahlungsmittel_UserDef& zm);

    // Validation in the window's order. frage3018 asks whether a payment means
    // active nowhere is posted anyway.
    static TZMUDPruefung Pruefen(const TZEV_Zahlungsmittel_UserDef& zm, const TZEV_Zahlungsmittel_UserDef& unveraendert,
                                 bool neu, const TZEV_ZMUDMani& mani, bool alterVerkaufAktiv,
                                 const std::function<bool()>& frage3018);

    // The accounts a payment means needs, with the names they are created under.
    struct TKonto {
        QString Kurzname;
        bool ErlMind = false;
        QString Name;
    };
    static QList<TKonto> Konten(const TZEV_Zahlungsmittel_UserDef& zm);

    // Posts the record. Without accounting export the accounts count as
    // present. When an account is missing for a client, the accounts of every
    // client are created and the record written in one posting: a failure
    // rolls all of it back. True when accounts were created.
    static bool Buchen(TZEV_ZMUDBuchMani& mani, const TZEV_Zahlungsmittel_UserDef& zm, bool neu, bool fibuExport,
                       const QList<TIntPair>& mandanten);

    // The VAT rates of the countries the branches are in: by valid-from date,
    // the first row per rate wins; sorted by text.
    static QList<TZMUDMwSt> MwStListe();

    // Whether a till still runs the old sales program: computers of type 3 or
    // 4 whose "VERKEXE" is "verk".
    static bool AlterVerkaufAktiv();
    // Whether the till report goes to the accounting export ("FIBUKASB").
    static bool FiBuExportKassenberichtErlaubt();
};

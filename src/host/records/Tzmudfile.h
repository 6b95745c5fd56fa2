/*
 * Defines two tables that share the payment-means identifier: Tzmudfile holds one record per
 * payment means, and Tzmbufile the till postings made on it, filed under the same ten-character
 * Kennung. Each constructor first names the table through TZEV_DBFile, then registers every column
 * with an Add call that returns the field the member reference binds to, and last builds the
 * primary index from those fields. Members are initialised in declaration order, so an index
 * member must stay declared after every field it names.
 */
#pragma once
// Payment means the installation defines itself (vouchers and discount
// coupons), keyed by their identifier. Codes are stored as one character
// each (host code tables in host/managers/Zmtyco.h). The issue period keeps
// 0 for an open bound.

#include "TZEV_DBFile.h"

// The primary index holds Kennung alone, so two payment means cannot share it; Kennung2 is not
// part of any index here.
class Tzmudfile : public TZEV_DBFile {
public:
    // A string length of 1 marks a column that stores one code character; Aktiv is such a code,
    // while Freigeschaltet beside it is a plain bool.
    Tzmudfile()
        : TZEV_DBFile(QStringLiteral("zmud")),
          Kennung(AddString(QStringLiteral("KENNUNG"), 10)),
          Kennung2(AddString(QStringLiteral("KENNUNG2"), 10)),
          Typ(AddString(QStringLiteral("TYP"), 1)),
          Kuerzel(AddString(QStringLiteral("KUERZEL"), 8)),
          Bezeichnung(AddString(QStringLiteral("BEZEICHNUNG"), 20)),
          BonText(AddString(QStringLiteral("BONTEXT"), 20)),
          Aktiv(AddString(QStringLiteral("AKTIV"), 1)),
          Freigeschaltet(AddBool(QStringLiteral("FREIGESCHALTET"))),
          VerrKonto(AddString(QStringLiteral("VERRKONTO"), 15)),
          KassKonto(AddString(QStringLiteral("KASSKONTO"), 15)),
          AbDatum(AddDateTime(QStringLiteral("ABDATUM"))),
          BisDatum(AddDateTime(QStringLiteral("BISDATUM"))),
          GsInterneNr(AddBool(QStringLiteral("GSINTERNENR"))),
          GsZaehlen(AddBool(QStringLiteral("GSZAEHLEN"))),
          GsDrucken(AddBool(QStringLiteral("GSDRUCKEN"))),
          GsCodeGen(AddString(QStringLiteral("GSCODEGEN"), 1)),
          GsReferenz(AddBool(QStringLiteral("GSREFERENZ"))),
          GsAusgabe(AddString(QStringLiteral("GSAUSGABE"), 1)),
          GsNummer(AddString(QStringLiteral("GSNUMMER"), 1)),
          GsSteuer(AddString(QStringLiteral("GSSTEUER"), 1)),
          GsRest(AddString(QStringLiteral("GSREST"), 1)),
          GsFormat(AddString(QStringLiteral("GSFORMAT"), 20)),
          GsMwSt(AddFloat(QStringLiteral("GSMWST"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung})) {}
    TDatenfeld_String& Kennung;
    TDatenfeld_String& Kennung2;
    TDatenfeld_String& Typ;
    TDatenfeld_String& Kuerzel;
    TDatenfeld_String& Bezeichnung;
    TDatenfeld_String& BonText;
    TDatenfeld_String& Aktiv;
    TDatenfeld_Bool& Freigeschaltet;
    TDatenfeld_String& VerrKonto;
    TDatenfeld_String& KassKonto;
    TDatenfeld_DateTime& AbDatum;
    TDatenfeld_DateTime& BisDatum;
    TDatenfeld_Bool& GsInterneNr;
    TDatenfeld_Bool& GsZaehlen;
    TDatenfeld_Bool& GsDrucken;
    TDatenfeld_String& GsCodeGen;
    TDatenfeld_Bool& GsReferenz;
    TDatenfeld_String& GsAusgabe;
    TDatenfeld_String& GsNummer;
    TDatenfeld_String& GsSteuer;
    TDatenfeld_String& GsRest;
    TDatenfeld_String& GsFormat;
    TDatenfeld_Float& GsMwSt;
    int IndexPrimaer;
};

// Payments the tills posted on a user-defined payment means (written by the
// till, read here: a payment means with postings keeps its tax settings).
class Tzmbufile : public TZEV_DBFile {
public:
    // Rechner and Lfd follow Kennung in the key, so postings of different tills on one payment
    // means stay apart, and all postings of one payment means lie together in the index.
    Tzmbufile()
        : TZEV_DBFile(QStringLiteral("zmbu")),
          Kennung(AddString(QStringLiteral("KENNUNG"), 10)),
          Rechner(AddInteger(QStringLiteral("RECHNER"))),
          Lfd(AddInteger(QStringLiteral("LFD"))),
          Datum(AddDateTime(QStringLiteral("DATUM"))),
          Betrag(AddFloat(QStringLiteral("BETRAG"))),
          IndexPrimaer(AddIndex(QStringLiteral("primaer"), {&Kennung, &Rechner, &Lfd})) {}
    TDatenfeld_String& Kennung;
    TDatenfeld_Integer& Rechner;
    TDatenfeld_Integer& Lfd;
    TDatenfeld_DateTime& Datum;
    TDatenfeld_Float& Betrag;
    int IndexPrimaer;
};

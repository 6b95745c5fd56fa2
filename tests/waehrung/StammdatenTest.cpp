/*
 * Tests the master-data configurators for currencies, currency units, countries and languages,
 * each through the Konfig fixture with rows written by TAllgTabProtokoll::Ausfuehren and read back
 * with Zeilen(). The currency cases tie deletion to the session currencies set through
 * TestUmgebung, and the unit cases tie it to till-closing counts in Twegzfile. Two further tests
 * fill the demo database with TDemoDatenbank::Fuelle and check the session data loaded from it,
 * the client records, the pairing of current exchange rates with their inverses, and the currency
 * list.
 */
#include "WaehrungTestHilfe.h"
#include "host/TQLNDBSitzungsQuelle.h"
#include "host/managers/TKursMani.h"
#include "host/managers/TWaehrungsListe.h"
#include "host/records/TLgfile.h"
#include "host/records/Tksfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Twefile.h"
#include "host/records/Twegzfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TAllgTabProtokoll.h"
#include "tables/TXKLandConfigurator.h"
#include "tables/TXKSprachConfigurator.h"
#include "tables/TXKWEConfigurator.h"
#include "tables/TXKWaehrConfigurator.h"

using namespace WaehrungTest;

namespace {
// A currency row repeats the code in columns 0, 1 and 3 and always uses land D.
class Waehrungen : public Konfig<TXKWaehrConfigurator> {
protected:
    bool Neu(const QString& kurz, const QString& lang) {
        return TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, {kurz, kurz, lang, kurz, "D"});
    }
    // Finds the row by the code in column 0. If no row matches, it returns false without calling
    // the configurator.
    bool Loesche(const QString& kurz) {
        for (const QStringList& z : Zeilen())
            if (z[0] == kurz) return TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, z, z);
        return false;
    }
};
class Einheiten : public Konfig<TXKWEConfigurator> {
protected:
    // The number is passed as "0" for the configurator to assign, and the state as "aktiv".
    bool Neu(const QString& w, const QString& form, const QString& einheit, const QString& name, const QString& multi) {
        return TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, {w, "0", form, einheit, name, multi, "aktiv"});
    }
};
class Laender : public Konfig<TXKLandConfigurator> {};
class Sprachen : public Konfig<TXKSprachConfigurator> {};
}  // namespace

// EUR and CHF are the standard session's two currencies, so both are refused. After Waehrung2 is
// set to "usd", USD is protected and CHF is free, which leaves EUR and USD.
TEST_F(Waehrungen, BothSystemCurrenciesAreProtectedFromDeletion) {
    ASSERT_TRUE(Neu("EUR", "Euro"));
    ASSERT_TRUE(Neu("CHF", "Schweizer Franken"));
    ASSERT_TRUE(Neu("USD", "US-Dollar"));
    TestMeldungen::Erwarte("Sie dürfen die Systemwährung nicht löschen!");
    EXPECT_FALSE(Loesche("EUR"));
    TestMeldungen::Erwarte("Sie dürfen die Systemwährung nicht löschen!");
    EXPECT_FALSE(Loesche("CHF"));  // the session's second currency
    // case is ignored: a session currency written in lower case protects as well
    auto d = TestUmgebung::StandardSitzung();
    d.Waehrung2 = "usd";
    TestUmgebung::SetzeSitzung(d);
    TestMeldungen::Erwarte("Systemwährung");
    EXPECT_FALSE(Loesche("USD"));
    EXPECT_TRUE(Loesche("CHF"));
    EXPECT_EQ(Zeilen().size(), 2);
}

// A second EUR is refused, and the code field cannot be edited in change mode, while the long name
// can be changed.
TEST_F(Waehrungen, CodeIsUniqueAndLockedInChangeMode) {
    ASSERT_TRUE(Neu("EUR", "Euro"));
    TestMeldungen::Erwarte("Die Währung, die Sie anlegen möchten, existiert bereits.");
    EXPECT_FALSE(Neu("EUR", "Euro neu"));
    EXPECT_FALSE(k->SwitchControlEnabled_4_Mode_Edit(k->FFieldIndKurzBez));
    QStringList neu = Zeilen().value(0);
    neu[k->FFieldIndLangBez] = "Euro (EWU)";
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, Zeilen().value(0), neu));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"EUR", "EUR", "Euro (EWU)", "EUR", "D"}}));
}

// The numbers are assigned per currency: EUR gets 1 and 2, and CHF gets 1. Rows list by currency,
// then number, and the multiplier "1" shows as "1,00".
TEST_F(Einheiten, NumbersCountPerCurrencyAndAChangeKeepsCurrencyAndNumber) {
    QStringList neu;
    k->FillNewLine(neu);
    EXPECT_EQ(neu, (QStringList{"EUR", "0", "Münze", "", "", "", "aktiv"}));
    ASSERT_TRUE(Neu("EUR", "Münze", "50", "50 Cent", "0,01"));
    ASSERT_TRUE(Neu("CHF", "Schein", "10", "10 Franken", "1"));
    ASSERT_TRUE(Neu("EUR", "Schein", "5", "5 Euro", "1"));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{{"CHF", "1", "Schein", "10", "10 Franken", "1,00", "aktiv"},
                                            {"EUR", "1", "Münze", "50", "50 Cent", "0,01", "aktiv"},
                                            {"EUR", "2", "Schein", "5", "5 Euro", "1,00", "aktiv"}}));
    Twefile we;
    we.OpenNew(-1);
    we.ClearBuffer();
    we.Waehrung.SetKeyWert("EUR");
    we.Nummer.SetKeyWert(2);
    ASSERT_TRUE(we.Get_eq());
    // In the record, the form "Schein" is stored as "S" and the state "aktiv" as "A".
    EXPECT_EQ(we.Form.GetWert(), "S");
    EXPECT_EQ(we.AktivKz.GetWert(), "A");
    const QStringList alt = Zeilen().value(2);
    QStringList geaendert = alt;
    geaendert[k->FFieldIndName] = "5 Euro Schein";
    geaendert[k->FFieldIndAktivKz] = "passiv";
    // The change keeps currency EUR and number 2 and only replaces the name and the state.
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonUpdate, alt, geaendert));
    EXPECT_EQ(Zeilen().value(2), (QStringList{"EUR", "2", "Schein", "5", "5 Euro Schein", "1,00", "passiv"}));
    TestMeldungen::Erwarte("Bitte geben Sie einen Multiplikator ein.");
    // A blank multiplier and an empty unit are refused by the check alone.
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"EUR", "0", "Münze", "2", "2 Euro", " ", "aktiv"}));
    TestMeldungen::Erwarte("Bitte geben Sie eine Einheit ein.");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"EUR", "0", "Münze", "", "2 Euro", "1", "aktiv"}));
}

// Zero and negative values are refused for unit and multiplier with their own messages. The text
// forms nan, inf and 1e2 are refused as not being a number at all, and no row is stored.
TEST_F(Einheiten, UnitAndMultiplierMustBePositive) {
    for (const char* einheit : {"-5", "0"}) {
        TestMeldungen::Erwarte("Die Einheit muss größer als 0 sein.");
        EXPECT_FALSE(Neu("EUR", "Münze", einheit, "falsch", "1")) << einheit;
    }
    for (const char* multi : {"-0,01", "0"}) {
        TestMeldungen::Erwarte("Der Multiplikator muss größer als 0 sein.");
        EXPECT_FALSE(Neu("EUR", "Münze", "5", "falsch", multi)) << multi;
    }
    // letters are no amount, even where the number reader takes them
    for (const char* multi : {"nan", "inf", "1e2"}) {
        TestMeldungen::Erwarte("„Multiplikator“ muss eine Zahl sein.");
        EXPECT_FALSE(Neu("EUR", "Münze", "5", "falsch", multi)) << multi;
    }
    EXPECT_TRUE(Zeilen().isEmpty());
}

// The till-closing record points to EUR number 2, so only that unit is refused. CHF 1 and EUR 1
// carry no such reference and are deleted, which leaves z[2].
TEST_F(Einheiten, AUnitCountedAtATillClosingIsNotDeleted) {
    ASSERT_TRUE(Neu("EUR", "Münze", "1", "1 Cent", "0,01"));
    ASSERT_TRUE(Neu("EUR", "Münze", "2", "2 Cent", "0,01"));
    ASSERT_TRUE(Neu("CHF", "Münze", "5", "5 Rappen", "0,01"));
    Twegzfile wegz;
    wegz.OpenNew(-1);
    wegz.ClearBuffer();
    wegz.Rnr.SetWert(11);
    wegz.Abschluss.SetWert(1);
    wegz.Waehrung.SetWert("EUR");
    wegz.Nummer.SetWert(2);
    wegz.Write(wrdonInsert);
    const QList<QStringList> z = Zeilen();  // CHF 1, EUR 1, EUR 2
    TestMeldungen::Erwarte("Die Einheit, die Sie löschen möchten wird noch verwendet (Zählung Kassenabschlüsse)!");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, z[2], z[2]));
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, z[1], z[1]));  // same number, other currency
    EXPECT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonDelete, z[0], z[0]));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{z[2]}));
}

// A country row has eight columns. A repeated code is refused, and an empty postcode format fails
// the check.
TEST_F(Laender, CodeIsUniqueAndThePostcodeFormatRequired) {
    const QStringList d{"D", "DE", "Deutschland", "4", "DEU", "J", "J", "99999"};
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, d));
    EXPECT_EQ(Zeilen(), (QList<QStringList>{d}));
    TestMeldungen::Erwarte("Das Land, das Sie eingeben möchten, existiert bereits.");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, d));
    TestMeldungen::Erwarte("Format der Postleitzahl");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"A", "AT", "Österreich", "38", "AUT", "J", "J", ""}));
}

// A repeated language code is refused even with another long name, and an empty land fails the
// check.
TEST_F(Sprachen, ShortDesignationIsUnique) {
    ASSERT_TRUE(TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, {"DEU", "Deutsch", "D", "1252"}));
    TestMeldungen::Erwarte("Die Sprache, die Sie anlegen möchten, existiert bereits.");
    EXPECT_FALSE(TAllgTabProtokoll::Ausfuehren(*k, wrdonInsert, {}, {"DEU", "Deutsch (neu)", "D", "1252"}));
    TestMeldungen::Erwarte("Bitte geben Sie ein Land ein.");
    EXPECT_FALSE(k->BuchenTesten(wrdonInsert, {}, {"ENG", "Englisch", "", "1252"}));
}

// The session is loaded from the filled demo database: land D, currencies EUR and CHF, and the
// company group. Each client record walked with Get_first/Get_next must carry a GepId.
TEST(Sitzung, TheDemoInstallationGivesTheClientsSystemCurrenciesAndTheCompanyGroup) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    const TQLNSitzungsDaten d = TQLNDBSitzungsQuelle().Lade();
    EXPECT_EQ(d.Land, "D");
    EXPECT_EQ(d.Waehrung, "EUR");
    EXPECT_EQ(d.Waehrung2, "CHF");
    EXPECT_EQ(d.Unternehmensgruppe, "Modehaus Brenner Gruppe");
    Tmandfile mand;
    mand.OpenNew(-1);
    mand.ClearBuffer();
    for (bool ok = mand.Get_first(); ok; ok = mand.Get_next()) EXPECT_FALSE(mand.GepId.GetWert().IsNull());
}

TEST(Demo, EveryCurrentRateHasItsInverseAndTheEuroZoneIsKnown) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    // A second file object serves the inverse lookups, so they leave ks's position in its
    // Get_first/Get_next loop untouched.
    Tksfile ks;
    ks.OpenNew(-1);
    Tksfile inv;
    inv.Open(254, -1);
    ks.ClearBuffer();
    int aktuelle = 0;
    for (bool ok = ks.Get_first(); ok; ok = ks.Get_next()) {
        // the rates entered from the euro; their inverses come from them
        if (ks.Kursart.GetWert() != Tksfile::CAktuell || ks.Waehrung.GetWert() != "EUR") continue;
        ++aktuelle;
        const TKursSatz soll = TKursMani::InvertiereKurs(TKursMani::AusPuffer(ks));
        ASSERT_TRUE(TKursMani::LeseAktuell(inv, soll.Waehrung, soll.Fremdwaehrung)) << soll.Waehrung.toStdString();
        EXPECT_EQ(TKursMani::AusPuffer(inv).Einheit, soll.Einheit);
        EXPECT_DOUBLE_EQ(TKursMani::AusPuffer(inv).Kurs, soll.Kurs);
    }
    EXPECT_EQ(aktuelle, 5);
    TWaehrungsListe w;
    w.Laden();
    // The euro-zone lookup ignores case ("eur"), is false for CZK, and is false for the unknown
    // code XYZ.
    EXPECT_TRUE(w.IstEWUWaehrung("eur"));
    EXPECT_FALSE(w.IstEWUWaehrung("CZK"));
    EXPECT_FALSE(w.IstEWUWaehrung("XYZ"));
    EXPECT_EQ(w.Name("GBP"), "Pfund Sterling");
}

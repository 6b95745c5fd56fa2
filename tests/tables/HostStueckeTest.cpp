// The host pieces the code tables call, their catalogue messages and the
// registration of the code tables.

#include "host/CZEV_AktioUGrupTyp.h"
#include "host/TQLNMeldungsKatalog.h"
#include "host/TestEAN.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/managers/TZEV_LstvMani.h"
#include "host/managers/TZEV_WWSDrucker.h"
#include "host/records/Tlstvfile.h"
#include "registry/Triveltaclass.h"
#include "tables/TXKArtGruConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestUmgebung.h"
#include "testkit/TestProgramm.h"

#include <gtest/gtest.h>

// The expected results follow the GS1 check digit, which accepts lengths 8, 12, 13 and 14. For
// example, the twelve digits of 400638133393, weighted 3 and 1 from the right, sum to 89, so the
// check digit is 1.
TEST(TestEAN, CheckDigitOfEveryGtinLength) {
    EXPECT_TRUE(TestEAN("4006381333931"));   // GTIN-13
    EXPECT_TRUE(TestEAN("96385074"));        // GTIN-8
    EXPECT_TRUE(TestEAN("036000291452"));    // GTIN-12
    EXPECT_TRUE(TestEAN("10012345678902"));  // GTIN-14
    // Each of these numbers is a valid number above with only its last digit raised by one, so
    // only the check digit can make it fail.
    EXPECT_FALSE(TestEAN("4006381333932"));
    EXPECT_FALSE(TestEAN("96385075"));
    EXPECT_FALSE(TestEAN("036000291453"));
    EXPECT_FALSE(TestEAN("10012345678901"));
    // These fail on length (empty, 7 or 15 digits), on a wrong check digit at a valid length, or
    // on any character that is not a digit, including a leading or trailing blank.
    for (const char* falsch : {"", "4006381", "400638133393", "40063813339310", "400638133393100", "40063813339a1",
                               " 4006381333931", "4006381333931 ", "4006-81333931"})
        EXPECT_FALSE(TestEAN(QString::fromLatin1(falsch))) << falsch;
    EXPECT_EQ(EANPruefziffer("400638133393"), QChar('1'));
    EXPECT_EQ(EANPruefziffer("000000000000"), QChar('0'));
    // Input with a non-digit gives a null QChar, not a digit character.
    EXPECT_TRUE(EANPruefziffer("12a").isNull());
    // a digit outside ASCII is no digit here
    EXPECT_FALSE(TestEAN(QString::fromUtf8("400638133393١")));
}

TEST(HostStuecke, ReservedPrinterTypesAndGroupTypeNames) {
    // The list is compared as a whole, so its order is part of the contract.
    EXPECT_EQ(TZEV_WWSDrucker::ReservierteDruckerTypen(),
              (QStringList{"Bondrucker", "Etikettendrucker", "Listendrucker"}));
    EXPECT_TRUE(TZEV_WWSDrucker::DruckerTypReserviert("Etikettendrucker"));
    // Reserved names match only exactly: a difference in case or an added word makes a name free.
    EXPECT_FALSE(TZEV_WWSDrucker::DruckerTypReserviert("etikettendrucker"));
    EXPECT_FALSE(TZEV_WWSDrucker::DruckerTypReserviert("Etikettendrucker Lager"));
    EXPECT_EQ(CZEV_AktioUGrupTyp_2_Bezeichnung(1), "Artikelgruppen");
    EXPECT_EQ(CZEV_AktioUGrupTyp_2_Bezeichnung(4), "Werbeaktionen");
    // Type numbers outside 1 to 4 give an empty name rather than failing.
    EXPECT_EQ(CZEV_AktioUGrupTyp_2_Bezeichnung(0), "");
    EXPECT_EQ(CZEV_AktioUGrupTyp_2_Bezeichnung(5), "");
    EXPECT_EQ(TXKArtGruConfigurator::GruppenTypVonId("ARTGRU"), 1);
    // The lowercase "preakt" still gives 2, so the id lookup ignores case. An unknown id gives 0.
    EXPECT_EQ(TXKArtGruConfigurator::GruppenTypVonId("preakt"), 2);
    EXPECT_EQ(TXKArtGruConfigurator::GruppenTypVonId("UMLAKT"), 3);
    EXPECT_EQ(TXKArtGruConfigurator::GruppenTypVonId("WERAKT"), 4);
    EXPECT_EQ(TXKArtGruConfigurator::GruppenTypVonId("AKTION"), 0);
    TXKArtGruConfigurator c;
    EXPECT_FALSE(c.Execute("AKTION"));  // any other id: nothing opens
}

TEST(HostStuecke, ReturnReasonInUse) {
    // Opens a fresh SQLite file in this test's temporary directory, so no return reason exists
    // yet.
    TestDatenbank::Oeffne();
    EXPECT_FALSE(TZEV_LstvMani::Lade_RueckgabeGrundVorhanden("01"));
    Tlstvfile f;
    f.OpenNew(-1);
    // Writes three lines: documents 1 and 2 with reason "02", and document 3 with reason "07".
    for (int i = 1; i <= 3; ++i) {
        f.ClearBuffer();
        f.BelegNr.SetWert(i);
        f.Pos.SetWert(1);
        f.RueckgabeGrund.SetWert(i == 3 ? "07" : "02");
        f.Write(wrdonInsert);
    }
    EXPECT_TRUE(TZEV_LstvMani::Lade_RueckgabeGrundVorhanden("07"));
    // Blanks around the code still find "02".
    EXPECT_TRUE(TZEV_LstvMani::Lade_RueckgabeGrundVorhanden(" 02 "));
    EXPECT_FALSE(TZEV_LstvMani::Lade_RueckgabeGrundVorhanden("01"));
    EXPECT_FALSE(TZEV_LstvMani::Lade_RueckgabeGrundVorhanden("7"));  // the number as stored
}

TEST(HostStuecke, CatalogueMessagesOfTheCodeTables) {
    const TQLNMeldungsKatalog& k = TQLNMeldungsKatalog::Standard();
    // Messages 1047 to 1051 must all exist, and none may hold a second placeholder %2.
    for (int n = 1047; n <= 1051; ++n) {
        EXPECT_TRUE(k.Enthaelt("TRIVELTA", n)) << n;
        EXPECT_FALSE(k.Text("TRIVELTA", n).contains("%2")) << n;
    }
    // Formatting with one argument puts the argument into the text.
    EXPECT_TRUE(k.Formatiere("TRIVELTA", 1051, {"H01"}).contains("H01"));
    EXPECT_EQ(k.Formatiere("STANDARD", 52, {"XYZ"}), "Unbekannte Kennung \"XYZ\".");
}

TEST(CodeTabRegistrierung, CodeTablesInCatalogueOrderWithTheirTexts) {
    const QStringList reihenfolge{"VARIANTEN", "ETIKFORM", "ARTGRU",   "PREAKT",   "UMLAKT",   "WERAKT",  "INETFTP",
                                  "INETHTTP",  "GTINBER",  "VKKZ",     "DIKZ",     "GCPL",     "BANTEILE", "MAENGEL",
                                  "RGGRUND",   "LIEFNUM",  "KUNDNUM",  "FILNUM",   "MANDNUM",  "MITANUM", "HAUPTGR",
                                  "SAIBEZ",    "LIEFRAB",  "KUNDRAB",  "FARBEN",   "MATERIAL", "BILDVAR", "ABKZ",
                                  "MARKEN",    "VERAGUTS", "VERWANDT", "GGTY",     "DRUCKTYP"};
    QStringList gefunden;
    // Only the listed ids are collected, so other entries in between do not matter. An id
    // registered twice would appear twice and fail the comparison.
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (reihenfolge.contains(e.Id)) gefunden << e.Id;
    EXPECT_EQ(gefunden, reihenfolge);
    for (const QString& id : reihenfolge) {
        const TXKKatalogEintrag* e = ProgrammEintrag(id);
        // ASSERT ends the test before a missing entry is dereferenced.
        ASSERT_TRUE(e) << id.toStdString();
        EXPECT_FALSE(e->Caption.isEmpty()) << id.toStdString();
        EXPECT_FALSE(e->Beschreibung.isEmpty()) << id.toStdString();
        EXPECT_FALSE(e->Schlagworte.isEmpty()) << id.toStdString();
        // Keywords are separated by commas, as the expected lists further down show.
        EXPECT_FALSE(e->Schlagworte.contains(";")) << id.toStdString();
    }
    EXPECT_EQ(ProgrammEintrag("ARTGRU")->Caption, "Artikelgruppen");
    EXPECT_EQ(ProgrammEintrag("WERAKT")->Caption, "Werbeaktionen");
    EXPECT_EQ(ProgrammEintrag("GGTY")->Caption, "Größengänge (Verwendungszweck alternative)");
    EXPECT_EQ(ProgrammEintrag("GCPL")->Caption, "GS1 GTIN Company Prefix Längen");
    EXPECT_TRUE(ProgrammEintrag("GCPL")->Beschreibung.contains("https://"));
    EXPECT_EQ(ProgrammEintrag("VARIANTEN")->Schlagworte, "Merkmal, Artikel, Artikelverwaltung");
    EXPECT_EQ(ProgrammEintrag("VERAGUTS")->Schlagworte, "Gutschein, VERA, Online, Internet, GTIN, EAN");
    // the computer types and groups of the entries
    const auto aktiv = [](const QString& id, int typ) {
        // Each call starts from the standard session, which is computer type 1, and replaces only
        // the type. The last session set stays until the test ends.
        auto d = TestUmgebung::StandardSitzung();
        d.RTyp = typ;
        TestUmgebung::SetzeSitzung(d);
        return ProgrammEintrag(id)->Klasse->Active(id);
    };
    EXPECT_TRUE(aktiv("VKKZ", 3));
    EXPECT_FALSE(aktiv("DIKZ", 3));
    EXPECT_TRUE(aktiv("DIKZ", 5));
    EXPECT_FALSE(aktiv("GTINBER", 2));
    EXPECT_TRUE(aktiv("GGTY", 4));
    EXPECT_FALSE(aktiv("GGTY", 5));
    EXPECT_TRUE(aktiv("INETFTP", 3));  // inherited: every type
    EXPECT_FALSE(aktiv("FARBEN", 3));
    // Groups come back as one comma-separated string, which is empty when the table belongs to no
    // group.
    EXPECT_EQ(ProgrammEintrag("ETIKFORM")->Klasse->Groups("ETIKFORM"), "INVT,VERK");
    EXPECT_EQ(ProgrammEintrag("HAUPTGR")->Klasse->Groups("HAUPTGR"), "ARTV,PRODUKTE");
    EXPECT_EQ(ProgrammEintrag("MARKEN")->Klasse->Groups("MARKEN"), "ARTV,PRODUKTE");
    EXPECT_EQ(ProgrammEintrag("VERWANDT")->Klasse->Groups("VERWANDT"), "PRODUKTE");
    EXPECT_EQ(ProgrammEintrag("SAIBEZ")->Klasse->Groups("SAIBEZ"), "");
    // the complaint tables are also started from the settings tree, with the same texts
    const std::pair<int, const char*> acfg[] = {{10, "BANTEILE"}, {11, "MAENGEL"}, {17, "RGGRUND"}};
    for (const auto& [typ, id] : acfg) {
        // ASSERT stops the loop before an absent registration is read.
        ASSERT_TRUE(ProgrammKatalog().ACfg.Typen.contains(TZEV_ACfgType_Erw(typ))) << typ;
        const TZEV_ACfGType_RegData& d = ProgrammKatalog().ACfg.Typen[TZEV_ACfgType_Erw(typ)];
        EXPECT_EQ(d.Art, acfgArtKonfigurator);
        EXPECT_EQ(d.XKId, id);
        // Compares pointers, so the settings tree must start the same class object as the
        // catalogue entry.
        EXPECT_EQ(d.XKClass, ProgrammEintrag(id)->Klasse);
        EXPECT_EQ(d.XKTexte.Caption, ProgrammEintrag(id)->Caption);
        EXPECT_EQ(d.XKTexte.Schlagworte, ProgrammEintrag(id)->Schlagworte);
        EXPECT_EQ(d.XKTexte.Beschreibung, ProgrammEintrag(id)->Beschreibung);
    }
}

/*
 * Tests the payment means logic in TZEV_ZMUDLogik and the store managers without a window.
 * Gutschein and Rabattschein build records the way the window would, setting the short code and
 * name first and then deriving the key and account names with KennungUndKontenSetzen. Pruefen runs
 * its checks in a fixed order, and the order test relies on it: each step fixes only the latest
 * complaint so the next message number shows. Buchen stores the record and, when accounting export
 * is allowed, creates any missing accounts for each client. A failure during creation leaves
 * neither accounts nor the record behind.
 */
#include "PaymentsTestHilfe.h"
#include "host/TParameter.h"
#include "host/managers/Zmtyco.h"
#include "payments/TZEV_ZMUDLogik.h"

namespace {
// Starts from the voucher template. The key and account names are derived only after the short
// code is set, because they are built from it.
TZEV_Zahlungsmittel_UserDef Gutschein(const QString& kuerzel = QStringLiteral("GS")) {
    TZEV_Zahlungsmittel_UserDef z = TZEV_ZMUDLogik::Vorlage();
    z.Kuerzel = kuerzel;
    z.Bezeichnung = QStringLiteral("Geschenkgutschein");
    TZEV_ZMUDLogik::KennungUndKontenSetzen(z);
    return z;
}
// Sets the discount coupon type on an empty record through TypSetzen, which also sets the type's
// dependent defaults.
TZEV_Zahlungsmittel_UserDef Rabattschein(const QString& kuerzel = QStringLiteral("GS")) {
    TZEV_Zahlungsmittel_UserDef z, u;
    TZEV_ZMUDLogik::TypSetzen(z, u, Zmtyco::CTypRabattschein);
    z.Kuerzel = kuerzel;
    z.Bezeichnung = QStringLiteral("Zehn Prozent");
    TZEV_ZMUDLogik::KennungUndKontenSetzen(z);
    return z;
}
}  // namespace

TEST_F(PaymentsTest, KeysAndAccountsFollowTypeAndShortCode) {
    const TZEV_Zahlungsmittel_UserDef g = Gutschein();
    const QString tg = Zmtyco::Zeichen(TZEV_ZMCode::Typ, Zmtyco::CTypGutschein);
    // The key is the type's character followed by the short code, e.g. that character and "GS".
    // Kennung2 is the same.
    EXPECT_EQ(g.Kennung, tg + "GS");
    EXPECT_EQ(g.Kennung2, g.Kennung);
    // Both voucher accounts are the key with a prefix: "KBERV_" for the till account and "VERRK_"
    // for the clearing account.
    EXPECT_EQ(g.KassKonto, "KBERV_" + tg + "GS");
    EXPECT_EQ(g.VerrKonto, "VERRK_" + tg + "GS");
    const TZEV_Zahlungsmittel_UserDef r = Rabattschein();
    const QString tr = Zmtyco::Zeichen(TZEV_ZMCode::Typ, Zmtyco::CTypRabattschein);
    EXPECT_EQ(r.VerrKonto, "ERLMI_" + tr + "GS");
    // A discount coupon gets no till account.
    EXPECT_TRUE(r.KassKonto.isEmpty());
    // The same short code gives different keys because the type character differs.
    EXPECT_NE(g.Kennung, r.Kennung);  // the same short code for both types
}

TEST_F(PaymentsTest, CodeTablesRoundTripEveryCode) {
    for (TZEV_ZMCode art : {TZEV_ZMCode::Typ, TZEV_ZMCode::AktivKZ, TZEV_ZMCode::Steuerung, TZEV_ZMCode::CodeGen,
                            TZEV_ZMCode::Ausgabe, TZEV_ZMCode::Steuerrel, TZEV_ZMCode::Restbetrag})
        for (int c = 0; c <= Zmtyco::Hoechster(art); ++c) EXPECT_EQ(Zmtyco::Code(art, Zmtyco::Zeichen(art, c)), c);
    // An unknown character maps to 0.
    EXPECT_EQ(Zmtyco::Code(TZEV_ZMCode::Typ, QChar('?')), 0);
}

TEST_F(PaymentsTest, ValidationRunsInItsOrder) {
    TZEV_ZMUDMani mani;
    mani.ZMUD_Buchen(Gutschein(QStringLiteral("ALT")), true);
    // Gives the stored voucher "ALT" a posting. The edit check at the end needs this.
    Zahlung(Gutschein(QStringLiteral("ALT")).Kennung);
    bool gefragt = false;
    // Records that the question was asked and answers No, which turns the result into a refusal.
    const auto frage = [&] {
        gefragt = true;
        return false;
    };
    const auto pruefe = [&](const TZEV_Zahlungsmittel_UserDef& z, bool neu, bool altVerk = false,
                            const TZEV_Zahlungsmittel_UserDef& alt = {}) {
        // The argument order of Pruefen is record, old record, new flag, manager, fourth flag,
        // question.
        return TZEV_ZMUDLogik::Pruefen(z, alt, neu, mani, altVerk, frage);
    };
    TZEV_Zahlungsmittel_UserDef z;
    // An empty record gives 3004.
    EXPECT_EQ(pruefe(z, true).Meldung, 3004);
    z.Typ = Zmtyco::CTypGutschein;
    z.BonText.clear();
    // With a type but no receipt text, the result is 3005.
    EXPECT_EQ(pruefe(z, true).Meldung, 3005);
    z.Kuerzel = QStringLiteral("ALT");
    TZEV_ZMUDLogik::KennungUndKontenSetzen(z);
    // The short code "ALT" gives a key that is already stored; without a name the result is 3016,
    // and with one it is 3009.
    EXPECT_EQ(pruefe(z, true).Meldung, 3016);
    z.Bezeichnung = QStringLiteral("Alt");
    EXPECT_EQ(pruefe(z, true).Meldung, 3009);
    z.Kuerzel = QStringLiteral("NEU");
    TZEV_ZMUDLogik::KennungUndKontenSetzen(z);
    // Active nowhere: instead of a message number, the question is asked, and No refuses with the
    // field named "Aktiv".
    z.Aktiv = Zmtyco::CAktivNirgends;
    const TZMUDPruefung p = pruefe(z, true);
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(p.Abgelehnt);
    EXPECT_EQ(p.Feld, "Aktiv");
    z.Aktiv = Zmtyco::CAktivBeide;
    // From here on, each step gives the next number: 3017, 3013, 3014, 3015 and 3008.
    EXPECT_EQ(pruefe(z, true).Meldung, 3017);
    z.BonText = QStringLiteral("Gutschein");
    EXPECT_EQ(pruefe(z, true).Meldung, 3013);
    z.GS.Ausgabe = 1;
    EXPECT_EQ(pruefe(z, true).Meldung, 3014);
    z.GS.Rest = 1;
    EXPECT_EQ(pruefe(z, true).Meldung, 3015);
    z.GS.Steuer = Zmtyco::CSteuerrelevant;
    EXPECT_EQ(pruefe(z, true).Meldung, 3008);
    z.GS.Nummer = Zmtyco::CNummerOhne;
    z.GS.InterneNr = true;
    // The same record gives 3011 when the fourth flag is true and 3012 when it is false.
    EXPECT_EQ(pruefe(z, true, true).Meldung, 3011);
    EXPECT_EQ(pruefe(z, true).Meldung, 3012);
    z.GS.MwSt = 19;
    // With a VAT rate set, no check fails.
    EXPECT_TRUE(pruefe(z, true).Gueltig());
    // editing a voucher with postings: the name may change, its counting flag not
    TZEV_Zahlungsmittel_UserDef alt;
    ASSERT_TRUE(mani.ZMUD_Kennung_2_ZMUD(Gutschein(QStringLiteral("ALT")).Kennung, alt));
    TZEV_Zahlungsmittel_UserDef e = alt;
    e.Bezeichnung = QStringLiteral("Neuer Name");
    // On an edit, the changed name is accepted.
    EXPECT_TRUE(pruefe(e, false, false, alt).Gueltig());
    e.GS.Zaehlen = !alt.GS.Zaehlen;
    // A flipped counting flag is refused with 3010 because "ALT" has postings.
    EXPECT_EQ(pruefe(e, false, false, alt).Meldung, 3010);
}

TEST_F(PaymentsTest, DiscountCouponNeedsOnlyTypeShortCodeAndName) {
    TZEV_ZMUDMani mani;
    TZEV_Zahlungsmittel_UserDef r = Rabattschein();
    r.Aktiv = Zmtyco::CAktivBeide;
    // With type, short code and name set, a discount coupon passes. The window shows no voucher
    // panel, and TypSetzen has set no issue and not tax-relevant.
    EXPECT_TRUE(TZEV_ZMUDLogik::Pruefen(r, {}, true, mani, true, [] { return false; }).Gueltig());
    EXPECT_FALSE(TZEV_ZMUDLogik::Steuerung(TZMUDModus::CNeuanlage, r).GutscheinPanel);
    EXPECT_EQ(r.GS.Ausgabe, Zmtyco::CAusgabeKeine);
    EXPECT_EQ(r.GS.Steuer, Zmtyco::CNichtSteuerrelevant);
}

TEST_F(PaymentsTest, ChangesPullDependentFieldsAlong) {
    TZEV_Zahlungsmittel_UserDef z = Gutschein();
    z.Freigeschaltet = true;
    z.GS.Steuer = 0;
    // Choosing no issue forces the record to be not tax-relevant.
    TZEV_ZMUDLogik::AusgabeSetzen(z, Zmtyco::CAusgabeKeine);
    EXPECT_EQ(z.GS.Steuer, Zmtyco::CNichtSteuerrelevant);
    TZEV_ZMUDLogik::AusgabeSetzen(z, 1);
    // Choosing a numbering fills an empty format with the short code, "GS". Choosing CNummerOhne
    // clears it again.
    TZEV_ZMUDLogik::NummerSetzen(z, 1);
    EXPECT_EQ(z.GS.Format, "GS");  // an empty format starts as the short code
    TZEV_ZMUDLogik::NummerSetzen(z, Zmtyco::CNummerOhne);
    EXPECT_TRUE(z.GS.Format.isEmpty());
    z.GS.MwSt = 19;
    // Not tax-relevant resets the VAT rate from 19 to 0.
    TZEV_ZMUDLogik::SteuerSetzen(z, Zmtyco::CNichtSteuerrelevant);
    EXPECT_EQ(z.GS.MwSt, 0);
    z.GS.Drucken = true;
    // Turning the internal number off also turns printing off.
    TZEV_ZMUDLogik::InterneNrSetzen(z, false);
    EXPECT_FALSE(z.GS.Drucken);
    // Only the first area ticked gives CAktivBereich1. No area gives CAktivNirgends.
    EXPECT_EQ(TZEV_ZMUDLogik::AktivCode(true, false), Zmtyco::CAktivBereich1);
    EXPECT_EQ(TZEV_ZMUDLogik::AktivCode(false, false), Zmtyco::CAktivNirgends);
}

TEST_F(PaymentsTest, StoreKeepsRecordsAndRefusesWhatItCannotKeep) {
    TZEV_ZMUDMani mani;
    TZEV_Zahlungsmittel_UserDef g = Gutschein();
    g.GS.Format = QStringLiteral("CC-99");
    mani.ZMUD_Buchen(g, true);
    TZEV_Zahlungsmittel_UserDef gelesen;
    ASSERT_TRUE(mani.ZMUD_Kennung_2_ZMUD(g.Kennung, gelesen));
    g.Freigeschaltet = true;  // set by the store
    // The record reads back equal once Freigeschaltet is set, which the store does itself.
    EXPECT_EQ(gelesen, g);
    EXPECT_THROW(mani.ZMUD_Buchen(g, true), Exception);  // taken
    TZEV_Zahlungsmittel_UserDef b = Gutschein(QStringLiteral("ZULANGESK"));
    // Refused in turn: a nine-character short code, a key that does not match the short code, and
    // the format "AB".
    EXPECT_THROW(mani.ZMUD_Buchen(b, true), Exception);
    b = Gutschein(QStringLiteral("X"));
    b.Kennung = QStringLiteral("FALSCH");
    EXPECT_THROW(mani.ZMUD_Buchen(b, true), Exception);
    b = Gutschein(QStringLiteral("X"));
    b.GS.Format = QStringLiteral("AB");
    EXPECT_THROW(mani.ZMUD_Buchen(b, true), Exception);
    // After the four refusals, only the first record is stored.
    EXPECT_EQ(mani.ZMUDListe().size(), 1);
    // the system's voucher is locked; a payment means with postings stays
    mani.ZMUD_Buchen(Gutschein(QStringLiteral("GUTSCH")), true);
    // "GUTSCH" is the system's voucher and cannot be deleted.
    EXPECT_THROW(mani.ZMUD_Loeschen(Gutschein(QStringLiteral("GUTSCH")).Kennung), Exception);
    Zahlung(g.Kennung);
    // Once g has a posting, deleting it is refused, and both records remain.
    EXPECT_THROW(mani.ZMUD_Loeschen(g.Kennung), Exception);
    EXPECT_EQ(mani.ZMUDListe().size(), 2);
}

TEST_F(PaymentsTest, WithoutAccountingExportNoAccountIsCreated) {
    TParameter::SetBooleanValueByName(QStringLiteral("FIBUKASB"), false);
    ASSERT_FALSE(TZEV_ZMUDLogik::FiBuExportKassenberichtErlaubt());
    TZEV_ZMUDBuchMani mani;
    // With export off, Buchen stores the record, creates no account and returns false.
    EXPECT_FALSE(TZEV_ZMUDLogik::Buchen(mani, Gutschein(), true, false, {{1, 1}, {2, 1}}));
    EXPECT_TRUE(Konten().isEmpty());
    EXPECT_EQ(mani.ZMUDListe().size(), 1);
}

TEST_F(PaymentsTest, MissingAccountsAreCreatedForEveryClientWithTheRecord) {
    TZEV_ZMUDBuchMani mani;
    // Both voucher accounts are created for each client in the list, four in all, and Buchen
    // returns true.
    EXPECT_TRUE(TZEV_ZMUDLogik::Buchen(mani, Gutschein(), true, true, {{1, 1}, {2, 1}}));
    const QString t = Zmtyco::Zeichen(TZEV_ZMCode::Typ, Zmtyco::CTypGutschein);
    QStringList erwartet{"1:KBERV_" + t + "GS", "1:VERRK_" + t + "GS", "2:KBERV_" + t + "GS", "2:VERRK_" + t + "GS"};
    QStringList ist = Konten();
    ist.sort();
    EXPECT_EQ(ist, erwartet);
    // a second payment means whose accounts exist creates nothing
    EXPECT_FALSE(TZEV_ZMUDLogik::Buchen(mani, Rabattschein(QStringLiteral("R")), true, false, {{1, 1}}));
}

TEST_F(PaymentsTest, FailedAccountCreationPostsNothing) {
    KontenMitFehler konten(3);  // the first account of the second client fails
    TZEV_ZMUDBuchMani mani(&konten);
    // Client 1's two creations pass, and the third attempt throws.
    EXPECT_ANY_THROW(TZEV_ZMUDLogik::Buchen(mani, Gutschein(), true, true, {{1, 1}, {2, 1}}));
    EXPECT_EQ(konten.Anlagen(), 3);
    // The two accounts already created are gone, and the record was not stored.
    EXPECT_TRUE(Konten().isEmpty());
    EXPECT_TRUE(mani.ZMUDListe().isEmpty());
}

// Only countries with a branch count: "D" through branch 1 and "CH" through branch 10. A rate of 0
// is not listed.
TEST_F(PaymentsTest, VatChoiceTakesTheBranchCountriesFirstRowPerRate) {
    MwSt(QStringLiteral("D"), QStringLiteral("V"), 19, 40000);
    MwSt(QStringLiteral("D"), QStringLiteral("E"), 7, 40000);
    // The 7% rate occurs in both countries. The row with the earlier date, 30000, is the one
    // listed.
    MwSt(QStringLiteral("CH"), QStringLiteral("N"), 7, 30000);  // older: wins the key 700
    MwSt(QStringLiteral("CH"), QStringLiteral("O"), 0, 30000);
    MwSt(QStringLiteral("A"), QStringLiteral("V"), 20, 30000);  // no branch in Austria
    const QList<TZMUDMwSt> l = TZEV_ZMUDLogik::MwStListe();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Wert, "7.00");  // "   7,00" sorts before "  19,00"
    // Wert uses a dot as its decimal sign, unlike the sort text.
    EXPECT_EQ(l[1].Wert, "19.00");
    EXPECT_TRUE(l[0].Text.contains("Land:CH")) << l[0].Text.toStdString();
}

/*
 * Tests the frames that show lists of switches, one row per entry, with a hidden column 3 holding
 * each row's index. They cover the cash-drawer payment means, customer features, payments in and
 * out, remark source, open items, and groups of boolean switches from the catalogue. The helpers
 * read visible rows and headers and toggle a switch by row index. Each test edits through a frame,
 * saves, and loads the settings back per till, so it can check what was stored and what kept its
 * default. The last tests check the catalogue texts and the compact serialised form of switch
 * rows.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Bemerkung.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_EinAuszahlungen.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Kassenlade.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_Merkmale.h"
#include "acfg/verk/TZEV_ACfg_EditFrame_OffenPostenZeigen.h"
#include "acfg/verk/TZEV_EditFrame_MultBoolParms.h"
#include "host/Exception.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/acfg/TZEV_ACfg_Verk_Schalter.h"
#include "host/acfg/TZEV_BooleanParmConfigBase.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
constexpr int CKasse = 11;  // a till of the demo

// The captions (column 0) and indices (column 3) of the rows the user sees.
QStringList Sichtbar(const TZEV_ACfg_SchalterListeFrame& f, int spalte = 0) {
    QStringList out;
    for (int i = 0; i < f.vtList->Rows().Count(); ++i)
        if (!f.vtList->isRowHidden(i, QModelIndex())) out << f.vtList->Rows().Row(i).Text(spalte);
    return out;
}
QStringList Ueberschriften(const TZEV_ACfg_SchalterListeFrame& f) {
    QStringList out;
    for (const TVRColumn& c : f.vtList->Columns()) out << c.Header;
    return out;
}
// Toggles the switch of the row with the index as a click would.
void Schalte(TZEV_ACfg_SchalterListeFrame& f, int index) {
    // ZeileVon finds the row by its stored index, not its position, so this still works when the
    // display order differs from the index order.
    ASSERT_TRUE(f.vtList->SchalteHaken(f.ZeileVon(index), TZEV_ACfg_SchalterListeFrame::CSpalteSchalter)) << index;
}
}  // namespace

TEST_F(ACfgVerkTest, KassenladeListsAll44PaymentMeansInOrderAndSavesWhatWasToggled) {
    // Names the second user-defined means before the frame is built.
    TParameter::SetStringValueByName(QStringLiteral("ZMUSER2"), QStringLiteral("Hausgutschein"));
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_Kassenlade>(66, CKasse, [](TZEV_ACfg_EditFrame_Kassenlade& f) {
        EXPECT_EQ(Ueberschriften(f), QStringList({"Zahlungsmittel", "Kassenlade öffnen", "Beschreibung", ""}));
        EXPECT_FALSE(f.vtList->IsColumnVisible(3));
        const QStringList nummern = Sichtbar(f, 3);
        // All 44 means show, in index order 1 to 44.
        ASSERT_EQ(nummern.size(), 44);
        for (int i = 0; i < 44; ++i) EXPECT_EQ(nummern[i], QString::number(i + 1));
        // The user-defined means: the first caption is empty, so all five show their short codes.
        EXPECT_EQ(f.ZeileVon(35)->Text(2), "UZM1");
        EXPECT_EQ(f.ZeileVon(36)->Text(2), "UZM2");
        EXPECT_EQ(f.ZeileVon(3)->Text(0), "EC");
        // Cash opens the drawer by default; means 3 does not.
        EXPECT_TRUE(f.Schalter(1));   // cash opens by default
        EXPECT_FALSE(f.Schalter(3));
        Schalte(f, 3);
        Schalte(f, 1);
        // One “immer” box is switched off and another on, so the save shows both directions.
        f.chbBeiStornoImmer->setChecked(false);
        f.chbBeiBelegtypReservierungImmer->setChecked(true);
    }));
    const auto k = Lade<TZEV_ACfg_Verk_Kassenlade>(66, CKasse);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->KassenladeOeffnenGet(3));
    EXPECT_FALSE(k->KassenladeOeffnenGet(1));
    // Means 2 was not toggled and keeps its default of on.
    EXPECT_TRUE(k->KassenladeOeffnenGet(2));
    EXPECT_FALSE(k->BeiStornoImmer);
    // This flag was not touched and keeps its default of on.
    EXPECT_TRUE(k->BeiRueckgabenImmer);
    EXPECT_TRUE(k->BeiBelegtypReservierungImmer);
    // Another till keeps its defaults.
    EXPECT_TRUE(Lade<TZEV_ACfg_Verk_Kassenlade>(66, 12)->KassenladeOeffnenGet(1));

    // Named user-defined means show their names; an unnamed one its short code.
    TParameter::SetStringValueByName(QStringLiteral("ZMUSER1"), QStringLiteral("Firmengutschein"));
    auto frame = NeuerFrame<TZEV_ACfg_EditFrame_Kassenlade>(66);
    frame->Konfig_2_Frame(*k);
    EXPECT_EQ(frame->ZeileVon(35)->Text(2), "Firmengutschein");
    EXPECT_EQ(frame->ZeileVon(36)->Text(2), "Hausgutschein");
    EXPECT_EQ(frame->ZeileVon(37)->Text(2), "UZM3");
    // The caption column keeps the short code; only column 2 shows the name.
    EXPECT_EQ(frame->ZeileVon(35)->Text(0), "UZM1");
    EXPECT_TRUE(frame->chbBeiBelegtypReservierungImmer->isChecked());
}

TEST_F(ACfgVerkTest, MerkmaleShowTheTillsOrderAndWriteBackByIndex) {
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_Merkmale>(41, CKasse, [](TZEV_ACfg_EditFrame_Merkmale& f) {
        EXPECT_EQ(Ueberschriften(f).mid(0, 3), QStringList({"Kundenmerkmal", "Aktiviert", "Beschreibung"}));
        // Rows follow the till's order, so index 4 shows between 1 and 2.
        EXPECT_EQ(Sichtbar(f, 3), QStringList({"0", "1", "4", "2", "3"}));
        Schalte(f, 4);
        Schalte(f, 0);
    }));
    const auto k = Lade<TZEV_ACfg_Verk_Merkmale>(41, CKasse);
    // Toggling switched feature 0 off and feature 4 on. Features 1 and 2 keep their defaults.
    EXPECT_FALSE(k->Schalter(0));
    EXPECT_TRUE(k->Schalter(1));
    EXPECT_FALSE(k->Schalter(2));
    EXPECT_TRUE(k->Schalter(4));
}

TEST_F(ACfgVerkTest, EinAuszahlungenHideTheGiftCardKindsAndStoreThemOffOnlyWhenWritten) {
    TParameter::SetBooleanValueByName(QStringLiteral("VERAGUTS"), false);
    TParameter::SetBooleanValueByName(QStringLiteral("USEBSW"), false);
    auto k = NeuesObjekt<TZEV_ACfg_Verk_EinAuszahlungen>(67);
    k->Set_EinAus(5, true);
    k->Set_EinAus(6, true);
    k->Set_EinAus(19, true);
    // The three gift-card kinds are stored as on for the till before any frame shows them.
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(*k, {CKasse}));

    auto frame = NeuerFrame<TZEV_ACfg_EditFrame_EinAuszahlungen>(67);
    frame->Konfig_2_Frame(*k);
    EXPECT_EQ(Ueberschriften(*frame).mid(0, 3), QStringList({"Ein- und Auslagen", "Aktiviert", "Beschreibung"}));
    const QStringList gezeigt = Sichtbar(*frame, 3);
    // With VERAGUTS off, 17 kinds show and 5, 6 and 19 are hidden.
    EXPECT_EQ(gezeigt.size(), 17);
    EXPECT_FALSE(gezeigt.contains("5") || gezeigt.contains("6") || gezeigt.contains("19"));
    // Showing changed nothing ...
    EXPECT_TRUE(k->Get_EinAus(5) && k->Get_EinAus(6) && k->Get_EinAus(19));
    // ... a confirmed edit stores the hidden kinds off.
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_EinAuszahlungen>(67, CKasse, [](auto& f) { Schalte(f, 2); }));
    const auto gespeichert = Lade<TZEV_ACfg_Verk_EinAuszahlungen>(67, CKasse);
    // Saving writes every hidden kind as off, not only the kind that was toggled.
    EXPECT_FALSE(gespeichert->Get_EinAus(5) || gespeichert->Get_EinAus(6) || gespeichert->Get_EinAus(19));
    EXPECT_TRUE(gespeichert->Get_EinAus(0));
    // Kind 2 was off before the click turned it on.
    EXPECT_TRUE(gespeichert->Get_EinAus(2));

    // With the gift card in use its kinds are offered and kept.
    TParameter::SetBooleanValueByName(QStringLiteral("VERAGUTS"), true);
    k->Set_EinAus(5, true);
    auto frame2 = NeuerFrame<TZEV_ACfg_EditFrame_EinAuszahlungen>(67);
    frame2->Konfig_2_Frame(*k);
    EXPECT_TRUE(Sichtbar(*frame2, 3).contains("5"));
    ASSERT_TRUE(frame2->Frame_2_Konfig(*k));
    EXPECT_TRUE(k->Get_EinAus(5));
    // Kind 19 is still stored off, so it is not governed by VERAGUTS alone.
    EXPECT_FALSE(k->Get_EinAus(19));
}

TEST_F(ACfgVerkTest, BemerkungOpensTheSourceOnlyWhileTheSwitchIsOn) {
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_Bemerkung>(88, CKasse, [](TZEV_ACfg_EditFrame_Bemerkung& f) {
        EXPECT_EQ(Ueberschriften(f).mid(0, 3), QStringList({"Artikeltexte", "Aktiviert", "Beschreibung"}));
        // The source combo is enabled only while switch 0 is on.
        EXPECT_FALSE(f.cbQuelle->isEnabled());
        Schalte(f, 0);
        EXPECT_TRUE(f.cbQuelle->isEnabled());
        f.cbQuelle->setCurrentIndex(2);
    }));
    const auto k = Lade<TZEV_ACfg_Verk_Bemerkung>(88, CKasse);
    EXPECT_TRUE(k->Schalter(0));
    // Combo index 2 is stored as source 3.
    EXPECT_EQ(k->Quelle, 3);
    EXPECT_EQ(k->WertText(), "Bemerkung aus dem Artikelstamm");
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_Bemerkung>(88, CKasse, [](TZEV_ACfg_EditFrame_Bemerkung& f) {
        EXPECT_EQ(f.cbQuelle->currentText(), "Bemerkung aus dem Artikelstamm");
        Schalte(f, 0);
        EXPECT_FALSE(f.cbQuelle->isEnabled());
    }));
    // With the switch off, the value text reports no remark, whatever source is stored.
    EXPECT_EQ(Lade<TZEV_ACfg_Verk_Bemerkung>(88, CKasse)->WertText(), "keine Bemerkung");
}

TEST_F(ACfgVerkTest, OffenePostenRoundTrip) {
    ASSERT_TRUE(Bearbeite<TZEV_ACfg_EditFrame_OffenPostenZeigen>(71, CKasse, [](auto& f) {
        // All three kinds of open items show by default.
        EXPECT_TRUE(f.chbGutscheine->isChecked() && f.chbGutschriften->isChecked() && f.chbBoni->isChecked());
        f.chbGutschriften->setChecked(false);
    }));
    const auto k = Lade<TZEV_ACfg_Verk_OffenPostenZeigen>(71, CKasse);
    EXPECT_TRUE(k->Gutscheine && k->Boni);
    EXPECT_FALSE(k->Gutschriften);
    // The value text lists the kinds still on, joined by commas.
    EXPECT_EQ(k->WertText(), "Gutscheine, Boni");
}

TEST_F(ACfgVerkTest, SwitchGroupsShowCatalogueTextsAndStoreEachMember) {
    ASSERT_TRUE(Bearbeite<TZEV_EditFrame_MultBoolParms>(58, CKasse, [](TZEV_EditFrame_MultBoolParms& f) {
        EXPECT_EQ(Ueberschriften(f).mid(0, 3), QStringList({"Ablaufsteuerung", "Aktiviert", "Beschreibung"}));
        // Group 58 lists its members 59 to 63, each with the caption and description from the
        // catalogue.
        EXPECT_EQ(Sichtbar(f, 3), QStringList({"59", "60", "61", "62", "63"}));
        EXPECT_EQ(f.ZeileVon(59)->Text(0), "Verkäufer bei jedem Bon abfragen");
        EXPECT_TRUE(f.ZeileVon(59)->Text(2).startsWith("Die Kasse fragt zu Beginn jedes Bons"));
        // Switch 61 is on by default, so toggling it stores “N”.
        EXPECT_TRUE(f.Schalter(61));
        Schalte(f, 59);
        Schalte(f, 61);
    }));
    const auto verkaeufer = Lade<TZEV_BooleanParmConfigBase>(59, CKasse);
    EXPECT_EQ(verkaeufer->WertJN(), "J");
    EXPECT_EQ(Lade<TZEV_BooleanParmConfigBase>(61, CKasse)->WertJN(), "N");
    // Member 60 was not touched and is stored as “N”.
    EXPECT_EQ(Lade<TZEV_BooleanParmConfigBase>(60, CKasse)->WertJN(), "N");

    ASSERT_TRUE(Bearbeite<TZEV_EditFrame_MultBoolParms>(45, CKasse, [](TZEV_EditFrame_MultBoolParms& f) {
        EXPECT_EQ(Sichtbar(f, 3), QStringList({"46", "47", "48", "49"}));
        Schalte(f, 49);
    }));
    EXPECT_EQ(Lade<TZEV_BooleanParmConfigBase>(49, CKasse)->WertText(), "Ja");
    // Member 46 on till 12 keeps its default of “Ja”.
    EXPECT_EQ(Lade<TZEV_BooleanParmConfigBase>(46, 12)->WertText(), "Ja");  // untouched default
}

TEST_F(ACfgVerkTest, SwitchCataloguesTextsAreNoProgramParameters) {
    const TQLN_Parm_Def* d = TQLN_Parm_Katalog::ParmWert_Def_ByKennung(QStringLiteral("vkjebon"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Bezeichnung, "Verkäufer bei jedem Bon abfragen");
    // The switch text is found by its lower-case key but is no program parameter under the
    // upper-case name.
    EXPECT_FALSE(TQLN_Parm_Katalog::Daten().Parms.contains("VKJEBON"));
    for (const TZEV_BoolParmDef& b : CZEV_BoolParms)
        EXPECT_NE(TQLN_Parm_Katalog::ParmWert_Def_ByKennung(QString::fromLatin1(b.Kennung)), nullptr) << b.Kennung;
    TQLN_Parm_KatalogDaten k;
    // An ACFG line that reuses the key X already taken by a PARM line makes loading throw.
    EXPECT_THROW(k.Lade(QStringLiteral("GRUPPE|A|A|A\nPARM|X|X|*|2|1|||N|N|X\nACFG|X|Doppelt|Text"), "Test"),
                 Exception);
}

TEST_F(ACfgVerkTest, SwitchRowsAreStoredCanonicallyAndBrokenTextsAreRefused) {
    auto a = NeuesObjekt<TZEV_ACfg_Verk_Kassenlade>(66);
    auto b = NeuesObjekt<TZEV_ACfg_Verk_Kassenlade>(66);
    a->KassenladeOeffnenSet(44, true);
    a->KassenladeOeffnenSet(44, false);
    // Switching means 44 on and off again leaves the same text as a fresh object.
    EXPECT_EQ(a->Serialisieren(), b->Serialisieren());
    a->KassenladeOeffnenSet(45, true);  // no such payment means
    // Means 45 does not exist, so setting it changes nothing that Compare sees.
    EXPECT_EQ(a->Compare(*b), 0);
    a->KassenladeOeffnenSet(3, true);
    a->KassenladeOeffnenSet(4, true);
    // The switched-on means are written as a compact list on one “An=” line.
    EXPECT_TRUE(a->Serialisieren().contains("\nAn=0-3,9\n")) << a->Serialisieren().toStdString();
    const auto gelesen = a->Klasse().AusText(66, a->Serialisieren());
    EXPECT_EQ(gelesen->Compare(*a), 0);
    QString kaputt = a->Serialisieren();
    kaputt.replace("An=0-3,9", "An=0-3,44");
    // A list naming an entry the reader does not accept makes AusText throw instead of loading.
    EXPECT_THROW(a->Klasse().AusText(66, kaputt), Exception);
    // The value text lists the means that open the drawer, then the flags that always open it.
    EXPECT_EQ(a->WertText(), "BAR, SCHECK, EC, KK, FW; immer bei Rücknahme, Storno");
}

// Formula fields of article management: the identifier rules, the manager's
// store, the field tree and the window's posting as the user drives it.

#include "articles/TZEV_Artv_FF_Def.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
TZEV_Artv_FF_Pruefung Pruefe(TZEV_Artv_FF_Eingabe& e, const TZEV_Artv_Formelfelder_Mani& m) {
    // The reason is discarded. The check may fill in the short name, the long name and the
    // identifier of the input it gets.
    QString grund;
    return Check_FeldDaten(e, m, grund);
}
}  // namespace

TEST(ArtvFormelfelder, KennungAusBezeichnung) {
    using M = TZEV_Artv_Formelfelder_Mani;
    // Letters are upper-cased, blanks and signs dropped, umlauts and ß spelled out, and the result
    // is cut to 20 characters. Text with no letters or digits gives an empty identifier.
    EXPECT_EQ(M::KennungAusBezeichnung("Rohertrag in %"), "ROHERTRAGIN");
    EXPECT_EQ(M::KennungAusBezeichnung("Größe/Übermaß 2"), "GROESSEUEBERMASS2");
    EXPECT_EQ(M::KennungAusBezeichnung("Abverkaufsquote Vergleichszeitraum"), "ABVERKAUFSQUOTEVERGL");  // 20
    EXPECT_EQ(M::KennungAusBezeichnung("%-/"), "");
    // An empty result means accepted. Blank, hyphen, lower case and more than 20 characters each
    // return a reason.
    EXPECT_EQ(M::KennungPruefen("MARGE1"), "");
    EXPECT_FALSE(M::KennungPruefen("").isEmpty());
    EXPECT_FALSE(M::KennungPruefen("MARGE-1").isEmpty());
    EXPECT_FALSE(M::KennungPruefen("marge").isEmpty());
    EXPECT_FALSE(M::KennungPruefen(QString(21, u'A')).isEmpty());
}

TEST(ArtvFormelfelder, PruefungDerEingaben) {
    TestDatenbank::Oeffne();
    TZEV_Artv_Formelfelder_Mani m;
    ASSERT_TRUE(m.Save_Formel("[1201:0] - [1203:0]", "ROHERTRAG", "Rohertrag", "Rohertrag", zgSumme));

    // With the fourth flag set, the identifier is derived from the long name. With it clear, a
    // blank identifier stays blank.
    TZEV_Artv_FF_Eingabe leer{"", "  ", "", true, true};
    EXPECT_EQ(Pruefe(leer, m), TZEV_Artv_FF_Pruefung::Leer);

    TZEV_Artv_FF_Eingabe nurLang{"", "Marge in Prozent", "", true, true};
    EXPECT_EQ(Pruefe(nurLang, m), TZEV_Artv_FF_Pruefung::Ok);
    EXPECT_EQ(nurLang.Kurz, "Marge in Prozent");  // the short name takes the long one
    EXPECT_EQ(nurLang.Kennung, "MARGEINPROZENT");

    TZEV_Artv_FF_Eingabe nurKurz{"", "", "Marge", false, true};
    EXPECT_EQ(Pruefe(nurKurz, m), TZEV_Artv_FF_Pruefung::Ok);
    EXPECT_EQ(nurKurz.Lang, "Marge");
    EXPECT_EQ(nurKurz.Kennung, "");  // passed on blank; the manager refuses it

    // "Rohertrag" derives ROHERTRAG, which is already stored. A typed identifier is upper-cased
    // before it is compared.
    TZEV_Artv_FF_Eingabe doppelt{"", "Rohertrag", "", true, true};
    EXPECT_EQ(Pruefe(doppelt, m), TZEV_Artv_FF_Pruefung::Doppelt);
    TZEV_Artv_FF_Eingabe getippt{"rohertrag", "Anderer Name", "", false, true};  // case ignored
    EXPECT_EQ(Pruefe(getippt, m), TZEV_Artv_FF_Pruefung::Doppelt);
    EXPECT_EQ(getippt.Kennung, "ROHERTRAG");
    TZEV_Artv_FF_Eingabe unzulaessig{"ROH-ERTRAG", "Anderer Name", "", false, true};
    EXPECT_EQ(Pruefe(unzulaessig, m), TZEV_Artv_FF_Pruefung::Ungueltig);
    // "%%%" derives an empty identifier, which counts as invalid rather than blank.
    TZEV_Artv_FF_Eingabe keineZeichen{"", "%%%", "", true, true};
    EXPECT_EQ(Pruefe(keineZeichen, m), TZEV_Artv_FF_Pruefung::Ungueltig);

    // Change mode keeps the selected identifier, whatever the long name says.
    TZEV_Artv_FF_Eingabe aendern{"ROHERTRAG", "Rohertrag neu", "", true, false};
    EXPECT_EQ(Pruefe(aendern, m), TZEV_Artv_FF_Pruefung::Ok);
    EXPECT_EQ(aendern.Kennung, "ROHERTRAG");
}

TEST(ArtvFormelfelder, ManagerSpeichertUndVerweigert) {
    TestDatenbank::Oeffne();
    TZEV_Artv_Formelfelder_Mani m;
    // The arguments are formula, identifier, short name, long name and summation.
    ASSERT_TRUE(m.Save_Formel("[1102:0] / [1101:0]", "KALK", "Kalk.", "Kalkulation", zgDurchschnitt));
    ASSERT_TRUE(m.Save_Formel("[1201:0]", "AUMSATZ", "Umsatz", "Umsatz", zgSumme));
    // Refused with a message, nothing stored: blank identifier, bad formula, overlong name.
    TestMeldungen::Erwarte("Kennung");
    EXPECT_FALSE(m.Save_Formel("1", "", "x", "x", zgKeine));
    TestMeldungen::Erwarte("Formel ist ungültig");
    EXPECT_FALSE(m.Save_Formel("[1002:0] + 1", "TEXT", "x", "x", zgKeine));
    TestMeldungen::Erwarte("höchstens 40");
    EXPECT_FALSE(m.Save_Formel("1", "LANG", "x", QString(41, u'x'), zgKeine));

    TZEV_Artv_Formelfelder_Mani neu;
    neu.Load_Data();
    // A fresh manager reads the store again. Index 0 is AUMSATZ even though it was saved second,
    // and lookup ignores case.
    ASSERT_EQ(neu.FormelFelder_Anzahl(), 2);
    EXPECT_EQ(neu.FormelFeld(0).Kennung, "AUMSATZ");
    const auto* k = neu.Formelfeld("kalk");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Formel, "[1102:0] / [1101:0]");
    EXPECT_EQ(k->Summierung, zgDurchschnitt);

    // Saving an existing identifier replaces that entry, so the count stays at 2. A second delete
    // of the same entry is refused with a box.
    ASSERT_TRUE(neu.Save_Formel("[1102:0] / [1101:0] * 100", "KALK", "Kalk.", "Kalkulation %", zgKeine));  // replaces
    EXPECT_EQ(neu.FormelFelder_Anzahl(), 2);
    ASSERT_TRUE(neu.Delete_Formel("KALK"));
    TestMeldungen::Erwarte("gibt es nicht mehr");
    EXPECT_FALSE(neu.Delete_Formel("KALK"));
    m.Load_Data();
    EXPECT_EQ(m.FormelFelder_Anzahl(), 1);
}

TEST(ArtvFormelfelder, FeldbaumMitZeitraeumen) {
    const auto baum = FeldBaum(TQLN_FeldKatalog::Standard());
    const auto umsatz = std::find_if(baum.begin(), baum.end(), [](const auto& z) { return z.FKId == 1201; });
    ASSERT_NE(umsatz, baum.end());
    // The field and its four periods: five references.
    EXPECT_EQ(umsatz->Bezug, "[1201:-1]");
    ASSERT_EQ(umsatz->Kinder.size(), 4);
    EXPECT_EQ(umsatz->Kinder[0].Name, "Auswertungszeitraum");
    EXPECT_EQ(umsatz->Kinder[0].Bezug, "[1201:0]");
    EXPECT_EQ(umsatz->Kinder[2].Name, "2-ter Vergleichszeitraum");
    EXPECT_EQ(umsatz->Kinder[3].Bezug, "[1201:3]");
    const auto ek = std::find_if(baum.begin(), baum.end(), [](const auto& z) { return z.FKId == 1101; });
    ASSERT_NE(ek, baum.end());
    EXPECT_EQ(ek->Bezug, "[1101:0]");
    EXPECT_TRUE(ek->Kinder.isEmpty());
    // Only numbers: no text, key or date fields.
    for (const auto& z : baum) EXPECT_TRUE(TQLN_FeldKatalog::IstFormelDatenart(TQLN_FeldKatalog::Standard().Feld(z.FKId)->Datenart));
}

TEST(ArtvFormelfelder, FensterBuchtNeuUndMeldetDoppelte) {
    TestDatenbank::Oeffne();
    TZEV_Artv_FF_Def_Frm frm;
    // The window starts in new mode with an automatic identifier, so the identifier field is
    // locked.
    EXPECT_TRUE(frm.NeuModus());
    EXPECT_TRUE(frm.cbAutomatisch->isChecked());
    EXPECT_FALSE(frm.edKennung->isEnabled());

    // Mark "Umsatz / Auswertungszeitraum" and take it into the formula.
    TVRRow* umsatz = nullptr;
    // The field number is looked up in cell 2 of each row.
    for (int i = 0; i < frm.vtFelder->Rows().Count(); ++i)
        if (frm.vtFelder->Rows().Row(i).Cells.value(2).toInt() == 1201) umsatz = &frm.vtFelder->Rows().Row(i);
    ASSERT_TRUE(umsatz && umsatz->HasChildren());
    EXPECT_FALSE(umsatz->Checkable);
    TVRRow& zeitraum = umsatz->ChildList().Row(0);
    ASSERT_TRUE(frm.vtFelder->Model().setData(frm.vtFelder->IndexOfRow(&zeitraum), Qt::Checked, Qt::CheckStateRole));
    TVRRow& vergleich = umsatz->ChildList().Row(1);
    frm.vtFelder->Model().setData(frm.vtFelder->IndexOfRow(&vergleich), Qt::Checked, Qt::CheckStateRole);
    // Only periods can be marked, not the field itself, and marking a second period clears the
    // first one.
    EXPECT_EQ(zeitraum.Check, Qt::Unchecked);  // one mark at most
    frm.btnUebernehmenClick();
    EXPECT_EQ(frm.edFormel->text(), "[1201:1]");
    // The error label follows each edit of the formula and shows while the text does not compile.
    frm.edFormel->setText("[1201:0] / ");
    EXPECT_TRUE(frm.lblFehler->isVisibleTo(&frm));
    frm.edFormel->setText("[1201:0] / [1201:1] * 100");
    EXPECT_FALSE(frm.lblFehler->isVisibleTo(&frm));

    frm.edLang->setText("Umsatz zum Vorjahr");
    TestMeldungen::Erwarte("gültig und wird übernommen");  // 1042
    frm.btnBuchenClick();
    // Posting derived the identifier from the long name, copied the long name into the blank short
    // name, and added one row.
    EXPECT_EQ(frm.edKennung->text(), "UMSATZZUMVORJAHR");
    EXPECT_EQ(frm.edKurz->text(), "Umsatz zum Vorjahr");
    ASSERT_EQ(frm.vtFormeln->Rows().Count(), 1);
    EXPECT_TRUE(frm.NeuModus());  // stays in its mode

    // Posting the same input again in new mode is a duplicate (1041) and adds no row.
    TestMeldungen::Erwarte("UMSATZZUMVORJAHR");  // 1041: posting again in new mode
    frm.btnBuchenClick();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1041);
    EXPECT_EQ(frm.vtFormeln->Rows().Count(), 1);

    frm.btnNeuClick();  // both names blank: nothing, and nothing shown
    frm.edFormel->setText("1");
    const auto gezeigt = TestMeldungen::Gezeigt().size();
    // With both names blank, posting stores nothing and shows no box.
    frm.btnBuchenClick();
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), gezeigt);

    frm.edFormel->setText("(1");  // an invalid formula is refused with 1040
    frm.edLang->setText("Kaputt");
    TestMeldungen::Erwarte("ungültig und wird nicht übernommen");
    frm.btnBuchenClick();
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1040);
}

TEST(ArtvFormelfelder, FensterAendertUndLoescht) {
    TestDatenbank::Oeffne();
    ASSERT_TRUE(TZEV_Artv_Formelfelder_Mani().Save_Formel("[1201:0]", "UMS", "Ums.", "Umsatz", zgSumme));
    TZEV_Artv_FF_Def_Frm frm;
    ASSERT_EQ(frm.vtFormeln->Rows().Count(), 1);
    // Selecting a stored row switches to change mode and loads its identifier and summation.
    frm.vtFormeln->SelectRow(&frm.vtFormeln->Rows().Row(0));
    EXPECT_FALSE(frm.NeuModus());
    EXPECT_EQ(frm.edKennung->text(), "UMS");
    EXPECT_EQ(frm.cbSummierung->currentData().toInt(), int(zgSumme));
    EXPECT_FALSE(frm.cbAutomatisch->isEnabled());  // the key of a stored formula stays

    // The new long name is stored and shown in the list, while the identifier stays UMS.
    frm.edLang->setText("Umsatz gesamt");  // with "Automatisch vergeben" ticked the identifier still stays
    TestMeldungen::Erwarte("gültig");
    frm.btnBuchenClick();
    TZEV_Artv_Formelfelder_Mani m;
    m.Load_Data();
    ASSERT_EQ(m.FormelFelder_Anzahl(), 1);
    EXPECT_EQ(m.FormelFeld(0).BezLang, "Umsatz gesamt");
    EXPECT_EQ(frm.vtFormeln->Rows().Row(0).Text(0), "Umsatz gesamt");

    // The delete question names the formula. No keeps it; Yes removes it and returns the window to
    // new mode.
    TestMeldungen::Erwarte("Umsatz gesamt", mrNein);  // 1043 names the formula
    frm.btnLoeschenClick();
    EXPECT_EQ(frm.vtFormeln->Rows().Count(), 1);
    TestMeldungen::Erwarte("Umsatz gesamt", mrJa);
    frm.btnLoeschenClick();
    EXPECT_EQ(frm.vtFormeln->Rows().Count(), 0);
    EXPECT_TRUE(frm.NeuModus());
    m.Load_Data();
    EXPECT_EQ(m.FormelFelder_Anzahl(), 0);
}

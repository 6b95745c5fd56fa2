// The code tables' frame: keys that find every shown row again, deletes of
// stored rows the editor would refuse today, stored keys taken as stored, and
// values that make no sense below zero.

#include "testkit/TestTabelle.h"
#include "host/Exception.h"
#include "host/records/Tabkzfile.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Tggtyfile.h"
#include "host/records/Trmlfile.h"
#include "host/records/Tvkzfile.h"
#include "host/records/Tvrfile.h"
#include "host/records/Twhfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "tables/TXKABKZConfigurator.h"
#include "tables/TXKBVRConfigurator.h"
#include "tables/TXKDIKZConfigurator.h"
#include "tables/TXKDruckerTypenConfigurator.h"
#include "tables/TXKFEConfigurator.h"
#include "tables/TXKGCPLConfigurator.h"
#include "tables/TXKGGTYConfigurator.h"
#include "tables/TXKGPNumConfigurator.h"
#include "tables/TXKGTINConfigurator.h"
#include "tables/TXKHGConfigurator.h"
#include "tables/TXKMatConfigurator.h"
#include "tables/TXKRMLConfigurator.h"
#include "tables/TXKRabtypConfigurator.h"
#include "tables/TXKSBConfigurator.h"
#include "tables/TXKVERAGutsConfigurator.h"
#include "tables/TXKVKKZConfigurator.h"
#include "tables/TXKVRConfigurator.h"
#include "tables/TXKVerwandtConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// A member with the frame's key lookup and row reading open to the test.
template <class T>
class Offengelegt : public T {
public:
    // Hands one shown row to the frame's LeseSatz, which locates and loads the record by the row's
    // key columns; the result says whether a record was found.
    bool Lies(const QStringList& zeile) { return this->LeseSatz(zeile); }
    // Fills a fresh list from the record loaded last, so comparing it with the row given to Lies
    // closes the round trip.
    QStringList Gelesen() {
        QStringList l;
        this->FillFields(l);
        return l;
    }
};

// Every shown row has a declared key of its own, and that key reads back the
// record that shows exactly this row.
template <class T>
void SchluesselFindenJedeZeile(const char* name, const QString& id = {}) {
    SCOPED_TRACE(name);
    // The id is empty for configurators that serve one table; the callers below pass it for
    // configurators that serve several.
    Offen<Offengelegt<T>> conf(id);
    QList<int> schluessel;
    // Key columns are collected by their index among the declared fields, e.g. indices 0 and 1 for
    // a two-part key.
    for (int i = 0; i < conf->Felder().size(); ++i)
        if (conf->Felder()[i].Schluessel) schluessel << i;
    // A table without any declared key stops here, since no row could be looked up.
    ASSERT_FALSE(schluessel.isEmpty());
    const QList<QStringList> zeilen = conf.Zeilen();
    EXPECT_FALSE(zeilen.isEmpty()) << "the demo has rows for every code table";
    QSet<QString> gesehen;
    for (const QStringList& z : zeilen) {
        QStringList k;
        // value(i) gives an empty text for a row shorter than the key index, so a missing column
        // counts as an empty key part.
        for (int i : schluessel) k << z.value(i);
        // Key parts are joined with '|', e.g. "M" and "7" give "M|7"; a second row with the same
        // parts is reported as a duplicate key.
        EXPECT_FALSE(gesehen.contains(k.join('|'))) << "key twice: " << k.join('|').toStdString();
        gesehen << k.join('|');
        // Stops this table at the first row whose key finds no record, since Gelesen would then
        // have nothing to compare.
        ASSERT_TRUE(conf->Lies(z)) << z.join('|').toStdString();
        // Every column must match, not only the key.
        EXPECT_EQ(conf->Gelesen(), z);
    }
}

// Declarations naming record fields the file does not have.
class FalscherSchluessel : public TXKCodeTabConfigurator<Tvkzfile> {
public:
    static constexpr const char* KlassenName = "FalscherSchluessel";
    // Its only column is a one-character key named "KZ"; the declaration test expects opening this
    // configurator to throw.
    FalscherSchluessel()
        : TXKCodeTabConfigurator(KlassenName, {.Kurz = "X",
                                               .Spalten = {TXKSpalte::Text("KZ", "Kennzeichen", 1, 1).Schluessel()}}) {}
};
class FalscheVerwendung : public TXKCodeTabConfigurator<Tvkzfile> {
public:
    static constexpr const char* KlassenName = "FalscheVerwendung";
    // Key and designation are valid columns; the one usage points at a field "VERKAUF" of the same
    // file, which the delete test expects to be reported as "kein Feld VERKAUF".
    FalscheVerwendung()
        : TXKCodeTabConfigurator(
              KlassenName,
              {.Kurz = "X",
               .Spalten = {TXKSpalte::Text("VKKZ", "Kennzeichen", 1, 1).Schluessel(),
                           TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 22)},
               .Verwendungen = {TXKVerwendung::In<Tvkzfile>({"VERKAUF"}, "x", "y", "benutzt")}}) {}
};

// Inserts one record straight through its record file, past every configurator check, so a test
// can store rows the editor would refuse; fields the callback leaves alone keep their cleared
// values.
template <class TFile>
void Speichere(const std::function<void(TFile&)>& fuelle) {
    TFile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    fuelle(f);
    f.Write(wrdonInsert);
}
}  // namespace

// The demo data is loaded after the database is opened; each table then runs under its own trace
// name, so a failure names the table.
TEST(CodeTabSchluessel, EveryDemoRowIsFoundAgainByItsKey) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    SchluesselFindenJedeZeile<TXKDIKZConfigurator>("DIKZ");
    SchluesselFindenJedeZeile<TXKVKKZConfigurator>("VKKZ");
    SchluesselFindenJedeZeile<TXKSBConfigurator>("SAIBEZ");
    SchluesselFindenJedeZeile<TXKHGConfigurator>("HAUPTGR");
    SchluesselFindenJedeZeile<TXKMatConfigurator>("MATERIAL");
    SchluesselFindenJedeZeile<TXKVRConfigurator>("VARIANTEN");
    SchluesselFindenJedeZeile<TXKBVRConfigurator>("BILDVAR");
    SchluesselFindenJedeZeile<TXKGCPLConfigurator>("GCPL");
    SchluesselFindenJedeZeile<TXKABKZConfigurator>("ABKZ");
    SchluesselFindenJedeZeile<TXKGTINConfigurator>("GTINBER");
    // These configurators serve several tables, so each id is passed both as trace name and as the
    // table to open.
    for (const char* id : {"BANTEILE", "MAENGEL", "RGGRUND"}) SchluesselFindenJedeZeile<TXKRMLConfigurator>(id, id);
    for (const char* id : {"LIEFNUM", "FILNUM", "MANDNUM", "MITANUM"})
        SchluesselFindenJedeZeile<TXKGPNumConfigurator>(id, id);
    // Customer numbers have a configurator class of their own.
    SchluesselFindenJedeZeile<TXKGPNumConfigurator_Kunden>("KUNDNUM", "KUNDNUM");
    SchluesselFindenJedeZeile<TXKFEConfigurator>("ETIKFORM");
    SchluesselFindenJedeZeile<TXKDruckerTypenConfigurator>("DRUCKTYP");
    SchluesselFindenJedeZeile<TXKVERAGutsConfigurator>("VERAGUTS");
    for (const char* id : {"LIEFRAB", "KUNDRAB"}) SchluesselFindenJedeZeile<TXKRabtypConfigurator>(id, id);
    SchluesselFindenJedeZeile<TXKGGTYConfigurator>("GGTY");
    SchluesselFindenJedeZeile<TXKVerwandtConfigurator>("VERWANDT");
}

// Each table gets a stored record the form checks would refuse, e.g. material "7a" without
// description, and each must still be deleted by its shown row.
TEST(CodeTabLoeschen, AStoredRowTheEditorWouldRefuseCanBeDeleted) {
    TestDatenbank::Oeffne();
    Speichere<Tmatfile>([](Tmatfile& f) { f.Nummer.SetWert("7a"); });  // letters, no description
    Speichere<Tvrfile>([](Tvrfile& f) { f.Variante.SetWert("X"); });
    Speichere<Tabkzfile>([](Tabkzfile& f) { f.Nummer.SetWert(0); });
    Speichere<Tggtyfile>([](Tggtyfile& f) {
        f.Typ.SetWert("AB");
        f.Aenderbar.SetWert("J");
    });
    Speichere<Trmlfile>([](Trmlfile& f) {
        f.Typ.SetWert("M");
        f.Nummer.SetWert("7");
    });
    Offen<TXKMatConfigurator> mat;
    // The shown material row is number and designation, so the missing description shows as an
    // empty second field.
    EXPECT_TRUE(mat.Loeschen({"7a", ""}));
    EXPECT_TRUE(mat.Zeilen().isEmpty());
    Offen<TXKVRConfigurator> vr;
    EXPECT_TRUE(vr.Loeschen({"X", ""}));
    EXPECT_TRUE(vr.Zeilen().isEmpty());
    Offen<TXKABKZConfigurator> ab;
    // The number 0 and the percentage that was never set both show as "0".
    EXPECT_TRUE(ab.Loeschen({"0", "0"}));
    EXPECT_TRUE(ab.Zeilen().isEmpty());
    Offen<TXKGGTYConfigurator> gg;
    // The middle column is empty because only the type and the changeable flag were set.
    EXPECT_TRUE(gg.Loeschen({"AB", "", "J"}));
    EXPECT_TRUE(gg.Zeilen().isEmpty());
    Offen<TXKRMLConfigurator> maengel("MAENGEL");
    EXPECT_TRUE(maengel.Loeschen({"M", "7", ""}));
    EXPECT_TRUE(maengel.Zeilen().isEmpty());
    // a new line still meets every rule
    TestMeldungen::Erwarte("Bitte geben Sie eine Nummer für das Material ein.");
    EXPECT_FALSE(mat->BuchenTesten(wrdonInsert, {}, {"7a", "Leder"}));
    TestMeldungen::Erwarte("Bitte geben Sie eine Bezeichnung ein.");
    // A designation made only of a blank counts as missing.
    EXPECT_FALSE(maengel->BuchenTesten(wrdonInsert, {}, {"M", "08", " "}));
}

TEST(CodeTabSchluessel, AStoredKeyIsTakenAsStoredAndANewOneTrimmed) {
    TestDatenbank::Oeffne();
    Speichere<Tdikzfile>([](Tdikzfile& f) {
        f.Dikz.SetWert("NOS ");
        f.AendKz.SetWert("A");
        f.Bezeichnung.SetWert("alt");
    });
    Speichere<Tmatfile>([](Tmatfile& f) {
        f.Nummer.SetWert("12 ");
        f.Bezeichnung.SetWert("alt");
    });
    // the change and the delete find the record with its trailing blank
    Offen<TXKDIKZConfigurator> di;
    // The old row carries the stored key with its trailing blank, so the change finds that record.
    ASSERT_TRUE(di.Aendern({"NOS ", "ja", "alt"}, {"NOS ", "ja", "Never out of stock"}));
    // The DIKZ overview shows the key without its blank, yet the delete with "NOS" still finds the
    // record, while material keeps "12 " visible.
    EXPECT_EQ(di.Zeilen(), (QList<QStringList>{{"NOS", "ja", "Never out of stock"}}));
    EXPECT_TRUE(di.Loeschen({"NOS", "ja", "Never out of stock"}));
    EXPECT_TRUE(di.Zeilen().isEmpty());
    Offen<TXKMatConfigurator> mat;
    ASSERT_TRUE(mat.Aendern({"12 ", "alt"}, {"12 ", "Leder"}));
    EXPECT_EQ(mat.Zeilen(), (QList<QStringList>{{"12 ", "Leder"}}));
    EXPECT_TRUE(mat.Loeschen({"12 ", "Leder"}));
    EXPECT_TRUE(mat.Zeilen().isEmpty());
    // a new key is written without blanks, and one that differs only by them exists already
    ASSERT_TRUE(di.Neu({" AB ", "ja", "neu"}));
    EXPECT_EQ(di.Zeilen(), (QList<QStringList>{{"AB", "ja", "neu"}}));
    TestMeldungen::Erwarte("Das Dispokennzeichen existiert bereits");
    EXPECT_FALSE(di.Neu({"AB  ", "ja", "noch einmal"}));
}

TEST(CodeTabWerte, ValuesBelowZeroAreRefused) {
    TestDatenbank::Oeffne();
    Speichere<Twhfile>([](Twhfile& f) { f.KurzBez.SetWert("EUR"); });
    Offen<TXKVERAGutsConfigurator> vg;
    // Builds a row from the configurator's empty row and sets columns by their field indices, so
    // the column order does not matter. In the cases below, flex "N" takes a fixed value with min
    // and max empty, and "J" takes min and max.
    const auto karte = [&](const char* flex, const char* wert, const char* min, const char* max) {
        QStringList l = vg.NeueZeile();
        l[vg->FFieldIndBezeichnung] = "Karte";
        l[vg->FFieldIndGtin] = "4006381333931";
        l[vg->FFieldIndFlexGS] = flex;
        l[vg->FFieldIndWert] = wert;
        l[vg->FFieldIndMinWert] = min;
        l[vg->FFieldIndMaxWert] = max;
        return l;
    };
    TestMeldungen::Erwarte("Der Gutscheinwert muss größer 0");
    EXPECT_FALSE(vg.Neu(karte("N", "-25", "", "")));
    TestMeldungen::Erwarte("Der minmale Wert muss größer 0");
    EXPECT_FALSE(vg.Neu(karte("J", "", "-10", "50")));
    TestMeldungen::Erwarte("min-/max.-Werte leer bleiben");
    EXPECT_FALSE(vg.Neu(karte("N", "25", "", "-1")));
    // None of the three refused rows was written.
    EXPECT_TRUE(vg.Zeilen().isEmpty());

    Offen<TXKABKZConfigurator> ab;
    TestMeldungen::Erwarte("Der Prozentsatz muss zwischen 0 und 99 liegen.");
    EXPECT_FALSE(ab->BuchenTesten(wrdonInsert, {}, {"3", "-5"}));
    // Neu goes through the single form, whose character check refuses "-5" before the
    // configurator's range rule that BuchenTesten reports above.
    TestMeldungen::Erwarte("nicht erlaubt");  // the single form's rule comes first
    EXPECT_FALSE(ab.Neu({"3", "-5"}));
    Offen<TXKGCPLConfigurator> gc;
    TestMeldungen::Erwarte("zwischen 0 und 13");
    // The second GCPL column must lie between 0 and 13, so -1 is refused.
    EXPECT_FALSE(gc->BuchenTesten(wrdonInsert, {}, {"400", "-1"}));
    EXPECT_TRUE(ab.Zeilen().isEmpty());
    EXPECT_TRUE(gc.Zeilen().isEmpty());
}

TEST(CodeTabDeklaration, AFieldTheFileLacksIsRefusedNotGuessed) {
    TestDatenbank::Oeffne();
    // a key without its record field would find no record: the table does not open
    EXPECT_THROW(Offen<FalscherSchluessel>(), Exception);
    // a reference table read without its field would let every code go: the delete is refused
    Speichere<Tvkzfile>([](Tvkzfile& f) { f.Vkkz.SetWert("1"); });
    // The table opens because the key and designation fields exist; the wrong field only matters
    // when a delete checks usages.
    Offen<FalscheVerwendung> conf;
    TestMeldungen::Erwarte("kein Feld VERKAUF");
    EXPECT_FALSE(conf.Loeschen({"1", ""}));
    // The refused delete leaves the stored row in place.
    EXPECT_EQ(conf.Zeilen().size(), 1);
}

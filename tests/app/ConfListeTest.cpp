// Which catalogue entries the centre lists.

#include "TestConfs.h"

namespace {
class ConfListe : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        auto& z = TestConfZustand::Z();
        RegistriereTest("FARBEN", "Farben");
        RegistriereTest("MATERIAL", "Material");
        RegistriereTest("MWST", "Mehrwertsteuer");
        RegistriereTest("LAND", "Länder");
        z.Inaktiv = {"LAND"};
        z.Gruppen = {{"FARBEN", "NONE,ARTV"}, {"MATERIAL", "ARTV"}, {"MWST", "FIBU"}, {"LAND", "ARTV"}};
        FListe.LadeAusRegistry();
    }
    QStringList Ids(const QList<int>& indices) const {
        QStringList ids;
        for (const int i : indices) ids << FListe.Eintraege()[i].Id;
        return ids;
    }
    QStringList Filtere(bool f, const QStringList& liste, const QString& gruppe) {
        TestConfZustand::Z().GroupsGefragt.clear();
        return Ids(FListe.Filtere(f, liste, gruppe));
    }
    TXKConfListe FListe;
};
}  // namespace

TEST_F(ConfListe, ListAndGroupNarrowTheActiveEntries) {
    EXPECT_EQ(Filtere(false, {}, {}), QStringList({"FARBEN", "MATERIAL", "MWST"}));
    EXPECT_TRUE(FListe.SingleConf().isEmpty());
    EXPECT_EQ(Filtere(false, {"material", "Farben"}, {}), QStringList({"FARBEN", "MATERIAL"}));  // registry order
    EXPECT_EQ(Filtere(false, {"GIBTSNICHT"}, {}), QStringList());
    EXPECT_TRUE(FListe.SingleConf().isEmpty());

    EXPECT_EQ(Filtere(false, {}, "ARTV"), QStringList({"FARBEN", "MATERIAL"}));
    // Groups is asked only for entries that are active and listed.
    EXPECT_EQ(TestConfZustand::Z().GroupsGefragt, QStringList({"FARBEN", "MATERIAL", "MWST"}));
    EXPECT_EQ(Filtere(false, {}, "artv"), QStringList());  // the group text keeps its case
    EXPECT_EQ(Filtere(false, {}, "RTV"), QStringList({"FARBEN", "MATERIAL"}));  // a part of the text is enough
    EXPECT_EQ(Filtere(false, {"FARBEN", "MWST"}, "ARTV"), QStringList({"FARBEN"}));
    EXPECT_EQ(TestConfZustand::Z().GroupsGefragt, QStringList({"FARBEN", "MWST"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("FARBEN"));
}

TEST_F(ConfListe, SingleConfIsTheOnlyEntryThatPassed) {
    // Two listed ids, one of them inactive here: exactly one passes.
    EXPECT_EQ(Filtere(false, {"land", "mwst"}, {}), QStringList({"MWST"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("MWST"));
    // A second filtering starts afresh.
    Filtere(false, {"FARBEN", "MWST"}, {});
    EXPECT_TRUE(FListe.SingleConf().isEmpty());
    Filtere(false, {"LAND"}, {});
    EXPECT_TRUE(FListe.SingleConf().isEmpty());
    // The only active entry is a single start without any command line too.
    TestConfZustand::Z().Inaktiv = {"LAND", "MWST", "MATERIAL"};
    EXPECT_EQ(Filtere(false, {}, {}), QStringList({"FARBEN"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("FARBEN"));
    EXPECT_EQ(Filtere(false, {}, "NONE"), QStringList({"FARBEN"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("FARBEN"));
}

TEST_F(ConfListe, NamesTheListedIdsThatAreNotAvailableHere) {
    // Unknown and inactive ids are named as typed, each once; an id the group
    // filters out is available here and not named.
    Filtere(false, {"farben", "Gibtsnicht", "land", "GIBTSNICHT", "", "MWST"}, "ARTV");
    EXPECT_EQ(FListe.NichtVerfuegbar(), QStringList({"Gibtsnicht", "land"}));
    EXPECT_EQ(FListe.NichtVerfuegbarHinweis(),
              QStringLiteral("Die Konfiguratoren Gibtsnicht, land sind auf diesem Rechner oder für Sie nicht verfügbar."));
    Filtere(false, {"XYZ"}, {});
    EXPECT_EQ(FListe.NichtVerfuegbarHinweis(),
              QStringLiteral("Der Konfigurator XYZ ist auf diesem Rechner oder für Sie nicht verfügbar."));
    // A new filtering forgets the old ids; no list, no hint.
    Filtere(false, {}, {});
    EXPECT_TRUE(FListe.NichtVerfuegbar().isEmpty());
    EXPECT_TRUE(FListe.NichtVerfuegbarHinweis().isEmpty());
    Filtere(false, {"FARBEN", "Mwst"}, {});
    EXPECT_TRUE(FListe.NichtVerfuegbar().isEmpty());
    // Under switch F only the parameter catalogue is available.
    TXKConfListe::SetParmConfiguratorClass(&XKClass<TTestParmConf>());
    Filtere(true, {"FARBEN"}, {});
    EXPECT_EQ(FListe.NichtVerfuegbar(), QStringList({"FARBEN"}));
}

TEST_F(ConfListe, SwitchFListsOnlyTheParameterCatalogueClass) {
    RegisterXKConfigurator(XKClass<TTestParmConf>(), "ALLPARMLIST", "Liste aller Benutzerparameter", "", "");
    RegisterXKConfigurator(XKClass<TTestParmConf>(), "INTPARMLIST", "Interne Systemparameter", "", "");
    FListe.LadeAusRegistry();
    // Not known yet: F lists nothing, and without F the class's own Active decides.
    EXPECT_EQ(Filtere(true, {}, {}), QStringList());
    EXPECT_EQ(Filtere(false, {}, {}), QStringList({"FARBEN", "MATERIAL", "MWST"}));
    TXKConfListe::SetParmConfiguratorClass(&XKClass<TTestParmConf>());
    EXPECT_EQ(Filtere(true, {}, {}), QStringList({"ALLPARMLIST", "INTPARMLIST"}));
    EXPECT_EQ(Filtere(true, {"INTPARMLIST", "FARBEN"}, {}), QStringList({"INTPARMLIST"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("INTPARMLIST"));
    EXPECT_EQ(Filtere(false, {}, {}), QStringList({"FARBEN", "MATERIAL", "MWST"}));
}

TEST_F(ConfListe, IndexByNameIgnoresCaseAndTakesTheFirst) {
    RegistriereTest("farben", "Farben, zweiter Eintrag");
    FListe.LadeAusRegistry();
    EXPECT_EQ(FListe.GetConfiguratorIndexByName("Farben"), 0);
    EXPECT_EQ(FListe.GetConfiguratorIndexByName("LAND"), 3);
    EXPECT_EQ(FListe.GetConfiguratorIndexByName("FARBE"), -1);
    EXPECT_EQ(FListe.GetConfiguratorIndexByName(""), -1);
}

TEST_F(ConfListe, AUserSeesAndStartsOnlyWhatHisRolesOpen) {
    auto d = TestUmgebung::StandardSitzung();
    d.Rechte = {.Codes = {QStringLiteral("konf:FARBEN"), QStringLiteral("konf:LAND")}};
    TestUmgebung::SetzeSitzung(d);
    EXPECT_EQ(Filtere(false, {}, {}), QStringList({"FARBEN"}));  // LAND stays inactive here
    // "-CONFLIST:" cannot start what he may not open: nothing passes, nothing starts.
    EXPECT_EQ(Filtere(false, {"MATERIAL"}, {}), QStringList());
    EXPECT_TRUE(FListe.SingleConf().isEmpty());
    EXPECT_EQ(FListe.NichtVerfuegbar(), QStringList({"MATERIAL"}));
    EXPECT_EQ(Filtere(false, {"farben"}, {}), QStringList({"FARBEN"}));
    EXPECT_EQ(FListe.SingleConf(), QStringLiteral("FARBEN"));
    d.Rechte = {};  // unknown to the installation: nothing at all
    TestUmgebung::SetzeSitzung(d);
    EXPECT_EQ(Filtere(false, {}, {}), QStringList());
}

// The catalogue entries of the parameter lists: generated entries, activity
// per computer type, groups, the program's registration order and switch F.

#include "ParmTest.h"
#include "app/TXKConfListe.h"
#include "app/TriveltaStart.h"
#include "host/TQLN_Parm_Katalog.h"
#include "params/TXKParmConfigurator.h"
#include "registry/Triveltaclass.h"

namespace {
class Registrierung : public ParmTest {};

// Builds a group item with an empty submenu; the name is read as Latin-1 and the caption and
// description as UTF-8, which lets them hold umlauts.
TQLN_Parm_MenuItem Gruppe(const char* name, const char* caption, const char* beschreibung) {
    return {pmaGruppe, QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromUtf8(beschreibung), nullptr,
            std::make_shared<TQLN_Parm_Menu>()};
}

// The program's entries, registered once per process.
const QList<TXKKatalogEintrag>& ProgrammEintraege() {
    // A function-local static is initialised once per process, so the program's units are
    // registered only on the first call no matter how many tests use the result.
    static const QList<TXKKatalogEintrag> eintraege = [] {
        // Saves the current registry and clears it, so the captured list holds only what the
        // program itself registers.
        const QList<TXKKatalogEintrag> vorher = XKRegistryEintraege();
        XKRegistryEintraege().clear();
        TQLN_Parm_Katalog::Installiere(QString());  // the program's own catalogue
        InitialisiereUnits();
        // The second InitialisiereUnits must add nothing; the duplicate check in the
        // registration-order test relies on this.
        InitialisiereUnits();  // a second initialisation registers nothing
        const QList<TXKKatalogEintrag> e = XKRegistryEintraege();
        // Puts back the earlier entries and the test catalogue, so the other tests keep running
        // against CTestKatalog.
        XKRegistryEintraege() = vorher;
        TQLN_Parm_Katalog::Installiere(QString::fromUtf8(CTestKatalog));
        return e;
    }();
    return eintraege;
}

// Every static id of the catalogue in registration order.
const QStringList CStatischeReihenfolge = {
    "VARIANTEN", "ETIKFORM", "ARTGRU", "PREAKT", "UMLAKT", "WERAKT", "INETFTP", "INETHTTP", "GTINBER", "VKKZ", "DIKZ",
    "GCPL", "BANTEILE", "MAENGEL", "RGGRUND", "LIEFNUM", "KUNDNUM", "FILNUM", "MANDNUM", "MITANUM", "HAUPTGR", "SAIBEZ",
    "LIEFRAB", "KUNDRAB", "FARBEN", "MATERIAL", "BILDVAR", "KUNDMER", "WGS", "ABKZ", "PREISMIND", "SAIS", "MARKEN",
    "ARTMM", "ARTBEWMM", "WAGRMM", "BELMM", "BearbVerf", "REKO", "GGGGZ", "WAEHREINH", "MWST", "SPRACHEN", "LAND",
    "WAEHRUNG", "KUNDZUORD", "ORGAZUORD", "KOSTENSTELLEN", "DIVGEHALTSDATEN", "BRUTTOLOHNARTEN", "NETTOLOHNARTEN",
    "ORGANISATIONSEINHEITEN", "MANDLANDZUSATZ", "KURSE", "KONZERNE", "BCEindeutig", "ETIKEDIT", "BEWG", "GRND", "HLAG",
    "KMKONF", "Herstellerbezzuordnung", "EPL", "UMSPLA", "XK_ARTV_FF", "VERAGUTS", "TSE", "Fibu", "VERWANDT", "QUFA",
    "ARTIKELNUMMERNFORMATE", "Gutscheine", "GGTY", "MIEB", "DRUCKCFG", "DRUCKERW", "DRUCKTYP", "VERK15", "PS56",
    "XK_ARTV_PFLICHTFELDER", "MITGRP", "aagb", "DBCONFIG", "BENUTZER", "HISTORIE", "InvArtAbw", "Merkmalbezzuordnung", "Artikeltexte", "CRM",
    "DL_EK_Berechnung", "ACC", "LARVERW", "PIKTCONF", "ZusEti", "VSTAT15", "BEPOCONF", "beprCONF", "AutoFehler", "OCS",
    "FIBUACFG", "ZEWI"};
}  // namespace

// Only group items produce PARM_ entries; the heading and the single parameter do not, and CRM,
// DUMMY and FIBUVERW are left out although they are groups.
TEST_F(Registrierung, GeneratedEntriesFollowTheCatalogueMenu) {
    TQLN_Parm_Menu alle;
    // The padding around the description must be trimmed in the registered Beschreibung.
    alle.Items.push_back(Gruppe("KASSE", "Kasse", "  Einstellungen der Kasse.  "));
    alle.Items.push_back(Gruppe("FIBUVERW", "Fibu-Verwaltung", "x"));
    alle.Items.push_back({pmaUeberschrift, "HINWEIS", "Hinweis", "kein Menü", nullptr, nullptr});
    alle.Items.push_back({pmaParameter, "EINZELN", "Einzeln", "kein Menü", nullptr, nullptr});
    alle.Items.push_back(Gruppe("CRM", "CRM", "x"));
    alle.Items.push_back(Gruppe("DUMMY", "Intern", "x"));
    // ARTIKEL's blank description is replaced by a generated text naming the caption.
    alle.Items.push_back(Gruppe("ARTIKEL", "Artikel", "   "));
    // Clears the registry so that it holds only what RegistriereParmEintraege adds.
    XKRegistryEintraege().clear();
    RegistriereParmEintraege(alle);

    QStringList ids;
    for (const TXKKatalogEintrag& e : XKRegistryEintraege()) {
        ids << e.Id;
        EXPECT_EQ(e.Klasse, &XKClass<TXKParmConfigurator>());
    }
    // The two fixed lists come first, then the groups in menu order.
    EXPECT_EQ(ids, QStringList({"ALLPARMLIST", "INTPARMLIST", "PARM_KASSE", "PARM_ARTIKEL"}));
    const auto& e = XKRegistryEintraege();
    EXPECT_EQ(e[0].Caption, "Liste aller Benutzerparameter");
    EXPECT_EQ(e[0].Schlagworte, "Parameter, Suche, Alle");
    EXPECT_EQ(e[1].Caption, "Interne Systemparameter");
    EXPECT_EQ(e[1].Schlagworte, "Intern, System");
    EXPECT_EQ(e[1].Beschreibung, "Diese Parameter dürfen nur in Absprache mit dem Softwarehersteller geändert werden!");
    EXPECT_EQ(e[2].Caption, "Kasse");
    EXPECT_EQ(e[2].Beschreibung, "Einstellungen der Kasse.");
    EXPECT_EQ(e[2].Schlagworte, "Parameter");
    EXPECT_EQ(e[3].Beschreibung, "Parameter für das Programm/die Rubrik Artikel");
}

TEST_F(Registrierung, ActiveAndGroupsOfTheEntries) {
    const TXKConfiguratorClass& k = XKClass<TXKParmConfigurator>();
    const QStringList ids = {"ALLPARMLIST", "INTPARMLIST", "PARM_KASSE", "PARM_ARTIKEL", "PARM_LEER", "PARM_FEHLT"};
    // Switches to computer 5 of the given type and returns the ids that Active accepts, keeping
    // their order in ids.
    const auto aktiv = [&](int typ) {
        AufRechner(5, typ);
        QStringList out;
        for (const QString& id : ids)
            if (k.Active(id)) out << id;
        return out;
    };
    // For types 1, 2 and 7 every id is active, even PARM_LEER and PARM_FEHLT.
    for (const int typ : {1, 2, 7}) EXPECT_EQ(aktiv(typ), ids) << typ;
    // A till: both groups hold till parameters; LEER holds none and FEHLT is no group.
    EXPECT_EQ(aktiv(3), QStringList({"ALLPARMLIST", "INTPARMLIST", "PARM_KASSE", "PARM_ARTIKEL"}));
    EXPECT_EQ(aktiv(0), QStringList({"ALLPARMLIST", "INTPARMLIST"}));

    // Installs the program's catalogue in place of the test one, so Groups answers from the host's
    // table.
    TQLN_Parm_Katalog::Installiere(QString());  // the host's table names the program's groups
    EXPECT_EQ(k.Groups("ALLPARMLIST"), "BENUPARAMS");
    // The lower-case "PARM_artikel" still finds the ARTIKEL groups.
    EXPECT_EQ(k.Groups("PARM_artikel"), "BENUPARAMS,ARTV,PRODUKTE");
    EXPECT_EQ(k.Groups("PARM_KASSE"), "BENUPARAMS,VERK");
    EXPECT_EQ(k.Groups("PARM_CRM"), "BENUPARAMS");
}

TEST_F(Registrierung, ProgramRegistersOnceInCatalogueOrderWithTheParameterEntriesLast) {
    const QList<TXKKatalogEintrag>& e = ProgrammEintraege();
    QStringList ids;
    for (const TXKKatalogEintrag& x : e) ids << x.Id;
    // removeDuplicates returns how many it removed, so 0 means no id was registered twice despite
    // the double initialisation; on failure the joined ids are printed.
    EXPECT_EQ(ids.removeDuplicates(), 0) << ids.join(',').toStdString();
    // Static entries keep the catalogue's order; the parameter unit follows them all.
    int zuletzt = -1;
    int ersteParm = -1;
    for (int i = 0; i < ids.size(); ++i) {
        const bool parm = e[i].Klasse == &XKClass<TXKParmConfigurator>();
        if (parm) {
            if (ersteParm < 0) ersteParm = i;
            continue;
        }
        // Once the first parameter entry is seen, any later static entry fails: the parameter unit
        // must come after all the others.
        EXPECT_LT(ersteParm, 0) << ids[i].toStdString() << " after the parameter entries";
        // indexOf gives -1 for an id that CStatischeReihenfolge lacks, which the next check
        // reports.
        const int pos = CStatischeReihenfolge.indexOf(ids[i]);
        ASSERT_GE(pos, 0) << ids[i].toStdString() << " is no catalogue id";
        // Positions must rise strictly, so static entries keep the order of CStatischeReihenfolge,
        // although some of its ids need not appear.
        EXPECT_GT(pos, zuletzt) << ids[i].toStdString() << " out of catalogue order";
        zuletzt = pos;
    }
    ASSERT_GE(ersteParm, 0);
    // The parameter block starts with the two fixed lists.
    EXPECT_EQ(ids.mid(ersteParm, 2), QStringList({"ALLPARMLIST", "INTPARMLIST"}));
    // The program's catalogue: one entry per group but DUMMY, FIBUVERW and CRM.
    EXPECT_TRUE(ids.contains("PARM_KASSE"));
    EXPECT_TRUE(ids.contains("PARM_REKO"));
    for (const char* ohne : {"PARM_DUMMY", "PARM_FIBUVERW", "PARM_CRM"}) EXPECT_FALSE(ids.contains(ohne)) << ohne;
}

TEST_F(Registrierung, SwitchFListsOnlyParameterEntries) {
    XKRegistryEintraege() = ProgrammEintraege();
    ASSERT_EQ(TXKConfListe::ParmConfiguratorClass(), &XKClass<TXKParmConfigurator>());
    AufRechner(11, 3);  // a till, where most entries are not active
    TXKConfListe liste;
    liste.LadeAusRegistry();
    // The first argument is switch F; the result holds indexes into Eintraege.
    const QList<int> mitF = liste.Filtere(true, {}, {});
    ASSERT_FALSE(mitF.isEmpty());
    int parmEintraege = 0;
    // Counting through bool-to-int adds one per entry of the parameter configurator class.
    for (const TXKKatalogEintrag& x : liste.Eintraege()) parmEintraege += x.Klasse == &XKClass<TXKParmConfigurator>();
    // On a till some parameter entries would fail their own Active test, yet under F each of them
    // is listed.
    EXPECT_EQ(mitF.size(), parmEintraege);  // their own activity test does not count
    for (const int i : mitF) EXPECT_EQ(liste.Eintraege()[i].Klasse, &XKClass<TXKParmConfigurator>());
    // Without F the colours are listed at the head office; with F never.
    AufRechner(1, 1);
    // Without F both named entries pass at the head office; with F only ALLPARMLIST does.
    EXPECT_EQ(liste.Filtere(false, {"FARBEN", "ALLPARMLIST"}, {}).size(), 2);
    EXPECT_EQ(liste.Filtere(true, {"FARBEN", "ALLPARMLIST"}, {}).size(), 1);
    // SingleConf names ALLPARMLIST, the one entry the F filter just left.
    EXPECT_EQ(liste.SingleConf(), "ALLPARMLIST");
}

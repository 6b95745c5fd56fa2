/*
 * Checks where the master-data entries sit in the program catalogue, and that each entry opens its
 * window on the demo data when given alone on the command line. The main window is built with a
 * -CONFLIST argument. A TestModal handler reads the row count of the modal window and then rejects
 * it.
 */
#include "StammTestHilfe.h"
#include "app/TfrmTriveltaMain.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TFraAllgMerkmaleAnlage.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestProgramm.h"

namespace {

// How many rows the window of a catalogue id lists (its main grid).
int Zeilen(TQLNForm& f) {
    // The first grid found under one of these object names counts as the main grid, and -1 means
    // none was found.
    for (const char* name : {"vriMerkmale", "vriGruppen", "vriMieb", "vriMapping", "vriTexte"})
        if (auto* g = f.findChild<TVTQLNVRList*>(QString::fromLatin1(name))) return g->Rows().Count();
    return -1;
}
}  // namespace

TEST(StammRegistrierung, EntriesAtTheirPlacesInTheCatalogueOrder) {
    const QStringList reihenfolge{"MARKEN", "ARTMM", "ARTBEWMM", "WAGRMM", "BELMM", "BearbVerf", "WAEHREINH",
                                  "HLAG", "Herstellerbezzuordnung", "VERAGUTS", "GGTY", "MIEB", "DRUCKTYP",
                                  "VERK15", "MITGRP", "DBCONFIG", "Merkmalbezzuordnung", "Artikeltexte", "CRM"};
    QStringList gefunden;
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (reihenfolge.contains(e.Id)) gefunden << e.Id;
    EXPECT_EQ(gefunden, reihenfolge);
    QString schlagworte;
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege)
        if (e.Id == "MITGRP") schlagworte = e.Schlagworte;
    EXPECT_EQ(schlagworte, "Mitarbeiter, Gruppen, Mitarbeitergruppen, Mitarbeiterverwealtung");
}

// Each id opens alone with its window on the demo installation, showing the demo's entries.
TEST_F(StammTest, EachIdOpensAloneFromTheCommandLine) {
    // The demo data fills the store, and the registry receives the catalogue entries so each id
    // can be resolved.
    TDemoDatenbank::Fuelle();
    XKRegistryEintraege() = ProgrammKatalog().Eintraege;
    const struct {
        const char* Id;
        const char* Klasse;
        int MindestZeilen;
    } faelle[] = {{"ARTMM", "TfrmXKMerkmale", 4},
                  {"ARTBEWMM", "TfrmXKMerkmale", 1},
                  {"WAGRMM", "TfrmXKMerkmale", 1},
                  {"BELMM", "TfrmXKMerkmale", 1},
                  {"BearbVerf", "TfrmXKMerkmale", 4},
                  {"Herstellerbezzuordnung", "TZEV_xkBMHerstellerMappingFrm", 4},
                  {"Merkmalbezzuordnung", "TZEV_xkBMMerkmalMappingFrm", 5},
                  {"MITGRP", "Txkmgfrm", 3},
                  {"MIEB", "TfrmXKMieb", 3},
                  {"Artikeltexte", "TZEV_xkArtikeltexte", 3}};
    for (const auto& f : faelle) {
        // SingleConf returns the single id taken from the -CONFLIST argument.
        TfrmTriveltaMain frm({QStringLiteral("-CONFLIST:") + QString::fromLatin1(f.Id)});
        ASSERT_EQ(frm.SingleConf(), QString::fromLatin1(f.Id));
        int zeilen = -1;
        TestModal::Dann(
            [&](TQLNForm& w) {
                zeilen = Zeilen(w);
                return int(QDialog::Rejected);
            },
            f.Klasse);
        // Opens the modal window of the id, which the handler answers.
        frm.StartSingleConfig();
        EXPECT_GE(zeilen, f.MindestZeilen) << f.Id;
    }
    // Exactly one modal window was answered per case.
    EXPECT_EQ(TestModal::Anzahl(), int(std::size(faelle)));
}

/*
 * Tests assigning customers and organisational units to business areas by date, both through
 * TQLN_GBZEditServer and through the TfrmGBZuordnung windows. The fixture creates client {1,1}
 * with two areas and the customer Meier; tests post assignments with Buchen and read them back
 * through Laden and ListeFuellen, whose rows are groups holding the assignments as children.
 * Pruefen refuses invalid or redundant assignments and leaves its reason in TestMeldungen, where
 * the tests read it. Later tests drive the list window, the edit dialog and the configurator start
 * with its nested area chooser, whose handler must be registered before the window shows.
 */
#include "PaymentsTestHilfe.h"
#include "host/TParameter.h"
#include "host/managers/TQLN_GBZEditServer.h"
#include "host/managers/TZEV_OrgeMani.h"
#include "host/records/Tgbzfile.h"
#include "host/records/Tgpfile.h"
#include "host/ui/TFrmOrgeAuswahl.h"
#include "host/ui/TGpSuchDialog.h"
#include "host/ui/TQLNDatumEdit.h"
#include "host/ui/TVTQLNVRList.h"
#include "payments/TfrmGBZuordnung.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestFenster.h"

#include <QAction>
#include <QLineEdit>

namespace {
// Turns a calendar date into the TDateTime the server and records use.
TDateTime Tag(int j, int m, int t) { return QLNDatum::AusDatum(QDate(j, m, t)); }

// Writes an active partner whose id is {1, 1000 + nr} and returns that id, so customer 1 becomes
// {1, 1001}.
TIntPair Partner(const QString& art, int nr, const QString& name, const TIntPair& mandant) {
    Tgpfile gp;
    gp.OpenNew(-1);
    gp.ClearBuffer();
    gp.GepId.SetWert({1, 1000 + nr});
    gp.Art.SetWert(art);
    gp.Nummer.SetWert(nr);
    gp.Name.SetWert(name);
    gp.Mandant.SetWert(mandant);
    gp.Aktiv.SetWert(true);
    gp.Write(wrdonInsert);
    return {1, 1000 + nr};
}
// Widens a pair to the trio Buchen and Pruefen take, with 0 as the third part.
TIntTrio Trio(const TIntPair& p) { return {p.A, p.B, 0}; }
}  // namespace

class GBZuordnung : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        FMandant = {1, 1};
        // Both areas are created with true; the start test counts only such units in its chooser.
        FBereichA = TZEV_OrgeMani::Anlegen(FMandant, QStringLiteral("Einzelhandel"), true);
        FBereichB = TZEV_OrgeMani::Anlegen(FMandant, QStringLiteral("Großhandel"), true);
        FKunde = Partner(Tgpfile::CArtKunde, 1, QStringLiteral("Meier"), FMandant);
    }
    // Names of the units the server lists for the area on the date, with their "valid until".
    QStringList Geladen(const TIntPair& bereich, TDateTime datum) {
        TQLN_GBZEditServer s;
        EXPECT_TRUE(s.Laden(FMandant, bereich, datum));
        TVRList l;
        s.ListeFuellen(l);
        QStringList out;
        for (int i = 0; i < l.Count(); ++i)
            for (int k = 0; k < l.Row(i).ChildList().Count(); ++k) {
                const TVRRow& r = l.Row(i).ChildList().Row(k);
                out << r.Text(IQLN_GBZEditServer::CSpName) + "|" + r.Text(IQLN_GBZEditServer::CSpBis);
            }
        return out;
    }
    TIntPair FMandant, FBereichA, FBereichB, FKunde;
};

// A unit belongs to an area from its date until its next assignment; before
// the first one it belongs nowhere. Two assignments on one date and an
// assignment that changes nothing are refused with the reason.
TEST_F(GBZuordnung, DateValidityGapsOverlapsAndRefusals) {
    TQLN_GBZEditServer s;
    ASSERT_TRUE(s.Pruefen(gbztKunde, FMandant, FBereichA, Tag(2026, 1, 1), {}, Trio(FKunde)));
    s.Buchen(gbztKunde, FMandant, FBereichA, Tag(2026, 1, 1), {}, Trio(FKunde));
    s.Buchen(gbztKunde, FMandant, FBereichB, Tag(2026, 3, 1), {}, Trio(FKunde));

    EXPECT_TRUE(Geladen(FBereichA, Tag(2025, 12, 31)).isEmpty());  // before the first date
    // Meier belongs to A from 1 January until the day before the B assignment, so on 15 February A
    // lists him with 28.02.2026.
    EXPECT_EQ(Geladen(FBereichA, Tag(2026, 2, 15)), QStringList{"Meier|28.02.2026"});
    EXPECT_TRUE(Geladen(FBereichA, Tag(2026, 3, 1)).isEmpty());
    // B is the latest assignment, so it has no end date, and before its date it lists nothing.
    EXPECT_EQ(Geladen(FBereichB, Tag(2026, 3, 1)), QStringList{"Meier|"});
    EXPECT_TRUE(Geladen(FBereichB, Tag(2026, 2, 28)).isEmpty());

    // A second assignment on 01.03.2026 is refused because that date is already taken.
    EXPECT_FALSE(s.Pruefen(gbztKunde, FMandant, FBereichA, Tag(2026, 3, 1), {}, Trio(FKunde)));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("ab dem 01.03.2026 bereits zugeordnet"));
    // Moving to B on 1 April changes nothing, since Meier is in B since 01.03.2026; moving back to
    // A is allowed.
    EXPECT_FALSE(s.Pruefen(gbztKunde, FMandant, FBereichB, Tag(2026, 4, 1), {}, Trio(FKunde)));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("seit dem 01.03.2026"));
    EXPECT_TRUE(s.Pruefen(gbztKunde, FMandant, FBereichA, Tag(2026, 4, 1), {}, Trio(FKunde)));

    // units of another client, foreign organisational units and no date
    const TIntPair fremd = Partner(Tgpfile::CArtKunde, 2, QStringLiteral("Huber"), {2, 1});
    // Refused: the customer belongs to client {2,1}, not to the chosen client.
    EXPECT_FALSE(s.Pruefen(gbztKunde, FMandant, FBereichA, Tag(2026, 1, 1), {}, Trio(fremd)));
    const TIntPair orgeHuber = TZEV_OrgeMani::Anlegen(fremd, QStringLiteral("Einkauf"), false);
    // Refused: the organisational unit is owned by the foreign partner.
    EXPECT_FALSE(s.Pruefen(gbztKunde, FMandant, FBereichA, Tag(2026, 5, 1), orgeHuber, Trio(FKunde)));
    // A date of 0 is refused, as is an organisational unit assigned to an area using the area
    // itself as the unit.
    EXPECT_FALSE(s.Pruefen(gbztKunde, FMandant, FBereichA, 0, {}, Trio(FKunde)));
    EXPECT_FALSE(s.Pruefen(gbztOrgEinheit, FMandant, FBereichA, Tag(2026, 1, 1), FMandant, Trio(FBereichA)));
    // An empty client is refused with the hint that a company must be chosen first.
    EXPECT_FALSE(s.Pruefen(gbztKunde, {}, FBereichA, Tag(2026, 1, 1), {}, Trio(FKunde)));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("Bitte wählen Sie zunächst eine Firma aus."));
}

TEST_F(GBZuordnung, ChangingTheAreaWithoutAClientOnlyHints) {
    // Without a client, triggering the area action only shows the hint: no modal chooser opens and
    // the area stays null.
    TfrmGBZuordnung frm({}, {}, true);
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    frm.acBereich->trigger();
    EXPECT_EQ(TestMeldungen::Texte(), QStringList{"Bitte wählen Sie zunächst eine Firma aus."});
    EXPECT_EQ(TestModal::Anzahl(), 0);
    EXPECT_TRUE(frm.Bereich().IsNull());
}

// The dialog: a unit must be chosen, a date given and readable; a customer
// without organisational unit posts the empty linked pair.
TEST_F(GBZuordnung, AssignmentDialogChecksAndPosts) {
    TQLN_GBZEditServer server;
    TfrmGBZuordnungEdit dlg(gbztKunde, FMandant, FBereichA, server);
    ASSERT_TRUE(TestFenster::Aktiviere(dlg));
    EXPECT_EQ(dlg.windowTitle(), "Kundenzuordnung");
    // A customer without organisational unit shows CKeineOrge, and posting it stores a null
    // Verknuepft.
    EXPECT_EQ(dlg.edOrge->text(), TfrmGBZuordnungEdit::CKeineOrge);
    // Posting before a unit is chosen is refused with the customer hint.
    dlg.Buchen();
    EXPECT_EQ(TestMeldungen::Texte().last(), "Bitte selektieren Sie einen Kunden.");

    // the customer search offers only this client's active customers
    Partner(Tgpfile::CArtKunde, 3, QStringLiteral("Fremdkunde"), {2, 1});
    TestModal::Dann([](TQLNForm& f) {
        auto& such = dynamic_cast<TGpSuchDialog&>(f);
        // The foreign client's customer is not offered, so the search shows Meier alone.
        EXPECT_EQ(such.Liste()->Rows().Count(), 1);
        such.Uebernehmen();
        return int(QDialog::Accepted);
    });
    dlg.EinheitSuchen();
    EXPECT_EQ(dlg.edEinheit->text(), "Meier");

    // 31.02.2026 is not a real date and is refused with a message; an empty date gets its own
    // hint, and no record is written in either case.
    dlg.edAbDatum->SetText("31.02.2026");
    TestMeldungen::Erwarte("korrektes Datum");
    dlg.Buchen();
    dlg.edAbDatum->SetText("");
    dlg.Buchen();
    EXPECT_EQ(TestMeldungen::Texte().last(), "Bitte geben Sie ein AB-Datum für die Zuordnung ein.");
    EXPECT_EQ(PaymentsTest::Anzahl(Tgbzfile()), 0);

    dlg.edAbDatum->SetText("01.01.2026");
    dlg.Buchen();
    // Lets the queued close run before the dialog result is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    Tgbzfile f;
    f.Open(0, -1);
    f.ClearBuffer();
    ASSERT_TRUE(f.Get_first());
    EXPECT_TRUE(f.Verknuepft.GetWert().IsNull());
    EXPECT_EQ(f.Typ.GetWert(), gbztKunde);
}

TEST_F(GBZuordnung, DeleteOnlyAssignmentsAfterTheQuestion) {
    TQLN_GBZEditServer().Buchen(gbztKunde, FMandant, FBereichA, Tag(2026, 1, 1), {}, Trio(FKunde));
    TfrmGBZuordnung frm(FMandant, QStringLiteral("Mandant 1"), false);
    ASSERT_TRUE(TestFenster::Aktiviere(frm));
    frm.SetBereich(FBereichA, QStringLiteral("Einzelhandel"));
    frm.edDatum->SetText("01.06.2026");
    frm.acLaden->trigger();
    TVTQLNVRList& v = *frm.vtZuordnungen;
    ASSERT_EQ(v.Rows().Count(), 1);
    // Loading groups the assignments by type: the bold "Kunden" row holds Meier's assignment as
    // its child, and the id column stays hidden.
    EXPECT_EQ(v.Rows().Row(0).Text(0), "Kunden");
    EXPECT_TRUE(v.Rows().Row(0).Fett);
    EXPECT_FALSE(v.IsColumnVisible(IQLN_GBZEditServer::CSpId1));

    // With the group row selected, delete asks nothing and removes nothing.
    v.SelectRow(&v.Rows().Row(0));  // the group: no question, nothing deleted
    frm.acLoeschen->trigger();
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());

    v.SelectRow(&v.Rows().Row(0).ChildList().Row(0));
    // No keeps the record; Yes deletes it, reports the deletion and empties the list, the now
    // empty group row included.
    TestMeldungen::Erwarte("Wollen Sie die Zuordnung wirklich löschen?", mrNein);
    frm.acLoeschen->trigger();
    EXPECT_EQ(PaymentsTest::Anzahl(Tgbzfile()), 1);
    v.SelectRow(&v.Rows().Row(0).ChildList().Row(0));
    TestMeldungen::Erwarte("Wollen Sie die Zuordnung wirklich löschen?", mrJa);
    frm.acLoeschen->trigger();
    EXPECT_EQ(TestMeldungen::Texte().last(), "Die Zuordnung wurde gelöscht.");
    EXPECT_EQ(PaymentsTest::Anzahl(Tgbzfile()), 0);
    EXPECT_EQ(v.Rows().Count(), 0);
}

TEST_F(GBZuordnung, ParameterHidesOnlyTheBusinessAreaEntry) {
    InitUnit_XKGbZuord();
    // ITPRODZU switches only KUNDZUORD on and off; ORGAZUORD stays active even when it is false.
    TParameter::SetBooleanValueByName(QStringLiteral("ITPRODZU"), false);
    EXPECT_FALSE(XKClass<TXKGbZuordConfigurator>().Active(QStringLiteral("KUNDZUORD")));
    EXPECT_TRUE(XKClass<TXKOrgaZuordConfigurator>().Active(QStringLiteral("ORGAZUORD")));
    TParameter::SetBooleanValueByName(QStringLiteral("ITPRODZU"), true);
    EXPECT_TRUE(XKClass<TXKGbZuordConfigurator>().Active(QStringLiteral("KUNDZUORD")));
    EXPECT_EQ(XKClass<TXKGbZuordConfigurator>().Groups(QStringLiteral("KUNDZUORD")), "GBZUORD");
}

// With one client "KUNDZUORD" takes it without asking and shows the business-area
// chooser at once; the chosen area's assignments of today are loaded.
TEST_F(GBZuordnung, StartWithTheOnlyClientAsksForTheArea) {
    Tmandfile m;
    m.Open(0, -1);
    m.ClearBuffer();
    // Deletes client 2 so that KUNDZUORD finds a single client and takes it without asking.
    m.Mandant.SetKeyWert(2);
    ASSERT_TRUE(m.Get_eq());
    m.Write(wrdonDelete);
    // An organisational unit "Lager" is assigned to area B from three days ago, so loading for
    // today finds exactly this assignment.
    TQLN_GBZEditServer().Buchen(gbztOrgEinheit, FMandant, FBereichB, QLNDatum::Heute() - 3, FMandant,
                                Trio(TZEV_OrgeMani::Anlegen(FMandant, QStringLiteral("Lager"), false)));
    TIntPair bereich;
    int zeilen = -1;
    TestModal::Dann(
        [&](TQLNForm& f) {
            // Registered inside the outer handler, because the area chooser opens only once the
            // assignment window is shown.
            TestModal::Dann(
                [](TQLNForm& wahl) {
                    auto& a = dynamic_cast<TFrmOrgeAuswahl&>(wahl);
                    // Only the two areas are offered; "Lager", created with false, is not among
                    // them.
                    EXPECT_EQ(a.Liste()->Rows().Count(), 2);  // the areas only, by name
                    // Filtering on "Groß" leaves Großhandel, so taking it selects area B.
                    a.Filtere(QStringLiteral("Groß"));
                    a.Uebernehmen();
                    return int(QDialog::Accepted);
                },
                "TFrmOrgeAuswahl");
            // Lets the chosen area's loading finish before the area and the row count are read.
            QCoreApplication::processEvents();
            auto& frm = dynamic_cast<TfrmGBZuordnung&>(f);
            bereich = frm.Bereich();
            zeilen = frm.vtZuordnungen->Rows().Count();
            return int(QDialog::Rejected);
        },
        "TfrmGBZuordnung");
    EXPECT_TRUE(XKClass<TXKGbZuordConfigurator>().Create()->Execute(QStringLiteral("KUNDZUORD")));
    EXPECT_EQ(bereich, FBereichB);
    EXPECT_EQ(zeilen, 1);
}

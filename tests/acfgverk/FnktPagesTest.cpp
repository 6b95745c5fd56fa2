/*
 * Tests the function-page editor: the caption tables, the entries offered per configuration type,
 * the page logic that places, swaps, drags and removes buttons, the stored text form, and the
 * frame that shows it all. Logic tests build a stored object with Objekt and Seite, load it with
 * Laden and read buttons by page and slot with Knopf, slots 0 to 6 being shown. A drag starts with
 * DragStart from a page position or a list entry and ends with AufKnopfAblegen, Entfernen or
 * DragEnde. Questions to the user are answered ahead with TestMeldungen::Erwarte.
 */
#include "ACfgVerkTest.h"
#include "acfg/verk/TZEV_ACfg_FnktPagesView.h"
#include "host/CZEV_VerkFnkt.h"
#include "host/acfg/TZEV_ACfg_Verk_FnktView.h"
#include "host/records/Tps56file.h"
#include "testkit/TestUmgebung.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

namespace {
using F = TZEV_ACfg_FnktPagesView;
using L = TZEV_FnktPagesLogik;
using Z = TZEV_Verk_Fnkt_ZM;
using R = L::TRichtung;

// Button content for a function type.
Z Fn(int typ) { return Z::CreateForFnkt(typ); }
// Button content for a payment means number.
Z Zm(int nr) { return Z::CreateForZM(nr); }

QStringList Captions(const QList<TZEV_FnktEintrag>& l) {
    QStringList out;
    for (const auto& e : l) out << e.Caption;
    return out;
}
// Returns the first entry whose content equals inhalt, or nullptr when none does.
const TZEV_FnktEintrag* Suche(const QList<TZEV_FnktEintrag>& l, const Z& inhalt) {
    for (const auto& e : l)
        if (e.Inhalt == inhalt) return &e;
    return nullptr;
}

// Pages as stored: page i holds the given buttons.
std::unique_ptr<TZEV_ACfg_Verk_FnktView> Objekt(const QList<TZEV_Verk_FnktSeite>& seiten, TZEV_ACfgType_Erw typ = 32) {
    // Type 32 by default; each given page is added in order.
    auto k = std::make_unique<TZEV_ACfg_Verk_FnktView>(typ);
    for (const auto& s : seiten) k->AddSeite(s);
    return k;
}
// The buttons fill the page from slot 0 on.
TZEV_Verk_FnktSeite Seite(std::initializer_list<Z> knoepfe) { return TZEV_Verk_FnktSeite(knoepfe); }

class FnktPagesTest : public ACfgVerkTest {
protected:
    void SetUp() override {
        ACfgVerkTest::SetUp();
        auto s = TestUmgebung::StandardSitzung();
        // Makes till 11 of type 3 the session, the till the frame tests edit.
        s.RId = 11;
        s.RTyp = 3;
        TestUmgebung::SetzeSitzung(s);
    }
    // Inserts a collective article for the product group, which the offer for sales entry then
    // lists as a child of function 51.
    static void Sammelartikel(const QString& wgn) {
        Tps56file f;
        f.Open(254, -1);
        f.ClearBuffer();
        f.Wgs.SetWert(QStringLiteral("STD"));
        f.Wgn.SetWert(wgn);
        f.Waehrung.SetWert(QStringLiteral("EUR"));
        f.Svk.SetWert(19.99);
        f.Write(wrdonInsert);
        f.Close();
    }
};
}  // namespace

// ---- tables and the offered list ----------------------------------------------

TEST_F(FnktPagesTest, EveryFunctionTypeHasItsOwnCaptionAndADescription) {
    QSet<QString> captions;
    // Every type from 1 to CZEV_VerkFnkt_Anzahl needs both texts; the set of captions having that
    // many members proves none repeats.
    for (int typ = 1; typ <= CZEV_VerkFnkt_Anzahl; ++typ) {
        EXPECT_FALSE(CZEV_VerkFnkt_Typen_2_Caption(typ).isEmpty()) << typ;
        EXPECT_FALSE(CZEV_VerkFnkt_Typen_2_Beschreibung(typ).isEmpty()) << typ;
        captions << CZEV_VerkFnkt_Typen_2_Caption(typ);
    }
    EXPECT_EQ(captions.size(), CZEV_VerkFnkt_Anzahl);
    // 0 and 160 are outside the table, so their captions are empty.
    EXPECT_TRUE(CZEV_VerkFnkt_Typen_2_Caption(0).isEmpty());
    EXPECT_TRUE(CZEV_VerkFnkt_Typen_2_Caption(160).isEmpty());
    const QList<int> erfassung = CZEV_FnktTypen_ModusLesestift();
    // The sales-entry type list must be ascending.
    EXPECT_TRUE(std::is_sorted(erfassung.begin(), erfassung.end()));
    for (int typ : {1, 51, 83, 90, 159}) EXPECT_TRUE(erfassung.contains(typ)) << typ;
    for (int typ : {19, 40, 41, 150}) EXPECT_FALSE(erfassung.contains(typ)) << typ;
}

TEST_F(FnktPagesTest, EachTypeHasItsContextAndOthersHaveNone) {
    EXPECT_EQ(L::ModusFuerTyp(32), ModusFunktion);
    EXPECT_EQ(L::ModusFuerTyp(99), ModusFnkt_ArtPosEdit);
    EXPECT_EQ(L::ModusFuerTyp(97), ModusFnkt_EbsKopfEdit);
    EXPECT_EQ(L::ModusFuerTyp(100), ModusFnkt_Bestandsanzeige);
    EXPECT_EQ(L::ModusFuerTyp(35), ModusZahlungsmittel);
    EXPECT_EQ(L::ModusFuerTyp(36), ModusZahlungsmittelKarte);
    // Type 33 has no context and throws.
    EXPECT_THROW(L::ModusFuerTyp(33), Exception);
}

TEST_F(FnktPagesTest, OfferedListPerContextInOrderWithTheExpansions) {
    Sammelartikel(QStringLiteral("210"));
    Sammelartikel(QStringLiteral("100"));
    // Loaded after the two collective articles were written, so the offer contains them.
    const L l(TZEV_FnktZM_Quellen::Laden());
    const auto fn = [](QList<int> typen) {
        QStringList out;
        for (int t : typen) out << CZEV_VerkFnkt_Typen_2_Caption(t);
        return out;
    };

    EXPECT_EQ(Captions(l.Angebot(ModusFnkt_ArtPosEdit)), fn({7, 8, 9, 10, 11, 12, 35, 78, 80}));

    // Payment means first, in the till's order, then the functions of payment.
    const auto zahlung = l.Angebot(ModusZahlungsmittel);
    // 33 entries: 30 payment means at 0 to 29, then the three payment functions from 30.
    ASSERT_EQ(zahlung.size(), 33);
    EXPECT_EQ(zahlung[0].Inhalt, Zm(1));
    EXPECT_EQ(zahlung[0].Caption, "BAR");
    EXPECT_EQ(zahlung[20].Inhalt, Zm(15));
    EXPECT_EQ(zahlung[29].Inhalt, Zm(39));
    EXPECT_EQ(zahlung[29].Beschreibung, "UZM5");  // no own caption defined: the short code
    EXPECT_EQ(Captions(zahlung.mid(30)), fn({102, 150, 151}));
    const auto karte = l.Angebot(ModusZahlungsmittelKarte);
    ASSERT_EQ(karte.size(), 18);
    EXPECT_EQ(karte[3].Inhalt, Zm(22));

    // Order head: service types under 19.
    const auto kopf = l.Angebot(ModusFnkt_EbsKopfEdit);
    EXPECT_EQ(Captions(kopf), fn({7, 11, 19, 20, 21, 22}));
    // Service types are the children of function 19, the third head entry.
    ASSERT_EQ(kopf[2].Kinder.size(), 3);
    EXPECT_EQ(kopf[2].Kinder[2].Caption, "Hose kürzen");
    EXPECT_EQ(kopf[2].Kinder[2].Beschreibung, "Leistungsart des Typs Hose kürzen hinzufügen");
    EXPECT_EQ(kopf[2].Kinder[2].Inhalt.Leistungsart, (TIntTrio{3, 0, 0}));

    // Stock display: one row per branch under 40 and 41.
    const auto bestand = l.Angebot(ModusFnkt_Bestandsanzeige);
    EXPECT_EQ(Captions(bestand), fn({35, 40, 41, 80}));
    // One child per branch; the fourth child is branch 10.
    ASSERT_EQ(bestand[1].Kinder.size(), 4);
    EXPECT_EQ(bestand[1].Kinder[3].Caption, "aus Filiale 10");
    EXPECT_EQ(bestand[1].Kinder[3].Inhalt.Filiale, 10);
    EXPECT_TRUE(bestand[1].Kinder[0].Beschreibung.startsWith("Die Filiale 1 ist die Versandfiliale der Bestellung, die"));
    EXPECT_TRUE(bestand[2].Kinder[0].Beschreibung.endsWith("entscheidet die Zentrale."));

    // Sales entry: collective articles, document kinds, customer-number types.
    const auto erfassung = l.Angebot(ModusFunktion);
    // Children do not count, so the top level has one entry per sales-entry type.
    EXPECT_EQ(erfassung.size(), CZEV_FnktTypen_ModusLesestift().size());
    const TZEV_FnktEintrag* sammel = Suche(erfassung, Fn(51));
    ASSERT_TRUE(sammel);
    // One child per collective article; group 210 is at index 1 though it was written first.
    ASSERT_EQ(sammel->Kinder.size(), 2);
    EXPECT_EQ(sammel->Kinder[1].Inhalt.Warengruppe, "210");
    EXPECT_EQ(sammel->Kinder[1].Caption, "Sammelartikel Sneaker");
    EXPECT_EQ(sammel->Kinder[1].Beschreibung, "Erfasst einen Sammelartikel aus der Warengruppe Sneaker");
    const TZEV_FnktEintrag* beleg = Suche(erfassung, Fn(83));
    ASSERT_TRUE(beleg);
    EXPECT_EQ(Captions(beleg->Kinder), QStringList({"Auswahl", "Reservierung", "Kundenbestellung"}));
    EXPECT_EQ(beleg->Kinder[0].Beschreibung, "Startet die Suche nach einem Beleg des Typs Auswahl");
    const TZEV_FnktEintrag* kunde = Suche(erfassung, Fn(90));
    ASSERT_TRUE(kunde);
    // Five types by name, then main type 5 (the demo has none of main type 6).
    ASSERT_EQ(kunde->Kinder.size(), 6);
    EXPECT_EQ(kunde->Kinder[5].Caption, "Kundensuche CRM-Kundenkarte");
    EXPECT_EQ(kunde->Kinder[5].Inhalt.KNrTyp, (TIntPair{1, 5}));
}

TEST_F(FnktPagesTest, ADraggedRowYieldsTheParameterOfItsFunctionOnly) {
    TZEV_FnktEintrag kind{"x", "y", Fn(51), {}};
    kind.Inhalt.Warengruppe = QStringLiteral("210");
    kind.Inhalt.Filiale = 3;  // not a parameter of 51
    Z erwartet = Fn(51);
    erwartet.Warengruppe = QStringLiteral("210");
    // Turning the row into cells and back keeps only the group: the branch is not a parameter of
    // 51.
    EXPECT_EQ(L::AusZellen(L::Zellen(kind)), erwartet);
    EXPECT_EQ(L::AusZellen(L::Zellen({"Sammelartikel", "", Fn(51), {}})), Fn(51));  // the parent row
    Z knr = Fn(90);
    knr.KNrTyp = {1, 2};
    EXPECT_EQ(L::AusZellen(L::Zellen({"", "", knr, {}})), knr);
    EXPECT_EQ(L::AusZellen(L::Zellen({"UZM1", "", Zm(35), {}})), Zm(35));
}

// ---- pages ----------------------------------------------------------------

TEST_F(FnktPagesTest, ArrowsSwapWithinAPageAndRoundAcrossThePages) {
    L l;
    l.Laden(*Objekt({Seite({Fn(1), Fn(2)}), Seite({}), Seite({Fn(3)})}));
    // Up from slot 0 wraps to slot 6 and swaps, so Fn(1) moves to slot 6 and the empty slot comes
    // to 0.
    EXPECT_EQ(l.Pfeil({0, 0}, R::Hoch), (L::TPos{0, 6}));  // first button up: the last one
    EXPECT_EQ(l.Knopf({0, 6}), Fn(1));
    EXPECT_FALSE(l.Knopf({0, 0}).Defined());
    // Down from slot 6 wraps to slot 0 and swaps back.
    EXPECT_EQ(l.Pfeil({0, 6}, R::Runter), (L::TPos{0, 0}));
    EXPECT_EQ(l.Knopf({0, 0}), Fn(1));
    // Right from page 3 wraps to page 1 and swaps across the pages: Fn(3) to page 1, Fn(1) to page
    // 3.
    EXPECT_EQ(l.Pfeil({2, 0}, R::Rechts), (L::TPos{0, 0}));  // last page right: page 1
    EXPECT_EQ(l.Knopf({0, 0}), Fn(3));
    EXPECT_EQ(l.Knopf({2, 0}), Fn(1));
    // Left from page 1 slot 1 wraps to page 3 slot 1, taking Fn(2) there.
    EXPECT_EQ(l.Pfeil({0, 1}, R::Links), (L::TPos{2, 1}));
    EXPECT_EQ(l.Knopf({2, 1}), Fn(2));
}

TEST_F(FnktPagesTest, DropsReplaceSwapAndClear) {
    L l;
    l.Laden(*Objekt({Seite({Fn(1), Fn(2), Zm(1)})}));
    // From the list onto an occupied button: replaced.
    ASSERT_TRUE(l.DragStart({}, Fn(5)));
    EXPECT_FALSE(l.DragVonKnopf());
    EXPECT_TRUE(l.AufKnopfAblegen({0, 0}));
    EXPECT_EQ(l.Knopf({0, 0}), Fn(5));
    // A drop ends the drag.
    EXPECT_FALSE(l.DragLaeuft());
    // A button onto another: swapped; payment means and functions share a page.
    ASSERT_TRUE(l.DragStart({0, 2}, {}));
    EXPECT_TRUE(l.AufKnopfAblegen({0, 1}));
    EXPECT_EQ(l.Knopf({0, 1}), Zm(1));
    EXPECT_EQ(l.Knopf({0, 2}), Fn(2));
    // A button onto the delete target or the list: emptied.
    ASSERT_TRUE(l.DragStart({0, 2}, {}));
    EXPECT_TRUE(l.Entfernen());
    EXPECT_FALSE(l.Knopf({0, 2}).Defined());
    // An empty button cannot be dragged; a list row dropped on the delete target changes nothing.
    EXPECT_FALSE(l.DragStart({0, 5}, {}));
    ASSERT_TRUE(l.DragStart({}, Fn(9)));
    // A list entry on the delete target is refused and ends the drag, so the next drop has nothing
    // to place.
    EXPECT_FALSE(l.Entfernen());
    EXPECT_FALSE(l.AufKnopfAblegen({0, 6}));  // no drag any more
    EXPECT_FALSE(l.Knopf({0, 6}).Defined());
}

TEST_F(FnktPagesTest, ANewDragForgetsTheSourceOfTheLastOne) {
    L l;
    l.Laden(*Objekt({Seite({Fn(1), Fn(2)})}));
    ASSERT_TRUE(l.DragStart({0, 0}, {}));  // a drag that ended outside any target
    // A list drag replaces the stale page source, so Entfernen does not clear slot 0.
    ASSERT_TRUE(l.DragStart({}, Fn(7)));
    EXPECT_FALSE(l.Entfernen());
    EXPECT_EQ(l.Knopf({0, 0}), Fn(1));
    ASSERT_TRUE(l.DragStart({0, 0}, {}));
    // DragEnde drops the source, so the following drop swaps nothing.
    l.DragEnde();
    EXPECT_FALSE(l.AufKnopfAblegen({0, 1}));
    EXPECT_EQ(l.Knopf({0, 1}), Fn(2));
}

TEST_F(FnktPagesTest, ReducingThePageCountAsksOnlyWhenARemovedPageHasContent) {
    L l;
    l.Laden(*Objekt({Seite({Fn(1)}), Seite({}), Seite({})}));
    EXPECT_TRUE(l.AnzahlSeitenAendern(2));  // page 3 is empty: no question
    EXPECT_EQ(l.AnzahlSeiten(), 2);
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    // Adding pages never asks.
    EXPECT_TRUE(l.AnzahlSeitenAendern(4));
    l.SetKnopf({3, 6}, Zm(2));
    TestMeldungen::Erwarte(QStringLiteral("Auf den Seiten, die wegfallen, sind Knöpfe belegt"), mrNein);
    // "Nein" keeps all four pages and the occupied button.
    EXPECT_FALSE(l.AnzahlSeitenAendern(1));
    EXPECT_EQ(l.AnzahlSeiten(), 4);
    EXPECT_EQ(l.Knopf({3, 6}), Zm(2));
    TestMeldungen::Erwarte(QStringLiteral("Auf den Seiten, die wegfallen"), mrJa);
    EXPECT_TRUE(l.AnzahlSeitenAendern(3));
    EXPECT_EQ(l.AnzahlSeiten(), 3);
    // 12 is beyond the maximum, so the count is clamped to CMaxSeiten and the change still
    // succeeds.
    EXPECT_EQ(l.AnzahlSeitenAendern(12), true);
    EXPECT_EQ(l.AnzahlSeiten(), L::CMaxSeiten);
}

TEST_F(FnktPagesTest, StoredPagesKeepTheirEntriesAndNoPageShowsOnePage) {
    L l;
    l.Laden(*Objekt({}));
    EXPECT_EQ(l.AnzahlSeiten(), 1);
    TZEV_Verk_FnktSeite lang(9);
    lang[0] = Fn(1);
    lang[8] = Fn(159);  // beyond the seven buttons a page shows
    l.Laden(*Objekt({lang, Seite({Fn(2), Fn(3)})}));
    EXPECT_FALSE(l.Knopf({0, 7}).Defined());  // not shown
    TZEV_ACfg_Verk_FnktView k(32);
    // Saving keeps a loaded page's entries past slot 6.
    EXPECT_TRUE(l.Speichern(k));
    ASSERT_EQ(k.AnzahlSeiten_Get(), 2);
    EXPECT_EQ(k.GetSeite(0), lang);
    // A page with two buttons is stored padded to seven slots.
    EXPECT_EQ(k.GetSeite(1).size(), 7);
    EXPECT_EQ(k.GetSeite(1)[1], Fn(3));
}

TEST_F(FnktPagesTest, SavingWithAnEmptyPageNeedsAYes) {
    L l;
    l.Laden(*Objekt({Seite({Fn(1)}), Seite({})}));
    TZEV_ACfg_Verk_FnktView k(32);
    k.AddSeite(Seite({Fn(9)}));
    TestMeldungen::Erwarte(QStringLiteral("Mindestens eine Seite hat keinen belegten Knopf"), mrNein);
    EXPECT_FALSE(l.Speichern(k));
    ASSERT_EQ(k.AnzahlSeiten_Get(), 1);  // asked before writing: untouched
    EXPECT_EQ(k.GetSeite(0)[0], Fn(9));
    TestMeldungen::Erwarte(QStringLiteral("Mindestens eine Seite hat keinen belegten Knopf"), mrJa);
    EXPECT_TRUE(l.Speichern(k));
    EXPECT_EQ(k.AnzahlSeiten_Get(), 2);
}

TEST_F(FnktPagesTest, StoredTextReadsBackAndRefusesValuesOutsideTheirFields) {
    Z alles = Fn(90);
    alles.KNrTyp = {1, 2};
    Z lar = Fn(19);
    lar.Leistungsart = {3, 0, 0};
    Z fil = Fn(40);
    fil.Filiale = 10;
    Z bel = Fn(83);
    bel.BelTyp = 4;
    Z wg = Fn(51);
    wg.Warengruppe = QStringLiteral("210");
    // Page 1 holds one of each parameter kind and a gap in slot 2; page 3 has nine empty slots.
    const auto k = Objekt({Seite({alles, lar, {}, fil, bel, wg, Zm(38)}), Seite({}), TZEV_Verk_FnktSeite(9)}, 36);
    const auto gelesen = ACfgDataClass<TZEV_ACfg_Verk_FnktView>().AusText(36, k->Serialisieren());
    EXPECT_TRUE(Gleich(*gelesen, *k));
    // Page 1 has six occupied slots of seven, and no other page has any.
    EXPECT_EQ(gelesen->WertText(), "3 Seiten, 6 Knöpfe belegt");
    EXPECT_EQ(Objekt({})->WertText(), "keine Seiten");
    QString text = k->Serialisieren();
    // Type 300 lies beyond the table, whose last type is below 160, so reading throws.
    text.replace(QStringLiteral("Seite.1.Knopf.1.Fnkt=90"), QStringLiteral("Seite.1.Knopf.1.Fnkt=300"));
    EXPECT_THROW(ACfgDataClass<TZEV_ACfg_Verk_FnktView>().AusText(36, text), Exception);
}

// ---- the frame in the editing window -------------------------------------------------

TEST_F(FnktPagesTest, TheFrameShowsThePagesAndStoresWhatWasArranged) {
    TZEV_ACfg_Verk_FnktView vorher(32);
    vorher.AddSeite(Seite({Fn(1), Fn(51)}));
    vorher.AddSeite(Seite({Fn(14)}));
    vorher.AddSeite(Seite({Fn(5)}));
    ASSERT_TRUE(TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(vorher, {11}));
    ASSERT_TRUE(Bearbeite<F>(32, 11, [](F& f) {
        EXPECT_EQ(f.Modus(), ModusFunktion);
        EXPECT_EQ(f.vtFnkt->Columns()[0].Header, "Funktion");
        EXPECT_EQ(f.vtFnkt->Rows().Row(0).Text(0), "Abholschein");  // sorted by caption
        ASSERT_EQ(f.AnzahlPages(), 3);
        EXPECT_EQ(f.edtAnzahlSeiten->value(), 3);
        EXPECT_EQ(f.Page(2)->title(), "Seite 3");
        // Every page shows seven buttons.
        EXPECT_EQ(f.Page(0)->Anzahl(), 7);
        EXPECT_EQ(f.Knopf({0, 1})->Caption(), "Sammelartikel");
        EXPECT_TRUE(f.Knopf({0, 2})->Caption().isEmpty());
        // "Nein" keeps the pages and the count shown.
        TestMeldungen::Erwarte(QStringLiteral("Auf den Seiten, die wegfallen"), mrNein);
        f.edtAnzahlSeiten->setValue(2);
        // After "Nein" the spin box goes back to 3.
        EXPECT_EQ(f.edtAnzahlSeiten->value(), 3);
        EXPECT_EQ(f.AnzahlPages(), 3);
        TestMeldungen::Erwarte(QStringLiteral("Auf den Seiten, die wegfallen"), mrJa);
        f.edtAnzahlSeiten->setValue(2);
        EXPECT_EQ(f.AnzahlPages(), 2);
        // The arrows and "Loeschen" act on the focused button only.
        f.vtFnkt->setFocus();
        f.btnRechts->click();
        // With the focus on the list no button is focused, so the arrow moves nothing and Fn(14)
        // stays on page 2.
        EXPECT_EQ(f.Logik().Knopf({1, 0}), Fn(14));
        f.Knopf({0, 0})->setFocus();
        ASSERT_EQ(f.FokusKnopf(), (L::TPos{0, 0}));
        // Swaps page 1 slot 0 with page 2 slot 0, and the focus follows the moved button.
        f.btnRechts->click();
        EXPECT_EQ(f.FokusKnopf(), (L::TPos{1, 0}));
        EXPECT_EQ(f.Knopf({0, 0})->Caption(), CZEV_VerkFnkt_Typen_2_Caption(14));
        f.Knopf({0, 1})->setFocus();
        f.btnLoeschen->click();
        EXPECT_TRUE(f.Knopf({0, 1})->Caption().isEmpty());
    }));
    const auto k = Lade<TZEV_ACfg_Verk_FnktView>(32, 11);
    ASSERT_EQ(k->AnzahlSeiten_Get(), 2);
    // Fn(14) came from page 2, slot 1 was cleared, and Fn(1) went to page 2.
    EXPECT_EQ(k->GetSeite(0)[0], Fn(14));
    EXPECT_FALSE(k->GetSeite(0)[1].Defined());
    EXPECT_EQ(k->GetSeite(1)[0], Fn(1));
}

TEST_F(FnktPagesTest, SavingAnEmptyPageRefusedStoresNothing) {
    // Queued before the frame asks on saving its one empty page.
    TestMeldungen::Erwarte(QStringLiteral("Mindestens eine Seite hat keinen belegten Knopf"), mrNein);
    EXPECT_FALSE(Bearbeite<F>(35, 11, [](F& f) {
        EXPECT_EQ(f.Modus(), ModusZahlungsmittel);
        EXPECT_EQ(f.AnzahlPages(), 1);  // nothing stored yet: one page
    }));
    // The refused save stored no pages.
    EXPECT_EQ(Lade<TZEV_ACfg_Verk_FnktView>(35, 11)->AnzahlSeiten_Get(), 0);
}

TEST_F(FnktPagesTest, DropsReachTheButtonsOnlyFromAnInternalDrag) {
    ASSERT_TRUE(Bearbeite<F>(100, 11, [](F& f) {
        EXPECT_EQ(f.Modus(), ModusFnkt_Bestandsanzeige);
        TZEV_DnD_FkntBtn* ziel = f.Knopf({0, 2});
        // A drag from another program carries no source inside this window: refused.
        QMimeData daten;
        // This window's MIME type, but no drag inside the window carries it.
        daten.setData(QString::fromLatin1(F::CMimeTyp), {});
        ASSERT_TRUE(f.Logik().DragStart({}, Fn(35)));
        // The event is built without a QDrag, so it has no source inside this window, even though
        // a logic drag is running.
        QDragEnterEvent fremd(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fremd);
        EXPECT_FALSE(fremd.isAccepted());
        EXPECT_FALSE(ziel->Hervorgehoben());
        // The internal drop fills the button and shows its caption.
        Q_EMIT ziel->Abgelegt();
        EXPECT_EQ(ziel->Caption(), CZEV_VerkFnkt_Typen_2_Caption(35));
        EXPECT_FALSE(f.Logik().DragLaeuft());
        // A page button dragged onto the delete target is emptied.
        ASSERT_TRUE(f.Logik().DragStart({0, 2}, {}));
        Q_EMIT f.btnLoeschenDnD->Abgelegt();
        EXPECT_TRUE(ziel->Caption().isEmpty());
        Z fil = Fn(41);
        fil.Filiale = 3;
        // Set through the logic; the stored page below must contain it with branch 3.
        f.Logik().SetKnopf({0, 0}, fil);
    }));
    Z fil = Fn(41);
    fil.Filiale = 3;
    EXPECT_EQ(Lade<TZEV_ACfg_Verk_FnktView>(100, 11)->GetSeite(0)[0], fil);
}

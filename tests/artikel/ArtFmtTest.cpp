// Article number formats: the rules of the segment types, the checks of a
// segment and of a format in the order the user meets them, the postings with
// their number ranges, and the windows as the user drives them.

#include "articles/TXKArtFmtSingle.h"
#include "articles/TXKArtFmtUeb.h"
#include "articles/TfrmXKArtFmtSingle.h"
#include "host/Exception.h"
#include "host/managers/TArtFmtMani.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/TAAFile.h"
#include "host/ui/TQLNCheckComboBox.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Every segment built here carries 1 in its third field and an empty last field. Without arguments
// the separator type is 0 and the places are empty, so only calls that pass a separator get one.
TAFSegmentProps Seg(int typ, int laenge, int trenner = 0, const QString& pos = {}, TIntTrio merkmal = {}) {
    return TAFSegmentProps{typ, laenge, 1, trenner, pos, merkmal, {}};
}

// Posts a value-list attribute with the single value "A" and returns the key that Buchen hands
// back. Two calls with different names give two different keys, which is what the
// duplicate-attribute rule tells apart.
TIntTrio Merkmal(const char* name) {
    TZEV_Merkmal m;
    m.Name = QString::fromUtf8(name);
    m.Datenart = mdaWerteliste;
    m.Wertevorrat << TZEV_MerkmalWert{QStringLiteral("A"), QStringLiteral("Alpha")};
    return TZEV_MerkmalMani::Buchen(m);
}

class ArtFmt : public ::testing::Test {
protected:
    // Each test starts on a freshly opened test database, so formats, ranges and articles from
    // other tests are not seen.
    void SetUp() override { TestDatenbank::Oeffne(); }

    // A format in the working copy, as the single-format window would hand it over.
    TXKArtFmtSingle& Neu(const QString& kennung, QList<TAFSegmentProps> segmente, int aktiv = CAktivKzAktiv) {
        // The format is cleared before it is filled, so segments from an earlier call in the same
        // test never leak into the next case. The mode is forced back to new each time.
        cfg.FModus = xkefNew;
        cfg.FFormat.Clear();
        cfg.FFormat.Kennung = kennung;
        cfg.FFormat.Beschreibung = QStringLiteral("Testformat");
        cfg.FFormat.AktivKz = aktiv;
        cfg.FFormat.Segmente = segmente;
        return cfg;
    }
    // Checks and posts; the texts of the boxes shown.
    bool Anlegen(const QString& kennung, QList<TAFSegmentProps> segmente, int aktiv = CAktivKzAktiv) {
        // FormatBuchen returns false both when a check refuses the format and when the user
        // declines a question, so callers queue the answer beforehand.
        Neu(kennung, segmente, aktiv);
        return cfg.FormatBuchen();
    }
    QString LetzteMeldung() const {
        // Returns an empty string when no box has been shown, which avoids calling last() on an
        // empty list.
        return TestMeldungen::Gezeigt().isEmpty() ? QString() : TestMeldungen::Gezeigt().last().Text;
    }
    // A single working copy is shared by every step of a test; each helper overwrites it rather
    // than making a new one.
    TXKArtFmtSingle cfg;
};
}  // namespace

TEST(ArtFmtRegeln, TheThirteenTypesAndTheirValueLists) {
    struct Z { int min, max, std; bool start; TAFSMehrfach mehr; };
    using M = TAFSMehrfach;
    // One row per type, indexed by type minus 1: minimum, maximum and default length, whether the
    // start position may be chosen, and whether the type may repeat.
    const Z soll[] = {{1, 6, 3, false, M::Nein},  {1, 4, 1, true, M::Nein},   {1, 4, 1, true, M::Nein},
                      {4, 4, 4, false, M::Nein},  {4, 4, 4, false, M::Nein},  {2, 2, 2, false, M::Nein},
                      {1, 3, 2, true, M::Nein},   {1, 20, 4, false, M::JeMerkmal}, {1, 20, 3, false, M::Nein},
                      {1, 20, 3, false, M::Nein}, {3, 18, 3, false, M::Ja},   {6, 18, 6, false, M::Ja},
                      {1, 1, 1, false, M::Ja}};
    for (int t = 1; t <= 13; ++t) {
        const TAFSTypRegel& r = ArtFmtTypRegel(t);
        const Z& z = soll[t - 1];
        EXPECT_EQ(r.MinLaenge, z.min) << t;
        EXPECT_EQ(r.MaxLaenge, z.max) << t;
        EXPECT_EQ(r.StdLaenge, z.std) << t;
        EXPECT_EQ(r.StartPosWaehlbar, z.start) << t;
        EXPECT_EQ(r.Mehrfach, z.mehr) << t;
        EXPECT_FALSE(TArtFmtMani::AFSType_2_Text(t).isEmpty());
        // Every length offered keeps the segment inside its maximum.
        for (int l : TArtFmtSegment::Laengen(t)) {
            // Without a selectable start, 1 is the only start. With one, the last start is max - l
            // + 1: a type with maximum 4 and length 3 offers starts 1 and 2.
            const QList<int> start = TArtFmtSegment::Startpositionen(t, l);
            EXPECT_EQ(start.first(), 1);
            EXPECT_EQ(start.last(), z.start ? z.max - l + 1 : 1) << t << "/" << l;
        }
    }
    // Types outside 1 to 13 get a rule whose minimum length is 0 rather than failing.
    EXPECT_EQ(ArtFmtTypRegel(0).MinLaenge, 0);
    EXPECT_EQ(ArtFmtTypRegel(14).MinLaenge, 0);
    // The separator segment offers no type 0, so it always has a separator. A model segment may
    // choose 0, which means no separator.
    EXPECT_EQ(TArtFmtSegment::TrennerTypen(AFS_Trenner).first(), 1);
    EXPECT_EQ(TArtFmtSegment::TrennerTypen(AFS_Modell), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // With 4 and 5 the places are 1 to 3. With 0 as the second argument, or 1 as the first, there
    // are none. This matches SetzeLaenge below, where length 2 keeps only place 1.
    EXPECT_EQ(TArtFmtSegment::TrennerPositionen(4, 5), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(TArtFmtSegment::TrennerPositionen(4, 0).isEmpty());
    EXPECT_TRUE(TArtFmtSegment::TrennerPositionen(1, 5).isEmpty());
}

TEST(ArtFmtRegeln, NewSegmentTypeAndLengthChanges) {
    // A new segment starts as the separator segment with separator type 5 and length 1.
    TAFSegmentProps s = TArtFmtSegment::Neu();
    EXPECT_EQ(s.Typ, AFS_Trenner);
    EXPECT_EQ(s.TrennerTyp, 5);
    EXPECT_EQ(s.Laenge, 1);
    EXPECT_EQ(s.StartPos, 1);
    // The separator segment keeps its separator at length 1.
    TArtFmtSegment::SetzeLaenge(s, 1);
    EXPECT_EQ(s.TrennerTyp, 5);

    // A type change sets the type's default length and clears the separator type.
    TArtFmtSegment::SetzeTyp(s, AFS_Filiale);
    EXPECT_EQ(s.Laenge, 2);
    EXPECT_EQ(s.TrennerTyp, 0);
    s.StartPos = 2;
    s.TrennerTyp = 1;
    s.TrennerPos = QStringLiteral("1, 2");
    TArtFmtSegment::SetzeLaenge(s, 3);  // start 2 no longer fits 1..1
    // The start is reset to 1 when the old start is no longer offered, while the separator places
    // are kept as long as they still lie inside the segment.
    EXPECT_EQ(s.StartPos, 1);
    EXPECT_EQ(s.TrennerPos, QStringLiteral("1, 2"));
    TArtFmtSegment::SetzeLaenge(s, 2);  // place 2 lies at the end now
    EXPECT_EQ(s.TrennerPos, QStringLiteral("1"));
    // At length 1 no place is left, so the separator type is cleared to 0 as well.
    TArtFmtSegment::SetzeLaenge(s, 1);
    EXPECT_EQ(s.TrennerTyp, 0);
    EXPECT_TRUE(s.TrennerPos.isEmpty());
    // Switching back to the separator segment restores its separator 5.
    TArtFmtSegment::SetzeTyp(s, AFS_Trenner);
    EXPECT_EQ(s.TrennerTyp, 5);
}

TEST(ArtFmtRegeln, LengthsAndBoundsIn64Bits) {
    TArtFmtSingleFmt f;
    f.Segmente << Seg(AFS_Warengruppe, 3, 1, QStringLiteral("1, 2")) << Seg(AFS_Trenner, 1, 5)
               << Seg(AFS_LaufendeNummer, 5);
    // The total counts each separator place as a character: 3 + 2 places + the 1-character
    // separator segment + 5 = 11. The length without separators drops both kinds: 3 + 5 = 8.
    EXPECT_EQ(f.GesamtLaenge(), 3 + 2 + 1 + 5);
    EXPECT_EQ(f.LaengeOhneTrenner(), 8);
    // The upper bound is n nines, i.e. 10^n - 1. 18 nines still fit a signed 64-bit value, while
    // 19 digits and 0 digits yield no bound at all.
    EXPECT_EQ(TArtFmtMani::Obergrenze(5), 99999);
    EXPECT_EQ(TArtFmtMani::Obergrenze(18), Q_INT64_C(999999999999999999));
    EXPECT_FALSE(TArtFmtMani::Obergrenze(19));
    EXPECT_FALSE(TArtFmtMani::Obergrenze(0));
}

TEST_F(ArtFmt, SegmentChecksAndEdits) {
    cfg.FModus = xkefNew;
    // An attribute segment names its attribute.
    EXPECT_FALSE(cfg.BuchenTesten(wrdonInsert, Seg(AFS_Merkmal, 4), -1));
    ASSERT_FALSE(TestMeldungen::Gezeigt().isEmpty());
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Kategorie, QStringLiteral("XKARTFMT"));
    EXPECT_EQ(TestMeldungen::Gezeigt().last().Nummer, 1000);
    // A separator needs its places, except in the separator segment.
    EXPECT_FALSE(cfg.BuchenTesten(wrdonInsert, Seg(AFS_Modell, 4, 5), -1));
    EXPECT_EQ(LetzteMeldung(), QStringLiteral("Bitte geben Sie an, nach welchen Stellen der Trenner gesetzt werden sollen!"));
    EXPECT_TRUE(cfg.BuchenTesten(wrdonInsert, Seg(AFS_Trenner, 1, 5), -1));
    // A running number of 19 digits is refused, which matches the missing upper bound for 19
    // above.
    EXPECT_FALSE(cfg.BuchenTesten(wrdonInsert, Seg(AFS_LaufendeNummer, 19), -1));
    // An update names an index that must already exist, and the list is still empty here.
    EXPECT_FALSE(cfg.BuchenTesten(wrdonUpdate, Seg(AFS_Modell, 3), 0));  // no segment 0 yet

    ASSERT_TRUE(cfg.Buchen(wrdonInsert, Seg(AFS_Modell, 3), -1));
    ASSERT_TRUE(cfg.Buchen(wrdonInsert, Seg(AFS_LaufendeNummer, 5), -1));
    // Verschieben takes an index and a direction. Row 1 moving up swaps with row 0. The first row
    // cannot move up and the last row cannot move down.
    EXPECT_TRUE(cfg.Verschieben(1, -1));
    EXPECT_EQ(cfg.FFormat.Segmente[0].Typ, AFS_LaufendeNummer);
    EXPECT_FALSE(cfg.Verschieben(0, -1));
    EXPECT_FALSE(cfg.Verschieben(1, 1));
    EXPECT_TRUE(cfg.Buchen(wrdonUpdate, Seg(AFS_Modell, 7), 1));
    EXPECT_EQ(cfg.FFormat.Segmente[1].Laenge, 7);
    // Deleting index 2 of a two-row list is refused, while index 0 removes exactly one segment.
    EXPECT_FALSE(cfg.Buchen(wrdonDelete, {}, 2));
    EXPECT_TRUE(cfg.Buchen(wrdonDelete, {}, 0));
    EXPECT_EQ(cfg.FFormat.Segmente.size(), 1);
}

TEST_F(ArtFmt, FormatChecksInOrderWithTheirTexts) {
    // Each case only runs the format check, not the posting, and compares the text of the last box
    // shown.
    const auto refused = [&](const QString& kennung, QList<TAFSegmentProps> segs, const QString& text) {
        Neu(kennung, segs);
        EXPECT_FALSE(cfg.BuchenFormatTesten(wrdonInsert)) << text.toStdString();
        EXPECT_EQ(LetzteMeldung(), text);
    };
    const QList<TAFSegmentProps> lfd{Seg(AFS_LaufendeNummer, 5)};
    refused(QStringLiteral("KURZ"), lfd, QStringLiteral("Die Kennung des Artikelnummernformats muss aus genau 8 Zeichen bestehen!"));
    Neu(QStringLiteral("FORMAT01"), lfd);
    // A description of blanks only counts as missing.
    cfg.FFormat.Beschreibung = QStringLiteral("  ");
    EXPECT_FALSE(cfg.BuchenFormatTesten(wrdonInsert));
    EXPECT_EQ(LetzteMeldung(), QStringLiteral("Bitte geben Sie eine Beschreibung an!"));

    // The identifier is stored in upper case. Because the existence check ignores case, "Format01"
    // below collides with it.
    ASSERT_TRUE(Anlegen(QStringLiteral("format01"), lfd));
    EXPECT_EQ(TArtFmtMani::Lese(QStringLiteral("FORMAT01"))->Kennung, QStringLiteral("FORMAT01"));  // stored upper case
    refused(QStringLiteral("Format01"), {Seg(AFS_LaufendeNummer, 6)},
            QStringLiteral("Es existiert bereits ein Artikelnummernformat mit diesem Namen!"));
    // 36 with separators.
    refused(QStringLiteral("LANG0001"),
            {Seg(AFS_Modell, 20, 1, QStringLiteral("1, 2, 3, 4, 5")), Seg(AFS_Trenner, 1, 5), Seg(AFS_LaufendeNummer, 10)},
            QStringLiteral("Die Gesamtlänge eines Artikelnummernformats darf nicht größer als 35 sein!"));
    refused(QStringLiteral("DOPPELT1"), {Seg(AFS_Saison, 1), Seg(AFS_Saison, 2), Seg(AFS_LaufendeNummer, 4)},
            QStringLiteral("Der Typ Saison darf nur maximal einmal in einem Artikelnummernformat enthalten sein!"));
    const TIntTrio a = Merkmal("Absatz"), b = Merkmal("Breite");
    // The same attribute key twice is refused; the next case uses two different keys.
    refused(QStringLiteral("MERKMAL1"), {Seg(AFS_Merkmal, 2, 0, {}, a), Seg(AFS_Merkmal, 2, 0, {}, a), Seg(AFS_LaufendeNummer, 4)},
            QStringLiteral("Der Typ Merkmal darf nur maximal einmal in einem Artikelnummernformat enthalten sein!"));
    // Two attributes pass that rule; the same length without separators as FORMAT01 (5) does not.
    refused(QStringLiteral("MERKMAL2"), {Seg(AFS_Merkmal, 1, 0, {}, a), Seg(AFS_Trenner, 1, 5), Seg(AFS_Merkmal, 1, 0, {}, b), Seg(AFS_LaufendeNummer, 3)},
            QStringLiteral("Das Artikelnummernformat FORMAT01 hat bereits die gleiche Formatlänge! (ohne Trenner)"));
    refused(QStringLiteral("ZWEILFD1"), {Seg(AFS_LaufendeNummer, 3), Seg(AFS_LaufendeNummer, 3)},
            QStringLiteral("Es darf nicht mehr als eine laufende Nummer im Format geben!"));
    refused(QStringLiteral("LFDVORN1"), {Seg(AFS_LaufendeNummer, 3), Seg(AFS_Modell, 4)},
            QStringLiteral("Die laufende Nummer muss das letzte Segment sein!"));
    // Without a running number the user is asked.
    TestMeldungen::Erwarte(QStringLiteral("ohne laufende Nummer"), mrNein);
    Neu(QStringLiteral("OHNELFD1"), {Seg(AFS_Modell, 9)});
    EXPECT_FALSE(cfg.BuchenFormatTesten(wrdonInsert));
    TestMeldungen::Erwarte(QStringLiteral("ohne laufende Nummer"), mrJa);
    EXPECT_TRUE(cfg.BuchenFormatTesten(wrdonInsert));
    // A format without segments passes the running-number rules once; a second one has the same length.
    EXPECT_TRUE(Anlegen(QStringLiteral("OHNENR01"), {}));
    refused(QStringLiteral("OHNENR02"), {}, QStringLiteral("Das Artikelnummernformat OHNENR01 hat bereits die gleiche Formatlänge! (ohne Trenner)"));
    // A change re-checks identifier and description only.
    cfg.FModus = xkefEdit;
    // In edit mode, a second running number and a length already in use pass unchecked, although
    // both are refused when the format is new.
    cfg.FFormat = *TArtFmtMani::Lese(QStringLiteral("FORMAT01"));
    cfg.FFormat.Segmente << Seg(AFS_LaufendeNummer, 5);
    EXPECT_TRUE(cfg.BuchenFormatTesten(wrdonUpdate));
}

TEST_F(ArtFmt, NewFormatGetsTheRangeOfItsRunningNumber) {
    ASSERT_TRUE(Anlegen(QStringLiteral("SCHUH005"), {Seg(AFS_Modell, 3), Seg(AFS_Trenner, 1, 5), Seg(AFS_LaufendeNummer, 5)}));
    EXPECT_TRUE(LetzteMeldung().startsWith(QStringLiteral("Das neue Artikelnummernformat wurde erfolgreich angelegt!")));
    // The range lookup ignores case. Range 1 is created active ("J") and spans 0 to the bound of
    // the 5-digit running number, 99999.
    const QList<TArtNrKreis> kreise = TArtFmtMani::Nummernkreise(QStringLiteral("schuh005"));
    ASSERT_EQ(kreise.size(), 1);
    EXPECT_EQ(kreise[0].Rnr, 1);
    EXPECT_EQ(kreise[0].Aktiv, QStringLiteral("J"));
    EXPECT_EQ(kreise[0].Von, 0);
    EXPECT_EQ(kreise[0].Bis, 99999);
    // 18 digits still fit; a running number beyond that is refused and nothing is written.
    ASSERT_TRUE(Anlegen(QStringLiteral("LANG0018"), {Seg(AFS_LaufendeNummer, 18)}));
    EXPECT_EQ(TArtFmtMani::Nummernkreis(1, QStringLiteral("LANG0018"))->Bis, Q_INT64_C(999999999999999999));
    TArtFmtSingleFmt zuLang;
    zuLang.Kennung = QStringLiteral("LANG0019");
    zuLang.Beschreibung = QStringLiteral("x");
    zuLang.Segmente << Seg(AFS_LaufendeNummer, 19);
    // Speichern itself refuses 19 digits with an exception, and the format is not stored either.
    EXPECT_THROW(TArtFmtMani::Speichern(zuLang, {}, true), Exception);
    EXPECT_FALSE(TArtFmtMani::Lese(QStringLiteral("LANG0019")));
}

TEST_F(ArtFmt, NewStandardFormatAsksAndDemotesTheOldOne) {
    ASSERT_TRUE(Anlegen(QStringLiteral("ALTSTD01"), {Seg(AFS_LaufendeNummer, 6)}, CAktivKzStandard));
    // Making a second format the standard asks to move the standard. No stores nothing and leaves
    // the old standard in place.
    TestMeldungen::Erwarte(QStringLiteral("Standard-Format von ALTSTD01 auf NEUSTD01"), mrNein);
    EXPECT_FALSE(Anlegen(QStringLiteral("NEUSTD01"), {Seg(AFS_LaufendeNummer, 7)}, CAktivKzStandard));
    EXPECT_FALSE(TArtFmtMani::Lese(QStringLiteral("NEUSTD01")));
    EXPECT_TRUE(TArtFmtMani::Lese(QStringLiteral("ALTSTD01"))->IsStandard());

    TestMeldungen::Erwarte(QStringLiteral("Standard-Format von ALTSTD01 auf NEUSTD01"), mrJa);
    EXPECT_TRUE(Anlegen(QStringLiteral("NEUSTD01"), {Seg(AFS_LaufendeNummer, 7)}, CAktivKzStandard));
    const TArtFmtList liste;
    EXPECT_EQ(liste.Standard()->Kennung, QStringLiteral("NEUSTD01"));
    // The old standard is demoted to the plain active flag, not removed; the lookup ignores case.
    EXPECT_EQ(liste.Suche(QStringLiteral("altstd01"))->AktivKz, CAktivKzAktiv);
}

TEST_F(ArtFmt, DeletingAUsedFormatIsRefusedAnUnusedOneTakesItsRanges) {
    ASSERT_TRUE(Anlegen(QStringLiteral("BENUTZT1"), {Seg(AFS_LaufendeNummer, 5)}));
    ASSERT_TRUE(Anlegen(QStringLiteral("FREI0001"), {Seg(AFS_LaufendeNummer, 6)}));
    // Computer 11 numbers with FREI0001 too; a range that cannot hold its next number is refused.
    TArtNrKreis k{11, QStringLiteral("frei0001"), QStringLiteral("J"), 100, 999, 1001};
    EXPECT_THROW(TArtFmtMani::NummernkreisSchreiben(k), Exception);
    k.Naechste = 1000;
    TArtFmtMani::NummernkreisSchreiben(k);
    EXPECT_EQ(TArtFmtMani::Nummernkreis(11, QStringLiteral("FREI0001"))->Naechste, 1000);
    // The first article by primary index is switched to BENUTZT1, which makes that format count as
    // used.
    TAAFile aa;
    aa.Open(254, -1);
    TestDatenbank::Sneaker(aa);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexPrimaer);
    ASSERT_TRUE(aa.Get_first());
    aa.ArtNrFormat.SetWert(QStringLiteral("BENUTZT1"));
    aa.Write(wrdonUpdate);
    aa.Close();

    // Delete mode loads the format named in FKennung (case ignored) and refuses it while an
    // article uses it; the format stays.
    cfg.FModus = xkefDelete;
    cfg.FKennung = QStringLiteral("benutzt1");
    cfg.Laden();
    EXPECT_FALSE(cfg.FormatBuchen());
    EXPECT_EQ(LetzteMeldung(), QStringLiteral("Buchen nicht möglich!\nMindestens ein Artikel nutzt bereits dieses Artikelnummernformat!"));
    EXPECT_TRUE(TArtFmtMani::Lese(QStringLiteral("BENUTZT1")));

    cfg.FKennung = QStringLiteral("FREI0001");
    cfg.Laden();
    // FREI0001 now has range 1 and range 11. Deleting it removes both ranges and leaves the other
    // format's range alone.
    ASSERT_EQ(TArtFmtMani::Nummernkreise(QStringLiteral("FREI0001")).size(), 2);
    EXPECT_TRUE(cfg.FormatBuchen());
    EXPECT_FALSE(TArtFmtMani::Lese(QStringLiteral("FREI0001")));
    EXPECT_TRUE(TArtFmtMani::Nummernkreise(QStringLiteral("FREI0001")).isEmpty());
    EXPECT_EQ(TArtFmtMani::Nummernkreise(QStringLiteral("BENUTZT1")).size(), 1);
}

namespace {
// The editor's type chosen as the user does: the entry, then its activation.
void WaehleTyp(TfrmXKArtFmtEdit& e, int typ, int laenge = 0) {
    // Setting the index does not emit activated, so it is emitted by hand to run the editor's
    // handler. The length is set only after the type's handler has run.
    e.cbTyp->setCurrentIndex(e.cbTyp->findData(typ));
    Q_EMIT e.cbTyp->activated(e.cbTyp->currentIndex());
    if (laenge > 0) {
        e.cbLaenge->setCurrentIndex(e.cbLaenge->findData(laenge));
        Q_EMIT e.cbLaenge->activated(e.cbLaenge->currentIndex());
    }
}

void NeuesSegment(TfrmXKArtFmtSingle& s, int typ, int laenge = 0) {
    // The handler is registered before the click because the click opens the editor modally. A
    // separator keeps the editor's defaults for a new segment, so its type is not touched.
    TestModal::Dann([&](TQLNForm& f) {
        auto& e = static_cast<TfrmXKArtFmtEdit&>(f);
        if (typ != AFS_Trenner) WaehleTyp(e, typ, laenge);
        e.btnBuchen->click();
        return e.result();
    }, "TfrmXKArtFmtEdit");
    s.btnSegNeu->click();
}
}  // namespace

TEST_F(ArtFmt, WindowsCreateAStandardFormatAndRefuseDeletingItWhenUsed) {
    ASSERT_TRUE(Anlegen(QStringLiteral("ALTSTD01"), {Seg(AFS_LaufendeNummer, 6)}, CAktivKzStandard));
    TfrmXKArtFmtUeb ueb;
    ASSERT_EQ(ueb.vriFormate->Rows().Count(), 1);

    TestModal::Dann([&](TQLNForm& f) {
        auto& s = static_cast<TfrmXKArtFmtSingle&>(f);
        // In new mode the identifier is editable and deleting the format is not offered.
        EXPECT_TRUE(s.edtKennung->isEnabled());
        EXPECT_FALSE(s.btnFmtLoeschen->isEnabled());
        s.edtKennung->setText(QStringLiteral("damen001"));
        s.edtBeschreibung->setText(QStringLiteral("Damen"));
        NeuesSegment(s, AFS_Warengruppe);
        NeuesSegment(s, AFS_Trenner);
        NeuesSegment(s, AFS_LaufendeNummer, 5);
        EXPECT_EQ(s.vriSegmente->Rows().Count(), 3);
        // The last segment added is the focused row, and the last row cannot move down.
        EXPECT_EQ(s.vriSegmente->FocusedRow()->Text(1), QStringLiteral("Laufende Nummer"));
        EXPECT_FALSE(s.btnRunter->isEnabled());
        s.cbAktiv->setCurrentIndex(s.cbAktiv->findData(CAktivKzStandard));
        TestMeldungen::Erwarte(QStringLiteral("Standard-Format von ALTSTD01 auf DAMEN001"), mrJa);
        s.btnBuchen->click();
        return s.result();
    }, "TfrmXKArtFmtSingle");
    ueb.btnNeu->click();
    // One single-format window and three segment editors were opened.
    EXPECT_EQ(TestModal::Anzahl(), 4);
    ASSERT_EQ(ueb.vriFormate->Rows().Count(), 2);
    EXPECT_EQ(ueb.vriFormate->FocusedRow()->Text(0), QStringLiteral("DAMEN001"));
    EXPECT_EQ(ueb.vriFormate->FocusedRow()->Text(3), QStringLiteral("3"));
    const auto fmt = TArtFmtMani::Lese(QStringLiteral("DAMEN001"));
    ASSERT_TRUE(fmt);
    EXPECT_TRUE(fmt->IsStandard());
    // The lower-case identifier was stored upper case. 3 (default length, no places) + 1 + 5 = 9.
    EXPECT_EQ(fmt->GesamtLaenge(), 9);
    EXPECT_EQ(TArtFmtMani::Nummernkreis(1, QStringLiteral("DAMEN001"))->Bis, 99999);
    EXPECT_FALSE(TArtFmtMani::Lese(QStringLiteral("ALTSTD01"))->IsStandard());

    TAAFile aa;
    aa.Open(254, -1);
    TestDatenbank::Sneaker(aa);
    aa.ClearBuffer();
    ASSERT_TRUE(aa.Get_first());
    aa.ArtNrFormat.SetWert(QStringLiteral("DAMEN001"));
    aa.Write(wrdonUpdate);
    aa.Close();
    TestModal::Dann([&](TQLNForm& f) {
        auto& s = static_cast<TfrmXKArtFmtSingle&>(f);
        // For a used format, posting and adding segments are disabled, but deleting is still
        // offered and only refused after confirmation.
        EXPECT_FALSE(s.btnBuchen->isEnabled());
        EXPECT_FALSE(s.btnSegNeu->isEnabled());
        TestMeldungen::Erwarte(QStringLiteral("wirklich löschen"), mrJa);
        s.btnFmtLoeschen->click();
        return s.result();
    }, "TfrmXKArtFmtSingle");
    // The overview still has DAMEN001 focused, so that is the format opened for deletion.
    ueb.btnLoeschen->click();
    EXPECT_TRUE(LetzteMeldung().contains(QStringLiteral("Mindestens ein Artikel nutzt bereits")));
    EXPECT_TRUE(TArtFmtMani::Lese(QStringLiteral("DAMEN001")));
}

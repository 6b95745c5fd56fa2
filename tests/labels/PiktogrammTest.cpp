// Workshop pictograms: the manager stores a pictogram with its components in
// one posting; the editor adds texts, positions and pictures, moves coupled
// components without running on and without drifting at any zoom, and keeps
// the save rules; a processing position drawn on a pictogram stays.

#include "host/managers/TBePoMani.h"
#include "host/managers/TPiktoConfigMani.h"
#include "host/records/Tpiktfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TVTQLNVRList.h"
#include "labels/TPiktoConfigFrm.h"
#include "labels/TPiktoEditor.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Exercises the pictogram manager and editor against a test database: the fixture opens the
// database, builds a manager and an editor over it, and stores two processing positions through
// the position manager before each test. Tests build pictograms through the editor, then read them
// back through a fresh manager or count stored records to see what reached the database. Messages
// shown during a test are collected by the test kit, and this helper picks out the numbers of
// those in the PIKTCONF category, so a test can check which refusals were reported and in what
// order. The last test drives the configuration window itself on demo data.
QList<int> Nummern() {
    QList<int> l;
    for (const TestMeldung& m : TestMeldungen::Gezeigt())
        if (m.Kategorie == QLatin1String("PIKTCONF")) l << m.Nummer;
    return l;
}

class Piktogramm : public ::testing::Test {
protected:
    // The comma expression opens the test database before the manager is built, because the
    // manager reads the database it is created on; the editor then gets the manager and bepo,
    // which is declared earlier and so already constructed.
    Piktogramm()
        : FPikto((TestDatenbank::Oeffne(), std::make_unique<TPiktoConfigMani>())),
          FEd(std::make_unique<TPiktoEditor>(*FPikto, bepo)) {}
    void SetUp() override {
        // Both positions are stored and kept in order in pos, so tests can rely on pos[1] carrying
        // the short name RUO.
        for (const auto& [name, kurz] : {std::pair{"Brust links", "BRL"}, std::pair{"Rücken oben", "RUO"}}) {
            TZEV_WV_Element e{QString::fromUtf8(name), QString::fromUtf8(kurz), {}};
            bepo.Speichern(e);
            pos << e;
        }
    }
    // A new pictogram with the name, open in the editor.
    TPiktoEditor& Neu(const QString& name = QStringLiteral("TRIKOT")) {
        ed.Neu();
        ed.SetzeName(name);
        return ed;
    }
    TZEV_PIKT_Komponente& Letzte() { return ed.Piktogramm()->Komponenten.last(); }
    // Counts the records in the file opened here, so a test can prove that a refused save wrote
    // nothing.
    static qint64 Gespeichert() {
        Tpikkfile f;
        f.Open(254, -1);
        const qint64 n = f.GetCount();
        f.Close();
        return n;
    }
    // Writes a 20 by 10 red PNG into the temporary folder and returns its path; the file name
    // without its extension becomes the picture component's name, as with wappen.
    QString Png(const QString& name) {
        QImage bild(20, 10, QImage::Format_ARGB32);
        bild.fill(Qt::red);
        const QString datei = dir.filePath(name);
        bild.save(datei, "PNG");
        return datei;
    }
    TBePoMani bepo;
    QList<TZEV_WV_Element> pos;
    // the manager reads the database it is created on
    std::unique_ptr<TPiktoConfigMani> FPikto;
    std::unique_ptr<TPiktoEditor> FEd;
    // These references are declared after the owning pointers, so initialization in declaration
    // order binds them to objects that already exist.
    TPiktoConfigMani& pikto = *FPikto;
    TPiktoEditor& ed = *FEd;
    QTemporaryDir dir;
};
}  // namespace

TEST_F(Piktogramm, ManagerStoresThePictogramWithItsComponentsAndKnowsWhatChanged) {
    // One text, two positions and one picture give four components in that order, so index 0 is
    // the text and index 3 the picture.
    Neu().TextHinzufuegen(QStringLiteral("Spielername"));
    ed.PositionenHinzufuegen(pos);
    ASSERT_TRUE(ed.BildHinzufuegen(Png(QStringLiteral("wappen.png"))));
    ed.Koppeln(ed.Piktogramm()->Komponenten[0].ID, pos[1].Id);
    EXPECT_TRUE(pikto.PruefePiktogrammeAufAenderungen());
    ASSERT_TRUE(ed.Speichern(QStringLiteral("Vorne und hinten")));
    EXPECT_EQ(Nummern(), QList<int>{1004});
    EXPECT_FALSE(pikto.PruefePiktogrammeAufAenderungen());

    // A new manager reads the pictogram back from the database, so equality here shows that all
    // components and the description were stored by the one save.
    TPiktoConfigMani neu;
    const TZEV_Piktogramm* p = neu.GetCurrPiktogramm(ed.Aktuell());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, *ed.Piktogramm());
    EXPECT_EQ(p->Beschreibung, QStringLiteral("Vorne und hinten"));
    ASSERT_EQ(p->Komponenten.size(), 4);
    EXPECT_EQ(p->Komponenten[3].Name, QStringLiteral("wappen"));
    EXPECT_FALSE(QImage::fromData(p->Komponenten[3].Bild, "PNG").isNull());
    EXPECT_EQ(p->Komponenten[0].Kopplung, pos[1].Id);

    // a change counts until it is saved or dropped
    ed.Piktogramm()->Komponenten[0].Left += 100;
    EXPECT_TRUE(pikto.PruefePiktogrammeAufAenderungen());
    // Refreshing reloads from the database and so drops the unsaved move of 100.
    pikto.RefreshPiktogramme();
    EXPECT_FALSE(pikto.PruefePiktogrammeAufAenderungen());
}

TEST_F(Piktogramm, BadPictogramsAreRefusedAndNothingIsWritten) {
    Neu(QStringLiteral("EINS")).TextHinzufuegen(QStringLiteral("x"));
    // EINS is saved first so the later clash has a stored name to hit, and the record count taken
    // after it is the baseline.
    ed.Speichern({});
    const qint64 vorher = Gespeichert();
    Neu(QStringLiteral("eins")).TextHinzufuegen(QStringLiteral("y"));  // the name is kept in upper case
    EXPECT_THROW(ed.Speichern({}), std::exception);
    ed.SetzeName(QStringLiteral("  "));
    EXPECT_THROW(ed.Speichern({}), std::exception);
    ed.SetzeName(QStringLiteral("ZWEI"));
    EXPECT_THROW(ed.Speichern(QString(81, QLatin1Char('x'))), std::exception);
    EXPECT_EQ(Gespeichert(), vorher);
    // a coupling to a component the pictogram no longer has is refused too
    ed.Piktogramm()->Komponenten[0].Kopplung = {9, 9, 9};
    EXPECT_THROW(ed.Speichern({}), std::exception);
    // Coupling a component to itself is refused by Koppeln at once.
    EXPECT_THROW(ed.Koppeln(ed.Piktogramm()->Komponenten[0].ID, ed.Piktogramm()->Komponenten[0].ID), std::exception);
    EXPECT_EQ(Gespeichert(), vorher);
}

TEST_F(Piktogramm, TextsAndPositionsAreAddedOnce) {
    Neu();
    // A text of spaces only is refused with message 1006 and adds no component.
    EXPECT_FALSE(ed.TextHinzufuegen(QStringLiteral("   ")));
    EXPECT_EQ(Nummern(), QList<int>{1006});
    EXPECT_TRUE(ed.Piktogramm()->Komponenten.isEmpty());
    EXPECT_TRUE(ed.TextHinzufuegen(QString(50, QLatin1Char('A'))));
    EXPECT_EQ(Letzte().Name.size(), 50);
    EXPECT_EQ(Letzte().KompName, QStringLiteral("Text_1"));

    EXPECT_EQ(ed.PositionenHinzufuegen({pos[0]}), 1);
    // pos[0] is already present and pos[1] is given twice, so one component is added and 1 is
    // returned; names are numbered per kind, hence Position_2.
    EXPECT_EQ(ed.PositionenHinzufuegen({pos[0], pos[1], pos[1]}), 1);
    EXPECT_EQ(ed.Piktogramm()->Komponenten.size(), 3);
    EXPECT_EQ(Letzte().KompName, QStringLiteral("Position_2"));
    EXPECT_EQ(Letzte().Kuerzel, QStringLiteral("RUO"));
    EXPECT_EQ(Nummern(), QList<int>{1006});  // the repeat is passed over silently
}

TEST_F(Piktogramm, OnlyARealPngFileBecomesAPicture) {
    Neu();
    // Four refusals follow: the missing file gives 1001, while the JPEG, the JPEG renamed to .png
    // and the PNG cut to its first 30 bytes each give 1002, so the content is checked and not only
    // the extension.
    EXPECT_FALSE(ed.BildHinzufuegen(dir.filePath(QStringLiteral("fehlt.png"))));
    const QString jpg = dir.filePath(QStringLiteral("bild.jpg"));
    QImage(4, 4, QImage::Format_RGB32).save(jpg, "JPG");
    EXPECT_FALSE(ed.BildHinzufuegen(jpg));
    // the right name but no PNG inside, and a PNG cut short
    const QString falsch = dir.filePath(QStringLiteral("falsch.png"));
    QFile::copy(jpg, falsch);
    EXPECT_FALSE(ed.BildHinzufuegen(falsch));
    QFile echt(Png(QStringLiteral("echt.png")));
    ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
    const QByteArray daten = echt.readAll();
    QFile kurz(dir.filePath(QStringLiteral("kurz.png")));
    ASSERT_TRUE(kurz.open(QIODevice::WriteOnly));
    kurz.write(daten.left(30));
    kurz.close();
    EXPECT_FALSE(ed.BildHinzufuegen(kurz.fileName()));
    EXPECT_EQ(Nummern(), (QList<int>{1001, 1002, 1002, 1002}));
    EXPECT_TRUE(ed.Piktogramm()->Komponenten.isEmpty());
    // The folder of the offered files is remembered even though each was refused.
    EXPECT_EQ(ed.BildOrdner(), dir.path());

    ASSERT_TRUE(ed.BildHinzufuegen(echt.fileName()));
    EXPECT_EQ(Letzte().Bild, daten);
    EXPECT_EQ(Letzte().KompType, kompBild);
    EXPECT_EQ(Letzte().KompName, QStringLiteral("Bild_1"));
}

TEST_F(Piktogramm, ACoupledComponentFollowsOnceAndNeverBelowZero) {
    Neu().PositionenHinzufuegen(pos);
    ed.TextHinzufuegen(QStringLiteral("Name"));
    ed.TextHinzufuegen(QStringLiteral("frei"));
    auto& k = ed.Piktogramm()->Komponenten;
    const TIntTrio a = k[0].ID, b = k[1].ID, c = k[2].ID;
    // Verschiebe places a component at the given position, so each component starts at a known
    // spot from which the follow-on moves are measured.
    ed.Verschiebe(a, {3000, 3000});
    ed.Verschiebe(b, {500, 200});
    ed.Verschiebe(c, {4000, 4000});
    ed.Verschiebe(k[3].ID, {100, 100});
    ed.Koppeln(b, a);  // b follows a
    // With a cycle and a chain in place, moving a must move b exactly once and must not pass the
    // move on to c.
    ed.Koppeln(a, b);  // and a follows b: a cycle
    ed.Koppeln(c, b);  // c follows b: a chain

    const double zoom = 1, ppi = 96;
    const QRect jetzt = TPiktoEditor::Gezeichnet(k[0], zoom, ppi);
    // Dragging 10 pixels right and 5 up; the millimetre delta dx, dy that results is what b must
    // copy, while c, which follows b and not a, stays put.
    ed.VerschiebeAufPixel(a, jetzt.topLeft() + QPoint(10, -5), zoom, ppi);
    const int dx = k[0].Left - 3000, dy = k[0].Top - 3000;
    EXPECT_EQ(TPiktoEditor::ZuPixel(k[0].Left, zoom, ppi), jetzt.left() + 10);
    EXPECT_GT(dx, 0);
    EXPECT_LT(dy, 0);
    EXPECT_EQ(k[1].Left, 500 + dx);
    EXPECT_EQ(k[1].Top, 200 + dy);
    EXPECT_EQ(QPoint(k[2].Left, k[2].Top), QPoint(4000, 4000));  // not coupled to a
    EXPECT_EQ(QPoint(k[3].Left, k[3].Top), QPoint(100, 100));

    // far up and left: a stops at 0, b follows by as much and stops at 0 too
    ed.Verschiebe(a, {2000, 0});
    EXPECT_EQ(k[0].Top, 0);
    EXPECT_EQ(k[1].Top, 0);
    EXPECT_EQ(k[1].Left, 0);
    // past the right edge: the right side ends on the edge
    ed.Verschiebe(a, {99999, 0});
    EXPECT_EQ(k[0].Left + k[0].Width, TPiktoEditor::CFlaecheBreite);
}

TEST_F(Piktogramm, RepeatedMovesDoNotDriftAtAnyZoom) {
    Neu().TextHinzufuegen(QStringLiteral("fest"));
    ed.TextHinzufuegen(QStringLiteral("bewegt"));
    auto& k = ed.Piktogramm()->Komponenten;
    ed.Verschiebe(k[0].ID, {1234, 567});
    ed.Verschiebe(k[1].ID, {1111, 2222});
    for (const double zoom : {1.25, 2.0}) {
        for (const double ppi : {96.0, 120.0}) {
            const QPoint start = TPiktoEditor::Gezeichnet(k[1], zoom, ppi).topLeft();
            // Each step drags one pixel right on odd i and one pixel down when i is a multiple of
            // 3, measured from where the component is drawn now; over 100 steps that is 50 and 33
            // pixels, so any rounding drift would show in the end position.
            for (int i = 1; i <= 100; ++i) {
                const QPoint jetzt = TPiktoEditor::Gezeichnet(k[1], zoom, ppi).topLeft();
                ed.VerschiebeAufPixel(k[1].ID, jetzt + QPoint(i % 2 ? 1 : 0, i % 3 ? 0 : 1), zoom, ppi);
            }
            EXPECT_EQ(TPiktoEditor::Gezeichnet(k[1], zoom, ppi).topLeft(), start + QPoint(50, 33)) << zoom << " " << ppi;
            // a drag that ends where it began changes nothing
            const int links = k[1].Left, oben = k[1].Top;
            ed.VerschiebeAufPixel(k[1].ID, TPiktoEditor::Gezeichnet(k[1], zoom, ppi).topLeft(), zoom, ppi);
            EXPECT_EQ(QPoint(k[1].Left, k[1].Top), QPoint(links, oben));
            // Resetting makes every zoom and ppi pair start from the same place.
            ed.Verschiebe(k[1].ID, {1111, 2222});
        }
    }
    EXPECT_EQ(QPoint(k[0].Left, k[0].Top), QPoint(1234, 567));
    // every pixel position converts to millimetres and back to itself
    for (const double zoom : {1.0, 1.25, 1.5, 2.0})
        for (int px = 0; px < 1300; ++px) ASSERT_EQ(TPiktoEditor::ZuPixel(TPiktoEditor::ZuMM(px, zoom, 96), zoom, 96), px);
}

TEST_F(Piktogramm, EditorValuesAndAlignmentKeepComponentsOnTheSurface) {
    Neu().TextHinzufuegen(QStringLiteral("a"));
    ed.PositionenHinzufuegen({pos[0]});
    auto& k = ed.Piktogramm()->Komponenten;
    // Eingabe works in hundredths: 9999 for Links is clamped to the surface width minus the
    // component width and returned divided by 100; the width is likewise cut to what is left right
    // of Left.
    EXPECT_DOUBLE_EQ(ed.Eingabe(k[0].ID, TPiktoEditor::TFeld::Links, 9999), (TPiktoEditor::CFlaecheBreite - k[0].Width) / 100.0);
    EXPECT_DOUBLE_EQ(ed.Eingabe(k[0].ID, TPiktoEditor::TFeld::Breite, 500), (TPiktoEditor::CFlaecheBreite - k[0].Left) / 100.0);
    // 12.34 is stored as Top 1234, which the horizontal alignment later copies to k[0].
    EXPECT_DOUBLE_EQ(ed.Eingabe(k[1].ID, TPiktoEditor::TFeld::Oben, 12.34), 12.34);

    // Aligning without a model component and removing with nothing marked are both refused, with
    // messages 1003 and 1005 in that order.
    EXPECT_FALSE(ed.Ausrichten(nullptr, {k[0].ID}, TPiktoEditor::TAusrichtung::Vertikal));
    EXPECT_FALSE(ed.EntferneMarkierte({}));
    EXPECT_EQ(Nummern(), (QList<int>{1003, 1005}));
    const TIntTrio vorbild = k[1].ID;
    EXPECT_TRUE(ed.Ausrichten(&vorbild, {k[0].ID}, TPiktoEditor::TAusrichtung::Horizontal));
    EXPECT_EQ(k[0].Top, 1234);
    // removing the component another one is coupled to ends the coupling
    ed.Koppeln(k[0].ID, k[1].ID);
    // Removing the position that k[0] follows leaves one component with its coupling cleared.
    EXPECT_TRUE(ed.EntferneMarkierte({k[1].ID}));
    ASSERT_EQ(k.size(), 1);
    EXPECT_TRUE(k[0].Kopplung.IsEmpty());
}

TEST_F(Piktogramm, SaveSwitchDeleteAndClosingFollowTheRules) {
    // nothing open: "Speichern" does nothing and says nothing
    EXPECT_FALSE(ed.Speichern(QStringLiteral("x")));
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    EXPECT_EQ(Gespeichert(), 0);

    const TIntPair erstes = Neu(QStringLiteral("ERSTES")).Aktuell();
    ed.TextHinzufuegen(QStringLiteral("a"));
    ed.Speichern({});
    const TIntPair zweites = Neu(QStringLiteral("ZWEITES")).Aktuell();
    ed.TextHinzufuegen(QStringLiteral("b"));
    // switching saves the open one with the description its editor shows, without a question
    ed.Oeffne(erstes, QStringLiteral("aus dem Editor"));
    EXPECT_EQ(ed.Aktuell(), erstes);
    EXPECT_EQ(TPiktoConfigMani().GetCurrPiktogramm(zweites)->Beschreibung, QStringLiteral("aus dem Editor"));
    EXPECT_FALSE(pikto.PruefePiktogrammeAufAenderungen());
    EXPECT_TRUE(ed.DarfSchliessen());

    ed.TextHinzufuegen(QStringLiteral("neu"));
    TestMeldungen::Erwarte(QStringLiteral("trotzdem beenden"), mrNein);
    EXPECT_FALSE(ed.DarfSchliessen());

    TestMeldungen::Erwarte(QStringLiteral("wirklich löschen"), mrNein);
    // Answering no keeps the pictogram; answering yes removes it and leaves nothing open; deleting
    // it again returns false and ends with message 1008.
    EXPECT_FALSE(ed.Loesche(zweites));
    EXPECT_TRUE(pikto.GetPiktoDa(zweites));
    TestMeldungen::Erwarte(QStringLiteral("wirklich löschen"), mrJa);
    EXPECT_TRUE(ed.Loesche(zweites));
    EXPECT_FALSE(TPiktoConfigMani().GetPiktoDa(zweites));
    EXPECT_TRUE(ed.Aktuell().IsNull());
    TestMeldungen::Erwarte(QStringLiteral("wirklich löschen"), mrJa);
    EXPECT_FALSE(ed.Loesche(zweites));
    EXPECT_EQ(Nummern().last(), 1008);
    EXPECT_TRUE(TPiktoConfigMani().GetPiktoDa(erstes));
}

TEST_F(Piktogramm, APositionDrawnOnAPictogramCannotBeDeleted) {
    Neu().PositionenHinzufuegen({pos[0]});
    ed.Speichern({});
    // The saved pictogram uses pos[0], so deleting that position must throw with this message and
    // leave both positions in place.
    try {
        bepo.Loeschen(pos[0].Id);
        ADD_FAILURE() << "deleted a position in use";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Es können nicht alle Sätze gelöscht werden, da diese noch in Verwendung sind.");
    }
    EXPECT_EQ(bepo.GetPositionen().size(), 2);
    bepo.Loeschen(pos[1].Id);  // not drawn anywhere
    // Once the component is removed and the pictogram saved again, pos[0] is no longer in use and
    // can be deleted.
    ed.EntferneMarkierte({pos[0].Id});
    ed.Speichern({});
    bepo.Loeschen(pos[0].Id);
    EXPECT_TRUE(bepo.GetPositionen().isEmpty());
}

TEST(PiktogrammFenster, TheDemoPictogramIsDrawnInTheSamePlaceAtEveryZoom) {
    TestDatenbank::Oeffne();
    TDemoDatenbank::Fuelle();
    TPiktoConfigFrm f;
    TVRRow* trikot = nullptr;
    // Finds the demo pictogram by the text of its name column; the loop keeps the last match.
    for (int i = 0; i < f.vtUebersicht->Rows().Count(); ++i)
        if (f.vtUebersicht->Rows().Row(i).Text(TPiktoConfigFrm::CSpName) == QLatin1String("TRIKOT"))
            trikot = &f.vtUebersicht->Rows().Row(i);
    ASSERT_NE(trikot, nullptr);
    f.btnSpeichernClick();  // nothing open yet
    EXPECT_TRUE(TestMeldungen::Gezeigt().isEmpty());
    // Selecting the row opens TRIKOT with four components, four scene items and three top-level
    // entries in the component tree.
    f.vtUebersichtSelected(trikot);
    ASSERT_NE(f.Editor().Piktogramm(), nullptr);
    const auto& k = f.Editor().Piktogramm()->Komponenten;
    ASSERT_EQ(k.size(), 4);
    EXPECT_EQ(f.FSzene->items().size(), 4);
    EXPECT_EQ(f.tvKomponenten->topLevelItemCount(), 3);
    // the coupled text, shown at 125 % and again at 100 %, sits on the same millimetres
    const TZEV_PIKT_Komponente text = k[3];
    ASSERT_FALSE(text.Kopplung.IsEmpty());
    f.cbZoom->setCurrentText(QStringLiteral("125%"));
    const QRect bei125 = TPiktoEditor::Gezeichnet(text, 1.25, f.Ppi());
    f.cbZoom->setCurrentText(QStringLiteral("100%"));
    const QRect bei100 = TPiktoEditor::Gezeichnet(k[3], 1, f.Ppi());
    EXPECT_EQ(k[3], text);
    // Positions drawn at 125 % scaled back by 1.25 must match those at 100 % within a pixel, and
    // no change may be left pending.
    EXPECT_NEAR(bei125.left() / 1.25, bei100.left(), 1);
    EXPECT_NEAR(bei125.top() / 1.25, bei100.top(), 1);
    EXPECT_FALSE(f.Editor().PiktoMani().PruefePiktogrammeAufAenderungen());
}

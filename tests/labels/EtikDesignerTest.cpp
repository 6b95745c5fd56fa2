#include "EtikTestHilfe.h"
#include "host/Exception.h"
#include "labels/TEtikDesignerModell.h"
#include "labels/TEtikDesignerSzene.h"
#include "labels/TEtikLayVerwaltung.h"

#include <QFile>
#include <QSignalSpy>

using namespace EtikTest;

namespace {
TRPTFieldCollectionItem Vorlage(const QString& name, int typ, double w = 20, double h = 6) {
    TRPTFieldCollectionItem v = Feld(name, typ, 0, 0, w, h);
    v.Example = QStringLiteral("49,95");
    return v;
}
}  // namespace

// Moving by pixels at every zoom and back, 100 times: the moved field returns
// to its place, the others are never written, nothing drifts.
TEST(EtikDesigner, MillimetresSurviveHundredPixelMovesAtEveryZoom) {
    for (int zoom = 1; zoom <= 4; ++zoom) {
        TEtikDesignerModell m;
        m.SetzePpi(96);
        m.Setze({Feld("Preis1", rftDaten, 12.37, 7.13, 20.11, 6.07), Feld("Text1", rftText, 3.33, 1.01, 9.99, 4.44)},
                {100, 60});
        m.SetzeEinstellungen({zoom, true, false, 5});
        EXPECT_EQ(m.FlaechePixel(), QSize(378 * zoom, 227 * zoom)) << zoom;
        const TRPTFieldCollectionItem text = m.Feld(1);
        for (int k = 0; k < 100; ++k) {
            m.VerschiebePixel(0, {17, 5});
            m.VerschiebePixel(0, {-17, -5});
        }
        EXPECT_NEAR(m.Feld(0).Left, 12.37, 1e-9) << zoom;
        EXPECT_NEAR(m.Feld(0).Top, 7.13, 1e-9) << zoom;
        EXPECT_EQ(m.Feld(0).Width, 20.11) << zoom;
        EXPECT_EQ(m.Feld(1), text) << zoom;  // exactly as given
        // one pixel at this zoom is 25.4 / 96 / zoom mm
        m.VerschiebePixel(1, {1, 0});
        EXPECT_NEAR(m.Feld(1).Left, 3.33 + 25.4 / 96 / zoom, 1e-9) << zoom;
    }
    // changing the zoom rewrites nothing
    TEtikDesignerModell m;
    m.Setze({Feld("Preis1", rftDaten, 12.37, 7.13, 20.11, 6.07)}, {100, 60});
    const TRPTFieldCollection vorher = m.Felder();
    for (int zoom : {4, 2, 3, 1}) m.SetzeEinstellungen({zoom, true, false, 5});
    EXPECT_EQ(m.Felder(), vorher);
    EXPECT_EQ(m.Undo()->count(), 0);
}

TEST(EtikDesigner, NewFieldsAreNumberedAfterTheHighestOfTheirType) {
    TEtikDesignerModell m;
    m.Setze({}, {50, 30});
    const TRPTFieldCollectionItem preis = Vorlage("Preis", rftDaten);
    EXPECT_EQ(m.Feld(m.Platziere(preis)).Name, "Preis1");
    EXPECT_EQ(m.Feld(m.Platziere(preis)).Name, "Preis2");
    EXPECT_EQ(m.Auswahl(), 1);  // the new field is selected
    m.Loesche(m.Index("Preis1"));
    EXPECT_EQ(m.Feld(m.Platziere(preis)).Name, "Preis3");
    // a name whose rest is no number counts 0; another type's field does not count
    m.Setze({Feld("PreisAlt", rftDaten, 0, 0, 5, 5), Feld("Preis7", rftText, 0, 0, 5, 5)}, {50, 30});
    EXPECT_EQ(m.NeuerName(preis), "Preis1");
    // but a taken name (any type, any case) is never given twice
    m.Setze({Feld("preis1", rftText, 0, 0, 5, 5)}, {50, 30});
    EXPECT_EQ(m.NeuerName(preis), "Preis2");
}

TEST(EtikDesigner, FieldsStayOnTheLabelAndSnapToTheGrid) {
    TEtikDesignerModell m;
    m.Setze({Feld("Preis1", rftDaten, 10, 10, 20, 6)}, {100, 40});
    // beyond the right and bottom edge, and negative: moved back inside
    m.Verschiebe(0, {95, 38});
    EXPECT_EQ(m.Feld(0).RechteckMM(), QRectF(80, 34, 20, 6));
    m.Verschiebe(0, {-5, -3});
    EXPECT_EQ(m.Feld(0).RechteckMM(), QRectF(0, 0, 20, 6));
    // a size larger than the label shrinks to what is left
    m.Groesse(0, {500, 500});
    EXPECT_EQ(m.Feld(0).RechteckMM(), QRectF(0, 0, 100, 40));
    m.Groesse(0, {0, -3});
    EXPECT_EQ(m.Feld(0).RechteckMM().size(), QSizeF(TEtikDesignerModell::CMinFeld, TEtikDesignerModell::CMinFeld));
    // editors: left 90 with width 20 on 100 mm gives left 80; width edited gives 10
    TRPTFieldCollectionItem f = m.Feld(0);
    f.Left = 90, f.Width = 20;
    m.Aendere(0, f, "Left");
    EXPECT_EQ(m.Feld(0).Left, 80);
    f = m.Feld(0);
    f.Left = 90, f.Width = 20;
    m.Aendere(0, f, "Width");
    EXPECT_EQ(m.Feld(0).Left, 90);
    EXPECT_EQ(m.Feld(0).Width, 10);

    m.SetzeEinstellungen({2, true, true, 5});
    m.Verschiebe(0, {12.4, 7.6});
    EXPECT_EQ(QPointF(m.Feld(0).Left, m.Feld(0).Top), QPointF(10, 10));
    m.Schiebe(0, 1, 0);  // one grid step with snap on
    EXPECT_EQ(m.Feld(0).Left, 15);
    m.SetzeEinstellungen({2, true, false, 5});
    m.Schiebe(0, 0, -1);
    EXPECT_EQ(m.Feld(0).Top, 9.5);

    // a template keeps its size when placed with snap on, but not beyond the label
    const int ean = m.Platziere(Vorlage("EAN", rftBarcode, 30, 12));
    EXPECT_EQ(m.Feld(ean).RechteckMM(), QRectF(0, 0, 30, 12));
    const int breit = m.Platziere(Vorlage("Text", rftText, 130, 7));
    EXPECT_EQ(m.Feld(breit).RechteckMM().size(), QSizeF(100, 7));

    // fields of a label made smaller since are handed back on it, the others untouched
    m.Setze({Feld("A", rftText, 90.37, 35.11, 20, 6), Feld("B", rftText, 1.37, 2.11, 120, 6),
             Feld("C", rftText, 3.33, 4.44, 5.55, 6.66)},
            {100, 40});
    const TRPTFieldCollection zurueck = m.Eingepasst();
    EXPECT_EQ(zurueck[0].RechteckMM(), QRectF(80, 34, 20, 6));
    EXPECT_EQ(zurueck[1].RechteckMM(), QRectF(0, 2.11, 100, 6));
    EXPECT_EQ(zurueck[2], m.Feld(2));

    EXPECT_THROW(m.SetzeEinstellungen({1, true, false, 0.5}), Exception);
    EXPECT_THROW(m.SetzeEinstellungen({5, true, false, 5}), Exception);
    EXPECT_EQ(m.Einst().GitterMM, 5);
}

TEST(EtikDesigner, EveryStepIsUndoneAndRedone) {
    TEtikDesignerModell m;
    m.Setze({Feld("Text1", rftText, 1, 1, 10, 5)}, {60, 30});
    const TRPTFieldCollection anfang = m.Felder();
    const int preis = m.Platziere(Vorlage("Preis", rftDaten));
    m.Verschiebe(preis, {20, 10});
    m.Groesse(preis, {30, 8});
    TRPTFieldCollectionItem f = m.Feld(preis);
    f.Orientation = 1;
    m.Aendere(preis, f, "Angle");
    m.Loesche(0);
    const TRPTFieldCollection ende = m.Felder();
    ASSERT_EQ(m.Undo()->count(), 5);
    // arrow keys on one field are one step
    m.Schiebe(0, 1, 0);
    m.Schiebe(0, 1, 0);
    m.Schiebe(0, 0, 1);
    EXPECT_EQ(m.Undo()->count(), 6);
    m.Undo()->undo();
    EXPECT_EQ(m.Felder(), ende);
    for (int i = 0; i < 5; ++i) m.Undo()->undo();
    EXPECT_EQ(m.Felder(), anfang);
    for (int i = 0; i < 5; ++i) m.Undo()->redo();
    EXPECT_EQ(m.Felder(), ende);
    // a step that changes nothing is no step
    m.Verschiebe(0, {m.Feld(0).Left, m.Feld(0).Top});
    EXPECT_EQ(m.Undo()->index(), 5);
}

// The scene shows the model: a selected field selects its own item (no limit
// on the number of fields), and undo moves the item back.
TEST(EtikDesigner, SceneFollowsTheModel) {
    TEtikDesignerModell m;
    TRPTFieldCollection viele;
    for (int i = 0; i < 150; ++i) viele << Feld(QStringLiteral("Text%1").arg(i + 1), rftText, i % 50, i % 20, 5, 3);
    m.Setze(viele, {60, 30});
    TEtikDesignerSzene szene(m);
    m.Waehle(140);
    ASSERT_EQ(szene.selectedItems().size(), 1);
    EXPECT_EQ(szene.selectedItems().first(), szene.Item(140));
    szene.Item(3)->setSelected(true);
    szene.Item(140)->setSelected(false);
    EXPECT_EQ(m.Auswahl(), 3);

    m.Verschiebe(3, {40, 20});
    EXPECT_EQ(szene.Item(3)->pos(), QPointF(40, 20));
    m.Undo()->undo();
    EXPECT_EQ(szene.Item(3)->pos(), QPointF(3, 3));
    // an item dragged off the label is held on it while it moves
    szene.Item(3)->setPos(-10, 100);
    EXPECT_EQ(szene.Item(3)->pos(), QPointF(0, 27));
    m.Loesche(0);
    EXPECT_EQ(szene.items().size(), 149 * 2);  // each field with its grip
}

TEST(EtikDesigner, PicturesAreCheckedByDecodingWithASizeLimit) {
    TRPTFieldCollectionItem f = Feld("Bild1", rftBild, 0, 0, 10, 10);
    const QString gut = TestOrdner() + "/logo.pcx", schlecht = TestOrdner() + "/kaputt.jpg",
                  gross = TestOrdner() + "/gross.bmp";
    auto schreibe = [](const QString& d, const QByteArray& inhalt) {
        QFile f(d);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe(gut, Pcx8(6, 4));
    schreibe(schlecht, QByteArray("\xFF\xD8 kein Bild", 12));
    schreibe(gross, QByteArray(5 * 1024 * 1024, 'B'));
    TEtikDesignerModell::BildLaden(f, gut);
    EXPECT_EQ(f.FileName, gut);
    EXPECT_EQ(f.Bild, Pcx8(6, 4));
    const TRPTFieldCollectionItem vorher = f;
    for (const QString& d : QStringList{schlecht, gross, TestOrdner() + "/fehlt.png"}) {
        try {
            TEtikDesignerModell::BildLaden(f, d);
            ADD_FAILURE() << d.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.IstBenutzerFehler());
        }
        EXPECT_EQ(f, vorher);  // the field keeps its picture
    }
}

TEST(EtikLayVerwaltung, FieldsAndDetailButtonsFollowPaperTypeComputerAndServiceMode) {
    using namespace TEtikLayVerwaltung;
    // nothing loaded: only "Neu", and that only on the main computer
    EXPECT_EQ(Zustand(false, 0, true, true), FeldZustand{.Neu = true});
    EXPECT_EQ(Zustand(false, 0, false, false), FeldZustand{});
    const FeldZustand endlos = Zustand(true, elpEndlos, false, false);
    EXPECT_TRUE(endlos.Buchen && endlos.Vorlage && endlos.Name && endlos.Groesse && endlos.Orientierung);
    EXPECT_FALSE(endlos.Neu || endlos.Loeschen || endlos.Gap || endlos.Schutz);
    const FeldZustand hoch = Zustand(true, elpA4Hoch1Reihe, true, true);
    EXPECT_TRUE(hoch.Groesse && hoch.Gap && hoch.Neu && hoch.Loeschen && hoch.Schutz);
    EXPECT_FALSE(hoch.Orientierung);
    const FeldZustand schuh = Zustand(true, elpA4Schuh, true, false);
    EXPECT_FALSE(schuh.Groesse || schuh.Gap || schuh.Orientierung);

    TEtikLayout lay;
    lay.Details = {{1, "Etikett", {}}, {2, "ZUSATZ", {}}};
    lay.Papiertyp = elpA4Schuh;  // with additional labels
    EXPECT_EQ(DetailKnoepfe(lay), (QList<DetailKnopf>{{1, "Etikett bearbeiten"}, {2, "ZUSATZ bearbeiten"}}));
    lay.Papiertyp = elpA4_3x7;  // without
    EXPECT_EQ(DetailKnoepfe(lay), (QList<DetailKnopf>{{1, "Etikett bearbeiten"}}));

    EXPECT_TRUE(ServiceModus({"/S"}));
    EXPECT_TRUE(ServiceModus({"-s", "x"}));
    EXPECT_FALSE(ServiceModus({"x", "-s"}));
    EXPECT_FALSE(ServiceModus({"-sx"}));
    EXPECT_FALSE(ServiceModus({}));
}

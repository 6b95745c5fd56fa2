// Input pieces of the toolkit that several windows share: the masked edit and
// the multi-selection of computers.

#include "host/records/Trechnerfile.h"
#include "host/ui/TQLNMaskEdit.h"
#include "host/ui/TZEV_RechnerAuswahlView.h"
#include "testkit/TestDatenbank.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString Getippt(TQLNMaskEdit& e, const QString& text) {
    e.clear();
    QTest::keyClicks(&e, text);
    return e.text();
}
}  // namespace

TEST(TQLNMaskEdit, FieldTypesShapeWhatCanBeTyped) {
    TQLNMaskEdit gross(1, 5);
    EXPECT_EQ(Getippt(gross, "abcdefg"), "ABCDE");
    Getippt(gross, "abc");
    gross.setCursorPosition(1);
    QTest::keyClicks(&gross, "x");  // upper-casing keeps the cursor where the user types
    EXPECT_EQ(gross.text(), "AXBC");
    EXPECT_EQ(gross.cursorPosition(), 2);

    TQLNMaskEdit zahl(2, 10);
    EXPECT_EQ(Getippt(zahl, "-12a,5,3"), "-12,53");  // one comma, no letters

    TQLNMaskEdit maske(0, 99);
    maske.SetMaske("99-cc;0");
    EXPECT_EQ(maske.maxLength(), 5);  // the mask's length, not the field's
    EXPECT_EQ(Getippt(maske, "12-abc"), "12-ab");

    TQLNMaskEdit bereich(6, 3);
    bereich.SetBereich(-5, 250);
    EXPECT_EQ(Getippt(bereich, "1a2"), "12");
    EXPECT_EQ(Getippt(bereich, "-5"), "-5");
    EXPECT_EQ(Getippt(bereich, "-6"), "-");
}

TEST(TZEV_RechnerAuswahlView, OffersTheRegisterByNumberLeavesOneOutAndChecksAll) {
    TestDatenbank::Oeffne();
    Trechnerfile r;
    r.OpenNew(-1);
    for (const auto& [nr, name, typ] : {std::tuple{11, "Kasse Nord", 3}, {1, "Zentrale", 1}, {2, "Filiale", 2}}) {
        r.ClearBuffer();
        r.Rnr.SetWert(nr);
        r.Name.SetWert(QString::fromUtf8(name));
        r.RTyp.SetWert(typ);
        r.Write(wrdonInsert);
    }
    r.Close();

    TZEV_RechnerAuswahlView v;
    v.Laden();
    EXPECT_EQ(v.Angeboten(), QList<int>({1, 2, 11}));
    EXPECT_EQ(v.Liste()->item(2)->text(), "11 - Kasse Nord (Kasse)");

    v.SelRNr_Set({2, 11});
    EXPECT_FALSE(v.AlleBox()->isChecked());
    v.IgnoreRnr_Set(2);  // the source of a transfer is neither offered nor chosen
    EXPECT_EQ(v.Angeboten(), QList<int>({1, 11}));
    EXPECT_EQ(v.SelRNr_Get(), QList<int>({11}));

    v.AlleBox()->click();
    EXPECT_EQ(v.SelRNr_Get(), QList<int>({1, 11}));
    v.Liste()->item(0)->setCheckState(Qt::Unchecked);  // one cleared by hand: "all" no longer holds
    EXPECT_FALSE(v.AlleBox()->isChecked());
    v.Liste()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(v.AlleBox()->isChecked());
}

// Turnover planning: the average of previous years, the levels of the
// turnover scale, entering and posting a plan, the demo's figures and the
// window as the user drives it.

#include "articles/TZEV_Umsatzplanung.h"
#include "common/QLNDatum.h"
#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "host/managers/TZEV_UmsatzPlanung.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tumsfile.h"
#include "host/resources/TDemoDatenbank.h"
#include "host/ui/TVTQLNVRList.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {
void Umsatz(int filiale, int jahr, int monat, double betrag) {
    Tumsfile u;
    u.Open(254, -1);
    u.ClearBuffer();
    u.Filiale.SetWert(filiale);
    u.Jahr.SetWert(jahr);
    u.Monat.SetWert(monat);
    u.Umsatz.SetWert(betrag);
    u.Write(wrdonInsert);
}
void Stufe(int filiale, int stufe, double ab, double stunden) {
    Tumsstfile s;
    s.Open(254, -1);
    s.ClearBuffer();
    s.Filiale.SetWert(filiale);
    s.Stufe.SetWert(stufe);
    s.AbUmsatz.SetWert(ab);
    s.Stunden.SetWert(stunden);
    s.Write(wrdonInsert);
}
}  // namespace

TEST(UmsatzPlanung, DurchschnittDerVorjahre) {
    TestDatenbank::Oeffne();
    Umsatz(2, 2020, 1, 1000);  // four years back: not counted
    Umsatz(2, 2021, 1, 30000);
    Umsatz(2, 2023, 1, 50000);
    Umsatz(2, 2023, 2, 20000);
    Umsatz(2, 2024, 1, 99999);  // the plan year itself: not counted
    Umsatz(3, 2023, 1, 77777);  // another branch
    TZEV_UmsatzPlanung p;
    p.Laden(2, 2024);
    EXPECT_EQ(p.Monat(1).Vorjahr, 40000);  // only the years that have a turnover
    EXPECT_EQ(p.Monat(2).Vorjahr, 20000);
    EXPECT_EQ(p.Monat(3).Vorjahr, std::nullopt);
    EXPECT_EQ(p.SummeVorjahr(), 60000);
    EXPECT_EQ(p.SummeErwartet(), std::nullopt);
}

TEST(UmsatzPlanung, StufenDerStaffel) {
    TestDatenbank::Oeffne();
    Stufe(0, 1, 0, 300);
    Stufe(0, 2, 50000, 500);
    Stufe(0, 3, 80000, 700);
    Stufe(4, 1, 10000, 100);  // branch 4 has a scale of its own, typed out of order
    Stufe(4, 2, 5000, 50);
    TZEV_UmsatzPlanung p;
    p.Laden(2, 2024);  // the common scale
    ASSERT_EQ(p.Staffel().size(), 3);
    EXPECT_EQ(p.StufeZu(0)->Stufe, 1);
    EXPECT_EQ(p.StufeZu(49999.99)->Stufe, 1);
    EXPECT_EQ(p.StufeZu(50000)->Stufe, 2);  // the level holds from its amount on
    EXPECT_EQ(p.StufeZu(1e9)->Stufe, 3);
    p.Laden(4, 2024);
    ASSERT_EQ(p.Staffel().size(), 2);
    EXPECT_EQ(p.StufeZu(4999), std::nullopt);  // below the first level
    EXPECT_EQ(p.StufeZu(7000)->Stufe, 2);
    EXPECT_EQ(p.StufeZu(12000)->Stufe, 1);
    EXPECT_EQ(TZEV_UmsatzPlanung::StufeZu({}, 1000), std::nullopt);  // no scale, no level
}

TEST(UmsatzPlanung, EingabenUndBuchen) {
    TestDatenbank::Oeffne();
    Stufe(0, 1, 0, 300);
    Stufe(0, 2, 50000, 500);
    TZEV_UmsatzPlanung p;
    p.Laden(2, 2024);
    EXPECT_EQ(p.SetzeErwartet(3, "60.000,50"), "");
    EXPECT_EQ(p.Monat(3).Erwartet, 60000.5);
    EXPECT_EQ(p.Monat(3).Stunden, 500);  // the level's proposal
    EXPECT_EQ(p.SetzeStunden(3, "480,5"), "");
    EXPECT_EQ(p.Monat(3).Stunden, 480.5);
    EXPECT_TRUE(p.Geaendert());
    // Refused entries leave the month as it was.
    EXPECT_EQ(p.SetzeErwartet(3, "viel"), "„viel“ ist keine Zahl.");
    EXPECT_EQ(p.SetzeErwartet(3, "-5"), "Der erwartete Umsatz muss zwischen 0 und 1.000.000.000 liegen.");
    EXPECT_FALSE(p.SetzeStunden(3, "1e9").isEmpty());
    EXPECT_FALSE(p.SetzeErwartet(13, "1").isEmpty());
    EXPECT_EQ(p.Monat(3).Erwartet, 60000.5);
    EXPECT_EQ(p.SetzeErwartet(4, "1000"), "");
    p.Buchen();
    EXPECT_FALSE(p.Geaendert());

    TZEV_UmsatzPlanung wieder;
    wieder.Laden(2, 2024);
    EXPECT_EQ(wieder.Monat(3).Erwartet, 60000.5);
    EXPECT_EQ(wieder.Monat(3).Stunden, 480.5);
    EXPECT_EQ(wieder.Monat(4).Stunden, 300);
    EXPECT_EQ(wieder.SummeErwartet(), 61000.5);
    // Clearing a month removes its row.
    EXPECT_EQ(wieder.SetzeErwartet(4, ""), "");
    EXPECT_EQ(wieder.SetzeStunden(4, ""), "");
    wieder.Buchen();
    p.Laden(2, 2024);
    EXPECT_EQ(p.Monat(4).Erwartet, std::nullopt);
    p.Laden(2, 2025);  // another year is empty
    EXPECT_EQ(p.SummeErwartet(), std::nullopt);
}

TEST(UmsatzPlanung, DemoHatEinJahrUmsatz) {
    TestDatenbank::Oeffne();
    {
        QLNBuchung b(1, QStringLiteral("Test"));
        TDemoDatenbank::FuelleUmsatz();
        b.Ende(QStringLiteral("Test"));
    }
    const int jahr = QLNDatum::ZuDatum(QLNDatum::Heute()).year();
    TZEV_UmsatzPlanung p;
    p.Laden(2, jahr);
    for (int m = 1; m <= 12; ++m) EXPECT_GT(p.Monat(m).Vorjahr.value_or(0), 0) << m;
    EXPECT_GT(*p.Monat(12).Vorjahr, *p.Monat(2).Vorjahr);  // the Christmas trade
    ASSERT_FALSE(p.Staffel().isEmpty());
    EXPECT_TRUE(p.StufeZu(*p.Monat(6).Vorjahr).has_value());
    p.Laden(1, jahr);
    EXPECT_EQ(p.Staffel().size(), 5);  // the head office's own scale
    EXPECT_TRUE(p.Monat(1).Erwartet.has_value());
}

TEST(UmsatzPlanung, FensterTraegtEinUndFragtVorDemVerwerfen) {
    TestDatenbank::Oeffne();
    Stufe(0, 1, 0, 320);
    Tfilfile fil;
    fil.Open(254, -1);
    fil.ClearBuffer();
    fil.Filiale.SetWert(2);
    fil.Name.SetWert(QStringLiteral("Filiale Karlsruhe"));
    fil.Mandant.SetWert(1);
    fil.Write(wrdonInsert);
    TZEV_UmsatzPlanungFrm frm;
    frm.Frame->Init(true);
    ASSERT_GT(frm.Frame->cbFiliale->count(), 0);
    const int filiale = frm.Frame->cbFiliale->currentData().toInt();
    ASSERT_EQ(frm.Frame->vtMonate->Rows().Count(), 12);
    TVRRow& mai = frm.Frame->vtMonate->Rows().Row(4);
    ASSERT_TRUE(frm.Frame->vtMonate->SetzeZelle(&mai, TZEV_UmsatzPlanungsFrame::colErwartet, "45000"));
    EXPECT_EQ(mai.Cells.value(TZEV_UmsatzPlanungsFrame::colStunden).toDouble(), 320);
    EXPECT_TRUE(mai.Text(TZEV_UmsatzPlanungsFrame::colStufePlan).startsWith("Stufe 1"));
    EXPECT_TRUE(frm.Frame->lblSumme->text().contains("45.000,00"));

    frm.show();
    int zu = 0;
    QObject::connect(&frm, &QDialog::rejected, [&] { ++zu; });
    TestMeldungen::Erwarte("verworfen", mrNein);  // closing asks; No keeps the window
    frm.reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(zu, 0);
    frm.btnBuchenClick();
    TZEV_UmsatzPlanung p;
    p.Laden(filiale, frm.Frame->sbJahr->value());
    EXPECT_EQ(p.Monat(5).Erwartet, 45000);

    // Another year while changed asks too; No stays on the year shown.
    frm.Frame->vtMonate->SetzeZelle(&frm.Frame->vtMonate->Rows().Row(0), TZEV_UmsatzPlanungsFrame::colStunden, "10");
    const int jahr = frm.Frame->sbJahr->value();
    TestMeldungen::Erwarte("verworfen", mrNein);
    frm.Frame->sbJahr->setValue(jahr + 1);
    EXPECT_EQ(frm.Frame->sbJahr->value(), jahr);
    EXPECT_EQ(frm.Frame->Planung().Jahr(), jahr);
    frm.btnBuchenClick();
    frm.reject();  // posted: closes without a question
    QCoreApplication::processEvents();
    EXPECT_EQ(zu, 1);
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 2);
}

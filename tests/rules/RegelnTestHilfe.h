#pragma once
// Helpers of the rule tests: a fresh database per test on a fixed clock
// (15 March 2026), the demo's goods groups and small rule builders.

#include "common/QLNDatum.h"
#include "host/TParameter.h"
#include "rules/TZEV_InvArtAbw_Mani.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"

#include <gtest/gtest.h>

// A rule of kind 2 (age in months) with its rows (months, code) and assignment.
inline TZEV_Inv_ArtAbwert_Regel_Base Alter(QList<std::pair<int, int>> zeilen, QStringList wg = {},
                                           QList<TIntPair> mand = {}) {
    TZEV_Inv_ArtAbwert_Regel_Base r(2);
    for (const auto& [monate, kz] : zeilen) EXPECT_TRUE(r.AddDetail(QString::number(monate), kz));
    r.Zuordnung.FillByLists(wg, mand);
    return r;
}

class RegelnTest : public ::testing::Test {
protected:
    static QDateTime Uhr() { return QDateTime(QDate(2026, 3, 15), QTime(10, 0)); }
    void SetUp() override {
        QLNDatum::SetzeUhr(&Uhr);
        TestDatenbank::Oeffne();
    }
    void TearDown() override { QLNDatum::SetzeUhr(nullptr); }

    static void VerweigereTextRecht(const QString& code) {
        TQLNSitzungsDaten d = TestUmgebung::StandardSitzung();
        d.VerweigerteTextRechte = {code};
        TestUmgebung::SetzeSitzung(d);
    }
};

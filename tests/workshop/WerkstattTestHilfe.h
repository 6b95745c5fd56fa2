/*
 * Test fixture that reopens the test database before each test and offers static builders writing
 * rows straight into the tables. A method's id should come from Verfahren before Preis or
 * Verwendung are called, since both key their rows by that id plus a running number. Dienstartikel
 * returns the article triple that Preis expects, and GespeichertePreise reads the price rows back
 * for comparison.
 */
#pragma once
// Helpers of the workshop tests: a fresh database per test, service articles,
// processing methods, stored prices and their uses written directly.

#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"
#include "host/records/Tbepofile.h"
#include "host/records/Tmmfile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <gtest/gtest.h>

class WerkstattTest : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }

    static TIntTrio Dienstartikel(int nummer, const QString& bez, int pruefschaerfe = TZEV_ArtikelDienst::CPruefschaerfeDienstleistung) {
        TAAFile aa;
        aa.Open(254, -1);
        aa.ClearBuffer();
        aa.ArtNr.SetWert(QString::number(nummer));
        aa.Bezeichnung.SetWert(bez);
        // The product id {1, nummer, 0} is exactly what the method returns, so the result can be
        // passed to Preis as the article.
        aa.ProduktId.SetWert({1, nummer, 0});
        aa.Pruefschaerfe.SetWert(pruefschaerfe);
        aa.Write(wrdonInsert);
        aa.Close();
        return {1, nummer, 0};
    }
    static TIntTrio Verfahren(const QString& bez) {
        QLNBuchung b(67, QStringLiteral("Test.Verfahren"));
        Tbavffile f;
        f.Open(254, -1);
        f.ClearBuffer();
        // The id is taken from the booking opened just above; Ende closes that booking with the
        // same label only after the row is written.
        const TIntTrio id = TIntTrioText::AusBuchung(b);
        f.VerfahrenId.SetWert(id);
        f.Bezeichnung.SetWert(bez);
        f.Write(wrdonInsert);
        f.Close();
        b.Ende(QStringLiteral("Test.Verfahren"));
        return id;
    }
    static void Preis(const TIntTrio& verfahren, int lfnr, const TIntTrio& artikel, double preis) {
        Tbavafile f;
        f.Open(254, -1);
        f.ClearBuffer();
        f.Verfahren.SetWert(verfahren);
        f.Lfnr.SetWert(lfnr);
        f.Artikel.SetWert(artikel);
        f.IstVK.SetWert(preis);
        f.Write(wrdonInsert);
        f.Close();
    }
    static void Verwendung(const TIntTrio& verfahren, int lfnr) {
        Tbaubfile f;
        f.Open(254, -1);
        f.ClearBuffer();
        // The order's third part equals lfnr, so each running number gets its own order, e.g. lfnr
        // 3 gives {1, 77, 3}.
        f.Auftrag.SetWert({1, 77, lfnr});
        f.Verfahren.SetWert(verfahren);
        f.Lfnr.SetWert(lfnr);
        f.Write(wrdonInsert);
        f.Close();
    }
    // Stored prices of the method: running number → (article, price).
    static QMap<int, std::pair<TIntTrio, double>> GespeichertePreise(const TIntTrio& verfahren) {
        QMap<int, std::pair<TIntTrio, double>> m;
        Tbavafile f;
        f.Open(254, -1);
        f.ClearBuffer();
        // Scans the whole table and filters by method; with a duplicate running number,
        // QMap::insert keeps the row read last.
        for (bool ok = f.Get_first(); ok; ok = f.Get_next())
            if (f.Verfahren.GetWert() == verfahren) m.insert(f.Lfnr.GetWert(), {f.Artikel.GetWert(), f.IstVK.GetWert()});
        f.Close();
        return m;
    }
};

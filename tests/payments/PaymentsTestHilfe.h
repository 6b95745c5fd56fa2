/*
 * Base fixture of the payment tests. SetUp must run before any helper, because the helpers read
 * and write the database it opens. The static writers add single VAT rows and till postings, and
 * the readers count rows of any file or list accounts as "client:short name". KontenMitFehler
 * wraps the real accounts server and lets one chosen creation fail. This lets tests check that a
 * post whose account creation fails leaves no accounts and no record behind.
 */
#pragma once
// Helpers of the payment tests: a fresh database with two clients, their
// branches (one in Switzerland) and VAT rates, writers for till postings, and
// an accounts server double that fails on a chosen account creation.

#include "host/Exception.h"
#include "host/managers/TQLN_KontenServer.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tmwfile.h"
#include "host/records/Tskfile.h"
#include "host/records/Tzmudfile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestTabelle.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Creates through the real server; the n-th creation (from 1) throws instead.
class KontenMitFehler : public IQLN_KontenServer {
public:
    // The counter starts at 0 and is raised before each comparison, so a value of 0 or below never
    // matches and no creation fails.
    explicit KontenMitFehler(int fehlerBei) : FFehlerBei(fehlerBei) {}
    // Existence checks go straight to the real server and are not counted.
    bool KontoVorhanden(const TIntPair& m, const QString& k) override { return FEcht.KontoVorhanden(m, k); }
    void Konto_Anlegen(const TskSatz& satz) override {
        // The failing attempt is counted too. With fehlerBei 3, creations 1 and 2 reach the real
        // server, the third throws without reaching it, and any later ones pass again.
        if (++FAnlagen == FFehlerBei) throw std::runtime_error("Konto kann nicht angelegt werden");
        FEcht.Konto_Anlegen(satz);
    }
    int Anlagen() const { return FAnlagen; }

private:
    // This is the real server that does the creations that do not fail.
    TQLN_KontenServer FEcht;
    int FFehlerBei;
    int FAnlagen = 0;
};

class PaymentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDatenbank::Oeffne();
        Tmandfile m;
        m.OpenNew(-1);
        for (int nr : {1, 2}) {
            m.ClearBuffer();
            m.Mandant.SetWert(nr);
            m.Name.SetWert(QStringLiteral("Mandant %1").arg(nr));
            // Client 1 is in Germany ("D"), client 2 in Switzerland ("CH").
            m.Land.SetWert(nr == 1 ? QStringLiteral("D") : QStringLiteral("CH"));
            m.GepId.SetWert({nr, 1});
            m.Write(wrdonInsert);
        }
        Tfilfile f;
        f.OpenNew(-1);
        for (int nr : {1, 10}) {
            f.ClearBuffer();
            f.Filiale.SetWert(nr);
            f.Name.SetWert(QStringLiteral("Filiale %1").arg(nr));
            f.Mandant.SetWert(nr == 1 ? 1 : 2);  // no country of its own: the client's
            f.Write(wrdonInsert);
        }
    }
    // Writes one VAT row for a country, short name, percentage and start date (as a number).
    static void MwSt(const QString& land, const QString& kurz, double prozent, double ab) {
        Tmwfile mw;
        mw.OpenNew(-1);
        mw.ClearBuffer();
        mw.Land.SetWert(land);
        mw.KurzBez.SetWert(kurz);
        mw.AbDatum.SetWert(ab);
        mw.Prozent.SetWert(prozent);
        mw.Write(wrdonInsert);
    }
    // Writes one posting of 25 for the given payment means key on computer 11. This gives the
    // means "postings" for the checks that depend on them.
    static void Zahlung(const QString& kennung) {
        Tzmbufile b;
        b.OpenNew(-1);
        b.ClearBuffer();
        b.Kennung.SetWert(kennung);
        b.Rechner.SetWert(11);
        b.Lfd.SetWert(1);
        b.Betrag.SetWert(25);
        b.Write(wrdonInsert);
    }
    // The file is taken as an rvalue so that a temporary such as Tmaskfile() can be passed. The
    // result is 0 when Get_first finds no row.
    static int Anzahl(TZEV_DBFile&& f) {
        f.Open(254, -1);
        f.ClearBuffer();
        int n = 0;
        for (bool ok = f.Get_first(); ok; ok = f.Get_next()) ++n;
        return n;
    }
    // Accounts come out in file order, so tests sort the list before comparing when order matters.
    static QStringList Konten() {
        QStringList out;
        Tskfile sk;
        sk.Open(254, -1);
        sk.ClearBuffer();
        for (bool ok = sk.Get_first(); ok; ok = sk.Get_next())
            out << QStringLiteral("%1:%2").arg(sk.Mandant.GetWert().A).arg(sk.Kurzname.GetWert());
        return out;
    }
};

/*
 * Gives every test of the fixture a freshly opened database in SetUp, plus static writers that
 * insert one record each, so a test builds only the master data it reads. Mitarbeiter first writes
 * a partner record of employee kind and then the employee record under the same id. Merkmal only
 * builds an attribute in memory and writes nothing.
 */
#pragma once
// Helpers of the tests of attributes, mappings and employee assignments: a
// fresh database per test and small writers for the master data they need.

#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tmitafile.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"
#include "testkit/TestTabelle.h"

#include <gtest/gtest.h>

class StammTest : public ::testing::Test {
protected:
    void SetUp() override { TestDatenbank::Oeffne(); }

    // The returned id is always {1, lnr}, and the partner is inserted active under mandant {1, 1},
    // so callers pick distinct lnr values to get distinct partners.
    static TIntPair Partner(int lnr, const QString& art, int nummer, const QString& name) {
        Tgpfile gp;
        gp.OpenNew(-1);
        gp.ClearBuffer();
        gp.GepId.SetWert({1, lnr});
        gp.Art.SetWert(art);
        gp.Nummer.SetWert(nummer);
        gp.Name.SetWert(name);
        gp.Mandant.SetWert({1, 1});
        gp.Aktiv.SetWert(true);
        gp.Write(wrdonInsert);
        gp.Close();
        return {1, lnr};
    }
    static TIntPair Mitarbeiter(int lnr, const QString& nachname, const QString& vorname) {
        // The employee's partner number equals its lnr, and its partner name is the surname.
        const TIntPair id = Partner(lnr, Tgpfile::CArtMitarbeiter, lnr, nachname);
        Tmitafile m;
        m.OpenNew(-1);
        m.ClearBuffer();
        m.GepId.SetWert(id);
        m.Nachname.SetWert(nachname);
        m.Vorname.SetWert(vorname);
        m.Write(wrdonInsert);
        m.Close();
        return id;
    }
    static void Filiale(int nr, const QString& name) {
        Tfilfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.Filiale.SetWert(nr);
        f.Name.SetWert(name);
        f.Mandant.SetWert(1);
        f.Write(wrdonInsert);
        f.Close();
    }
    // Each short value k becomes a value with the long text k plus " lang", e.g. "S" gives "S
    // lang"; without a type the attribute is an article attribute.
    static TZEV_Merkmal Merkmal(const QString& name, int datenart, const QStringList& kurz = {},
                                int typ = CQLN_MerkmalTyp_Artikel) {
        TZEV_Merkmal m;
        m.Typ = typ;
        m.Name = name;
        m.Datenart = datenart;
        for (const QString& k : kurz) m.Wertevorrat << TZEV_MerkmalWert{k, k + QStringLiteral(" lang")};
        return m;
    }
};

// The change history: one entry per changed record with who, where, which
// configurator and old/new values; written with the posting and gone with it;
// secrets only as "geändert"; the same on both backends.

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TQLNProgramm.h"
#include "host/db/TQLNDatenbank.h"
#include "host/db/TQLNHistorie.h"
#include "host/records/Tbenutzerfile.h"
#include "host/records/Tfarbfile.h"
#include "common/QLNDatum.h"
#include "testkit/TestDatenbank.h"

#include <gtest/gtest.h>

namespace {
// Reads the entries of one table, narrowed to one record key when one is given. The tests index
// the result newest first.
QList<THistorieEintrag> Historie(const QString& tabelle, const QString& schluessel = {}) {
    THistorieFilter f;
    f.Tabelle = tabelle;
    f.Schluessel = schluessel;
    return THistorie::Lesen(TQLNDatenbank::Verbindung(), f);
}

// "NAME: alt -> neu" per field, in the entry's order.
QStringList Aenderungen(const THistorieEintrag& e) {
    // One line per field. For a secret field only Neu is shown, which the history holds as
    // "geändert" instead of the value.
    QStringList out;
    for (const THistorieFeld& f : e.Felder)
        out << (f.Geheim ? QString(f.Name + ": geheim " + f.Neu) : QString(f.Name + ": " + f.Alt + " -> " + f.Neu));
    return out;
}

// Inserts one colour using f's buffer, so f must already be open. ClearBuffer keeps fields of the
// previous record out of the insert.
void Farbe(Tfarbfile& f, const QString& nr, const QString& bez) {
    f.ClearBuffer();
    f.Nummer.SetWert(nr);
    f.Bezeichnung.SetWert(bez);
    f.Write(wrdonInsert);
}

// Looks the colour up by its primary key. The caller must have opened f. On success the buffer
// holds the stored record.
bool LiesFarbe(Tfarbfile& f, const QString& nr) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Nummer.SetKeyWert(nr);
    return f.Get_eq();
}

class Historie_ : public TestDatenbank::BeideBackends {
protected:
    void SetUp() override {
        BeideBackends::SetUp();
        // Every entry written during a test names "FARB". TearDown clears it so that later tests
        // do not inherit the name.
        THistorie::SetzeKonfigurator(QStringLiteral("FARB"));
    }
    void TearDown() override {
        THistorie::SetzeKonfigurator({});
        BeideBackends::TearDown();
    }
};
}  // namespace

TEST_P(Historie_, InsertUpdateDeleteOfATableRecordEachLeaveOneEntry) {
    Tfarbfile f;
    f.OpenNew(-1);
    {
        QLNBuchung b(1, "farbe");
        Farbe(f, "0012", "Rot");
        b.Ende("farbe");
    }
    ASSERT_TRUE(LiesFarbe(f, "0012"));
    f.Bezeichnung.SetWert("Dunkelrot");
    f.Write(wrdonUpdate);  // outside a posting: a transaction of its own
    ASSERT_TRUE(LiesFarbe(f, "0012"));
    f.Write(wrdonUpdate);  // nothing changed: nothing to record
    // The delete is recorded with the record's last values as old values.
    f.Write(wrdonDelete);

    const auto h = Historie("farb", "0012");
    ASSERT_EQ(h.size(), 3);  // newest first
    EXPECT_EQ(h[2].Aktion, "IN");
    // An insert has empty old values, and the delete below has empty new values.
    EXPECT_EQ(Aenderungen(h[2]), (QStringList{"NUMMER:  -> 0012", "BEZEICHNUNG:  -> Rot"}));
    EXPECT_EQ(h[1].Aktion, "UP");
    EXPECT_EQ(Aenderungen(h[1]), (QStringList{"BEZEICHNUNG: Rot -> Dunkelrot"}));
    EXPECT_EQ(h[0].Aktion, "DL");
    EXPECT_EQ(Aenderungen(h[0]), (QStringList{"NUMMER: 0012 -> ", "BEZEICHNUNG: Dunkelrot -> "}));
    for (const THistorieEintrag& e : h) {
        EXPECT_EQ(e.Benutzer, TQLNProgramm::GetBenutzer());
        EXPECT_EQ(e.Rnr, TQLNProgramm::GetRId());
        EXPECT_EQ(e.Konfigurator, "FARB");
        // The entry's time must lie within 0.01, in QLNDatum's date-time unit, of the current
        // time.
        EXPECT_NEAR(e.Zeit, QLNDatum::AusDatumZeit(QLNDatum::Jetzt()), 0.01);
    }
}

TEST_P(Historie_, AFailedPostingLeavesNeitherChangeNorHistory) {
    Tfarbfile f;
    f.OpenNew(-1);
    try {
        QLNBuchung b(1, "farben");
        Farbe(f, "1", "Eins");
        Farbe(f, "1", "doppelt");  // the key exists: the posting fails
        b.Ende("farben");
    } catch (const Exception&) {
    }
    // The failed posting also undoes the first insert "1", so neither the record nor its entry
    // remains.
    EXPECT_EQ(f.GetCount(), 0);
    EXPECT_TRUE(Historie("farb").isEmpty());

    // A savepoint rolled back takes its own entries only.
    {
        QLNBuchung aussen(1, "aussen");
        Farbe(f, "2", "Zwei");
        try {
            // A posting nested inside another acts as a savepoint. The throw ends it before Ende,
            // so "3" and its entry vanish while "2" and "4" stay. Newest first, the keys read
            // {"4","2"}.
            QLNBuchung innen(1, "innen");
            Farbe(f, "3", "Drei");
            throw Exception("abgebrochen");
        } catch (const Exception&) {
        }
        Farbe(f, "4", "Vier");
        aussen.Ende("aussen");
    }
    QStringList schluessel;
    for (const auto& e : Historie("farb")) schluessel << e.Schluessel;
    EXPECT_EQ(schluessel, (QStringList{"4", "2"}));
}

TEST_P(Historie_, LargePostingsWriteEveryEntry) {
    Tfarbfile f;
    f.OpenNew(-1);
    {
        QLNBuchung b(1, "viele");
        for (int i = 0; i < 1200; ++i) Farbe(f, QString::number(i), "x");  // entries of several rows
        // values with the stored text's separators, a change among the inserts
        Farbe(f, "a\tb", "Zeile 1\nZeile 2\\");
        ASSERT_TRUE(LiesFarbe(f, "7"));
        f.Bezeichnung.SetWert("sieben");
        f.Write(wrdonUpdate);
        b.Ende("viele");
    }
    const auto alle = Historie("farb");
    // 1200 inserts plus the "a\tb" insert plus the update of "7" give 1202 entries.
    ASSERT_EQ(alle.size(), 1202);
    EXPECT_EQ(alle[0].Aktion, "UP");
    // The oldest entry, listed last, is the insert of "0".
    EXPECT_EQ(alle.last().Schluessel, "0");
    // one record among many: by its key, in order
    const auto sieben = Historie("farb", "7");
    ASSERT_EQ(sieben.size(), 2);
    EXPECT_EQ(Aenderungen(sieben[0]), (QStringList{"BEZEICHNUNG: x -> sieben"}));
    EXPECT_EQ(Aenderungen(sieben[1]), (QStringList{"NUMMER:  -> 7", "BEZEICHNUNG:  -> x"}));
    const auto sonder = Historie("farb", "a\tb");
    ASSERT_EQ(sonder.size(), 1);
    // Tab, newline and backslash come back unchanged from the stored text.
    EXPECT_EQ(Aenderungen(sonder[0]), (QStringList{"NUMMER:  -> a\tb", "BEZEICHNUNG:  -> Zeile 1\nZeile 2\\"}));
    // pruning counts entries, not rows
    EXPECT_EQ(THistorie::Entfernen(TQLNDatenbank::Verbindung(), QLNDatum::AusDatumZeit(QLNDatum::Jetzt()) + 1), 1202);
}

TEST_P(Historie_, ParameterChangesNameParameterAndComputer) {
    // Each write of parameter ZWEIWAEH for computer 11 leaves an entry keyed as name and computer
    // joined by " | ".
    TParameter::StringParamWrite("ZWEIWAEH", "J", 11);
    TParameter::StringParamWrite("ZWEIWAEH", "N", 11);
    const auto h = Historie("parm");
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].Schluessel, "ZWEIWAEH | 11");
    EXPECT_EQ(Aenderungen(h[0]), (QStringList{"WERT: J -> N"}));
}

TEST_P(Historie_, APasswordHashIsNotedAsChangedWithoutItsValue) {
    Tbenutzerfile b;
    b.OpenNew(-1);
    b.ClearBuffer();
    b.Login.SetWert("anna");
    b.Name.SetWert("Anna");
    b.PwHash.SetWert("geheimer-hash-1");
    b.Write(wrdonInsert);
    {
        // The hash is noted as changed with no value, also inside a shared row.
        QLNBuchung p(1, "zwei");  // inserts of several records share a row
        for (const char* login : {"bert", "carl"}) {
            b.ClearBuffer();
            b.Login.SetWert(login);
            b.PwHash.SetWert("geheimer-hash-3");
            b.Write(wrdonInsert);
        }
        p.Ende("zwei");
    }
    const auto carl = Historie("benutzer", "carl");
    ASSERT_EQ(carl.size(), 1);
    EXPECT_TRUE(Aenderungen(carl[0]).contains("PWHASH: geheim geändert")) << Aenderungen(carl[0]).join(", ").toStdString();
    b.ClearBuffer();
    b.Login.SetKeyWert("anna");
    ASSERT_TRUE(b.Get_eq());
    b.PwHash.SetWert("geheimer-hash-2");
    // Only the hash changes, so the newest entry holds that single field.
    b.Write(wrdonUpdate);
    const auto h = Historie("benutzer", "anna");
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(Aenderungen(h[0]), (QStringList{"PWHASH: geheim geändert"}));
    for (const auto& e : h)
        EXPECT_FALSE(THistorie::FelderText(e.Felder).contains("geheimer-hash")) << THistorie::FelderText(e.Felder).toStdString();
    // nor in the stored row itself
    const auto s = TQLNDatenbank::Verbindung().Prepare("SELECT COUNT(*) FROM historie WHERE felder LIKE '%geheimer%'");
    ASSERT_TRUE(s->Step());
    EXPECT_EQ(s->ColumnInt(0), 0);
}

TEST_P(Historie_, FiltersAndPruning) {
    Tfarbfile f;
    f.OpenNew(-1);
    Farbe(f, "1", "Eins");
    // From here entries name "MAT". Colour "1" still names "FARB", so the "MAT" filter finds one
    // entry.
    THistorie::SetzeKonfigurator("MAT");
    Farbe(f, "2", "Zwei");
    Connection& c = TQLNDatenbank::Verbindung();
    THistorieFilter filter;
    filter.Konfigurator = "MAT";
    ASSERT_EQ(THistorie::Lesen(c, filter).size(), 1);
    filter = {};
    filter.Benutzer = "niemand";
    EXPECT_TRUE(THistorie::Lesen(c, filter).isEmpty());
    const double jetzt = QLNDatum::AusDatumZeit(QLNDatum::Jetzt());
    filter = {};
    filter.Von = jetzt - 1;
    filter.Bis = jetzt + 1;
    EXPECT_EQ(THistorie::Lesen(c, filter).size(), 2);
    filter.Von = jetzt + 1;
    filter.Bis = 0;
    EXPECT_TRUE(THistorie::Lesen(c, filter).isEmpty());
    // Entfernen removes entries older than the given time: jetzt - 1 removes none, and jetzt + 1
    // removes both.
    EXPECT_EQ(THistorie::Entfernen(c, jetzt - 1), 0);
    EXPECT_EQ(THistorie::Entfernen(c, jetzt + 1), 2);
    EXPECT_TRUE(Historie("farb").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Historie_, TestDatenbank::Backends(), TestDatenbank::BackendName);

TEST(HistorieFelder, StoredTextKeepsSeparatorsAndMarksSecrets) {
    // Values with separators, a secret, and empty values, all round-tripped through the stored
    // text.
    const QList<THistorieFeld> felder{{"A", "x\ty", "z\n\\w", false}, {"PIN", "1234", "5678", true}, {"B", "", "", false}};
    const QString text = THistorie::FelderText(felder);
    EXPECT_FALSE(text.contains("1234"));
    const auto zurueck = THistorie::FelderAusText(text);
    ASSERT_EQ(zurueck.size(), 3);
    EXPECT_EQ(zurueck[0].Alt, "x\ty");
    EXPECT_EQ(zurueck[0].Neu, "z\n\\w");
    EXPECT_TRUE(zurueck[1].Geheim);
    EXPECT_EQ(zurueck[1].Alt, "");
    // The secret comes back with an empty Alt and "geändert" as Neu. Neither 1234 nor 5678 is in
    // the text.
    EXPECT_EQ(zurueck[1].Neu, "geändert");
    EXPECT_EQ(zurueck[2].Name, "B");

    // numbers of the short form, the extremes included
    QString zahlen;
    // The smallest qint32 is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit in int.
    for (const qint32 z : {0, 7, -5, 2147483647, qint32(-2147483647 - 1)}) {
        THistorie::HaengeZahlAn(zahlen, z);
        zahlen += ' ';
    }
    EXPECT_EQ(zahlen, "0 7 -5 2147483647 -2147483648 ");
}

TEST(HistorieFelder, KeyValueTextsAreComparedValueByValue) {
    // Values under the key "Pin" are treated as secret from here on.
    THistorie::MarkiereGeheimenSchluessel("Pin");
    QList<THistorieFeld> out;
    // The first line is compared as "Kopf". A is unchanged, so it is left out. Pin is marked
    // secret with no values, C is new, and B, which exists only in the old text, comes last in the
    // expected list.
    THistorie::WerteTextVergleich("DATEN", "ACFG|K|1\nA=1\nPin=1111\nB=alt", "ACFG|K|2\nA=1\nPin=2222\nC=neu", out);
    QStringList t;
    for (const auto& f : out) t << f.Name + "=" + f.Alt + ">" + f.Neu + (f.Geheim ? "!" : "");
    EXPECT_EQ(t, (QStringList{"DATEN.Kopf=ACFG|K|1>ACFG|K|2", "DATEN.Pin=>!", "DATEN.C=>neu", "DATEN.B=alt>"}));
}

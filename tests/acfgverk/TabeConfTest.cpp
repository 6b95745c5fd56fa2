// Column configurations: the stored text, consistency, sorting, formulas and
// applying them to a grid that is never shown.

#include "host/TZEV_DelimitedText.h"
#include "host/TZEV_TabeConf.h"
#include "host/acfg/TZEV_ACfg_Verk_Tabellen.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_TabeConf_Farbe.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {
// A column set with every class: POS (0), ARTNR (1), BEZ (1), INTERN (3), MENGE (1, number),
// RED (2, percentage), KZ (0, not leading).
class TTestHandler : public TZEV_TabeConfPlusFormel_Handler {
public:
    struct S {
        QString Kennung;
        TZEV_TabeConf_Sichtbarkeit Klasse;
        TZEV_TabeConf_Nachkommastellen Nk;
    };
    QList<S> Spalten{{"POS", tcsImmer, tcnKeine},     {"ARTNR", tcsStandard, tcnKeine}, {"BEZ", tcsStandard, tcnKeine},
                     {"INTERN", tcsNie, tcnKeine},    {"MENGE", tcsStandard, tcnZahl},  {"RED", tcsVersteckt, tcnProzent},
                     {"KZ", tcsImmer, tcnKeine}};
    bool Farben = true, Bezeichnungen = true, Nachkomma = true;
    int AnzahlSpalten() const override { return int(Spalten.size()); }
    QString GetDBKennung_4_Column(int s) const override { return Spalten[s].Kennung; }
    QString GetBezeichnung_4_Column(int s) const override { return "Titel " + Spalten[s].Kennung; }
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override { return Spalten[s].Klasse; }
    TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const override {
        return Spalten[s].Nk;
    }
    bool HintergrundfarbeKonfigurierbar() const override { return Farben; }
    bool EigeneSpaltenBezeichnungKonfigurierbar() const override { return Bezeichnungen; }
    bool AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() const override { return Nachkomma; }
    bool GetFormelfeld_4_Column(int s) const override { return s == 4 || s == 5; }
};

QStringList Kennungen(const TZEV_TabeConf_Handler& h, const TZEV_TabeConf_Konfig& k) {
    QStringList out;
    for (const auto& r : k) out << h.GetDBKennung_4_Column(r.Spalte) + (r.Sichtbar ? "" : "-");
    return out;
}
}  // namespace

TEST(DelimitedText, AnOpenQuoteIsToldAndCodeZeroIsQuoted) {
    namespace D = TZEV_DelimitedText;
    bool offen = false;
    EXPECT_EQ(D::Teile("a;\"b;c", u';', &offen), QStringList({"a", "b;c"}));
    EXPECT_TRUE(offen);
    EXPECT_EQ(D::Teile("a;\"b\";c", u';', &offen), QStringList({"a", "b", "c"}));
    EXPECT_FALSE(offen);
    const QStringList nul{QString("a") + QChar(0) + "b"};
    EXPECT_EQ(D::Teile(D::Text(nul, u';'), u';'), nul);
}

TEST(TabeConf, StoredTextRoundTripsAwkwardCaptionsAndWritesOnlyWhatIsConfigurable) {
    TTestHandler h;
    TZEV_TabeConf_Konfig k;
    h.DBString_2_Konfig("", k);
    // Every awkward caption once, on a column of its own.
    const QStringList captions{"a,b", "mit Blank", "x;y", "sagt \"ja\"", "1=2", " ", ""};
    ASSERT_GE(k.size(), 6);
    for (int i = 0; i < 6; ++i) k[i].EigeneBezeichnung = captions[i];
    k[4].Backgroundfarbe = 0x123456;
    k[4].AnzahlNachkommastellen = 2;
    const QString text = h.Konfig_2_DBString(k);
    TZEV_TabeConf_Konfig zurueck;
    EXPECT_TRUE(h.DBString_2_Konfig(text, zurueck));
    EXPECT_EQ(zurueck, k) << text.toStdString();

    // A caption with a blank is quoted inside its entry and the entry again outside.
    TZEV_TabeConf_Konfig eins{{h.GetColumn_4_DBKennung("ARTNR"), true, 16777215, "mit Blank", 5}};
    EXPECT_EQ(h.Konfig_2_DBString(eins), "\"Spalte=ARTNR,Sichtbar=True,Backgroundfarbe=16777215,\"\"BEZ=mit Blank\"\"\"");
    // No caption, no colour, no decimals: exactly key and visibility.
    h.Farben = h.Bezeichnungen = false;
    EXPECT_EQ(h.Konfig_2_DBString({{0, true}, {1, false}}), "Spalte=POS,Sichtbar=True;Spalte=ARTNR,Sichtbar=False");
    // "RUND" only for a number column with decimals set.
    TZEV_TabeConf_Konfig menge{{4, true, 0, {}, 5}};
    EXPECT_EQ(h.Konfig_2_DBString(menge), "Spalte=MENGE,Sichtbar=True");
    menge[0].AnzahlNachkommastellen = 3;
    EXPECT_EQ(h.Konfig_2_DBString(menge), "Spalte=MENGE,Sichtbar=True,RUND=3");
}

TEST(TabeConf, ReadingIsLenientAndOnlyAnOpenQuoteIsAnError) {
    TTestHandler h;
    TZEV_TabeConf_Konfig k;
    // Names in any case, numbers as booleans, unknown keys and the never-shown column dropped,
    // a duplicate keeps its first occurrence, missing columns come back.
    QString fehler;
    EXPECT_TRUE(h.DBString_2_Konfig("spalte=BEZ,SICHTBAR=0;Spalte=pos;Spalte=INTERN;Spalte=MENGE,Sichtbar=x;"
                                    "Spalte=BEZ,Sichtbar=True;Spalte=,Sichtbar=False;Sichtbar=False",
                                    k, &fehler));
    EXPECT_TRUE(fehler.isEmpty());
    // POS goes to the front; a missing column follows the column found before it.
    EXPECT_EQ(Kennungen(h, k), QStringList({"POS", "ARTNR", "BEZ-", "MENGE", "RED-", "KZ"}));
    // Colours: unreadable is 0, white stays white, a value beyond 24 bits is no colour of ours.
    h.DBString_2_Konfig("Spalte=POS,Backgroundfarbe=abc;Spalte=ARTNR,Backgroundfarbe=16777215;"
                        "Spalte=BEZ,Backgroundfarbe=-16777211",
                        k);
    EXPECT_EQ(k[0].Backgroundfarbe, 0u);
    EXPECT_EQ(k[1].Backgroundfarbe, 16777215u);
    EXPECT_EQ(k[2].Backgroundfarbe, h.DefaultBackground());
    EXPECT_EQ(TZEV_TabeConf_Farbe_2_Int(QColor(Qt::white)), 16777215u);
    EXPECT_EQ(TZEV_TabeConf_Int_2_Farbe(0x0000FF), QColor(Qt::red));
    // Damaged: the open quote is reported, the readable entries are kept.
    EXPECT_FALSE(h.DBString_2_Konfig("Spalte=BEZ,Sichtbar=False;\"Spalte=ARTNR,BEZ=offen", k, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(Kennungen(h, k), QStringList({"POS", "BEZ-", "MENGE", "RED-", "KZ", "ARTNR"}));
}

TEST(TabeConf, ConsistencyPutsTheLeadingClassZeroColumnsFirstAndFillsGaps) {
    TTestHandler h;
    TZEV_TabeConf_Konfig k;
    h.DBString_2_Konfig("", k);  // the default configuration made consistent
    EXPECT_EQ(Kennungen(h, k), QStringList({"POS", "ARTNR", "BEZ", "MENGE", "RED-", "KZ"}));
    // The leading class-0 column is moved to the front and made visible; a later
    // class-0 column (KZ) keeps its place but is visible too.
    h.DBString_2_Konfig("Spalte=KZ,Sichtbar=False;Spalte=BEZ;Spalte=POS,Sichtbar=False", k);
    EXPECT_EQ(Kennungen(h, k), QStringList({"POS", "ARTNR", "KZ", "BEZ", "MENGE", "RED-"}));
    EXPECT_EQ(h.Sperren(k), QList<int>({1, 0, 2, 0, 0, 0}));
    // Missing columns take the colour of the column found before them.
    k = {{2, true, 0x00FF00}};
    h.KonsistenzDerTabellenkonfigSicherstellen(k);
    EXPECT_EQ(Kennungen(h, k), QStringList({"POS", "ARTNR", "BEZ", "MENGE", "RED-", "KZ"}));
    EXPECT_EQ(k[1].Backgroundfarbe, h.DefaultBackground());
    EXPECT_EQ(k.last().Backgroundfarbe, 0x00FF00u);
    // Consistent stays as it is.
    const TZEV_TabeConf_Konfig vorher = k;
    h.KonsistenzDerTabellenkonfigSicherstellen(k);
    EXPECT_EQ(k, vorher);
}

TEST(TabeConf, SortingTexts) {
    TZEV_TabeConfAndSort_BelegauswahlTree h;
    TZEV_TabeConf_Sortierung s;
    h.DBString_2_Sortierung("Spalte=KUNDE,Richtung=sdDescending;Spalte=DATUM,Richtung=sdascending;"
                            "Spalte=UNBEKANNT,Richtung=sdDescending",
                            s);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], (TZEV_TabeConf_SortRec{h.GetColumn_4_DBKennung("KUNDE"), tcAbsteigend}));
    EXPECT_EQ(s[1].Richtung, tcAufsteigend);  // only "sdDescending" exactly is descending
    EXPECT_EQ(h.Sortierung_2_DBString(s), "Spalte=KUNDE,Richtung=sdDescending;Spalte=DATUM,Richtung=sdAscending");
    h.DBString_2_Sortierung("", s);
    EXPECT_EQ(s, h.GetDefaultSortierung());
}

TEST(TabeConf, FormulasGivePostfixTokensAndClearErrors) {
    TTestHandler h;
    QList<TZEV_FormelToken> t;
    QList<int> spalten;
    QString fehler;
    ASSERT_TRUE(h.GetInfos_4_Gleichung("\"MENGE\" * (\"RED\" + 2,5) - \"MENGE\" ^ 2 ^ -1", t, spalten, fehler))
        << fehler.toStdString();
    EXPECT_EQ(spalten, QList<int>({4, 5}));  // the same column twice is one column
    QString postfix;
    for (const auto& x : t)
        postfix += (x.Typ == TZEV_FormelToken::Zahl      ? QString::number(x.Wert)
                    : x.Typ == TZEV_FormelToken::Spalte ? "$" + QString::number(x.Index)
                                                         : QString(x.Op)) +
                   " ";
    EXPECT_EQ(postfix, "$4 $5 2.5 + * $4 2 1 ~ ^ ^ - ");
    double wert = 0;
    EXPECT_TRUE(Gleichungs_auswerter::Auswerten(t, [](int s, double& w) { w = s == 4 ? 4 : 10; return true; }, wert));
    EXPECT_DOUBLE_EQ(wert, 4 * 12.5 - 2);
    QString kodiert;
    EXPECT_TRUE(h.FormelKodieren("\"RED\"/2", kodiert, spalten, fehler));
    EXPECT_EQ(kodiert, "$00000005/2");

    const std::pair<const char*, const char*> falsch[] = {
        {"\"GIBTSNICHT\" + 1", "Unbekannte Platzhalter in der Formel"},
        {"\"POS\" + 1", "Die Spalte „POS“ kann nicht in Formeln verwendet werden."},
        {"\"MENGE + 1", "Ein Anführungszeichen in der Formel ist nicht geschlossen."},
        {"", "Die Formel ist leer."},
        {"1 +", "Nach einem Rechenzeichen oder einer öffnenden Klammer fehlt ein Wert."},
        {"()", "Nach einem Rechenzeichen oder einer öffnenden Klammer fehlt ein Wert."},
        {"(1", "Eine Klammer ist nicht geschlossen."},
        {"1)", "Zu einer schließenden Klammer fehlt die öffnende."},
        {"2 3", "Zwischen zwei Werten fehlt ein Rechenzeichen."},
        {"1,2,3", "Die Zahl „1.2,“ hat mehr als ein Dezimalzeichen."},
        {"$00000004", "Unerwartetes Zeichen „$“ in der Formel."},
        {"2 % 3", "Unerwartetes Zeichen „%“ in der Formel."},
    };
    for (const auto& [formel, text] : falsch) {
        EXPECT_FALSE(h.FormelIsValid(formel, spalten, fehler)) << formel;
        EXPECT_EQ(fehler, QString::fromUtf8(text)) << formel;
    }
    EXPECT_FALSE(Gleichungs_auswerter::ShuntingYard("$0000004", t, fehler));  // seven digits
    EXPECT_FALSE(Gleichungs_auswerter::ShuntingYard("$FFFFFFFF", t, fehler));  // beyond int
    bool ok = false;
    EXPECT_EQ(h.FormelPruefen("\"RED\" * \"MENGE\"", ok), "RED = Titel RED\nMENGE = Titel MENGE");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Gleichungs_auswerter::ShuntingYard("1/0", t, fehler));
    EXPECT_FALSE(Gleichungs_auswerter::Auswerten(t, {}, wert));  // division by zero
}

TEST(TabeConf, ApplyingToAHeadlessGridMovesHidesColoursAndClamps) {
    TTestHandler h;
    TVTQLNVRList grid;
    for (int c = 0; c < 5; ++c) grid.AddColumn(QString("G%1").arg(c));  // fewer grid columns than the set
    grid.Rows().AddRow({1, "a", "b", "x", 2.5});
    TZEV_TabeConf_Konfig k;
    h.DBString_2_Konfig("Spalte=POS;Spalte=MENGE,RUND=1,Backgroundfarbe=255,BEZ=Stück;Spalte=BEZ,Sichtbar=False;"
                        "Spalte=ARTNR;Spalte=RED",
                        k);
    // POS, MENGE, BEZ, ARTNR, then RED and KZ, which the grid does not have.
    h.Konfig_Auf_Tree_Anwenden(k, grid);
    QHeaderView& kopf = *grid.header();
    EXPECT_EQ(kopf.visualIndex(0), 0);
    EXPECT_EQ(kopf.visualIndex(4), 1);
    EXPECT_EQ(kopf.visualIndex(2), 2);
    EXPECT_EQ(kopf.visualIndex(1), 3);
    EXPECT_FALSE(grid.IsColumnVisible(2));
    EXPECT_TRUE(grid.IsColumnVisible(1));
    EXPECT_EQ(grid.Columns()[4].Header, "Stück");
    EXPECT_EQ(grid.Columns()[0].Header, "Titel POS");  // no own caption: the default one
    EXPECT_EQ(grid.Columns()[4].Farbe, QColor(Qt::red));
    EXPECT_EQ(grid.model()->index(0, 4).data().toString(), "2,5");
    EXPECT_EQ(grid.treePosition(), 0);

    // A configuration longer than the grid with the last records outside it never moves past the end;
    // grid columns beyond the records are hidden.
    TZEV_TabeConf_Konfig kurz{{1, true}, {0, true}};
    h.Konfig_Auf_Tree_Anwenden(kurz, grid);
    EXPECT_EQ(kopf.visualIndex(1), 0);
    EXPECT_EQ(grid.treePosition(), 1);
    for (int p = 2; p < 5; ++p) EXPECT_FALSE(grid.IsColumnVisible(kopf.logicalIndex(p))) << p;
    TZEV_TabeConf_Konfig lang;
    for (int i = 0; i < 9; ++i) lang << TZEV_TabeConf_Rec{9, true};
    lang << TZEV_TabeConf_Rec{2, true};
    h.Konfig_Auf_Tree_Anwenden(lang, grid);
    EXPECT_EQ(kopf.visualIndex(2), 4);
    EXPECT_EQ(kopf.count(), 5);
}

TEST(TabeConf, SortingIsAppliedPrimaryKeyLast) {
    TZEV_TabeConfAndSort_BelegauswahlTree h;
    TVTQLNVRList grid;
    for (int c = 0; c < h.AnzahlSpalten(); ++c) grid.AddColumn(h.GetBezeichnung_4_Column(c));
    const int kunde = h.GetColumn_4_DBKennung("KUNDE"), datum = h.GetColumn_4_DBKennung("DATUM");
    const QList<std::pair<QString, int>> werte{{"B", 1}, {"A", 2}, {"B", 3}, {"A", 1}};
    for (int i = 0; i < werte.size(); ++i) {
        TVRRow& r = grid.Rows().AddRow(QList<QVariant>(h.AnzahlSpalten()));
        r.Cells[kunde] = werte[i].first;
        r.Cells[datum] = werte[i].second;
        r.Tag = i;
    }
    h.Sortierung_Auf_Tree_Anwenden({{kunde, tcAufsteigend}, {datum, tcAbsteigend}}, grid);
    QList<qint64> tags;
    for (int i = 0; i < grid.Rows().Count(); ++i) tags << grid.Rows().Row(i).Tag;
    EXPECT_EQ(tags, QList<qint64>({1, 3, 2, 0}));
    EXPECT_EQ(grid.SortColumn(), kunde);
}

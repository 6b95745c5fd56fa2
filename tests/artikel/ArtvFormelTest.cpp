// The formula language of the own key figures: what it computes, how it
// refuses broken text (with a reason and the place), its limits, and the
// references it accepts against the field catalogue.

#include "host/managers/TQLN_FeldKatalog.h"
#include "host/managers/TZEV_Artv_Formel.h"

#include <gtest/gtest.h>

namespace {
// Fields have the value id + period, period 3 has no value.
std::optional<double> Rechne(const QString& formel) {
    // Compiles the text and evaluates it with a resolver that returns field + period and no value
    // for period 3. For example, [1201:0] - [1201:1] is 1201 - 1202 = -1.
    TZEV_Artv_FormelProgramm p;
    QString fehler;
    EXPECT_TRUE(TZEV_Artv_Formel::Uebersetze(formel, p, fehler)) << fehler.toStdString();
    return TZEV_Artv_Formel::Auswerten(p, [](const TZEV_FF_FKId_ZRId& r) -> std::optional<double> {
        if (r.ZRId == 3) return std::nullopt;
        return r.FKId + r.ZRId;
    });
}

QString Fehler(const QString& formel, const TZEV_Artv_Formel::TRefPruefung& pruefe = {}) {
    TZEV_Artv_FormelProgramm p;
    QString fehler;
    // A refused text must leave the program without any steps, so no half-compiled program is left
    // behind.
    EXPECT_FALSE(TZEV_Artv_Formel::Uebersetze(formel, p, fehler, pruefe)) << formel.toStdString();
    EXPECT_TRUE(p.Schritte.isEmpty());
    return fehler;
}
}  // namespace

TEST(ArtvFormel, RechnetMitVorrangKlammernUndVorzeichen) {
    // * binds tighter than +: 1 + (2 * 3) = 7.
    EXPECT_EQ(Rechne("1 + 2 * 3"), 7);
    EXPECT_EQ(Rechne("(1 + 2) * 3"), 9);
    // Left-to-right grouping: (10 - 4) - 3 = 3, where the right grouping would give 9.
    EXPECT_EQ(Rechne("10 - 4 - 3"), 3);  // left to right
    EXPECT_EQ(Rechne("24 / 4 / 2"), 3);
    // A sign may follow an operator directly.
    EXPECT_EQ(Rechne("-2 * -3"), 6);
    EXPECT_EQ(Rechne("+5 - -5"), 10);
    EXPECT_EQ(Rechne("2,5 * 2"), 5);  // the decimal comma as users type it
    EXPECT_EQ(Rechne("0.25 * 4"), 1);
}

TEST(ArtvFormel, FeldbezuegeUndFunktionen) {
    EXPECT_EQ(Rechne("[1201:0] - [1201:1]"), -1);
    // Period -1 resolves like any other: 1201 + (-1) = 1200.
    EXPECT_EQ(Rechne("[1201:-1]"), 1200);
    EXPECT_EQ(Rechne("ABS(3 - 10)"), 7);
    // Arguments are separated by ';' because ',' is the decimal comma.
    EXPECT_EQ(Rechne("min(4; 2; 9)"), 2);  // names ignore case
    EXPECT_EQ(Rechne("MAX(4; 2; 9)"), 9);
    EXPECT_EQ(Rechne("RUNDEN(2 / 3; 2)"), 0.67);
    // Half rounds up here: 1234,5 with 0 decimals gives 1235.
    EXPECT_EQ(Rechne("RUNDEN(1234,5; 0)"), 1235);

    TZEV_Artv_FormelProgramm p;
    QString fehler;
    ASSERT_TRUE(TZEV_Artv_Formel::Uebersetze("[1201:0] / [1203:0] + [1201:0]", p, fehler));
    EXPECT_EQ(p.Felder, (QList<TZEV_FF_FKId_ZRId>{{1201, 0}, {1203, 0}}));  // each once, in order of use
}

TEST(ArtvFormel, OhneWertBleibtDasErgebnisOffen) {
    // Division by zero gives no value instead of an infinity.
    EXPECT_EQ(Rechne("1 / 0"), std::nullopt);
    EXPECT_EQ(Rechne("[1201:1] / ([1201:1] - 1202)"), std::nullopt);  // 1202 - 1202
    EXPECT_EQ(Rechne("[1201:3] + 1"), std::nullopt);                  // the period has no value
    EXPECT_EQ(Rechne("RUNDEN(1; 11)"), std::nullopt);                 // decimals out of range
    // 10^200 squared overflows a double, and the result is no value rather than infinity.
    EXPECT_EQ(Rechne(QString(200, u'9') + " * " + QString(200, u'9')), std::nullopt);  // beyond any double
}

TEST(ArtvFormel, FehlerNennenGrundUndStelle) {
    EXPECT_EQ(Fehler(""), "Die Formel ist leer.");
    EXPECT_EQ(Fehler("   "), "Die Formel ist leer.");
    // Places count from 1. The text is 6 characters, so a missing end is reported one past it, at
    // 7.
    EXPECT_EQ(Fehler("(1 + 2"), "Stelle 7: Hier fehlt eine schließende Klammer.");
    EXPECT_EQ(Fehler("1 + 2)"), "Stelle 6: Zu dieser schließenden Klammer fehlt die öffnende.");
    EXPECT_EQ(Fehler("1 2"), "Stelle 3: Hier fehlt ein Rechenzeichen (+, -, * oder /).");
    EXPECT_EQ(Fehler("1 +"), "Stelle 4: Am Ende der Formel fehlt ein Wert.");
    EXPECT_EQ(Fehler("* 2"), "Stelle 1: Vor „*“ fehlt ein Wert.");
    // The first comma shows up as a point in the message, and the second decimal sign is at place
    // 4.
    EXPECT_EQ(Fehler("1,2,3"), "Stelle 4: Die Zahl „1.2,“ hat mehr als ein Dezimalzeichen.");
    // After a value, '%' is reported as a missing operator; on its own it is reported as a
    // forbidden character.
    EXPECT_EQ(Fehler("1 % 2"), "Stelle 3: Hier fehlt ein Rechenzeichen (+, -, * oder /).");
    EXPECT_EQ(Fehler("%"), "Stelle 1: Das Zeichen „%“ ist in einer Formel nicht erlaubt.");
    EXPECT_TRUE(Fehler("WURZEL(4)").startsWith("Stelle 1: Die Funktion „WURZEL“ gibt es nicht"));
    EXPECT_EQ(Fehler("ABS(1; 2)"), "Stelle 10: ABS braucht 1 Werte, angegeben sind 2.");
    EXPECT_EQ(Fehler("MIN(1)"), "Stelle 7: MIN braucht mindestens 2 Werte, angegeben sind 1.");
    EXPECT_EQ(Fehler("MAX 1"), "Stelle 5: Nach MAX fehlt die öffnende Klammer.");
    // Periods range from -1 to 3, the period is required, and field 0 is refused.
    EXPECT_TRUE(Fehler("[1201:4]").contains("kein gültiger Feldbezug"));
    EXPECT_TRUE(Fehler("[1201]").contains("kein gültiger Feldbezug"));
    EXPECT_TRUE(Fehler("[0:0]").contains("kein gültiger Feldbezug"));
    EXPECT_TRUE(Fehler("[1201:0").contains("[Feldnummer:Zeitraum]"));
}

TEST(ArtvFormel, TiefeUndLaengeSindBegrenzt) {
    const int n = TZEV_Artv_Formel::CMaxTiefe;
    // Just within the limit, and one level beyond it (brackets, signs and functions alike).
    EXPECT_EQ(Rechne(QString(n - 1, u'(') + "1" + QString(n - 1, u')')), 1);
    EXPECT_TRUE(Fehler(QString(n, u'(') + "1" + QString(n, u')')).contains("zu tief verschachtelt"));
    EXPECT_TRUE(Fehler(QString(n, u'-') + "1").contains("zu tief verschachtelt"));
    EXPECT_TRUE(Fehler(QString("ABS(").repeated(n) + "1" + QString(n, u')')).contains("zu tief verschachtelt"));
    // Far beyond: refused, not a stack overflow.
    EXPECT_FALSE(Fehler(QString(100000, u'(')).isEmpty());
    // The message gives the limit as 2000 characters.
    EXPECT_EQ(Fehler(QString(TZEV_Artv_Formel::CMaxLaenge + 1, u'1')), "Die Formel ist länger als 2000 Zeichen.");
}

TEST(ArtvFormel, BezugTextHinUndZurueck) {
    // Field numbers up to 65535 and periods from -1 to 3 survive the round trip to text and back.
    for (const TZEV_FF_FKId_ZRId r : {TZEV_FF_FKId_ZRId{1, -1}, {1201, 0}, {65535, 3}}) {
        TZEV_FF_FKId_ZRId zurueck;
        ASSERT_TRUE(TZEV_FF_FKId_ZRId::FromString(r.ToString(), zurueck));
        EXPECT_EQ(zurueck, r);
    }
    TZEV_FF_FKId_ZRId x;
    // The text form allows no blanks, no plus sign, no field above 65535, no period below -1 and
    // no third part.
    for (const char* falsch : {"[1201:0", "1201:0]", "[+1:0]", "[1: 0]", "[65536:0]", "[1:-2]", "[1:0:0]", "[a:0]", "[]"})
        EXPECT_FALSE(TZEV_FF_FKId_ZRId::FromString(QString::fromUtf8(falsch), x)) << falsch;
}

TEST(ArtvFormel, KatalogPrueftDieBezuege) {
    const TQLN_FeldKatalog& k = TQLN_FeldKatalog::Standard();
    // The check hook hands each reference to the catalogue while compiling; without it, any
    // syntactically valid reference passes.
    const auto pruefe = [&](const TZEV_FF_FKId_ZRId& r) { return k.FormelBezugPruefen(r.FKId, r.ZRId); };
    TZEV_Artv_FormelProgramm p;
    QString fehler;
    EXPECT_TRUE(TZEV_Artv_Formel::Uebersetze("([1201:0] - [1203:0]) / [1201:0] * 100", p, fehler, pruefe)) << fehler.toStdString();
    EXPECT_TRUE(TZEV_Artv_Formel::Uebersetze("[1102:0] / [1101:0]", p, fehler, pruefe));
    // The catalogue refuses unknown fields and fields that are not numbers (1002 is a text). Field
    // 1101 has no periods, so [1101:2] is refused.
    EXPECT_EQ(Fehler("[9999:0]", pruefe), "Stelle 1: Das Feld 9999 gibt es im Feldkatalog nicht.");
    EXPECT_EQ(Fehler("1 + [1002:0]", pruefe),
              "Stelle 5: Mit dem Feld „Artikelbezeichnung“ kann nicht gerechnet werden (es ist keine Zahl).");
    EXPECT_TRUE(Fehler("[1101:2]", pruefe).contains("hat keine Zeiträume"));
}

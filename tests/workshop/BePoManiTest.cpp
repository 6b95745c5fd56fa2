// The processing-position manager: storing, changing, deleting and its refusals.

#include "WerkstattTestHilfe.h"
#include "host/Exception.h"
#include "host/managers/TBePoMani.h"

namespace {
// Joins name and short name as "Name/Kurz" so a list of positions compares in one line.
QStringList Namen(const QList<TZEV_WV_Element>& l) {
    QStringList n;
    for (const TZEV_WV_Element& e : l) n << e.Name + QLatin1Char('/') + e.Kurzbezeichnung;
    return n;
}
}  // namespace

// The first save gives each position its own Id. The name is trimmed and the short name
// upper-cased, and the list is ordered by name. A second save with the Id changes that record in
// place, and deleting an Id twice throws "existiert nicht mehr".
TEST_F(WerkstattTest, PositionsAreStoredChangedAndDeletedByTheirId) {
    TBePoMani m;
    TZEV_WV_Element ruecken{QStringLiteral(" Rücken "), QStringLiteral("rue"), {}};
    TZEV_WV_Element brust{QStringLiteral("Brust links"), QStringLiteral("BRL"), {}};
    m.Speichern(ruecken);
    m.Speichern(brust);
    EXPECT_FALSE(ruecken.Id.IsEmpty());
    EXPECT_NE(ruecken.Id, brust.Id);
    EXPECT_EQ(Namen(m.GetPositionen()), (QStringList{"Brust links/BRL", "Rücken/RUE"}));

    ruecken.Name = QStringLiteral("Rücken Mitte");
    const TIntTrio id = ruecken.Id;
    m.Speichern(ruecken);
    EXPECT_EQ(ruecken.Id, id);
    EXPECT_EQ(Namen(m.GetPositionen()), (QStringList{"Brust links/BRL", "Rücken Mitte/RUE"}));

    m.Loeschen(brust.Id);
    EXPECT_EQ(Namen(m.GetPositionen()), QStringList{"Rücken Mitte/RUE"});
    try {
        m.Loeschen(brust.Id);
        FAIL() << "a deleted position was deleted again";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("existiert nicht mehr")));
    }
}

// The refusals come as exceptions: blank name, empty short name, a 101-character name (limit 100),
// a five-character short name (limit 4), and a short name already held by another position,
// whatever its case, with the owner named in the message.
TEST_F(WerkstattTest, PositionsAreRefusedWithoutNameOrWithATakenShortName) {
    TBePoMani m;
    TZEV_WV_Element a{QStringLiteral("Ärmel"), QStringLiteral("AEL"), {}};
    m.Speichern(a);
    // Returns the exception message, or an empty string when the save went through.
    const auto ablehnung = [&m](TZEV_WV_Element e) {
        try {
            m.Speichern(e);
        } catch (const Exception& ex) {
            return ex.Message();
        }
        return QString();
    };
    EXPECT_TRUE(ablehnung({QStringLiteral("  "), QStringLiteral("X"), {}}).contains(QStringLiteral("Namen")));
    EXPECT_TRUE(ablehnung({QStringLiteral("Ohne"), QString(), {}}).contains(QStringLiteral("Kurzbezeichnung")));
    EXPECT_TRUE(ablehnung({QString(101, QLatin1Char('x')), QStringLiteral("L"), {}}).contains(QStringLiteral("100")));
    EXPECT_TRUE(ablehnung({QStringLiteral("Lang"), QStringLiteral("ABCDE"), {}}).contains(QStringLiteral("4 Zeichen")));
    // pictograms refer to positions by short name: another position may not take it, in any case
    EXPECT_TRUE(ablehnung({QStringLiteral("Ärmel rechts"), QStringLiteral("ael"), {}}).contains(QStringLiteral("„Ärmel“")));
    EXPECT_EQ(m.GetPositionen().size(), 1);
    // the position itself keeps its short name when renamed
    a.Name = QStringLiteral("Ärmel links");
    EXPECT_TRUE(ablehnung(a).isEmpty());
}

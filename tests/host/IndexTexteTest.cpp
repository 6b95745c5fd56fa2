#include "host/CZEV_IndexTexte.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Every index of the table has a caption and a description, no caption twice,
// and the first index past the end (and -1) gives nothing.
void PruefeTabelle(int erster, int anzahl, const std::function<QString(int)>& text,
                   const std::function<QString(int)>& beschreibung) {
    QSet<QString> gesehen;
    for (int i = erster; i < erster + anzahl; ++i) {
        EXPECT_FALSE(text(i).isEmpty()) << i;
        EXPECT_FALSE(beschreibung(i).isEmpty()) << i;
        EXPECT_FALSE(gesehen.contains(text(i))) << text(i).toStdString();
        gesehen.insert(text(i));
    }
    EXPECT_TRUE(text(erster + anzahl).isEmpty());
    EXPECT_TRUE(text(-1).isEmpty());
    EXPECT_TRUE(beschreibung(erster + anzahl).isEmpty());
}
}  // namespace

TEST(IndexTexte, EveryTableIsCompleteAndBounded) {
    PruefeTabelle(1, CQLN_ZM_Anzahl, CQLN_ZM_2_Kuerzel, CQLN_ZM_2_Beschreibung);
    EXPECT_TRUE(CQLN_ZM_2_Kuerzel(0).isEmpty());
    PruefeTabelle(0, CZEV_Bestandsanzeige_Anzahl, CZEV_Bestandsanzeige_Text, CZEV_Bestandsanzeige_Beschreibung);
    PruefeTabelle(0, CZEV_Merkmale_Anzahl, CZEV_Merkmale_Text, CZEV_Merkmale_Beschreibung);
    PruefeTabelle(0, CZEV_EinAuszahlungen_Anzahl, CZEV_EinAuszahlungen_Text, CZEV_EinAuszahlungen_Beschreibung);
    PruefeTabelle(0, CZEV_Bemerkung_Anzahl, CZEV_Bemerkung_Text, CZEV_Bemerkung_Beschreibung);
    // Short codes follow the rule for payment-means codes: upper case, at most 8 characters.
    static const QRegularExpression kuerzel(QStringLiteral("^[A-Z0-9]{1,8}$"));
    for (int n = 1; n <= CQLN_ZM_Anzahl; ++n) EXPECT_TRUE(kuerzel.match(CQLN_ZM_2_Kuerzel(n)).hasMatch()) << n;
    QList<int> reihe = CZEV_Merkmale_Reihenfolge();
    std::sort(reihe.begin(), reihe.end());
    EXPECT_EQ(reihe, QList<int>({0, 1, 2, 3, 4}));
}

TEST(IndexTexte, UserDefinedPaymentMeansShowTheirCaptionsOrTheShortCode) {
    // Nothing defined (first caption empty): all five are the short codes,
    // even when later captions are filled.
    const QStringList keine{"", "Eventkarte"};
    EXPECT_EQ(ZMCaptionGet(35, keine), CQLN_ZM_2_Kuerzel(35));
    EXPECT_EQ(ZMCaptionGet(36, keine), CQLN_ZM_2_Kuerzel(36));
    EXPECT_EQ(ZMCaptionGet(39, {}), CQLN_ZM_2_Kuerzel(39));
    const QStringList einige{"Stadtgutschein", "", " Messekarte "};
    EXPECT_EQ(ZMCaptionGet(35, einige), "Stadtgutschein");
    EXPECT_EQ(ZMCaptionGet(36, einige), CQLN_ZM_2_Kuerzel(36));  // a single gap falls back
    EXPECT_EQ(ZMCaptionGet(37, einige), "Messekarte");
    EXPECT_EQ(ZMCaptionGet(39, einige), CQLN_ZM_2_Kuerzel(39));  // fewer than five loaded
    EXPECT_TRUE(ZMCaptionGet(34, einige).isEmpty());
    EXPECT_TRUE(ZMCaptionGet(40, einige).isEmpty());
    EXPECT_EQ(ZMBeschreibungGet(35, einige), "Stadtgutschein");
    EXPECT_EQ(ZMBeschreibungGet(1, einige), CQLN_ZM_2_Beschreibung(1));
}

TEST(IndexTexte, ArticleTextSourcesByCodeAndText) {
    const QList<int> codes = ArtBeschrAus_Codes();
    ASSERT_FALSE(codes.isEmpty());
    for (int c : codes) EXPECT_EQ(ArtBeschrAus_Code(ArtBeschrAus_Text(c)), c);
    EXPECT_EQ(ArtBeschrAus_Code("Gibt es nicht"), 0);
    EXPECT_TRUE(ArtBeschrAus_Text(0).isEmpty());
    EXPECT_TRUE(ArtBeschrAus_Text(codes.size() + 1).isEmpty());
}

#include "TDemoDatenbank.h"

#include "host/TIntPair2String.h"
#include "host/managers/TZEV_GGTab.h"
#include "host/managers/TZEV_TalternGGmani.h"
#include "host/records/Tgpfile.h"
#include "host/records/TAAFile.h"

#include <QDate>

namespace {
struct Groesse {
    const char* Lang;
    const char* Kurz;
    int Kasse;
};

void Lauf(const char* name, const char* bez, bool aktiv, const QList<Groesse>& groessen) {
    TZEV_Intv100_Sortiment_ZEV_GG gg;
    gg.Init();
    gg.Name = QString::fromUtf8(name);
    for (int i = 0; i < groessen.size(); ++i)
        gg.Slots[size_t(i)] = {QString::fromUtf8(groessen[i].Kurz), QString::fromUtf8(groessen[i].Lang), groessen[i].Kasse};
    GGTab_Glob().Buchen_ZEV_GG(gg, QString::fromUtf8(bez), aktiv);
}

// Shoe sizes von..bis in halves: "38½", till size 385.
QList<Groesse> Schuhe(int von, int bis) {
    static QList<QByteArray> texte;  // the sizes' texts live as long as the program
    QList<Groesse> g;
    for (int s = von * 2; s <= bis * 2; ++s) {
        texte << (QString::number(s / 2) + (s % 2 ? QStringLiteral("½") : QString())).toUtf8();
        g.append({texte.last().constData(), texte.last().constData(), s * 5});
    }
    return g;
}

void Zuordnung(const char* zuord, const char* main, const QList<QPair<int, int>>& paare) {
    TZEV_Intv100_Sortiment_GGZ z;
    for (const auto& [von, nach] : paare) z.Zuord[size_t(von)] = qint8(nach);
    GGTab_Glob().Buchen_GGZ(QString::fromUtf8(zuord), QString::fromUtf8(main), true, z);
}

struct Warenart {
    const char* Text;
    const char* Gg;
    const char* Wgn;
};
// The demo articles' kinds (their designations begin with them): size run and goods group.
const Warenart CWarenarten[] = {
    {"Damen-Pumps", "D01", "100"}, {"Herren-Schnürer", "H01", "200"}, {"Sneaker", "H01", "210"},
    {"Stiefelette", "D01", "110"}, {"Sandale", "D01", "100"},          {"Ballerina", "D01", "120"},
    {"Chelsea Boot", "H01", "200"}, {"Loafer", "H01", "200"},         {"Wanderschuh", "H01", "210"},
    {"Hausschuh", "K01", "300"},   {"Damenbluse", "DKG", "400"},      {"Herrenhemd", "KON", "500"},
    {"Strickpullover", "KON", "410"}, {"Jeans", "JNS", "410"},        {"Kleid", "DKG", "410"},
    {"Jacke", "KON", "500"}};

// A rule for alternative sizes: text i for size i of the run (as many as given).
void AltRegel(const char* typ, const char* text, const char* gg, const QStringList& texte,
              const QList<TZEV_AAGBDaten>& bedingungen = {}) {
    TZEV_AAGGDaten r;
    r.GGTyp = QString::fromUtf8(typ);
    r.GGTypText = QString::fromUtf8(text);
    r.GG = QString::fromUtf8(gg);
    for (int i = 0; i < texte.size(); ++i) r.Texte.Texte[size_t(i)] = texte[i];
    r.Texte.Intervall_Ermitteln();
    r.Bedingungen = bedingungen;
    TZEV_TalternGGmani().AAGGDatenBuchen(r);
}

// Shoe sizes von..bis in halves with a prefix and an offset ("UK 2½" for EU 35).
QStringList SchuhTexte(const QString& vor, int von, int bis, int versatz) {
    QStringList t;
    for (int s = von * 2; s <= bis * 2; ++s)
        t << vor + QString::number(s / 2 - versatz) + (s % 2 ? QStringLiteral("½") : QString());
    return t;
}

// The id of supplier number ab (from 0, in number order), as conditions store it.
QString ErsterLieferant(int ab = 0) {
    Tgpfile gp;
    gp.Open(254, -1);
    gp.ClearBuffer();
    gp.SetIndex(gp.IndexArtNummer);
    for (bool ok = gp.Get_first(); ok; ok = gp.Get_next())
        if (gp.Art.GetWert() == Tgpfile::CArtLieferant && ab-- == 0) return TIntPair2String(gp.GepId.GetWert());
    return {};
}
}  // namespace

namespace TDemoDatenbank {
void FuelleGroessengaenge() {
    Lauf("D01", "Damenschuhe 35-42", true, Schuhe(35, 42));
    Lauf("H01", "Herrenschuhe 39-47", true, Schuhe(39, 47));
    Lauf("K01", "Kinderschuhe 24-34", true,
         {{"24", "24", 24}, {"25", "25", 25}, {"26", "26", 26}, {"27", "27", 27}, {"28", "28", 28}, {"29", "29", 29},
          {"30", "30", 30}, {"31", "31", 31}, {"32", "32", 32}, {"33", "33", 33}, {"34", "34", 34}});
    Lauf("KON", "Konfektion XS-XXL", true,
         {{"XS", "XS", 1}, {"S", "S", 2}, {"M", "M", 3}, {"L", "L", 4}, {"XL", "XL", 5}, {"XXL", "XXL", 6}});
    Lauf("DKG", "Damengrößen 34-48", true,
         {{"34", "34", 34}, {"36", "36", 36}, {"38", "38", 38}, {"40", "40", 40}, {"42", "42", 42}, {"44", "44", 44},
          {"46", "46", 46}, {"48", "48", 48}});
    Lauf("JNS", "Jeans W28-W38 L32", true,
         {{"W28/L32", "28", 28}, {"W29/L32", "29", 29}, {"W30/L32", "30", 30}, {"W31/L32", "31", 31},
          {"W32/L32", "32", 32}, {"W33/L32", "33", 33}, {"W34/L32", "34", 34}, {"W36/L32", "36", 36},
          {"W38/L32", "38", 38}});
    Lauf("EHG", "Einheitsgröße", true, {{"EINHEIT", "OS", 1}});
    Lauf("UK1", "UK-Schuhgrößen 3-12 (alt)", false,
         {{"UK 3", "3", 3}, {"UK 4", "4", 4}, {"UK 5", "5", 5}, {"UK 6", "6", 6}, {"UK 7", "7", 7}, {"UK 8", "8", 8},
          {"UK 9", "9", 9}, {"UK 10", "10", 10}, {"UK 11", "11", 11}, {"UK 12", "12", 12}});

    // Ladies' shoes 39 to 42 count with the men's; the old UK sizes onto the EU sizes.
    Zuordnung("D01", "H01", {{8, 0}, {9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}});
    Zuordnung("UK1", "H01", {{3, 1}, {4, 3}, {5, 5}, {6, 7}, {7, 9}, {8, 11}, {9, 15}});
    Zuordnung("UK1", "D01", {{0, 1}, {1, 3}, {2, 5}, {3, 9}, {4, 11}, {5, 13}});
    Zuordnung("DKG", "KON", {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 5}});
    // The women's tops move to the garment sizes; that change is still open.
    TZEV_GGTab::GGAenderungAnlegen(QStringLiteral("DKG"), QStringLiteral("KON"));

    // Rules for alternative sizes: UK sizes for abroad, the shop's and a supplier's own sizes.
    AltRegel("INTL", "Internationale Größen", "D01", SchuhTexte(QStringLiteral("UK "), 35, 42, 33));
    AltRegel("INTL", "Internationale Größen", "H01", SchuhTexte(QStringLiteral("UK "), 39, 47, 33));
    AltRegel("SHOP", "Online-Shop", "D01", SchuhTexte(QStringLiteral("EU "), 35, 42, 0),
             {{CAAGBHersteller, ErsterLieferant(), {}}});
    AltRegel("LIEF", "Lieferantengrößen", "H01", SchuhTexte(QStringLiteral("L"), 39, 47, 0),
             {{CAAGBLieferant, ErsterLieferant(1), {}}, {CAAGBHersteller, ErsterLieferant(), {}}});

    // The demo articles get size run, goods group, season, purchase price and product id.
    TAAFile aa;
    aa.Open(254, -1);
    aa.ClearBuffer();
    aa.SetIndex(aa.IndexPrimaer);
    const int jahr = QDate::currentDate().year();
    int n = 0;
    for (bool ok = aa.Get_first(); ok; ok = aa.Get_next(), ++n) {
        for (const Warenart& w : CWarenarten) {
            if (!aa.Bezeichnung.GetWert().startsWith(QString::fromUtf8(w.Text))) continue;
            aa.Gg.SetWert(QString::fromUtf8(w.Gg));
            aa.Wgs.SetWert(QStringLiteral("STD"));
            aa.Wgn.SetWert(QString::fromUtf8(w.Wgn));
            break;
        }
        aa.ArtNrFormat.SetWert(QStringLiteral("STANDARD"));
        aa.ProduktId.SetWert({1, aa.ArtNr.GetWert().toInt(), 0});
        aa.Saison.SetWert(n % 2 ? QStringLiteral("H") : QStringLiteral("F"));
        aa.SaisonJahr.SetWert(jahr);
        aa.EkPreis.SetWert(qRound(aa.VkPreis.GetWert() / 2.4 * 100) / 100.0);
        aa.Write(wrdonUpdate);
    }
}
}  // namespace TDemoDatenbank

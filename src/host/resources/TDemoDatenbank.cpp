/*
 * Fills an empty database with a fixed demo installation and names the SQLite file it lives in.
 * Leer judges emptiness by the computer table alone. Fuelle checks it, opens a posting and checks
 * again. It then writes a group, two clients with their branches and computers, code tables, label
 * formats and printers, 400 generated articles plus one service article, and customer-number
 * types, calls the further Fuelle functions in a set order and ends the posting. Records refer to
 * one another by plain numbers, so the tables written here must agree.
 */
#include "TDemoDatenbank.h"

#include "host/HostPaths.h"
#include "host/QLNBuchung.h"
#include "host/records/TAAFile.h"
#include "host/records/Tknrtypfile.h"
#include "host/records/TKONZFile.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Tgmerfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Trechnerfile.h"
#include "host/records/Tvrfile.h"

#include <QRandomGenerator>

namespace TDemoDatenbank {
namespace {
// ClearBuffer runs first on each call because the same buffer serves every computer written
// through this helper.
void Rechner(Trechnerfile& r, int rnr, const char* name, int typ, int filiale, int mandant) {
    r.ClearBuffer();
    r.Rnr.SetWert(rnr);
    r.Name.SetWert(QString::fromUtf8(name));
    r.RTyp.SetWert(typ);
    r.Filiale.SetWert(filiale);
    r.Mandant.SetWert(mandant);
    r.Write(wrdonInsert);
}

// Serves any code table with a key and a text column; key and text must be fields of f, since
// f.Write stores f's own buffer.
template <class F>
void Code(F& f, TDatenfeld_String& key, TDatenfeld_String& text, const QString& k, const char* t) {
    f.ClearBuffer();
    key.SetWert(k);
    text.SetWert(QString::fromUtf8(t));
    f.Write(wrdonInsert);
}
}  // namespace

// The database counts as filled as soon as the computer table has any record, whatever the other
// tables hold.
bool Leer() {
    Trechnerfile rechner;
    rechner.OpenNew(-1);
    rechner.ClearBuffer();
    return !rechner.Get_first();
}

void Fuelle() {
    // This first test runs before the posting is opened, so an already filled database returns at
    // once.
    if (!Leer()) return;
    Trechnerfile rechner;
    rechner.OpenNew(-1);

    // Every write below belongs to this posting, which buchung.Ende closes under the same name at
    // the end.
    QLNBuchung buchung(1, QStringLiteral("TDemoDatenbank.Fuelle"));
    // Two first starts at once: the other one may have filled it while this
    // one waited for the posting's lock.
    if (!Leer()) return;

    TKONZFile konz;
    konz.OpenNew(-1);
    konz.ClearBuffer();
    konz.Id.SetWert({1, 1});
    konz.Name.SetWert(QStringLiteral("Modehaus Brenner Gruppe"));
    konz.Systemgruppe.SetWert(true);
    konz.Write(wrdonInsert);

    Tmandfile mand;
    mand.OpenNew(-1);
    // Branches and computers below refer to these client numbers: 1 is German in EUR, 2 Swiss in
    // CHF.
    const struct {
        int Nr;
        const char* Name;
        const char* Land;
        const char* Waehrung;
    } mandanten[] = {{1, "Modehaus Brenner GmbH", "D", "EUR"}, {2, "Schuhhaus Brenner AG", "CH", "CHF"}};
    for (const auto& m : mandanten) {
        mand.ClearBuffer();
        mand.Mandant.SetWert(m.Nr);
        mand.Name.SetWert(QString::fromUtf8(m.Name));
        mand.Land.SetWert(QString::fromUtf8(m.Land));
        mand.Waehrung.SetWert(QString::fromUtf8(m.Waehrung));
        mand.Write(wrdonInsert);
    }

    Tfilfile fil;
    fil.OpenNew(-1);
    const struct {
        int Nr;
        const char* Name;
        int Mandant;
        const char* Ort;
        const char* Land;
    } filialen[] = {{1, "Zentrale Freiburg", 1, "Freiburg", "D"}, {2, "Filiale Karlsruhe", 1, "Karlsruhe", "D"},
                    {3, "Filiale Offenburg", 1, "Offenburg", "D"}, {10, "Schuhhaus Basel", 2, "Basel", "CH"}};
    for (const auto& f : filialen) {
        fil.ClearBuffer();
        fil.Filiale.SetWert(f.Nr);
        fil.Name.SetWert(QString::fromUtf8(f.Name));
        fil.Mandant.SetWert(f.Mandant);
        fil.Ort.SetWert(QString::fromUtf8(f.Ort));
        fil.Land.SetWert(QString::fromUtf8(f.Land));
        fil.Write(wrdonInsert);
    }

    // Computer types: 1 head office, 2 branch server, 3 till, 4 workstation, 7 service computer.
    Rechner(rechner, 1, "Zentrale Server", 1, 1, 1);
    // After the name come computer type, branch and client; each must match the branch table, e.g.
    // computer 31 sits on branch 10, which belongs to client 2.
    Rechner(rechner, 2, "Filiale Karlsruhe Server", 2, 2, 1);
    Rechner(rechner, 3, "Filiale Offenburg Server", 2, 3, 1);
    Rechner(rechner, 11, "Kasse Karlsruhe 1", 3, 2, 1);
    Rechner(rechner, 12, "Kasse Karlsruhe 2", 3, 2, 1);
    Rechner(rechner, 13, "Kasse Offenburg 1", 3, 3, 1);
    Rechner(rechner, 21, "Einkauf Arbeitsplatz", 4, 1, 1);
    Rechner(rechner, 22, "Buchhaltung Arbeitsplatz", 4, 1, 1);
    Rechner(rechner, 31, "Kasse Basel 1", 3, 10, 2);
    Rechner(rechner, 99, "Service-PC", 7, 1, 1);

    Tfarbfile farb;
    farb.OpenNew(-1);
    const std::pair<const char*, const char*> farben[] = {
        {"1", "Schwarz"}, {"2", "Weiß"}, {"3", "Rot"}, {"4", "Blau"}, {"5", "Grün"}, {"6", "Gelb"}, {"7", "Braun"},
        {"8", "Grau"}, {"9", "Beige"}, {"10", "Marine"}, {"11", "Bordeaux"}, {"13", "Cognac"}, {"14", "Oliv"},
        {"15", "Silber"}, {"16", "Gold"}, {"0020", "Natur"}};
    // farben and materialien are sampled again for the articles: an article stores the code
    // (first) and names its colour by the text (second).
    for (const auto& [nr, name] : farben) Code(farb, farb.Nummer, farb.Bezeichnung, QString::fromUtf8(nr), name);

    Tmatfile mat;
    mat.OpenNew(-1);
    const std::pair<const char*, const char*> materialien[] = {
        {"1", "Glattleder"}, {"2", "Veloursleder"}, {"3", "Textil"}, {"4", "Baumwolle"}, {"5", "Wolle"},
        {"6", "Synthetik"}, {"7", "Lackleder"}, {"8", "Nubuk"}, {"9", "Leinen"}, {"10", "Seide"}};
    for (const auto& [nr, name] : materialien) Code(mat, mat.Nummer, mat.Bezeichnung, QString::fromUtf8(nr), name);

    Tvrfile vr;
    vr.OpenNew(-1);
    const std::pair<const char*, const char*> varianten[] = {
        {"WEIT", "Weite H"}, {"SCHM", "schmale Weite"}, {"GORE", "Gore-Tex Membran"}, {"LANG", "Langgröße"},
        {"KURZ", "Kurzgröße"}, {"BIO", "biologisch erzeugt"}, {"VEGAN", "ohne tierische Bestandteile"}};
    // The keys GORE and VEGAN are written literally into articles further down, so they must stay
    // in this list.
    for (const auto& [k, t] : varianten) Code(vr, vr.Variante, vr.Beschreibung, QString::fromUtf8(k), t);

    Tgmerfile gmer;
    gmer.OpenNew(-1);
    const struct {
        const char* Typ;
        int Lnr;
        const char* Bez;
        const char* Format;
    } gmers[] = {{"E", 1, "Preisetikett klein", "38x23"},    {"E", 2, "Preisetikett groß", "50x30"},
                 {"E", 3, "Schuhkarton-Etikett", "70x40"}, {"D", 1, "Bondrucker", ""},
                 {"D", 2, "Etikettendrucker", ""},         {"D", 3, "Listendrucker", ""}};
    // Typ E rows are labels with a size format, D rows printers with none; Lnr numbers each within
    // its type, all for computer 1.
    for (const auto& g : gmers) {
        gmer.ClearBuffer();
        gmer.Typ.SetWert(QString::fromUtf8(g.Typ));
        gmer.Rnr.SetWert(1);
        gmer.Lnr.SetWert(g.Lnr);
        gmer.Bezeichnung.SetWert(QString::fromUtf8(g.Bez));
        gmer.Format.SetWert(QString::fromUtf8(g.Format));
        gmer.Write(wrdonInsert);
    }

    TAAFile aa;
    aa.OpenNew(-1);
    const char* warenarten[] = {"Damen-Pumps", "Herren-Schnürer", "Sneaker", "Stiefelette", "Sandale", "Ballerina",
                                "Chelsea Boot", "Loafer", "Wanderschuh", "Hausschuh", "Damenbluse", "Herrenhemd",
                                "Strickpullover", "Jeans", "Kleid", "Jacke"};
    QRandomGenerator zufall(4711);  // the same demo data on every machine
    for (int i = 1; i <= 400; ++i) {
        aa.ClearBuffer();
        // Numbers run 100007, 100014, ... 102800 (100000 + 400 * 7): six digits, distinct, and
        // below the service article 900001.
        aa.ArtNr.SetWert(QStringLiteral("%1").arg(100000 + i * 7));
        // The generator is drawn in a fixed order per article (kind, colour, material, then a
        // variant on every fifth); adding or moving a draw changes every article after it.
        const char* art = warenarten[zufall.bounded(int(std::size(warenarten)))];
        const auto& farbe = farben[zufall.bounded(int(std::size(farben)))];
        const auto& material = materialien[zufall.bounded(int(std::size(materialien)))];
        aa.Bezeichnung.SetWert(QStringLiteral("%1 %2").arg(QString::fromUtf8(art), QString::fromUtf8(farbe.second)));
        aa.Farbe.SetWert(QString::fromUtf8(farbe.first));
        aa.Material.SetWert(QString::fromUtf8(material.first));
        // The remainder tests combine: i = 85 gets Variante1 and GORE, i = 205 Variante1 and
        // VEGAN; every ninth article gets ERM, the others VOLL.
        if (i % 5 == 0) aa.Variante1.SetWert(QString::fromUtf8(varianten[zufall.bounded(int(std::size(varianten)))].first));
        if (i % 17 == 0) aa.Variante2.SetWert(QStringLiteral("GORE"));
        if (i % 41 == 0) aa.Variante3.SetWert(QStringLiteral("VEGAN"));
        aa.MwSt.SetWert(i % 9 == 0 ? QStringLiteral("ERM") : QStringLiteral("VOLL"));
        // bounded(200) yields 0 to 199, so prices run from 19.95 to 1014.95 in steps of 5.
        aa.VkPreis.SetWert(19.95 + zufall.bounded(200) * 5.0);
        aa.Write(wrdonInsert);
    }
    // The service article that complaints charge repair costs with.
    aa.ClearBuffer();
    aa.ArtNr.SetWert(QStringLiteral("900001"));
    aa.Bezeichnung.SetWert(QStringLiteral("Reparatur"));
    aa.MwSt.SetWert(QStringLiteral("VOLL"));
    aa.VkPreis.SetWert(15.0);  // the flat charge; the repair itself is priced at the till
    aa.Gg.SetWert(QStringLiteral("EHG"));
    aa.Pruefschaerfe.SetWert(1);
    aa.Write(wrdonInsert);
    // Types get ids {1, Lnr}; Haupttyp equals Lnr for each of the five.
    Tknrtypfile knr;
    knr.OpenNew(-1);
    const struct {
        int Lnr;
        const char* Name;
        int Haupttyp;
    } knrTypen[] = {{1, "Kundennummer", 1}, {2, "Brenner Kundenkarte", 2}, {3, "Brenner Bonuskarte", 3},
                    {4, "Mitarbeiterausweis", 4}, {5, "Zubito-Kundenkarte", 5}};
    for (const auto& t : knrTypen) {
        knr.ClearBuffer();
        knr.Id.SetWert({1, t.Lnr});
        knr.Name.SetWert(QString::fromUtf8(t.Name));
        knr.Haupttyp.SetWert(t.Haupttyp);
        knr.Write(wrdonInsert);
    }
    // These run inside the same posting, after the base tables above exist and before
    // buchung.Ende.
    FuelleParameter();
    FuelleCodes();
    FuelleWaehrung();
    FuelleGruppen();
    FuelleGroessengaenge();
    FuelleStamm();
    FuelleWerkstatt();  // its service articles before the number ranges are set up
    FuelleArtikelnummernformate();
    FuelleSammelartikel();
    FuelleUmsatz();
    FuelleZuordnungenUndMedien();
    FuelleBenutzer();
    FuelleRegeln();
    buchung.Ende(QStringLiteral("TDemoDatenbank.Fuelle"));
}

// Only the kind and the file are set; every other setting keeps its TZEV_DB_Config default.
TZEV_DB_Config Konfiguration() {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaSQLite;
    c.Datei = HostPaths::DemoDatabaseFile();
    return c;
}
}  // namespace TDemoDatenbank

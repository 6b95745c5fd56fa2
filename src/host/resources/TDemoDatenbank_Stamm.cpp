// Demo installation: attributes of articles, goods groups, movements and
// documents with their value sets and some article values, processing
// methods, the master-data pool connection with mappings of the first client,
// three further article texts, employees with their groups and purchasing areas.

#include "TDemoDatenbank.h"

#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TParameter.h"
#include "host/TQLN_Bemerkungen.h"
#include "host/TZEV_MaskIniFile.h"
#include "host/managers/TMitaGrpMani.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/TAAFile.h"
#include "host/records/Tbmhmfile.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tmitafile.h"
#include "host/records/Tmmfile.h"

namespace TDemoDatenbank {
namespace {
// Turns a UTF-8 literal into a QString, which the umlauts in the names and values need.
QString U(const char* s) { return QString::fromUtf8(s); }

// Builds an attribute of the given type and data kind, adds its optional value set as (short,
// long) pairs, books it through TZEV_MerkmalMani::Buchen and returns the id that call gives back.
TIntTrio Merkmal(int typ, const char* name, int datenart, std::initializer_list<std::pair<const char*, const char*>> werte = {}) {
    TZEV_Merkmal m;
    m.Typ = typ;
    m.Name = U(name);
    m.Datenart = datenart;
    for (const auto& [kurz, lang] : werte) m.Wertevorrat << TZEV_MerkmalWert{U(kurz), U(lang)};
    return TZEV_MerkmalMani::Buchen(m);
}

void Merkmale() {
    const TIntTrio material = Merkmal(CQLN_MerkmalTyp_Artikel, "Obermaterial", mdaWerteliste,
                                      {{"LED", "Leder"}, {"VEL", "Veloursleder"}, {"TEX", "Textil"}, {"SYN", "Synthetik"}});
    const TIntTrio online = Merkmal(CQLN_MerkmalTyp_Artikel, "Im Online-Shop", mdaJaNein);
    Merkmal(CQLN_MerkmalTyp_Artikel, "Pflegehinweis", mdaTextMitVorschlag,
            {{"HAND", "Handwäsche"}, {"30", "30 °C"}, {"40", "40 °C"}, {"CHEM", "Chemische Reinigung"}});
    Merkmal(CQLN_MerkmalTyp_Artikel, "Absatzhöhe (mm)", mdaGanzzahl);
    Merkmal(CQLN_MerkmalTyp_Warengruppe, "Saisonschwerpunkt", mdaWerteliste, {{"FS", "Frühjahr/Sommer"}, {"HW", "Herbst/Winter"}});
    Merkmal(CQLN_MerkmalTyp_ArtBew, "Lieferzustand", mdaWerteliste, {{"OK", "einwandfrei"}, {"BESCH", "beschädigt"}});
    Merkmal(CQLN_MerkmalTyp_Beleg, "Priorität", mdaWerteliste, {{"NORM", "normal"}, {"EIL", "Eilauftrag"}});
    // the first articles carry values
    TAAFile aa;
    aa.Open(254, -1);
    aa.ClearBuffer();
    const QStringList kurz{QStringLiteral("LED"), QStringLiteral("TEX"), QStringLiteral("VEL"), QStringLiteral("SYN")};
    int i = 0;
    for (bool ok = aa.Get_first(); ok && i < 12; ok = aa.Get_next(), ++i) {
        TZEV_MerkmalMani::WertSchreiben(material, aa.ArtNr.GetWert(), kurz[i % kurz.size()]);
        TZEV_MerkmalMani::WertSchreiben(online, aa.ArtNr.GetWert(), i % 3 == 0 ? QStringLiteral("N") : QStringLiteral("J"));
    }
    aa.Close();

    Tbavffile bavf;
    bavf.Open(254, -1);
    for (const char* verfahren : {"Beflockung", "Stickerei", "Einlagen anpassen", "Absatzerhöhung"}) {
        // Each processing method gets as its id that of a posting of its own, opened before the
        // write and closed after it.
        QLNBuchung b(67, QStringLiteral("TDemoDatenbank.Verfahren"));
        bavf.ClearBuffer();
        bavf.VerfahrenId.SetWert(TIntTrioText::AusBuchung(b));
        bavf.Bezeichnung.SetWert(U(verfahren));
        bavf.Write(wrdonInsert);
        b.Ende(QStringLiteral("TDemoDatenbank.Verfahren"));
    }
    bavf.Close();
}

// Returns the GepId of the first client record, or an empty pair when the file has no client.
TIntPair ErsterMandant() {
    Tmandfile mand;
    mand.Open(254, -1);
    mand.ClearBuffer();
    const TIntPair id = mand.Get_first() ? mand.GepId.GetWert() : TIntPair{};
    mand.Close();
    return id;
}

// Looks a supplier up on IndexArtNummer by kind and number, and returns an empty pair when none is
// found.
TIntPair Lieferant(int nummer) {
    Tgpfile gp;
    gp.Open(254, -1);
    gp.ClearBuffer();
    gp.SetIndex(gp.IndexArtNummer);
    gp.Art.SetKeyWert(Tgpfile::CArtLieferant);
    gp.Nummer.SetKeyWert(nummer);
    const TIntPair id = gp.Get_eq() ? gp.GepId.GetWert() : TIntPair{};
    gp.Close();
    return id;
}

void Zuordnungen() {
    TParameter::StringParamWrite(QStringLiteral("BIMAAKT"), QStringLiteral("J"), 0);
    const TIntPair mandant = ErsterMandant();
    Tbmhmfile hm;
    hm.Open(254, -1);
    const struct {
        const char* Bez;
        int Lieferant;
    } hersteller[] = {{"ALBRECHT SCHUH", 70002}, {"Huber Lederwaren", 70001}, {"Moretti", 0}, {"NORDIC OUTDOOR", 0}};
    for (const auto& h : hersteller) {
        hm.ClearBuffer();
        hm.Mandant.SetWert(mandant);
        hm.HerstellerBez.SetWert(U(h.Bez));
        // Manufacturers with supplier number 0 get only their name and no Hersteller link.
        if (h.Lieferant) hm.Hersteller.SetWert(Lieferant(h.Lieferant));
        hm.Write(wrdonInsert);
    }
    hm.Close();
    TZEV_ArtikelMerkmal_Helper mm;
    // Searches the helper's attribute list by name and returns an empty id when nothing matches.
    // "Obermaterial" and "Pflegehinweis" are found because FuelleStamm runs Merkmale before
    // Zuordnungen.
    const auto id = [&](const char* name) {
        for (const TZEV_Merkmal& m : mm.MerkmalListe())
            if (m.Name == U(name)) return m.Id;
        return TIntTrio{};
    };
    Tbmmmfile m;
    m.Open(254, -1);
    const struct {
        const char* Bez;
        const char* Merkmal;
        const char* Code;
    } merkmale[] = {{"Material", "Obermaterial", "I"}, {"Pflege", "Pflegehinweis", "L"}, {"Absatz", nullptr, " "},
                    {"Farbe lt. Hersteller", nullptr, " "}, {"Shop-Freigabe", nullptr, " "},
                    {"Schaftbreite", nullptr, " "}};
    for (const auto& e : merkmale) {
        m.ClearBuffer();
        m.Mandant.SetWert(mandant);
        m.MerkmalBez.SetWert(U(e.Bez));
        // Rows without an attribute name leave MmId unset, and their code is a blank.
        if (e.Merkmal) m.MmId.SetWert(id(e.Merkmal));
        m.Ueberschreiben.SetWert(U(e.Code));
        m.Write(wrdonInsert);
    }
    m.Close();
}

void Artikeltexte() {
    using namespace TQLN_Bemerkungen;
    TZEV_MaskIniFile ini(CSprache, CProgramm, CMaske);
    // Sets the count to three, then stores each name under "Name" followed by the character for
    // CErsteWeitere + i.
    ini.WriteInteger(CSektion, QStringLiteral("Anzahl"), 3);
    const char* namen[] = {"PFLEGE", "HERKUNFT", "SHOPTEXT"};
    for (int i = 0; i < 3; ++i)
        ini.WriteString(CSektion, QStringLiteral("Name") + CQLN_Bemerkungen_2_Char(CErsteWeitere + i), U(namen[i]));
    // The ini file is written out before BemerkungsInfosLadenWN is called.
    ini.UpdateFile();
    BemerkungsInfosLadenWN();
}

void Mitarbeiter() {
    TMitaGrpMani mani;
    QList<TMitaGrpRecord> gruppen;
    for (const char* name : {"Einkauf", "Verkauf", "Lager"}) {
        TMitaGrpRecord r{{}, U(name)};
        mani.bucheNeueMitarbeitergruppe(r);
        gruppen << r;
    }
    Tgpfile gp;
    gp.Open(254, -1);
    gp.ClearBuffer();
    gp.SetIndex(gp.IndexPrimaer);
    // New partner ids continue after the last GepId on the primary index: its B part plus one, or
    // 1 on an empty file. The A part is always 1.
    int lnr = gp.Get_last() ? gp.GepId.GetWert().B : 0;
    Tmitafile mita;
    mita.Open(254, -1);
    TMIEBFile mieb;
    mieb.Open(254, -1);
    const struct {
        const char* Nachname;
        const char* Vorname;
        int Gruppe;
        const char* Wg;
        int Fil;
        int Lieferant;
    } leute[] = {{"Hoffmann", "Sabine", 0, "200", 1, 70002}, {"Yilmaz", "Deniz", 0, "400", 1, 0},
                 {"Keller", "Jonas", 1, "210", 2, 70004},    {"Brandt", "Miriam", 2, "", 0, 0}};
    const TIntPair mandant = ErsterMandant();
    for (int i = 0; i < int(std::size(leute)); ++i) {
        const auto& p = leute[i];
        const TIntPair id{1, ++lnr};
        gp.ClearBuffer();
        gp.GepId.SetWert(id);
        gp.Art.SetWert(Tgpfile::CArtMitarbeiter);
        // The partner numbers are 100 to 103 in table order.
        gp.Nummer.SetWert(100 + i);
        gp.Name.SetWert(U(p.Nachname) + QStringLiteral(", ") + U(p.Vorname));
        gp.Mandant.SetWert(mandant);
        gp.Aktiv.SetWert(true);
        gp.Write(wrdonInsert);
        mita.ClearBuffer();
        mita.GepId.SetWert(id);
        mita.Nachname.SetWert(U(p.Nachname));
        mita.Vorname.SetWert(U(p.Vorname));
        // gruppen.value returns a default record for an index out of range. The indices 0 to 2
        // used in leute match the three groups in the order they were booked.
        mita.Gruppe.SetWert(gruppen.value(p.Gruppe).Id);
        mita.Write(wrdonInsert);
        // Brandt has Fil 0 and gets no purchasing area. Of the other three, Hoffmann's and
        // Keller's areas carry supplier 70002 and 70004, and Yilmaz's has none.
        if (p.Fil == 0) continue;
        mieb.ClearBuffer();
        mieb.Ma.SetWert(id);
        mieb.Wg.SetWert(U(p.Wg));
        mieb.Fil.SetWert(p.Fil);
        if (p.Lieferant) mieb.Lief.SetWert(Lieferant(p.Lieferant));
        mieb.Write(wrdonInsert);
    }
    mieb.Close();
    mita.Close();
    gp.Close();
}
}  // namespace

void FuelleStamm() {
    Merkmale();
    Zuordnungen();
    Artikeltexte();
    Mitarbeiter();
}
}  // namespace TDemoDatenbank

/*
 * Implements the column sets of the till tables and the data classes that store their layout. The
 * receipt-position set puts own formula columns after its fixed columns. The two
 * document-selection sets share one fixed list, and the tax-free set appends two columns to it.
 * Two further sets are built at run time: customer-attribute names read from the customer master,
 * and active service types. Each data class writes its values under named keys, reads them back
 * under the same keys, and builds its summary text from the stored column text through one of
 * these handlers.
 */
#include "TZEV_ACfg_Verk_Tabellen.h"

#include "host/CQLN_GB_Kennung.h"
#include "host/TZEV_DelimitedText.h"
#include "host/records/Tgbfile.h"
#include "host/records/Tlarfile.h"

// ---- column sets ----------------------------------------------------------

TZEV_TabeConf_BonPosTree::TZEV_TabeConf_BonPosTree()
    : TZEV_TabeConf_FesteSpalten({
          {"POS", "Pos.", "Die laufende Nummer der Position", tcsImmer},
          {"ARTNR", "Artikelnummer", "Die Nummer des verkauften Artikels", tcsStandard},
          {"BEZ", "Bezeichnung", "Die Bezeichnung des Artikels", tcsStandard},
          {"FARBE", "Farbe", "Die Farbe des Artikels", tcsStandard},
          {"GROESSE", "Größe", "Die Größe des Artikels", tcsStandard},
          {"MENGE", "Menge", "Die verkaufte Menge", tcsStandard, tcnZahl, true},
          {"VK", "Verkaufspreis", "Der Verkaufspreis laut Artikel", tcsStandard, tcnZahl, true},
          {"ISTVK", "Ist-VK", "Der tatsächliche Verkaufspreis nach Reduzierungen", tcsStandard, tcnZahl, true},
          {"REDPROZ", "Reduzierung %", "Die Reduzierung in Prozent des Verkaufspreises", tcsVersteckt, tcnProzent,
           true},
          {"BETRAG", "Betrag", "Menge mal Ist-Verkaufspreis", tcsStandard, tcnZahl, true},
          {"VERKAEUFER", "Verkäufer", "Der Verkäufer der Position", tcsVersteckt},
          {"MWST", "MwSt.", "Der Mehrwertsteuersatz der Position", tcsVersteckt, tcnProzent, true},
          {"INTERN", "Interne Nummer", "Die interne Nummer der Position", tcsNie},
      }) {
    // The qualified base call counts only the fixed definitions, 13 here, whatever formulas are
    // set later. Formula columns then take indices from 13 on: with two formulas AnzahlSpalten is
    // 15, and columns 13 and 14 are formulas.
    FFest = TZEV_TabeConf_FesteSpalten::AnzahlSpalten();
}

// A formula column's key comes from its number, not its position: a formula with Nr 7 at column 13
// has the key "FORMEL7".
QString TZEV_TabeConf_BonPosTree::GetDBKennung_4_Column(int s) const {
    const auto* f = Formelfeld(s);
    return f ? FormelKennung(f->Nr) : TZEV_TabeConf_FesteSpalten::GetDBKennung_4_Column(s);
}

QString TZEV_TabeConf_BonPosTree::GetBezeichnung_4_Column(int s) const {
    const auto* f = Formelfeld(s);
    return f ? f->Name : TZEV_TabeConf_FesteSpalten::GetBezeichnung_4_Column(s);
}

QString TZEV_TabeConf_BonPosTree::GetHint_4_Column(int s) const {
    const auto* f = Formelfeld(s);
    return f ? QStringLiteral("Eigene Formel: ") + f->Formel : TZEV_TabeConf_FesteSpalten::GetHint_4_Column(s);
}

// Formula columns are always offered as standard columns and take number decimals, whatever the
// fixed definitions say.
TZEV_TabeConf_Sichtbarkeit TZEV_TabeConf_BonPosTree::GetSichtbarkeit_4_Column(int s) const {
    return Formelfeld(s) ? tcsStandard : TZEV_TabeConf_FesteSpalten::GetSichtbarkeit_4_Column(s);
}

TZEV_TabeConf_Nachkommastellen TZEV_TabeConf_BonPosTree::GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const {
    return Formelfeld(s) ? tcnZahl : TZEV_TabeConf_FesteSpalten::GetAnzahlNachkommastellenKonfigurierbar_4_Column(s);
}

namespace {
// Shared by both document-selection sets, so the tax-free columns always follow these nine.
QList<TZEV_TabeConf_SpaltenDef> BelegSpalten() {
    return {
        {"BELEGNR", "Belegnummer", "Die Nummer des Belegs", tcsImmer},
        {"DATUM", "Datum", "Das Datum des Belegs", tcsStandard},
        {"UHRZEIT", "Uhrzeit", "Die Uhrzeit des Belegs", tcsStandard},
        {"FILIALE", "Filiale", "Die Filiale, in der der Beleg entstand", tcsStandard},
        {"KASSE", "Kasse", "Der Rechner, an dem der Beleg entstand", tcsVersteckt},
        {"KUNDE", "Kunde", "Der Kunde des Belegs", tcsStandard},
        {"BETRAG", "Betrag", "Der Betrag des Belegs", tcsStandard},
        {"VERKAEUFER", "Verkäufer", "Der Verkäufer des Belegs", tcsVersteckt},
        {"BELEGART", "Belegart", "Bon, Rechnung, Auswahl oder Reservierung", tcsVersteckt},
    };
}
}  // namespace

TZEV_TabeConfAndSort_BelegauswahlTree::TZEV_TabeConfAndSort_BelegauswahlTree()
    : TZEV_TabeConf_FesteSpalten(BelegSpalten()) {}

// Sorting by date and then by time, both descending, puts the latest document of the same day on
// top.
TZEV_TabeConf_Sortierung TZEV_TabeConfAndSort_BelegauswahlTree::GetDefaultSortierung() const {
    // The newest documents first.
    return {{GetColumn_4_DBKennung(QStringLiteral("DATUM")), tcAbsteigend},
            {GetColumn_4_DBKennung(QStringLiteral("UHRZEIT")), tcAbsteigend}};
}

// The tax-free set has 11 columns: TAXFREE at index 9 and ERSTATTUNG at index 10.
TZEV_TabeConfAndSort_BelegauswahlTree_PTF::TZEV_TabeConfAndSort_BelegauswahlTree_PTF()
    : TZEV_TabeConfAndSort_BelegauswahlTree(BelegSpalten() +
                                            QList<TZEV_TabeConf_SpaltenDef>{
                                                {"TAXFREE", "Tax-Free-Status", "Ob der Beleg schon an Planet ging",
                                                 tcsStandard},
                                                {"ERSTATTUNG", "Erstattung", "Der zu erstattende Betrag", tcsStandard},
                                            }) {}

// Scans the records whose key is the customer-attribute code. It keeps each trimmed, non-empty
// name once, in order of first appearance, and uses the name as both key and caption.
TZEV_GP_GBMER_AnzeigeCfgHandler::TZEV_GP_GBMER_AnzeigeCfgHandler() {
    Tgbfile f;
    f.OpenNew(-1);
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetFilter(QString(CQLN_GB_Kennung2Char(gbkKundenmerkmal)));
    QStringList namen;
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
        const QString name = f.Bezeichnung.GetWert().trimmed();
        if (!name.isEmpty() && !namen.contains(name)) namen << name;
    }
    f.Close();
    for (const QString& n : namen) Add(n, n);
}

// Takes the names as given. Empty or repeated names are not filtered here, unlike in the database
// constructor.
TZEV_GP_GBMER_AnzeigeCfgHandler::TZEV_GP_GBMER_AnzeigeCfgHandler(const QStringList& namen) {
    for (const QString& n : namen) Add(n, n);
}

// For example, {12, 0, 0} gives "12/0/0". Leistungsart parses this key back.
QString TZEV_MutlBtnsConf_EbsLar::Kennung(const TIntTrio& t) {
    return QStringLiteral("%1/%2/%3").arg(t.A).arg(t.B).arg(t.C);
}

// A key that does not split into exactly three parts gives the empty trio. A part that is not a
// number reads as 0.
TIntTrio TZEV_MutlBtnsConf_EbsLar::Leistungsart(int spalte) const {
    const QStringList teile = GetDBKennung_4_Column(spalte).split(u'/');
    if (teile.size() != 3) return CLeeresIntTrio;
    return {teile[0].toInt(), teile[1].toInt(), teile[2].toInt()};
}

// Inactive service types get no column. Each key is built from the trio (number, 0, 0).
TZEV_MutlBtnsConf_EbsLar::TZEV_MutlBtnsConf_EbsLar() {
    Tlarfile f;
    f.OpenNew(-1);
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        if (f.Aktiv.GetWert()) Add(Kennung({f.Nummer.GetWert(), 0, 0}), f.Bezeichnung.GetWert().trimmed());
    f.Close();
}

TZEV_MutlBtnsConf_EbsLar::TZEV_MutlBtnsConf_EbsLar(const QList<std::pair<TIntTrio, QString>>& leistungsarten) {
    for (const auto& [trio, bez] : leistungsarten) Add(Kennung(trio), bez);
}

// ---- data classes ---------------------------------------------------------

QString TZEV_ACfg_TabeConf_Konfig::SpaltenText(const QString& text, const TZEV_TabeConf_Handler* handler) {
    // An empty stored text stands for the handler's default layout.
    if (text.isEmpty()) return QStringLiteral("Standard");
    QStringList sichtbar;
    // Entries are separated by ';' and hold comma-separated items. For example,
    // "Spalte=BEZ;Spalte=VK,Sichtbar=False" lists only "Bezeichnung" with the receipt handler,
    // because VK is hidden. An entry with no Spalte item is skipped.
    for (const QString& eintrag : TZEV_DelimitedText::Teile(text, u';')) {
        QString kennung;
        bool an = true;
        for (const QString& item : TZEV_DelimitedText::Teile(eintrag, u',')) {
            // The 7 is the length of "Spalte=".
            if (item.startsWith(QStringLiteral("Spalte="), Qt::CaseInsensitive)) kennung = item.mid(7);
            if (item.compare(QStringLiteral("Sichtbar=False"), Qt::CaseInsensitive) == 0) an = false;
        }
        if (kennung.isEmpty() || !an) continue;
        // Without a handler, or for a key the handler does not know, the summary shows the raw
        // key.
        const int s = handler ? handler->GetColumn_4_DBKennung(kennung) : -1;
        sichtbar << (s >= 0 ? handler->GetBezeichnung_4_Column(s) : kennung);
    }
    return sichtbar.join(QStringLiteral(", "));
}

QString TZEV_ACfg_Verk_TabeBonPos_Konfig::WertText() const {
    // The formulas must be set before the summary is built, otherwise FORMEL keys would not
    // resolve to their names.
    TZEV_TabeConf_BonPosTree handler;
    handler.SetFormelfelder(Formeln);
    QString text = SpaltenText(Spalten, &handler);
    if (ReduziertRot) text += QStringLiteral("; reduzierte Preise rot");
    return text;
}

void TZEV_ACfg_Verk_TabeBonPos_Konfig::WerteSchreiben(TZEV_ACfgWerte& w) const {
    TZEV_ACfg_TabeConf_Konfig::WerteSchreiben(w);
    w.SetBool(QStringLiteral("ReduziertRot"), ReduziertRot);
    // All ten attribute slots are written, empty ones included, so that slot positions survive the
    // round trip.
    w.SetStringList(QStringLiteral("Merkmale"), QStringList(Merkmale.begin(), Merkmale.end()));
    // The count comes first. Each formula then gets its own keys "Formel.<i>.Nr",
    // "Formel.<i>.Name" and "Formel.<i>.Text", which WerteLesen reads back by the same index.
    w.SetInt(QStringLiteral("Formeln"), Formeln.size());
    for (int i = 0; i < Formeln.size(); ++i) {
        const QString k = QStringLiteral("Formel.%1.").arg(i);
        w.SetInt(k + QStringLiteral("Nr"), Formeln[i].Nr);
        w.SetString(k + QStringLiteral("Name"), Formeln[i].Name);
        w.SetString(k + QStringLiteral("Text"), Formeln[i].Formel);
    }
}

void TZEV_ACfg_Verk_TabeBonPos_Konfig::WerteLesen(const TZEV_ACfgWerte& w, int version) {
    TZEV_ACfg_TabeConf_Konfig::WerteLesen(w, version);
    ReduziertRot = w.GetBool(QStringLiteral("ReduziertRot"), ReduziertRot);
    const QStringList merkmale = w.GetStringList(QStringLiteral("Merkmale"));
    // Slots missing from the stored list become empty strings. Stored entries beyond the ten slots
    // are dropped.
    for (int i = 0; i < CMerkmale; ++i) Merkmale[size_t(i)] = merkmale.value(i);
    // Reading replaces the formula list instead of appending to it.
    Formeln.clear();
    const int anzahl = w.GetAnzahl(QStringLiteral("Formeln"), 1000);
    for (int i = 0; i < anzahl; ++i) {
        const QString k = QStringLiteral("Formel.%1.").arg(i);
        Formeln << TZEV_TabeConf_Formelfeld{int(w.GetInt(k + QStringLiteral("Nr"), 0, 1)),
                                            w.GetString(k + QStringLiteral("Name")),
                                            w.GetString(k + QStringLiteral("Text"))};
    }
}

std::unique_ptr<TZEV_TabeConfPlusSort_Handler> TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig::Handler() const {
    return std::make_unique<TZEV_TabeConfAndSort_BelegauswahlTree>();
}

// The tax-free table is the only one that swaps in the set with the refund columns.
std::unique_ptr<TZEV_TabeConfPlusSort_Handler> TZEV_ACfg_Verk_TabePlanetTaxFree_Konfig::Handler() const {
    return std::make_unique<TZEV_TabeConfAndSort_BelegauswahlTree_PTF>();
}

QString TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig::WertText() const {
    // Calling through the virtual Handler lets the tax-free class name its extra columns in the
    // summary.
    const auto handler = Handler();
    return SpaltenText(Spalten, handler.get());
}

void TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig::WerteSchreiben(TZEV_ACfgWerte& w) const {
    TZEV_ACfg_TabeConf_Konfig::WerteSchreiben(w);
    w.SetString(QStringLiteral("Sortierung"), Sortierung);
}

void TZEV_ACfg_Verk_TabeBelegAuswahl_Konfig::WerteLesen(const TZEV_ACfgWerte& w, int version) {
    TZEV_ACfg_TabeConf_Konfig::WerteLesen(w, version);
    // The sorting is kept as raw text. A missing key gives whatever GetString returns for an
    // absent value.
    Sortierung = w.GetString(QStringLiteral("Sortierung"));
}

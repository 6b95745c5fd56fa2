/*
 * Keeps the fixed table of raw columns and builds an evaluation's column set from it. Info turns a
 * flat column index into a raw column, a raw figure of one breakdown, or a formula field, and
 * every Get..._4_Column method answers from that mapping. Warengruppen_Set and SelfDefCols_Set
 * fill the lists that AnzahlSpalten and Info read, so they come before any column query.
 * VStat_UngueltigeFormelnEntfernen checks formulas through a handler holding only the breakdowns.
 * WerteSchreiben and WerteLesen store the evaluations under indexed keys, and reading gives
 * duplicate breakdown or formula numbers new ones.
 */
#include "TZEV_ACfg_VStat_MarbKZ.h"

#include <array>

// ---- raw columns ------------------------------------------------------------

namespace {
// The rows must stay in the order of TZEV_Marbkz_RawColumnTypes, because every lookup indexes this
// array by raw type.
const std::array<TZEV_Marbkz_ColInfo, mkcAnzahl> CRawSpalten{{
    {"MANR", "Mitarbeiter-Nr.", "Die Nummer des Mitarbeiters", tcsImmer, tcnKeine, false},
    {"MANAME", "Mitarbeiter", "Der Name des Mitarbeiters", tcsStandard, tcnKeine, false},
    {"FILIALE", "Filiale", "Die Filiale, in der verkauft wurde", tcsStandard, tcnKeine, false},
    {"BONS", "Anzahl Bons", "Die Anzahl der Bons des Mitarbeiters", tcsStandard, tcnZahl, false},
    {"UMSATZ", "Umsatz", "Der Umsatz des Mitarbeiters", tcsStandard, tcnZahl, true},
    {"MAGRP", "Mitarbeitergruppe", "Die Gruppe des Mitarbeiters", tcsVersteckt, tcnKeine, false},
    {"MENGE", "Menge", "Die Anzahl der verkauften Teile", tcsStandard, tcnZahl, true},
    {"DBON", "Durchschnittsbon", "Der Umsatz je Bon", tcsVersteckt, tcnZahl, false},
    {"ROHERTRAG", "Rohertrag", "Umsatz abzüglich Einkaufswert", tcsVersteckt, tcnZahl, true},
    {"ANTEIL", "Umsatzanteil", "Der Anteil am Umsatz der Filiale", tcsVersteckt, tcnProzent, true},
    {"STUNDEN", "Arbeitsstunden", "Die Anwesenheitsstunden des Mitarbeiters", tcsVersteckt, tcnZahl, false},
}};

// Rebuilt on every call, in enum order; with the table as it stands it is [mkcUmsatz, mkcMenge,
// mkcRohertrag, mkcUmsatzanteil], i.e. [4, 6, 8, 9].
QList<int> JeAufgliederung() {
    QList<int> out;
    for (int r = 0; r < mkcAnzahl; ++r)
        if (CRawSpalten[size_t(r)].JeAufgliederung) out << r;
    return out;
}
}  // namespace

// at() throws std::out_of_range for a bad raw type, whereas the label lookup below gives an empty
// text.
const TZEV_Marbkz_ColInfo& CZEV_Marbkz_Columns_VrColInfos(int rawTyp) { return CRawSpalten.at(size_t(rawTyp)); }

QString CZEV_Marbkz_RawColumn_Bezeichnung(int rawTyp) {
    return rawTyp >= 0 && rawTyp < mkcAnzahl ? QString::fromUtf8(CRawSpalten[size_t(rawTyp)].Bezeichnung) : QString();
}

QList<TZEV_Marbkz_Gruppierung> CZEV_Marbkz_Gruppierungen() {
    return {{mkcMitarbeiterGruppe, mkcFiliale}, {mkcFiliale, mkcMitarbeiterGruppe}, {mkcMitarbeiterGruppe}, {mkcFiliale}};
}

QString CZEV_Marbkz_Gruppierung_2_Text(const TZEV_Marbkz_Gruppierung& g) {
    QStringList teile;
    // An unknown raw type contributes an empty piece.
    for (const int r : g) teile << CZEV_Marbkz_RawColumn_Bezeichnung(r);
    return teile.join(QStringLiteral(", "));
}

// ---- breakdowns and evaluations ---------------------------------------------

QString CZEV_HGWG_Typ_2_Bezeichnung(quint8 typ) {
    switch (typ) {
        case hgwgHauptgruppe: return QStringLiteral("Hauptgruppe");
        case hgwgWarengruppen: return QStringLiteral("Warengruppen");
        default: return QStringLiteral("keine Auswahl");
    }
}

QString VStat_Name_Kuerzen(const QString& name) {
    if (name.size() <= CZEV_VStat_NamenLaenge) return name;
    // Example: a 45-character name becomes its first 39 characters plus "…", 40 in all; names of
    // 40 or fewer stay unchanged.
    return name.left(CZEV_VStat_NamenLaenge - 1) + QChar(0x2026);
}

// One above the highest number, not the first gap: numbers 1 and 3 give 4, an empty list gives 1.
int TZEV_VStat_MarbKZ_SglCfg::NaechsteHGWGNr() const {
    int nr = 0;
    for (const TZEV_HGWG& h : HGWGs) nr = qMax(nr, h.Nr);
    return nr + 1;
}

int TZEV_VStat_MarbKZ_SglCfg::NaechsteFormelNr() const {
    int nr = 0;
    for (const auto& f : Formelfelder) nr = qMax(nr, f.Nr);
    return nr + 1;
}

// The pointer goes into HGWGs and lasts only as long as that list is not changed.
TZEV_HGWG* TZEV_VStat_MarbKZ_SglCfg::HGWG(int nr) {
    for (TZEV_HGWG& h : HGWGs)
        if (h.Nr == nr) return &h;
    return nullptr;
}

TZEV_MarbKz_Formelfeld_Data* TZEV_VStat_MarbKZ_SglCfg::Formelfeld(int nr) {
    for (auto& f : Formelfelder)
        if (f.Nr == nr) return &f;
    return nullptr;
}

// ---- the column handler -----------------------------------------------------

void TZEV_TabeConf_VStat_MarbKz::Warengruppen_Set(const QList<TZEV_HGWG>& hgwgs) {
    FHGWGs.clear();
    // Breakdowns of kind hgwgKeine get no columns, so the column indices count only breakdowns
    // with a kind.
    for (const TZEV_HGWG& h : hgwgs)
        if (h.Typ != hgwgKeine) FHGWGs << h;
}

int TZEV_TabeConf_VStat_MarbKz::AnzahlSpalten() const {
    // Example: 11 raw columns, 2 breakdowns times 4 figures and 3 formulas give 22 columns.
    return mkcAnzahl + int(FHGWGs.size() * JeAufgliederung().size()) + int(FFormeln.size());
}

// Indices 0 to 10 are raw columns, then a block of figure columns per breakdown, then the
// formulas. Example with 2 breakdowns: s = 16 gives aufgl 5, so je[1] (Menge) of FHGWGs[1]; s = 19
// gives formula 0; beyond the end Raw and Formel are both -1.
TZEV_TabeConf_VStat_MarbKz::Spalte TZEV_TabeConf_VStat_MarbKz::Info(int s) const {
    if (s < 0) return {};
    if (s < mkcAnzahl) return {s, nullptr, -1};
    const QList<int> je = JeAufgliederung();
    const int aufgl = s - mkcAnzahl;
    // The HGWG pointer goes into FHGWGs and is valid only until Warengruppen_Set runs again.
    if (aufgl < FHGWGs.size() * je.size()) return {je[aufgl % je.size()], &FHGWGs[aufgl / je.size()], -1};
    const int f = aufgl - int(FHGWGs.size() * je.size());
    if (f < FFormeln.size()) return {-1, nullptr, f};
    return {};
}

namespace {
QString HGWGText(const TZEV_HGWG& h) {
    if (!h.Name.trimmed().isEmpty()) return h.Name.trimmed();
    // Without a name, a main group shows HG and goods groups are joined by commas without spaces.
    return h.Typ == hgwgHauptgruppe ? h.HG : h.WGs.join(u',');
}
}  // namespace

QString TZEV_TabeConf_VStat_MarbKz::GetDBKennung_4_Column(int s) const {
    const Spalte i = Info(s);
    if (i.Formel >= 0) return FormelKennung(FFormeln[i.Formel].Nr);
    if (i.Raw < 0) return {};
    const QString kennung = QString::fromUtf8(CRawSpalten[size_t(i.Raw)].Kennung);
    // Example: "UMSATZ" for the raw column, "UMSATZ_HGWG3" for the turnover of breakdown number 3,
    // "FORMEL2" for formula field number 2.
    return i.HGWG ? kennung + QStringLiteral("_HGWG%1").arg(i.HGWG->Nr) : kennung;
}

QString TZEV_TabeConf_VStat_MarbKz::GetBezeichnung_4_Column(int s) const {
    const Spalte i = Info(s);
    if (i.Formel >= 0) return FFormeln[i.Formel].Name;
    // Out of range, Raw is -1 and the label is empty.
    const QString bez = CZEV_Marbkz_RawColumn_Bezeichnung(i.Raw);
    return i.HGWG ? bez + u' ' + HGWGText(*i.HGWG) : bez;
}

QString TZEV_TabeConf_VStat_MarbKz::GetHint_4_Column(int s) const {
    const Spalte i = Info(s);
    if (i.Formel >= 0) return QStringLiteral("Eigene Formel: ") + FFormeln[i.Formel].Formel;
    if (i.Raw < 0) return {};
    const QString hint = QString::fromUtf8(CRawSpalten[size_t(i.Raw)].Hint);
    if (!i.HGWG) return hint;
    return hint + QStringLiteral(" in ") +
           (i.HGWG->Typ == hgwgHauptgruppe ? QStringLiteral("der Hauptgruppe ") + i.HGWG->HG
                                           : QStringLiteral("den Warengruppen ") + i.HGWG->WGs.join(u','));
}

TZEV_TabeConf_Sichtbarkeit TZEV_TabeConf_VStat_MarbKz::GetSichtbarkeit_4_Column(int s) const {
    const Spalte i = Info(s);
    if (i.Formel >= 0) return tcsStandard;
    // An index out of range is never shown.
    if (i.Raw < 0) return tcsNie;
    // Of a breakdown the turnover is shown at first, the other figures on demand.
    if (i.HGWG) return i.Raw == mkcUmsatz ? tcsStandard : tcsVersteckt;
    return CRawSpalten[size_t(i.Raw)].Sichtbarkeit;
}

TZEV_TabeConf_Nachkommastellen TZEV_TabeConf_VStat_MarbKz::GetAnzahlNachkommastellenKonfigurierbar_4_Column(
    int s) const {
    const Spalte i = Info(s);
    if (i.Formel >= 0) return tcnZahl;
    // Formula columns always count as numbers.
    return i.Raw < 0 ? tcnKeine : CRawSpalten[size_t(i.Raw)].Nachkommastellen;
}

bool TZEV_TabeConf_VStat_MarbKz::GetFormelfeld_4_Column(int s) const {
    const Spalte i = Info(s);
    // Formula columns have Raw -1 and give false; a raw or breakdown column counts when its figure
    // has decimals, e.g. BONS yes, MANAME no.
    return i.Raw >= 0 && CRawSpalten[size_t(i.Raw)].Nachkommastellen != tcnKeine;
}

QStringList VStat_UngueltigeFormelnEntfernen(TZEV_VStat_MarbKZ_SglCfg& cfg) {
    // The handler gets the breakdowns but no formula fields, so a formula may refer only to raw
    // and breakdown columns.
    TZEV_TabeConf_VStat_MarbKz handler;
    handler.Warengruppen_Set(cfg.HGWGs);
    QStringList entfernt;
    // Walking backwards keeps the indices of the fields still to be checked valid after removeAt;
    // prepend keeps the names in the fields' order.
    for (qsizetype i = cfg.Formelfelder.size() - 1; i >= 0; --i) {
        QList<int> spalten;
        QString fehler;
        if (handler.FormelIsValid(cfg.Formelfelder[i].Formel, spalten, fehler)) continue;
        entfernt.prepend(cfg.Formelfelder[i].Name);
        cfg.Formelfelder.removeAt(i);
    }
    return entfernt;
}

// ---- the data class ---------------------------------------------------------

QString TZEV_ACfg_VStat_MarbKZ::WertText() const {
    if (Auswertungen.empty()) return QStringLiteral("keine Auswertungen");
    QStringList namen;
    for (const auto& a : Auswertungen) namen << a->Name;
    return namen.join(QStringLiteral(", "));
}

void TZEV_ACfg_VStat_MarbKZ::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetInt(QStringLiteral("Auswertungen"), qint64(Auswertungen.size()));
    for (size_t i = 0; i < Auswertungen.size(); ++i) {
        const TZEV_VStat_MarbKZ_SglCfg& a = *Auswertungen[i];
        // Keys have the form "Auswertung.<i>.Name" and "Auswertung.<i>.HGWG.<j>.Nr", where j is
        // the list position, not the breakdown's Nr; counts go under "Auswertungen", "HGWG" and
        // "Formeln".
        const QString k = QStringLiteral("Auswertung.%1.").arg(i);
        w.SetString(k + QStringLiteral("Name"), a.Name);
        w.SetString(k + QStringLiteral("Spalten"), a.Spalten);
        w.SetIntList(k + QStringLiteral("Gruppierung"), a.Gruppierung);
        w.SetInt(k + QStringLiteral("HGWG"), a.HGWGs.size());
        for (int j = 0; j < a.HGWGs.size(); ++j) {
            const TZEV_HGWG& h = a.HGWGs[j];
            const QString kh = k + QStringLiteral("HGWG.%1.").arg(j);
            w.SetInt(kh + QStringLiteral("Nr"), h.Nr);
            w.SetString(kh + QStringLiteral("Name"), h.Name);
            w.SetInt(kh + QStringLiteral("Typ"), h.Typ);
            w.SetString(kh + QStringLiteral("HG"), h.HG);
            w.SetStringList(kh + QStringLiteral("WG"), h.WGs);
        }
        w.SetInt(k + QStringLiteral("Formeln"), a.Formelfelder.size());
        for (int j = 0; j < a.Formelfelder.size(); ++j) {
            const QString kf = k + QStringLiteral("Formel.%1.").arg(j);
            w.SetInt(kf + QStringLiteral("Nr"), a.Formelfelder[j].Nr);
            w.SetString(kf + QStringLiteral("Name"), a.Formelfelder[j].Name);
            w.SetString(kf + QStringLiteral("Text"), a.Formelfelder[j].Formel);
        }
    }
}

void TZEV_ACfg_VStat_MarbKZ::WerteLesen(const TZEV_ACfgWerte& w, int) {
    // Cleared first, so reading replaces the evaluations instead of adding to them.
    Auswertungen.clear();
    const int anzahl = w.GetAnzahl(QStringLiteral("Auswertungen"), 1000);
    for (int i = 0; i < anzahl; ++i) {
        auto a = std::make_unique<TZEV_VStat_MarbKZ_SglCfg>();
        const QString k = QStringLiteral("Auswertung.%1.").arg(i);
        a->Name = w.GetString(k + QStringLiteral("Name"));
        a->Spalten = w.GetString(k + QStringLiteral("Spalten"));
        a->Gruppierung = w.GetIntList(k + QStringLiteral("Gruppierung"));
        const int hgwgs = w.GetAnzahl(k + QStringLiteral("HGWG"), 1000);
        for (int j = 0; j < hgwgs; ++j) {
            const QString kh = k + QStringLiteral("HGWG.%1.").arg(j);
            TZEV_HGWG h;
            // j + 1 is the fallback number and 1 the lower bound.
            h.Nr = int(w.GetInt(kh + QStringLiteral("Nr"), j + 1, 1));
            h.Name = w.GetString(kh + QStringLiteral("Name"));
            // The kind is bounded from 0 to hgwgWarengruppen.
            h.Typ = quint8(w.GetInt(kh + QStringLiteral("Typ"), 0, 0, hgwgWarengruppen));
            h.HG = w.GetString(kh + QStringLiteral("HG"));
            h.WGs = w.GetStringList(kh + QStringLiteral("WG"));
            if (a->HGWG(h.Nr)) h.Nr = a->NaechsteHGWGNr();  // a number twice would share its columns
            a->HGWGs << h;
        }
        const int formeln = w.GetAnzahl(k + QStringLiteral("Formeln"), 1000);
        for (int j = 0; j < formeln; ++j) {
            const QString kf = k + QStringLiteral("Formel.%1.").arg(j);
            TZEV_MarbKz_Formelfeld_Data fe{int(w.GetInt(kf + QStringLiteral("Nr"), j + 1, 1)),
                                           w.GetString(kf + QStringLiteral("Name")),
                                           w.GetString(kf + QStringLiteral("Text"))};
            // As with breakdowns: stored numbers 2 and 2 become 2 and 3.
            if (a->Formelfeld(fe.Nr)) fe.Nr = a->NaechsteFormelNr();
            a->Formelfelder << fe;
        }
        Auswertungen.push_back(std::move(a));
    }
}

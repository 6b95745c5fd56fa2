// Stored column texts, sortings and formulas from any source: reading never
// crashes, what is read writes back to a text that reads to the same, and a
// formula that parses evaluates without a fault. The first byte chooses.

#include "host/TZEV_TabeConf.h"

#include <cstdint>
#include <cstdlib>

namespace {
// One fake table column: its stored key, its visibility class and which kind of decimals can be
// set.
struct Spalte {
    const char* Kennung;
    TZEV_TabeConf_Sichtbarkeit Klasse;
    TZEV_TabeConf_Nachkommastellen Nk;
};
// Every class and decimals kind, awkward keys included.
const Spalte CSpalten[] = {{"A", tcsImmer, tcnKeine},         {"B", tcsStandard, tcnZahl},
                           {"C;D", tcsVersteckt, tcnProzent}, {"E,F", tcsNie, tcnZahl},
                           {"G H", tcsImmer, tcnKeine},       {"\"I\"", tcsStandard, tcnKeine},
                           {"J=K", tcsVersteckt, tcnZahl}};

// Configuration handler over CSpalten with background colour, own captions and decimals all
// configurable; every column but 0 can be used in a formula.
class THandler : public TZEV_TabeConfPlusFormel_Handler {
public:
    int AnzahlSpalten() const override { return int(std::size(CSpalten)); }
    // s indexes CSpalten, so callers must keep it in 0 to AnzahlSpalten() - 1.
    QString GetDBKennung_4_Column(int s) const override { return QString::fromUtf8(CSpalten[s].Kennung); }
    QString GetBezeichnung_4_Column(int s) const override { return QStringLiteral("Spalte %1").arg(s); }
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override { return CSpalten[s].Klasse; }
    TZEV_TabeConf_Nachkommastellen GetAnzahlNachkommastellenKonfigurierbar_4_Column(int s) const override {
        return CSpalten[s].Nk;
    }
    bool HintergrundfarbeKonfigurierbar() const override { return true; }
    bool EigeneSpaltenBezeichnungKonfigurierbar() const override { return true; }
    bool AnzahlNachkommastellenVonDoubleSpaltenKonfigurierbar() const override { return true; }
    bool GetFormelfeld_4_Column(int s) const override { return s != 0; }
};

// Sorting handler that answers through its own THandler, so sorting texts see the same columns as
// the configuration texts.
class TSortHandler : public TZEV_TabeConfPlusSort_Handler {
public:
    THandler H;
    int AnzahlSpalten() const override { return H.AnzahlSpalten(); }
    QString GetDBKennung_4_Column(int s) const override { return H.GetDBKennung_4_Column(s); }
    QString GetBezeichnung_4_Column(int s) const override { return H.GetBezeichnung_4_Column(s); }
    TZEV_TabeConf_Sichtbarkeit GetSichtbarkeit_4_Column(int s) const override { return H.GetSichtbarkeit_4_Column(s); }
};

// Aborts like FUZZ_PRUEFE, so a broken check keeps the input as a finding.
void Pruefe(bool b) {
    if (!b) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Empty input has no selector byte; inputs over 4096 bytes are dropped to keep each run short.
    if (size == 0 || size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Built once and shared by every input, since neither holds per-input state here.
    static const THandler h;
    static const TSortHandler sh;
    switch (data[0] % 3) {
        case 0: {
            TZEV_TabeConf_Konfig k, zurueck;
            QString fehler;
            // The return value is ignored: whatever was read, even with an error, must name only
            // configurable columns and survive the round trip below.
            h.DBString_2_Konfig(text, k, &fehler);
            for (const auto& r : k) Pruefe(h.Konfigurierbar(r.Spalte));
            Pruefe(h.DBString_2_Konfig(h.Konfig_2_DBString(k), zurueck));
            Pruefe(k == zurueck);
            break;
        }
        case 1: {
            TZEV_TabeConf_Sortierung s, zurueck;
            // The result of the first read is ignored; the written text of whatever was read must
            // read back without error.
            sh.DBString_2_Sortierung(text, s);
            Pruefe(sh.DBString_2_Sortierung(sh.Sortierung_2_DBString(s), zurueck));
            // An empty sorting is not compared with what reads back.
            Pruefe(s == zurueck || s.isEmpty());
            break;
        }
        default: {
            QList<TZEV_FormelToken> tokens;
            QList<int> spalten;
            QString fehler;
            // On success the formula yields its tokens and the columns it names, with no error
            // text and at least one token.
            if (h.GetInfos_4_Gleichung(text, tokens, spalten, fehler)) {
                Pruefe(fehler.isEmpty() && !tokens.isEmpty());
                double wert = 0;
                Gleichungs_auswerter::Auswerten(
                    tokens, [&](int s, double& w) { w = spalten.contains(s) ? 1.5 : 0; return spalten.contains(s); },
                    wert);
            } else {
                Pruefe(!fehler.isEmpty());
            }
        }
    }
    return 0;
}

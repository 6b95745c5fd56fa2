#include "TZEV_ACfg_UebersichtMehrereRechner_Helper.h"

#include "host/TQLNInfo.h"
#include "host/acfg/TZEV_ACfg_RegInfoProvider.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "host/acfg/TZEV_IntList.h"

#include <algorithm>

void TZEV_ACfg_UebersichtMehrereRechner_Helper::Leeren() { FListe_Rechnerliste_2_Value.clear(); }

bool TZEV_ACfg_UebersichtMehrereRechner_Helper::SeperateRechner_ByValues(TZEV_ACfgType_Erw typ,
                                                                        const TRVRTab& rechner) {
    Leeren();
    TZEV_ACfGType_RegData reg;
    if (!TZEV_ACfg_Registry::GetRegData(typ, reg) || reg.Art != acfgArtKonfiguration || !reg.DataClass ||
        reg.DataClass->Gueltigkeitsbereich() != CACfg_Gueltig_JeRechner)
        return false;
    // Computers with equal stored texts come already grouped, in register order.
    std::vector<TZEV_ACfg_RechnerGruppe> gruppen;
    int fehlerRnr = 0;
    if (!TZEV_Glob_ACfg_Controller::GetKonfigGruppenForACfgType(typ, rechner, gruppen, fehlerRnr))
        TQLNInfo::FehlerRaise(QStringLiteral("TZEV_ACfg_UebersichtMehrereRechner_Helper.SeperateRechner_ByValues"),
                              QStringLiteral("ACFG"), 1005,
                              {TZEV_ACfg_RegInfoProvider::TypName(typ), QString::number(fehlerRnr)});
    if (gruppen.empty()) return false;

    // Different texts may still hold equal objects (an older version's text).
    // Stable, so that equal groups keep register order and a run's first group
    // holds the object of the run's first computer of the register. Each
    // object is serialised once for all comparisons.
    std::vector<QString> werte;
    std::vector<size_t> ordnung;
    for (size_t i = 0; i < gruppen.size(); ++i) {
        werte.push_back(gruppen[i].Konfig->WerteText());
        ordnung.push_back(i);
    }
    const auto vergleich = [&](size_t a, size_t b) {
        return gruppen[a].Konfig->Compare(*gruppen[b].Konfig, werte[a], werte[b]);
    };
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](size_t a, size_t b) { return vergleich(a, b) < 0; });
    for (size_t i = 0; i < ordnung.size();) {
        size_t j = i + 1;
        while (j < ordnung.size() && vergleich(ordnung[j], ordnung[i]) == 0) ++j;
        TZEV_ACfg_RechnerGruppe g = std::move(gruppen[ordnung[i]]);
        for (size_t k = i + 1; k < j; ++k) g.Rnrs += gruppen[ordnung[k]].Rnrs;
        std::sort(g.Rnrs.begin(), g.Rnrs.end());
        FListe_Rechnerliste_2_Value.push_back(std::move(g));
        i = j;
    }
    return true;
}

QString TZEV_ACfg_UebersichtMehrereRechner_Helper::GruppenText(const TZEV_ACfg_RechnerGruppe& g) {
    return TZEV_IntList::IntArray_ToBeschreibenderText(g.Rnrs, QStringLiteral(","));
}

QString TZEV_ACfg_UebersichtMehrereRechner_Helper::GruppenWert(const TZEV_ACfg_RechnerGruppe& g, int nr) {
    const QString wert = g.Konfig ? g.Konfig->WertText() : QString();
    return wert.isEmpty() ? QStringLiteral("[Var%1]").arg(nr) : wert;
}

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
    // holds the object of the run's first computer of the register.
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [](const auto& a, const auto& b) { return a.Konfig->Compare(*b.Konfig) < 0; });
    for (size_t i = 0; i < gruppen.size();) {
        size_t j = i + 1;
        TZEV_ACfg_RechnerGruppe g = std::move(gruppen[i]);
        for (; j < gruppen.size() && gruppen[j].Konfig->Compare(*g.Konfig) == 0; ++j) g.Rnrs += gruppen[j].Rnrs;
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

/*
 * Keeps the shared TSE device object and implements the parts of TZEV_TSE_Mani that do not talk to
 * a device. Two function-local statics hold an optional factory and a weak pointer to the live
 * instance. Glob_TSE_Mani_Get_Instance returns the live object while anyone still holds it.
 * Otherwise it builds a new one from the factory, from the simulation setting or as the no-device
 * class. Releasing only resets the caller's pointer, and the object is destroyed with its last
 * holder.
 */
#include "TZEV_TSE_Mani.h"

#include "TTSE_SimGeraet.h"
#include "TTSE_Typen.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/records/Trechnerfile.h"

namespace {
// The factory is a function-local static, so it is initialised on first use.
std::function<std::unique_ptr<TZEV_TSE_Mani>()>& Fabrik() {
    static std::function<std::unique_ptr<TZEV_TSE_Mani>()> f;
    return f;
}
// A weak pointer, so this registry never keeps the device object alive by itself.
std::weak_ptr<TZEV_TSE_Mani>& Geteilt() {
    static std::weak_ptr<TZEV_TSE_Mani> w;
    return w;
}
}  // namespace

bool TZEV_TSE_Mani::TSE_Aktiv() const { return TParameter::GetBooleanValueByName(QStringLiteral("TSEAKTIV")); }

void TZEV_TSE_Mani::TSE_Parameter_Schalten(bool an) {
    TParameter::SetBooleanValueByName(QStringLiteral("TSEAKTIV"), an);
}

// The computer record rid is looked up and its branch and client are read; when the record is
// missing, both stay 0. Every gap found goes into one message.
void TZEV_TSE_Mani::Testen_Stammdaten_Allgemein(int rid) {
    Trechnerfile r;
    r.OpenNew(-1);
    r.ClearBuffer();
    r.Rnr.SetWert(rid);
    const bool da = r.Get_eq();
    const int filiale = da ? r.Filiale.GetWert() : 0;
    const int mandant = da ? r.Mandant.GetWert() : 0;
    r.Close();
    QStringList fehlt;
    if (!da) fehlt << QStringLiteral("Der Rechner %1 ist nicht angelegt.").arg(rid);
    else {
        if (filiale <= 0) fehlt << QStringLiteral("Dem Rechner %1 ist keine Filiale zugeordnet.").arg(rid);
        if (mandant <= 0) fehlt << QStringLiteral("Dem Rechner %1 ist kein Mandant zugeordnet.").arg(rid);
    }
    if (!fehlt.isEmpty())
        TQLNInfo::ShowMeldung(mkHinweis, {QStringLiteral("Stammdaten der Kasse unvollständig:\n") + fehlt.join(u'\n')},
                              QStringLiteral("STANDARD"), 997);
}

// As long as one holder exists, every caller gets the same object.
std::shared_ptr<TZEV_TSE_Mani> TZEV_TSE_Mani::Glob_TSE_Mani_Get_Instance() {
    if (auto da = Geteilt().lock()) return da;
    std::shared_ptr<TZEV_TSE_Mani> neu;
    // The unique_ptr returned by the factory converts into the shared_ptr.
    if (Fabrik()) neu = Fabrik()();
    else if (TTSE_Einstellung::GeraetSimuliert()) neu = std::make_shared<TTSE_SimGeraet>();
    else neu = std::make_shared<TTSE_KeinGeraet>();
    Geteilt() = neu;
    return neu;
}

void TZEV_TSE_Mani::Glob_TSE_Mani_Realease_Instance(std::shared_ptr<TZEV_TSE_Mani>& instanz) { instanz.reset(); }

// Resetting the weak pointer makes the next Get build from the new factory. Holders of the old
// object keep using it until they release it.
void TZEV_TSE_Mani::InstallFabrik(std::function<std::unique_ptr<TZEV_TSE_Mani>()> fabrik) {
    Fabrik() = std::move(fabrik);
    Geteilt().reset();
}

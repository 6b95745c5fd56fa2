/*
 * Turns the host's J/N text into the switch value and registers one data class per entry of
 * CZEV_BoolParms under that entry's configuration type.
 */
#include "TZEV_BooleanParmConfigBase.h"

#include "TZEV_ACfg_Registry.h"
#include "host/Exception.h"

#include <utility>

void TZEV_BooleanParmConfigBase::SetWertJN(const QString& jn) {
    if (jn != QLatin1String("J") && jn != QLatin1String("N"))
        throw Exception(QStringLiteral("Der Wert \"%1\" von %2 ist weder J noch N.").arg(jn, ParmKennung()));
    // The check above has already rejected anything else, so only "J" sets true.
    Wert = jn == QLatin1String("J");
}

namespace {
// The fold expression calls RegisterACfgDataClass once for each index of CZEV_BoolParms, pairing
// entry I's type with the class TZEV_ACfg_BoolParm<I>.
template <size_t... I>
void Registriere(std::index_sequence<I...>) {
    (TZEV_ACfg_Registry::RegisterACfgDataClass(CZEV_BoolParms[I].Typ, ACfgDataClass<TZEV_ACfg_BoolParm<I>>()), ...);
}
}  // namespace

void TZEV_BoolParms_Registrieren() { Registriere(std::make_index_sequence<CZEV_BoolParms.size()>()); }

#pragma once
// Right numbers of the user-rights system (TZEV_WPF_Recht) that this program asks for.

#include "TQLNProgramm.h"

namespace TZEV_WPF_Rechte {
// Inventory: open the devaluation marks.
constexpr TZEV_WPF_Recht CInventurAbwertungAnsehen = 112;
// Inventory: work with devaluations.
constexpr TZEV_WPF_Recht CInventurAbwertungBearbeiten = 113;
// Inventory: create, change and delete devaluation marks.
constexpr TZEV_WPF_Recht CInventurAbwertungskennzeichenPflegen = 114;
// Service types: open them, and create, change and delete them.
constexpr TZEV_WPF_Recht CLeistungsartenAnsehen = 180;
constexpr TZEV_WPF_Recht CLeistungsartenPflegen = 182;

// German name of a right, for messages and lists; empty for rights not named here.
inline QString Bezeichnung(TZEV_WPF_Recht recht) {
    switch (recht) {
        case CInventurAbwertungAnsehen: return QStringLiteral("Inventur: Abwertungskennzeichen ansehen");
        case CInventurAbwertungBearbeiten: return QStringLiteral("Inventur: Abwertungen bearbeiten");
        case CInventurAbwertungskennzeichenPflegen: return QStringLiteral("Inventur: Abwertungskennzeichen pflegen");
        case CLeistungsartenAnsehen: return QStringLiteral("Leistungsarten ansehen");
        case CLeistungsartenPflegen: return QStringLiteral("Leistungsarten pflegen");
        default: return {};
    }
}
}  // namespace TZEV_WPF_Rechte

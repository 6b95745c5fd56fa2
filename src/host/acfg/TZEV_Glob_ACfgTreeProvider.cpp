/*
 * Builds the tree of configuration types below a root by depth-first recursion over a type
 * catalogue's children. Errors are registered with TQLNInfo, and the caller gets nullptr instead
 * of an exception.
 */
#include "TZEV_Glob_ACfgTreeProvider.h"

#include "host/Exception.h"
#include "host/TQLNInfo.h"

namespace {
void FuegeKinderAn(TZEV_ACfgTreeNode& knoten, const TZEV_ACfg_TypKatalog& katalog) {
    for (const TZEV_ACfgType_Erw kind : katalog.Kinder(knoten.Data())) {
        TZEV_ACfgTreeNode* neu = knoten.AppendChild(kind);
        // A child that cannot be appended ends the whole build; the exception reaches
        // GetACfgTree's handler.
        if (!neu) throw Exception(QStringLiteral("Der Typbaum konnte nicht aufgebaut werden (Typ %1).").arg(kind));
        FuegeKinderAn(*neu, katalog);
    }
}
}  // namespace

std::unique_ptr<TZEV_ACfgTree> TZEV_Glob_ACfgTreeProvider::GetACfgTree(TZEV_ACfgType_Erw root,
                                                                      const TZEV_ACfg_TypKatalog& katalog) {
    try {
        // A root the catalogue does not contain is reported with message 1030 before any node is
        // built.
        if (!katalog.Enthaelt(root))
            TQLNInfo::FehlerRaise(QStringLiteral("TZEV_Glob_ACfgTreeProvider.GetACfgTree"), QStringLiteral("ACFG"), 1030,
                                  {QString::number(root)});
        auto baum = std::make_unique<TZEV_ACfgTree>(root);
        FuegeKinderAn(*baum->Root(), katalog);
        return baum;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Glob_ACfgTreeProvider.GetACfgTree"), e, true);
        return nullptr;
    }
}

std::unique_ptr<TZEV_ACfgTree> TZEV_Glob_ACfgTreeProvider::GetACfgTree(TZEV_ACfgType_Erw root) {
    try {
        // This outer try also covers failures inside TZEV_ACfg_TypKatalog::Standard() itself.
        return GetACfgTree(root, TZEV_ACfg_TypKatalog::Standard());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Glob_ACfgTreeProvider.GetACfgTree"), e, true);
        return nullptr;
    }
}

#pragma once
// The editing state of a size run on the window's first page and the checks
// before it is posted: plain classes, so the window only shows their results.

#include "host/managers/TZEV_GGTab.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class TGridKind { gkIndex, gkLang, gkKurz, gkKasse };
enum class TGGMode { gmAnsicht, gmAendern, gmNeuanlage };

// One offered size slot as edited; the till size as typed (empty = none).
struct TAnlageFeld {
    int Index = 0;
    QString LangBez;
    QString KurzBez;
    QString KassenBez;
    bool operator==(const TAnlageFeld&) const = default;
};
using TAnlageFelder = QList<TAnlageFeld>;

// A failed check: the message and the cell the editor opens on (Slot -1: none).
struct TGGPruefFehler {
    int Nummer = 0;
    QStringList Args;
    int Slot = -1;
    TGridKind Kind = TGridKind::gkLang;
};

namespace TGGAnlage {
// Slots offered: "SORTBREI" within 1..100, but never fewer than the run uses.
int MaxGGCount(int sortbrei, const TZEV_Intv100_Sortiment_ZEV_GG* gg = nullptr);
TAnlageFelder Leer(int anzahl);
// The run's sizes in anzahl slots (a till size 0 shows empty).
TAnlageFelder AusSatz(const TZEV_Intv100_Sortiment_ZEV_GG& gg, int anzahl);
// The till size typed: a positive number, else none.
std::optional<int> KassenGroesse(const QString& text);
// The checks of the sizes before posting, in their order: none entered, a size
// incomplete, a till size twice (by number: "5" is "05"), a gap below a size.
std::optional<TGGPruefFehler> PruefeGroessen(const TAnlageFelder& felder);
// The record to post: slots from the first on, up to the first without a till size.
TZEV_Intv100_Sortiment_ZEV_GG BaueSatz(const QString& name, const TAnlageFelder& felder);
// The name as the box fills it up when it is left: "0" in front up to 3 characters.
QString LinksAuffuellen(const QString& text);
// The name as a pick fills it up: blanks behind up to 3 characters.
QString RechtsAuffuellen(const QString& text);
}  // namespace TGGAnlage

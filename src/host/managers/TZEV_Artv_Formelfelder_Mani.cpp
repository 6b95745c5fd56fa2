#include "TZEV_Artv_Formelfelder_Mani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/records/Tartvfile.h"

#include <algorithm>

namespace {
bool Lese(Tartvfffile& f, const QString& kennung) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(kennung);
    return f.Get_eq();
}

template <class F>
bool Gemeldet(const char* operation, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Artv_Formelfelder_Mani.") + QLatin1String(operation), e,
                                    true);
        return false;
    }
}
}  // namespace

void TZEV_Artv_Formelfelder_Mani::Load_Data() {
    FFelder.clear();
    Tartvfffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next()) {
        TZEV_Artv_Formelfeld ff;
        ff.Kennung = f.Kennung.GetWert();
        ff.BezLang = f.BezLang.GetWert();
        ff.BezKurz = f.BezKurz.GetWert();
        ff.Formel = f.Formel.GetWert();
        ff.Summierung = TQLN_FeldKatalog_ZG(qBound(0, f.Summierung.GetWert(), CQLN_FeldKatalog_ZG_Anzahl - 1));
        FFelder << ff;
    }
    f.Close();
}

const TZEV_Artv_Formelfeld* TZEV_Artv_Formelfelder_Mani::Formelfeld(const QString& kennung) const {
    for (const auto& f : FFelder)
        if (f.Kennung.compare(kennung.trimmed(), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

bool TZEV_Artv_Formelfelder_Mani::FormelIsValid(const QString& formel, QString& fehler) const {
    TZEV_Artv_FormelProgramm p;
    return TZEV_Artv_Formel::Uebersetze(formel, p, fehler, [this](const TZEV_FF_FKId_ZRId& r) {
        return FKatalog.FormelBezugPruefen(r.FKId, r.ZRId);
    });
}

QString TZEV_Artv_Formelfelder_Mani::KennungPruefen(const QString& kennung) {
    if (kennung.isEmpty()) return QStringLiteral("Bitte geben Sie eine Kennung für das Formelfeld an.");
    if (kennung.size() > Tartvfffile::CKennungLaenge)
        return QStringLiteral("Die Kennung darf höchstens %1 Zeichen haben.").arg(Tartvfffile::CKennungLaenge);
    for (QChar c : kennung)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return QStringLiteral("Die Kennung „%1“ darf nur Großbuchstaben A bis Z und Ziffern enthalten.").arg(kennung);
    return {};
}

QString TZEV_Artv_Formelfelder_Mani::KennungAusBezeichnung(const QString& bezeichnung) {
    QString k;
    for (QChar c : bezeichnung.toUpper()) {
        switch (c.unicode()) {
            case u'Ä': k += QStringLiteral("AE"); break;
            case u'Ö': k += QStringLiteral("OE"); break;
            case u'Ü': k += QStringLiteral("UE"); break;
            case u'ß':
            case u'ẞ': k += QStringLiteral("SS"); break;
            default:
                if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) k += c;
        }
    }
    return k.left(Tartvfffile::CKennungLaenge);
}

void TZEV_Artv_Formelfelder_Mani::PruefeFeld(const TZEV_Artv_Formelfeld& f) const {
    const auto nein = [](const QString& satz) { throw Exception::BenutzerFehler(satz); };
    if (const QString g = KennungPruefen(f.Kennung); !g.isEmpty()) nein(g);
    if (f.BezLang.isEmpty() && f.BezKurz.isEmpty()) nein(QStringLiteral("Bitte geben Sie eine Bezeichnung an."));
    if (f.BezLang.size() > Tartvfffile::CLangLaenge)
        nein(QStringLiteral("Die lange Bezeichnung darf höchstens %1 Zeichen haben.").arg(Tartvfffile::CLangLaenge));
    if (f.BezKurz.size() > Tartvfffile::CKurzLaenge)
        nein(QStringLiteral("Die kurze Bezeichnung darf höchstens %1 Zeichen haben.").arg(Tartvfffile::CKurzLaenge));
    if (f.Summierung < 0 || f.Summierung >= CQLN_FeldKatalog_ZG_Anzahl)
        nein(QStringLiteral("Bitte wählen Sie eine Summierung aus."));
    QString fehler;
    if (!FormelIsValid(f.Formel, fehler)) nein(QStringLiteral("Die Formel ist ungültig: %1").arg(fehler));
}

bool TZEV_Artv_Formelfelder_Mani::Save_Formel(const QString& formel, const QString& kennung, const QString& kurz,
                                              const QString& lang, TQLN_FeldKatalog_ZG summierung) {
    return Gemeldet("Save_Formel", [&] {
        const TZEV_Artv_Formelfeld neu{kennung.trimmed(), lang.trimmed(), kurz.trimmed(), formel.trimmed(), summierung};
        PruefeFeld(neu);
        const QString op = QStringLiteral("TZEV_Artv_Formelfelder_Mani.Save_Formel");
        QLNBuchung b(1, op);
        Tartvfffile f;
        f.Open(254, -1);
        const bool da = Lese(f, neu.Kennung);
        f.Kennung.SetWert(neu.Kennung);
        f.BezLang.SetWert(neu.BezLang);
        f.BezKurz.SetWert(neu.BezKurz);
        f.Formel.SetWert(neu.Formel);
        f.Summierung.SetWert(neu.Summierung);
        f.Write(da ? wrdonUpdate : wrdonInsert);
        f.Close();
        b.Ende(op);
        const auto it = std::find_if(FFelder.begin(), FFelder.end(), [&](const auto& x) { return x.Kennung == neu.Kennung; });
        if (it != FFelder.end()) *it = neu;
        else FFelder.insert(std::lower_bound(FFelder.begin(), FFelder.end(), neu,
                                             [](const auto& a, const auto& b) { return a.Kennung < b.Kennung; }),
                            neu);
    });
}

bool TZEV_Artv_Formelfelder_Mani::Delete_Formel(const QString& kennung) {
    return Gemeldet("Delete_Formel", [&] {
        const QString op = QStringLiteral("TZEV_Artv_Formelfelder_Mani.Delete_Formel");
        QLNBuchung b(1, op);
        Tartvfffile f;
        f.Open(254, -1);
        if (!Lese(f, kennung))
            throw Exception::BenutzerFehler(QStringLiteral("Das Formelfeld „%1“ gibt es nicht mehr.").arg(kennung));
        f.Write(wrdonDelete);
        f.Close();
        b.Ende(op);
        FFelder.removeIf([&](const auto& x) { return x.Kennung == kennung; });
    });
}

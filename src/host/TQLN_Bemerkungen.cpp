/*
 * Reads the count and names of the further article texts from the mask settings file once and
 * caches them with a key of the open database, so opening another database causes a reread.
 * BemerkungsInfosLadenWN drops the cache to force a reread. The fixed kinds 1 to 3 have built-in
 * names.
 */
#include "TQLN_Bemerkungen.h"

#include "TQLNInfo.h"
#include "TZEV_MaskIniFile.h"
#include "db/TQLNDatenbank.h"

#include <QMap>
#include <optional>

namespace TQLN_Bemerkungen {
namespace {
struct TInfos {
    QString Datenbank;  // the settings belong to the database they were read from
    int Anzahl = 1;
    QMap<int, QString> Namen;  // stored names of the further texts
};
std::optional<TInfos>& Cache() {
    static std::optional<TInfos> c;
    return c;
}

// Built from the kind, file, host, port and database name of the open database's configuration; a
// change in any of them gives a different key.
QString DatenbankKennung() {
    if (!TQLNDatenbank::Offen()) return {};
    const TZEV_DB_Config& c = TQLNDatenbank::Config();
    return QStringLiteral("%1|%2|%3|%4|%5").arg(int(c.Art)).arg(c.Datei, c.Host).arg(c.Port).arg(c.Datenbank);
}

const TInfos& Infos() {
    const QString db = DatenbankKennung();
    if (!Cache() || Cache()->Datenbank != db) {
        TInfos i;
        i.Datenbank = db;
        try {
            const TZEV_MaskIniFile ini(CSprache, CProgramm, CMaske);
            // The stored count is clamped to 1 to CMaxWeitere: 0 gives 1 and 9 gives 7.
            i.Anzahl = qBound(1, ini.ReadInteger(CSektion, QStringLiteral("Anzahl"), 1), CMaxWeitere);
            for (int art = CErsteWeitere; art < CErsteWeitere + CMaxWeitere; ++art) {
                const QString name = ini.ReadString(CSektion, QStringLiteral("Name") + CQLN_Bemerkungen_2_Char(art), QString());
                // Blank names are not stored, so those kinds keep their default name.
                if (!name.trimmed().isEmpty()) i.Namen.insert(art, name.trimmed());
            }
        } catch (const std::exception& e) {
            // the defaults stand in; the next call tries again
            TQLNInfo::RegisterException(QStringLiteral("TQLN_Bemerkungen.Infos"), e, false);
            // On failure the defaults are returned without filling the cache, so the next call
            // reads the file again.
            static TInfos vorgabe;
            return vorgabe;
        }
        Cache() = i;
    }
    return *Cache();
}
}  // namespace

QChar CQLN_Bemerkungen_2_Char(int art) {
    static const char codes[] = "IEK1234567";  // kinds 1 to 10
    return art >= 1 && art <= 10 ? QLatin1Char(codes[art - 1]) : QLatin1Char(' ');
}

int AnzahlBemerkungsTexteErw() { return Infos().Anzahl; }

QString Bemerkung_2_Name(int art) {
    switch (art) {
        case 1: return QStringLiteral("Interne Beschreibung");
        case 2: return QStringLiteral("Externe Beschreibung");
        case 3: return QStringLiteral("Kassenbemerkung");
        default: break;
    }
    if (art < CErsteWeitere || art >= CErsteWeitere + CMaxWeitere) return {};
    // Only kinds 4 to 10 get here. Without a stored name, kind 5 becomes "ARTIKELTEXT 2".
    return Infos().Namen.value(art, QStringLiteral("ARTIKELTEXT %1").arg(art - CErsteWeitere + 1));
}

void BemerkungsInfosLadenWN() { Cache().reset(); }
}  // namespace TQLN_Bemerkungen

/*
 * Builds the field catalogue from text, one line "id|name|data kind|J or N" per field, and answers
 * lookups by id from a hash. Standard parses the built-in resource once and keeps the result for
 * the rest of the run.
 */
#include "TQLN_FeldKatalog.h"

#include "host/Exception.h"

#include <QFile>

// Display texts indexed 0 to 2.
const char16_t* const CQLN_FeldKatalog_ZG_2_Anzeige[CQLN_FeldKatalog_ZG_Anzahl] = {u"keine Summierung", u"Summe",
                                                                                    u"Durchschnitt"};

namespace {
QString LiesResource(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Die Datei %1 fehlt im Programm.").arg(name));
    return QString::fromUtf8(f.readAll());
}
}  // namespace

const TQLN_FeldKatalog& TQLN_FeldKatalog::Standard() {
    // Parsed on first use; a missing or malformed resource throws, and the next call tries again.
    static const TQLN_FeldKatalog k = AusText(LiesResource(QStringLiteral(":/host/feldkatalog.txt")));
    return k;
}

TQLN_FeldKatalog TQLN_FeldKatalog::AusText(const QString& text) {
    TQLN_FeldKatalog k;
    const QStringList zeilen = text.split(u'\n');
    for (int z = 0; z < zeilen.size(); ++z) {
        const QString zeile = zeilen[z].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#')) continue;
        const QStringList t = zeile.split(u'|');
        bool okId = false, okArt = false;
        TQLN_FeldKatalogEintrag e;
        const int id = t.size() == 4 ? t[0].toInt(&okId) : 0;
        e.Datenart = t.size() == 4 ? t[2].toInt(&okArt) : 0;
        // Refuses ids outside 1..65535, unknown data kinds, an empty name, a period flag other
        // than J or N, and a repeated id.
        if (!okId || !okArt || id < 1 || id > 65535 || e.Datenart < fkdText || e.Datenart > fkdDezimal ||
            t[1].trimmed().isEmpty() || (t[3] != u"J" && t[3] != u"N") || k.FFelder.contains(TQLN_FeldKatalog_Id(id)))
            throw Exception(QStringLiteral("Feldkatalog, Zeile %1: ungültiger Eintrag „%2“.").arg(z + 1).arg(zeile));
        e.Id = TQLN_FeldKatalog_Id(id);
        e.Name = t[1].trimmed();
        e.Zeitraeume = t[3] == u"J";
        k.FFelder.insert(e.Id, e);
    }
    return k;
}

const TQLN_FeldKatalogEintrag* TQLN_FeldKatalog::Feld(int id) const {
    // Ids outside the range are never stored, so they are answered before the cast.
    if (id < 1 || id > 65535) return nullptr;
    const auto it = FFelder.constFind(TQLN_FeldKatalog_Id(id));
    return it == FFelder.cend() ? nullptr : &*it;
}

QString TQLN_FeldKatalog::Name(int id) const {
    const auto* f = Feld(id);
    // Unknown ids still get a caption, for example "Feld 17".
    return f ? f->Name : QStringLiteral("Feld %1").arg(id);
}

QString TQLN_FeldKatalog::FormelBezugPruefen(int id, int zeitraum) const {
    const auto* f = Feld(id);
    if (!f) return QStringLiteral("Das Feld %1 gibt es im Feldkatalog nicht.").arg(id);
    if (!IstFormelDatenart(f->Datenart))
        return QStringLiteral("Mit dem Feld „%1“ kann nicht gerechnet werden (es ist keine Zahl).").arg(f->Name);
    // Example: a field without periods passes with zeitraum 0 and is refused with zeitraum 3.
    if (!f->Zeitraeume && zeitraum != 0)
        return QStringLiteral("Das Feld „%1“ hat keine Zeiträume; es wird mit Zeitraum 0 angegeben.").arg(f->Name);
    return {};
}

/*
 * Reads the transaction catalogue from text, where each line gives a class, a transaction id, a
 * name and the catalogue fields the transaction posts. Every line of every class is validated, but
 * only the requested class's transactions are returned. The two controller classes read the
 * resource text once and parse it again on each call.
 */
#include "TQLN_ArtBuchSegCtrl.h"

#include "host/Exception.h"

#include <QFile>

const TQLN_BuchGV_Feld* TQLN_BuchGV_Info::Feld(int fkid) const {
    for (const auto& f : Felder)
        if (f.FKId == fkid) return &f;
    return nullptr;
}

QList<TQLN_BuchGV_Info> TQLN_BuchGV_Katalog::AusText(const QString& text, const QString& klasse,
                                                     const TQLN_FeldKatalog& katalog) {
    QList<TQLN_BuchGV_Info> liste;
    QList<int> ids;  // of all classes: a transaction id is unique in the file
    const QStringList zeilen = text.split(u'\n');
    for (int z = 0; z < zeilen.size(); ++z) {
        const QString zeile = zeilen[z].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#')) continue;
        const auto fehler = [&](const QString& grund) {
            // Line numbers count from 1 and include blank and comment lines, so they match the
            // file.
            return Exception(QStringLiteral("Vorgangskatalog, Zeile %1: %2").arg(z + 1).arg(grund));
        };
        const QStringList t = zeile.split(u'|');
        bool ok = false;
        TQLN_BuchGV_Info gv;
        // A line needs exactly four parts separated by "|"; any other count leaves ok false and
        // the line is refused.
        gv.Id = t.size() == 4 ? t[1].toInt(&ok) : 0;
        if (!ok || gv.Id <= 0 || t[2].trimmed().isEmpty() || (t[0] != u"STAMM" && t[0] != u"DWSP"))
            throw fehler(QStringLiteral("ungültiger Eintrag „%1“.").arg(zeile));
        if (ids.contains(gv.Id)) throw fehler(QStringLiteral("der Vorgang %1 ist doppelt.").arg(gv.Id));
        ids << gv.Id;
        gv.Name = t[2].trimmed();
        // Example: "STAMM|12|Preis|5,7:2" gives transaction 12 posting field 5 with Pflichtart 0
        // and field 7 as always mandatory; "7:1" is refused.
        for (const QString& teil : t[3].split(u',', Qt::SkipEmptyParts)) {
            const QStringList fp = teil.trimmed().split(u':');
            bool okId = false, okArt = true;
            const int id = fp[0].toInt(&okId);
            const int art = fp.size() == 2 ? fp[1].toInt(&okArt) : 0;
            if (!okId || !okArt || fp.size() > 2 || (art != 0 && art != TQLN_BuchGV_Feld::CImmerPflicht))
                throw fehler(QStringLiteral("ungültige Feldangabe „%1“.").arg(teil));
            if (!katalog.Feld(id)) throw fehler(QStringLiteral("das Feld %1 gibt es im Feldkatalog nicht.").arg(id));
            if (gv.Feld(id)) throw fehler(QStringLiteral("das Feld %1 ist doppelt.").arg(id));
            gv.Felder << TQLN_BuchGV_Feld{TQLN_FeldKatalog_Id(id), art};
        }
        // Lines of other classes were validated above, so a fault anywhere in the file makes the
        // call fail for every class.
        if (t[0] == klasse) liste << gv;
    }
    return liste;
}

namespace {
QList<TQLN_BuchGV_Info> AusResource(const QString& klasse) {
    // Read on first use; if the resource is missing, the throw leaves the static uninitialised, so
    // the next call tries again and throws again.
    static const QString text = [] {
        QFile f(QStringLiteral(":/host/buchgv.txt"));
        if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Der Vorgangskatalog fehlt im Programm."));
        return QString::fromUtf8(f.readAll());
    }();
    return TQLN_BuchGV_Katalog::AusText(text, klasse, TQLN_FeldKatalog::Standard());
}
}  // namespace

QList<TQLN_BuchGV_Info> TQLN_ArtBuchSegCtrl_Stamm::BuchGVs_VerfuegbarInKlasse() {
    return AusResource(QStringLiteral("STAMM"));
}

QList<TQLN_BuchGV_Info> TQLN_ArtBuchSegCtrl_DWSP::BuchGVs_VerfuegbarInKlasse() {
    return AusResource(QStringLiteral("DWSP"));
}

/*
 * Copies receipt texts from source names to target names for one computer. Each pair in CPaare is
 * handled the same way: it is skipped when the source is missing or the target already exists, and
 * otherwise the target is inserted as a new blob record. The whole loop runs inside one posting,
 * and the number of inserted records is returned.
 */
#include "TTSE_BonTexte.h"

#include "host/QLNBuchung.h"
#include "host/records/Tbondrfile.h"

#include <QString>

namespace {
struct Paar {
    const char* Quelle;
    const char* Ziel;
};
constexpr Paar CPaare[] = {{"QUITENDE", "ZAHLENDE"}, {"QUITKOPF", "ZAHLKOPF"}, {"QUITUEBE", "ZAHLUBER"}};

bool Lies(Tbondrfile& f, const QString& name, int rid) {
    f.ClearBuffer();
    f.Name.SetWert(name);
    f.RNr.SetWert(rid);
    return f.Get_eq();
}
}  // namespace

int TTSE_BonTexte::Vorbereiten(int rid) {
    const QString operation = QStringLiteral("BonDruck_Saetze_Buchen");
    QLNBuchung b(34, operation);
    Tbondrfile f;
    f.OpenNew(-1);
    int kopien = 0;
    for (const Paar& p : CPaare) {
        const QString ziel = QString::fromLatin1(p.Ziel);
        if (!Lies(f, QString::fromLatin1(p.Quelle), rid)) continue;
        // One buffer serves every read, so the source text is copied out before the target lookup
        // overwrites it.
        QString text = QString::fromUtf8(f.Text.GetWert());
        if (Lies(f, ziel, rid)) continue;
        // Only the ZAHLUBER copy has its wording changed, in both the plain and the letter-spaced
        // spelling.
        if (ziel == QLatin1String("ZAHLUBER")) {
            text.replace(QStringLiteral("Quittung"), QStringLiteral("Zahlung"));
            text.replace(QStringLiteral("Q u i t t u n g"), QStringLiteral("Z a h l u n g"));
        }
        f.ClearBuffer();
        f.Name.SetWert(ziel);
        f.RNr.SetWert(rid);
        f.StartStreamBuchung(wrdonInsert);
        f.CreateBlobStream(f.Text).write(text.toUtf8());
        f.EndStreamBuchung();
        ++kopien;
    }
    f.Close();
    b.Ende(operation);
    return kopien;
}

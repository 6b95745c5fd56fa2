#include "TZEV_FilialListe.h"

#include "host/acfg/TZEV_IntList.h"
#include "host/records/Tmandfile.h"

#include <algorithm>

void TZEV_FilialListe::Laden() {
    FMandanten.Laden();
    FFilialen.clear();
    Tfilfile fil;
    fil.Open(254, -1);
    fil.ClearBuffer();
    fil.SetIndex(fil.IndexPrimaer);
    for (bool ok = fil.Get_first(); ok; ok = fil.Get_next()) {
        QString land = fil.Land.GetWert().trimmed();
        if (land.isEmpty())
            if (const TMandantEintrag* m = Mandant(fil.Mandant.GetWert())) land = m->Land;
        FFilialen.append({fil.Filiale.GetWert(), fil.Name.GetWert(), fil.Mandant.GetWert(), fil.Ort.GetWert(), land});
    }
    fil.Close();
}

const TFilialEintrag* TZEV_FilialListe::Filiale(int nummer) const {
    for (const TFilialEintrag& f : FFilialen)
        if (f.Nummer == nummer) return &f;
    return nullptr;
}

const TMandantEintrag* TZEV_FilialListe::Mandant(int nummer) const {
    for (const TMandantEintrag& m : Mandanten())
        if (m.Nummer == nummer) return &m;
    return nullptr;
}

QList<int> TZEV_FilialListe::FilialenVonMandant(int mandant) const {
    QList<int> out;
    for (const TFilialEintrag& f : FFilialen)
        if (f.Mandant == mandant) out.append(f.Nummer);
    return out;
}

QString TZEV_FilialListe::FilialText(int nummer) const {
    const TFilialEintrag* f = Filiale(nummer);
    return f ? QStringLiteral("%1 - %2").arg(nummer).arg(f->Name) : QString::number(nummer);
}

QString TZEV_FilialListe::FilialListeText(QList<int> filialen) {
    std::sort(filialen.begin(), filialen.end());
    filialen.erase(std::unique(filialen.begin(), filialen.end()), filialen.end());
    return TZEV_IntList::IntArray_ToBeschreibenderText(filialen);
}

bool TZEV_FilialListe::FilialListeAusText(const QString& text, QList<int>& filialen, QString* fehler) {
    filialen.clear();
    if (text.trimmed().isEmpty()) return true;
    QList<int> werte;
    QString grund;
    if (!TZEV_IntList::IntArray_FromBeschreibenderText(text, werte, &grund)) {
        if (fehler) *fehler = grund;
        return false;
    }
    for (int w : werte) {
        if (w < 1 || w > CMaxFiliale) {
            if (fehler) *fehler = QStringLiteral("%1 ist keine Filialnummer (1 bis %2).").arg(w).arg(CMaxFiliale);
            return false;
        }
    }
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    filialen = werte;
    return true;
}

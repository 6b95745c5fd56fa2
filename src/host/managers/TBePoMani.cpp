/*
 * Stores, lists and deletes processing positions in the position file, with each change inside its
 * own posting. Pruefe is the only check, and Speichern calls it again before writing, so the
 * refusal the dialog showed and the one the write raises come from the same rules. Both the check
 * and the write use the trimmed name and the trimmed, upper-case short name. Reads by id go
 * through the primary index, and the uniqueness check goes through the short-name index.
 */
#include "TBePoMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/records/Tbepofile.h"

#include <algorithm>

namespace {
// Posting type passed to QLNBuchung by both Speichern and Loeschen.
constexpr int CBuchungsArt = 67;

// Normal form of a short name, used for the uniqueness check and for what is stored, so " ab " and
// "AB" collide.
QString Kurz(const QString& text) { return text.trimmed().toUpper(); }

// Positions the buffer on the record with this id; false when there is none, and the buffer then
// holds nothing to update or delete.
bool Lese(Tbepofile& f, const TIntTrio& id) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Id.SetKeyWert(id);
    return f.Get_eq();
}

QString Verschwunden() {
    return QStringLiteral("Die Bearbeitungsposition existiert nicht mehr. Bitte laden Sie die Liste neu.");
}
}  // namespace

QList<TZEV_WV_Element> TBePoMani::GetPositionen() const {
    QList<TZEV_WV_Element> liste;
    Tbepofile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        liste << TZEV_WV_Element{f.Name.GetWert(), f.Kurzbezeichnung.GetWert(), f.Id.GetWert()};
    f.Close();
    // Stable and case-insensitive, so names that differ only in case keep the order they were read
    // in.
    std::stable_sort(liste.begin(), liste.end(), [](const TZEV_WV_Element& a, const TZEV_WV_Element& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return liste;
}

QString TBePoMani::Pruefe(const TZEV_WV_Element& element) {
    const QString name = element.Name.trimmed();
    const QString kurz = Kurz(element.Kurzbezeichnung);
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie den Namen der Bearbeitungsposition ein.");
    if (name.size() > Tbepofile::CNameLaenge)
        return QStringLiteral("Der Name der Bearbeitungsposition darf höchstens %1 Zeichen haben.").arg(Tbepofile::CNameLaenge);
    if (kurz.isEmpty())
        return QStringLiteral("Bitte geben Sie die Kurzbezeichnung ein; Piktogramme verweisen mit ihr auf die Position.");
    if (kurz.size() > Tbepofile::CKurzLaenge)
        return QStringLiteral("Die Kurzbezeichnung darf höchstens %1 Zeichen haben.").arg(Tbepofile::CKurzLaenge);
    Tbepofile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexKurz);
    f.Kurzbezeichnung.SetKeyWert(kurz);
    // Finding the short name on the position itself is not a clash, so saving it with the same
    // short name passes.
    const bool vergeben = f.Get_eq() && f.Id.GetWert() != element.Id;
    const QString andere = vergeben ? f.Name.GetWert() : QString();
    f.Close();
    if (vergeben)
        return QStringLiteral("Die Kurzbezeichnung „%1“ ist bereits an die Bearbeitungsposition „%2“ vergeben.").arg(kurz, andere);
    return {};
}

void TBePoMani::Speichern(TZEV_WV_Element& element) {
    const QString ktx = QStringLiteral("TBePoMani.Speichern");
    QLNBuchung b(CBuchungsArt, ktx);
    if (const QString ablehnung = Pruefe(element); !ablehnung.isEmpty()) throw Exception::BenutzerFehler(ablehnung);
    Tbepofile f;
    f.Open(254, -1);
    TIntTrio id = element.Id;
    // An empty id means a new position; its id is drawn from the posting, so it is known only once
    // the posting is open.
    if (id.IsEmpty()) {
        id = TIntTrioText::AusBuchung(b);
        f.ClearBuffer();
        f.Id.SetWert(id);
    } else if (!Lese(f, id)) {
        throw Exception::BenutzerFehler(Verschwunden());
    }
    f.Name.SetWert(element.Name.trimmed());
    f.Kurzbezeichnung.SetWert(Kurz(element.Kurzbezeichnung));
    // element.Id is still the caller's id here, so a new position is inserted even though id was
    // just filled.
    f.Write(element.Id.IsEmpty() ? wrdonInsert : wrdonUpdate);
    f.Close();
    b.Ende(ktx);
    // The caller's element changes only after the posting has ended, so a throw leaves it as it
    // was.
    element.Id = id;
    element.Name = element.Name.trimmed();
    element.Kurzbezeichnung = Kurz(element.Kurzbezeichnung);
}

void TBePoMani::Loeschen(const TIntTrio& id) {
    const QString ktx = QStringLiteral("TBePoMani.Loeschen");
    QLNBuchung b(CBuchungsArt, ktx);
    Tbepofile f;
    f.Open(254, -1);
    if (!Lese(f, id)) throw Exception::BenutzerFehler(Verschwunden());
    f.Write(wrdonDelete);
    f.Close();
    b.Ende(ktx);
}

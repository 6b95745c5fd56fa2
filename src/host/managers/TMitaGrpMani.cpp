/*
 * Lists, creates, renames and deletes employee groups in the group file. Each write runs inside
 * Sicher: it opens a posting, repeats the check the dialog already showed (Pruefe or
 * LoeschenPruefen) and turns a refusal into an exception, which Sicher logs and turns into false.
 * Checks and writes use the trimmed name. A new group's id comes from its posting.
 */
#include "TMitaGrpMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TQLNInfo.h"
#include "host/records/Tmitafile.h"

#include <algorithm>

namespace {
// Runs f and reports whether it finished; any std::exception is logged under "TMitaGrpMani." plus
// the operation, without being shown, and becomes false.
template <class F>
bool Sicher(const char* operation, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TMitaGrpMani.") + QLatin1String(operation), e, false);
        return false;
    }
}

// Turns a non-empty refusal into a user error, which leaves the posting under way before anything
// is written.
void Pflicht(const QString& ablehnung) {
    if (!ablehnung.isEmpty()) throw Exception::BenutzerFehler(ablehnung);
}

bool Lese(Tmitagrpfile& f, const TIntTrio& id) {
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.GrpId.SetKeyWert(id);
    return f.Get_eq();
}
}  // namespace

bool TMitaGrpMani::holeAlleMitarbeitergruppen(QList<TMitaGrpRecord>& liste) {
    // Cleared before reading so the result never carries entries from an earlier call.
    liste.clear();
    return Sicher("holeAlleMitarbeitergruppen", [&] {
        Tmitagrpfile f;
        f.Open(254, -1);
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        for (bool ok = f.Get_first(); ok; ok = f.Get_next()) liste << TMitaGrpRecord{f.GrpId.GetWert(), f.Name.GetWert()};
        f.Close();
        std::stable_sort(liste.begin(), liste.end(), [](const TMitaGrpRecord& a, const TMitaGrpRecord& b) {
            return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
        });
    });
}

QString TMitaGrpMani::Pruefe(const TMitaGrpRecord& record) {
    const QString name = record.Name.trimmed();
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie die Bezeichnung der Mitarbeitergruppe ein.");
    if (name.size() > CNameLaenge)
        return QStringLiteral("Die Bezeichnung der Mitarbeitergruppe darf höchstens %1 Zeichen haben.").arg(CNameLaenge);
    Tmitagrpfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    QString vorhanden;
    // Scans every group and stops at the first hit, comparing trimmed names without regard to
    // case. The group's own id is skipped, so saving it unchanged passes. Example: " Lager " is
    // refused against a stored "lager" under another id.
    for (bool ok = f.Get_first(); ok && vorhanden.isEmpty(); ok = f.Get_next())
        if (f.GrpId.GetWert() != record.Id && f.Name.GetWert().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            vorhanden = f.Name.GetWert();
    f.Close();
    if (!vorhanden.isEmpty()) return QStringLiteral("Die Mitarbeitergruppe „%1“ existiert bereits.").arg(vorhanden);
    return {};
}

QString TMitaGrpMani::LoeschenPruefen(const TMitaGrpRecord& record) {
    Tmitafile m;
    m.Open(254, -1);
    m.ClearBuffer();
    m.ExtendedFilterClear();
    m.Gruppe.SetFilter(record.Id);
    // One hit is enough to show the group is in use, so the read stops after the first matching
    // employee.
    m.ExtendedMaxReceive_Set(1);
    const bool benutzt = m.Get_exists_extMode();
    m.Close();
    if (benutzt)
        return QStringLiteral("Die Mitarbeitergruppe „%1“ kann nicht gelöscht werden: ihr sind noch Mitarbeiter "
                              "zugeordnet.")
            .arg(record.Name);
    return {};
}

bool TMitaGrpMani::bucheNeueMitarbeitergruppe(TMitaGrpRecord& record) {
    return Sicher("bucheNeueMitarbeitergruppe", [&] {
        QLNBuchung b(1, QStringLiteral("TMitaGrpMani.bucheNeueMitarbeitergruppe"));
        Pflicht(Pruefe(record));
        Tmitagrpfile f;
        f.Open(254, -1);
        f.ClearBuffer();
        // The id comes from the posting, so it is drawn after the posting is opened and before the
        // insert.
        const TIntTrio id = TIntTrioText::AusBuchung(b);
        f.GrpId.SetWert(id);
        f.Name.SetWert(record.Name.trimmed());
        f.Write(wrdonInsert);
        f.Close();
        b.Ende(QStringLiteral("TMitaGrpMani.bucheNeueMitarbeitergruppe"));
        // Set only after the posting has ended, so a failed insert leaves the record marked as
        // new.
        record.Id = id;
    });
}

bool TMitaGrpMani::bucheVorhandeneMitarbeitergruppe(const TMitaGrpRecord& record) {
    return Sicher("bucheVorhandeneMitarbeitergruppe", [&] {
        QLNBuchung b(1, QStringLiteral("TMitaGrpMani.bucheVorhandeneMitarbeitergruppe"));
        Pflicht(Pruefe(record));
        Tmitagrpfile f;
        f.Open(254, -1);
        // The group may have been deleted since the list was read.
        if (!Lese(f, record.Id)) throw Exception::BenutzerFehler(QStringLiteral("Die Mitarbeitergruppe existiert nicht mehr."));
        f.Name.SetWert(record.Name.trimmed());
        f.Write(wrdonUpdate);
        f.Close();
        b.Ende(QStringLiteral("TMitaGrpMani.bucheVorhandeneMitarbeitergruppe"));
    });
}

bool TMitaGrpMani::loescheMitarbeitergruppe(const TMitaGrpRecord& record) {
    return Sicher("loescheMitarbeitergruppe", [&] {
        QLNBuchung b(1, QStringLiteral("TMitaGrpMani.loescheMitarbeitergruppe"));
        Pflicht(LoeschenPruefen(record));
        Tmitagrpfile f;
        f.Open(254, -1);
        if (!Lese(f, record.Id)) throw Exception::BenutzerFehler(QStringLiteral("Die Mitarbeitergruppe existiert nicht mehr."));
        f.Write(wrdonDelete);
        f.Close();
        b.Ende(QStringLiteral("TMitaGrpMani.loescheMitarbeitergruppe"));
    });
}

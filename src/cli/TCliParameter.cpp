// trivelta-cli parameter: the program parameters as a computer sees them.

#include "TCliInstallation.h"
#include "TCliProgramm.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"

#include <algorithm>

namespace {
// It is used as the fallback source for every other computer.
constexpr int CRnrZentrale = 1;  // its values reach every computer without one of its own

// Where the value a computer sees comes from.
QString Herkunft(const TQLN_Parm_Def& d, int rnr) {
    // A system-wide parameter has no per-computer value, so only the installation's value or the
    // default can apply.
    if (d.Gueltigkeit == CParmGueltigSystemweit)
        return TParameter::HatEigenenWert(d.Kennung, rnr) ? QStringLiteral("Installation") : QStringLiteral("Vorgabe");
    if (TParameter::HatEigenenWert(d.Kennung, rnr)) return QStringLiteral("Rechner %1").arg(rnr);
    // For example, computer 5 without a value of its own reads computer 1's value and gets
    // "Rechner 1"; computer 1 itself skips this step.
    if (rnr != CRnrZentrale && TParameter::HatEigenenWert(d.Kennung, CRnrZentrale))
        return QStringLiteral("Rechner %1").arg(CRnrZentrale);
    return QStringLiteral("Vorgabe");
}

int ParameterZeigen(const TCliAufruf& aufruf, TCliKontext& k) {
    const TQLN_Parm_KatalogDaten& katalog = TQLN_Parm_Katalog::Daten();
    // value(0) is empty when no argument was given, and the upper-casing makes the lookup ignore
    // case.
    const QString name = aufruf.Argumente.value(0).trimmed().toUpper();
    // The name is checked before the database is opened, so a misspelt name is a usage error
    // without any database access.
    if (!aufruf.Argumente.isEmpty() && !katalog.Parms.contains(name))
        throw TCliAufrufFehler(
            QStringLiteral("Den Parameter \"%1\" gibt es im Parameterkatalog nicht.").arg(aufruf.Argumente[0]));
    TCliInstallation::Oeffne(k.DbIni);
    // Without --rechner, Nummer gives 0, which Rechner takes as the own computer.
    const TRVRInfoUmfang rechner = TCliInstallation::Rechner(aufruf.Nummer(TCliInstallation::OptionRechner().Name));
    QList<const TQLN_Parm_Def*> parms;
    if (!name.isEmpty()) {
        // The name is known to exist, because it was checked against the catalogue above.
        parms << &*katalog.Parms.constFind(name);
        // A named parameter is still listed when the computer's type does not use it, but a note
        // explains that.
        if (!TQLNProgramm::RTypInSet(rechner.RTyp, parms.first()->RTypen))
            k.Meldung(QStringLiteral("Den Parameter %1 gibt es auf Rechnern des Typs \"%2\" nicht; der Rechner %3 "
                                     "liest ihn nicht.")
                          .arg(name, TRVRTab::RTypBezeichnung(rechner.RTyp))
                          .arg(rechner.RNr));
    } else {
        // The full listing holds only parameters of this computer's type, sorted by Kennung.
        for (const TQLN_Parm_Def& d : katalog.Parms)
            if (TQLNProgramm::RTypInSet(rechner.RTyp, d.RTypen)) parms << &d;
        std::sort(parms.begin(), parms.end(), [](const auto* a, const auto* b) { return a->Kennung < b->Kennung; });
    }
    // The value is the one that StringParamRead returns for this computer, next to the source that
    // Herkunft works out.
    for (const TQLN_Parm_Def* d : parms)
        k.Zeile({d->Kennung, TParameter::StringParamRead(d->Kennung, rechner.RNr), Herkunft(*d, rechner.RNr),
                 d->Bezeichnung});
    return cliOk;
}
}  // namespace

TCliBefehl CliBefehlParameter() {
    const TCliBefehl zeigen{
        .Name = QStringLiteral("zeigen"),
        .Kurz = QStringLiteral("die Werte der Programmparameter eines Rechners"),
        .Beschreibung = QStringLiteral(
            "Zeigt die Programmparameter, die es auf dem Rechner gibt (nach Kennung sortiert), oder nur den\n"
            "genannten, mit dem Wert, den der Rechner liest. Eine Zeile je Parameter:\n"
            "Kennung<TAB>Wert<TAB>Herkunft<TAB>Bezeichnung\n"
            "Herkunft: \"Rechner N\" (der Wert des Rechners oder der Zentrale, Rechner 1), \"Installation\"\n"
            "(ein Wert für die ganze Installation) oder \"Vorgabe\" (kein Wert gespeichert)."),
        .Aufruf = QStringLiteral("[--rechner N] [NAME]"),
        .Optionen = {TCliInstallation::OptionRechner()},
        .MaxArgumente = 1,
        .Datenbank = true,
        .Ausfuehren = &ParameterZeigen,
    };
    return {
        .Name = QStringLiteral("parameter"),
        .Kurz = QStringLiteral("die Programmparameter"),
        .Beschreibung = QStringLiteral("Die Programmparameter des Parameterkatalogs."),
        .Unterbefehle = {zeigen},
    };
}

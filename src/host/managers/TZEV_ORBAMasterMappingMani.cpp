/*
 * Reads and posts the mapping entries of the master-data pool in Tbmmmfile. Each entry joins a
 * client's attribute designation to an attribute id and an overwrite type, and the file stores the
 * type as its one-character code from the type table. BMMMList_Get decodes that code back into a
 * type, Pruefe checks an entry, and Buchen writes the checked entries by client and designation
 * inside one posting. Attribute names come from a helper that Merkmale builds on first use; both
 * listing calls drop it first so they see attributes created in the meantime.
 */
#include "TZEV_ORBAMasterMappingMani.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/records/Tbmhmfile.h"

// Index 0 is the blank code for "no choice", and indexes 1 and 2 match CUeberschreibenImmer and
// CUeberschreibenWennLeer. A type is therefore both the index into this table and the key to the
// code stored for it.
const TZEV_UeberschreibenTypInfo CZEV_UeberschreibenTyp_2_StringChar[3] = {
    {"", QLatin1Char(' ')},
    {"Immer überschreiben", QLatin1Char('I')},
    {"Nur überschreiben, wenn kein Wert gesetzt ist", QLatin1Char('L')},
};

// The character is upper-cased before it is compared, so 'l' gives 2. Index 0 is never compared,
// so a blank falls through to CUeberschreibenKeine like any code missing from the table.
int UeberschreibenTyp_4_Char(QChar c) {
    for (int i = 1; i < 3; ++i)
        if (CZEV_UeberschreibenTyp_2_StringChar[i].Kurz == c.toUpper()) return i;
    return CUeberschreibenKeine;
}

bool TZEV_ORBAMasterMappingMani::ORBA_Master_Aktiv() {
    // asked while the centre lists its entries: a parameter that cannot be read means "not connected"
    try {
        // Any std::exception from reading the parameter is registered and answered with false, so
        // the caller carries on instead of failing.
        return TParameter::GetBooleanValueByName(QStringLiteral("BIMAAKT"));
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_ORBAMasterMappingMani.ORBA_Master_Aktiv"), e, false);
        return false;
    }
}

TZEV_ArtikelMerkmal_Helper& TZEV_ORBAMasterMappingMani::Merkmale() {
    // The helper is built for article attributes and kept until BMMMList_Get or
    // FreieMerkmaleListe_Get reset it. MMBez_Get reuses whichever helper is current at the time.
    if (!FMerkmale) FMerkmale = std::make_unique<TZEV_ArtikelMerkmal_Helper>(CQLN_MerkmalTyp_Artikel);
    return *FMerkmale;
}

QList<TZEV_MerkmalInfos> TZEV_ORBAMasterMappingMani::BMMMList_Get(const TIntPair& mandant) {
    FMerkmale.reset();  // a new listing sees attributes created meanwhile
    Tbmmmfile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    // A null client sets no filter, so the walk returns the entries of every client.
    if (!mandant.IsNull()) f.Mandant.SetFilter(mandant);
    QList<TZEV_MerkmalInfos> out;
    for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
        // An empty stored code is read as a blank, which decodes to "no choice", so at(0) is never
        // called on an empty string.
        const QString code = f.Ueberschreiben.GetWert();
        out << TZEV_MerkmalInfos{f.Mandant.GetWert(), f.MerkmalBez.GetWert(), f.Text2.GetWert(), f.MmId.GetWert(),
                                 UeberschreibenTyp_4_Char(code.isEmpty() ? QLatin1Char(' ') : code.at(0))};
    }
    f.Close();
    return out;
}

QString TZEV_ORBAMasterMappingMani::MMBez_Get(const TIntTrio& id) { return Merkmale().GetMerkmalName_4_ID(id); }

QList<TZEV_Merkmal> TZEV_ORBAMasterMappingMani::FreieMerkmaleListe_Get() {
    FMerkmale.reset();
    return Merkmale().MerkmalListe();
}

QString TZEV_ORBAMasterMappingMani::Pruefe(const TZEV_MerkmalInfos& e) {
    const QString bez = QStringLiteral("\"") + e.MerkmalBez + QStringLiteral("\"");
    // An assigned attribute needs an overwrite type, and an overwrite type needs an assigned
    // attribute. An entry with neither passes both tests and is accepted. The attribute's
    // existence is read only when one is assigned.
    if (!e.MerkmalId.IsEmpty() && e.UeberschreibenTyp == CUeberschreibenKeine)
        return QStringLiteral("Sie haben beim Merkmal ") + bez +
               QStringLiteral(" nicht angegeben, wann der Wert des Merkmals überschrieben werden soll!");
    if (e.MerkmalId.IsEmpty() && e.UeberschreibenTyp != CUeberschreibenKeine)
        return QStringLiteral("Sie haben beim Merkmal ") + bez + QStringLiteral(" keine Zuordnung für Ihr Merkmal angegeben!");
    if (!e.MerkmalId.IsEmpty() && !TZEV_MerkmalMani::Lese(e.MerkmalId))
        return QStringLiteral("Das Merkmal, das Sie ") + bez + QStringLiteral(" zugeordnet haben, existiert nicht mehr.");
    return {};
}

void TZEV_ORBAMasterMappingMani::Buchen(const QList<TZEV_MerkmalInfos>& liste) {
    QLNBuchung b(1, QStringLiteral("TZEV_ORBAMasterMappingMani.Buchen"));
    Tbmmmfile f;
    f.Open(254, -1);
    for (const TZEV_MerkmalInfos& e : liste) {
        // Each entry is checked right before it is written. The first refusal leaves the loop with
        // the exception, so Ende is not reached.
        if (const QString fehler = Pruefe(e); !fehler.isEmpty()) throw Exception::BenutzerFehler(fehler);
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Mandant.SetKeyWert(e.Mandant);
        f.MerkmalBez.SetKeyWert(e.MerkmalBez);
        // The entry is looked up by client and designation. A found record keeps its other fields
        // and is updated; a missing one starts from a cleared buffer with its key set and is
        // inserted.
        const bool da = f.Get_eq();
        if (!da) {
            f.ClearBuffer();
            f.Mandant.SetWert(e.Mandant);
            f.MerkmalBez.SetWert(e.MerkmalBez);
        }
        f.Text2.SetWert(e.Text2);
        f.MmId.SetWert(e.MerkmalId);
        // qBound keeps the index inside the table. A type below 0 stores the blank code, and a
        // type of 5 becomes index 2 and stores 'L'.
        f.Ueberschreiben.SetWert(QString(CZEV_UeberschreibenTyp_2_StringChar[qBound(0, e.UeberschreibenTyp, 2)].Kurz));
        f.Write(da ? wrdonUpdate : wrdonInsert);
    }
    f.Close();
    b.Ende(QStringLiteral("TZEV_ORBAMasterMappingMani.Buchen"));
}

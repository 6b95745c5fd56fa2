/*
 * Loads, groups, saves and copies configuration objects that are kept as serialised text in the
 * ACFG file. Rows are keyed by type and computer number, and row 0 holds objects not kept per
 * computer. Lade is the shared read path and Schreibe the shared write path. The public methods
 * open the file themselves, and the saving ones wrap their writes in a QLNBuchung whose Ende runs
 * only after every write. Every public method registers exceptions with TQLNInfo and returns false
 * instead of throwing.
 */
#include "TZEV_Glob_ACfg_Controller.h"

#include "TZEV_ACfg_Registry.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNMeldungsKatalog.h"
#include "host/TRVRTab.h"
#include "host/records/Tacfgfile.h"
#include "host/records/Trechnerfile.h"

namespace {
QString Meldung(int nummer, const QStringList& args) {
    // Message texts come from the "ACFG" section of the message catalogue, by number.
    return TQLNMeldungsKatalog::Standard().Formatiere(QStringLiteral("ACFG"), nummer, args);
}

QString Name(TZEV_ACfgType_Erw typ) {
    try {
        return TZEV_ACfg_TypKatalog::Standard().Name(typ);
    } catch (const std::exception&) {
        return QString::number(typ);  // the catalogue's own failure is reported where it is read
    }
}

int SpeicherRnr(const TZEV_ACfgDataClass& k, int rnr) {
    // Only per-computer classes use the computer number. Computer 12 with a class of another scope
    // reads and writes row 0.
    return k.Gueltigkeitsbereich() == CACfg_Gueltig_JeRechner ? rnr : 0;
}

// Keeps the first occurrence and its order: {3, 1, 3} gives {3, 1}.
QList<int> OhneDoppelte(const QList<int>& werte) {
    QList<int> ergebnis;
    for (const int w : werte)
        if (!ergebnis.contains(w)) ergebnis.append(w);
    return ergebnis;
}

// The computer has the configuration (scope 2 only asks).
bool HatKonfiguration(const TZEV_ACfgDataClass& k, int rnr) {
    // Classes not kept per computer count as present everywhere. A per-computer class needs a
    // computer record whose type the class accepts, so an unknown number gives false.
    if (k.Gueltigkeitsbereich() != CACfg_Gueltig_JeRechner) return true;
    TRTyp_Erw rtyp = 0;
    return TZEV_Glob_ACfg_Controller::RechnerTyp(rnr, rtyp) && k.RTypEnthalten(rtyp);
}
}  // namespace

bool TZEV_Glob_ACfg_Controller::KonfigVorhanden(TZEV_ACfgType_Erw typ, int rnr) {
    const TZEV_ACfgDataClass* k = TZEV_ACfg_Registry::GetDataClass(typ);
    return k && HatKonfiguration(*k, rnr);
}

bool TZEV_Glob_ACfg_Controller::RechnerTyp(int rnr, TRTyp_Erw& rtyp) {
    // Opens its own file for one lookup by primary key; rtyp is left unchanged when no record is
    // found.
    Trechnerfile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Rnr.SetKeyWert(rnr);
    const bool ok = f.Get_eq();
    if (ok) rtyp = f.RTyp.GetWert();
    f.Close();
    return ok;
}

TZEV_Glob_ACfg_Controller::TLadeStatus TZEV_Glob_ACfg_Controller::Lade(Tacfgfile& f, TZEV_ACfgType_Erw typ, int rnr,
                                                                      std::unique_ptr<TZEV_ACfgData_Base>& konfig,
                                                                      QString& grund) {
    // Both outputs are cleared first, so a caller never sees values from an earlier call.
    konfig.reset();
    grund.clear();
    const TZEV_ACfgDataClass* k = TZEV_ACfg_Registry::GetDataClass(typ);
    if (!k) {
        grund = Meldung(1020, {Name(typ), QString::number(typ)});
        return TLadeStatus::NichtVorhanden;
    }
    if (!HatKonfiguration(*k, rnr)) {
        grund = Meldung(1026, {Name(typ), QString::number(rnr)});
        return TLadeStatus::NichtVorhanden;
    }
    const int speicherRnr = SpeicherRnr(*k, rnr);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Typ.SetKeyWert(typ);
    f.Rnr.SetKeyWert(speicherRnr);
    TLadeStatus status = TLadeStatus::Standard;
    // A found row is parsed (Gespeichert). A missing row gives a fresh default object (Standard).
    // A parse error leaves konfig empty, returns Fehlerhaft and puts the message in grund.
    if (f.Get_eq()) {
        try {
            konfig = k->AusText(typ, f.Daten.GetWert());
            status = TLadeStatus::Gespeichert;
        } catch (const Exception& e) {
            grund = Meldung(1021, {Name(typ), QString::number(speicherRnr), e.Message()});
            return TLadeStatus::Fehlerhaft;
        }
    } else {
        konfig = k->Create(typ);
    }
    // The row decides whose object it is.
    if (speicherRnr != 0) konfig->EigeneRNr_Set(speicherRnr);
    return status;
}

TZEV_Glob_ACfg_Controller::TLadeStatus TZEV_Glob_ACfg_Controller::LadeKonfig(
    TZEV_ACfgType_Erw typ, int rnr, std::unique_ptr<TZEV_ACfgData_Base>& konfig, QString& grund) {
    Tacfgfile f;
    f.OpenNew(-1);
    const TLadeStatus status = Lade(f, typ, rnr, konfig, grund);
    f.Close();
    return status;
}

bool TZEV_Glob_ACfg_Controller::GetKonfigForACfgType(TZEV_ACfgType_Erw typ, int rnr,
                                                     std::unique_ptr<TZEV_ACfgData_Base>& konfig) {
    try {
        QString grund;
        // Gespeichert and Standard both count as success. Fehlerhaft is rethrown so it is
        // registered like any other error and konfig is reset in the handler.
        switch (LadeKonfig(typ, rnr, konfig, grund)) {
            case TLadeStatus::Gespeichert:
            case TLadeStatus::Standard: return true;
            case TLadeStatus::NichtVorhanden: return false;
            case TLadeStatus::Fehlerhaft: throw Exception(grund, QStringLiteral("ACFG"), 1021);
        }
        // Reached only for a status outside the four enumerators.
        return false;
    } catch (const std::exception& e) {
        konfig.reset();
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Glob_ACfg_Controller.GetKonfigForACfgType"), e, true);
        return false;
    }
}

bool TZEV_Glob_ACfg_Controller::GetKonfigGruppenForACfgType(TZEV_ACfgType_Erw typ, const TRVRTab& rechner,
                                                            std::vector<TZEV_ACfg_RechnerGruppe>& gruppen,
                                                            int& fehlerRnr) {
    gruppen.clear();
    fehlerRnr = 0;
    try {
        const TZEV_ACfgDataClass* k = TZEV_ACfg_Registry::GetDataClass(typ);
        if (!k) return true;
        QList<int> rnrs;
        // Classes not kept per computer take every listed computer; per-computer classes take only
        // those whose type the class accepts.
        for (int i = 0; i < rechner.GetUmfangCount(); ++i)
            if (k->Gueltigkeitsbereich() != CACfg_Gueltig_JeRechner || k->RTypEnthalten(rechner.GetUmfang(i).RTyp))
                rnrs.append(rechner.GetUmfang(i).RNr);
        if (rnrs.isEmpty()) return true;
        fehlerRnr = rnrs.first();  // a store that cannot be read fails at the first
        // The stored texts of the type: one walk instead of a read per computer.
        QHash<int, QString> texte;
        Tacfgfile f;
        f.OpenNew(-1);
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.ExtendedFilterClear();
        f.Typ.SetFilter(typ);
        // The extended filter on Typ walks only this type's rows, indexed by Rnr. Rows of
        // computers not in the list are simply never looked up.
        for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) texte.insert(f.Rnr.GetWert(), f.Daten.GetWert());
        f.Close();

        // Equal texts make equal objects: each text is read once, for the
        // first computer that has it. The key tells "nothing stored" apart.
        QHash<QString, size_t> gruppeVon;
        for (const int rnr : std::as_const(rnrs)) {
            const int speicherRnr = SpeicherRnr(*k, rnr);
            const auto text = texte.constFind(speicherRnr);
            // The key is "-" for a missing row, otherwise "+" and the text with its own number
            // removed. Computers 5 and 7 whose texts differ only in that number share a group, and
            // no stored text can equal the missing-row key.
            const QString schluessel = text == texte.cend() ? QStringLiteral("-")
                                                            : QLatin1Char('+') + TZEV_ACfgDataClass::OhneEigeneRNr(*text);
            if (const auto g = gruppeVon.constFind(schluessel); g != gruppeVon.cend()) {
                gruppen[*g].Rnrs.append(rnr);
                continue;
            }
            // Tracks the computer whose text is being parsed, so after a failure the caller learns
            // which computer's row broke.
            fehlerRnr = rnr;
            std::unique_ptr<TZEV_ACfgData_Base> konfig;
            if (text == texte.cend()) {
                konfig = k->Create(typ);
            } else {
                try {
                    konfig = k->AusText(typ, *text);
                } catch (const Exception& e) {
                    throw Exception(Meldung(1021, {Name(typ), QString::number(speicherRnr), e.Message()}),
                                    QStringLiteral("ACFG"), 1021);
                }
            }
            // The group's object carries the number of its first computer; later members are only
            // appended to Rnrs.
            if (speicherRnr != 0) konfig->EigeneRNr_Set(speicherRnr);
            // The index is taken before push_back, so it is the new element's position.
            gruppeVon.insert(schluessel, gruppen.size());
            gruppen.push_back({{rnr}, std::move(konfig)});
        }
        // Reset on success, so a nonzero value means a failure.
        fehlerRnr = 0;
        return true;
    } catch (const std::exception& e) {
        gruppen.clear();
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Glob_ACfg_Controller.GetKonfigGruppenForACfgType"), e, true);
        return false;
    }
}

void TZEV_Glob_ACfg_Controller::PruefeZiel(const TZEV_ACfgData_Base& konfig, int rnr) {
    const TZEV_ACfgType_Erw typ = konfig.ACfgTyp();
    const TZEV_ACfgDataClass* k = TZEV_ACfg_Registry::GetDataClass(typ);
    if (!k)
        TQLNInfo::FehlerRaise(QStringLiteral("TZEV_Glob_ACfg_Controller"), QStringLiteral("ACFG"), 1020,
                              {Name(typ), QString::number(typ)});
    // The object's class must be the one registered for its type; otherwise message 1027 names
    // both classes.
    if (k != &konfig.Klasse())
        TQLNInfo::FehlerRaise(QStringLiteral("TZEV_Glob_ACfg_Controller"), QStringLiteral("ACFG"), 1027,
                              {Name(typ), QString::number(typ), konfig.Klasse().ClassName(), k->ClassName()});
    if (!HatKonfiguration(*k, rnr))
        TQLNInfo::FehlerRaise(QStringLiteral("TZEV_Glob_ACfg_Controller"), QStringLiteral("ACFG"), 1026,
                              {Name(typ), QString::number(rnr)});
}

void TZEV_Glob_ACfg_Controller::Schreibe(Tacfgfile& f, const TZEV_ACfgData_Base& konfig, int rnr) {
    const TZEV_ACfgType_Erw typ = konfig.ACfgTyp();
    const int speicherRnr = SpeicherRnr(konfig.Klasse(), rnr);
    QString text;
    // An object carrying its own number is written with the target's number. Saving computer 3's
    // object for computer 8 serialises a clone set to 8 and leaves the caller's object unchanged.
    if (konfig.Klasse().HatEigeneRNr() && konfig.EigeneRNr() != speicherRnr) {
        const std::unique_ptr<TZEV_ACfgData_Base> kopie = konfig.Clone();
        kopie->EigeneRNr_Set(speicherRnr);
        text = kopie->Serialisieren();
    } else {
        text = konfig.Serialisieren();
    }
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Typ.SetKeyWert(typ);
    f.Rnr.SetKeyWert(speicherRnr);
    const bool vorhanden = f.Get_eq();
    // A new row needs its key fields set as values. An existing row keeps the buffer from Get_eq
    // and is updated.
    if (!vorhanden) {
        f.ClearBuffer();
        f.Typ.SetWert(typ);
        f.Rnr.SetWert(speicherRnr);
    }
    f.Daten.SetWert(text);
    // Each write records the current time and the id from TQLNProgramm::GetRId().
    f.Geaendert.SetWert(QLNDatum::AusDatumZeit(QLNDatum::Jetzt()));
    f.GeaendertRnr.SetWert(TQLNProgramm::GetRId());
    f.Write(vorhanden ? wrdonUpdate : wrdonInsert);
}

bool TZEV_Glob_ACfg_Controller::SetKonfigForACfgType(const TZEV_ACfgData_Base& konfig, const QList<int>& rnrs) {
    // A single-object save takes the same checked path as a batch.
    return SetKonfigs({{&konfig, rnrs}});
}

bool TZEV_Glob_ACfg_Controller::SetKonfigs(const QList<TSpeicherAuftrag>& auftraege) {
    const QString ctx = QStringLiteral("TZEV_Glob_ACfg_Controller.SetKonfigs");
    try {
        // Everything is checked before the first write.
        for (const TSpeicherAuftrag& a : auftraege) {
            if (!a.Konfig) throw Exception(QStringLiteral("Es wurde keine Konfiguration zum Speichern übergeben."));
            const bool jeRechner = a.Konfig->Gueltigkeitsbereich() == CACfg_Gueltig_JeRechner;
            if (jeRechner && a.Rnrs.isEmpty())
                TQLNInfo::FehlerRaise(ctx, QStringLiteral("ACFG"), 1025, {Name(a.Konfig->ACfgTyp())});
            // Objects not kept per computer are checked once, as row 0, and any given numbers are
            // ignored.
            for (const int rnr : jeRechner ? a.Rnrs : QList<int>{0}) PruefeZiel(*a.Konfig, rnr);
        }
        // The booking starts only after all checks. An exception in a write skips Ende.
        QLNBuchung buchung(CBuchungsArtACfg, ctx);
        Tacfgfile f;
        f.OpenNew(-1);
        for (const TSpeicherAuftrag& a : auftraege) {
            const bool jeRechner = a.Konfig->Gueltigkeitsbereich() == CACfg_Gueltig_JeRechner;
            // Duplicate numbers are removed, so a computer is written once per order. A later
            // order for the same type and computer overwrites an earlier one.
            for (const int rnr : jeRechner ? OhneDoppelte(a.Rnrs) : QList<int>{0}) Schreibe(f, *a.Konfig, rnr);
        }
        f.Close();
        buchung.Ende(ctx);
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(ctx, e, true);
        return false;
    }
}

bool TZEV_Glob_ACfg_Controller::CopyKonfigForACfGTypes(const QList<TZEV_ACfgType_Erw>& typen, const QList<int>& ziele,
                                                       int quelle, TZEV_ACfgKopieBericht* bericht) {
    const QString ctx = QStringLiteral("TZEV_Glob_ACfg_Controller.CopyKonfigForACfGTypes");
    TZEV_ACfgKopieBericht b;
    try {
        // Targets are deduplicated. The source itself, and computers without a record, never get
        // an entry in rtypen, so they are skipped below.
        const QList<int> zielRechner = OhneDoppelte(ziele);
        QList<TZEV_ACfgType_Erw> typListe;
        for (const TZEV_ACfgType_Erw t : typen)
            if (!typListe.contains(t)) typListe.append(t);
        // The targets' computer types, read once.
        QHash<int, TRTyp_Erw> rtypen;
        for (const int z : zielRechner) {
            TRTyp_Erw rtyp = 0;
            if (z != quelle && RechnerTyp(z, rtyp)) rtypen.insert(z, rtyp);
        }
        auto ueberspringe = [&](TZEV_ACfgType_Erw t) {
            for (const int z : zielRechner) b.Uebersprungen.append({t, z});
        };

        QLNBuchung buchung(CBuchungsArtACfg, ctx);
        Tacfgfile f;
        f.OpenNew(-1);
        for (const TZEV_ACfgType_Erw typ : typListe) {
            const TZEV_ACfgDataClass* k = TZEV_ACfg_Registry::GetDataClass(typ);
            // Types that are not registered, not kept per computer or absent for the source are
            // reported as skipped for every target.
            if (!k || k->Gueltigkeitsbereich() != CACfg_Gueltig_JeRechner || !HatKonfiguration(*k, quelle)) {
                ueberspringe(typ);
                continue;
            }
            std::unique_ptr<TZEV_ACfgData_Base> konfig;
            QString grund;
            // NichtVorhanden cannot occur after the checks above. Standard copies a default
            // object, so targets get defaults when the source has no row.
            if (Lade(f, typ, quelle, konfig, grund) == TLadeStatus::Fehlerhaft)
                throw Exception(grund, QStringLiteral("ACFG"), 1021);
            for (const int z : zielRechner) {
                if (!rtypen.contains(z) || !k->RTypEnthalten(rtypen.value(z))) {
                    b.Uebersprungen.append({typ, z});
                    continue;
                }
                Schreibe(f, *konfig, z);
                b.Kopiert.append({typ, z});
            }
        }
        f.Close();
        buchung.Ende(ctx);
        // The report is filled only on success; on failure it is cleared.
        if (bericht) *bericht = b;
        return true;
    } catch (const std::exception& e) {
        // Rolled back: nothing was copied.
        if (bericht) *bericht = {};
        TQLNInfo::RegisterException(ctx, e, true);
        return false;
    }
}

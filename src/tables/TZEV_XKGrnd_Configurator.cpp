/*
 * One configurator class serves three kinds of reasons that share one reason table; they are told
 * apart by the code fixed at construction (BEW, WEG or HAG). Resources_Create opens the table.
 * DefineFields then fixes the column positions that every later string line uses. GetFirst and
 * GetNext read this kind's records through FillFields. Before Buchen writes a change inside one
 * posting, BuchenTesten can veto it. HAG reasons differ from the other two kinds: they get extra
 * columns in place of the short designation, they may be deleted, and they are checked for use by
 * tasks before deletion. InitUnit_XKGrnd registers three configurator classes, under BEWG, GRND
 * and HLAG.
 */
#include "TZEV_XKGrnd_Configurator.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/TQLNServerFactory.h"
#include "host/managers/TQLN_AufgabenEditServer.h"
#include "host/records/TGrndFile.h"
#include "host/records/Taufgfile.h"
#include "registry/Triveltaclass.h"

namespace {
const QString CKontext = QStringLiteral("TZEV_XKGrnd_Configurator");
// Builds the label for error reports; for example, Kontext("GetFirst") gives
// "TZEV_XKGrnd_Configurator.GetFirst".
QString Kontext(const char* operation) { return CKontext + QLatin1Char('.') + QLatin1String(operation); }
}  // namespace

// The text serves as both the key value and the filter of the table. A value outside the three
// cases gives an empty string.
QString TZEV_XKGrnd_Configurator::KuerzelText() const {
    switch (FKuerzel) {
        case grndBEW: return QStringLiteral("BEW");
        case grndWEG: return QStringLiteral("WEG");
        case grndHAG: return QStringLiteral("HAG");
    }
    return {};
}

TZEV_XKGrnd_Configurator::TZEV_XKGrnd_Configurator(TZEV_GrndKuerzel kuerzel) : FKuerzel(kuerzel) {}
TZEV_XKGrnd_Configurator::~TZEV_XKGrnd_Configurator() = default;

void TZEV_XKGrnd_Configurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    // The table is owned here. Every read and write method dereferences it, so they all need
    // Resources_Create to have run first.
    FGrndFile = std::make_unique<TGrndFile>();
    FGrndFile->Open(2, -1);
}

void TZEV_XKGrnd_Configurator::Resources_InitF() {
    // Every index is reset to -1 because each kind defines only some columns. The HAG-only indices
    // stay -1 for BEW and WEG, and the short designation stays -1 for HAG.
    FFieldIndKuerzel = FFieldIndRnr = FFieldIndLnr = FFieldIndSnr = FFieldIndLangBez = FFieldIndKurzBez = -1;
    FFieldIndPrioritaet = FFieldIndReihenfolge = FFieldIndNurAufgabe = FFieldIndAktiv = -1;
    TXKAllgTabConfigurator::Resources_InitF();
}

void TZEV_XKGrnd_Configurator::Resources_Destroy() {
    // Each release step has its own try block, so a failure while releasing the task server still
    // lets the table be closed. The base cleanup and FehlerTerminate run after both steps.
    try {
        TQLNServerFactory::ServerFreigeben(FAufgabenServer);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Kontext("Resources_Destroy"), e, false);
    }
    try {
        if (FGrndFile) FGrndFile->Close();
        FGrndFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Kontext("Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(Kontext("Resources_Destroy"));
}

void TZEV_XKGrnd_Configurator::DefineFields() {
    // Columns are added in list order: the code, the three id parts and the long designation, then
    // either the short designation or the three HAG fields, then the active flag. FillFields must
    // append its values in exactly this order.
    FFieldIndKuerzel = AddStringField(QStringLiteral("KUERZEL"), QStringLiteral("Art"), false, false, false, false, 3, 3,
                                      QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndRnr = AddIntegerField(QStringLiteral("ID_RNr"), QStringLiteral("Rechner"), false, false, 0, 0);
    FFieldIndLnr = AddIntegerField(QStringLiteral("ID_LNr"), QStringLiteral("laufende Nummer"), false, false, 0, 0);
    FFieldIndSnr = AddIntegerField(QStringLiteral("ID_SNr"), QStringLiteral("Unternummer"), false, false, 0, 0);
    FFieldIndLangBez = AddStringField(QStringLiteral("LANGBEZ"), QStringLiteral("Bezeichnung"), true, false, false, false,
                                      1, TGrndFile::CLangBezLaenge, QString(), QString(), TEditCharCase::ecNormal);
    if (!IstHAG()) {
        FFieldIndKurzBez = AddStringField(QStringLiteral("KURZBEZ"), QStringLiteral("Kurzbezeichnung"), true, false,
                                          false, false, 1, TGrndFile::CKurzBezLaenge, QString(), QString(),
                                          TEditCharCase::ecNormal);
    } else {
        // Short column captions; the single form explains them (EditLabels).
        FFieldIndPrioritaet = AddBooleanField(QStringLiteral("PRIORITAET"), QStringLiteral("eilt"), true);
        FFieldIndReihenfolge =
            AddIntegerField(QStringLiteral("REIHENFOLGE"), QStringLiteral("Reihenfolge"), true, false, 1, 9);
        FFieldIndNurAufgabe =
            AddBooleanField(QStringLiteral("NURAUFGABE"), QStringLiteral("ohne Filialaustausch"), true);
    }
    FFieldIndAktiv = AddBooleanField(QStringLiteral("AKTIV"), QStringLiteral("aktiv"), true);
    // The grid key is the code plus the id trio. These are the same fields that Lese puts on the
    // primary index.
    SetzeSchluessel({FFieldIndKuerzel, FFieldIndRnr, FFieldIndLnr, FFieldIndSnr});
}

void TZEV_XKGrnd_Configurator::EditLabels(int index, QString& caption) {
    // Indices of -1 belong to columns this kind does not have. Returning early for them means they
    // can never match one of the HAG captions below.
    if (index < 0) return;
    if (index == FFieldIndPrioritaet) caption = QStringLiteral("eilt (Hinweis bei Aufgabe)");
    else if (index == FFieldIndReihenfolge) caption = QStringLiteral("Reihenfolge (1 = zuerst, 9 = zuletzt)");
    else if (index == FFieldIndNurAufgabe) caption = QStringLiteral("Umlagerung OHNE Filialaustausch");
}

void TZEV_XKGrnd_Configurator::SetAllowedModes() {
    TXKAllgTabConfigurator::SetAllowedModes();
    // Delete is kept only for HAG, which agrees with CodeErlaubt. Print is removed for every kind.
    if (!IstHAG()) FAllowedModes.remove(xkefDelete);
    FAllowedModes.remove(xkefPrint);
}

void TZEV_XKGrnd_Configurator::FillFields(QStringList& line) const {
    const TGrndFile& f = *FGrndFile;
    // Guards against turning an unpositioned record buffer into a line.
    if (!f.HatAktuellenSatz())
        TQLNInfo::FehlerRaise(Kontext("FillFields"), QStringLiteral("Die Datei %1 ist nicht positioniert.").arg(f.Tabelle()));
    const TIntTrio id = f.Id.GetWert();
    // The two flag columns become J/N text through BoolToJN, and the id parts become decimal text.
    // For example, id {3,120,0} gives "3", "120", "0".
    line << f.Kuerzel.GetWert() << QString::number(id.A) << QString::number(id.B) << QString::number(id.C)
         << f.LangBez.GetWert();
    if (!IstHAG())
        line << f.KurzBez.GetWert();
    else
        line << BoolToJN(f.Prioritaet.GetWert()) << QString::number(f.Reihenfolge.GetWert())
             << BoolToJN(f.NurAufgabe.GetWert());
    line << BoolToJN(f.Aktiv.GetWert());
}

bool TZEV_XKGrnd_Configurator::GetFirst(QStringList& line) {
    try {
        line.clear();
        TGrndFile& f = *FGrndFile;
        // The buffer, extended filters and index are reset first, so nothing from an earlier read
        // or write carries over. The code is then set both as the key value and as the filter
        // before the first read.
        f.ClearBuffer();
        f.ExtendedFilterClear();
        f.SetIndex(f.IndexPrimaer);
        f.Kuerzel.SetKeyWert(KuerzelText());
        f.Kuerzel.SetFilter(KuerzelText());
        if (!f.Get_ge_extMode()) return false;
        FillFields(line);
        return true;
    } catch (const std::exception& e) {
        // A read error is registered and then reported as the end of the list, so it does not
        // propagate to the grid.
        TQLNInfo::RegisterException(Kontext("GetFirst"), e, true);
        return false;
    }
}

bool TZEV_XKGrnd_Configurator::GetNext(QStringList& line) {
    try {
        line.clear();
        // Depends on the index, filter and position that GetFirst left behind, so GetFirst must be
        // called before the first GetNext.
        if (!FGrndFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Kontext("GetNext"), e, true);
        return false;
    }
}

void TZEV_XKGrnd_Configurator::FillNewLine(QStringList& line) {
    TXKAllgTabConfigurator::FillNewLine(line);
    // A new line gets this kind's code and "J" for active. HAG lines also get "N" for both flags
    // and order 5, which is the middle of the allowed range 1 to 9.
    line[FFieldIndKuerzel] = KuerzelText();
    line[FFieldIndAktiv] = QStringLiteral("J");
    if (IstHAG()) {
        line[FFieldIndPrioritaet] = QStringLiteral("N");
        line[FFieldIndReihenfolge] = QStringLiteral("5");
        line[FFieldIndNurAufgabe] = QStringLiteral("N");
    }
}

bool TZEV_XKGrnd_Configurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    // The only-task flag stays as it was set: show it locked instead of refusing the change.
    return index != FFieldIndNurAufgabe;
}

// The id comes from the three id columns of a line. Each part is converted by AlsZahl, with 0
// passed as its fallback.
TIntTrio TZEV_XKGrnd_Configurator::IdVon(const QStringList& line) const {
    return {AlsZahl(line.value(FFieldIndRnr), 0), AlsZahl(line.value(FFieldIndLnr), 0),
            AlsZahl(line.value(FFieldIndSnr), 0)};
}

bool TZEV_XKGrnd_Configurator::CodeErlaubt(const QString& code) const {
    // Insert and update are allowed for every kind. Delete is allowed only for HAG; for example, a
    // WEG line with wrdonDelete gives false.
    return code == wrdonInsert || code == wrdonUpdate || (IstHAG() && code == wrdonDelete);
}

bool TZEV_XKGrnd_Configurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        if (!CodeErlaubt(code)) {
            // Message 1141 is filled with the form caption and the actions this kind allows.
            TQLNInfo::ShowMeldung(mkHinweis,
                                  {FormCaptionEinzelansicht(), IstHAG() ? QStringLiteral("angelegt, geändert oder gelöscht")
                                                                        : QStringLiteral("angelegt oder geändert")},
                                  QStringLiteral("TRIVELTA"), 1141);
            return false;
        }
        if (code == wrdonUpdate) {
            if (!IstHAG()) {
                // One of the two designations must stay, so that the reason can still be recognised.
                const bool langAnders =
                    alt.value(FFieldIndLangBez).compare(neu.value(FFieldIndLangBez), Qt::CaseInsensitive) != 0;
                const bool kurzAnders =
                    alt.value(FFieldIndKurzBez).compare(neu.value(FFieldIndKurzBez), Qt::CaseInsensitive) != 0;
                if (langAnders && kurzAnders) return false;
            } else if (JNToBool(alt.value(FFieldIndNurAufgabe)) != JNToBool(neu.value(FFieldIndNurAufgabe))) {
                return false;
            }
        }
        if (code == wrdonDelete) {
            if (!IstHAG()) return false;
            // The task server is created on the first delete only. It is then kept and reused
            // until Resources_Destroy releases it.
            if (!FAufgabenServer) FAufgabenServer = TQLNServerFactory::AufgabenEditServer_GoC();
            // Asks whether any handlager-request task uses the reason with the old line's id. If
            // one does, message 1142 is shown and the delete is refused.
            if (FAufgabenServer->ObjekteVerwendet(IQLN_AufgabenEditServer::CObjektGrund,
                                                  Taufgfile::CArtHandlagerAnforderung, {IdVon(alt)})) {
                TQLNInfo::ShowMeldung(mkHinweis,
                                      {QStringLiteral("Der Anforderungsgrund"), QStringLiteral("gelöscht"),
                                       QStringLiteral("er noch verwendet wird")},
                                      QStringLiteral("TRIVELTA"), 1142);
                return false;
            }
        }
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(Kontext("BuchenTesten"), e, true);
    }
    return result;
}

// Reads exactly one record, by code and id, and leaves the buffer positioned for an update or a
// delete.
bool TZEV_XKGrnd_Configurator::Lese(const TIntTrio& id) {
    TGrndFile& f = *FGrndFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Kuerzel.SetKeyWert(KuerzelText());
    f.Id.SetKeyWert(id);
    return f.Get_eq();
}

// Only the non-key columns are set here. The code and the id come from Buchen on insert, or from
// the record read by Lese.
void TZEV_XKGrnd_Configurator::SetzeWerte(const QStringList& neu) {
    TGrndFile& f = *FGrndFile;
    f.LangBez.SetWert(neu.value(FFieldIndLangBez));
    if (!IstHAG()) {
        f.KurzBez.SetWert(neu.value(FFieldIndKurzBez));
    } else {
        f.Prioritaet.SetWert(JNToBool(neu.value(FFieldIndPrioritaet)));
        f.Reihenfolge.SetWert(AlsZahl(neu.value(FFieldIndReihenfolge), 0));
        f.NurAufgabe.SetWert(JNToBool(neu.value(FFieldIndNurAufgabe)));
    }
    f.Aktiv.SetWert(JNToBool(neu.value(FFieldIndAktiv)));
}

void TZEV_XKGrnd_Configurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    if (!CodeErlaubt(code))
        throw Exception(QStringLiteral("Invalid wrdon-KZ for ") + KuerzelText() + QLatin1Char(' ') + code);
    TGrndFile& f = *FGrndFile;
    QLNBuchung buchung(1, Kontext("Buchen"));
    f.ClearBuffer();
    if (code == wrdonInsert) {
        // The reason's id is the posting's protocol number on this computer.
        const qint64 prot = buchung.ProtokollId();
        // The protocol number is 64-bit, but it goes into a qint32 id part. A number above the
        // integer field's maximum would not fit, so the insert throws instead of truncating it.
        if (prot > TDatenfeld_Integer::CMaxWert) throw Exception(QStringLiteral("No protocol id for a reason available!"));
        f.SetIndex(f.IndexPrimaer);
        f.Kuerzel.SetWert(KuerzelText());
        // The id is made of the computer id, the protocol number and 0. For example, computer 7
        // with protocol 1234 gives {7,1234,0}.
        f.Id.SetWert({TQLNProgramm::GetRId(), qint32(prot), 0});
        SetzeWerte(neu);
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        // If the record is no longer found, nothing is written, but the posting still ends
        // normally. The same holds for delete.
        if (Lese(IdVon(alt))) {
            SetzeWerte(neu);
            f.Write(wrdonUpdate);
        }
    } else if (code == wrdonDelete) {
        if (Lese(IdVon(alt))) f.Write(wrdonDelete);
    }
    buchung.Ende(Kontext("Buchen"));
}

void InitUnit_XKGrnd() {
    static int zaehler = 0;
    // Only the first call registers the three configurators; every later call returns at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TZEV_XKBewg_Configurator>(), QStringLiteral("BEWG"), QStringLiteral("Bewegungsgründe"),
                           QStringLiteral("Legen Sie hier die Gründe fest, die bei Warenbewegungen wie Umbuchungen, "
                                          "Bruch oder Inventurdifferenzen angegeben werden. Gründe können nicht "
                                          "gelöscht, aber deaktiviert werden."),
                           QStringLiteral("Bewegung, Grund, Bestand, Umbuchung, Lager"));
    RegisterXKConfigurator(XKClass<TZEV_XKWeg_Configurator>(), QStringLiteral("GRND"), QStringLiteral("Wertänderungsgründe"),
                           QStringLiteral("Legen Sie hier die Gründe fest, die bei Wertänderungen von Artikeln, etwa "
                                          "Preisänderungen oder Abwertungen, angegeben werden. Gründe können nicht "
                                          "gelöscht, aber deaktiviert werden."),
                           QStringLiteral("Wertänderung, Grund, Preis, Abwertung"));
    RegisterXKConfigurator(XKClass<TZEV_XKHAG_Configurator>(), QStringLiteral("HLAG"),
                           QStringLiteral("Handlageranforderungsgründe"),
                           QStringLiteral("Legen Sie hier die Gründe fest, aus denen Filialen Ware beim Handlager "
                                          "anfordern, mit Dringlichkeit und Reihenfolge der Bearbeitung."),
                           QStringLiteral("Handlager, Anforderung, Grund, Umlagerung, Aufgabe, Filiale"));
}

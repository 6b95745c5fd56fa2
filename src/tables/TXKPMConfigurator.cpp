/*
 * Maintains price-reduction reasons as type "P" records of Tgmerfile, keyed by computer number and
 * running number. Resources_InitF decides whether discounts go to accounts. That flag adds the
 * KONTO column in DefineFields and decides whether FillFields, BuchenTesten and FillFormat handle
 * an account. The Format field holds a 15-character account short name followed by a one-letter
 * reduction type. GetFirst and GetNext read rows, and Buchen writes them. When the account is
 * missing for some client, Buchen creates it inside a posting of its own. It then asks, via a
 * zero-delay timer, whether to open the new account in an external program.
 */
#include "TXKPMConfigurator.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TAppExec.h"
#include "host/TIntPair2String.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/TQLNServerFactory.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/managers/TQLN_KontenServer.h"
#include "host/managers/TQLN_MandantenServer.h"
#include "host/records/Tgmerfile.h"
#include "host/records/Trechnerfile.h"
#include "registry/Triveltaclass.h"

#include <QTimer>

namespace {
// The record type that separates these reasons from other records of the file. It serves as the
// read filter in GetFirst and as the first key part in NaechsteLnr and Lese.
const QString CTyp = QStringLiteral("P");
// This is stored in place of an empty account, so the account part of Format is never blank.
// FillFields turns it back into an empty cell.
const QString CLeer = QStringLiteral("LEER");
// The width of the account part of Format. The type letter sits right after it, at position 15.
constexpr int CKontoLaenge = 15;
// The external program that KontoBearbeitung starts to edit an account.
const QString CProgramm = QStringLiteral("PEXURO.EXE");
}  // namespace

TXKPMConfigurator::TXKPMConfigurator() = default;
TXKPMConfigurator::~TXKPMConfigurator() = default;

// The base resources come first. FNachBuchung only serves as the context object of the deferred
// question in Buchen.
void TXKPMConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FGmerFile = std::make_unique<Tgmerfile>();
    FAppExec = std::make_unique<TAppExec>();
    FNachBuchung = std::make_unique<QObject>();
}

// Walks all computer records by the primary index and stops at the first computer whose "VERKNACH"
// parameter reads as yes. It returns true if any computer posts discounts to accounts.
bool TXKPMConfigurator::LeseComputerMitNachlass() {
    Trechnerfile rechner;
    rechner.Open(254, -1);
    rechner.ClearBuffer();
    rechner.SetIndex(rechner.IndexPrimaer);
    bool gefunden = false;
    for (bool ok = rechner.Get_first(); ok && !gefunden; ok = rechner.Get_next())
        gefunden = JNToBool(TParameter::StringParamRead(QStringLiteral("VERKNACH"), rechner.Rnr.GetWert()));
    rechner.Close();
    return gefunden;
}

// With the account column absent, FFieldIndKonto stays -1, so EditLabels and Konto never match it.
// If reading the computers fails, the error is logged and accounts are treated as off.
void TXKPMConfigurator::Resources_InitF() {
    FFieldIndRnr = FFieldIndLnr = FFieldIndBezeichnung = FFieldIndArt = FFieldIndKonto = -1;
    try {
        FNachlassAufKonto = LeseComputerMitNachlass();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_InitF"), e, true);
        FNachlassAufKonto = false;
    }
    TXKAllgTabConfigurator::Resources_InitF();
    FGmerFile->OpenNew(-1);
}

// A failing close is logged without raising, so the base cleanup and FehlerTerminate still run.
void TXKPMConfigurator::Resources_DoneF() {
    try {
        if (FGmerFile) FGmerFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKPMConfigurator.Resources_DoneF"));
}

// Each release sits in its own try block, so one failing release does not skip the rest. Resetting
// FNachBuchung first drops a question still waiting on the timer before the servers it would use
// are released.
void TXKPMConfigurator::Resources_Destroy() {
    try {
        FNachBuchung.reset();  // a question not yet asked is dropped with it
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_Destroy"), e, false);
    }
    try {
        TQLNServerFactory::ServerFreigeben(FKontenServer);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_Destroy"), e, false);
    }
    try {
        TQLNServerFactory::ServerFreigeben(FMandantenServer);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_Destroy"), e, false);
    }
    try {
        FAppExec.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_Destroy"), e, false);
    }
    try {
        FGmerFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKPMConfigurator.Resources_Destroy"));
}

void TXKPMConfigurator::DefineFields() {
    // RNR and LNR form the key, set by SetzeSchluessel at the end.
    FFieldIndRnr = AddIntegerField(QStringLiteral("RNR"), QStringLiteral("Rechner"), false, false, 0, 0);
    FFieldIndLnr = AddIntegerField(QStringLiteral("LNR"), QStringLiteral("laufende Nummer"), false, false, 0, 0);
    FFieldIndBezeichnung = AddStringField(QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung"), true, false,
                                          false, false, 3, 40, QString(), QString(), TEditCharCase::ecNormal);
    // " " (no particular type) is a choice too: not required.
    FFieldIndArt = AddStringField(QStringLiteral("ART"), QStringLiteral("Art der Preisminderung"), true, true, false,
                                  false, 0, 1, QString(), QString(), TEditCharCase::ecNormal);
    // The account column exists only when discounts are posted to accounts. FillFields appends its
    // cell only in that case, so the row keeps the same length as the column list.
    if (FNachlassAufKonto)
        FFieldIndKonto = AddStringField(QStringLiteral("KONTO"), QStringLiteral("Erlösminderungskonto"), true, false,
                                        false, false, 3, CKontoLaenge, QString(), QString(), TEditCharCase::ecUpperCase);
    SetzeSchluessel({FFieldIndRnr, FFieldIndLnr});
}

void TXKPMConfigurator::EditLabels(int index, QString& caption) {
    // The index >= 0 test keeps a -1 index from matching when there is no account column.
    if (index >= 0 && index == FFieldIndKonto) caption = QStringLiteral("Eingabe Kontenkürzel");
}

// With zurAnzeige true, a stored letter becomes its display text: "K" gives "Kundenrabatt". With
// false, display text becomes the letter: "Kundenrabatt" gives "K". A value in neither list gives
// " ".
QString TXKPMConfigurator::Datei2Anzeige(const QString& wert, bool zurAnzeige) {
    // Anything else, a blank among them, is "no particular type".
    const QStringList gespeichert{QStringLiteral("P"), QStringLiteral("K")};
    const QStringList angezeigt{QStringLiteral("Personalrabatt"), QStringLiteral("Kundenrabatt")};
    const int i = (zurAnzeige ? gespeichert : angezeigt).indexOf(wert.trimmed());
    if (i < 0) return QStringLiteral(" ");
    return zurAnzeige ? angezeigt[i] : gespeichert[i];
}

void TXKPMConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    // The choices are the display texts of Datei2Anzeige plus a blank. Every other column gets an
    // empty list.
    if (index == FFieldIndArt) liste = QStringList{QStringLiteral(" "), QStringLiteral("Personalrabatt"), QStringLiteral("Kundenrabatt")};
}

// Fills the cells in the column order of DefineFields. For example, Format "KASSE" padded to 15
// characters plus "P" gives type "Personalrabatt" and account "KASSE". A "LEER" prefix gives an
// empty account cell.
void TXKPMConfigurator::FillFields(QStringList& line) const {
    const Tgmerfile& f = *FGmerFile;
    const QString format = f.Format.GetWert();
    line << QString::number(f.Rnr.GetWert()) << QString::number(f.Lnr.GetWert()) << f.Bezeichnung.GetWert()
         << Datei2Anzeige(format.mid(CKontoLaenge, 1), true);
    if (FNachlassAufKonto) {
        const QString konto = format.left(CKontoLaenge).trimmed();
        line << (konto == CLeer ? QString() : konto);
    }
}

// Starts a filtered scan from the beginning of the primary index. GetNext continues from the file
// position left here, so no other read of FGmerFile should come between them.
bool TXKPMConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKPMConfigurator.GetFirst", [&] {
        line.clear();
        FGmerFile->ClearBuffer();
        FGmerFile->ExtendedFilterClear();
        FGmerFile->SetIndex(FGmerFile->IndexPrimaer);
        FGmerFile->Typ.SetFilter(CTyp);
        if (!FGmerFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKPMConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKPMConfigurator.GetNext", [&] {
        line.clear();
        if (!FGmerFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

// A delete is never refused here. An insert or update needs a non-blank description and, with
// accounts on, a non-blank account. An exception is logged and yields false.
bool TXKPMConfigurator::BuchenTesten(const QString& code, const QStringList&, const QStringList& neu) {
    bool result = false;
    try {
        if (code != wrdonDelete) {
            if (neu.value(FFieldIndBezeichnung).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Bezeichnung für den Preisminderungsgrund ein."));
            if (FNachlassAufKonto && neu.value(FFieldIndKonto).trimmed().isEmpty())
                return Ablehnen(QStringLiteral("Bitte geben Sie eine Kurzbezeichnung für das Erlösminderungskonto ein."));
        }
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

QString TXKPMConfigurator::Konto(const QStringList& neu) const {
    // Short names are upper case, as the field is typed.
    return FNachlassAufKonto ? neu.value(FFieldIndKonto).trimmed().toUpper() : QString();
}

// For example, account "kasse" and type "Kundenrabatt" give "KASSE" padded to 15 characters
// followed by "K". An empty account gives "LEER" padded the same way. Names longer than 15
// characters are cut.
QString TXKPMConfigurator::FillFormat(const QStringList& neu) const {
    QString konto = Konto(neu);
    if (konto.isEmpty()) konto = CLeer;
    return konto.leftJustified(CKontoLaenge, QLatin1Char(' '), true) + Datei2Anzeige(neu.value(FFieldIndArt), false);
}

// Get_le at (P, this computer, highest integer) lands on this computer's highest running number.
// If the existing numbers are 1, 2 and 7, it finds 7 and returns 8. With no record, it returns 1.
// If the highest value is already taken, it throws, since no number is left.
int TXKPMConfigurator::NaechsteLnr() {
    // As for label formats: the record before the highest possible number of this computer.
    Tgmerfile& f = *FGmerFile;
    const int rnr = TQLNProgramm::GetRId();
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Typ.SetKeyWert(CTyp);
    f.Rnr.SetKeyWert(rnr);
    f.Lnr.SetKeyWert(TDatenfeld_Integer::CMaxWert);
    // Get_le may land on a record of another type or computer, which means this computer has none
    // yet.
    if (f.Get_le() && f.Typ.GetWert() == CTyp && f.Rnr.GetWert() == rnr) {
        if (f.Lnr.GetWert() == TDatenfeld_Integer::CMaxWert)
            throw Exception(QStringLiteral("No Lfd GMERFile typ P available!"));
        return f.Lnr.GetWert() + 1;
    }
    return 1;
}

// An exact key lookup. On success, the buffer holds the record, so Write can update or delete it.
bool TXKPMConfigurator::Lese(int rnr, int lnr) {
    Tgmerfile& f = *FGmerFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Typ.SetKeyWert(CTyp);
    f.Rnr.SetKeyWert(rnr);
    f.Lnr.SetKeyWert(lnr);
    return f.Get_eq();
}

// The servers are fetched on first use and kept until Resources_Destroy. The loop visits each
// client until Mandant_GoCiN fails. With anlegen false, it returns false at the first client that
// lacks the account. With anlegen true, it creates the account in each client that lacks it and
// then returns true. With no clients at all, the result is true.
bool TXKPMConfigurator::KontoVorhanden(const QString& konto, bool anlegen) {
    if (!FMandantenServer) FMandantenServer = TQLNServerFactory::Mandantenserver_GoC();
    if (!FKontenServer) FKontenServer = TQLNServerFactory::Kontenserver_GoC();
    const QString kurzname = konto.trimmed();
    TQLN_MandantInfo m;
    for (int i = 0; FMandantenServer->Mandant_GoCiN(i, m); ++i) {
        if (FKontenServer->KontoVorhanden(m.Id, kurzname)) continue;
        if (!anlegen) return false;
        TskSatz satz;
        satz.Mandant = m.Id;
        satz.Text1 = kurzname;
        satz.Text2 = QString();
        satz.Text3 = kurzname;
        satz.Kennzeichen = {QChar('G'), QChar('E'), QChar('N'), QChar('A'), QChar('P'), QChar(' ')};
        FKontenServer->Konto_Anlegen(satz);
    }
    return true;
}

// Starts the program from the "FERTIG" directory in mode E for one client and account. The result
// is whatever Starte reports.
bool TXKPMConfigurator::KontoBearbeitung(const TIntPair& mandant, const QString& konto) {
    return FAppExec->Starte(GetDirWwsByName(QStringLiteral("FERTIG")), CProgramm,
                            {QStringLiteral("-Modus=E"), QStringLiteral("-Mandant=") + TIntPair2String(mandant),
                             QStringLiteral("-Konto=") + konto});
}

// Takes FNeuesKonto and clears it first, so the account is handled at most once. It asks only when
// the account now exists for every client, which shows that the posting that created it went
// through.
void TXKPMConfigurator::NeueKontenBearbeiten() {
    const QString konto = FNeuesKonto;
    FNeuesKonto.clear();
    try {
        if (konto.isEmpty() || !KontoVorhanden(konto, false)) return;
        if (!Frage(QStringLiteral("Es wurden ein Konto neu angelegt! Wollen Sie diesem jetzt eine Kontonummer zuordnen "
                                  "oder die Bezeichnung bearbeiten?"),
                   981))
            return;
        TQLN_MandantInfo m;
        for (int i = 0; FMandantenServer->Mandant_GoCiN(i, m); ++i)
            if (!KontoBearbeitung(m.Id, konto)) break;  // the user has been told once
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKPMConfigurator.KontoBearbeitung"), e, true);
    }
}

// A delete removes the record found under the old key. An insert takes the next running number of
// this computer, and an update rereads the old record and quietly does nothing if it is gone. Any
// other code is ignored.
void TXKPMConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Tgmerfile& f = *FGmerFile;
    if (code == wrdonDelete) {
        if (Lese(AlsZahl(alt.value(FFieldIndRnr), 0), AlsZahl(alt.value(FFieldIndLnr), 0))) f.Write(wrdonDelete);
        return;
    }
    QString aktion;
    if (code == wrdonInsert) {
        const int lnr = NaechsteLnr();
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Typ.SetWert(CTyp);
        f.Rnr.SetWert(TQLNProgramm::GetRId());
        f.Lnr.SetWert(lnr);
        aktion = wrdonInsert;
    } else if (code == wrdonUpdate) {
        if (!Lese(AlsZahl(alt.value(FFieldIndRnr), 0), AlsZahl(alt.value(FFieldIndLnr), 0))) return;
        aktion = wrdonUpdate;
    } else {
        return;
    }
    f.Bezeichnung.SetWert(neu.value(FFieldIndBezeichnung));
    f.Format.SetWert(FillFormat(neu));
    const QString konto = Konto(neu);
    // With accounts off, or with the account present for every client, a plain write is enough.
    if (!FNachlassAufKonto || KontoVorhanden(konto, false)) {
        f.Write(aktion);
        return;
    }
    // The buffer is kept: the accounts server works on files of its own.
    QLNBuchung buchung(CBuchungsArt, QStringLiteral("TXKPMConfigurator.Buchen"));
    KontoVorhanden(konto, true);
    f.Write(aktion);
    buchung.Ende(QStringLiteral("TXKPMConfigurator.Buchen"));
    // The question waits until the surrounding posting has committed.
    FNeuesKonto = konto;
    // The zero-delay timer runs the question once control returns to the event loop. Using
    // FNachBuchung as context means the call is dropped if that object is destroyed first.
    QTimer::singleShot(0, FNachBuchung.get(), [this] { NeueKontenBearbeiten(); });
}

// Registers the same class twice: under "PREISMIND" in the table registry and in the settings-tree
// registry.
void InitUnit_XKPM() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    const QString caption = QStringLiteral("Preisminderungsgründe");
    const QString beschreibung =
        QStringLiteral("Legen Sie hier die Gründe fest, die an der Kasse bei einem Verkauf unter dem regulären Preis "
                       "angegeben werden, zum Beispiel Personalrabatt oder Mängelware. Werden Nachlässe auf "
                       "Kundenkonten gebucht, ordnen Sie jedem Grund ein Erlösminderungskonto zu.");
    const QString schlagworte = QStringLiteral("Preisminderung, Rabatt, Nachlass, Grund, Kasse, Erlösminderung, Konto");
    RegisterXKConfigurator(XKClass<TXKPMConfigurator>(), QStringLiteral("PREISMIND"), caption, beschreibung, schlagworte);
    TZEV_ACfg_Registry::RegisterXKConfigurator(XKClass<TXKPMConfigurator>(), 25, schlagworte, beschreibung, caption,
                                               QStringLiteral("PREISMIND"));
}

/*
 * Keeps several tables that share one file of Tgbfile records, each table holding the records
 * whose one-character Kennung is one of its kinds. Each subclass sets FGBKennungen, the visible
 * columns and some captions in its Resources_InitF and then calls the base, which resets the
 * column indices and opens the file. GetFirst and GetNext filter by kind, and FillFields turns a
 * record into display texts. Fuellen and the key lookups turn those texts back, with the same
 * conversions. BuchenTesten checks a posting and Buchen writes it. On delete,
 * BuchenTestenMitVerwendung asks the subclass's NichtLoeschen whether other files still use the
 * number.
 */
#include "TXKGrupBildConfigurator.h"

#include "TXKTabHilfe.h"
#include "host/TParameter.h"
#include "host/TQLNInfo.h"
#include "host/records/TGepzFile.h"
#include "host/records/Tfbdefile.h"
#include "host/records/Tgbfile.h"
#include "host/records/Tguvfile.h"
#include "host/records/Tlartfile.h"
#include "host/records/Tnbafile.h"
#include "registry/Triveltaclass.h"

namespace {
const QString CJ = QStringLiteral("J");
// A blank stands in the lines for an empty one-character field and is stored as such.
const QString CBlank = QStringLiteral(" ");

QString ZeichenVonText(const QString& text) {
    // Takes the first character of the trimmed text, or a blank when nothing is left: " J " gives
    // "J", "" gives " ".
    const QString t = text.trimmed();
    return t.isEmpty() ? CBlank : t.left(1);
}
QString KennungsZeichen(const QString& text) {
    // Turns a kind's display name back into its stored character; a null character gives an empty
    // string.
    const QChar c = CQLN_GB_Kennung2Char(Bez2GBKennung(text));
    return c.isNull() ? QString() : QString(c);
}
// Float texts of the lines with a decimal comma; both separators are read.
double AlsFloat(const QString& text) {
    // "12,5" becomes "12.5" and gives 12.5; a text that cannot be read gives 0.0.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}
// Always two decimals with a comma: 12.5 gives "12,50".
QString FloatText(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

// Whether a record of the file has the number in the field (read-only object of its own).
template <class TFile>
bool HatNummer(const char* feld, int nummer) {
    // Its own object, so the configurator's FGbFile and its cursor are left untouched.
    TFile datei;
    datei.Open(254, -1);
    datei.ClearBuffer();
    datei.ExtendedFilterClear();
    datei.SetIndex(0);
    TDatenfeld* f = datei.FeldByName(QString::fromLatin1(feld));
    // Minimum and maximum are both the number, so the filter matches that value exactly.
    f->SetFilterMinVariant(nummer);
    f->SetFilterMaxVariant(nummer);
    datei.ExtendedMaxReceive_Set(1);
    const bool da = datei.Get_exists_extMode();
    datei.Close();
    return da;
}
}  // namespace

// --- base ------------------------------------------------------------------

TXKGrupBildConfigurator::TXKGrupBildConfigurator() = default;
TXKGrupBildConfigurator::~TXKGrupBildConfigurator() = default;

void TXKGrupBildConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    // Only the file object is made here; it is opened in Resources_InitF.
    FGbFile = std::make_unique<Tgbfile>();
}

void TXKGrupBildConfigurator::Resources_InitF() {
    // Every index is reset before the base's InitF, so none from an earlier run survives until
    // DefineFields assigns it.
    FFieldIndKennung = FFieldIndRechtsfaehig = FFieldIndGrupBildTyp = FFieldIndBezeichnung = FFieldIndAenderbar = -1;
    FFieldIndStatus = FFieldIndLohnarttyp = FFieldIndWirtsjahr = FFieldIndProdStd = FFieldIndKennzeichen = -1;
    FFieldIndSollzeit = FFieldIndVorstandsamt = FFieldIndFiller = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    // By this point FGBKennungen and the visibility flags are already set, because each subclass
    // sets them before calling this method.
    FGbFile->OpenNew(-1);
}

void TXKGrupBildConfigurator::Resources_DoneF() {
    try {
        // A failing Close is logged only, so the base's DoneF and FehlerTerminate still run.
        if (FGbFile) FGbFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKGrupBildConfigurator.Resources_DoneF"));
}

void TXKGrupBildConfigurator::Resources_Destroy() {
    try {
        FGbFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKGrupBildConfigurator.Resources_Destroy"));
}

void TXKGrupBildConfigurator::DefineFields() {
    // Wraps AddStringField with the arguments common to every text column here.
    const auto text = [&](const char* name, const QString& caption, bool visible, bool werte, int min, int max,
                          const QString& erlaubt, TEditCharCase cc) {
        return AddStringField(QString::fromLatin1(name), caption, visible, werte, false, false, min, max, QString(),
                              erlaubt, cc);
    };
    const TEditCharCase normal = TEditCharCase::ecNormal;
    const TEditCharCase gross = TEditCharCase::ecUpperCase;
    // Visibility and some captions come from the subclass's flags; the order of the columns here
    // is the order in which FillFields appends values.
    FFieldIndKennung = text("KENNUNG", QStringLiteral("Kennung"), FFieldKennungVisible, true, 1, 30, QString(), normal);
    FFieldIndRechtsfaehig =
        text("RECHTSFAEHIG", QStringLiteral("Rechtsfähig"), FFieldRechtsf_higVisible, true, 1, 1, QString(), normal);
    FFieldIndGrupBildTyp = text("GBTYP", FFieldGrupBildTypName, FFieldGrupBildTypVisible, false, 0, 4,
                                QStringLiteral("0123456789"), normal);
    FFieldIndBezeichnung = text("NAME", QStringLiteral("Bezeichnung"), FFieldBezeichnungVisible, false, 0, 40, QString(), normal);
    FFieldIndAenderbar = AddBooleanField(QStringLiteral("AENDERBAR"), QStringLiteral("Änderbar"), FFieldAenderbarVisible);
    FFieldIndStatus = text("STATUS", FFieldStatusName, FFieldStatusVisible, false, 0, 10, QString(), normal);
    FFieldIndLohnarttyp = text("LOHNARTTYP", QStringLiteral("Lohnarttyp"), FFieldLohnarttypVisible, true, 1, 30, QString(), gross);
    FFieldIndWirtsjahr = AddBooleanField(QStringLiteral("WIRTSJAHR"), QStringLiteral("Wirtschaftsjahr erforderlich?"),
                                         FFieldWirtsjahrVisible);
    FFieldIndProdStd = AddBooleanField(QStringLiteral("PRODSTD"), QStringLiteral("Geht in prod. Stundensatz ein?"),
                                       FFieldProdStdVisible);
    FFieldIndKennzeichen =
        text("KENNZEICHEN", QStringLiteral("Kennzeichen"), FFieldKennzeichenVisible, true, 1, 1, QString(), gross);
    FFieldIndSollzeit = AddFloatField(QStringLiteral("SOLLZEIT"), QStringLiteral("Sollzeit"), FFieldSollzeitVisible, 4, 2);
    FFieldIndVorstandsamt =
        AddBooleanField(QStringLiteral("VORSTANDSAMT"), QStringLiteral("Vorstandsamt"), FFieldVorstandsamtVisible);
    FFieldIndFiller = text("FILLER", FFieldFillerName, FFieldFillerVisible, false, 0, 8, QString(), normal);
    // The key is kind, legal-capacity flag and number, the same three fields SatzSuchen and the
    // insert check look up.
    SetzeSchluessel({FFieldIndKennung, FFieldIndRechtsfaehig, FFieldIndGrupBildTyp});
}

int TXKGrupBildConfigurator::SetCount() {
    try {
        // A failing count is logged and gives -1.
        return int(FGbFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.SetCount"), e, true);
        return -1;
    }
}

bool TXKGrupBildConfigurator::Passt() const {
    const QString k = FGbFile->Kennung.GetWert();
    // A record passes only if its Kennung is exactly one character and maps to one of this table's
    // kinds; the range filter in GetFirst can also let through characters of other kinds.
    return k.size() == 1 && FGBKennungen.Contains(Char2GBKennung(k.at(0)));
}

void TXKGrupBildConfigurator::FillFields(QStringList& line) const {
    const Tgbfile& f = *FGbFile;
    const QString kennung = f.Kennung.GetWert();
    const QString lohnart = Tgbfile::LohnartTypEintrag(f.LohnartTyp.GetWert());
    // An empty stored Kennung is mapped through -1; empty one-character fields show as a blank,
    // booleans as J or N, and the target time with a decimal comma.
    line << CQLN_GB_Kennung2Bez(kennung.isEmpty() ? -1 : Char2GBKennung(kennung.at(0)))
         << (f.Rechtsf.GetWert().isEmpty() ? CBlank : f.Rechtsf.GetWert()) << QString::number(f.GbTyp.GetWert())
         << f.Bezeichnung.GetWert() << f.Aenderbar.GetWert() << f.Status.GetWert()
         << (lohnart.isEmpty() ? CBlank : lohnart) << BoolToJN(f.WirtsJahr.GetWert()) << BoolToJN(f.ProdStd.GetWert())
         << (f.Kennzeichen.GetWert().isEmpty() ? CBlank : f.Kennzeichen.GetWert()) << FloatText(f.Sollzeit.GetWert())
         << BoolToJN(f.Vorstandsamt.GetWert()) << f.Filler.GetWert();
}

bool TXKGrupBildConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKGrupBildConfigurator.GetFirst", [&] {
        line.clear();
        Tgbfile& f = *FGbFile;
        f.ClearBuffer();
        f.ExtendedFilterClear();
        f.SetIndex(f.IndexPrimaer);
        // One kind: equality. Several: the range of their characters (text is
        // ordered by code point), the others skipped while reading.
        const QList<int> kinds = FGBKennungen.Liste();
        if (kinds.isEmpty()) return false;
        QString min, max;
        // The filter bounds are the smallest and largest characters by code point: for 'K', 'P'
        // and 'b' that gives "K" to "b", which also covers 'L' and 'c', and Passt drops those.
        for (int k : kinds) {
            const QString c(CQLN_GB_Kennung2Char(k));
            if (min.isEmpty() || c < min) min = c;
            if (max.isEmpty() || c > max) max = c;
        }
        if (min == max) {
            f.Kennung.SetFilter(min);
        } else {
            f.Kennung.SetFilterMinMax(min, max);
        }
        // Records of other kinds inside the range are skipped; the first fitting one fills the
        // line.
        for (bool ok = f.Get_first_extMode(); ok; ok = f.Get_next_extMode()) {
            if (!Passt()) continue;
            FillFields(line);
            return true;
        }
        return false;
    });
}

bool TXKGrupBildConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKGrupBildConfigurator.GetNext", [&] {
        line.clear();
        // This continues from the cursor and filter left by GetFirst or by the previous GetNext,
        // and skips non-fitting records the same way.
        for (bool ok = FGbFile->Get_next_extMode(); ok; ok = FGbFile->Get_next_extMode()) {
            if (!Passt()) continue;
            FillFields(line);
            return true;
        }
        return false;
    });
}

int TXKGrupBildConfigurator::FindeFreienGrupBildTyp(QChar kennung) {
    // Its own object, so the filters set here leave the configurator's file and cursor alone.
    Tgbfile gb;
    gb.Open(254, -1);
    int hoechste = 0;
    // Numbers count per kind across all three legal-capacity values, so the highest of the three
    // is taken: last numbers 4, 9 and none give 10, and an empty kind gives 1.
    for (const QString& rechtsf : {CJ, QStringLiteral("N"), CBlank}) {
        gb.ClearBuffer();
        gb.ExtendedFilterClear();
        gb.SetIndex(gb.IndexPrimaer);
        gb.Kennung.SetFilter(QString(kennung));
        gb.Rechtsf.SetFilter(rechtsf);
        if (gb.Get_last_extMode()) hoechste = qMax(hoechste, int(gb.GbTyp.GetWert()));
    }
    gb.Close();
    return hoechste + 1;
}

void TXKGrupBildConfigurator::FillNewLine(QStringList& line) {
    TXKAllgTabConfigurator::FillNewLine(line);
    const QList<int> kinds = FGBKennungen.Liste();
    try {
        // The kind is preset to the last one listed; a free number is proposed only when there is
        // exactly one kind, since otherwise the kind may still change.
        if (!kinds.isEmpty()) line[FFieldIndKennung] = CQLN_GB_Kennung2Bez(kinds.last());
        if (kinds.size() == 1)
            line[FFieldIndGrupBildTyp] = QString::number(FindeFreienGrupBildTyp(CQLN_GB_Kennung2Char(kinds.first())));
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.FillNewLine"), e, true);
    }
    // These two are set after the try block, so they hold even if the number lookup throws.
    line[FFieldIndAenderbar] = CJ;
    line[FFieldIndRechtsfaehig] = CBlank;
}

void TXKGrupBildConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    if (index == FFieldIndKennung) {
        for (int k : FGBKennungen.Liste()) liste << CQLN_GB_Kennung2Bez(k);
    } else if (index == FFieldIndRechtsfaehig) {
        // The blank comes first, matching the blank that new lines are given.
        liste = QStringList{CBlank, CJ, QStringLiteral("N")};
    } else if (index == FFieldIndLohnarttyp) {
        liste = Tgbfile::LohnartTypWerte();
    } else if (index == FFieldIndKennzeichen) {
        liste << CBlank;
        // A blank and the letters A to Z, 27 entries; any column not handled here gets an empty
        // list.
        for (char c = 'A'; c <= 'Z'; ++c) liste << QString(QChar::fromLatin1(c));
    }
}

bool TXKGrupBildConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    // An entry marked not changeable opens with every field locked: a change would be refused.
    const QStringList zeile = TXKTabHilfe::BearbeiteteZeile(*this);
    if (!zeile.isEmpty() && zeile.value(FFieldIndAenderbar) != CJ) return false;
    // The three key fields stay locked, because SatzSuchen finds the stored record by them.
    return index != FFieldIndKennung && index != FFieldIndRechtsfaehig && index != FFieldIndGrupBildTyp;
}

void TXKGrupBildConfigurator::Meldung(int nummer) {
    // Shows a hint from the "TRIVELTA" messages, without arguments.
    TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TRIVELTA"), nummer);
}

// Always returns true, so in "benutzt && ZeigeVerwendet()" the hint shows only when benutzt is
// true, and the result is then true.
bool TXKGrupBildConfigurator::ZeigeVerwendet() {
    Meldung(1026);
    return true;
}

bool TXKGrupBildConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        // An entry not marked "J" refuses any change or delete with message 1025, before the other
        // checks run.
        if ((code == wrdonDelete || code == wrdonUpdate) && alt.value(FFieldIndAenderbar) != CJ) {
            Meldung(1025);
            return false;
        }
        if (code == wrdonInsert || code == wrdonUpdate) {
            const int kind = Bez2GBKennung(neu.value(FFieldIndKennung));
            // The kind must be non-empty and one of this table's own kinds (1024); after that the
            // designation must not be empty (1023).
            if (neu.value(FFieldIndKennung).trimmed().isEmpty() || !FGBKennungen.Contains(kind)) {
                Meldung(1024);
                return false;
            }
            if (neu.value(FFieldIndBezeichnung).trimmed().isEmpty()) {
                Meldung(1023);
                return false;
            }
        }
        if (code == wrdonInsert) {
            Tgbfile& f = *FGbFile;
            f.ClearBuffer();
            f.ExtendedFilterClear();
            f.SetIndex(f.IndexPrimaer);
            // The key is built with the same conversions as in Fuellen, so it is compared in the
            // form in which it is stored: a blank for an empty flag and 0 for an unreadable
            // number.
            f.Kennung.SetKeyWert(KennungsZeichen(neu.value(FFieldIndKennung)));
            f.Rechtsf.SetKeyWert(ZeichenVonText(neu.value(FFieldIndRechtsfaehig)));
            f.GbTyp.SetKeyWert(AlsZahl(neu.value(FFieldIndGrupBildTyp), 0));
            if (f.Get_eq()) {
                Meldung(1022);
                return false;
            }
        }
        result = true;
    } catch (const std::exception& e) {
        // After an exception, result is still false, so the posting is refused.
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

// By default nothing blocks a delete; the subclasses that check use of a number override this.
bool TXKGrupBildConfigurator::NichtLoeschen(const QStringList&) { return false; }

bool TXKGrupBildConfigurator::BuchenTestenMitVerwendung(const QString& code, const QStringList& alt,
                                                        const QStringList& neu, bool fehlerIstVerwendung) {
    // The base version is called by name, because the subclasses' BuchenTesten override calls this
    // method, and a virtual call here would loop back into it.
    if (!TXKGrupBildConfigurator::BuchenTesten(code, alt, neu)) return false;
    if (code != wrdonDelete) return true;
    try {
        // Only a delete asks NichtLoeschen, and only after the plain checks have passed.
        return !NichtLoeschen(alt);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKGrupBildConfigurator.NichtLoeschen"), e, true);
        // When the check itself throws, fehlerIstVerwendung decides: true refuses the delete,
        // false allows it.
        return !fehlerIstVerwendung;
    }
}

bool TXKGrupBildConfigurator::SatzSuchen(const QStringList& line) {
    // Positions FGbFile on the stored record for the line's key, with the same text conversions as
    // Fuellen, and returns whether one was found.
    Tgbfile& f = *FGbFile;
    f.ClearBuffer();
    f.ExtendedFilterClear();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(KennungsZeichen(line.value(FFieldIndKennung)));
    f.Rechtsf.SetKeyWert(ZeichenVonText(line.value(FFieldIndRechtsfaehig)));
    f.GbTyp.SetKeyWert(AlsZahl(line.value(FFieldIndGrupBildTyp), 0));
    return f.Get_eq();
}

void TXKGrupBildConfigurator::Fuellen(const QStringList& neu) {
    Tgbfile& f = *FGbFile;
    // The buffer is not cleared here: on insert Buchen clears it first, and on update SatzSuchen
    // has just read the record.
    f.Kennung.SetWert(KennungsZeichen(neu.value(FFieldIndKennung)));
    f.Rechtsf.SetWert(ZeichenVonText(neu.value(FFieldIndRechtsfaehig)));
    f.GbTyp.SetWert(AlsZahl(neu.value(FFieldIndGrupBildTyp), 0));
    f.Bezeichnung.SetWert(neu.value(FFieldIndBezeichnung));
    // The flag is read as J or N and written back as "J" or "N", whatever form the line's text
    // had.
    f.Aenderbar.SetWert(JNToBool(neu.value(FFieldIndAenderbar)) ? CJ : QStringLiteral("N"));
    f.Status.SetWert(neu.value(FFieldIndStatus));
    // The entry "L=laufender Bezug" is stored by its name.
    f.LohnartTyp.SetWert(ZeichenVonText(neu.value(FFieldIndLohnarttyp).section(QLatin1Char('='), 0, 0)));
    f.WirtsJahr.SetWert(JNToBool(neu.value(FFieldIndWirtsjahr)));
    f.ProdStd.SetWert(JNToBool(neu.value(FFieldIndProdStd)));
    f.Kennzeichen.SetWert(ZeichenVonText(neu.value(FFieldIndKennzeichen)));
    f.Sollzeit.SetWert(AlsFloat(neu.value(FFieldIndSollzeit)));
    f.Vorstandsamt.SetWert(JNToBool(neu.value(FFieldIndVorstandsamt)));
    f.Filler.SetWert(neu.value(FFieldIndFiller));
}

void TXKGrupBildConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    Tgbfile& f = *FGbFile;
    if (code == wrdonDelete) {
        // Delete and update find the record by the old line's key; if it is gone, nothing is
        // written.
        if (SatzSuchen(alt)) f.Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        Fuellen(neu);
        f.Write(wrdonInsert);
    } else if (code == wrdonUpdate) {
        if (SatzSuchen(alt)) {
            Fuellen(neu);
            f.Write(wrdonUpdate);
        }
    }
}

// --- cost centres ----------------------------------------------------------

void TXKKostenstellenConfigurator::Resources_InitF() {
    // The only kind is cost centre; status and the spare field are shown under the captions
    // "Export" and "Filiale".
    FGBKennungen = {gbkKostenstelle};
    FFieldGrupBildTypVisible = FFieldBezeichnungVisible = FFieldStatusVisible = FFieldFillerVisible = true;
    FFieldGrupBildTypName = QStringLiteral("Nummer");
    FFieldStatusName = QStringLiteral("Export");
    FFieldFillerName = QStringLiteral("Filiale");
    TXKGrupBildConfigurator::Resources_InitF();
}

bool TXKKostenstellenConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Passes false, so an error while checking use does not block the delete.
    return BuchenTestenMitVerwendung(code, alt, neu, false);
}

bool TXKKostenstellenConfigurator::NichtLoeschen(const QStringList& alt) {
    const int nummer = AlsZahl(alt.value(FFieldIndGrupBildTyp), 0);
    // Number 0 is never checked and can always be deleted.
    if (nummer == 0) return false;
    bool benutzt = false;
    try {
        // The checks stop at the first file and field that holds the number.
        benutzt = HatNummer<Tfbdefile>("KST1", nummer) || HatNummer<Tfbdefile>("KST2", nummer);
        if (!benutzt) benutzt = HatNummer<Tguvfile>("KST1", nummer) || HatNummer<Tguvfile>("KST2", nummer);
    } catch (const std::exception& e) {
        // What was found so far decides.
        TQLNInfo::RegisterException(QStringLiteral("TXKKostenstellenConfigurator.NichtLoeschen"), e, true);
    }
    // The hint is shown only when the number is used, and the delete is then refused.
    return benutzt && ZeigeVerwendet();
}

// --- payroll ---------------------------------------------------------------

bool TXKGehaltBasisConfigurator::Active(const QString&, const TXKConfiguratorClass& cls) {
    try {
        // Whether the entry is active is the result of the "GEABEVAL" parameter check.
        return TParameter::CheckParm_RO_NewIsFalse(QStringLiteral("GEABEVAL"));
    } catch (const std::exception& e) {
        // Asked while the centre lists: logged, the entry is not listed.
        TQLNInfo::RegisterException(cls.ClassName() + QStringLiteral(".Active"), e, false);
        return false;
    }
}

bool TXKGehaltBasisConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Passes true, so an error while checking use refuses the delete.
    return BuchenTestenMitVerwendung(code, alt, neu, true);
}

QString TXKGehaltConfigurator::GepzSpalte(QChar kennung) {
    // Maps a kind's character to the column of the payroll file that stores numbers of that kind;
    // any other character gives an empty name.
    switch (kennung.unicode()) {
        case 'K': return QStringLiteral("KONFESS");
        case 'P': return QStringLiteral("PERSGRUP");
        case 'Q': return QStringLiteral("UMLAGART");
        case 'S': return QStringLiteral("STELLUNG");
        case 'T': return QStringLiteral("TAETIGKE");
        case 'U': return QStringLiteral("AUSBILDU");
        case 'V': return QStringLiteral("VERTRART");
        case 'Z': return QStringLiteral("ZUABRGRU");
        case 'b': return QStringLiteral("ARBNTYP");
        case 'c': return QStringLiteral("VWLVEART");
        case 'e': return QStringLiteral("RVPFLBEF");
        case 'f': return QStringLiteral("KVPFLBEF");
        case 'g': return QStringLiteral("PVPFLBEF");
        case 'h': return QStringLiteral("AVPFLBEF");
        default: return {};
    }
}

void TXKGehaltConfigurator::Resources_InitF() {
    // Fifteen kinds share this one table.
    FGBKennungen = {gbkKonfession,     gbkPersonengruppe,   gbkUmlageart,       gbkStellung,       gbkTaetigkeit,
                    gbkAusbildung,     gbkVertragsart,      gbkAbrechnungsgrund, gbkArbeitnehmertyp, gbkVwlVertragsart,
                    gbkRvBefreiung,    gbkKvBefreiung,      gbkPvBefreiung,     gbkAvBefreiung,    gbkBeitragsgruppe};
    FFieldKennungVisible = FFieldGrupBildTypVisible = FFieldBezeichnungVisible = true;
    FFieldGrupBildTypName = QStringLiteral("Nummer");
    TXKGrupBildConfigurator::Resources_InitF();
}

bool TXKGehaltConfigurator::NichtLoeschen(const QStringList& alt) {
    const QChar kennung = CQLN_GB_Kennung2Char(Bez2GBKennung(alt.value(FFieldIndKennung)));
    const QString spalte = GepzSpalte(kennung);
    // A kind with no payroll column can always be deleted.
    if (spalte.isEmpty()) return false;  // no payroll column keeps this kind
    const int nummer = AlsZahl(alt.value(FFieldIndGrupBildTyp), 0);
    TGepzFile gepz;
    gepz.Open(254, -1);
    gepz.ClearBuffer();
    gepz.ExtendedFilterClear();
    gepz.SetIndex(gepz.IndexPrimaer);
    TDatenfeld* feld = gepz.FeldByName(spalte);
    // The filter matches exactly the number; one payroll record holding it is enough to refuse the
    // delete.
    feld->SetFilterMinVariant(nummer);
    feld->SetFilterMaxVariant(nummer);
    gepz.ExtendedMaxReceive_Set(1);
    const bool benutzt = gepz.Get_exists_extMode();
    gepz.Close();
    return benutzt && ZeigeVerwendet();
}

void TXKBruttolohnConfigurator::Resources_InitF() {
    FGBKennungen = {gbkBruttolohnart};
    FFieldGrupBildTypVisible = FFieldBezeichnungVisible = FFieldLohnarttypVisible = true;
    FFieldWirtsjahrVisible = FFieldProdStdVisible = true;
    FFieldGrupBildTypName = QStringLiteral("Nummer");
    TXKGrupBildConfigurator::Resources_InitF();
}

bool TXKBruttolohnConfigurator::NichtLoeschen(const QStringList& alt) {
    // Deletion is refused with the hint when any record of Tlartfile has this number in LOHNARTNR.
    return HatNummer<Tlartfile>("LOHNARTNR", AlsZahl(alt.value(FFieldIndGrupBildTyp), 0)) && ZeigeVerwendet();
}

void TXKNettolohnConfigurator::Resources_InitF() {
    FGBKennungen = {gbkNettolohnart};
    FFieldGrupBildTypVisible = FFieldBezeichnungVisible = FFieldLohnarttypVisible = true;
    FFieldWirtsjahrVisible = FFieldProdStdVisible = true;
    FFieldGrupBildTypName = QStringLiteral("Nummer");
    TXKGrupBildConfigurator::Resources_InitF();
}

bool TXKNettolohnConfigurator::NichtLoeschen(const QStringList& alt) {
    // Deletion is refused with the hint when any record of Tnbafile has this number in NBANR.
    return HatNummer<Tnbafile>("NBANR", AlsZahl(alt.value(FFieldIndGrupBildTyp), 0)) && ZeigeVerwendet();
}

void TXKOrgeTypConfigurator::Resources_InitF() {
    // Only the designation is shown, and NichtLoeschen is not overridden here, so a delete is
    // never blocked by use.
    FGBKennungen = {gbkOrganisationseinheit};
    FFieldBezeichnungVisible = true;
    TXKGrupBildConfigurator::Resources_InitF();
}

void InitUnit_XKGrupBild() {
    static int zaehler = 0;
    // Only the first call registers the five entries; the last of them is given no keywords.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKKostenstellenConfigurator>(), QStringLiteral("KOSTENSTELLEN"),
                           QStringLiteral("Kostenstellen"),
                           QStringLiteral("Definieren Sie hier die Kostenstellen, auf die Buchungen der "
                                          "Finanzbuchhaltung verteilt werden. Jede Kostenstelle kann einer Filiale "
                                          "zugeordnet werden."),
                           QStringLiteral("Kostenstellen"));
    RegisterXKConfigurator(XKClass<TXKGehaltConfigurator>(), QStringLiteral("DIVGEHALTSDATEN"),
                           QStringLiteral("Diverse Gehaltdaten"),
                           QStringLiteral("Pflegen Sie hier die Wertevorräte der Gehaltsabrechnung, zum Beispiel "
                                          "Konfessionen, Personengruppen, Vertragsarten und Befreiungen von der "
                                          "Versicherungspflicht."),
                           QStringLiteral("Gehalt, Lohn, Personal, Konfession, Vertragsart, Versicherung"));
    RegisterXKConfigurator(XKClass<TXKBruttolohnConfigurator>(), QStringLiteral("BRUTTOLOHNARTEN"),
                           QStringLiteral("Brutto-Lohnarten"),
                           QStringLiteral("Definieren Sie hier die Brutto-Lohnarten der Gehaltsabrechnung und legen "
                                          "Sie fest, ob sie in den produktiven Stundensatz eingehen."),
                           QStringLiteral("Lohnart, Brutto, Gehalt, Lohn, Personal"));
    RegisterXKConfigurator(XKClass<TXKNettolohnConfigurator>(), QStringLiteral("NETTOLOHNARTEN"),
                           QStringLiteral("Netto-Lohnarten"),
                           QStringLiteral("Definieren Sie hier die Netto-Be- und -Abzüge der Gehaltsabrechnung, zum "
                                          "Beispiel Vorschüsse oder Sachbezüge."),
                           QStringLiteral("Lohnart, Netto, Abzug, Gehalt, Lohn, Personal"));
    RegisterXKConfigurator(XKClass<TXKOrgeTypConfigurator>(), QStringLiteral("ORGANISATIONSEINHEITEN"),
                           QStringLiteral("Organisationseinheiten"),
                           QStringLiteral("Legen Sie hier die Arten von Organisationseinheiten fest, in die sich Ihr "
                                          "Unternehmen gliedert, zum Beispiel Filiale, Abteilung oder Lager."),
                           QString());
}

/*
 * Maintains goods-group systems in Twgsfile. A system has a key, a description, six yes/no
 * settings, a primary or alternative kind, and a level layout stored as one hierarchy string.
 * FillFields splits that string into six level widths, and BuildHierarchieStr joins the widths
 * back. Which fields may be edited depends on the stored changeable flag. The SwitchControlEnabled
 * methods keep that flag in FZeileGesperrt for the combo box handler. BuchenTesten checks a line
 * before Buchen writes it, and a delete is refused while goods groups of the system still have
 * article assignments. All reads and writes share the one file object made in Resources_Create.
 */
#include "TXKWGSConfigurator.h"

#include "TXKTabHilfe.h"
#include "host/TQLNInfo.h"
#include "host/records/Tawgsfile.h"
#include "host/records/Twgnfile.h"
#include "host/records/Twgsfile.h"
#include "registry/Triveltaclass.h"

namespace {
// The shown words for the stored codes P and A. The same constants fill the combo box and are
// compared in the enable logic, so both uses always agree.
const QString CPrimaer = QStringLiteral("primär");
const QString CAlternativ = QStringLiteral("alternativ");
// The yes value that boolean columns carry in a line, as written by BoolToJN.
const QString CJ = QStringLiteral("J");
}  // namespace

TXKWGSConfigurator::TXKWGSConfigurator() = default;
TXKWGSConfigurator::~TXKWGSConfigurator() = default;

void TXKWGSConfigurator::Resources_Create() {
    TXKAllgTabConfigurator::Resources_Create();
    FWgsFile = std::make_unique<Twgsfile>();
}

void TXKWGSConfigurator::Resources_InitF() {
    // -1 matches no column, so the index comparisons fail until DefineFields sets the real
    // positions.
    FFieldIndPrimAlt = FFieldIndKennung = FFieldIndText = FFieldIndAktPas = FFieldIndAenderbar = -1;
    FFieldIndZuordOpt = FFieldIndMehrfach = FFieldIndUntEbene = FFieldIndBezDyn = -1;
    for (int& i : FFieldIndEbene) i = -1;
    TXKAllgTabConfigurator::Resources_InitF();
    FWgsFile->OpenNew(-1);
}

void TXKWGSConfigurator::Resources_DoneF() {
    try {
        // A failure to close is logged and not rethrown, so the base class still releases its
        // resources.
        if (FWgsFile) FWgsFile->Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWGSConfigurator.Resources_DoneF"), e, false);
    }
    TXKAllgTabConfigurator::Resources_DoneF();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKWGSConfigurator.Resources_DoneF"));
}

void TXKWGSConfigurator::Resources_Destroy() {
    try {
        FWgsFile.reset();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWGSConfigurator.Resources_Destroy"), e, false);
    }
    TXKAllgTabConfigurator::Resources_Destroy();
    TQLNInfo::FehlerTerminate(QStringLiteral("TXKWGSConfigurator.Resources_Destroy"));
}

void TXKWGSConfigurator::DefineFields() {
    // The length of the shown words, so that the overview's column fits them.
    FFieldIndPrimAlt = AddStringField(QStringLiteral("PRIMALT"), QStringLiteral("P/A"), true, true, true, false, 1, 10,
                                      QString(), QString(), TEditCharCase::ecNormal);
    // The key is up to six upper-case characters. It alone identifies a system.
    FFieldIndKennung = AddStringField(QStringLiteral("KENNUNG"), QStringLiteral("Kennung"), true, false, false, false, 1,
                                      6, QString(), QString(), TEditCharCase::ecUpperCase);
    FFieldIndText = AddStringField(QStringLiteral("TEXT"), QStringLiteral("Beschreibung"), true, false, false, false, 1,
                                   40, QString(), QString(), TEditCharCase::ecNormal);
    FFieldIndAktPas = AddBooleanField(QStringLiteral("AKTPAS"), QStringLiteral("aktiv"), true);
    FFieldIndAenderbar = AddBooleanField(QStringLiteral("AENDERBAR"), QStringLiteral("änderbar"), true);
    FFieldIndZuordOpt = AddBooleanField(QStringLiteral("ZUORDOPT"), QStringLiteral("optional"), true);
    FFieldIndMehrfach = AddBooleanField(QStringLiteral("MEHRFACH"), QStringLiteral("Mehrfach"), true);
    FFieldIndUntEbene = AddBooleanField(QStringLiteral("UNTEBENE"), QStringLiteral("komplett"), true);
    FFieldIndBezDyn = AddBooleanField(QStringLiteral("BEZDYN"), QStringLiteral("dyn. WG-Bez."), true);
    // A level without width stays empty: the levels are optional one by one.
    for (int n = 0; n < 6; ++n)
        FFieldIndEbene[n] = AddStringField(QStringLiteral("EBENE%1").arg(n + 1), QStringLiteral("Ebene %1").arg(n + 1),
                                           true, false, false, false, 0, 2, QString(), QStringLiteral("0123456789"),
                                           TEditCharCase::ecNormal);
    // The kind P/A is not part of the key, so two systems may share a kind.
    SetzeSchluessel({FFieldIndKennung});
}

void TXKWGSConfigurator::EditLabels(int index, QString& caption) {
    // Replaces the short column titles with the longer captions the form shows. Indices not listed
    // keep their caption.
    if (index == FFieldIndPrimAlt) caption = QStringLiteral("primäres/alt. System");
    else if (index == FFieldIndAktPas) caption = QStringLiteral("das Warengruppensystem ist aktiv");
    else if (index == FFieldIndAenderbar) caption = QStringLiteral("das Warengruppensystem ist änderbar");
    else if (index == FFieldIndZuordOpt) caption = QStringLiteral("Zuordnung neuer Artikel zu einer Warengruppe ist optional");
    else if (index == FFieldIndMehrfach) caption = QStringLiteral("Artikel können mehreren WG zugeordnet werden");
    else if (index == FFieldIndUntEbene) caption = QStringLiteral("WG-Zuordnung muss auf unterster Hierarchie erfolgen");
    else if (index == FFieldIndBezDyn) caption = QStringLiteral("WG-Bezeichnung soll dynamisch vergeben werden");
    for (int n = 0; n < 6; ++n)
        if (index == FFieldIndEbene[n]) caption = QStringLiteral("Gruppen Ebene %1").arg(n + 1);
}

QString TXKWGSConfigurator::Datei2Anzeige_PA(const QString& wert, bool zurAnzeige) {
    // true turns P or A into the shown word, and false turns the shown word back into the stored
    // code.
    return Konvertiere(wert, {QStringLiteral("P"), QStringLiteral("A")}, {CPrimaer, CAlternativ}, zurAnzeige);
}

int TXKWGSConfigurator::SetCount() {
    try {
        return int(FWgsFile->GetCount());
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWGSConfigurator.SetCount"), e, true);
        return -1;
    }
}

void TXKWGSConfigurator::FillFields(QStringList& line) const {
    const Twgsfile& f = *FWgsFile;
    // The values follow the column order of DefineFields, and each flag is written as J or N.
    line << Datei2Anzeige_PA(f.PrimAlt.GetWert(), true) << f.Kennung.GetWert() << f.Text.GetWert()
         << BoolToJN(f.AktPas.GetWert()) << BoolToJN(f.Aenderbar.GetWert()) << BoolToJN(f.ZuordOpt.GetWert())
         << BoolToJN(f.Mehrfach.GetWert()) << BoolToJN(f.UntEbene.GetWert()) << BoolToJN(f.BezDyn.GetWert());
    // FillEbene: the width of level n is how often the digit n stands in the text.
    const QString hierarchie = f.Hierarchie.GetWert();
    for (int n = 1; n <= 6; ++n) {
        // E.g. the text 112223 gives widths 2, 3 and 1 for levels 1 to 3, and empty cells for
        // levels 4 to 6.
        const int breite = int(hierarchie.count(QChar(u'0' + n)));
        line << (breite == 0 ? QString() : QString::number(breite));
    }
}

bool TXKWGSConfigurator::GetFirst(QStringList& line) {
    return LiesZeile("TXKWGSConfigurator.GetFirst", [&] {
        line.clear();
        FWgsFile->ClearBuffer();
        // Clearing the filter makes the listing start over all systems, whatever an earlier search
        // left behind.
        FWgsFile->ExtendedFilterClear();
        FWgsFile->SetIndex(FWgsFile->IndexPrimaer);
        if (!FWgsFile->Get_first_extMode()) return false;
        FillFields(line);
        return true;
    });
}

bool TXKWGSConfigurator::GetNext(QStringList& line) {
    return LiesZeile("TXKWGSConfigurator.GetNext", [&] {
        line.clear();
        if (!FWgsFile->Get_next_extMode()) return false;
        FillFields(line);
        return true;
    });
}

void TXKWGSConfigurator::FillNewLine(QStringList& line) {
    // New systems default to alternative, with every flag J except Mehrfach. The key, the text and
    // the six levels start empty.
    line = QStringList{CAlternativ, QString(), QString(), CJ, CJ, CJ, QStringLiteral("N"), CJ, CJ};
    for (int n = 0; n < 6; ++n) line << QString();
}

void TXKWGSConfigurator::FillWertevorrat(int index, QStringList& liste) {
    liste.clear();
    // Only the kind has a fixed list, and every other index gets an empty one.
    if (index == FFieldIndPrimAlt) liste = QStringList{CPrimaer, CAlternativ};
}

TXKComboHandler TXKWGSConfigurator::ComboboxOnChange(int index) {
    // Only the kind column gets a change handler, and other indices return an empty one.
    if (index != FFieldIndPrimAlt) return {};
    return [this](const QString& wert) { SystemComboboxOnChange(wert); };
}

void TXKWGSConfigurator::SystemComboboxOnChange(const QString& wert) {
    // Optional can be set only for an alternative system in a row that is not locked.
    // FZeileGesperrt must already have been set by the SwitchControlEnabled method of the current
    // mode.
    FeldEnabled(FFieldIndZuordOpt, !FZeileGesperrt && wert != CPrimaer);
}

bool TXKWGSConfigurator::SwitchControlEnabled_4_Mode_New(int) {
    // A new row is never locked, so every field starts enabled.
    FZeileGesperrt = false;
    return true;
}

bool TXKWGSConfigurator::SwitchControlEnabled_4_Mode_Edit(int index) {
    // Reads the line under edit once: for the lock that the combo handler uses, and to decide this
    // field.
    const QStringList line = TXKTabHilfe::BearbeiteteZeile(*this);
    FZeileGesperrt = line.value(FFieldIndAenderbar) != CJ;
    return FeldAenderbar(index, line);
}

bool TXKWGSConfigurator::FeldAenderbar(int index, const QStringList& line) const {
    // A system stored as not changeable has every field locked.
    if (line.value(FFieldIndAenderbar) != CJ) return false;
    // The key, the changeable flag and the six levels can be set only while a system is being
    // created.
    if (index == FFieldIndAenderbar || index == FFieldIndKennung) return false;
    for (int n = 0; n < 6; ++n)
        if (index == FFieldIndEbene[n]) return false;
    // Optional stays fixed for a primary system, matching SystemComboboxOnChange.
    if (index == FFieldIndZuordOpt) return line.value(FFieldIndPrimAlt) != CPrimaer;
    return true;
}

QString TXKWGSConfigurator::BuildHierarchieStr(const QStringList& line) const {
    QString s;
    for (int n = 0; n < 6; ++n) {
        const int breite = AlsZahl(line.value(FFieldIndEbene[n]), 0);
        // Level n adds its digit width times, so widths 2, 3 and 1 give 112223. An empty, zero or
        // unreadable width adds nothing, so 2, empty, 1 gives 113.
        if (breite > 0) s += QString(breite, QChar(u'1' + n));
    }
    return s;
}

bool TXKWGSConfigurator::Lese(const QString& kennung) {
    FWgsFile->ClearBuffer();
    // Clearing the filter lets only the key decide this exact lookup.
    FWgsFile->ExtendedFilterClear();
    FWgsFile->SetIndex(FWgsFile->IndexPrimaer);
    FWgsFile->Kennung.SetKeyWert(kennung);
    return FWgsFile->Get_eq();
}

bool TXKWGSConfigurator::BuchenTesten(const QString& code, const QStringList& alt, const QStringList& neu) {
    bool result = false;
    try {
        if (code == wrdonDelete) {
            const QString kennung = alt.value(FFieldIndKennung).trimmed();
            // WGNDurchlesen: only a system that has goods groups can have assignments.
            Twgnfile wgn;
            // The goods-group file is scanned first, and the assignments only if it names this
            // system. A system without groups is therefore deleted after one scan.
            wgn.OpenNew(-1);
            const bool gruppen = ScanneVerwendung(wgn, {&wgn.Wgs}, kennung, QStringLiteral("Warengruppen durchsuchen..."),
                                                  QStringLiteral("gelesene Warengruppen"));
            wgn.Close();
            if (gruppen) {
                // AWGSDurchlesen
                Tawgsfile awgs;
                awgs.OpenNew(-1);
                const bool zuordnungen =
                    ScanneVerwendung(awgs, {&awgs.Wgs}, kennung, QStringLiteral("Warengruppenzuordnungen durchsuchen..."),
                                     QStringLiteral("gelesene Zuordnungen"));
                awgs.Close();
                // Goods groups alone do not block the delete; only an assignment found in
                // Tawgsfile does.
                if (zuordnungen) return Ablehnen(QStringLiteral("Das System, das Sie löschen möchten, wird noch benutzt!"));
            }
            return true;
        }
        // Insert and update both need a description and a key, since delete has already returned.
        if (neu.value(FFieldIndText).trimmed().isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Beschreibung für das Warengruppensystem ein."));
        const QString kennung = neu.value(FFieldIndKennung).trimmed();
        if (kennung.isEmpty())
            return Ablehnen(QStringLiteral("Bitte geben Sie eine Kennung für das Warengruppensystem ein."));
        if (code == wrdonInsert) {
            FWgsFile->ClearBuffer();
            FWgsFile->ExtendedFilterClear();
            FWgsFile->SetIndex(FWgsFile->IndexPrimaer);
            // A filter on the key plus the first filtered read serve as the existence test. The
            // filter is cleared at once, so later reads see all systems.
            FWgsFile->Kennung.SetFilter(kennung);
            const bool vorhanden = FWgsFile->Get_first_extMode();
            FWgsFile->ExtendedFilterClear();
            if (vorhanden) return Ablehnen(QStringLiteral("Dieses Warengruppensystem existiert bereits!"));
            // The level checks run only on insert, because FeldAenderbar never lets the levels
            // change later. Widths 3 and 4 give seven digits and are refused, and all-empty widths
            // give an empty string.
            const QString hierarchie = BuildHierarchieStr(neu);
            if (hierarchie.isEmpty())
                return Ablehnen(QStringLiteral("Es müssen mindestens einstellige Warengruppen vergeben werden!"));
            if (hierarchie.size() > 6)
                return Ablehnen(QStringLiteral("Es dürfen max. sechstellige Warengruppen vergeben werden!"));
        }
        // An exception leaves result false, so the posting is refused.
        result = true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKWGSConfigurator.BuchenTesten"), e, true);
    }
    return result;
}

void TXKWGSConfigurator::Einfuegen(const QStringList& neu) {
    Twgsfile& f = *FWgsFile;
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.PrimAlt.SetWert(Datei2Anzeige_PA(neu.value(FFieldIndPrimAlt), false));
    f.Kennung.SetWert(neu.value(FFieldIndKennung).trimmed());
    // The description is stored untrimmed, unlike the key.
    f.Text.SetWert(neu.value(FFieldIndText));
    f.Aenderbar.SetWert(JNToBool(neu.value(FFieldIndAenderbar)));
    // The hierarchy string is rebuilt from the six width cells of the line.
    f.Hierarchie.SetWert(BuildHierarchieStr(neu));
    f.ZuordOpt.SetWert(JNToBool(neu.value(FFieldIndZuordOpt)));
    f.AktPas.SetWert(JNToBool(neu.value(FFieldIndAktPas)));
    f.Mehrfach.SetWert(JNToBool(neu.value(FFieldIndMehrfach)));
    f.UntEbene.SetWert(JNToBool(neu.value(FFieldIndUntEbene)));
    f.BezDyn.SetWert(JNToBool(neu.value(FFieldIndBezDyn)));
    f.Write(wrdonInsert);
}

void TXKWGSConfigurator::Buchen(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Failures pass to the caller, whose posting then rolls back.
    if (code == wrdonDelete) {
        // A key no longer on file is skipped without a message.
        if (Lese(alt.value(FFieldIndKennung).trimmed())) FWgsFile->Write(wrdonDelete);
    } else if (code == wrdonInsert) {
        Einfuegen(neu);
    } else if (code == wrdonUpdate) {
        // An update deletes the stored record and inserts the new line afresh under that line's
        // key. The key cannot be edited, so it equals the old one.
        if (Lese(alt.value(FFieldIndKennung).trimmed())) {
            FWgsFile->Write(wrdonDelete);
            Einfuegen(neu);
        }
    }
}

void InitUnit_XKWGS() {
    static int zaehler = 0;
    // Registers only on the first call, as the static counter returns early afterwards.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKWGSConfigurator>(), QStringLiteral("WGS"), QStringLiteral("Warengruppensysteme"),
                           QStringLiteral("Warengruppensysteme legen fest, wie Warengruppennummern aufgebaut sind: "
                                          "wie viele Ebenen es gibt und wie viele Stellen jede Ebene hat. Neben dem "
                                          "primären System können Sie alternative Systeme definieren, etwa für den "
                                          "Onlineshop."),
                           QStringLiteral("Warengruppe, Warengruppensystem, Hierarchie, Ebene, Artikel, Onlineshop"));
}

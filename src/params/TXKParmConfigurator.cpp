/*
 * Maps the parameter catalogue's configurator ids to what the lists need: the short group name,
 * the catalogue menu to open, the computer types to show, a caption and the groups the entry
 * appears in. Active and ListenRTypen depend on the current computer's type: types 1, 2 and 7 see
 * everything, other computers only what their own type carries. Execute stores the id on the
 * instance and opens the list window; BearbeiteParameter skips the list and opens the editor for
 * one parameter on a fresh instance wrapped in Init and Done. InitUnit_XKParm reads the catalogue
 * once and registers the two fixed lists and one entry per group.
 */
#include "TXKParmConfigurator.h"

#include "TXKParmListe.h"
#include "TfrmXKParmEdt.h"
#include "TfrmXkParm.h"
#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/ui/TQLNForm.h"
#include "registry/Triveltaclass.h"

#include <QCoreApplication>

namespace {
// Function-local static, so the seam exists before first use; an empty optional means the real
// command line is read.
std::optional<QStringList>& Argumente() {
    static std::optional<QStringList> a;
    return a;
}

// True for computer types 1, 2 and 7, the types that see all lists and entries.
bool AufZentraleFilialeOderService() {
    const TRTyp_Erw t = TQLNProgramm::GetRTyp();
    return t == 1 || t == 2 || t == 7;
}
}  // namespace

QString TXKParmConfigurator::Kurzname(const QString& id) {
    // "parm_KASSE" gives "KASSE"; an id without the prefix comes back unchanged.
    return id.startsWith(CParmPrefix, Qt::CaseInsensitive) ? id.mid(CParmPrefix.size()) : id;
}

QString TXKParmConfigurator::MenuName(const QString& kurzname) {
    // The list of all parameters asks the catalogue with an empty menu name, as InitUnit_XKParm
    // does when it reads every group.
    if (kurzname.compare(CParmListeAlle, Qt::CaseInsensitive) == 0) return {};
    if (kurzname.compare(CParmListeIntern, Qt::CaseInsensitive) == 0) return CParmGruppeIntern;
    return kurzname;
}

int TXKParmConfigurator::ListenRTypen() {
    // Otherwise a mask with only the current type's bit: type 3 gives 1 << 3 = 8.
    return AufZentraleFilialeOderService() ? C_RTypen_Alle : 1 << TQLNProgramm::GetRTyp();
}

// Order: computers of type 1, 2 or 7 see every entry; the two fixed lists are always active; a
// group entry is active only when its menu for this computer's type has at least one item.
// Catalogue errors are registered and make the entry inactive.
bool TXKParmConfigurator::Active(const QString& id, const TXKConfiguratorClass&) {
    try {
        if (AufZentraleFilialeOderService()) return true;
        if (id.compare(CParmListeAlle, Qt::CaseInsensitive) == 0 || id.compare(CParmListeIntern, Qt::CaseInsensitive) == 0)
            return true;
        const std::unique_ptr<TQLN_Parm_Menu> menu =
            TQLN_Parm_Katalog::Menu_Create(Kurzname(id), 1 << TQLNProgramm::GetRTyp());
        return menu && menu->Count() > 0;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKParmConfigurator.Active"), e, true);
        return false;
    }
}

QString TXKParmConfigurator::Groups(const QString& id, const TXKConfiguratorClass&) {
    // Every entry is in "BENUPARAMS"; each mapping row whose parameter group equals the short
    // name, case ignored, appends its group after a comma, so two matching rows add two groups.
    QString gruppen = QStringLiteral("BENUPARAMS");
    const QString gruppe = Kurzname(id);
    for (const TParmGroup_2_TriveltaGroup& p : C_ParmGroup_2_TriveltaGroup)
        if (gruppe.compare(QLatin1String(p.ParmGroup), Qt::CaseInsensitive) == 0)
            gruppen += QLatin1Char(',') + QLatin1String(p.TriveltaGroup);
    return gruppen;
}

QString TXKParmConfigurator::ListenCaption(const QString& id) {
    if (id.compare(CParmListeAlle, Qt::CaseInsensitive) == 0) return QStringLiteral("Liste aller Benutzerparameter");
    if (id.compare(CParmListeIntern, Qt::CaseInsensitive) == 0) return QStringLiteral("Interne Systemparameter");
    // The caption is looked up over all computer types, so a group is found even when this
    // computer's type carries none of its parameters.
    const std::unique_ptr<TQLN_Parm_Menu> menu = TQLN_Parm_Katalog::Menu_Create(Kurzname(id), C_RTypen_Alle);
    if (!menu)
        throw Exception(QStringLiteral("Die Parametergruppe \"%1\" gibt es im Parameterkatalog nicht.").arg(Kurzname(id)));
    return menu->Caption;
}

bool TXKParmConfigurator::SchalterF() {
    // The seam's arguments when set, else the program's arguments without the first one, the
    // program itself.
    const QStringList args = Argumente() ? *Argumente() : QCoreApplication::arguments().mid(1);
    for (const QString& a : args)
        if (a.size() == 2 && (a[0] == QLatin1Char('-') || a[0] == QLatin1Char('/')) && a[1].toUpper() == QLatin1Char('F'))
            return true;
    return false;
}

void TXKParmConfigurator::SetArgumente(std::optional<QStringList> args) { Argumente() = std::move(args); }

QString TXKParmConfigurator::FensterCaption(const QString& caption) {
    return SchalterF() ? caption : TQLNForm::CaptionMitUnternehmensgruppe(caption);
}

bool TXKParmConfigurator::Execute(const QString& id) {
    try {
        FKurznamePrefix = id;
        FKurzname = Kurzname(id);
        // ListenCaption throws for an unknown group; the catch below registers it and Execute
        // returns false without a window.
        TfrmXkParm frm(this, QStringLiteral("frmUeb") + id, ListenCaption(id));
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKParmConfigurator.Execute"), e, true);
        return false;
    }
}

bool TXKParmConfigurator::BearbeiteParameter(const QString& kennung, QWidget* parent) {
    // Searches the list of all parameters for this computer's types; the given kennung is trimmed
    // and compared case-insensitively, and the first match opens the editor.
    const std::unique_ptr<TQLN_Parm_Menu> menu =
        TQLN_Parm_Katalog::Menu_Create(MenuName(CParmListeAlle), ListenRTypen());
    if (!menu) return false;
    for (const TXKParmListItem& p : TXKParmListe::Lies(*menu)) {
        if (p.Kennung.compare(kennung.trimmed(), Qt::CaseInsensitive) != 0) continue;
        // A fresh configurator set up as the list of all parameters, so the editor works the same
        // as when opened from that list.
        TXKConfiguratorPtr conf = XKClass<TXKParmConfigurator>().Create();
        auto* parm = static_cast<TXKParmConfigurator*>(conf.get());
        parm->FKurznamePrefix = CParmListeAlle;
        parm->FKurzname = CParmListeAlle;
        conf->Init();
        {
            TfrmXKParmEdt dlg(parm, p.Kennung, p.Name, p.GruppenKennung, parent);
            dlg.ShowModal();
        }
        conf->Done();
        return true;
    }
    return false;
}

void RegistriereParmEintraege(const TQLN_Parm_Menu& alleGruppen) {
    const TXKConfiguratorClass& k = XKClass<TXKParmConfigurator>();
    RegisterXKConfigurator(k, CParmListeAlle, QStringLiteral("Liste aller Benutzerparameter"),
                           QStringLiteral("Die Benutzerparameter sind normalerweise nach Programmen oder Rubriken "
                                          "aufgeteilt. Hier finden Sie alle Parameter in einer Liste zusammengefasst. "
                                          "Über die Suche finden Sie einen einzelnen Parameter leichter."),
                           QStringLiteral("Parameter, Suche, Alle"));
    RegisterXKConfigurator(k, CParmListeIntern, QStringLiteral("Interne Systemparameter"),
                           QStringLiteral("Diese Parameter dürfen nur in Absprache mit dem Softwarehersteller "
                                          "geändert werden!"),
                           QStringLiteral("Intern, System"));
    // Groups edited by their own configurators get no entry of their own.
    static const QStringList ohneEintrag = {CParmGruppeIntern, QStringLiteral("FIBUVERW"), QStringLiteral("CRM")};
    // Items of any other kind are skipped; a blank description is replaced by a generated text
    // with the item's caption.
    for (const TQLN_Parm_MenuItem& item : alleGruppen.Items) {
        if (item.Art != pmaGruppe || ohneEintrag.contains(item.Name)) continue;
        const QString beschreibung = item.Beschreibung.trimmed();
        RegisterXKConfigurator(k, CParmPrefix + item.Name, item.Caption,
                               beschreibung.isEmpty()
                                   ? QStringLiteral("Parameter für das Programm/die Rubrik ") + item.Caption
                                   : beschreibung,
                               QStringLiteral("Parameter"));
    }
}

void InitUnit_XKParm() {
    // Registers only on the first call.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    std::unique_ptr<TQLN_Parm_Menu> menu;
    try {
        menu = TQLN_Parm_Katalog::Menu_Create(QString(), C_RTypen_Alle);
    } catch (const std::exception& e) {
        // A broken catalogue must be seen; the two fixed lists report it again when opened.
        TQLNInfo::RegisterException(QStringLiteral("InitUnit_XKParm"), e, true);
    }
    // After a failed read an empty menu is used, so the two fixed lists are still registered but
    // no group entries.
    RegistriereParmEintraege(menu ? *menu : TQLN_Parm_Menu());
}

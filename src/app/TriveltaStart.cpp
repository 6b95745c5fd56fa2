#include "TriveltaStart.h"

#include "TSignalEnde.h"
#include "TXKConfListe.h"
#include "TXKDatenbankConfigConfigurator.h"
#include "TXKKommandozeile.h"
#include "TZEV_HiddenMainForm_Trivelta.h"
#include "acfg/TVerk15Configurator.h"
#include "acfg/verk/TZEV_ACfg_VerkFrames.h"
#include "acfg/weitere/TZEV_ACfg_WeitereFrames.h"
#include "host/Exception.h"
#include "host/TQLNDBSitzungsQuelle.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/db/EDatenbankFehler.h"
#include "host/db/TQLNDatenbank.h"
#include "host/resources/TDemoDatenbank.h"
#include "labels/TZEV_DruckerCfgFrm.h"
#include "labels/TfrmBCMulti.h"
#include "labels/TfrmEtikLayVerw.h"
#include "params/TXKParmConfigurator.h"
#include "registry/TXKACfgDienst.h"
#include "rules/TZEV_InvArtabw_MainFrm.h"
#include "rules/TfrmXKOCSuchStrats.h"
#include "workshop/TBePrConfigFrm.h"
#include "labels/TPiktoConfigFrm.h"
#include "labels/TfrmxkZusatzEtikett.h"
#include "payments/TXKLARConfigurator.h"
#include "payments/TZEV_KDKonfigFrm.h"
#include "payments/TfrmGBZuordnung.h"
#include "payments/TfrmXKFibu.h"
#include "payments/TfrmXKKasse.h"
#include "payments/TfrmXKQuerfaktura.h"
#include "payments/TfrmXKReko.h"
#include "stamm/TXKMMConfigurator.h"
#include "stamm/TZEV_xkBMHerstellerMappingFrm.h"
#include "stamm/TZEV_xkArtikeltexte.h"
#include "stamm/TZEV_xkBMMerkmalMappingFrm.h"
#include "stamm/TfrmXKMieb.h"
#include "stamm/Txkmgfrm.h"
#include "tables/TXKABKZConfigurator.h"
#include "tables/TXKArtGruConfigurator.h"
#include "tables/TXKBVRConfigurator.h"
#include "tables/TXKDIKZConfigurator.h"
#include "tables/TXKDruckerTypenConfigurator.h"
#include "tables/TXKFEConfigurator.h"
#include "tables/TXKFarbConfigurator.h"
#include "tables/TXKGCPLConfigurator.h"
#include "tables/TXKGGTYConfigurator.h"
#include "tables/TXKGPNumConfigurator.h"
#include "tables/TXKGTINConfigurator.h"
#include "tables/TXKGrupBildConfigurator.h"
#include "tables/TXKHGConfigurator.h"
#include "tables/TXKINETConfigurator.h"
#include "tables/TXKKundMerConfigurator.h"
#include "tables/TXKKonzernConfigurator.h"
#include "tables/TXKKursConfigurator.h"
#include "tables/TXKLandConfigurator.h"
#include "tables/TXKMWSTConfigurator.h"
#include "tables/TXKMandLaenderZusatzConfigurator.h"
#include "tables/TXKMarkenConfigurator.h"
#include "articles/TXKArtFmtUeb.h"
#include "articles/TfrmPS56anlage.h"
#include "articles/TfrmXKEckpreise.h"
#include "articles/TZEV_Artv_FF_Def.h"
#include "articles/TZEV_Umsatzplanung.h"
#include "articles/TZEV_XK_Artv_Pflichtfelder.h"
#include "articles/TXKGGConfigurator.h"
#include "articles/TfrmXKaaggbedingung.h"
#include "tables/TXKMatConfigurator.h"
#include "tables/TXKPMConfigurator.h"
#include "tables/TXKRMLConfigurator.h"
#include "tables/TXKRabtypConfigurator.h"
#include "tables/TXKSaisConfigurator.h"
#include "tables/TXKSBConfigurator.h"
#include "tables/TXKSprachConfigurator.h"
#include "tables/TXKVERAGutsConfigurator.h"
#include "tables/TXKVKKZConfigurator.h"
#include "tables/TXKVRConfigurator.h"
#include "tables/TXK_DL_EK_Berechnung.h"
#include "tables/TXKVerwandtConfigurator.h"
#include "tables/TXKWGSConfigurator.h"
#include "tables/TXKWEConfigurator.h"
#include "tables/TXKWaehrConfigurator.h"
#include "tables/TZEV_XKGrnd_Configurator.h"
#include "tse/TXKTSEConfigurator.h"
#include "benutzer/TXKBenutzerConfigurator.h"
#include "TXKHistorieConfigurator.h"
#include "host/TQLNBenutzer.h"
#include "host/ui/TfrmAnmeldung.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <functional>

void InitialisiereUnits() {
    InitUnit_XKACfgDienst();  // ACfg types bound to configurators start them through it
    InitUnit_ACfgVerkFrames();  // edit frames of the till settings; no catalogue entries
    InitUnit_ACfgWeitereFrames();  // tax-free, CRM and planner frames; the tax-free logo
    // Unit order: the catalogue's registration order.
    InitUnit_XKVR();
    InitUnit_XKFE();
    InitUnit_XKArtGru();
    InitUnit_XKINET();
    InitUnit_XKGTIN();
    InitUnit_XKVKKZ();
    InitUnit_XKDIKZ();
    InitUnit_XKGCPL();
    InitUnit_XKRML();
    InitUnit_XKGPNum();
    InitUnit_XKHG();
    InitUnit_XKSB();
    InitUnit_XKRabtyp();
    InitUnit_XKFarb();
    InitUnit_XKMat();
    InitUnit_XKBVR();
    InitUnit_XKKundMer();  // configuration type 160; "KUNDMER" comes with the configuration window
    InitUnit_Kundenmerkmale();
    InitUnit_XKWGS();
    InitUnit_XKABKZ();
    InitUnit_XKPM();
    InitUnit_XKSais();
    InitUnit_XKMarken();
    InitUnit_XKMM();
    InitUnit_XKReKo();
    InitUnit_XKGG();
    InitUnit_XKWE();
    InitUnit_XKMWST();
    InitUnit_XKSprach();
    InitUnit_XKLand();
    InitUnit_XKWaehr();
    InitUnit_XKGbZuord();
    InitUnit_XKGrupBild();
    InitUnit_XKMandLaenderZusatz();
    InitUnit_XKKurs();
    InitUnit_XKKonzern();
    InitUnit_XKBCMulti();
    InitUnit_XKEtikEdit();
    InitUnit_XKGrnd();
    InitUnit_XKKD();
    InitUnit_BMHerstellerMapping();
    InitUnit_XKEckpreise();
    InitUnit_Umsatzplanung();
    InitUnit_XKArtvFF();
    InitUnit_XKVERAGuts();
    InitUnit_XKTSE();
    InitUnit_XKFibu();
    InitUnit_XKVerwandt();
    InitUnit_XKQuerfaktura();
    InitUnit_XKArtFmt();
    InitUnit_XKKasse();
    InitUnit_XKGGTY();
    InitUnit_XKMieb();
    InitUnit_XKDruckerKonfiguration();  // "DRUCKCFG", "DRUCKERW" before "DRUCKTYP"
    InitUnit_XKDruckerTypen();
    InitUnit_Verk15();
    InitUnit_PS56();
    InitUnit_XKArtvPflichtfelder();
    InitUnit_XKMG();
    InitUnit_XKaaggbedingung();
    InitUnit_XKDatenbankConfig();
    InitUnit_XKBenutzer();  // beside the database: the installation's own settings
    InitUnit_XKHistorie();
    InitUnit_InvArtAbw();
    InitUnit_BMMerkmalMapping();
    InitUnit_Artikeltexte();
    InitUnit_ACfgCrm();
    InitUnit_XK_DL_EK_Berechnung();
    InitUnit_XKLAR();
    InitUnit_XKPikto();
    InitUnit_XKZusEti();
    InitUnit_Vstat15();
    InitUnit_Werkstatt();  // "BEPOCONF", "beprCONF"
    InitUnit_ACfgAutoFehler();
    InitUnit_XKOCSuchStrats();
    InitUnit_ACfgFibu();
    InitUnit_Zeitwirtschaft();
    // The parameter catalogue's unit comes last: its entries follow every static one.
    InitUnit_XKParm();
    TXKConfListe::SetParmConfiguratorClass(&XKClass<TXKParmConfigurator>());
}

namespace {
// A start waits for another workstation's lock (a posting, another first
// start creating the demo installation) this many lock waits at most, trying
// again every CStartPause ms: a statement itself gives up after one lock wait,
// and some locks (the journal switch of a new file) fail at once.
constexpr int CStartWartezeiten = 6;
constexpr int CStartPause = 100;

bool IstVoruebergehend(const EDatenbankFehler& e, bool beimFuellen) {
    return e.Art() == TDBFehlerArt::Gesperrt || e.Art() == TDBFehlerArt::Konflikt ||
           (beimFuellen && e.Art() == TDBFehlerArt::Doppelt);  // another start filled it meanwhile
}

// Runs a start step until it gets past the locks of other workstations, for a
// bounded time; then the lock's own message stands.
void MitWiederholung(const TZEV_DB_Config& config, bool beimFuellen, const std::function<void()>& schritt) {
    const QDeadlineTimer frist(qMax(CStartWartezeiten * qint64(config.Sperrwartezeit), qint64(2000)));
    for (;;) {
        try {
            schritt();
            return;
        } catch (const EDatenbankFehler& e) {
            if (!IstVoruebergehend(e, beimFuellen) || frist.hasExpired()) throw;
        }
        QThread::msleep(CStartPause);
    }
}

// The hint to -E helps where the setting is at fault, not where the database
// is busy or damaged.
[[noreturn]] void MitHinweis(const EDatenbankFehler& e) {
    switch (e.Art()) {
        case TDBFehlerArt::Einstellung:
        case TDBFehlerArt::Verbindung:
        case TDBFehlerArt::KeineDatenbank:
        case TDBFehlerArt::Zugriff:
            throw EDatenbankFehler(e.Art(),
                                   e.Message() + QStringLiteral("\n\nStarten Sie das Programm mit dem Schalter -E, um "
                                                                "die Datenbank einzustellen."),
                                   e.Technisch());
        default: throw;
    }
}
}  // namespace

void OeffneProduktdatenbank() {
    TZEV_DB_Config config;
    if (!config.Load(false, QString())) config = TDemoDatenbank::Konfiguration();
    try {
        if (config.IstDemoInstallation()) {
            // The embedded demo installation: made on the first start, also its folder.
            if (!QDir().mkpath(QFileInfo(config.Datei).absolutePath()))
                throw EDatenbankFehler(TDBFehlerArt::Zugriff,
                                       QStringLiteral("Das Verzeichnis %1 für die Demo-Installation kann nicht angelegt "
                                                      "werden.")
                                           .arg(QFileInfo(config.Datei).absolutePath()));
            MitWiederholung(config, false, [&] { TQLNDatenbank::Oeffne(config, TSQLiteOeffnen::Anlegen); });
            MitWiederholung(config, true, [] { TDemoDatenbank::Fuelle(); });
        } else {
            // Any other SQLite file must exist: the dialog's test showed whether it does.
            MitWiederholung(config, false, [&] { TQLNDatenbank::Oeffne(config, TSQLiteOeffnen::Vorhanden); });
            // A new, empty server database may start from the demo data.
            if (config.Art == TZEV_DBArt::dbaPostgreSQL && TDemoDatenbank::Leer() &&
                TQLNInfo::QLNJaNeinBox(QStringLiteral("Die Datenbank (%1) enthält noch keine Rechner.\n\nSoll die "
                                                      "Demo-Installation darin angelegt werden?")
                                           .arg(config.Beschreibung())))
                MitWiederholung(config, true, [] { TDemoDatenbank::Fuelle(); });
        }
    } catch (const EDatenbankFehler& e) {
        MitHinweis(e);
    }
    // A new installation (or one from before users were kept): the user who
    // starts it first becomes its administrator.
    try {
        TQLNBenutzerBestand::ErstenAdministratorAnlegen(TQLNBenutzerBestand::SitzungsBenutzer());
    } catch (const std::exception& e) {
        // a write-protected database: the session then runs without rights
        TQLNInfo::RegisterException(QStringLiteral("OeffneProduktdatenbank.ErsterAdministrator"), e, true);
    }
    TQLNProgramm::InstallSitzungsQuelle(std::make_unique<TQLNDBSitzungsQuelle>(QString(), 0, &TfrmAnmeldung::Frage));
}

int TriveltaMain(QApplication& app, const QStringList& args) {
    // Also the title of the message boxes of the switch E.
    QApplication::setApplicationDisplayName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Konfigurations-Center"));
    InitialisiereUnits();
    if (TXKKommandozeile::HatSchalter(args, QLatin1Char('E'))) {
        // Database-configuration mode: no session, no message loop.
        try {
            TXKDatenbankConfigConfigurator::ExecuteDo();
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(QStringLiteral("TriveltaMain.Datenbankkonfiguration"), e, true);
        }
        return 0;
    }
    const TSignalEnde signalEnde;
    std::unique_ptr<TZEV_HiddenMainForm_Trivelta> hauptform;
    try {
        OeffneProduktdatenbank();
        TQLNProgramm::Init(QStringLiteral("TRIVELTA"), TEnumProzessTypen::ptKonfiguration,
                           TPVR_InstanceCount::icBeliebig, 0, true);
        hauptform = std::make_unique<TZEV_HiddenMainForm_Trivelta>(args);
        hauptform->Start();
    } catch (const std::exception& e) {
        TQLNProgramm::ShowException(e, false);
    }
    // A failed start ends with 1 once its message is closed: a caller must not take it for a run.
    int rc = hauptform ? app.exec() : 1;
    if (hauptform && signalEnde.Signal() != 0) rc = 128 + signalEnde.Signal();
    TQLNProgramm::Beenden();
    TQLNDatenbank::Schliesse();
    return rc;
}

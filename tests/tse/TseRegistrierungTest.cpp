/*
 * Tests how the TSE window is registered in the program catalogue and opened by its configurator,
 * and how the Linux driver environment finds its driver folder and maps systemd states. The
 * catalogue test checks the entry's position, texts, group and the till types for which it is
 * active. The configurator test intercepts the modal window to read its form name. The environment
 * tests use their own candidate folders and pure state mapping, with no window involved.
 */
#include "TseTestHilfe.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "registry/Triveltaclass.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestModal.h"
#include "testkit/TestUmgebung.h"
#include "tse/TTSE_TreiberUmgebung.h"
#include "tse/TXKTSEConfigurator.h"
#include "tse/TfrmXKTSE.h"
#include "testkit/TestProgramm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Candidates of the test's own, in the given order.
class OrdnerUmgebung : public TTSE_LinuxUmgebung {
public:
    // Candidate folders, returned in exactly this order.
    QStringList FOrdner;
    QStringList Kandidaten() const override { return FOrdner; }
};
}  // namespace

// The TSE entry must sit between VERAGUTS and VERWANDT and be active only for tills.
TEST(TseRegistrierung, EntryTSEBetweenVeraGutsAndVerwandtForTillsOnly) {
    QStringList ids;
    const TXKKatalogEintrag* tse = nullptr;
    for (const TXKKatalogEintrag& e : ProgrammKatalog().Eintraege) {
        if (e.Id == "VERAGUTS" || e.Id == "TSE" || e.Id == "VERWANDT") ids << e.Id;
        if (e.Id == "TSE") tse = &e;
    }
    EXPECT_EQ(ids, (QStringList{"VERAGUTS", "TSE", "VERWANDT"}));
    ASSERT_TRUE(tse);
    EXPECT_EQ(tse->Caption, "Konfiguration TSE");
    EXPECT_EQ(tse->Beschreibung, "Konfiguration der TSE");
    EXPECT_EQ(tse->Schlagworte, "TSE");
    EXPECT_EQ(tse->Klasse->Groups("TSE"), "VERK");
    QList<int> aktiv;
    // Every session type from 0 to 7 is set in turn; only types 3 and 4 may make the entry active.
    for (int typ = 0; typ <= 7; ++typ) {
        auto s = TestUmgebung::StandardSitzung();
        s.RTyp = typ;
        TestUmgebung::SetzeSitzung(s);
        if (tse->Klasse->Active("TSE")) aktiv << typ;
    }
    EXPECT_EQ(aktiv, (QList<int>{3, 4}));
}

// Without the fixture, this test installs and later removes the driver environment and the device
// factory itself.
TEST(TseRegistrierung, TheConfiguratorOpensTheWindowUnderItsName) {
    TestDatenbank::Oeffne();
    TTSE_TreiberUmgebung::Install(std::make_unique<TTSE_SimUmgebung>(TseTreiber::Wurzel()));
    TZEV_TSE_Mani::InstallFabrik([] { return std::make_unique<TTSE_KeinGeraet>(); });
    QString name;
    // The modal form is not shown: the callback, registered for forms named "TfrmXKTSE", records
    // its name and returns 0.
    TestModal::Dann(
        [&](TQLNForm& f) {
            name = f.QLNFormName();
            return 0;
        },
        "TfrmXKTSE");
    TXKTSEConfigurator k;
    EXPECT_TRUE(k.Execute("TSE"));
    // The form name joins "frmStd", the class part of the window and the "TSE" passed to Execute.
    EXPECT_EQ(name, "frmStdTSETSE");
    TZEV_TSE_Mani::InstallFabrik({});
    TTSE_TreiberUmgebung::Install(nullptr);
}

// Four candidates: "leer" is never created, "halb" lacks one program, "voll" and "auch" are
// complete. The first complete one, "voll", must be chosen even though "auch" follows.
TEST(TseTreiberUmgebung, TheFirstCompleteCandidateIsTheDriverFolder) {
    const QDir basis(TestUmgebung::Verzeichnis());
    OrdnerUmgebung u;
    u.FOrdner = {basis.filePath("leer"), basis.filePath("halb"), basis.filePath("voll"), basis.filePath("auch")};
    // Creates the driver subfolder, the first anzahl programs as empty files and the manifest.
    const auto lege = [&](const QString& ordner, int anzahl, const QByteArray& manifest) {
        const QDir d(basis.filePath(ordner + "/" + TTSE_TreiberUmgebung::Unterordner()));
        QDir().mkpath(d.absolutePath());
        for (int i = 0; i < anzahl; ++i) {
            QFile f(d.filePath(TTSE_TreiberUmgebung::Programme()[i]));
            f.open(QIODevice::WriteOnly);
        }
        QFile m(d.filePath(TTSE_TreiberUmgebung::Manifest()));
        m.open(QIODevice::WriteOnly);
        m.write(manifest);
    };
    lege("halb", 3, "[Versionen]\nTSEManager=9.9.9.9\n");
    lege("voll", 4, "[Versionen]\nTSEManager=1.2.3.4\nePOSDevice=1.2.3\nStorageHandler=01.10.0.7\n"
                    "EpsonTSEMonitor=1.0.0.0\n[Dienste]\nStorageHandler=tse-storage\n");
    lege("auch", 4, "[Versionen]\nTSEManager=5.0.0.0\n");
    const TTSE_TreiberStatus s = u.Lesen();
    EXPECT_EQ(s.FWindowsProgrammVerzeichnis, basis.filePath("voll/EPSON/TSE"));
    EXPECT_EQ(s.FTSEManagerVersionText, "1.2.3.4");
    // "1.2.3" has only three parts, so no version text is taken.
    EXPECT_EQ(s.FePOSDeviceVersionText, "");  // not of the form a.b.c.d
    // The leading zero of "01" is dropped, and part 1 reads as the number 10.
    EXPECT_EQ(s.FStorageHandlerVersionText, "1.10.0.7");
    EXPECT_EQ(s.FStorageHandlerVersion[1], 10);
    EXPECT_EQ(s.FStorageHandlerDienstName, "tse-storage");
    // The manifest names no monitor service.
    EXPECT_TRUE(s.FTSEMonitorDienstName.isEmpty());
    EXPECT_FALSE(s.TreiberOK());
}

// Each pair of systemd ActiveState and SubState maps to a service state text; a state not listed
// gives CDienstNichtGefunden.
TEST(TseTreiberUmgebung, SystemdStatesBecomeServiceStates) {
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("active", "running"), "Running");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("active", "reload"), "Status Changing");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("activating", "start"), "Starting");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("deactivating", "stop"), "Stopping");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("inactive", "dead"), "Stopped");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("failed", "failed"), "Stopped");
    EXPECT_EQ(TTSE_LinuxUmgebung::SystemdZustand("maintenance", ""), CDienstNichtGefunden);
}

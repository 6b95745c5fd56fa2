/*
 * Implements the fixture for the further frames. SetUp runs the till-setting setup and then
 * registers these frames, and two helpers write the installation files the frames read. Schreibe
 * creates the file's folder first. Presets replace the whole file, while the customer
 * identification is appended as a new SYSTEM section.
 */
#include "ACfgWeitereTest.h"

#include "acfg/weitere/TZEV_ACfg_WeitereFrames.h"
#include "host/HostPaths.h"
#include "host/TZEV_Dienstvorgaben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
void Schreibe(const QString& datei, const QString& text, QIODevice::OpenMode modus) {
    // Missing folders are created first so that opening the file works in a fresh test directory.
    QDir().mkpath(QFileInfo(datei).path());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | modus));
    f.write(text.toUtf8());
}
}  // namespace

void ACfgWeitereTest::SetUp() {
    ACfgVerkTest::SetUp();
    TZEV_ACfg_WeitereFrames_Registrieren();
}

void ACfgWeitereTest::Dienstvorgaben(const QString& iniText) {
    Schreibe(TZEV_Dienstvorgaben::Datei(), iniText, QIODevice::Truncate);
}

void ACfgWeitereTest::Kundenkennung(const QString& kennung) {
    Schreibe(HostPaths::ProgramIniFile(), QStringLiteral("\n[SYSTEM]\nKUNDENKENNUNG=%1\n").arg(kennung),
             QIODevice::Append);
}

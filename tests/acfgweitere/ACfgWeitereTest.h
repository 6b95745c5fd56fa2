#pragma once
// The fixture of the tax-free, CRM and planner frame tests: the till-setting
// fixture (fresh demo database, real type catalogue, registry put back
// afterwards) with these frames registered as well, and the installation
// files the frames read.

#include "acfgverk/ACfgVerkTest.h"

#include <QString>

class ACfgWeitereTest : public ACfgVerkTest {
protected:
    void SetUp() override;
    // Writes the installation's presets file (ini text).
    static void Dienstvorgaben(const QString& iniText);
    // Sets the installation's customer identification in the program ini.
    static void Kundenkennung(const QString& kennung);
};

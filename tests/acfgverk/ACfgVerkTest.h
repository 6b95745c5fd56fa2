#pragma once
// The fixture of the till-setting frame tests: a fresh demo database
// (computers, clients, branches, parameters), the real type catalogue and the real registrations
// of the till frames; the registry is put back afterwards.

#include "acfg/verk/TZEV_ACfg_VerkFrames.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"

#include <gtest/gtest.h>
#include <memory>

class ACfgVerkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame of the class registered for typ, owned by the test.
    template <class T>
    std::unique_ptr<T> NeuerFrame(TZEV_ACfgType_Erw typ) {
        TZEV_ACfGType_RegData reg;
        EXPECT_TRUE(TZEV_ACfg_Registry::GetRegData(typ, reg)) << int(typ);
        if (!reg.FrameClass) return nullptr;
        auto* frame = dynamic_cast<T*>(reg.FrameClass->Create(nullptr));
        EXPECT_NE(frame, nullptr) << reg.FrameClass->ClassName().toStdString();
        return std::unique_ptr<T>(frame);
    }
    // A fresh data object of the class registered for typ.
    template <class T>
    static std::unique_ptr<T> NeuesObjekt(TZEV_ACfgType_Erw typ) {
        const auto* klasse = TZEV_ACfg_Registry::GetDataClass(typ);
        if (!klasse) return nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(klasse->Create(typ).release()));
    }
    // The object stored for the computer, read back through the store.
    template <class T>
    static std::unique_ptr<T> Lade(TZEV_ACfgType_Erw typ, int rnr) {
        std::unique_ptr<TZEV_ACfgData_Base> k;
        if (!TZEV_Glob_ACfg_Controller::GetKonfigForACfgType(typ, rnr, k)) return nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(k.release()));
    }
    // The stored text of both objects is equal.
    static bool Gleich(const TZEV_ACfgData_Base& a, const TZEV_ACfgData_Base& b) { return a.Compare(b) == 0; }

private:
    TZEV_ACfg_Registrierungen FAlt;
};

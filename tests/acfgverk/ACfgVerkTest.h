#pragma once
// The fixture of the till-setting frame tests: a fresh demo database
// (computers, clients, branches, parameters), the real type catalogue and the real registrations
// of the till frames; the registry is put back afterwards.

#include "acfg/verk/TZEV_ACfg_VerkFrames.h"
#include "host/Exception.h"
#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/acfg/TZEV_Glob_ACfg_Controller.h"
#include "testkit/TestDatenbank.h"
#include "host/acfg/TZEV_ACfgEditFrm.h"
#include "host/acfg/TZEV_ACfg_EditierungsProvider.h"
#include "testkit/TestFenster.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QTest>
#include <functional>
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
    // Edits typ of the computer as a user does: the editing window opens with
    // the registered frame, aendern works on it, F5 saves. True when stored.
    template <class T>
    static bool Bearbeite(TZEV_ACfgType_Erw typ, int rnr, const std::function<void(T& frame)>& aendern) {
        TestModal::Dann(
            [&](TQLNForm& f) {
                EXPECT_TRUE(TestFenster::Aktiviere(f));
                auto* frame = dynamic_cast<T*>(static_cast<TZEV_ACfgEditFrm&>(f).Frame());
                EXPECT_NE(frame, nullptr);
                if (!frame) return 0;
                aendern(*frame);
                QTest::keyClick(&f, Qt::Key_F5);
                if (f.isVisible()) f.reject();  // refused: the window stayed open
                return f.result();
            },
            "TZEV_ACfgEditFrm");
        return TZEV_ACfg_EditierungsProvider::Execute_KonfigEditierung(typ, rnr);
    }
    // The stored text of both objects is equal.
    static bool Gleich(const TZEV_ACfgData_Base& a, const TZEV_ACfgData_Base& b) { return a.Compare(b) == 0; }

private:
    TZEV_ACfg_Registrierungen FAlt;
};

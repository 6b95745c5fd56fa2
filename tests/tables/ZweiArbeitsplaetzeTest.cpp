// Two workstations on one database through the table editor: a save of a line
// that the other workstation has changed or deleted meanwhile is refused, and
// what the other one wrote stays. The other workstation is a thread with a
// connection and a configurator of its own.

#include "testkit/TestTabelle.h"
#include "host/records/TLdfile.h"
#include "host/records/TLgfile.h"
#include "host/records/Tfarbfile.h"
#include "host/records/Tmwfile.h"
#include "host/records/Twhfile.h"
#include "host/ui/TfrmAllgTab.h"
#include "host/ui/TfrmAllgTabEinzel.h"
#include "tables/TXKFarbConfigurator.h"
#include "tables/TXKLandConfigurator.h"
#include "tables/TXKMWSTConfigurator.h"
#include "tables/TXKSprachConfigurator.h"
#include "tables/TXKWaehrConfigurator.h"
#include "testkit/TestDatenbank.h"
#include "testkit/TestMeldungen.h"
#include "testkit/TestModal.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {
class ZweiArbeitsplaetze : public TestDatenbank::BeideBackends {
protected:
    // Runs f with a configurator of its own on a thread of its own, and waits.
    template <class T>
    static void Dort(const std::function<void(Offen<T>&)>& f) {
        QString fehler;
        std::unique_ptr<QThread> t(QThread::create([&] {
            try {
                Offen<T> conf;
                f(conf);
            } catch (const std::exception& e) {
                fehler = QString::fromUtf8(e.what());
            }
        }));
        t->start();
        t->wait();
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    }

    // A stores the line and shows it; B changes field `feld`; A's change of the
    // same line is refused. Then B deletes it; A's change and delete are refused.
    template <class T>
    void KeineVerloreneAenderung(const QStringList& zeile, int feld) {
        Offen<T> hier;
        ASSERT_TRUE(hier.Neu(zeile));
        const QStringList gesehen = hier.Zeilen().value(0);
        QStringList vonB = gesehen;
        vonB[feld] = QStringLiteral("von B");
        QStringList vonA = gesehen;
        vonA[feld] = QStringLiteral("von A");
        Dort<T>([&](Offen<T>& dort) { EXPECT_TRUE(dort.Aendern(gesehen, vonB)); });
        TestMeldungen::Erwarte(QStringLiteral("Der Datensatz der Tabelle %1 wurde inzwischen von einem anderen "
                                              "Arbeitsplatz geändert.")
                                   .arg(hier->FormCaptionUebersicht()));
        EXPECT_FALSE(hier.Aendern(gesehen, vonA));
        EXPECT_EQ(hier.Zeilen(), (QList<QStringList>{vonB}));

        Dort<T>([&](Offen<T>& dort) { EXPECT_TRUE(dort.Loeschen(vonB)); });
        TestMeldungen::Erwarte("inzwischen von einem anderen Arbeitsplatz gelöscht");
        EXPECT_FALSE(hier.Aendern(vonB, vonA));
        EXPECT_TRUE(hier.Zeilen().isEmpty());  // nothing written in its place
        TestMeldungen::Erwarte("inzwischen von einem anderen Arbeitsplatz gelöscht");
        EXPECT_FALSE(hier.Loeschen(vonB));
    }
};
}  // namespace

TEST_P(ZweiArbeitsplaetze, AChangeOrDeleteMeanwhileIsNeitherOverwrittenNorReportedAsSaved) {
    KeineVerloreneAenderung<TXKFarbConfigurator>({"7777", "Orig"}, 1);
    // the replace form of a change: delete and insert
    KeineVerloreneAenderung<TXKLandConfigurator>({"PL", "PL", "Polen", "616", "PL", "J", "N", "99 999"}, 2);
    KeineVerloreneAenderung<TXKMWSTConfigurator>({"PL", "VOLL", "Normalsatz", "01.01.2026", "23"}, 2);
    KeineVerloreneAenderung<TXKSprachConfigurator>({"POL", "Polnisch", "PL", "1250"}, 1);
    KeineVerloreneAenderung<TXKWaehrConfigurator>({"PLN", "PLN", "Zloty", "PLN", "PL"}, 2);
}

TEST_P(ZweiArbeitsplaetze, AChangeOfAnotherFieldMeanwhileIsNoLostUpdateEither) {
    Offen<TXKMWSTConfigurator> hier;
    ASSERT_TRUE(hier.Neu({"D", "VOLL", "Regelsatz", "01.01.2007", "19"}));
    const QStringList gesehen = hier.Zeilen().value(0);
    QStringList vonB = gesehen;
    vonB[hier->FFieldIndProzent] = "16,00";
    Dort<TXKMWSTConfigurator>([&](auto& dort) { EXPECT_TRUE(dort.Aendern(gesehen, vonB)); });
    QStringList vonA = gesehen;
    vonA[hier->FFieldIndLangBez] = "Normalsatz";
    TestMeldungen::Erwarte("inzwischen von einem anderen Arbeitsplatz geändert");
    EXPECT_FALSE(hier.Aendern(gesehen, vonA));
    EXPECT_EQ(hier.Zeilen(), (QList<QStringList>{vonB}));
    // read anew, the change goes through
    vonA = vonB;
    vonA[hier->FFieldIndLangBez] = "Normalsatz";
    EXPECT_TRUE(hier.Aendern(vonB, vonA));
}

TEST_P(ZweiArbeitsplaetze, TheFormKeepsTheInputAndTheOverviewThenShowsWhatIsStored) {
    Offen<TXKFarbConfigurator> farb;
    ASSERT_TRUE(farb.Neu({"7777", "Orig"}));
    QStringList nachher;
    TestModal::Dann([&](TQLNForm& f) -> int {
        auto& ueb = static_cast<TfrmAllgTab&>(f);
        ueb.Aendern();
        nachher = ueb.AktuelleZeile();
        return QDialog::Rejected;
    }, "TfrmAllgTab");
    TestModal::Dann([&](TQLNForm& f) -> int {
        auto& einzel = static_cast<TfrmAllgTabEinzel&>(f);
        einzel.SetWert(1, "von A");
        Dort<TXKFarbConfigurator>([](auto& dort) { EXPECT_TRUE(dort.Aendern({"7777", "Orig"}, {"7777", "von B"})); });
        TestMeldungen::Erwarte("inzwischen von einem anderen Arbeitsplatz geändert");
        einzel.Speichern();
        EXPECT_EQ(einzel.result(), 0);  // the form stays open ...
        EXPECT_EQ(einzel.Werte(), (QStringList{"7777", "von A"}));  // ... with the input
        return QDialog::Rejected;
    }, "TfrmAllgTabEinzel");
    farb->Execute("FARBEN");
    EXPECT_EQ(nachher, (QStringList{"7777", "von B"}));
    EXPECT_EQ(farb.Zeilen(), (QList<QStringList>{{"7777", "von B"}}));
}

INSTANTIATE_TEST_SUITE_P(, ZweiArbeitsplaetze, TestDatenbank::Backends(), TestDatenbank::BackendName);

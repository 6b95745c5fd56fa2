/*
 * Assigns to each kind of price reduction the discount reasons the till offers for it. These are
 * the lists at indexes 1 to Anzahl-1 of Gruende; index 0 is never edited. The constructor builds
 * one control per list from the TPMGrundList reasons and records it in FFelder under the same
 * index. A list gets either a multi-choice TQLNCheckComboBox or a single QComboBox. Both transfer
 * methods walk the same indexes and use whichever control the Feld holds. Writing accepts only the
 * case where every list is filled or every list is empty.
 */
#include "TZEV_ACfg_EditFrame_RedTypGrund.h"

#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"
#include "host/managers/TPMGrundList.h"
#include "host/ui/TQLNCheckComboBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TZEV_ACfg_EditFrame_RedTypGrund::TZEV_ACfg_EditFrame_RedTypGrund(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral(
        "Ordnen Sie bitte den Preisminderungen, die im System möglich sind, die Rabattgründe zu, die Sie definiert "
        "haben. Im Verkaufsprogramm werden dann diese Gründe zur Auswahl angeboten."), this);
    text->setWordWrap(true);
    l->addWidget(text);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* inhalt = new QWidget(scroll);
    auto* form = new QFormLayout(inhalt);
    scroll->setWidget(inhalt);
    l->addWidget(scroll, 1);

    const TPMGrundList gruende;
    const auto mehrfach = [&](int index, const QString& label, const char* name) {
        auto* c = new TQLNCheckComboBox(inhalt);
        c->setObjectName(QString::fromLatin1(name));
        // Each item carries the reason's Nummer as data. SetCheckedNummern, CheckedNummern and
        // findData match against that number.
        for (const auto& g : gruende.Gruende()) c->AddItem(g.Bezeichnung, g.Nummer);
        form->addRow(label, c);
        FFelder[size_t(index)].Mehrfach = c;
        return c;
    };
    const auto einfach = [&](int index, const QString& label, const char* name) {
        auto* c = new QComboBox(inhalt);
        c->setObjectName(QString::fromLatin1(name));
        // The blank entry at index 0 carries -1. This lets "no reason" be shown, and it is stored
        // as an empty list.
        c->addItem(QString(), -1);  // no reason
        for (const auto& g : gruende.Gruende()) c->addItem(g.Bezeichnung, g.Nummer);
        form->addRow(label, c);
        FFelder[size_t(index)].Einfach = c;
        return c;
    };
    ccmbIvkSvk = mehrfach(1, QStringLiteral("Eingabe IstVK < SVK:"), "ccmbIvkSvk");
    ccmbFilialrabatt = mehrfach(2, QStringLiteral("Filialrabatt:"), "ccmbFilialrabatt");
    cmbKundenrabatt = einfach(3, QStringLiteral("Kundenrabatt:"), "cmbKundenrabatt");
    cmbKundenbonus = einfach(4, QStringLiteral("Kundenbonus:"), "cmbKundenbonus");
    ccmbRabattfunktion = mehrfach(5, QStringLiteral("Rabattfunktion:"), "ccmbRabattfunktion");
    cmbSeterfassung = einfach(6, QStringLiteral("Seterfassung:"), "cmbSeterfassung");
    cmbSystemreduzierung = einfach(7, QStringLiteral("Systemreduzierung:"), "cmbSystemreduzierung");
    cmbZahlungsrabatt = einfach(8, QStringLiteral("Zahlungsrabatt:"), "cmbZahlungsrabatt");
}

void TZEV_ACfg_EditFrame_RedTypGrund::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_RedTypGrund.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_RedTypGrund&>(konfig);
        for (int i = 1; i < TZEV_ACfg_Verk_RedTypGrund::Anzahl; ++i) {
            const QList<int>& liste = k.Gruende[size_t(i)];
            const Feld& f = FFelder[size_t(i)];
            if (f.Mehrfach) {
                f.Mehrfach->SetCheckedNummern(liste);
            } else {
                // An empty list, or a stored number that matches no item, selects the blank entry
                // at index 0. A single combo shows only the list's first number.
                const int pos = liste.isEmpty() ? -1 : f.Einfach->findData(liste.first());
                f.Einfach->setCurrentIndex(pos < 0 ? 0 : pos);
            }
        }
    });
}

bool TZEV_ACfg_EditFrame_RedTypGrund::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_RedTypGrund.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_RedTypGrund&>(konfig);
        std::array<QList<int>, TZEV_ACfg_Verk_RedTypGrund::Anzahl> neu;
        int belegt = 0;
        for (int i = 1; i < TZEV_ACfg_Verk_RedTypGrund::Anzahl; ++i) {
            const Feld& f = FFelder[size_t(i)];
            if (f.Mehrfach) {
                neu[size_t(i)] = f.Mehrfach->CheckedNummern();
            } else if (const int nr = f.Einfach->currentData().toInt(); nr >= 0) {
                neu[size_t(i)] = {nr};
            }
            belegt += neu[size_t(i)].isEmpty() ? 0 : 1;
        }
        // If only some lists are filled, belegt lies strictly between 0 and Anzahl-1. The message
        // is then shown and k is left unchanged.
        if (belegt != 0 && belegt != TZEV_ACfg_Verk_RedTypGrund::Anzahl - 1) {
            TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("TRIVELTA"), 1074);
            return false;
        }
        // The whole array is replaced, including index 0, which stays an empty list.
        k.Gruende = neu;
        return true;
    });
}

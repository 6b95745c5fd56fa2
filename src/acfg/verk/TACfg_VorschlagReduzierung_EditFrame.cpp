/*
 * Editor frame for suggested reductions. Two text fields list percentage and absolute values
 * separated by semicolons, and a check box offers return to KVK only when the configuration allows
 * it. Konfig_2_Frame writes the stored suggestions as comma-decimal text. Frame_2_Konfig parses
 * the fields with Werte and checks them with BuchenTesten, then rebuilds the list with percentages
 * first, then amounts, then the KVK entry.
 */
#include "TACfg_VorschlagReduzierung_EditFrame.h"

#include "host/TZEV_DelimitedText.h"
#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Two decimals with a comma, e.g. 2.5 gives "2,50".
QString Zahl(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
}  // namespace

TACfg_VorschlagReduzierung_EditFrame::TACfg_VorschlagReduzierung_EditFrame(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    // Each field gets a wrapping label as its buddy and takes at most 200 characters.
    const auto feld = [&](const QString& text, const char* name) {
        auto* lbl = new QLabel(text, this);
        lbl->setWordWrap(true);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(200);
        lbl->setBuddy(e);
        l->addWidget(lbl);
        l->addWidget(e);
        return e;
    };
    edtProzent = feld(QStringLiteral("Bitte geben Sie alle prozentualen Reduzierungen, die vorgeschlagen werden sollen, "
                                     "an. Die einzelnen Einträge müssen dabei durch einen Strichpunkt getrennt werden: "),
                      "edtProzent");
    edtAbsolut = feld(QStringLiteral("Bitte geben Sie alle absoluten Reduzierungen, die vorgeschlagen werden sollen, an. "
                                     "Die einzelnen Einträge müssen dabei durch einen Strichpunkt getrennt werden:"),
                      "edtAbsolut");
    chbKVK = new QCheckBox(QStringLiteral("Rückkehr zu KVK anbieten"), this);
    chbKVK->setObjectName(QStringLiteral("chbKVK"));
    l->addWidget(chbKVK);
    l->addStretch(1);
}

QList<double> TACfg_VorschlagReduzierung_EditFrame::Werte(const QString& text) {
    QList<double> out;
    for (QString t : TZEV_DelimitedText::Teile(text, u';')) {
        // A decimal comma is accepted. Unreadable or infinite parts become 0 and fail
        // BuchenTesten, e.g. "5,5;x" gives 5.5 and 0.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        out << (ok && std::isfinite(v) ? v : 0.0);
    }
    return out;
}

bool TACfg_VorschlagReduzierung_EditFrame::BuchenTesten() const {
    const QList<double> prozent = Werte(edtProzent->text());
    for (int i = 0; i < prozent.size(); ++i)
        if (prozent[i] <= 0 || prozent[i] > 100) {
            TQLNInfo::ShowMeldung(mkHinweis, {QString::number(i + 1)}, QStringLiteral("ACFGVERK"), 1002);
            return false;
        }
    const QList<double> absolut = Werte(edtAbsolut->text());
    for (int i = 0; i < absolut.size(); ++i)
        if (absolut[i] <= 0) {
            TQLNInfo::ShowMeldung(mkHinweis, {QString::number(prozent.size() + i + 1)}, QStringLiteral("ACFGVERK"),
                                  1003);
            return false;
        }
    return true;
}

void TACfg_VorschlagReduzierung_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TACfg_VorschlagReduzierung_EditFrame.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_ReduVorschlaege&>(konfig);
        // Every entry counts wherever it was stored in the list.
        QStringList prozent, absolut;
        bool kvk = false;
        for (const auto& v : k.Vorschlaege) {
            if (v.Art == CVorschlagProzent) prozent << Zahl(v.Wert);
            else if (v.Art == CVorschlagBetrag) absolut << Zahl(v.Wert);
            else if (v.Art == CVorschlagKVK) kvk = true;
        }
        edtProzent->setText(prozent.join(u';'));
        edtAbsolut->setText(absolut.join(u';'));
        // The KVK box is shown and usable only when the configuration allows KVK, and it is
        // checked only when a KVK entry is also stored.
        chbKVK->setVisible(k.MitKVK());
        chbKVK->setEnabled(k.MitKVK());
        chbKVK->setChecked(k.MitKVK() && kvk);
    });
}

bool TACfg_VorschlagReduzierung_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TACfg_VorschlagReduzierung_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_ReduVorschlaege&>(konfig);
        // The check runs before clearing, so a refused entry leaves the stored suggestions
        // unchanged.
        if (!BuchenTesten()) return false;
        k.Vorschlaege.clear();
        for (double v : Werte(edtProzent->text())) k.Vorschlaege.append({CVorschlagProzent, v});
        for (double v : Werte(edtAbsolut->text())) k.Vorschlaege.append({CVorschlagBetrag, v});
        if (k.MitKVK() && chbKVK->isChecked()) k.Vorschlaege.append({CVorschlagKVK, 0});
        return true;
    });
}

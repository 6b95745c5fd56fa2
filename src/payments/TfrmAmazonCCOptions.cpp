/*
 * Loads the pick-up options of every branch into an editable list and writes back only the changed
 * branches. FAusDB keeps what was last loaded or saved, and Speichern compares the screen values
 * against it. Both the load and the save run inside Aktion under their context names.
 */
#include "TfrmAmazonCCOptions.h"

#include "TZahlFenster.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/records/Tmkonffile.h"
#include "host/ui/TVTQLNVRList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TZEV_AbholOptionen {
// Lists branches in branch-list order. A branch without a stored row keeps the TAbholOption
// defaults (not taking part, 7 days, no note).
QList<TAbholOption> Laden() {
    TZEV_FilialListe filialen;
    filialen.Laden();
    QList<TAbholOption> out;
    Taccfile f;
    f.Open(254, -1);
    for (const TFilialEintrag& fil : filialen.Filialen()) {
        TAbholOption o{fil.Nummer, fil.Name};
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Filiale.SetKeyWert(fil.Nummer);
        // Each branch is a separate keyed lookup; the buffer is cleared first so no field of the
        // previous branch remains.
        if (f.Get_eq()) {
            o.Aktiv = f.Aktiv.GetWert();
            o.Abholtage = f.Abholtage.GetWert();
            o.Hinweis = f.Hinweis.GetWert();
        }
        out << o;
    }
    f.Close();
    return out;
}

int Speichern(const QList<TAbholOption>& gespeichert, const QList<TAbholOption>& neu) {
    QList<TAbholOption> geaendert;
    for (const TAbholOption& o : neu) {
        // All entries are validated before anything is written, so one out-of-range branch aborts
        // the whole save with nothing posted. Only taking-part branches are checked.
        if (o.Aktiv && (o.Abholtage < 1 || o.Abholtage > CMaxTage))
            throw Exception(QStringLiteral("Die Abholfrist der Filiale %1 muss zwischen 1 und %2 Tagen liegen.")
                                .arg(o.Filiale)
                                .arg(CMaxTage));
        // contains uses the defaulted operator==, so a difference in any field, Name included,
        // marks the branch as changed.
        if (!gespeichert.contains(o)) geaendert << o;
    }
    // Nothing changed: no posting is opened and 0 is returned.
    if (geaendert.isEmpty()) return 0;
    const QString op = QStringLiteral("TfrmAmazonCCOptions.btnBuchenClick");
    QLNBuchung b(67, op);
    Taccfile f;
    f.OpenNew(-1);
    for (const TAbholOption& o : geaendert) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Filiale.SetKeyWert(o.Filiale);
        const bool da = f.Get_eq();
        // A missing row is written as an insert from a cleared buffer; an existing one is updated
        // in place.
        if (!da) f.ClearBuffer();
        f.Filiale.SetWert(o.Filiale);
        f.Aktiv.SetWert(o.Aktiv);
        f.Abholtage.SetWert(o.Abholtage);
        // The note is stored cut to 60 characters, the same limit as the column editor.
        f.Hinweis.SetWert(o.Hinweis.left(60));
        f.Write(da ? wrdonUpdate : wrdonInsert);
    }
    f.Close();
    b.Ende(op);
    return int(geaendert.size());
}
}  // namespace TZEV_AbholOptionen

TfrmAmazonCCOptions::TfrmAmazonCCOptions(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Amazon Click & Collect")));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Wählen Sie die Filialen, in denen Kunden online bestellte Ware abholen "
                                           "können, wie viele Tage eine Bestellung auf den Kunden wartet und welchen "
                                           "Hinweis der Kunde zur Abholung erhält."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    vtFilialen = new TVTQLNVRList(this);
    vtFilialen->setObjectName(QStringLiteral("vtFilialen"));
    vtFilialen->AddColumn(QStringLiteral("Filiale"), 60);
    vtFilialen->AddColumn(QStringLiteral("Name"), 200);
    vtFilialen->AddColumn(QStringLiteral("Teilnahme"), 80);
    vtFilialen->AddColumn(QStringLiteral("Abholfrist (Tage)"), 120);
    vtFilialen->AddColumn(QStringLiteral("Hinweis für den Kunden"), 300);
    // The column editors restrict input: a check box for taking part, 1 to CMaxTage days
    // (required) and a note of at most 60 characters.
    TVRSpaltenEditor haken;
    haken.Art = TVRZellArt::Haken;
    vtFilialen->SetSpaltenEditor(CAktiv, haken);
    TVRSpaltenEditor tage;
    tage.Art = TVRZellArt::Ganzzahl;
    tage.Minimum = 1;
    tage.Maximum = TZEV_AbholOptionen::CMaxTage;
    tage.Pflicht = true;
    vtFilialen->SetSpaltenEditor(CTage, tage);
    TVRSpaltenEditor hinweis;
    hinweis.Art = TVRZellArt::Text;
    hinweis.MaxLaenge = 60;
    vtFilialen->SetSpaltenEditor(CHinweis, hinweis);
    layout->addWidget(vtFilialen, 1);
    const TZahlFenster::TLeiste leiste = TZahlFenster::BuchenBeenden(this, layout, [this] { btnBuchenClick(); });
    btnBuchen = leiste.Buchen;
    btnBeenden = leiste.Beenden;
    resize(820, 400);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmAmazonCCOptions"));
    // The list is filled during construction, so the window opens showing the stored state.
    Laden();
}

void TfrmAmazonCCOptions::Laden() {
    Aktion(QStringLiteral("TfrmAmazonCCOptions.Laden"), [this] {
        FAusDB = TZEV_AbholOptionen::Laden();
        vtFilialen->BeginUpdate();
        vtFilialen->Rows().Clear();
        // Cell order must match the Spalte enum, which Werte_vom_Schirm reads back.
        for (const TAbholOption& o : FAusDB) vtFilialen->Rows().AddRow({o.Filiale, o.Name, o.Aktiv, o.Abholtage, o.Hinweis});
        vtFilialen->EndUpdate();
    });
}

QList<TAbholOption> TfrmAmazonCCOptions::Werte_vom_Schirm() const {
    QList<TAbholOption> out;
    for (int i = 0; i < vtFilialen->Rows().Count(); ++i) {
        const TVRRow& r = vtFilialen->Rows().Row(i);
        out.append({r.Cells[CFiliale].toInt(), r.Text(CName), r.Cells[CAktiv].toBool(), r.Cells[CTage].toInt(),
                    r.Text(CHinweis)});
    }
    return out;
}

void TfrmAmazonCCOptions::btnBuchenClick() {
    Aktion(QStringLiteral("TfrmAmazonCCOptions.btnBuchenClick"), [this] {
        const QList<TAbholOption> neu = Werte_vom_Schirm();
        TZEV_AbholOptionen::Speichern(FAusDB, neu);
        // Only reached when Speichern did not throw. The next save then compares against what was
        // just written, so unchanged branches are not written again.
        FAusDB = neu;
    });
}

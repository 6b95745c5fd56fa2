/*
 * Edits the receipt-position table settings on three tabs: the column arrangement in tabeconf, own
 * formula columns in vtFormeln, and the main-group attribute chosen for each slot of cmbMerkmal.
 * FHandler links the formula table to the column editor. Konfig_2_Frame gives it the stored
 * formulas before it parses the stored column text, and every rename or deletion in the formula
 * table goes through FormelnUebernehmen. Frame_2_Konfig checks every formula before it writes
 * anything back. FNaechsteNr numbers new formula rows above every number loaded so far.
 */
#include "TZEV_ACfg_Verk_TabeBonPos_EditFrame.h"

#include "TZEV_ACfg_Verk_TabeConf_EditFrame.h"
#include "host/records/Thgfile.h"
#include "host/ui/TVTQLNVRList.h"
#include "host/ui/TZEV_TabeConf_EditView.h"
#include "host/ui/TZEV_TabeConf_FormelEditFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Entry at index 0 of every attribute combo; Frame_2_Konfig stores an empty name when it is
// chosen.
const QString COhneZuordnung = QStringLiteral("Ohne Zuordnung");

// One-line message that Frame_2_Konfig shows when a check fails.
void Melde(const QString& text) { TQLNInfo::ShowMeldung(0, {text}, QStringLiteral("STANDARD"), 994); }
}  // namespace

// The pages are added in the order Spalten (0), Eigene Formeln (1), Merkmale (2); Frame_2_Konfig
// switches to index 1 to show a bad formula.
TZEV_ACfg_Verk_TabeBonPos_EditFrame::TZEV_ACfg_Verk_TabeBonPos_EditFrame(QWidget* owner) : QWidget(owner) {
    auto* lay = new QVBoxLayout(this);
    pgcSeiten = new QTabWidget(this);
    pgcSeiten->setObjectName(QStringLiteral("pgcSeiten"));
    lay->addWidget(pgcSeiten);

    auto* spalten = new QWidget(pgcSeiten);
    auto* slay = new QVBoxLayout(spalten);
    auto* text = new QLabel(QStringLiteral("Bitte geben Sie an, welche Spalten die Tabelle der Bonpositionen in "
                                           "welcher Reihenfolge, Farbe und Bezeichnung zeigt und wie viele "
                                           "Nachkommastellen die Zahlen haben."),
                            spalten);
    text->setWordWrap(true);
    slay->addWidget(text);
    tabeconf = new TZEV_TabeConf_EditView(spalten);
    tabeconf->setObjectName(QStringLiteral("tabeconf"));
    slay->addWidget(tabeconf, 1);
    chbReduziertRot = new QCheckBox(
        QStringLiteral("Soll ein reduzierter Ist-Verkaufspreis durch rote Schriftfarbe hervorgehoben werden?"), spalten);
    chbReduziertRot->setObjectName(QStringLiteral("chbReduziertRot"));
    slay->addWidget(chbReduziertRot);
    pgcSeiten->addTab(spalten, QStringLiteral("Spalten"));

    auto* formeln = new QWidget(pgcSeiten);
    auto* flay = new QVBoxLayout(formeln);
    auto* ftext = new QLabel(QStringLiteral("Eigene Spalten rechnen mit den Zahlen der Position. Geben Sie in der "
                                            "letzten Zeile eine Bezeichnung ein, um eine neue Formel anzulegen; ein "
                                            "Doppelklick bearbeitet die Formel, Entf löscht sie."),
                             formeln);
    ftext->setWordWrap(true);
    flay->addWidget(ftext);
    vtFormeln = new TVTQLNVRList(formeln);
    vtFormeln->setObjectName(QStringLiteral("vtFormeln"));
    vtFormeln->AddColumn(QStringLiteral("Bezeichnung"), 200);
    vtFormeln->AddColumn(QStringLiteral("Formel"), 300);
    // The number column identifies the formula; Formeln() reads it with toInt, which gives 0 for a
    // cell that holds no number.
    vtFormeln->AddColumn(QStringLiteral("Nr."), 40, false);
    // Only the name column gets an in-place text editor, capped at 40 characters; the formula text
    // changes only through FormelBearbeiten.
    TVRSpaltenEditor name{TVRZellArt::Text};
    name.MaxLaenge = 40;
    vtFormeln->SetSpaltenEditor(CFormelName, name);
    vtFormeln->SetLeerzeile(true);
    vtFormeln->SetZeilenLoeschbar(true);
    // A row typed into the blank line gets an empty name and formula and the next number, with
    // post-increment. If formulas 1 and 4 were loaded, FNaechsteNr is 5: the new row gets 5 and
    // the counter becomes 6. Numbers of deleted rows are not reused.
    vtFormeln->NeueZeileVorbelegen = [this](TVRRow& neu) { neu.Cells = {QString(), QString(), FNaechsteNr++}; };
    flay->addWidget(vtFormeln, 1);
    btnFormel = new QPushButton(QStringLiteral("Formel bearbeiten…"), formeln);
    btnFormel->setObjectName(QStringLiteral("btnFormel"));
    btnFormel->setAutoDefault(false);
    flay->addWidget(btnFormel, 0, Qt::AlignLeft);
    pgcSeiten->addTab(formeln, QStringLiteral("Eigene Formeln"));
    // Shared by the button and by row activation; nothing happens without a focused row or on the
    // blank trailing row.
    const auto bearbeiten = [this] {
        if (const TVRRow* r = vtFormeln->FocusedRow(); r && !vtFormeln->IstLeerzeile(r)) FormelBearbeiten(r->Index());
    };
    connect(btnFormel, &QPushButton::clicked, this, bearbeiten);
    connect(vtFormeln, &TVTQLNVRList::RowActivated, this, bearbeiten);
    // Keeps the handler and the column editor in step with the formula names after each edit or
    // deletion.
    connect(vtFormeln, &TVTQLNVRList::CellEdited, this, [this] { FormelnUebernehmen(); });
    connect(vtFormeln, &TVTQLNVRList::RowDeleted, this, [this] { FormelnUebernehmen(); });

    auto* merkmale = new QWidget(pgcSeiten);
    auto* mlay = new QFormLayout(merkmale);
    // One combo per slot of cmbMerkmal; object names and row labels count from 1.
    for (int i = 0; i < int(cmbMerkmal.size()); ++i) {
        auto* c = new QComboBox(merkmale);
        c->setObjectName(QStringLiteral("cmbMerkmal%1").arg(i + 1));
        cmbMerkmal[size_t(i)] = c;
        mlay->addRow(QStringLiteral("Merkmal %1:").arg(i + 1), c);
    }
    pgcSeiten->addTab(merkmale, QStringLiteral("Merkmale"));
}

// Walks every record in primary-index order and checks each of its CMerkmale attribute slots.
// Names are trimmed, empty ones are skipped, and duplicates are dropped by an exact,
// case-sensitive comparison. The result is then sorted case-insensitively. An empty file gives an
// empty list, and the combos then offer only "Ohne Zuordnung".
QStringList TZEV_ACfg_Verk_TabeBonPos_EditFrame::HGMerkmale() {
    Thgfile f;
    f.OpenNew(-1);
    f.SetIndex(f.IndexPrimaer);
    QStringList namen;
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        for (int m = 1; m <= Thgfile::CMerkmale; ++m)
            if (const QString n = f.Merkmal(m).GetWert().trimmed(); !n.isEmpty() && !namen.contains(n)) namen << n;
    f.Close();
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

// One entry per table row, in table order, with name and formula trimmed.
QList<TZEV_TabeConf_Formelfeld> TZEV_ACfg_Verk_TabeBonPos_EditFrame::Formeln() const {
    QList<TZEV_TabeConf_Formelfeld> out;
    const TVRList& rows = vtFormeln->Rows();
    for (int i = 0; i < rows.Count(); ++i) {
        const TVRRow& r = rows.Row(i);
        out << TZEV_TabeConf_Formelfeld{r.Cells.value(CFormelNr).toInt(), r.Text(CFormelName).trimmed(),
                                        r.Text(CFormelText).trimmed()};
    }
    return out;
}

// The order matters: the current arrangement is serialised while the handler still holds the old
// formula set, then the handler gets the new set, and parsing that text rebuilds the view under
// the new set.
void TZEV_ACfg_Verk_TabeBonPos_EditFrame::FormelnUebernehmen() {
    // Through the stored text: the keys of formula columns stay, their indices may not.
    const QString text = FHandler.Konfig_2_DBString(tabeconf->View_2_Konfig());
    FHandler.SetFormelfelder(Formeln());
    TZEV_TabeConf_Konfig spalten;
    FHandler.DBString_2_Konfig(text, spalten);
    tabeconf->Konfig_2_View(FHandler, spalten);
}

// An out-of-range row, or a formula window left without accepting, returns false and leaves the
// row unchanged. Once accepted, the cell is updated, the row redrawn and the handler and column
// editor refreshed.
bool TZEV_ACfg_Verk_TabeBonPos_EditFrame::FormelBearbeiten(int zeile) {
    TVRList& rows = vtFormeln->Rows();
    if (zeile < 0 || zeile >= rows.Count()) return false;
    TVRRow& r = rows.Row(zeile);
    QString formel = r.Text(CFormelText);
    if (!TZEV_TabeConf_FormelEditFrm::FormelEditieren(FHandler, formel, this)) return false;
    r.Cells[CFormelText] = formel;
    vtFormeln->RefreshRow(&r);
    FormelnUebernehmen();
    return true;
}

// The handler must know the stored formulas before DBString_2_Konfig parses k.Spalten, so that
// formula columns in the text can be resolved. FNaechsteNr restarts at 1 and ends one past the
// highest loaded number: numbers 2 and 7 leave it at 8.
void TZEV_ACfg_Verk_TabeBonPos_EditFrame::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_Verk_TabeBonPos_EditFrame.Konfig_2_Frame", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_TabeBonPos_Konfig&>(konfig);
        FHandler.SetFormelfelder(k.Formeln);
        FNaechsteNr = 1;
        vtFormeln->BeginUpdate();
        vtFormeln->Rows().Clear();
        for (const TZEV_TabeConf_Formelfeld& f : k.Formeln) {
            vtFormeln->Rows().AddRow({f.Name, f.Formel, f.Nr});
            FNaechsteNr = qMax(FNaechsteNr, f.Nr + 1);
        }
        vtFormeln->EndUpdate();
        TZEV_TabeConf_Konfig spalten;
        QString fehler;
        // A damaged text is reported, but what could be read is still shown.
        if (!FHandler.DBString_2_Konfig(k.Spalten, spalten, &fehler)) TZEV_TabeConf_BeschaedigtMelden(fehler);
        tabeconf->Konfig_2_View(FHandler, spalten);
        chbReduziertRot->setChecked(k.ReduziertRot);
        const QStringList merkmale = HGMerkmale();
        for (int i = 0; i < int(cmbMerkmal.size()); ++i) {
            QComboBox* c = cmbMerkmal[size_t(i)];
            c->clear();
            c->addItem(COhneZuordnung);
            c->addItems(merkmale);
            // The stored name is matched case-insensitively, and its index is shifted by one
            // because "Ohne Zuordnung" sits at 0. With the list [Farbe, Größe], a stored "größe"
            // selects 2. An empty name, or a name no longer in the file, selects 0.
            const QString gespeichert = k.Merkmale[size_t(i)].trimmed();
            int wahl = 0;
            for (int j = 0; j < merkmale.size() && wahl == 0 && !gespeichert.isEmpty(); ++j)
                if (merkmale[j].compare(gespeichert, Qt::CaseInsensitive) == 0) wahl = j + 1;
            c->setCurrentIndex(wahl);
        }
    });
}

// Each formula needs a name and a valid formula. The first failure shows the formula page and a
// message and returns false before k is touched. Only after all formulas pass are the handler and
// view synced, the columns made consistent and serialised, and the rest copied.
bool TZEV_ACfg_Verk_TabeBonPos_EditFrame::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_Verk_TabeBonPos_EditFrame.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_TabeBonPos_Konfig&>(konfig);
        const QList<TZEV_TabeConf_Formelfeld> formeln = Formeln();
        for (const TZEV_TabeConf_Formelfeld& f : formeln) {
            QList<int> benutzt;
            QString fehler;
            if (f.Name.isEmpty()) {
                pgcSeiten->setCurrentIndex(1);
                Melde(QStringLiteral("Bitte geben Sie jeder eigenen Formel eine Bezeichnung."));
                return false;
            }
            if (!FHandler.FormelIsValid(f.Formel, benutzt, fehler)) {
                pgcSeiten->setCurrentIndex(1);
                Melde(QStringLiteral("Die Formel „%1“ ist ungültig: %2").arg(f.Name, fehler));
                return false;
            }
        }
        FormelnUebernehmen();
        TZEV_TabeConf_Konfig spalten = tabeconf->View_2_Konfig();
        FHandler.KonsistenzDerTabellenkonfigSicherstellen(spalten);
        k.Spalten = FHandler.Konfig_2_DBString(spalten);
        k.Formeln = formeln;
        k.ReduziertRot = chbReduziertRot->isChecked();
        for (int i = 0; i < int(cmbMerkmal.size()); ++i) {
            const QComboBox* c = cmbMerkmal[size_t(i)];
            // Index 0 ("Ohne Zuordnung") is stored as an empty string, and any other choice as its
            // text.
            k.Merkmale[size_t(i)] = c->currentIndex() > 0 ? c->currentText() : QString();
        }
        return true;
    });
}
